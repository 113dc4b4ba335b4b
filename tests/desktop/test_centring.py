"""The window is centred on the desktop, frame included, never left of or above its top-left
corner, from the first position it is seen at: under openbox on a large and on a small desktop,
and with no window manager at all."""

import time
import unittest

from desktop_session import DesktopSession, TimeLimit

CLIENT = (480, 480)


def centred_corner(desktop, frame_size):
    """Where a frame of frame_size centred on the desktop has its top-left corner, never left of
    or above the desktop's."""
    return tuple(max(0, (d - f) // 2) for d, f in zip(desktop, frame_size))


class CentringTest(unittest.TestCase):
    def test_frame_centred_from_the_start(self):
        # The frame is openbox's, whose title bar follows the fonts installed: with extents of
        # 1, 1, 20, 5 the corner is at 399, 259 on 1280 x 1024 and at 79, 0 on 640 x 400.
        cases = [
            # desktop, window manager
            ((1280, 1024), True),
            ((640, 400), True),
            ((1280, 1024), False),
            ((400, 300), False),
        ]
        for desktop, window_manager in cases:
            with self.subTest(desktop=desktop, window_manager=window_manager), \
                    TimeLimit(60), DesktopSession(width=desktop[0], height=desktop[1],
                                                  window_manager=window_manager) as session:
                program = session.start_program(env={"LANG": "C.UTF-8"})
                window = program.wait_for_window()
                first = session.frame_rect(window)
                extents = session.frame_extents(window)
                if window_manager:
                    self.assertIsNotNone(extents, "openbox published no frame extents")
                    self.assertGreater(extents[2], 0, "a frame with no title bar")
                else:
                    self.assertIsNone(extents)
                self.assertEqual(first[:2], centred_corner(desktop, first[2:]))
                self.assertEqual(session.client_rect(window)[2:], CLIENT)
                # Not moved later: the first position seen is the centred one.
                time.sleep(0.5)
                self.assertEqual(session.frame_rect(window), first)
                self.assertEqual(program.close(), 0, program.output())


if __name__ == "__main__":
    unittest.main()
