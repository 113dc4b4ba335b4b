"""The program in a real X session: it shows its window under a window manager, with its caption,
and a close request from the title bar ends it with status 0."""

import unittest

from desktop_session import DesktopSession, TimeLimit

CAPTION = "Тема 12. Окна диалога и управляющие элементы."


class SessionTest(unittest.TestCase):
    def test_window_shows_and_closes(self):
        for window_manager in (False, True):
            with self.subTest(window_manager=window_manager), TimeLimit(60), \
                    DesktopSession(window_manager=window_manager, accessibility=True) as session:
                if window_manager:
                    self.assertEqual(session.window_manager_name(), "Openbox")
                program = session.start_program(env={"LANG": "C.UTF-8"})
                window = program.wait_for_window()
                self.assertEqual(session.window_title(window), CAPTION)
                left, top, width, height = session.client_rect(window)
                self.assertEqual((width, height), (480, 480))
                self.assertEqual(program.close(), 0, program.output())


if __name__ == "__main__":
    unittest.main()
