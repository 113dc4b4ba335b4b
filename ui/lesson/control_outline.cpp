#include "ui/lesson/control_outline.h"

#include <QPainter>
#include <QPen>

#include <array>
#include <utility>

namespace ui::lesson {

namespace {

// The ring's width and how far it stands outside the control.
constexpr int Ring = 3;
constexpr int Gap = 2;

// A timer's tick is shown where it writes: the clock's on its label, the countdown's on its.
constexpr std::array<std::pair<const char*, const char*>, 2> TimerLabels = {{
    {"Timer1", "Label2"},
    {"Timer2", "Label4"},
}};

} // namespace

ControlOutline::ControlOutline(QWidget* window)
    : QFocusFrame(window)
    , window_(window) {
    setObjectName(QStringLiteral("lessonOutline"));
    hide_.setSingleShot(true);
    hide_.setInterval(ShownMs);
    connect(&hide_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

QWidget* ControlOutline::ControlOf(QWidget* window, const QString& name) {
    if (!window || name.isEmpty())
        return nullptr;
    if (name == window->objectName())
        return window;
    for (const auto& [timer, label] : TimerLabels) {
        if (name == QLatin1String(timer))
            return window->findChild<QWidget*>(QLatin1String(label));
    }
    return window->findChild<QWidget*>(name);
}

bool ControlOutline::mark(const QString& controlName) {
    QWidget* control = ControlOf(window_, controlName);
    if (!control || !control->isVisibleTo(window_)) {
        hide_.stop();
        hide();
        return false;
    }
    const QRect inWindow =
        control == window_ ? window_->rect()
                           : QRect(control->mapTo(window_.data(), QPoint(0, 0)), control->size());
    const int outset = control == window_ ? 0 : Ring + Gap;
    setGeometry(inWindow.adjusted(-outset, -outset, outset, outset) & window_->rect());
    marked_ = control;
    raise();
    show();
    update();
    hide_.start();
    return true;
}

void ControlOutline::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The theme's selection colour, as the selected line in the view has it.
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), Ring);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal half = Ring / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

} // namespace ui::lesson
