#include "ui/lesson/lesson_session.h"

#include "ui/lesson/beside_window.h"
#include "ui/lesson/control_outline.h"
#include "ui/lesson/lesson_view.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ui::lesson {

namespace {

// A window not painted soon (one that starts minimised) gets its view after this all the same.
constexpr int FirstFrameFallbackMs = 1000;

} // namespace

std::unique_ptr<LessonSession> LessonSession::IfAsked() {
    const QByteArray value = qgetenv(Variable);
    if (value.isEmpty() || value == "0")
        return nullptr;
    return std::make_unique<LessonSession>();
}

LessonSession::LessonSession() {
    tap_.emplace([this](const QString& message, bool tick) { addLine(message, tick); });
}

LessonSession::~LessonSession() {
    // The tap goes first: nothing reaches the view while it is taken down.
    tap_.reset();
    view_.reset();
    delete outline_.data();
}

ControlOutline* LessonSession::outline() const {
    return outline_.data();
}

void LessonSession::open(QWidget& mainWindow) {
    main_ = &mainWindow;
    view_ = std::make_unique<LessonView>(lines_);
    outline_ = new ControlOutline(&mainWindow);
    connect(view_.get(), &LessonView::lineChosen, this, &LessonSession::mark);
    connect(view_.get(), &LessonView::tickShownChanged, this, [this](bool shown) {
        if (tap_)
            tap_->setTickShown(shown);
    });
    connect(view_.get(), &LessonView::closed, this, &LessonSession::viewClosed);
    // The main window closed ends the program; the view goes with it.
    connect(&mainWindow, &QObject::destroyed, view_.get(), &QWidget::close);
    if (mainWindow.isVisible() && mainWindow.windowHandle() &&
        mainWindow.windowHandle()->isExposed()) {
        showBeside();
        return;
    }
    mainWindow.installEventFilter(this);
    QTimer::singleShot(FirstFrameFallbackMs, this, &LessonSession::showBeside);
}

bool LessonSession::eventFilter(QObject* watched, QEvent* event) {
    if (watched == main_ && event->type() == QEvent::Paint) {
        main_->removeEventFilter(this);
        // The frame is flushed, and the window manager has framed it, once the paint returns.
        QTimer::singleShot(0, this, &LessonSession::showBeside);
    }
    return false;
}

void LessonSession::showBeside() {
    if (placed_ || !view_ || !main_)
        return;
    placed_ = true;
    main_->removeEventFilter(this);
    const QRect frame = main_->frameGeometry();
    const QRect client = main_->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    const QScreen* screen = main_->screen();
    const QSize preferred(view_->preferredWidth(), client.height());
    // The same window manager frames the view as it framed the main window.
    const std::optional<QRect> beside =
        screen ? BesideWindow(screen->availableGeometry(), frame, margins, preferred,
                              view_->minimumUsefulWidth())
               : std::nullopt;
    if (beside)
        view_->setGeometry(*beside);
    else
        view_->resize(preferred);
    view_->show();
}

void LessonSession::addLine(const QString& message, bool tick) {
    TraceLine line = reader_.read(message, tick);
    const QString control = line.control;
    lines_.append(std::move(line));
    if (view_ && view_->isVisible())
        mark(control);
}

void LessonSession::mark(const QString& control) {
    if (outline_)
        outline_->mark(control);
}

void LessonSession::viewClosed() {
    // Closed, the view takes nothing more: the trace is as the user's rules have it again.
    tap_.reset();
    delete outline_.data();
}

} // namespace ui::lesson
