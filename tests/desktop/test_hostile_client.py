"""Malformed and out-of-range AT-SPI requests, sent as raw D-Bus calls to the running program on
the accessibility bus (atspi_client.py): each is answered within a time limit, rightly where
there is a right answer, and the program answers a plain question after each one. What they
cover: text by offset for every boundary type at and past both ends of every text the window
exposes, ranges far beyond the text, the calendar's table index in both directions and cells that
are not there, table calls on objects that are no table, and acts on controls whose group is
hidden."""

import time
import unittest

from atspi_client import AtSpiClient, CallRefused
from atspi_roles import Role
from desktop_session import DesktopSession, TimeLimit, find_node, wait_until
from test_accessibility import MASK_NAME, YEAR_NAME

INT_MAX = 2**31 - 1
INT_MIN = -2**31
MONTH_NAME = "Какой сегодня месяц?"
# AT-SPI's boundary types: character, word start and end, sentence start and end, line start
# and end.
BOUNDARIES = range(7)
CALENDAR_COLUMNS = 7
CALENDAR_CELLS = 42


def check_segment(test, full, reply):
    """A piece of text by offset: within the text and what the text holds there; {-1, -1} and
    no text for an offset outside it."""
    text, start, end = reply
    if start == -1:
        test.assertEqual((text, end), ("", -1))
        return
    test.assertTrue(0 <= start <= end <= len(full), reply)
    test.assertEqual(text, full[start:end])


