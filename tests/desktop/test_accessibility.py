"""The window as a screen reader reads it from the accessibility bus (AT-SPI, through pyatspi):
every control's role, name, value, actions and states; the calendar's date as it follows the
spinner and the keys; the masked field's text as shown; Qt's own texts in the user's language."""

import contextlib
import datetime
import unittest

from atspi_roles import Role
from desktop_session import DesktopSession, TimeLimit, find_node, find_nodes, wait_until
from qt_release import CHECK_BOX_ACTIONS, RUSSIAN_YEAR_MARK

CAPTION = "Тема 12. Окна диалога и управляющие элементы."
YEAR_NAME = "Кнопки для увеличения/уменьшения числа (UpDown):"
MASK_NAME = "Редактор с шаблоном (MaskEdit), Время::"

# Qt's Russian (CLDR) names, as the calendar writes its dates under ru_RU.
WEEKDAYS = ["понедельник", "вторник", "среда", "четверг", "пятница", "суббота", "воскресенье"]
MONTHS = ["январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август", "сентябрь",
          "октябрь", "ноябрь", "декабрь"]
MONTHS_OF = ["января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа",
             "сентября", "октября", "ноября", "декабря"]


def day_name(day):
    """A day's cell: the day without its weekday, which its column header gives."""
    return f"{day.day} {MONTHS_OF[day.month - 1]} {day.year}{RUSSIAN_YEAR_MARK}"


def date_text(day):
    """The calendar's text: the selected date in the long format."""
    return f"{WEEKDAYS[day.weekday()]}, {day_name(day)}"


def first_shown_day(year, month):
    """The page's first cell: the Monday before the 1st, a whole week before when the 1st is a
    Monday."""
    first = datetime.date(year, month, 1)
    return first - datetime.timedelta(days=first.weekday() or 7)


def controls_table(today):
    """Control -> what the bus must say of it: role and name to find it by, then the fields of
    its node (a set of states is a subset; children are (role, name) pairs)."""
    page = first_shown_day(today.year, today.month)
    days = [page + datetime.timedelta(days=i) for i in range(42)]
    return [
        ("the window", Role.FRAME, CAPTION, {"states": {"active"}}),
        ("CheckBox1", Role.CHECK_BOX, "Таймер",
         {"states": {"checked", "focused"}, "actions": CHECK_BOX_ACTIONS}),
        ("RadioGroup1", Role.PANEL, "Цвет формы",
         {"children": [(Role.RADIO_BUTTON, "Желтый"), (Role.RADIO_BUTTON, "Серый"),
                       (Role.RADIO_BUTTON, "Голубой")]}),
        ("its selected button", Role.RADIO_BUTTON, "Серый", {"states": {"checked", "focusable"}}),
        ("Button1", Role.PUSH_BUTTON, "Exit", {"actions": ["Press", "SetFocus"]}),
        ("MaskEdit1", Role.TEXT, MASK_NAME, {"text": "__:__", "states": {"editable"}}),
        ("Edit1", Role.TEXT, YEAR_NAME, {"text": str(today.year), "states": {"editable"}}),
        ("UpDown1", Role.SPIN_BUTTON, YEAR_NAME,
         {"value": [1900, today.year, 2110, 1], "actions": ["Increase", "Decrease"],
          "relations": ["controller-for", [[Role.TEXT, YEAR_NAME]]],
          "children": [(Role.PUSH_BUTTON, "Следующий год"), (Role.PUSH_BUTTON, "Предыдущий год")]}),
        ("its up arrow", Role.PUSH_BUTTON, "Следующий год", {"actions": ["Press"]}),
        ("MonthCalendar1", Role.TABLE, "Календарь и часы",
         {"text": date_text(today),
          "table": {"rows": 6, "columns": 7, "column_headers": WEEKDAYS},
          # The days first, so that a day's child index is its index in the table.
          "children": [(Role.TABLE_CELL, day_name(day)) for day in days]
                      + [(Role.PUSH_BUTTON, "Предыдущий месяц"),
                         (Role.LABEL, f"{MONTHS[today.month - 1]} {today.year}"),
                         (Role.PUSH_BUTTON, "Следующий месяц")]
                      + [(Role.TABLE_COLUMN_HEADER, name) for name in WEEKDAYS]
                      + [(Role.PUSH_BUTTON, f"Сегодня: {today:%d.%m.%Y}")]}),
        ("today's cell", Role.TABLE_CELL, day_name(today),
         {"description": "сегодня", "states": {"selected", "selectable"},
          "actions": ["Press"]}),
        ("the calendar's arrow", Role.PUSH_BUTTON, "Следующий месяц", {"actions": ["Press"]}),
        ("ListBox1", Role.LIST, "Какой сегодня день?", {"states": {"focusable"}}),
        ("ComboBox1", Role.COMBO_BOX, "Январь", {"states": {"expandable"}}),
    ]


