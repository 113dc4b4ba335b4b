"""Malformed and out-of-range AT-SPI requests, sent as raw D-Bus calls to the running program on
the accessibility bus (atspi_client.py): each is answered within a time limit, rightly where
there is a right answer, and the program answers a plain question after each one. What they
cover: text by offset for every boundary type at and past both ends of every text the window
exposes, ranges far beyond the text, the calendar's table index in both directions and cells that
are not there, table calls on objects that are no table, acts on controls whose group is hidden,
requests sent with arguments their method does not take, and the errors each refusal gives."""

import time
import unittest

from gi.repository import GLib

from atspi_client import AtSpiClient, CallRefused
from atspi_roles import Role
from desktop_session import DesktopSession, TimeLimit, find_node, wait_until
from test_accessibility import MASK_NAME, YEAR_NAME

INT_MAX = 2**31 - 1
INT_MIN = -2**31
MONTH_NAME = "Какой сегодня месяц?"
ERROR = "org.freedesktop.DBus.Error."
CLOCK_GROUP = "Календарь и часы"
# AT-SPI's boundary types: character, word start and end, sentence start and end, line start
# and end.
BOUNDARIES = range(7)
CALENDAR_COLUMNS = 7
CALENDAR_CELLS = 42


def refused_with(test, error):
    """A check that the reply is the D-Bus error of that name (after the common prefix)."""
    def check(reply):
        test.assertIsInstance(reply, CallRefused, reply)
        test.assertEqual(reply.name, ERROR + error, reply)
    return check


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

    def request(self, what, node, interface, method, signature=None, args=(), check=None,
                raw=None, seconds=None):
        """Sends one request (an AT-SPI method, or raw: a D-Bus interface, method and
        signature); check(reply) where given (the reply, or CallRefused for an error reply);
        then the program must still answer."""
        if self.silent:  # a program that stopped answering is not asked again
            return
        with self.test.subTest(request=what):
            try:
                limit = {"seconds": seconds} if seconds else {}
                if raw:
                    reply = self.client.raw(node.bus, node.path, *raw, args, **limit)
                else:
                    reply = self.client.call(node, interface, method, signature, args, **limit)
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

    def checked(self, node):
        states = self.client.call(node, "Accessible", "GetState")[0]
        checked_bit = 4  # ATSPI_STATE_CHECKED
        return bool(states[0] & (1 << checked_bit))

    def showing(self, node):
        states = self.client.call(node, "Accessible", "GetState")[0]
        showing_bit = 25  # ATSPI_STATE_SHOWING
        return bool(states[showing_bit // 32] & (1 << (showing_bit % 32)))


class OnTheBus(unittest.TestCase):
    """Each test with the program of a session of its own on the accessibility bus, as
    self.bus; the session, the program and the time limit end however the test ends."""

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


class HostileClientTest(OnTheBus):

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

    def test_requests_the_bridge_mishandles(self):
        """Each request that crashed the program, went unanswered or got the wrong error."""
        bus = self.bus
        spinner = bus.client.find(bus.window, Role.SPIN_BUTTON)
        calendar = bus.calendar
        title = bus.client.find_all(calendar, Role.LABEL)[0]
        title_index = bus.client.call(title, "Accessible", "GetIndexInParent")[0]
        year = bus.text(bus.fields["the year field"])
        requests = [
            # The bridge read the value as a property's third argument.
            ("SetCurrentValue(2000.5) as a method on the spinner", spinner, "Value",
             "SetCurrentValue", "(d)", (2000.5,), lambda reply: self.assertEqual(reply, ())),
            ("SetCurrentValue() with no value", spinner, "Value", "SetCurrentValue", None, (),
             refused_with(self, "InvalidArgs")),
            ("DoAction('0') with a text for the index", spinner, "Action", "DoAction", "(s)",
             ("0",), refused_with(self, "InvalidArgs")),
            ("GetText() with no range", bus.fields["the time field"], "Text", "GetText", None,
             (), refused_with(self, "InvalidArgs")),
            # No reply ever: a list the bridge cannot send.
            ("GetBoundedRanges(0, 0, 10, 10, 0, 0, 0) on the time field",
             bus.fields["the time field"], "Text", "GetBoundedRanges", "(iiiiuuu)",
             (0, 0, 10, 10, 0, 0, 0), lambda reply: self.assertEqual(reply, ([],))),
            ("an Action index out of range", spinner, "Action", "DoAction", "(i)", (99,),
             refused_with(self, "InvalidArgs")),
            ("Table.GetAccessibleAt(-1, 0)", calendar, "Table", "GetAccessibleAt", "(ii)",
             (-1, 0), refused_with(self, "InvalidArgs")),
            ("GetColumnAtIndex on the calendar's title", calendar, "Table", "GetColumnAtIndex",
             "(i)", (title_index,), lambda reply: self.assertEqual(reply, (-1,))),
            ("GetRowAtIndex on the calendar's title", calendar, "Table", "GetRowAtIndex",
             "(i)", (title_index,), lambda reply: self.assertEqual(reply, (-1,))),
            ("GetRowAtIndex past the last child", calendar, "Table", "GetRowAtIndex", "(i)",
             (10**6,), refused_with(self, "InvalidArgs")),
            ("Application.GetApplicationBusAddress", bus.app, "Application",
             "GetApplicationBusAddress", None, (), refused_with(self, "NotSupported")),
            ("a method no interface has", bus.window, "Accessible", "GetEverything", None, (),
             refused_with(self, "UnknownMethod")),
            ("an interface the field does not offer", bus.fields["the time field"], "Table",
             "GetAccessibleAt", "(ii)", (0, 0), refused_with(self, "NotSupported")),
        ]
        for what, node, interface, method, signature, args, check in requests:
            bus.request(what, node, interface, method, signature, args, check)
        self.assertEqual(bus.text(bus.fields["the year field"]), year)

        properties = bus.client.raw
        # No reply ever from the bridge, which keeps the id and sends nothing.
        with self.subTest(request="Properties.Set(Application, Id, 5)"):
            properties(bus.app.bus, bus.app.path, "org.freedesktop.DBus.Properties", "Set",
                       "(ssv)", ("org.a11y.atspi.Application", "Id", GLib.Variant("i", 5)))
            self.assertEqual(bus.client.property(bus.app, "Application", "Id"), 5)
        for what, args, error in [
                ("Set(Application, Id) to a text", ("org.a11y.atspi.Application", "Id",
                                                    GLib.Variant("s", "5")), "InvalidArgs"),
                ("Set(Accessible, Name)", ("org.a11y.atspi.Accessible", "Name",
                                           GLib.Variant("s", "x")), "NotSupported"),
                ("Set(Value, NoSuchValue)", ("org.a11y.atspi.Value", "NoSuchValue",
                                             GLib.Variant("d", 1.0)), "InvalidArgs")]:
            target = bus.app if "Application" in args[0] else spinner
            bus.request(what, target, None, None, None, args, refused_with(self, error),
                        raw=("org.freedesktop.DBus.Properties", "Set", "(ssv)"))
        bus.request("GetAll(Accessible)", bus.window, None, None, None,
                    ("org.a11y.atspi.Accessible",), refused_with(self, "NotSupported"),
                    raw=("org.freedesktop.DBus.Properties", "GetAll", "(s)"))
        bus.request("Get with one argument", bus.window, None, None, None,
                    ("org.a11y.atspi.Accessible",), refused_with(self, "InvalidArgs"),
                    raw=("org.freedesktop.DBus.Properties", "Get", "(s)"))

    def test_geometry_of_the_longest_text_a_field_takes(self):
        bus = self.bus
        edit = bus.fields["the month box's edit"]
        length = 32767  # QLineEdit's maxLength
        # Each change of the text answers the month question in a box; the text stays.
        bus.request("SetTextContents of 32 767 characters", edit, "EditableText",
                    "SetTextContents", "(s)", ("ф" * length,))
        wait_until(lambda: len(bus.text(edit)) == length, 10,
                   "the month box's edit did not take the text")
        whole = bus.client.call(edit, "Text", "GetRangeExtents", "(iiu)", (0, INT_MAX, 0))
        self.assertGreater(whole[2], 0)
        first = bus.client.call(edit, "Text", "GetCharacterExtents", "(iu)", (0, 0))
        self.assertEqual(whole[:2], first[:2])
        last = bus.client.call(edit, "Text", "GetCharacterExtents", "(iu)", (length - 1, 0))
        self.assertEqual(whole[0] + whole[2], last[0] + last[2])
        middle = bus.client.call(edit, "Text", "GetCharacterExtents", "(iu)", (length // 2, 0))
        centre = (middle[0] + middle[2] // 2, middle[1] + middle[3] // 2)
        self.assertEqual(bus.client.call(edit, "Text", "GetOffsetAtPoint", "(iiu)",
                                         (*centre, 0)), (length // 2,))
        inside = bus.client.call(edit, "Text", "GetBoundedRanges", "(iiiiuuu)",
                                 (middle[0], middle[1], middle[2], middle[3], 0, 3, 3))[0]
        self.assertEqual([r[:3] for r in inside], [(length // 2, length // 2 + 1, "ф")])

    def test_a_hidden_field_takes_no_focus_and_no_keys(self):
        bus = self.bus
        year = bus.fields["the year field"]
        before = bus.text(year)
        bus.click(Role.CHECK_BOX, CLOCK_GROUP)
        wait_until(lambda: not bus.showing(year), 10, "the group did not hide")
        bus.request("GrabFocus on the hidden year field", year, "Component", "GrabFocus", None,
                    (), lambda reply: self.assertEqual(reply, (False,)))
        bus.request("SetFocus by action on the hidden year field", year, "Action", "DoAction",
                    "(i)", (bus.client.action_index(year, "SetFocus"),),
                    lambda reply: self.assertEqual(reply, (False,)))
        bus.request("SetCaretOffset on the hidden year field", year, "Text", "SetCaretOffset",
                    "(i)", (0,), lambda reply: self.assertEqual(reply, (False,)))
        bus.request("SetTextContents on the hidden year field", year, "EditableText",
                    "SetTextContents", "(s)", ("1999",),
                    lambda reply: self.assertEqual(reply, (False,)))
        self.session.xdotool("type", "--delay", "20", "1999")
        time.sleep(0.5)  # the keys, had the field taken them, are in it by now
        self.assertEqual(bus.text(year), before)
        # Shown again, the field takes the focus as a click would give it.
        bus.click(Role.CHECK_BOX, CLOCK_GROUP)
        wait_until(lambda: bus.showing(year), 10, "the group did not come back")
        self.assertEqual(bus.client.call(year, "Component", "GrabFocus"), (True,))

    def test_the_check_box_actions_click_it(self):
        """Toggle and Press run the box's click handler: the box and its group stay in step
        whatever the client and the user do in turn."""
        bus = self.bus
        box = bus.client.find(bus.window, Role.CHECK_BOX, CLOCK_GROUP)
        actions = [name for name, _, _ in bus.client.call(box, "Action", "GetActions")[0]]
        self.assertEqual(actions[0], "Toggle")  # what a client does by default
        steps = ["Toggle", "click", "Toggle", "Toggle"]
        if "Press" in actions:
            steps += ["Press", "click"]
        for step in steps:
            was = bus.checked(box)
            if step == "click":
                bus.click(Role.CHECK_BOX, CLOCK_GROUP)
            else:
                index = bus.client.action_index(box, step)
                self.assertEqual(bus.client.call(box, "Action", "DoAction", "(i)", (index,)),
                                 (True,))
            wait_until(lambda w=was: bus.checked(box) != w, 10, f"{step} did not toggle the box")
            wait_until(lambda: bus.showing(bus.calendar) == bus.checked(box), 10,
                       f"after {step} the group is not where the box says")


if __name__ == "__main__":
    unittest.main()
