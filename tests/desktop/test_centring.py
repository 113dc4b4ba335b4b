"""The window is centred on the desktop, frame included, never left of or above its top-left
corner, from the first position it is seen at, under each kind of X11 window manager: one that
tells its frame before mapping (openbox), one that does not (fluxbox, kwin_x11), one without the
desktop standard (twm), and none at all; on a large and on a small desktop. Under each manager
the title bar's close request ends the program with status 0, and a message box belongs to the
main window, which has the focus back once the box is closed. A manager's frame extents that
cannot be a frame are no answer, and one that answers late moves nothing."""

import os
import sys
import time
import unittest

from desktop_session import (DesktopSession, TimeLimit, WindowManager, form_centre, wait_until,
                             POLL_SECONDS)

CAPTION = "Тема 12. Окна диалога и управляющие элементы."
CLIENT = (480, 480)
GO_BUTTON = form_centre("Button2")  # in the client area
# How long the frame is watched from the moment it is shown, for a move.
WATCH_SECONDS = 1.5
FAKE_MANAGER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fake_window_manager.py")


def centred_corner(desktop, frame_size):
    """Where a frame of frame_size centred on the desktop has its top-left corner, never left of
    or above the desktop's."""
    return tuple(max(0, (d - f) // 2) for d, f in zip(desktop, frame_size))


def frames_shown(session, window, seconds=WATCH_SECONDS):
    """Every outer rectangle the window is shown in, in order, from the first shown until
    seconds later. kwin maps a frame of 1 x 1 for a millisecond or two before it sizes it: a
    frame counts as shown once it is larger."""
    shown = []
    deadline = None
    while deadline is None or time.monotonic() < deadline:
        rect = session.frame_rect(window)
        if rect[2] > 1 and rect[3] > 1:
            if deadline is None:
                deadline = time.monotonic() + seconds
            if not shown or shown[-1] != rect:
                shown.append(rect)
        time.sleep(POLL_SECONDS / 4)
    return shown


def fake_manager(*extents, late=False):
    values = [hex(v) for v in extents]
    return WindowManager(f"fake {' '.join(values)}{' late' if late else ''}",
                         [sys.executable, "-B", FAKE_MANAGER, *(["--late"] if late else []),
                          *values], frames=False)


class CentringTest(unittest.TestCase):
    def check_centred(self, session, window):
        """The window's outer rectangle as first shown, after checking that it is centred and
        never moves."""
        desktop = (session.width, session.height)
        shown = frames_shown(session, window)
        first = shown[0]
        self.assertEqual(shown, [first], "the window moved after it was shown")
        self.assertEqual(first[:2], centred_corner(desktop, first[2:]), first)
        # The window keeps its size, but where its frame would not fit on the desktop: there
        # a manager may shrink the window until it does (kwin does), but no further.
        client = session.client_rect(window)[2:]
        for side in range(2):
            if client[side] != CLIENT[side]:
                self.assertLess(client[side], CLIENT[side])
                self.assertEqual(first[2 + side], desktop[side], f"shrunk to {client}")
        return first

    def test_centred_under_every_window_manager(self):
        cases = [
            # window manager, desktop
            ("openbox", (1280, 1024)),
            ("openbox", (640, 400)),
            ("fluxbox", (1280, 1024)),
            ("fluxbox", (640, 400)),
            ("twm", (1280, 1024)),
            ("twm", (640, 400)),
            ("kwin_x11", (1280, 1024)),
            ("kwin_x11", (640, 400)),
            (False, (1280, 1024)),
            (False, (400, 300)),
        ]
        for manager, desktop in cases:
            with self.subTest(window_manager=manager, desktop=desktop), TimeLimit(60), \
                    DesktopSession(width=desktop[0], height=desktop[1],
                                   window_manager=manager) as session:
                program = session.start_program(env={"LANG": "C.UTF-8"})
                window = program.wait_for_window()
                frame = self.check_centred(session, window)
                if manager:
                    self.assertNotEqual(frame[2:], CLIENT, "the manager drew no frame")
                    self.check_message_box(session, program, window)
                self.assertEqual(program.close(), 0, program.output())

    def check_message_box(self, session, program, window):
        """Go with the field untouched opens a box: it is the main window's, it takes the focus,
        and once it is closed with Enter the main window has it back."""
        session.xdotool("mousemove", "--window", window.id, *GO_BUTTON, "click", "1")

        def box():
            others = [w for w in session.mapped_windows_of(program.pid) if w.id != window.id]
            return others[0] if others else None
        opened = wait_until(box, 15, "no box opened")
        transient_for = opened.get_wm_transient_for()
        self.assertEqual(transient_for and transient_for.id, window.id,
                         "the box is not the main window's")
        wait_until(lambda: session.focused_window_of(program.pid) == opened.id, 10,
                   "the box did not take the focus")
        session.xdotool("key", "Return")
        wait_until(lambda: box() is None, 10, "the box did not close")
        wait_until(lambda: session.focused_window_of(program.pid) == window.id, 10,
                   "the main window did not get the focus back")

    def test_frame_extents_that_cannot_be_a_frame(self):
        # A manager that frames nothing: the window is its own outer rectangle, centred by
        # itself when the answer is no frame, where it was first mapped when the answer comes
        # late. Never off the desktop, and nothing moves.
        cases = [
            fake_manager(0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF),
            fake_manager(0xFFFFFFFF, 0xFFFFFF00, 0x80000000, 0xFFFFFFFF),
            fake_manager(5000, 5000, 5000, 5000),
            fake_manager(0, 0, 700, 400),  # together taller than the desktop
            fake_manager(1, 1, 20, 5, late=True),
        ]
        for manager in cases:
            with self.subTest(window_manager=manager), TimeLimit(60), \
                    DesktopSession(window_manager=manager) as session:
                program = session.start_program(env={"LANG": "C.UTF-8"})
                window = program.wait_for_window()
                self.assertEqual(self.check_centred(session, window)[2:], CLIENT)
                self.assertEqual(program.close(), 0, program.output())


if __name__ == "__main__":
    unittest.main()
