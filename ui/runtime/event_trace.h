#pragma once
// The event trace: one line for each handler run, each box and each refusal, in the order
// they happen, written through Qt's categorised logging. It is off unless Qt's own logging
// rules switch it on (QT_LOGGING_RULES or qtlogging.ini):
//
//   tema12.events       the handlers, the message boxes, the error report, the masked field's
//                       refusals (of a key, a paste, to be left)
//   tema12.events.tick  the clock's once-a-second tick (Timer1Timer)
//
// While both are off nothing is snapshotted or formatted: a wired event, and each event the
// application delivers, costs the check of two flags.

#include "ui/runtime/guarded.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace ui {

Q_DECLARE_LOGGING_CATEGORY(lcEvents)
Q_DECLARE_LOGGING_CATEGORY(lcEventsTick)

// One named piece of the window's state as the trace shows it ("DayName", "\"Вторник\"").
struct TracedValue {
    const char* name;
    QString value;
};
using TracedValues = std::vector<TracedValue>;

// What the trace compares before and after each handler: the window's state, as the window
// tells it, read anew each time; without it the trace shows no changes. Gives back the one it
// replaces.
std::function<TracedValues()> SetTracedState(std::function<TracedValues()> state);

// Where a handler's run comes from: the handler's name in the code, the control and the kind
// of event that raised it, and, when the handler reads something, how to describe it.
struct EventOrigin {
    const char* handler;
    const char* control;
    const char* kind;
    std::function<QString()> reads = {};
    // The category the run is written to: the clock's tick has its own.
    const QLoggingCategory& (*category)() = lcEvents;
};

// "text" with its quotes, as the trace shows every text.
QString TraceQuoted(const QString& text);

// One handler's run from its start to its end. The changes it made are those between its start
// and its end, less those of the handlers that ran inside it (a tick behind its box).
class HandlerTrace {
public:
    explicit HandlerTrace(const EventOrigin& origin);
    ~HandlerTrace();
    HandlerTrace(const HandlerTrace&) = delete;
    HandlerTrace& operator=(const HandlerTrace&) = delete;

    // True when either category is on: only then is a run followed at all.
    static bool wanted() { return lcEvents().isDebugEnabled() || lcEventsTick().isDebugEnabled(); }
    // True while a followed run is under way.
    static bool inRun();
};

// A box from the moment it opens to the moment it is closed.
class BoxTrace {
public:
    BoxTrace(const QString& text, bool errorReport);
    ~BoxTrace();
    BoxTrace(const BoxTrace&) = delete;
    BoxTrace& operator=(const BoxTrace&) = delete;

private:
    bool traced_;
    QString inputBefore_;
};

// The spontaneous input being delivered while it lasts (a key, a mouse button), named in the
// lines of the handlers it raises. Only the application object's delivery sets it.
class InputTrace {
public:
    explicit InputTrace(const QEvent* event) {
        if (HandlerTrace::wanted() && event->spontaneous())
            begin(event);
    }
    ~InputTrace() {
        if (set_)
            end();
    }
    InputTrace(const InputTrace&) = delete;
    InputTrace& operator=(const InputTrace&) = delete;

private:
    void begin(const QEvent* event);
    void end();

    bool set_ = false;
    QString previous_;
};

// The leave check of a masked field refused: the focus stays, with the content shown.
void TraceLeaveRefused(const QWidget* control, const QString& content);

// Input a masked field's cells do not take (a key, a pasted text; empty when the field is not
// told what it was): the bell rings, and the field shows the content.
void TraceInputRefused(const QWidget* control, const QString& input, const QString& content);

// A press that would have moved the focus was dropped, so the control under it did nothing.
void TraceDroppedPress(const QWidget* target, const QWidget* keeper);

// Runs f behind the handler guard, followed by the trace when it is on.
template <class F> void RunTraced(const EventOrigin& origin, F&& f) {
    // A run that is not written is followed only inside another, to keep its changes apart.
    if (!HandlerTrace::wanted() ||
        (!origin.category().isDebugEnabled() && !HandlerTrace::inRun())) {
        RunGuarded(std::forward<F>(f));
        return;
    }
    const HandlerTrace run(origin);
    RunGuarded(std::forward<F>(f));
}

// A slot for connect() or a timer: whatever the signal carries, it runs f traced and guarded.
template <class F> auto Traced(EventOrigin origin, F f) {
    return [origin = std::move(origin), f = std::move(f)](auto&&...) { RunTraced(origin, f); };
}

} // namespace ui
