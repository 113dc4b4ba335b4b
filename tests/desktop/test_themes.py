"""The window colour under the desktop's theme, in a real X session: with Qt's own light theme
and with the GTK theme (Adwaita, light and dark), every caption that lies on the window colour
is readable on each of the three colours (a contrast of at least 4.5 : 1), and a start with
the default theme loads neither GTK nor the sound library."""

import sys
import unittest

from desktop_session import (DesktopSession, TimeLimit, caption_contrast, form_rect,
                             mapped_libraries, relative_luminance, wait_until)

YELLOW, SKY_BLUE = (255, 255, 0), (166, 202, 240)


def item_points(items):
    """A window point on each item of RadioGroup1: where the window description puts the group,
    then as the group lays out its items itself, 26 pixels high from 14 down and 8 in, at half
    an item's height and 10 pixels further in, on its indicator."""
    left, top, _, _ = form_rect("RadioGroup1")
    return {item: (left + 8 + 10, top + 14 + 26 * i + 26 // 2) for i, item in enumerate(items)}


ITEM_POINTS = item_points(["Желтый", "Серый", "Голубой"])
BARE_WINDOW = (240, 470)  # a point of bare window
# The text of captions that take the window's colour, right of any box or circle they have.
CAPTIONS = {
    "CheckBox1 «Таймер»": (54, 31, 86, 25),
    "RadioGroup1 «Желтый»": (62, 136, 60, 22),
    "GroupBox2 «Таймер»": (240, 9, 30, 12),
    "Label1": (233, 22, 200, 13),
}
THEMES = {
    "Fusion (no platform theme)": {},
    "GTK Adwaita": {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita"},
    "GTK Adwaita:dark": {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"},
}


class ThemesTest(unittest.TestCase):
    def test_captions_readable_on_every_colour(self):
        table = []
        with TimeLimit(90), DesktopSession() as session:
            for theme, theme_env in THEMES.items():
                # GTK's own accessibility bridge would register the process a second time.
                env = {"LANG": "ru_RU.UTF-8", "NO_AT_BRIDGE": "1", **theme_env}
                program = session.start_program(env=env)
                window = program.wait_for_window()
                libraries = " ".join(mapped_libraries(program.pid))
                self.assertNotIn("libcanberra", libraries)
                self.assertEqual("libgtk-3" in libraries, bool(theme_env), theme)

                for item in ("Желтый", "Голубой", "Серый"):
                    before = session.window_picture(window).pixel(*BARE_WINDOW)
                    session.xdotool("mousemove", "--window", window.id, *ITEM_POINTS[item],
                                    "click", 1)
                    expected = {"Желтый": YELLOW, "Голубой": SKY_BLUE}.get(item)

                    def coloured():
                        picture = session.window_picture(window)
                        now = picture.pixel(*BARE_WINDOW)
                        done = now == expected if expected else now not in (before, YELLOW,
                                                                            SKY_BLUE)
                        return picture if done else None
                    picture = wait_until(coloured, 5, f"{theme}: {item} did not colour the window")
                    window_colour = picture.pixel(*BARE_WINDOW)
                    if item == "Серый":
                        # The theme really is light or dark.
                        dark = "dark" in theme
                        self.assertEqual(relative_luminance(window_colour) < 0.2, dark, theme)
                    for caption, area in CAPTIONS.items():
                        background, text, contrast = caption_contrast(picture.pixels(*area))
                        table.append((theme, item, caption, contrast, text, background))
                        self.assertEqual(background, window_colour, f"{theme}, {item}, {caption}")
                        self.assertGreaterEqual(contrast, 4.5, f"{theme}, {item}, {caption}")
                self.assertEqual(program.close(), 0, program.output())
        print(file=sys.stderr)
        for theme, item, caption, contrast, text, background in table:
            print(f"{theme:28} {item:8} {caption:22} {contrast:5.1f} : 1  "
                  f"text #{bytes(text).hex()} on #{bytes(background).hex()}", file=sys.stderr)


if __name__ == "__main__":
    unittest.main()
