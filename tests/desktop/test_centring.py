"""The window is centred on the desktop, frame included, never left of or above its top-left
corner, from the first position it is seen at: under openbox on a large and on a small desktop,
and with no window manager at all."""

import time
import unittest

from desktop_session import DesktopSession, TimeLimit

CLIENT = (480, 480)


class CentringTest(unittest.TestCase):
    def test_frame_centred_from_the_start(self):
        cases = [
            # desktop, window manager, frame's top-left corner, frame extents (l, r, t, b)
            ((1280, 1024), True, (399, 259), (1, 1, 20, 5)),
            ((640, 400), True, (79, 0), (1, 1, 20, 5)),
            ((1280, 1024), False, (400, 272), None),
            ((400, 300), False, (0, 0), None),
        ]
        for (width, height), window_manager, corner, extents in cases:
            with self.subTest(desktop=(width, height), window_manager=window_manager), \
                    TimeLimit(60), DesktopSession(width=width, height=height,
                                                  window_manager=window_manager,
                                                  session_bus=True) as session:
                program = session.start_program(env={"LANG": "C.UTF-8"})
                window = program.wait_for_window()
                first = session.frame_rect(window)
                self.assertEqual(session.frame_extents(window), extents)
                self.assertEqual(first[:2], corner)
                self.assertEqual(session.client_rect(window)[2:], CLIENT)
                # Not moved later: the first position seen is the centred one.
                time.sleep(0.5)
                self.assertEqual(session.frame_rect(window), first)
                self.assertEqual(program.close(), 0, program.output())


if __name__ == "__main__":
    unittest.main()
