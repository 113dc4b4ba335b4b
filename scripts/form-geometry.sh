# shellcheck shell=bash
# Where the window's controls stand, read from the window description (ui/tform1.ui), so that
# the benchmark and the screenshots click the same points and a control moved in the form takes
# its clicks with it. Sourced by bench/run.sh and scripts/screenshot.sh. The reading is the
# desktop tests' own (tests/desktop/form_geometry.py), so that every click of the project lands
# where the same reader says; it needs python3.
#
#   form_rect NAME      prints "x y width height" of the control, in window coordinates (the
#                       client area: at 96 dpi, before any scale factor)
#   form_centre NAME    prints "x y" of the control's centre
#
# Both fail with a message for a name the form does not hold. FORM_UI, when set, names another
# window description.

FORM_GEOMETRY_PY=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/desktop/form_geometry.py

form_rect() { # name
    python3 -B "$FORM_GEOMETRY_PY" rect "$1"
}

form_centre() { # name
    python3 -B "$FORM_GEOMETRY_PY" centre "$1"
}
