#pragma once
// The window as every window test starts it: the program's state reset, the clock pinned
// (Tuesday 28 January 2014, 9:30, unless the test gives another reading), the box closer
// running, TForm1 built. It ends the other way round, in the order that is safe: the window
// first, then the box closer, then the clock. A window test is then three lines:
//
//   WindowFixture window;
//   QVERIFY(window.show());
//   QTest::mouseClick(window->Button2, Qt::LeftButton);

#include "box_closer.h"
#include "window_input.h"

#include "core/unit1_state.h"
#include "tests/support/scoped_clock.h"
#include "ui/tform1.h"

#include <QTest>

#include <memory>

class WindowFixture {
public:
    explicit WindowFixture(core::LocalInstant now = window_input::TuesdayMorning(),
                           int boxPollMilliseconds = 5)
        : clock_(now)
        , closer_(boxPollMilliseconds) {
        build();
    }
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    TForm1* operator->() const { return form_.get(); }
    TForm1* form() const { return form_.get(); }
    BoxCloser& closer() { return closer_; }
    ScopedClock& clock() { return clock_; }

    // Shows the window; true once it is on the screen.
    [[nodiscard]] bool show() {
        form_->show();
        return QTest::qWaitForWindowExposed(form_.get());
    }
    // Shows the window and makes it the active one, as a click on it would.
    [[nodiscard]] bool showActive() {
        if (!show())
            return false;
        form_->activateWindow();
        return QTest::qWaitForWindowActive(form_.get());
    }

    // For tests of the start itself: the window goes, and a new one is built from a fresh state
    // with the clock and the closer as the test has set them.
    void destroy() { form_.reset(); }
    void build() {
        core::ResetUnit1State();
        form_ = std::make_unique<TForm1>();
    }

private:
    ScopedClock clock_;
    BoxCloser closer_;
    std::unique_ptr<TForm1> form_; // declared last, so that it goes first
};
