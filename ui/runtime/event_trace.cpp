#include "ui/runtime/event_trace.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

#include <cstring>
#include <utility>

namespace ui {

// Debug lines, and the categories' default severity is info: off until a rule turns them on.
Q_LOGGING_CATEGORY(lcEvents, "tema12.events", QtInfoMsg)
Q_LOGGING_CATEGORY(lcEventsTick, "tema12.events.tick", QtInfoMsg)

namespace {

// Started while the program's statics are set up, before main: the trace counts from there.
const struct StartClock {
    StartClock() { timer.start(); }
    QElapsedTimer timer;
} Start;

QString Stamp() {
    return QStringLiteral("%1 ms | ").arg(Start.timer.elapsed(), 6);
}

void Write(const QLoggingCategory& category, const QString& line) {
    if (category.isDebugEnabled())
        QMessageLogger(nullptr, 0, nullptr).debug(category).noquote() << line;
}

struct Change {
    const char* name;
    QString before;
    QString after;
};

// A handler being run. Its first line waits (pending) until the run ends, so that a run
// with nothing inside it is one line; anything written meanwhile writes it first.
struct Run {
    const EventOrigin* origin;
    bool written = false;
    QString head;
    TracedValues before;
    std::vector<Change> changes;
};

// Everything the trace keeps between one line and the next, in this one object.
struct Trace {
    // What the window shows, as it tells it (SetTracedState).
    std::function<TracedValues()> windowState;
    // The handlers under way, the innermost last.
    std::vector<Run> runs;
    int openBoxes = 0;
    // The input being delivered: "mouse", "key Down"; empty between deliveries and while a box
    // is open, since what runs in a box's own loop was not raised by the input that opened it.
    QString currentInput;
};

Trace& TheTrace() {
    static Trace trace;
    return trace;
}

TracedValues Snapshot() {
    const auto& state = TheTrace().windowState;
    return state ? state() : TracedValues{};
}

// Adds what changed from before to after to the changes, a value changed twice keeping its
// first before and its last after.
void Accumulate(std::vector<Change>& changes, const TracedValues& before,
                const TracedValues& after) {
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (before[i].value == after[i].value)
            continue;
        bool merged = false;
        for (Change& change : changes) {
            if (std::strcmp(change.name, after[i].name) == 0) {
                change.after = after[i].value;
                merged = true;
            }
        }
        if (!merged)
            changes.push_back({after[i].name, before[i].value, after[i].value});
    }
}

QString Describe(const std::vector<Change>& changes) {
    QStringList parts;
    for (const Change& change : changes) {
        if (change.before != change.after)
            parts << QStringLiteral("%1 %2 → %3")
                         .arg(QLatin1String(change.name), change.before, change.after);
    }
    return parts.isEmpty() ? QStringLiteral("no change") : parts.join(QStringLiteral(", "));
}

// The first line of a run that still waits is written before anything else is.
void WritePending() {
    for (Run& run : TheTrace().runs) {
        if (run.written || run.head.isEmpty())
            continue;
        Write(run.origin->category(), run.head);
        run.written = true;
    }
}

void WriteLine(const QLoggingCategory& category, const QString& text) {
    if (!category.isDebugEnabled())
        return;
    WritePending();
    Write(category, Stamp() + text);
}

// The window description's name of a control, or of the control a part of it belongs to (the
// text field inside ComboBox1, say).
QString ControlName(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            return name;
        if (w->isWindow())
            break;
    }
    return widget ? QString::fromLatin1(widget->metaObject()->className()) : QStringLiteral("?");
}

} // namespace

std::function<TracedValues()> SetTracedState(std::function<TracedValues()> state) {
    return std::exchange(TheTrace().windowState, std::move(state));
}

QString TraceQuoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool HandlerTrace::inRun() {
    return !TheTrace().runs.empty();
}