class Bus:
    """The program on the bus as the raw client reaches it."""

    def __init__(self, test, session, program):
        self.test = test
        self.session = session
        self.program = program
        self.tree = session.accessibility_reader().wait_for_tree(program.pid)
        self.client = AtSpiClient(session.accessibility_bus_address())
        self.app = self.client.application(program.pid)
        self.window = self.client.find(self.app, Role.FRAME)
        self.fields = {
            "the time field": self.client.find(self.window, Role.TEXT, MASK_NAME),
            "the year field": self.client.find(self.window, Role.TEXT, YEAR_NAME),
            "the month box's edit": self.client.find(self.window, Role.TEXT, MONTH_NAME),
        }
        self.calendar = self.client.find(self.window, Role.TABLE)
        self.silent = False
        self.fields["the calendar"] = self.calendar

    def text(self, node):
        return self.client.call(node, "Text", "GetText", "(ii)", (0, -1))[0]

    def request(self, what, node, interface, method, signature=None, args=(), check=None):
        """Sends one request; check(reply) where given (the reply, or CallRefused for an error
        reply); then the program must still answer."""
        if self.silent:  # a program that stopped answering is not asked again
            return
        with self.test.subTest(request=what):
            try:
                reply = self.client.call(node, interface, method, signature, args)
            except CallRefused as refused:
                reply = refused
            try:
                if check:
                    check(reply)
            finally:
                self.silent = not self.client.answers(self.window)
                self.test.assertFalse(self.silent, f"no answer after {what}")

    def click(self, role, name):
        x, y, width, height = find_node(self.tree, role=role, name=name)["extents"]
        self.session.xdotool("mousemove", x + width // 2, y + height // 2, "click", "1")

    def showing(self, node):
        states = self.client.call(node, "Accessible", "GetState")[0]
        showing_bit = 25  # ATSPI_STATE_SHOWING
        return bool(states[showing_bit // 32] & (1 << (showing_bit % 32)))


class HostileClientTest(unittest.TestCase):
    def setUp(self):
        self.limit = TimeLimit(240).__enter__()
        self.session = DesktopSession(window_manager=True, accessibility=True).__enter__()
        program = self.session.start_program(env={"LANG": "ru_RU.UTF-8"})
        program.wait_for_window()
        self.bus = Bus(self, self.session, program)

    def tearDown(self):
        self.bus.client.close()
        self.session.__exit__(None, None, None)
        self.limit.__exit__(None, None, None)

    def test_text_by_offset_at_every_boundary_and_both_ends(self):
        bus = self.bus
        for field, node in bus.fields.items():
            full = bus.text(node)
            self.assertTrue(full, field)
            for boundary in BOUNDARIES:
                for offset in (-1, 0, len(full) - 1, len(full), len(full) + 1, INT_MAX, INT_MIN):
                    for method in ("GetTextAtOffset", "GetTextBeforeOffset",
                                   "GetTextAfterOffset"):
                        bus.request(f"{method}({offset}, {boundary}) on {field}", node, "Text",
                                    method, "(iu)", (offset, boundary),
                                    lambda reply, f=full: check_segment(self, f, reply))
            for offset, character in [(0, ord(full[0])), (len(full) - 1, ord(full[-1])),
                                      (len(full), 0), (-1, 0), (INT_MAX, 0), (INT_MIN, 0)]:
                bus.request(f"GetCharacterAtOffset({offset}) on {field}", node, "Text",
                            "GetCharacterAtOffset", "(i)", (offset,),
                            lambda reply, c=character: self.assertEqual(reply, (c,)))
            # A word at the end is the last word, as a screen reader moving by word asks for it.
            last_word = bus.client.call(node, "Text", "GetTextAtOffset", "(iu)", (len(full), 1))
            self.assertTrue(last_word[0] and full.endswith(last_word[0].rstrip()), last_word)

    def test_ranges_beyond_the_text(self):
        bus = self.bus
        for field, node in bus.fields.items():
            full = bus.text(node)
            requests = [
                ("GetText(-5, INT_MAX)", "Text", "GetText", "(ii)", (-5, INT_MAX),
                 lambda reply, f=full: self.assertEqual(reply[0], f)),
                ("GetText(INT_MIN, INT_MIN)", "Text", "GetText", "(ii)", (INT_MIN, INT_MIN),
                 lambda reply: self.assertEqual(reply[0], "")),
                ("SetSelection(0, -5, INT_MAX)", "Text", "SetSelection", "(iii)",
                 (0, -5, INT_MAX), None),
                ("AddSelection(INT_MIN, INT_MAX)", "Text", "AddSelection", "(ii)",
                 (INT_MIN, INT_MAX), None),
                ("RemoveSelection(INT_MAX)", "Text", "RemoveSelection", "(i)", (INT_MAX,), None),
                ("SetCaretOffset(INT_MAX)", "Text", "SetCaretOffset", "(i)", (INT_MAX,), None),
                ("GetCharacterExtents(INT_MAX)", "Text", "GetCharacterExtents", "(iu)",
                 (INT_MAX, 0), None),
                ("GetRangeExtents(0, 10^9)", "Text", "GetRangeExtents", "(iiu)", (0, 10**9, 0),
                 lambda reply, n=node: self.assertEqual(reply, bus.client.call(
                     n, "Text", "GetRangeExtents", "(iiu)", (0, -1, 0)))),
                ("GetRangeExtents(-5, INT_MAX) in the window's coordinates", "Text",
                 "GetRangeExtents", "(iiu)", (-5, INT_MAX, 1), None),
                ("GetRangeExtents(INT_MIN, INT_MAX) in the parent's", "Text",
                 "GetRangeExtents", "(iiu)", (INT_MIN, INT_MAX, 2), None),
            ]
            if field != "the calendar":
                requests += [
                    ("CopyText(-5, INT_MAX)", "EditableText", "CopyText", "(ii)",
                     (-5, INT_MAX), None),
                    ("DeleteText(INT_MIN, INT_MIN)", "EditableText", "DeleteText", "(ii)",
                     (INT_MIN, INT_MIN), None),
                ]
            if field == "the time field":  # edited by its keys only: a cut takes nothing
                requests.append(("CutText(-5, INT_MAX)", "EditableText", "CutText", "(ii)",
                                 (-5, INT_MAX), lambda reply: self.assertEqual(reply, (False,))))
            for what, interface, method, signature, args, check in requests:
                bus.request(f"{what} on {field}", node, interface, method, signature, args,
                            check)
            self.assertEqual(bus.text(node), full, field)
        # The characters' box of the whole year, however far the range runs past it.
        year = bus.fields["the year field"]
        whole = bus.client.call(year, "Text", "GetRangeExtents", "(iiu)", (0, -1, 0))
        self.assertGreater(whole[2], 0)
        # The calendar's date has no characters on the screen.
        self.assertEqual(bus.client.call(bus.calendar, "Text", "GetRangeExtents", "(iiu)",
                                         (0, INT_MAX, 0)), (-1, -1, 0, 0))
        self.assertEqual(bus.client.call(year, "Text", "GetRangeExtents", "(iiu)",
                                         (-5, 10**8, 0)), whole)
        # A cut and an insert far past the text take what there is.
        bus.request("CutText(-5, INT_MAX) on the year field", year, "EditableText", "CutText",
                    "(ii)", (-5, INT_MAX))
        wait_until(lambda: bus.text(year) == "", 10, "the year field was not cut")
        bus.request("InsertText(0, '20', INT_MAX) on the year field", year, "EditableText",
                    "InsertText", "(isi)", (0, "20", INT_MAX))
        wait_until(lambda: bus.text(year) == "20", 10, "the year field did not take '20'")

    def test_calendar_index_round_trip_and_cells_not_there(self):
        bus = self.bus
        calendar = bus.calendar
        call = bus.client.call
        for row, column in [(0, 0), (2, 3), (4, 6), (5, 6)]:
            index = row * CALENDAR_COLUMNS + column
            with self.subTest(cell=(row, column)):
                self.assertEqual(call(calendar, "Table", "GetIndexAt", "(ii)", (row, column)),
                                 (index,))
                self.assertEqual(call(calendar, "Table", "GetRowAtIndex", "(i)", (index,)),
                                 (row,))
                self.assertEqual(call(calendar, "Table", "GetColumnAtIndex", "(i)", (index,)),
                                 (column,))
                self.assertEqual(call(calendar, "Table", "GetRowColumnExtentsAtIndex", "(i)",
                                      (index,))[:5], (True, row, column, 1, 1))
                cell = bus.client.node(*call(calendar, "Table", "GetAccessibleAt", "(ii)",
                                             (row, column))[0])
                self.assertEqual(call(cell, "Accessible", "GetIndexInParent"), (index,))
        # The parts beside the table are still its children.
        names = [child.name for child in bus.client.children(calendar)[CALENDAR_CELLS:]]
        self.assertIn("Предыдущий месяц", names)
        self.assertIn("Следующий месяц", names)
        self.assertTrue(any(name.startswith("Сегодня: ") for name in names), names)

        def refused_or(value):
            return lambda reply: self.assertTrue(isinstance(reply, CallRefused)
                                                 or reply == value, reply)
        no_cell = (False, -1, -1, -1, -1, False)
        requests = [("GetRowColumnExtentsAtIndex", "(i)", (index,), refused_or(no_cell))
                    for index in (-1, CALENDAR_CELLS, 44, INT_MAX, INT_MIN)]
        for row, column in [(6, 0), (-1, 0), (0, 7), (0, -1), (INT_MAX, INT_MAX)]:
            requests += [
                ("IsSelected", "(ii)", (row, column), refused_or((False,))),
                ("GetRowExtentAt", "(ii)", (row, column), refused_or((0,))),
                ("GetColumnExtentAt", "(ii)", (row, column), refused_or((0,))),
                ("GetAccessibleAt", "(ii)", (row, column), None),
                ("GetIndexAt", "(ii)", (row, column), None),
            ]
        for index in (-1, 6, INT_MAX, INT_MIN):
            requests += [(method, "(i)", (index,), None)
                         for method in ("GetRowHeader", "GetColumnHeader", "GetRowDescription",
                                        "GetColumnDescription", "IsRowSelected",
                                        "IsColumnSelected", "GetRowAtIndex",
                                        "GetColumnAtIndex")]
        for method, signature, args, check in requests:
            bus.request(f"{method}{args} on the calendar", calendar, "Table", method,
                        signature, args, check)

    def test_table_calls_on_what_is_no_table(self):
        bus = self.bus
        day = bus.client.find_all(bus.calendar, Role.TABLE_CELL)[0]
        list_box = bus.client.find(bus.window, Role.LIST, "Какой сегодня день?")
        item = bus.client.find_all(list_box, Role.LIST_ITEM)[0]
        for what, node in [("a day's cell", day), ("a list item", item)]:
            for method, signature, args in [("GetIndexAt", "(ii)", (0, 0)),
                                            ("GetRowColumnExtentsAtIndex", "(i)", (0,)),
                                            ("IsSelected", "(ii)", (0, 0)),
                                            ("GetRowHeader", "(i)", (0,)),
                                            ("GetAccessibleAt", "(ii)", (0, 0))]:
                bus.request(f"{method}{args} on {what}", node, "Table", method, signature,
                            args)
            for name in ("NRows", "NColumns", "Caption", "NSelectedRows"):
                with self.subTest(request=f"the {name} property of {what}"):
                    try:
                        bus.client.property(node, "Table", name)
                    except CallRefused:
                        pass
                    self.assertTrue(bus.client.answers(bus.window))

    def test_acts_on_a_hidden_group_are_refused(self):
        bus = self.bus
        call = bus.client.call
        calendar = bus.calendar
        arrow = bus.client.find(calendar, Role.PUSH_BUTTON, "Следующий месяц")
        title = bus.client.find_all(calendar, Role.LABEL)[0]
        day = bus.client.find_all(calendar, Role.TABLE_CELL)[0]
        spinner = bus.client.find(bus.window, Role.SPIN_BUTTON)
        go = bus.client.find(bus.window, Role.PUSH_BUTTON, "Go")
        page, selected = title.name, bus.text(calendar)
        year = bus.text(bus.fields["the year field"])

        bus.click(Role.CHECK_BOX, "Календарь и часы")
        bus.click(Role.CHECK_BOX, "Таймер")
        wait_until(lambda: not bus.showing(calendar) and not bus.showing(go), 10,
                   "the groups did not hide")
        for what, node in [("the calendar's arrow", arrow), ("a day's cell", day),
                           ("the spinner's Increase", spinner), ("Go", go)]:
            bus.request(f"DoAction(0) on {what}, hidden", node, "Action", "DoAction", "(i)",
                        (0,), lambda reply: self.assertEqual(reply, (False,)))
        time.sleep(0.5)  # what a press would have done is done in the loop's next turns
        self.assertEqual(bus.client.node(title.bus, title.path).name, page)
        self.assertEqual(bus.text(calendar), selected)
        self.assertEqual(bus.text(bus.fields["the year field"]), year)
        # Go on the empty field would have reported the time as wrong, in a box of its own.
        self.assertEqual([child.role for child in bus.client.children(bus.app)], [Role.FRAME])

        # Shown again, the same press turns the page.
        bus.click(Role.CHECK_BOX, "Календарь и часы")
        wait_until(lambda: bus.showing(calendar), 10, "the calendar did not come back")
        self.assertEqual(call(arrow, "Action", "DoAction", "(i)", (0,)), (True,))
        wait_until(lambda: bus.client.node(title.bus, title.path).name != page, 10,
                   "the shown calendar's arrow did not turn the page")


if __name__ == "__main__":
    unittest.main()
