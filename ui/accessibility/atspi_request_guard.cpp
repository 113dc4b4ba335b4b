#include "ui/accessibility/atspi_request_guard.h"

#include "ui/accessibility/atspi_own_answers.h"
#include "ui/accessibility/atspi_requests.h"
#include "ui/accessibility/users_reach.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui::accessibility {

namespace {

// Where Qt's bridge (qtbase, src/gui/accessible/linux) keeps its connection and its objects.
const QString BridgeConnection = QStringLiteral("a11y");
const QString ObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString RootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString IntrospectableInterface = QStringLiteral("org.freedesktop.DBus.Introspectable");

// The accessible object a path names, as the bridge finds it; nullptr for none.
QAccessibleInterface* InterfaceAt(const QString& path) {
    if (path == RootPath)
        return QAccessible::queryAccessibleInterface(qApp);
    const QString prefix = ObjectsPath + QLatin1Char('/');
    if (!path.startsWith(prefix))
        return nullptr;
    bool ok = false;
    const uint number = QStringView(path).mid(prefix.size()).toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(number) : nullptr;
}

// Whether the user can reach the control the object stands for, or is part of, with the mouse
// or the keyboard: on the screen and enabled.
bool Reachable(QAccessibleInterface* target) {
    for (int depth = 0; target && depth < 64; ++depth, target = target->parent()) {
        if (QObject* object = target->object(); object && object->isWidgetType()) {
            return InUsersReach(*static_cast<QWidget*>(object));
        }
        if (target->object())
            return true; // the application: what is asked of it is no click
    }
    return true;
}

// Whether the object offers the interface (after the prefix), as the bridge tells a client.
bool Offers(QAccessibleInterface* target, const QString& path, QStringView interface) {
    if (interface == u"Accessible" || interface == u"Action" || interface == u"Component")
        return true; // the bridge answers these for every object
    if (interface == u"Application")
        return path == RootPath;
    if (interface == u"Text")
        return target->textInterface();
    if (interface == u"EditableText")
        return target->textInterface() || target->editableTextInterface();
    if (interface == u"Value")
        return target->valueInterface();
    if (interface == u"Table")
        return target->tableInterface();
    if (interface == u"TableCell")
        return target->tableCellInterface();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (interface == u"Selection")
        return target->selectionInterface();
#endif
    return false;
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
        // Introspection is Qt's own, from the bridge's introspect() above.
        if (message.interface() == IntrospectableInterface ||
            (message.interface().isEmpty() && message.member() == QLatin1String("Introspect")))
            return false;
        const QDBusMessage answer = reply(message, connection);
        if (answer.type() != QDBusMessage::InvalidMessage)
            connection.send(answer);
        return true;
    }

private:
    // The reply to a request: the guard's own, or the bridge's, which it has then sent itself.
    // An invalid message stands for the latter.
    QDBusMessage reply(const QDBusMessage& message, const QDBusConnection& connection) {
        QAccessibleInterface* target = InterfaceAt(message.path());
        if (!target || !target->isValid())
            return error(message, QDBusError::UnknownObject, QStringLiteral("no such object"));
        if (message.interface() == PropertiesInterface)
            return propertyReply(target, message, connection);
        if (message.interface().isEmpty())
            return error(message, QDBusError::UnknownMethod,
                         QStringLiteral("a request names its interface here"));
        if (!message.interface().startsWith(AtSpiPrefix) ||
            !IsKnownAtSpiInterface(QStringView(message.interface()).mid(AtSpiPrefix.size())))
            return error(message, QDBusError::NotSupported,
                         QStringLiteral("the object has no interface %1").arg(message.interface()));
        const QStringView interface = QStringView(message.interface()).mid(AtSpiPrefix.size());
        const AtSpiMethod* method = FindAtSpiMethod(interface, message.member());
        if (!method)
            return error(
                message, QDBusError::UnknownMethod,
                QStringLiteral("%1 has no method %2").arg(message.interface(), message.member()));
        if (message.signature() != method->signature)
            return error(message, QDBusError::InvalidArgs,
                         QStringLiteral("%1 takes (%2)").arg(message.member(), method->signature));
        if (!Offers(target, message.path(), interface))
            return error(message, QDBusError::NotSupported,
                         QStringLiteral("the object has no interface %1").arg(message.interface()));
        if (method->effect == Effect::Changes && !Reachable(target))
            return refusal(message, method->repliesBool);
        // Editing a text that takes no edits: the bridge would work out its range in int
        // arithmetic first, then set the text shown to what the range gives.
        if (interface == u"EditableText" && method->effect == Effect::Changes &&
            !target->editableTextInterface())
            return refusal(message, method->repliesBool);
        if (method->answer == Answer::Guard)
            if (std::optional<QDBusMessage> own =
                    AnswerHere(target, interface, message.member(), message))
                return *own;
        return bridgeReply(message, connection, !method->signature.isEmpty());
    }