HandlerTrace::HandlerTrace(const EventOrigin& origin) {
    std::vector<Run>& runs = TheTrace().runs;
    TracedValues now = Snapshot();
    // The run it interrupts keeps what it changed so far; it takes up again from what this one
    // leaves.
    if (!runs.empty())
        Accumulate(runs.back().changes, runs.back().before, now);
    Run run{&origin, false, QString(), std::move(now), {}};
    if (origin.category().isDebugEnabled()) {
        WritePending();
        run.head = Stamp() + QStringLiteral("%1 | %2 %3")
                                 .arg(QLatin1String(origin.handler), QLatin1String(origin.control),
                                      QLatin1String(origin.kind));
        if (!TheTrace().currentInput.isEmpty())
            run.head += QStringLiteral(" by ") + TheTrace().currentInput;
        if (TheTrace().openBoxes > 0)
            run.head += QStringLiteral(" behind the open box");
        if (origin.reads)
            run.head += QStringLiteral(" | read ") + origin.reads();
    }
    runs.push_back(std::move(run));
}

HandlerTrace::~HandlerTrace() {
    std::vector<Run>& runs = TheTrace().runs;
    Run run = std::move(runs.back());
    runs.pop_back();
    TracedValues after = Snapshot();
    Accumulate(run.changes, run.before, after);
    const QLoggingCategory& category = run.origin->category();
    if (!run.head.isEmpty()) {
        if (run.written)
            WriteLine(category,
                      QStringLiteral("%1 returns | %2")
                          .arg(QLatin1String(run.origin->handler), Describe(run.changes)));
        else
            Write(category, run.head + QStringLiteral(" | ") + Describe(run.changes));
    }
    if (!runs.empty())
        runs.back().before = std::move(after);
}

BoxTrace::BoxTrace(const QString& text, bool errorReport)
    : traced_(HandlerTrace::wanted()) {
    if (!traced_)
        return;
    WriteLine(lcEvents(), (errorReport ? QStringLiteral("error report opens: ")
                                       : QStringLiteral("message box opens: ")) +
                              TraceQuoted(text));
    ++TheTrace().openBoxes;
    inputBefore_ = std::exchange(TheTrace().currentInput, QString());
}

BoxTrace::~BoxTrace() {
    if (!traced_)
        return;
    --TheTrace().openBoxes;
    TheTrace().currentInput = std::move(inputBefore_);
    WriteLine(lcEvents(), QStringLiteral("box closed"));
}

void InputTrace::begin(const QEvent* event) {
    QString input;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        input = QStringLiteral("mouse");
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const QString text = key->text();
        input = QStringLiteral("key ") +
                (text.size() == 1 && text.front().isPrint() && !text.front().isSpace()
                     ? text
                     : QKeySequence(key->key()).toString(QKeySequence::PortableText));
        break;
    }
    default:
        return;
    }
    previous_ = std::exchange(TheTrace().currentInput, input);
    set_ = true;
}

void InputTrace::end() {
    TheTrace().currentInput = std::move(previous_);
}

void TraceLeaveRefused(const QWidget* control, const QString& content) {
    if (lcEvents().isDebugEnabled())
        WriteLine(lcEvents(), QStringLiteral("%1 refuses to be left: %2 has an empty required cell")
                                  .arg(ControlName(control), TraceQuoted(content)));
}

void TraceInputRefused(const QWidget* control, const QString& input, const QString& content) {
    if (lcEvents().isDebugEnabled())
        WriteLine(lcEvents(),
                  QStringLiteral("%1 refuses %2: the bell rings, the field shows %3")
                      .arg(ControlName(control),
                           input.isEmpty() ? QStringLiteral("the input") : TraceQuoted(input),
                           TraceQuoted(content)));
}

void TraceDroppedPress(const QWidget* target, const QWidget* keeper) {
    if (lcEvents().isDebugEnabled())
        WriteLine(lcEvents(), QStringLiteral("press on %1 dropped: the focus stays in %2")
                                  .arg(ControlName(target), ControlName(keeper)));
}

} // namespace ui
