"""The application title, the caption of every message box, from the executable's file name:
its case lowered by the rules of the session's locale, and a byte that is no UTF-8 decoded as
U+FFFD, as file names are."""

import os
import shutil
import unittest
from unittest import mock

from desktop_session import DesktopSession, TimeLimit, executable, form_centre, wait_until

CAPTION = "Тема 12. Окна диалога и управляющие элементы."
GO_BUTTON = form_centre("Button2")  # in the client area


class TitleTest(unittest.TestCase):
    def test_title_of_the_message_box(self):
        cases = [
            (b"TIRE", "tr_TR.UTF-8", "Tıre"),
            (b"TIRE", "C.UTF-8", "Tire"),
            (b"te\xffma", "C.UTF-8", "te\ufffdma"),
            (b"DEMO.APP.EXE", "ru_RU.UTF-8", "Demo"),
        ]
        # Locale variables of the test's own environment, such as Python's coercion to C.UTF-8
        # leaves where no locale is set, count for nothing once the test gives a LANG.
        with mock.patch.dict(os.environ, {"LC_ALL": "C.UTF-8", "LC_CTYPE": "C.UTF-8"}), \
                TimeLimit(90), DesktopSession() as session:
            for name, locale, title in cases:
                with self.subTest(name=name, locale=locale):
                    folder = os.fsencode(session.path(f"copy-{len(name)}-{locale}"))
                    os.makedirs(folder, exist_ok=True)
                    copy = os.path.join(folder, name)
                    shutil.copy2(executable(), copy)
                    program = session.start_program(env={"LANG": locale}, program=copy)
                    window = program.wait_for_window()
                    # Go with the field untouched: the box "Неккоректное время!".
                    session.xdotool("mousemove", "--window", window.id, *GO_BUTTON)
                    session.xdotool("click", 1)

                    def box():
                        others = [w for w in session.mapped_windows_of(program.pid)
                                  if session.window_title(w) != CAPTION]
                        return others[0] if others else None
                    self.assertEqual(session.window_title(wait_until(box, 15, "no box opened")),
                                     title)
                    program.end()


if __name__ == "__main__":
    unittest.main()
