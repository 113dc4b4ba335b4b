"""Orca, a real screen reader, over the whole window: every stop of the Tab cycle is spoken with
its name as the focus reaches it; a click into the calendar takes Orca to the day clicked, and an
arrow key there is spoken with the next day; moving by word in every text field, from both ends,
leaves the program answering. One Orca run for all of it: its start is the slow part."""

import os
import unittest

from atspi_client import AtSpiClient
from atspi_roles import Role
from desktop_session import DesktopSession, TimeLimit, find_node, wait_until_steady
from screen_reader import SETTLE_SECONDS, ScreenReader

# The Tab cycle from CheckBox1 on, as Orca names each stop, and what it must say there besides
# the name (a field's text, a group's caption, a drop-down's label).
TAB_CYCLE = [
    (Role.CHECK_BOX, "Календарь и часы", ()),
    (Role.CHECK_BOX, "Списки", ()),
    (Role.RADIO_BUTTON, "Серый", ("Цвет формы",)),
    (Role.PUSH_BUTTON, "Exit", ()),
    (Role.TEXT, "Редактор с шаблоном (MaskEdit), Время::", ("__:__",)),
    (Role.PUSH_BUTTON, "Go", ()),
    (Role.PUSH_BUTTON, "Stop", ()),
    (Role.TEXT, "Кнопки для увеличения/уменьшения числа (UpDown):", ()),
    (Role.LIST, "Какой сегодня день?", ()),
    (Role.COMBO_BOX, "Январь", ("Какой сегодня месяц?",)),
    (Role.CHECK_BOX, "Таймер", ()),
]

# The text fields, how to reach each (a click that far from its left edge) and what to type
# there first; moving by word, Orca asks for the word at the caret's previous place, the end of
# the text or the start of one with no words ("__:__").
WORD_MOVES = [
    ("the empty time field", "Редактор с шаблоном (MaskEdit), Время::", ""),
    ("a filled time field", "Редактор с шаблоном (MaskEdit), Время::", "1234"),
    ("the year field", "Кнопки для увеличения/уменьшения числа (UpDown):", ""),
    ("the month box's edit", "Какой сегодня месяц?", ""),
]
WORD_KEYS = [("Home", "ctrl+Right"), ("End", "ctrl+Left")]


class ScreenReaderTest(unittest.TestCase):
    def test_orca_speaks_every_stop_and_the_calendar_day(self):
        with TimeLimit(90), DesktopSession(window_manager=True, accessibility=True) as session:
            program = session.start_program(env={"LANG": "ru_RU.UTF-8"})
            window = program.wait_for_window()
            tree = session.accessibility_reader().wait_for_tree(program.pid)
            orca = ScreenReader(session)
            change = orca.wait_for_focus(Role.CHECK_BOX, "Таймер")

            for role, name, also in TAB_CYCLE:
                with self.subTest(stop=name):
                    session.xdotool("key", "--window", window.id, "Tab")
                    change = orca.wait_for_focus(role, name, after=change.index + 1)
                    self.assertTrue(change.notify, change)
                    self.assertTrue(change.said(name), change)
                    for text in also:
                        self.assertTrue(change.said(text), f"{text!r} not said: {change}")

            # A click on the first day of the page's third week, then the key to the next day.
            calendar = find_node(tree, role=Role.TABLE)
            cells = [cell for cell in calendar["children"] if cell["role"] == Role.TABLE_CELL]
            clicked, right_of_it = cells[14:16]
            x, y, width, height = clicked["extents"]
            session.xdotool("mousemove", x + width // 2, y + height // 2, "click", "1")
            change = orca.wait_for_focus(Role.TABLE_CELL, clicked["name"], after=change.index + 1)
            # Orca takes a click on a control that already has the focus when it handles the
            # press as no news (it does so for Qt's own fields too): then it moves silently.
            self.assertTrue(change.said(clicked["name"]) or not change.notify, change)
            session.xdotool("key", "--window", window.id, "Right")
            change = orca.wait_for_focus(Role.TABLE_CELL, right_of_it["name"],
                                         after=change.index + 1)
            self.assertTrue(change.notify and change.said(right_of_it["name"]), change)

            # By word, from both ends of every text field, with Orca asking after each key.
            client = AtSpiClient(session.accessibility_bus_address())
            application = client.application(program.pid)
            for what, name, typed in WORD_MOVES:
                x, y, width, height = find_node(tree, role=Role.TEXT, name=name)["extents"]
                session.xdotool("mousemove", x + 3, y + height // 2, "click", "1")
                if typed:
                    session.xdotool("type", "--delay", "20", typed)
                for keys in WORD_KEYS:
                    for key in keys:
                        with self.subTest(field=what, key=key):
                            session.xdotool("key", "--window", window.id, key)
                            wait_until_steady(lambda: os.path.getsize(orca.log_path),
                                              SETTLE_SECONDS, "Orca's debug log did not stop "
                                              "growing", every=0.15)
                            self.assertTrue(client.answers(application),
                                            f"no answer after {key} in {what}")
                if typed:
                    session.xdotool("key", "Escape")  # back to empty: the window may close
            client.close()
            # Closed with Orca gone: a program that ends while a screen reader is in the middle
            # of a question to it may leave that D-Bus message unfreed (libdbus, under ASan).
            orca.end()
            self.assertEqual(program.close(), 0, program.output())


if __name__ == "__main__":
    unittest.main()
