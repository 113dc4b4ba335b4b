"""The program on Wayland, natively (weston's headless compositor and Qt's Wayland platform): it
shows its window with its caption, its clock runs, nothing of the sound library or GTK is loaded
at start, a message box names the main window as its parent although weston headless never
makes that window active, a close request ends it with status 0, and it prints no warning on
the way."""

import unittest

from atspi_roles import Role
from desktop_session import TimeLimit, find_node, form_rect, mapped_libraries, wait_until
from wayland_session import WaylandSession

CAPTION = "Тема 12. Окна диалога и управляющие элементы."
BOX_CAPTION = "tema12"  # the application title, from the executable's name
# Label2, the clock, where the window description puts it; it grows to the right with the
# time's text, for which 90 pixels are allowed.
CLOCK_LEFT, CLOCK_TOP, _, CLOCK_HEIGHT = form_rect("Label2")
CLOCK = (CLOCK_LEFT, CLOCK_TOP, 90, CLOCK_HEIGHT)


class WaylandTest(unittest.TestCase):
    def test_window_clock_and_close(self):
        with TimeLimit(60), WaylandSession(accessibility=True) as session:
            program = session.start_program(env={"LANG": "ru_RU.UTF-8"})
            view = program.wait_for_window()
            self.assertEqual(view.title, CAPTION)
            self.assertEqual(view.app_id, "tema12")
            self.assertEqual(session.client_rect(view)[2:], (480, 480))

            # The clock's label changes from one second to the next, and nothing else does.
            pictures = [session.window_picture(view)]

            def new_frame():
                picture = session.window_picture(view)
                return picture if picture != pictures[-1] else None
            for _ in range(2):
                pictures.append(wait_until(new_frame, 5, "the window showed no new frame"))
                area = pictures[-2].changed_area(pictures[-1])
                left, top, width, height = CLOCK
                self.assertTrue(area and left <= area[0] and area[2] < left + width and
                                top <= area[1] and area[3] < top + height,
                                f"changed: {area}, the clock is at {CLOCK}")

            libraries = mapped_libraries(program.pid)
            self.assertIn("libQt6WaylandClient.so.6", " ".join(libraries))
            for name in ("libcanberra", "libgtk-3", "libgdk-3"):
                self.assertFalse([lib for lib in libraries if lib.startswith(name)], name)

            # Go with the field untouched, pressed through the accessibility bus (weston
            # headless has no input devices): the box "Неккоректное время!".
            reader = session.accessibility_reader()
            go = find_node(reader.wait_for_tree(program.pid), role=Role.PUSH_BUTTON, name="Go")
            self.assertTrue(reader.action(program.pid, go["path"], "Press"))
            wait_until(lambda: BOX_CAPTION in session.proxy.titles_of(program.pid), 10,
                       "no box opened")
            self.assertEqual(session.proxy.parent_title(program.pid, BOX_CAPTION), CAPTION)
            session.proxy.close_window(program.pid, BOX_CAPTION)
            wait_until(lambda: BOX_CAPTION not in session.proxy.titles_of(program.pid), 10,
                       "the box did not close")

            self.assertEqual(program.close(), 0, program.output())
            self.assertEqual(program.output(), "")


if __name__ == "__main__":
    unittest.main()