    // Get, Set and GetAll of a property of an AT-SPI interface.
    QDBusMessage propertyReply(QAccessibleInterface* target, const QDBusMessage& message,
                               const QDBusConnection& connection) {
        const QString& member = message.member();
        const QString wanted = member == QLatin1String("Get")      ? QStringLiteral("ss")
                               : member == QLatin1String("Set")    ? QStringLiteral("ssv")
                               : member == QLatin1String("GetAll") ? QStringLiteral("s")
                                                                   : QString();
        if (wanted.isEmpty())
            return error(message, QDBusError::UnknownMethod,
                         QStringLiteral("properties are asked with Get, Set and GetAll"));
        if (message.signature() != wanted)
            return error(message, QDBusError::InvalidArgs,
                         QStringLiteral("%1 takes (%2)").arg(member, wanted));
        const QList<QVariant> arguments = message.arguments();
        const QString interfaceName = arguments.at(0).toString();
        const QStringView interface = interfaceName.startsWith(AtSpiPrefix)
                                          ? QStringView(interfaceName).mid(AtSpiPrefix.size())
                                          : QStringView();
        if (!IsKnownAtSpiInterface(interface) || !Offers(target, message.path(), interface))
            return error(message, QDBusError::NotSupported,
                         QStringLiteral("the object has no interface %1").arg(interfaceName));
        if (member == QLatin1String("GetAll"))
            return error(message, QDBusError::NotSupported,
                         QStringLiteral("ask for each property with Get"));
        const AtSpiProperty* property = FindAtSpiProperty(interface, arguments.at(1).toString());
        if (!property)
            return error(message, QDBusError::InvalidArgs,
                         QStringLiteral("%1 has no property %2")
                             .arg(interfaceName, arguments.at(1).toString()));
        if (member == QLatin1String("Get"))
            return bridgeReply(message, connection, false);
        if (!property->writable)
            return error(message, QDBusError::NotSupported,
                         QStringLiteral("%1 is read-only").arg(property->name));
        const QVariant value = qvariant_cast<QDBusVariant>(arguments.at(2)).variant();
        if (QDBusMetaType::typeToSignature(value.metaType()) != property->signature)
            return error(
                message, QDBusError::InvalidArgs,
                QStringLiteral("%1 is of type %2").arg(property->name, property->signature));
        if (interface == u"Value" && !Reachable(target))
            return refusal(message, false);
        const QDBusMessage answer = bridgeReply(message, connection, true);
        // The bridge keeps the application's id and sends no reply.
        if (interface == u"Application" && answer.type() == QDBusMessage::InvalidMessage)
            return message.createReply();
        return answer;
    }

    // What the bridge answers: invalid where it has sent its reply, an error where it has
    // none (an index out of range where the request takes arguments; a request it does not
    // answer otherwise).
    QDBusMessage bridgeReply(const QDBusMessage& message, const QDBusConnection& connection,
                             bool takesArguments) {
        if (bridge_->handleMessage(message, connection))
            return {};
        if (takesArguments)
            return error(message, QDBusError::InvalidArgs,
                         QStringLiteral("no such index, cell or child"));
        return error(message, QDBusError::NotSupported,
                     QStringLiteral("%1 is not answered here").arg(message.member()));
    }

    static QDBusMessage refusal(const QDBusMessage& message, bool repliesBool) {
        if (repliesBool)
            return message.createReply(false);
        return error(message, QDBusError::NotSupported,
                     QStringLiteral("the control is out of the user's reach"));
    }

    static QDBusMessage error(const QDBusMessage& message, QDBusError::ErrorType type,
                              const QString& why) {
        return message.createErrorReply(type, why);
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
