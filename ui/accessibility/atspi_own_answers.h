#pragma once
// The answers the request guard gives in place of Qt's AT-SPI bridge (see atspi_requests.h for
// which requests and why), computed from the accessible objects with every argument checked.

#include <QDBusMessage>
#include <QStringView>

#include <optional>

class QAccessibleInterface;

namespace ui::accessibility {

// The reply to a request on target (interface after "org.a11y.atspi."), whose arguments have
// the types the request takes; nullopt where the bridge answers it rightly after all (the cell
// asked for is there, the text inserted is no longer than sent).
std::optional<QDBusMessage> AnswerHere(QAccessibleInterface* target, QStringView interface,
                                       QStringView member, const QDBusMessage& message);

} // namespace ui::accessibility
