# shellcheck shell=bash
# Where the window's controls stand, read from the window description (ui/tform1.ui), so that
# the benchmark and the screenshots click the same points and a control moved in the form takes
# its clicks with it. Sourced by bench/run.sh and scripts/screenshot.sh.
#
#   form_rect NAME      prints "x y width height" of the control, in window coordinates (the
#                       client area: at 96 dpi, before any scale factor)
#   form_centre NAME    prints "x y" of the control's centre
#
# Both fail with a message for a name the form does not hold.

FORM_UI=${FORM_UI:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/ui/tform1.ui}

form_rect() { # name
    awk -v want="$1" '
        # A stack of the widgets open at this line, each with its origin in the window.
        /<widget / {
            match($0, /name="[^"]*"/)
            name[++depth] = substr($0, RSTART + 6, RLENGTH - 7)
            ox[depth] = depth > 1 ? ox[depth - 1] : 0
            oy[depth] = depth > 1 ? oy[depth - 1] : 0
        }
        /<\/widget>/ { --depth }
        /<property name="geometry">/ { geometry = 1 }
        geometry && /<x>/ { x = $0; gsub(/[^0-9-]/, "", x) }
        geometry && /<y>/ { y = $0; gsub(/[^0-9-]/, "", y) }
        geometry && /<width>/ { w = $0; gsub(/[^0-9-]/, "", w) }
        geometry && /<height>/ {
            h = $0; gsub(/[^0-9-]/, "", h)
            geometry = 0
            # The window itself stands at the origin; a control at its place in its parent.
            if (depth > 1) { ox[depth] += x; oy[depth] += y }
            if (name[depth] == want) { print ox[depth], oy[depth], w, h; found = 1; exit }
        }
        END { if (!found) exit 1 }
    ' "$FORM_UI" || { echo "form_rect: no control $1 in $FORM_UI" >&2; return 1; }
}

form_centre() { # name
    local x y w h
    read -r x y w h < <(form_rect "$1") || return 1
    echo "$((x + w / 2)) $((y + h / 2))"
}
