"""Where the window description (ui/tform1.ui) puts the window's controls: the one reader of
its geometry, for the desktop tests' clicks and pictures and, from the command line, for the
benchmark's and the screenshots' scripts (scripts/form-geometry.sh):

    python3 tests/desktop/form_geometry.py rect NAME      prints "x y width height"
    python3 tests/desktop/form_geometry.py centre NAME    prints "x y"

FORM_UI in the environment names another window description. It needs Python's standard
library alone.
"""

import os
import sys
import xml.etree.ElementTree as ElementTree

# The window description the program is built from, which places every control.
FORM_UI = os.environ.get("FORM_UI") or os.path.normpath(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "ui",
                 "tform1.ui"))


def form_rect(name):
    """(left, top, width, height) of a control of the window description in the window's client
    area (at 96 dpi): its geometry, moved by the offsets of the controls it lies in; the window
    itself stands at the origin. The tests click and read where the form puts a control."""
    window = ElementTree.parse(FORM_UI).getroot().find("widget")
    pending = [(window, 0, 0)]  # a widget and where its parent stands in the window
    while pending:
        widget, left, top = pending.pop()
        rect = widget.find("property[@name='geometry']/rect")
        if rect is not None:
            x, y, width, height = (int(rect.findtext(f)) for f in ("x", "y", "width", "height"))
            if widget is not window:
                left, top = left + x, top + y
            if widget.get("name") == name:
                return left, top, width, height
        pending += [(child, left, top) for child in widget.findall("widget")]
    raise LookupError(f"no control {name} in {FORM_UI}")


def form_centre(name):
    """(x, y) of the centre of a control of the window description, as form_rect places it."""
    left, top, width, height = form_rect(name)
    return left + width // 2, top + height // 2


def main(arguments):
    readers = {"rect": form_rect, "centre": form_centre}
    if len(arguments) != 2 or arguments[0] not in readers:
        print("usage: form_geometry.py rect|centre NAME", file=sys.stderr)
        return 2
    try:
        print(*readers[arguments[0]](arguments[1]))
    except (LookupError, OSError, ElementTree.ParseError) as e:
        print(f"form_{arguments[0]}: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
