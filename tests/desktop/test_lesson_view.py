"""The lesson view in a real session under openbox: started by the desktop entry's action and by
the variable, it opens beside the main window, not over it; with a countdown running, Orca says
each new line of the view while its list has the focus."""

import configparser
import os
import shutil
import unittest

from atspi_roles import Role, role_name
from desktop_session import (DesktopSession, SessionError, TimeLimit, executable, find_node,
                             wait_until)
from form_geometry import form_rect
from screen_reader import START_SECONDS, ScreenReader
from test_accessibility import MASK_NAME

CAPTION = "Тема 12. Окна диалога и управляющие элементы."
VIEW_CAPTION = "Урок: события"
DESKTOP_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                            "packaging", "tema12.desktop")


def action_command():
    """The desktop entry's lesson action as a launcher runs it, with the built program for the
    installed one."""
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(DESKTOP_FILE, encoding="utf-8")
    self_action = "Desktop Action lesson-view"
    assert "lesson-view" in entry["Desktop Entry"]["Actions"].split(";")
    words = entry[self_action]["Exec"].split()
    return [executable() if word == "tema12" else word for word in words]


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


class LessonViewTest(unittest.TestCase):
    def windows(self, session, program):
        """The main window and the view, once both are mapped and framed."""
        def both():
            by_title = {session.window_title(w): w for w in session.mapped_windows_of(program.pid)}
            if CAPTION in by_title and VIEW_CAPTION in by_title:
                return by_title[CAPTION], by_title[VIEW_CAPTION]
            return None
        return wait_until(both, 20, "the main window and the lesson view did not both map")

    def assert_beside(self, session, main, view):
        screen = (0, 0, 1280, 1024)
        main_frame = session.frame_rect(main)
        view_frame = session.frame_rect(view)
        self.assertFalse(overlap(main_frame, view_frame), (main_frame, view_frame))
        left, top, width, height = view_frame
        self.assertTrue(left >= 0 and top >= 0 and left + width <= screen[2] and
                        top + height <= screen[3], view_frame)
        self.assertEqual(top, main_frame[1], (main_frame, view_frame))

    def test_opened_by_the_action_and_the_variable_beside_the_window(self):
        env_tool = shutil.which("env")
        command = action_command()
        self.assertEqual(os.path.basename(command[0]), "env")
        ways = {
            "desktop action": dict(program=env_tool, argv0=command[0], args=command[1:]),
            "variable": dict(env={"TEMA12_LESSON_VIEW": "1"}),
        }
        for way, start in ways.items():
            with self.subTest(way=way), TimeLimit(60), \
                    DesktopSession(window_manager=True) as session:
                env = {"LANG": "ru_RU.UTF-8", **start.pop("env", {})}
                program = session.start_program(env=env, **start)
                main, view = self.windows(session, program)
                self.assert_beside(session, main, view)
                # Closing the main window ends both.
                self.assertEqual(program.close(), 0, program.output())

    def test_orca_says_a_new_line(self):
        with TimeLimit(120), DesktopSession(window_manager=True, accessibility=True) as session:
            program = session.start_program(env={"LANG": "ru_RU.UTF-8", "TEMA12_LESSON_VIEW": "1"})
            main, view = self.windows(session, program)
            reader = session.accessibility_reader()
            reader.wait_for_tree(program.pid)
            orca = ScreenReader(session)
            # Orca presents only what comes once it listens: it has found its first focus.
            wait_until(lambda: orca.focus_changes() or None, START_SECONDS,
                       "Orca found no focus to start from")
            # A countdown, whose tick writes a line a second. The time is typed again should a
            # busy machine have lost a key to the window's activation: an incomplete time would
            # keep the field from being left, and Go would never start the count.
            def field_text():
                return find_node(reader.tree(program.pid), role=Role.TEXT, name=MASK_NAME)["text"]
            x, y, width, height = form_rect("MaskEdit1")
            for _ in range(3):
                session.xdotool("mousemove", "--window", main.id, x + width // 2,
                                y + height // 2, "click", "1")
                session.xdotool("key", "--window", main.id, "Escape", "Home")
                session.xdotool("type", "--window", main.id, "--delay", "80", "0005")
                try:
                    wait_until(lambda: field_text() == "00:05" or None, 5, "not typed yet")
                    break
                except SessionError:
                    continue
            self.assertEqual(field_text(), "00:05")
            x, y, width, height = form_rect("Button2")
            session.xdotool("mousemove", "--window", main.id, x + width // 2, y + height // 2,
                            "click", "1")
            item = role_name(Role.LIST_ITEM)

            def line_said():
                changes = orca.focus_changes()
                for change in changes:
                    if change.role == item and "Timer2Timer" in change.name and \
                            any("Timer2Timer" in said for said in change.spoken):
                        return change
                return None
            # Into the view's list, at its newest line; again should a busy machine have let
            # the click or the key reach the view before it took the focus.
            left, top, width, height = session.client_rect(view)
            change = None
            for _ in range(3):
                session.xdotool("mousemove", "--window", view.id, width // 2, height // 3,
                                "click", "1")
                session.xdotool("key", "--window", view.id, "ctrl+End")
                try:
                    change = wait_until(line_said, START_SECONDS // 3, "no line said yet")
                    break
                except SessionError:
                    continue
            self.assertIsNotNone(change, f"Orca said no new line of the view: "
                                         f"{orca.focus_changes()[-5:]}")
            # What Orca said holds the whole line; the name in its log may be shortened (Orca 48
            # writes a name of 100 characters or more as its first and last five words).
            self.assertTrue(any("Timer2 tick" in said for said in change.spoken), change)


if __name__ == "__main__":
    unittest.main()
