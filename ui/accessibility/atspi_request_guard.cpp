#include "ui/accessibility/atspi_request_guard.h"

#include "ui/accessibility/text_segments.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace ui::accessibility {

namespace {

// Where Qt's bridge (qtbase, src/gui/accessible/linux) keeps its connection and its objects.
const QString BridgeConnection = QStringLiteral("a11y");
const QString ObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString TextInterface = QStringLiteral("org.a11y.atspi.Text");
const QString TableInterface = QStringLiteral("org.a11y.atspi.Table");
const QString ActionInterface = QStringLiteral("org.a11y.atspi.Action");
const QString EditableTextInterface = QStringLiteral("org.a11y.atspi.EditableText");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// The accessible object a path names, as the bridge finds it; nullptr for none.
QAccessibleInterface* InterfaceAt(const QString& path) {
    const QString prefix = ObjectsPath + QLatin1Char('/');
    if (!path.startsWith(prefix))
        return nullptr;
    const QStringView id = QStringView(path).mid(prefix.size());
    if (id == QLatin1String("root"))
        return QAccessible::queryAccessibleInterface(qApp);
    bool ok = false;
    const uint number = id.toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(number) : nullptr;
}

// Whether the widget the object stands for, or is part of, is on the screen.
bool Shown(QAccessibleInterface* target) {
    for (int depth = 0; target && depth < 64; ++depth, target = target->parent()) {
        if (QObject* object = target->object(); object && object->isWidgetType())
            return static_cast<QWidget*>(object)->isVisible();
        if (target->object())
            return true; // the application, a window: what is asked of it is no click
    }
    return true;
}

int IntArgument(const QDBusMessage& message, int index) {
    const QList<QVariant> arguments = message.arguments();
    return index < arguments.size() ? arguments.at(index).toInt() : 0;
}

class RequestGuard : public QDBusVirtualObject {
public:
    RequestGuard(QDBusVirtualObject* bridge, QObject* parent)
        : QDBusVirtualObject(parent)
        , bridge_(bridge) {}

    QString introspect(const QString& path) const override {
        return bridge_ ? bridge_->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (!bridge_)
            return false;
        if (answered(message, connection))
            return true;
        return bridge_->handleMessage(message, connection);
    }

private:
    // Answers the requests the bridge would hang or crash on, and refuses the acts on a hidden
    // object; false for everything else.
    bool answered(const QDBusMessage& message, const QDBusConnection& connection) {
        QString interface = message.interface();
        const QString& member = message.member();
        if (interface == PropertiesInterface && !message.arguments().isEmpty())
            interface = message.arguments().constFirst().toString();
        const bool ours = interface == TextInterface || interface == TableInterface ||
                          interface == ActionInterface || interface == EditableTextInterface;
        if (!ours)
            return false;
        QAccessibleInterface* target = InterfaceAt(message.path());
        if (!target || !target->isValid())
            return false; // the bridge answers that there is no such object
        if (interface == TableInterface)
            return answeredTable(target, message, connection);
        if (interface == TextInterface && member == QLatin1String("GetRangeExtents"))
            return answerRangeExtents(target, message, connection);
        if (interface == TextInterface && member == QLatin1String("GetCharacterAtOffset"))
            return answerCharacter(target, message, connection);
        if (message.interface() == PropertiesInterface)
            return false;
        const bool changes =
            (interface == ActionInterface && member == QLatin1String("DoAction")) ||
            (interface == EditableTextInterface && member != QLatin1String("CopyText"));
        if (!changes)
            return false;
        // Refused: an act on what is not shown, and a text change on a text that takes none
        // (the bridge would work out its range in int arithmetic first, and then change
        // nothing).
        if (!Shown(target) ||
            (interface == EditableTextInterface && !target->editableTextInterface())) {
            connection.send(message.createReply(false));
            return true;
        }
        if (member == QLatin1String("InsertText"))
            return answerInsertText(target, message, connection);
        return false;
    }

    static bool answeredTable(QAccessibleInterface* target, const QDBusMessage& message,
                              const QDBusConnection& connection) {
        QAccessibleTableInterface* table = target->tableInterface();
        if (!table) {
            connection.send(
                message.createErrorReply(QDBusError::NotSupported, QStringLiteral("not a table")));
            return true;
        }
        const QString& member = message.member();
        if (member == QLatin1String("GetIndexAt"))
            return answerIndexAt(table, target, message, connection);
        // The methods whose cell the bridge uses without a check.
        const bool byIndex = member == QLatin1String("GetRowColumnExtentsAtIndex");
        const bool byCell = member == QLatin1String("IsSelected") ||
                            member == QLatin1String("GetRowExtentAt") ||
                            member == QLatin1String("GetColumnExtentAt");
        const bool byRow = member == QLatin1String("GetRowHeader");
        if (!byIndex && !byCell && !byRow)
            return false;
        int row = IntArgument(message, 0);
        int column = byCell ? IntArgument(message, 1) : 0;
        const int columns = table->columnCount();
        if (byIndex) {
            const qint64 index = IntArgument(message, 0);
            if (columns <= 0 || index < 0 || index >= qint64(columns) * table->rowCount()) {
                connection.send(message.createReply(QList<QVariant>{false, -1, -1, -1, -1, false}));
                return true;
            }
            row = static_cast<int>(index / columns);
            column = static_cast<int>(index % columns);
        }
        const bool inside = row >= 0 && row < table->rowCount() && column >= 0 && column < columns;
        QAccessibleInterface* cell = inside ? table->cellAt(row, column) : nullptr;
        if (cell && cell->tableCellInterface())
            return false;
        if (byIndex)
            connection.send(message.createReply(QList<QVariant>{false, -1, -1, -1, -1, false}));
        else if (member == QLatin1String("IsSelected"))
            connection.send(message.createReply(false));
        else if (byCell)
            connection.send(message.createReply(0));
        else
            connection.send(
                message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("no such row")));
        return true;
    }

