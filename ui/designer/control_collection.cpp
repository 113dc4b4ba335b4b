/*
 * Builds the list of controls that Designer gets from customWidgets(). The constructor fills a
 * table with one ControlDescription per control, and each row pairs the texts Designer reads with
 * a function that makes the real widget. NewControl() and TextProperty() compose the XML a freshly
 * dropped control starts from, while Make() and MakeLabel() supply the creating functions that
 * ControlPlugin::createWidget() later calls.
 */
#include "ui/designer/control_collection.h"

#include "ui/controls/combo_box.h"
#include "ui/controls/group_box.h"
#include "ui/controls/label.h"
#include "ui/controls/list_box.h"
#include "ui/controls/mask_edit.h"
#include "ui/controls/month_calendar.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/up_down.h"
#include "ui/designer/control_plugin.h"

namespace ui {

namespace {

// A new control from the widget box: its class, a name to number, its size and what it shows.
QString NewControl(const char* className, const char* name, int width, int height,
                   const QString& properties = {}) {
    // The two-string arg() fills %1 and %2 in one pass, and each later call fills the lowest
    // number left: for Label1, 31 goes to %3, 13 to %4 and the caption property to %5. The
    // properties come last so that a percent sign in them is not taken for a place marker.
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">"
                          "<property name=\"geometry\"><rect><x>0</x><y>0</y>"
                          "<width>%3</width><height>%4</height></rect></property>%5"
                          "</widget></ui>")
        .arg(QLatin1String(className), QLatin1String(name))
        .arg(width)
        .arg(height)
        .arg(properties);
}

QString TextProperty(const char* property, const char* text) {
    // The text goes into the XML unescaped, so it must hold no markup characters such as & or <.
    return QStringLiteral("<property name=\"%1\"><string>%2</string></property>")
        .arg(QLatin1String(property), QLatin1String(text));
}

template <class Control> QWidget* Make(QWidget* parent) {
    return new Control(parent);
}

// A label keeps the box the form gives it: Designer saves what it shows, and draws the caption
// in its own font, not in the window's, to which the window fits the label.
QWidget* MakeLabel(QWidget* parent) {
    auto* label = new TLabel(parent);
    label->setFitsText(false);
    return label;
}

} // namespace

ControlCollection::ControlCollection(QObject* parent)
    : QObject(parent) {
    // The class name stands twice in a row, as the first field and inside the XML, and the two
    // must agree.
    const ControlDescription descriptions[] = {
        {"ui::TGroupBox", "ui/controls/group_box.h", "A framed group, flat in its parent's colour",
         true,
         NewControl("ui::TGroupBox", "GroupBox1", 185, 105, TextProperty("title", "GroupBox")),
         Make<TGroupBox>},
        {"ui::TLabel", "ui/controls/label.h", "A caption whose size follows its text", false,
         NewControl("ui::TLabel", "Label1", 31, 13, TextProperty("caption", "Label")), MakeLabel},
        {"ui::TMaskEdit", "ui/controls/mask_edit.h", "A field that edits by an edit mask", false,
         NewControl("ui::TMaskEdit", "MaskEdit1", 121, 21), Make<TMaskEdit>},
        {"ui::TRadioGroup", "ui/controls/radio_group.h",
         "A framed column of radio buttons, one for each item", false,
         NewControl("ui::TRadioGroup", "RadioGroup1", 185, 105,
                    TextProperty("title", "RadioGroup")),
         Make<TRadioGroup>},
        {"ui::TMonthCalendar", "ui/controls/month_calendar.h",
         "A month calendar that selects one date", false,
         NewControl("ui::TMonthCalendar", "MonthCalendar1", 191, 154), Make<TMonthCalendar>},
        {"ui::TUpDown", "ui/controls/up_down.h",
         "Two arrows that step a number in the field they are bound to", false,
         NewControl("ui::TUpDown", "UpDown1", 16, 24), Make<TUpDown>},
        {"ui::TListBox", "ui/controls/list_box.h", "A list whose click comes from the keys too",
         false, NewControl("ui::TListBox", "ListBox1", 121, 97), Make<TListBox>},
        {"ui::TComboBox", "ui/controls/combo_box.h",
         "An editable drop-down box with a change event", false,
         NewControl("ui::TComboBox", "ComboBox1", 145, 21), Make<TComboBox>},
    };
    // Each plugin takes its own copy of the description, since the table ends with the
    // constructor. The collection is the plugin's parent and deletes it, so controls_ holds plain
    // pointers.
    for (const ControlDescription& description : descriptions)
        controls_.push_back(new ControlPlugin(description, this));
}

} // namespace ui
