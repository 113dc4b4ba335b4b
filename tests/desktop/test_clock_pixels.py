"""The clock's label shows the same pixels whichever way a second reaches the window: the copy of
the pixels kept from an earlier repaint of the same end of the text, or a repaint. A program
walks its wall clock through seconds, a change of minute and a change of hour, and at each
checkpoint its label is compared with that of a fresh start at the same time, whose first
tick is always a repaint; on X11 (Xvfb) and on Wayland (the frames the program commits). A
screen reader that starts after the copies reads the time shown."""

import time
import unittest

from Xlib import X

from atspi_roles import Role
from desktop_session import (DesktopSession, StoppedClock, TimeLimit, find_node, find_nodes,
                             form_rect, wait_until, wait_until_steady)
from wayland_session import WaylandSession

# Label2, the clock, in the client area; 90 pixels cover any time of day it shows.
CLOCK_LEFT, CLOCK_TOP, _, CLOCK_HEIGHT = form_rect("Label2")
CLOCK = (CLOCK_LEFT, CLOCK_TOP, 90, CLOCK_HEIGHT)

DAY = "2026-12-25"


def seconds_of(text):
    hours, minutes, seconds = (int(part) for part in text.split(":"))
    return hours * 3600 + minutes * 60 + seconds


def clock_text(seconds):
    return f"{seconds // 3600:02d}:{seconds // 60 % 60:02d}:{seconds % 60:02d}"


# The walk: ten seconds to see each last digit once, then the minute's change, and after a jump
# the hour's; the checkpoints are seconds shown by a copy, and the changes themselves.
WALK = ([clock_text(s) for s in range(seconds_of("12:58:48"), seconds_of("12:59:03"))] +
        [clock_text(s) for s in range(seconds_of("12:59:57"), seconds_of("13:00:05"))])
CHECKPOINTS = ["12:58:58", "12:58:59", "12:59:00", "12:59:02", "13:00:00", "13:00:02", "13:00:04"]


def label(session, window):
    return session.window_picture(window).area(*CLOCK)


def started_at(test, session, text):
    """The clock's label of a program started with its clock standing at text: its first tick
    repaints the label."""
    clock = StoppedClock(session, DAY, text)
    program = session.start_program(env={**clock.environment(), "TZ": "UTC", "LC_ALL": "C.UTF-8"})
    window = program.wait_for_window()
    time.sleep(2.5)  # the first tick comes a second after start
    picture = wait_until_steady(lambda: label(session, window), 10, "the clock did not settle",
                                every=0.3)
    test.assertEqual(program.close(), 0, program.output())
    return picture


def walked(test, session):
    """The clock's label at each checkpoint of one program whose clock walks WALK."""
    clock = StoppedClock(session, DAY, WALK[0])
    program = session.start_program(env={**clock.environment(), "TZ": "UTC", "LC_ALL": "C.UTF-8"})
    window = program.wait_for_window()
    time.sleep(2.5)  # the first tick comes a second after start
    pictures = clock.walk(session, window, CLOCK, WALK[1:])
    test.assertEqual(program.close(), 0, program.output())
    return pictures


def covered_and_uncovered(session):
    """Lays a window of the test's own over the whole screen and takes it away again: each
    window under it must then show its area again from what its program holds."""
    screen = session.x.screen()
    cover = screen.root.create_window(0, 0, screen.width_in_pixels, screen.height_in_pixels, 0,
                                      screen.root_depth, X.InputOutput, X.CopyFromParent,
                                      background_pixel=screen.black_pixel, override_redirect=True)
    cover.map()
    session.x.sync()
    time.sleep(0.5)
    cover.destroy()
    session.x.sync()


class ClockPixelsTest(unittest.TestCase):
    def check(self, session):
        references = {text: started_at(self, session, text) for text in CHECKPOINTS}
        pictures = walked(self, session)
        for text in CHECKPOINTS:
            with self.subTest(shown=text):
                self.assertEqual(pictures[text], references[text],
                                 pictures[text].changed_area(references[text]))

    def test_x11(self):
        with TimeLimit(150), DesktopSession() as session:
            self.check(session)

    def test_wayland(self):
        with TimeLimit(150), WaylandSession() as session:
            self.check(session)

    def test_x11_shows_the_copied_seconds_again_when_exposed(self):
        """The seconds a copy showed are what the window shows again after it was covered, not
        the label's last repaint: the program shows an exposed area from pixels that hold them."""
        with TimeLimit(90), DesktopSession() as session:
            clock = StoppedClock(session, DAY, WALK[0])
            program = session.start_program(env={**clock.environment(), "TZ": "UTC",
                                                 "LC_ALL": "C.UTF-8"})
            window = program.wait_for_window()
            time.sleep(2.5)  # the first tick comes a second after start
            # 12:58:49 to 12:59:02: the label's last repaint showed 12:59:00, the seconds after
            # it are copies.
            last = WALK[14]
            shown = clock.walk(session, window, CLOCK, WALK[1:15])[last]
            covered_and_uncovered(session)
            again = wait_until_steady(lambda: label(session, window), 10,
                                      "the window did not settle after the expose", every=0.3)
            self.assertEqual(again, shown, again.changed_area(shown))
            self.assertEqual(program.close(), 0, program.output())


class ClockTextTest(unittest.TestCase):
    def test_clock_reads_as_shown_to_a_reader_that_comes_late(self):
        """Seconds the clock shows while no assistive technology listens are copied into the
        window, their text set without Qt's label; a screen reader that starts then reads the
        time shown, not the one of the label's last repaint, and every time after."""
        with TimeLimit(90), DesktopSession() as session:
            clock = StoppedClock(session, "2026-12-25", "12:00:00")
            program = session.start_program(env={**clock.environment(), "TZ": "UTC",
                                                 "LC_ALL": "C.UTF-8"})
            window = program.wait_for_window()
            # Each last digit once, then the tens: the label's last repaint shows 12:00:10, the
            # seconds after it are copies of the digits kept.
            clock.walk(session, window, CLOCK,
                       [f"12:00:{s:02d}" for s in range(1, 14)])
            # The accessibility bus comes up, enabled, as a screen reader's start brings it.
            session.start_accessibility_bus()
            reader = session.accessibility_reader()
            tree = reader.wait_for_tree(program.pid)
            self.assertEqual(find_nodes(tree, role=Role.LABEL, name="12:00:10"), [])
            find_node(tree, role=Role.LABEL, name="12:00:13")
            clock.walk(session, window, CLOCK, ["12:00:14"])
            wait_until(lambda: find_nodes(reader.tree(program.pid), role=Role.LABEL,
                                          name="12:00:14"), 5, "the label did not read 12:00:14")
            self.assertEqual(program.close(), 0, program.output())


if __name__ == "__main__":
    unittest.main()
