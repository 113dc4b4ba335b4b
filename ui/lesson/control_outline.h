#pragma once
// The outline the lesson view draws around a control of the main window: a ring above the
// controls, for about a second. It changes none of them: it takes no focus, no mouse and no
// part in the layout, and as a focus frame it is no part of what assistive technology reads
// of the window.

#include <QFocusFrame>
#include <QPointer>
#include <QTimer>

namespace ui::lesson {

class ControlOutline : public QFocusFrame {
    Q_OBJECT
public:
    static constexpr int ShownMs = 1200;

    // window: the main window, whose controls it outlines and on which it lies.
    explicit ControlOutline(QWidget* window);

    // Outlines the control of that object name, if the window has one the user can see;
    // otherwise the outline shown goes. True when a control is outlined.
    bool mark(const QString& controlName);

    // The control outlined now, if any.
    QWidget* marked() const { return isVisible() ? marked_.data() : nullptr; }

    // The control on the window that stands for a name of the trace: a control by its object
    // name, the window itself, or for a timer (which has no place on the window) the label
    // its tick writes.
    static QWidget* ControlOf(QWidget* window, const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> marked_;
    QTimer hide_;
};

} // namespace ui::lesson
