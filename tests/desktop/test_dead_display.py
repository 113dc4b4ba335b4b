"""A display that is named but cannot be reached: the program says so in one line and ends with
status 1, with no abort and no core file, as when no display is named at all."""

import unittest

from desktop_session import DesktopSession, TimeLimit

HINT = "; run it on a desktop, or headless with: xvfb-run -a tema12"


class DeadDisplayTest(unittest.TestCase):
    def test_one_line_and_status_1(self):
        with TimeLimit(60), DesktopSession() as session:
            dead = session.unused_display()
            cases = [
                ("an X display with no server", {"DISPLAY": dead},
                 f'tema12: could not open a window on the X display "{dead}" (DISPLAY)'),
                ("a Wayland display with no compositor",
                 {"DISPLAY": None, "WAYLAND_DISPLAY": "no-compositor"},
                 'tema12: could not open a window on the Wayland compositor "no-compositor" '
                 "(WAYLAND_DISPLAY), nor on an X display (DISPLAY is unset)"),
                ("an unknown platform", {"QT_QPA_PLATFORM": "bogus"},
                 'tema12: could not open a window on the Qt platform "bogus" (QT_QPA_PLATFORM)'),
                ("nothing named", {"DISPLAY": None},
                 "tema12: no graphical session (DISPLAY and WAYLAND_DISPLAY are unset)"),
            ]
            for what, env, line in cases:
                with self.subTest(what):
                    program = session.start_program(env=env)
                    status = program.wait()
                    output = program.output()
                    self.assertEqual(status, 1, output)
                    self.assertEqual(output, line + HINT + "\n")


if __name__ == "__main__":
    unittest.main()
