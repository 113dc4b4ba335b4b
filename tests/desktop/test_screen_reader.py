"""Orca, a real screen reader, over the whole window: every stop of the Tab cycle is spoken with
its name as the focus reaches it; a click into the calendar takes Orca to the day clicked, and an
arrow key there is spoken with the next day. One Orca run for all of it: its start is the slow
part."""

import unittest

from desktop_session import DesktopSession, TimeLimit, find_node
from screen_reader import ScreenReader

# The Tab cycle from CheckBox1 on, as Orca names each stop, and what it must say there besides
# the name (a field's text, a group's caption, a drop-down's label).
TAB_CYCLE = [
    ("check box", "Календарь и часы", ()),
    ("check box", "Списки", ()),
    ("radio button", "Серый", ("Цвет формы",)),
    ("push button", "Exit", ()),
    ("text", "Редактор с шаблоном (MaskEdit), Время::", ("__:__",)),
    ("push button", "Go", ()),
    ("push button", "Stop", ()),
    ("text", "Кнопки для увеличения/уменьшения числа (UpDown):", ()),
    ("list", "Какой сегодня день?", ()),
    ("combo box", "Январь", ("Какой сегодня месяц?",)),
    ("check box", "Таймер", ()),
]


class ScreenReaderTest(unittest.TestCase):
    def test_orca_speaks_every_stop_and_the_calendar_day(self):
        with TimeLimit(90), DesktopSession(window_manager=True, accessibility=True) as session:
            program = session.start_program(env={"LANG": "ru_RU.UTF-8"})
            window = program.wait_for_window()
            tree = session.accessibility_reader().wait_for_tree(program.pid)
            orca = ScreenReader(session)
            change = orca.wait_for_focus("check box", "Таймер")

            for role, name, also in TAB_CYCLE:
                with self.subTest(stop=name):
                    session.xdotool("key", "--window", window.id, "Tab")
                    change = orca.wait_for_focus(role, name, after=change.index + 1)
                    self.assertTrue(change.notify, change)
                    self.assertTrue(change.said(name), change)
                    for text in also:
                        self.assertTrue(change.said(text), f"{text!r} not said: {change}")

            # A click on the first day of the page's third week, then the key to the next day.
            calendar = find_node(tree, role="table")
            cells = [cell for cell in calendar["children"] if cell["role"] == "table cell"]
            clicked, right_of_it = cells[14:16]
            x, y, width, height = clicked["extents"]
            session.xdotool("mousemove", x + width // 2, y + height // 2, "click", "1")
            change = orca.wait_for_focus("table cell", clicked["name"], after=change.index + 1)
            # Orca takes a click on a control that already has the focus when it handles the
            # press as no news (it does so for Qt's own fields too): then it moves silently.
            self.assertTrue(change.said(clicked["name"]) or not change.notify, change)
            session.xdotool("key", "--window", window.id, "Right")
            change = orca.wait_for_focus("table cell", right_of_it["name"],
                                         after=change.index + 1)
            self.assertTrue(change.notify and change.said(right_of_it["name"]), change)
            # Closed with Orca gone: a program that ends while a screen reader is in the middle
            # of a question to it may leave that D-Bus message unfreed (libdbus, under ASan).
            orca.end()
            self.assertEqual(program.close(), 0, program.output())


if __name__ == "__main__":
    unittest.main()
