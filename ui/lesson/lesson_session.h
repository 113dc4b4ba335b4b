#pragma once
// The lesson view's part of the program, there only when the user asks for it with
// TEMA12_LESSON_VIEW=1 (the desktop entry's action «Урок: показать события» starts the program
// so): the trace's lines from the start on, the view beside the main window, and the outline
// of the control whose handler just ran. Without the variable none of it is built.

#include "ui/lesson/lesson_lines.h"
#include "ui/lesson/trace_line.h"
#include "ui/lesson/trace_tap.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace ui::lesson {

class ControlOutline;
class LessonView;

class LessonSession : public QObject {
    Q_OBJECT
public:
    static constexpr const char* Variable = "TEMA12_LESSON_VIEW";

    // A session when the variable is set to anything but empty or 0, before the main window is
    // built, so that the window's creation is its first line.
    static std::unique_ptr<LessonSession> IfAsked();

    LessonSession();
    ~LessonSession() override;

    // Opens the view beside mainWindow once that window's first frame is on the screen (at
    // once when it is already), and outlines its controls from then on.
    void open(QWidget& mainWindow);

    LessonLines& lines() { return lines_; }
    LessonView* view() const { return view_.get(); }
    ControlOutline* outline() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addLine(const QString& message, bool tick);
    void showBeside();
    void mark(const QString& control);
    void viewClosed();

    TraceLineReader reader_;
    LessonLines lines_;
    std::optional<TraceTap> tap_;
    QPointer<QWidget> main_;
    QPointer<ControlOutline> outline_;
    std::unique_ptr<LessonView> view_;
    bool placed_ = false;
};

} // namespace ui::lesson
