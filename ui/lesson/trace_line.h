#pragma once
// One line of the event trace as the lesson view shows it: the text, where the handler's name
// stands in it, and the control on the window that raised it.
//
// The trace writes "  3678 ms | Timer2Timer | Timer2 tick | CountdownValue ..." (the handler
// second, its control first in the third field), "  3679 ms | Button2Click returns | ..." for
// a run that had lines inside it, "MaskEdit1 refuses ..." for a refusal, "press on Button2
// dropped: ..." for a dropped press, and "message box opens: ..." for a box, which names no
// control.

#include <QHash>
#include <QString>

namespace ui::lesson {

struct TraceLine {
    QString text;          // the line without its leading blanks
    int handlerStart = -1; // where the handler's name starts in text, -1 for none
    int handlerLength = 0;
    QString control;   // the control's object name, empty for none
    bool tick = false; // from the clock's own category
};

// Reads the trace's lines in order: a returning handler's line names the control its opening
// line named.
class TraceLineReader {
public:
    TraceLine read(const QString& message, bool tick);

private:
    // handler -> control of its last opening line; one entry per handler of the window.
    QHash<QString, QString> controlOfHandler_;
};

} // namespace ui::lesson