def check_node(test, node, expected):
    for field, wanted in expected.items():
        value = node.get(field)
        if field == "states":
            test.assertLessEqual(wanted, set(value), node["states"])
        elif field == "children":
            test.assertEqual([(c["role"], c["name"]) for c in node["children"]], wanted)
        elif field == "relations":
            test.assertIn(wanted, value)
        else:
            test.assertEqual(value, wanted)


class WindowOnTheBus:
    """The program in a session, once its window is on the screen, and its tree as the bus
    gives it; see on_the_bus."""

    def __init__(self, session, program):
        self.session = session
        self.program = program
        self.window = program.wait_for_window()
        self.reader = session.accessibility_reader()
        self.tree = self.reader.wait_for_tree(program.pid)

    def node(self, **match):
        return find_node(self.reader.tree(self.program.pid), **match)

    def wait_for(self, what, **match):
        """The node matching once it does; match may hold tests of its fields."""
        def found():
            nodes = find_nodes(self.reader.tree(self.program.pid), **match)
            return nodes[0] if len(nodes) == 1 else None
        return wait_until(found, 10, what)

    def click(self, node, button=1, left=None):
        """A click on the node: in its middle, or at `left` pixels from its left edge."""
        x, y, width, height = node["extents"]
        at = x + (width // 2 if left is None else left)
        self.session.xdotool("mousemove", at, y + height // 2, "click", str(button))


@contextlib.contextmanager
def on_the_bus(test, lang="ru_RU.UTF-8"):
    """The program under lang in a session with a time limit, as a WindowOnTheBus. The session
    and the limit end however the test ends; a test that passes closes the window, and the
    program must then end with status 0."""
    with TimeLimit(60), DesktopSession(window_manager=True, accessibility=True) as session:
        bus = WindowOnTheBus(session, session.start_program(env={"LANG": lang}))
        yield bus
        test.assertEqual(bus.program.close(), 0, bus.program.output())


class AccessibilityTest(unittest.TestCase):
    def test_every_control_reads_as_a_screen_reader_expects(self):
        with on_the_bus(self) as bus:
            today = datetime.date.today()
            for control, role, name, expected in controls_table(today):
                with self.subTest(control=control):
                    check_node(self, find_node(bus.tree, role=role, name=name), expected)

    def test_spinner_steps_and_the_calendar_follows(self):
        today = datetime.date.today()
        if (today.month, today.day) == (2, 29):
            self.skipTest("today has no day in the years next to this one: a step is refused")
        with on_the_bus(self) as bus:
            pid = bus.program.pid
            bus.reader.listen("object:state-changed:selected", "object:text-changed:insert")
            spinner = find_node(bus.tree, role=Role.SPIN_BUTTON)
            steps = [("Increase on the spinner", spinner["path"], "Increase", today.year + 1),
                     ("Press on the down arrow", spinner["children"][1]["path"], "Press",
                      today.year),
                     ("Decrease on the spinner", spinner["path"], "Decrease", today.year - 1)]
            for what, path, action, year in steps:
                with self.subTest(step=what):
                    bus.reader.events()  # the ones before
                    self.assertTrue(bus.reader.action(pid, path, action))
                    shown = today.replace(year=year)
                    bus.wait_for(f"the spinner did not reach {year}", role=Role.SPIN_BUTTON,
                                 value=lambda v, y=year: v[1] == y)
                    self.assertEqual(bus.node(role=Role.TEXT, name=YEAR_NAME)["text"], str(year))
                    calendar = bus.node(role=Role.TABLE)
                    self.assertEqual(calendar["text"], date_text(shown))
                    selected = [c for c in calendar["children"] if "selected" in c["states"]]
                    self.assertEqual([c["name"] for c in selected], [day_name(shown)])
                    # Told as a stock calendar tells it: the new day's cell is selected, and
                    # the calendar's text is the new date.
                    events = bus.reader.events(wait=5, type="object:state-changed:selected")
                    self.assertIn(day_name(shown), [e["source"]["name"] for e in events
                                                    if e["type"].endswith("selected")
                                                    and e["detail1"] == 1])
                    self.assertIn(date_text(shown), [e.get("data") for e in events
                                                     if e["type"].endswith("insert")])

    def test_calendar_follows_a_click_and_a_key(self):
        with on_the_bus(self) as bus:
            bus.reader.listen("object:state-changed:focused")
            calendar = find_node(bus.tree, role=Role.TABLE)
            cells = [c for c in calendar["children"] if c["role"] == Role.TABLE_CELL]
            page = first_shown_day(datetime.date.today().year, datetime.date.today().month)
            for what, act, day in [
                    ("a click", lambda: bus.click(cells[15]), page + datetime.timedelta(15)),
                    ("Right", lambda: bus.session.xdotool("key", "Right"),
                     page + datetime.timedelta(16)),
                    ("Down", lambda: bus.session.xdotool("key", "Down"),
                     page + datetime.timedelta(23))]:
                with self.subTest(key=what):
                    bus.reader.events()  # the ones before
                    act()
                    bus.wait_for(f"the calendar did not move to {day}", role=Role.TABLE,
                                 text=date_text(day))
                    # The new day's cell takes the focus, as a stock calendar's cell does.
                    focused = [e["source"]["name"] for e in bus.reader.events(
                        wait=5, type="object:state-changed:focused", count=1)
                        if e["detail1"] == 1]
                    self.assertEqual(focused[-1:], [day_name(day)])

    def test_masked_field_reads_as_shown(self):
        for lang, empty in [("ru_RU.UTF-8", "__:__"), ("fi_FI.UTF-8", "__.__")]:
            with self.subTest(lang=lang), on_the_bus(self, lang) as bus:
                field = find_node(bus.tree, role=Role.TEXT, name=MASK_NAME)
                self.assertEqual(field["text"], empty)
                bus.click(field, left=3)
                bus.session.xdotool("type", "--delay", "20", "123")
                typed = empty.replace("__", "12", 1).replace("__", "3_", 1)
                bus.wait_for(f"the field did not read {typed}", role=Role.TEXT, name=MASK_NAME,
                             text=typed)
                bus.session.xdotool("key", "Escape")  # back to empty: the window may close


# Qt's context menu of an edit field, its items as the bus names them (shortcuts cut off).
CONTEXT_MENUS = {
    "ru_RU.UTF-8": ["Отменить действие", "Повторить действие", "", "Вырезать", "Копировать",
                    "Вставить", "Удалить", "", "Выделить всё"],
    "C.UTF-8": ["Undo", "Redo", "", "Cut", "Copy", "Paste", "Delete", "", "Select All"],
}


def focused_menu_item(reader):
    """The focus event of a menu item among the events since the last call, or None; the
    event's parent is the menu, with the names of all its items."""
    for event in reader.events(wait=1, type="object:state-changed:focused", count=1):
        if event["detail1"] and event["source"]["role"] == Role.MENU_ITEM:
            return event
    return None


class QtTextsTest(unittest.TestCase):
    def test_context_menus_speak_the_users_language(self):
        fields = [MASK_NAME, YEAR_NAME, "Какой сегодня месяц?"]
        for lang, items in CONTEXT_MENUS.items():
            with self.subTest(lang=lang), on_the_bus(self, lang) as bus:
                bus.reader.listen("object:state-changed:focused")
                for name in fields:
                    with self.subTest(field=name):
                        bus.reader.events()  # the ones before
                        bus.click(find_node(bus.tree, role=Role.TEXT, name=name), button=3, left=3)
                        bus.session.xdotool("key", "Down")  # the menu's first enabled item
                        item = wait_until(lambda: focused_menu_item(bus.reader), 10,
                                          "no item of a context menu took the focus")
                        shown = [text.split("\t")[0] for text in item["parent"]["children"]]
                        self.assertEqual(shown, items)
                        bus.session.xdotool("key", "Escape")


if __name__ == "__main__":
    unittest.main()
