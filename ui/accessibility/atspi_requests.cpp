/*
 * Holds the constant tables in which a request on the accessibility bus is looked up by interface
 * and member, and the lookups that read them. FindAtSpiMethod and FindAtSpiProperty hand out the
 * matching row, and it is for the caller to act on its signature, effect, answerer or writable
 * flag; nothing is checked or answered here. After a failed lookup, IsKnownAtSpiInterface can tell
 * a wrong member of a listed interface from an interface that is not listed at all. The tables
 * never change, so the lookups need no set-up and no order of calls.
 */
#include "ui/accessibility/atspi_requests.h"

#include <algorithm>
#include <array>

namespace ui::accessibility {

namespace {

using namespace Qt::StringLiterals;

// Marks a request that leaves the control as it is, so a hidden or disabled control is no ground
// to refuse it.
constexpr Effect R = Effect::Reads;
// Marks a request that a control out of the user's reach refuses. The row's last column then
// decides how: Action.DoAction has true there and is answered false, while Value.SetCurrentValue
// has false and is answered with an error.
constexpr Effect C = Effect::Changes;
// A row may carry this only if the bridge answers rightly for every value its signature allows,
// negative and very large numbers included.
constexpr Answer Bridge = Answer::Bridge;
// A row with this value needs an answer in the guard's own code, so marking the row is only half
// of such a change. Effect and Answer are distinct types, so a row with those two columns swapped
// does not compile; one with interface and member swapped does compile, and is then never found
// under its real names.
constexpr Answer Guard = Answer::Guard;

// Those the bridge answers read their arguments by position, without a look at their types or
// number (a Value.SetCurrentValue sent as a method is read as a property's third argument): the
// guard lets a request through only with the arguments listed here. Those the guard answers
// itself are the ones the bridge hangs on (a reply it cannot send, a walk to the end the client
// chose), crashes on (a cell that is not there), or answers wrongly (a character's local 8-bit
// byte, a text made as long as asked).
constexpr auto Methods = std::to_array<AtSpiMethod>({
    {"Accessible"_L1, "GetChildAtIndex"_L1, "i"_L1, R, Bridge, false},
    {"Accessible"_L1, "GetChildren"_L1, ""_L1, R, Bridge, false},
    {"Accessible"_L1, "GetIndexInParent"_L1, ""_L1, R, Bridge, false},
    {"Accessible"_L1, "GetRelationSet"_L1, ""_L1, R, Bridge, false},
    {"Accessible"_L1, "GetRole"_L1, ""_L1, R, Bridge, false},
    {"Accessible"_L1, "GetRoleName"_L1, ""_L1, R, Bridge, false},
    {"Accessible"_L1, "GetLocalizedRoleName"_L1, ""_L1, R, Bridge, false},
    {"Accessible"_L1, "GetState"_L1, ""_L1, R, Bridge, false},
    {"Accessible"_L1, "GetAttributes"_L1, ""_L1, R, Bridge, false},
    {"Accessible"_L1, "GetApplication"_L1, ""_L1, R, Bridge, false},
    {"Accessible"_L1, "GetInterfaces"_L1, ""_L1, R, Bridge, false},

    {"Action"_L1, "GetDescription"_L1, "i"_L1, R, Bridge, false},
    {"Action"_L1, "GetName"_L1, "i"_L1, R, Bridge, false},
    {"Action"_L1, "GetKeyBinding"_L1, "i"_L1, R, Bridge, false},
    {"Action"_L1, "GetActions"_L1, ""_L1, R, Bridge, false},
    {"Action"_L1, "DoAction"_L1, "i"_L1, C, Bridge, true},

    {"Application"_L1, "GetLocale"_L1, "u"_L1, R, Bridge, false},
    {"Application"_L1, "GetApplicationBusAddress"_L1, ""_L1, R, Bridge, false},

    {"Component"_L1, "Contains"_L1, "iiu"_L1, R, Bridge, true},
    {"Component"_L1, "GetAccessibleAtPoint"_L1, "iiu"_L1, R, Bridge, false},
    {"Component"_L1, "GetExtents"_L1, "u"_L1, R, Bridge, false},
    {"Component"_L1, "GetPosition"_L1, "u"_L1, R, Bridge, false},
    {"Component"_L1, "GetSize"_L1, ""_L1, R, Bridge, false},
    {"Component"_L1, "GetLayer"_L1, ""_L1, R, Bridge, false},
    {"Component"_L1, "GetMDIZOrder"_L1, ""_L1, R, Bridge, false},
    {"Component"_L1, "GrabFocus"_L1, ""_L1, C, Bridge, true},
    {"Component"_L1, "GetAlpha"_L1, ""_L1, R, Bridge, false},
    {"Component"_L1, "SetExtents"_L1, "iiiiu"_L1, C, Bridge, true},
    {"Component"_L1, "SetPosition"_L1, "iiu"_L1, C, Bridge, true},
    {"Component"_L1, "SetSize"_L1, "ii"_L1, C, Bridge, true},
    {"Component"_L1, "ScrollTo"_L1, "u"_L1, C, Bridge, true},
    {"Component"_L1, "ScrollToPoint"_L1, "uii"_L1, C, Bridge, true},

    {"Text"_L1, "GetText"_L1, "ii"_L1, R, Bridge, false},
    {"Text"_L1, "SetCaretOffset"_L1, "i"_L1, C, Bridge, true},
    {"Text"_L1, "GetTextBeforeOffset"_L1, "iu"_L1, R, Bridge, false},
    {"Text"_L1, "GetTextAtOffset"_L1, "iu"_L1, R, Bridge, false},
    {"Text"_L1, "GetTextAfterOffset"_L1, "iu"_L1, R, Bridge, false},
    {"Text"_L1, "GetStringAtOffset"_L1, "iu"_L1, R, Bridge, false},
    {"Text"_L1, "GetCharacterAtOffset"_L1, "i"_L1, R, Guard, false},
    {"Text"_L1, "GetAttributeValue"_L1, "is"_L1, R, Bridge, false},
    {"Text"_L1, "GetAttributes"_L1, "i"_L1, R, Bridge, false},
    {"Text"_L1, "GetDefaultAttributes"_L1, ""_L1, R, Bridge, false},
    {"Text"_L1, "GetCharacterExtents"_L1, "iu"_L1, R, Guard, false},
    {"Text"_L1, "GetOffsetAtPoint"_L1, "iiu"_L1, R, Guard, false},
    {"Text"_L1, "GetNSelections"_L1, ""_L1, R, Bridge, false},
    {"Text"_L1, "GetSelection"_L1, "i"_L1, R, Bridge, false},
    {"Text"_L1, "AddSelection"_L1, "ii"_L1, C, Bridge, true},
    {"Text"_L1, "RemoveSelection"_L1, "i"_L1, C, Bridge, true},
    {"Text"_L1, "SetSelection"_L1, "iii"_L1, C, Bridge, true},
    {"Text"_L1, "GetRangeExtents"_L1, "iiu"_L1, R, Guard, false},
    {"Text"_L1, "GetBoundedRanges"_L1, "iiiiuuu"_L1, R, Guard, false},
    {"Text"_L1, "GetAttributeRun"_L1, "ib"_L1, R, Bridge, false},
    {"Text"_L1, "GetDefaultAttributeSet"_L1, ""_L1, R, Bridge, false},
    {"Text"_L1, "ScrollSubstringTo"_L1, "iiu"_L1, C, Bridge, true},
    {"Text"_L1, "ScrollSubstringToPoint"_L1, "iiuii"_L1, C, Bridge, true},

    {"EditableText"_L1, "SetTextContents"_L1, "s"_L1, C, Bridge, true},
    {"EditableText"_L1, "InsertText"_L1, "isi"_L1, C, Guard, true},
    {"EditableText"_L1, "CopyText"_L1, "ii"_L1, R, Bridge, false},
    {"EditableText"_L1, "CutText"_L1, "ii"_L1, C, Bridge, true},
    {"EditableText"_L1, "DeleteText"_L1, "ii"_L1, C, Bridge, true},
    {"EditableText"_L1, "PasteText"_L1, "i"_L1, C, Bridge, true},

    {"Value"_L1, "SetCurrentValue"_L1, "d"_L1, C, Guard, false},

    {"Table"_L1, "GetAccessibleAt"_L1, "ii"_L1, R, Bridge, false},
    {"Table"_L1, "GetIndexAt"_L1, "ii"_L1, R, Guard, false},
    {"Table"_L1, "GetRowAtIndex"_L1, "i"_L1, R, Guard, false},
    {"Table"_L1, "GetColumnAtIndex"_L1, "i"_L1, R, Guard, false},
    {"Table"_L1, "GetRowDescription"_L1, "i"_L1, R, Bridge, false},
    {"Table"_L1, "GetColumnDescription"_L1, "i"_L1, R, Bridge, false},
    {"Table"_L1, "GetRowExtentAt"_L1, "ii"_L1, R, Guard, false},
    {"Table"_L1, "GetColumnExtentAt"_L1, "ii"_L1, R, Guard, false},
    {"Table"_L1, "GetRowHeader"_L1, "i"_L1, R, Guard, false},
    {"Table"_L1, "GetColumnHeader"_L1, "i"_L1, R, Bridge, false},
    {"Table"_L1, "GetSelectedRows"_L1, ""_L1, R, Bridge, false},
    {"Table"_L1, "GetSelectedColumns"_L1, ""_L1, R, Bridge, false},
    {"Table"_L1, "IsRowSelected"_L1, "i"_L1, R, Bridge, false},
    {"Table"_L1, "IsColumnSelected"_L1, "i"_L1, R, Bridge, false},
    {"Table"_L1, "IsSelected"_L1, "ii"_L1, R, Guard, false},
    {"Table"_L1, "AddRowSelection"_L1, "i"_L1, C, Bridge, true},
    {"Table"_L1, "AddColumnSelection"_L1, "i"_L1, C, Bridge, true},
    {"Table"_L1, "RemoveRowSelection"_L1, "i"_L1, C, Bridge, true},
    {"Table"_L1, "RemoveColumnSelection"_L1, "i"_L1, C, Bridge, true},
    {"Table"_L1, "GetRowColumnExtentsAtIndex"_L1, "i"_L1, R, Guard, false},

    {"TableCell"_L1, "GetRowHeaderCells"_L1, ""_L1, R, Bridge, false},
    {"TableCell"_L1, "GetColumnHeaderCells"_L1, ""_L1, R, Bridge, false},
    {"TableCell"_L1, "GetRowColumnSpan"_L1, ""_L1, R, Bridge, false},

    {"Selection"_L1, "GetSelectedChild"_L1, "i"_L1, R, Guard, false},
    {"Selection"_L1, "SelectChild"_L1, "i"_L1, C, Guard, true},
    {"Selection"_L1, "DeselectSelectedChild"_L1, "i"_L1, C, Guard, true},
    {"Selection"_L1, "IsChildSelected"_L1, "i"_L1, R, Guard, false},
    {"Selection"_L1, "SelectAll"_L1, ""_L1, C, Bridge, true},
    {"Selection"_L1, "ClearSelection"_L1, ""_L1, C, Bridge, true},
    {"Selection"_L1, "DeselectChild"_L1, "i"_L1, C, Guard, true},
});

// Application.Id and Value.CurrentValue are the two writable rows; a new value for them has to be
// of the type given, an i and a d. Some names play two parts: Text is an interface and also a
// property of Value, and Table an interface and also a property of TableCell.
constexpr auto Properties = std::to_array<AtSpiProperty>({
    {"Accessible"_L1, "Name"_L1, "s"_L1, false},
    {"Accessible"_L1, "Description"_L1, "s"_L1, false},
    {"Accessible"_L1, "Parent"_L1, "(so)"_L1, false},
    {"Accessible"_L1, "ChildCount"_L1, "i"_L1, false},
    {"Accessible"_L1, "Locale"_L1, "s"_L1, false},
    {"Accessible"_L1, "AccessibleId"_L1, "s"_L1, false},
    {"Accessible"_L1, "HelpText"_L1, "s"_L1, false},
    {"Action"_L1, "NActions"_L1, "i"_L1, false},
    {"Application"_L1, "ToolkitName"_L1, "s"_L1, false},
    {"Application"_L1, "Version"_L1, "s"_L1, false},
    {"Application"_L1, "AtspiVersion"_L1, "s"_L1, false},
    {"Application"_L1, "Id"_L1, "i"_L1, true},
    {"Text"_L1, "CharacterCount"_L1, "i"_L1, false},
    {"Text"_L1, "CaretOffset"_L1, "i"_L1, false},
    {"Value"_L1, "MinimumValue"_L1, "d"_L1, false},
    {"Value"_L1, "MaximumValue"_L1, "d"_L1, false},
    {"Value"_L1, "MinimumIncrement"_L1, "d"_L1, false},
    {"Value"_L1, "CurrentValue"_L1, "d"_L1, true},
    {"Value"_L1, "Text"_L1, "s"_L1, false},
    {"Table"_L1, "NRows"_L1, "i"_L1, false},
    {"Table"_L1, "NColumns"_L1, "i"_L1, false},
    {"Table"_L1, "Caption"_L1, "(so)"_L1, false},
    {"Table"_L1, "Summary"_L1, "(so)"_L1, false},
    {"Table"_L1, "NSelectedRows"_L1, "i"_L1, false},
    {"Table"_L1, "NSelectedColumns"_L1, "i"_L1, false},
    {"TableCell"_L1, "ColumnSpan"_L1, "i"_L1, false},
    {"TableCell"_L1, "Position"_L1, "(ii)"_L1, false},
    {"TableCell"_L1, "RowSpan"_L1, "i"_L1, false},
    {"TableCell"_L1, "Table"_L1, "(so)"_L1, false},
    {"Selection"_L1, "NSelectedChildren"_L1, "i"_L1, false},
});

// Kept by hand beside the two tables: a row for a new interface needs its name here too, or the
// interface counts as unknown although its members are found. Properties alone could not supply
// the names, as Component and EditableText have methods but no properties.
constexpr auto Interfaces = std::to_array<QLatin1StringView>(
    {"Accessible"_L1, "Action"_L1, "Application"_L1, "Component"_L1, "Text"_L1, "EditableText"_L1,
     "Value"_L1, "Table"_L1, "TableCell"_L1, "Selection"_L1});

} // namespace

const AtSpiMethod* FindAtSpiMethod(QStringView interface, QStringView member) {
    const auto* found = std::find_if(Methods.begin(), Methods.end(), [&](const AtSpiMethod& m) {
        // Both must match, since a member's name alone is not unique: GetAttributes takes no
        // argument in Accessible and an i in Text. Upper and lower case count as different.
        return m.interface == interface && m.member == member;
    });
    // The end iterator points past the last row and must not be read, so callers get nullptr
    // instead and have to test for it.
    return found == Methods.end() ? nullptr : found;
}

// Searches as FindAtSpiMethod does. A read-only property such as Text.CaretOffset is found as
// well, so a caller that wants to set one has to look at writable itself.
const AtSpiProperty* FindAtSpiProperty(QStringView interface, QStringView name) {
    const auto* found =
        std::find_if(Properties.begin(), Properties.end(), [&](const AtSpiProperty& p) {
            return p.interface == interface && p.name == name;
        });
    return found == Properties.end() ? nullptr : found;
}

// Says nothing about members: Component gives true although it has no row in Properties. An empty
// name, or one with the prefix still on it, gives false.
bool IsKnownAtSpiInterface(QStringView interface) {
    return std::find(Interfaces.begin(), Interfaces.end(), interface) != Interfaces.end();
}

} // namespace ui::accessibility