    // The cell's child index, which is its index in the table. (The bridge asserts that an
    // index is above 0, which the first cell's is not: a Qt built with its checks would abort.)
    static bool answerIndexAt(QAccessibleTableInterface* table, QAccessibleInterface* target,
                              const QDBusMessage& message, const QDBusConnection& connection) {
        const int row = IntArgument(message, 0);
        const int column = IntArgument(message, 1);
        const bool inside =
            row >= 0 && row < table->rowCount() && column >= 0 && column < table->columnCount();
        QAccessibleInterface* cell = inside ? table->cellAt(row, column) : nullptr;
        const int index = cell ? target->indexOfChild(cell) : -1;
        if (index < 0)
            connection.send(
                message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("no such cell")));
        else
            connection.send(message.createReply(index));
        return true;
    }

    static bool answerRangeExtents(QAccessibleInterface* target, const QDBusMessage& message,
                                   const QDBusConnection& connection) {
        QAccessibleTextInterface* text = target->textInterface();
        if (!text)
            return false;
        const TextSegment range =
            ClampedRange(IntArgument(message, 0), IntArgument(message, 1), text->characterCount());
        const uint coordinates = message.arguments().value(2).toUInt();
        QList<QVariant> box{-1, -1, 0, 0};
        QRect rect;
        for (int offset = range.start; offset < range.end; ++offset)
            rect |= text->characterRect(offset);
        // A text whose characters have no place of their own (the calendar's date) has none.
        if (!rect.isNull()) {
            // Screen coordinates (0), or the window's (1) or the parent's (2) top-left.
            QAccessibleInterface* origin = nullptr;
            if (coordinates == 1) {
                origin = target;
                for (int depth = 0; origin && origin->parent() && depth < 64; ++depth) {
                    if (origin->role() == QAccessible::Window)
                        break;
                    QAccessibleInterface* up = origin->parent();
                    if (up->role() == QAccessible::Application)
                        break;
                    origin = up;
                }
            } else if (coordinates == 2) {
                origin = target->parent();
            }
            if (origin)
                rect.translate(-origin->rect().topLeft());
            box = {rect.x(), rect.y(), rect.width(), rect.height()};
        }
        connection.send(message.createReply(box));
        return true;
    }

    // The character's code point; the bridge gives the first byte of its local 8-bit encoding
    // ("д" comes back as -48). 0 past either end.
    static bool answerCharacter(QAccessibleInterface* target, const QDBusMessage& message,
                                const QDBusConnection& connection) {
        QAccessibleTextInterface* text = target->textInterface();
        if (!text)
            return false;
        const qint64 offset = IntArgument(message, 0);
        const TextSegment range = ClampedRange(offset, offset + 2, text->characterCount());
        const QString pair = offset == range.start ? text->text(range.start, range.end) : QString();
        char32_t character = 0;
        if (!pair.isEmpty()) {
            character = pair.at(0).unicode();
            if (pair.size() == 2 && pair.at(0).isHighSurrogate() && pair.at(1).isLowSurrogate())
                character = QChar::surrogateToUcs4(pair.at(0), pair.at(1));
        }
        connection.send(message.createReply(static_cast<int>(character)));
        return true;
    }

    static bool answerInsertText(QAccessibleInterface* target, const QDBusMessage& message,
                                 const QDBusConnection& connection) {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() < 3)
            return false;
        const QString sent = arguments.at(1).toString();
        const qint64 length = arguments.at(2).toInt();
        if (length >= 0 && length <= sent.size())
            return false; // the bridge takes as much of the text as it is told
        target->editableTextInterface()->insertText(arguments.at(0).toInt(),
                                                    length < 0 ? QString() : sent);
        connection.send(message.createReply(true));
        return true;
    }

    QPointer<QDBusVirtualObject> bridge_;
};

bool guarded = false;
bool pending = false;

// Puts the guard before the bridge's objects on that connection; false while they are not there.
bool GuardOn(QDBusConnection connection) {
    if (!connection.isConnected())
        return false;
    auto* bridge = qobject_cast<QDBusVirtualObject*>(connection.objectRegisteredAt(ObjectsPath));
    if (!bridge)
        return false;
    if (dynamic_cast<RequestGuard*>(bridge))
        return true;
    auto* guard = new RequestGuard(bridge, bridge);
    connection.unregisterObject(ObjectsPath);
    if (!connection.registerVirtualObject(ObjectsPath, guard, QDBusConnection::SubPath)) {
        // Put back what was there: the bridge's objects are answered as before.
        connection.registerVirtualObject(ObjectsPath, bridge, QDBusConnection::SubPath);
        delete guard;
    }
    return true; // no second try on a connection that refuses
}

void PutGuardInPlace() {
    pending = false;
    // The bridge's own connection to the accessibility bus; without that bus, Qt's bridge
    // falls back to the session bus.
    guarded = guarded || GuardOn(QDBusConnection(BridgeConnection)) ||
              GuardOn(QDBusConnection::sessionBus());
}

} // namespace

void GuardAtSpiRequests() {
    if (guarded || pending || !QAccessible::isActive())
        return;
    // Never while the bus is in the middle of a request to the bridge: it holds its objects for
    // the request's time, and the guard changes them.
    pending = true;
    QTimer::singleShot(0, qApp, &PutGuardInPlace);
}

} // namespace ui::accessibility
