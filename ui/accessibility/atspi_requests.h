#pragma once
// The requests AT-SPI defines (at-spi2-core's interface definitions) on the interfaces Qt's
// bridge serves, each with the arguments it takes, what it does to the control, and who answers
// it: the bridge, where it is known to answer it rightly for every value of those arguments, or
// the program's request guard, which answers the rest. A request that is not in this list
// reaches neither: the guard answers it with an error. (A list of what is known to be safe, not
// of what is known to break: a request the bridge mishandles and no one has met yet stays away
// from it.)

#include <QLatin1StringView>
#include <QStringView>

namespace ui::accessibility {

inline constexpr QLatin1StringView AtSpiPrefix{"org.a11y.atspi."};

// Whether a request changes what the user sees of the control (its focus, text, caret,
// selection, value, or what an action does), which a control out of the user's reach refuses.
enum class Effect { Reads, Changes };

// Who answers a request that gets past the guard's checks.
enum class Answer { Bridge, Guard };

struct AtSpiMethod {
    QLatin1StringView interface; // after "org.a11y.atspi."
    QLatin1StringView member;
    QLatin1StringView signature; // of its arguments
    Effect effect;
    Answer answer;
    bool repliesBool; // a refusal is then the answer false, and otherwise an error
};

struct AtSpiProperty {
    QLatin1StringView interface;
    QLatin1StringView name;
    QLatin1StringView signature; // of its value
    bool writable;
};

// The method or property by interface (after the prefix) and name; nullptr for none.
const AtSpiMethod* FindAtSpiMethod(QStringView interface, QStringView member);
const AtSpiProperty* FindAtSpiProperty(QStringView interface, QStringView name);
// Whether an interface (after the prefix) is one of those above.
bool IsKnownAtSpiInterface(QStringView interface);

} // namespace ui::accessibility
