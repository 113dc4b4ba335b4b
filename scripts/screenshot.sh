#!/usr/bin/env bash
# Screenshots of the tema12 window, taken on a private X server.
#
#   scripts/screenshot.sh [--out DIR] [--locale NAME] [--yellow-countdown] [--message-box]
#                         [--lesson-view] [--scale N] [BUILD_DIR]
#
# Without BUILD_DIR the program is built as `./dev.sh run` builds it (build/release); with it,
# BUILD_DIR/app/tema12 is taken as it is. The program runs on its own Xvfb (1024x768x24, local
# socket only, with an authorisation cookie of its own) under openbox, which frames its windows
# with title bars as a desktop does, in the locale NAME
# (default ru_RU.UTF-8, as the guides' pictures), given as LC_ALL with every other locale
# variable unset. Once the window is mapped and has shown the clock, the pictures go into DIR
# (default build/screenshots; `--out docs` replaces the pictures of the README and the guides),
# each window with its frame:
#   screenshot-start.png                 the window as it opens;
#   screenshot-message-box.png           with --message-box: the box that a click on Go with the
#                                        field untouched opens («Неккоректное время!»), alone;
#   screenshot-yellow-countdown.png      with --yellow-countdown: after a click on "Желтый",
#                                        00:05 typed into the time field and a click on Go, two
#                                        seconds into the countdown;
#   screenshot-lesson-view.png           with --lesson-view: the program started with its lesson
#                                        view (TEMA12_LESSON_VIEW=1) on a screen 1366 wide, so
#                                        that the view has room beside the window; the two
#                                        windows side by side, once the other steps are done.
# --scale N runs the program with QT_SCALE_FACTOR=N (a whole or a decimal number: 2, 1.25) on
# an N times larger screen, names the files screenshot-*-scaleN.png and prints the window's
# size in device pixels, without and with its frame.
# Every process the script starts is ended when it exits, also on failure or Ctrl+C.
#
# Needs the Debian packages xvfb (Xvfb), xauth, openbox, xdotool, x11-utils (xwininfo, xprop)
# and imagemagick
# (import): on a system with apt it installs those that are missing, as ./dev.sh does (with
# sudo when not root); the build needs those of ./dev.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/debian-packages.sh
source scripts/debian-packages.sh
# shellcheck source=scripts/form-geometry.sh
source scripts/form-geometry.sh
# shellcheck source=scripts/processes.sh
source scripts/processes.sh
# shellcheck source=scripts/private-xvfb.sh
source scripts/private-xvfb.sh

usage() {
    echo "usage: $0 [--out DIR] [--locale NAME] [--yellow-countdown] [--message-box]" \
        "[--lesson-view] [--scale N] [BUILD_DIR]" >&2
    exit 2
}

out=build/screenshots
locale=ru_RU.UTF-8
yellow=false
message_box=false
lesson_view=
screen_width=1024
scale=1
build_dir=
while [ $# -gt 0 ]; do
    case "$1" in
    --out) [ $# -ge 2 ] || usage; out=$2; shift ;;
    --locale) [ $# -ge 2 ] || usage; locale=$2; shift ;;
    --yellow-countdown) yellow=true ;;
    --message-box) message_box=true ;;
    --lesson-view) lesson_view=1; screen_width=1366 ;;
    --scale) [ $# -ge 2 ] || usage; scale=$2; shift ;;
    -*) usage ;;
    *) [ -z "$build_dir" ] || usage; build_dir=$1 ;;
    esac
    shift
done
[[ "$scale" =~ ^[1-9][0-9]*(\.[0-9]+)?$ ]] ||
    { echo "$0: --scale takes a number from 1, whole or decimal (1.25)" >&2; exit 2; }
# A length of the form (96 dpi pixels) in device pixels at the scale, rounded.
scaled() { awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d", n * s + 0.5 }'; }

PACKAGES=(xvfb xauth openbox xdotool x11-utils imagemagick python3)
if command -v apt-get >/dev/null && command -v dpkg-query >/dev/null; then
    install_missing "${PACKAGES[@]}"
fi
for tool in Xvfb xauth openbox xdotool xwininfo xprop import python3; do
    command -v "$tool" >/dev/null || {
        echo "$0: $tool not found; install ${PACKAGES[*]} (Debian's names)" >&2
        exit 1
    }
done

if [ -z "$build_dir" ]; then
    build_dir=build/release
    [ -f "$build_dir/build.ninja" ] ||
        cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTEMA12_BUILD_TESTS=OFF
    cmake --build "$build_dir" --target tema12
fi
program=$build_dir/app/tema12
[ -x "$program" ] || { echo "$0: no program at $program; build it first" >&2; exit 1; }

suffix=
[ "$scale" = 1 ] || suffix=-scale$scale
mkdir -p "$out"

work=$(mktemp -d)
xvfb_pid=
wm_pid=
app_pid=
cleanup() {
    end_pids 50 "$app_pid" "$wm_pid" "$xvfb_pid" || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start_private_xvfb "$work" "$(scaled "$screen_width")x$(scaled 768)x24"

# The window manager, ready once it has named itself on the root window.
HOME=$work setsid openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "$0: openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }

# The locale is the program's whole locale: no variable of the caller's outweighs LC_ALL.
locale_unset=()
for variable in $(compgen -e); do
    case $variable in LANG | LANGUAGE | LC_*) locale_unset+=(-u "$variable") ;; esac
done
env "${locale_unset[@]}" LC_ALL="$locale" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
    ${lesson_view:+TEMA12_LESSON_VIEW=1} setsid "$program" 2>"$work/program.log" &
app_pid=$!

# The main window's caption; other windows the toolkit makes have other names or none.
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Тема 12\.' | head -n 1) || true
if [ -z "$window" ]; then
    echo "$0: the window did not appear within 20 s" >&2
    cat "$work/program.log" >&2
    exit 1
fi
sleep 1.5 # the clock label shows the time from its first tick, one second after start

# Left, top, width and height on the screen of a window with the frame the manager put it in
# (its left, right, top and bottom as the manager tells them).
frame_geometry() { # window
    local x y w h left right top bottom
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4}
        /Absolute upper-left Y:/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
        END {print x, y, w, h}')
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | tr -d , |
        awk '{print $3, $4, $5, $6}')
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

size=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
read -r _ _ frame_width frame_height < <(frame_geometry "$window")
echo "window $window: $size device pixels at QT_SCALE_FACTOR=$scale," \
    "${frame_width}x$frame_height with its frame"

capture() { # window file: the window with its frame, as the screen shows it
    local x y w h
    read -r x y w h < <(frame_geometry "$1")
    import -window root -crop "${w}x$h+$x+$y" +repage "$2"
    echo "$2"
}
capture "$window" "$out/screenshot-start$suffix.png"

# Clicks at window coordinates of the form (96 dpi pixels, times the scale).
click() { # x y
    xdotool mousemove --sync --window "$window" "$(scaled "$1")" "$(scaled "$2")" click 1
    sleep 0.3
}

if $message_box; then
    # Go with the field untouched: the program's message box, the only window it shows for the
    # main window (the toolkit's other windows of the program are no dialogs of it), once the
    # manager has framed it.
    read -r x y < <(form_centre Button2)
    click "$x" "$y"
    box=
    for _ in $(seq 50); do
        for candidate in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
            props=$(xprop -id "$candidate" WM_TRANSIENT_FOR _NET_FRAME_EXTENTS 2>/dev/null) ||
                continue
            [[ $props == *"window id"* && $props == *"EXTENTS(CARDINAL) ="* ]] && box=$candidate
        done
        [ -z "$box" ] || break
        sleep 0.1
    done
    [ -n "$box" ] || { echo "$0: no message box appeared" >&2; exit 1; }
    sleep 0.5 # drawn
    capture "$box" "$out/screenshot-message-box$suffix.png"
    xdotool windowfocus --sync "$box" key Return # OK
    for _ in $(seq 50); do
        xwininfo -id "$box" 2>/dev/null | grep -q 'IsViewable' || break
        sleep 0.1
    done
fi

if $yellow; then
    # "Желтый", the first item of RadioGroup1: its button stands at 8,14 in the group, 175 x 26
    # (the radio group lays its items out itself); the click goes to its indicator.
    read -r x y _ _ < <(form_rect RadioGroup1)
    click $((x + 8 + 10)) $((y + 14 + 13))
    read -r x y < <(form_centre MaskEdit1)
    click "$x" "$y"
    xdotool key Home
    xdotool type --delay 80 0005 # the separator cell is skipped by the cursor
    read -r x y < <(form_centre Button2) # Go
    click "$x" "$y"
    sleep 2.2    # two ticks of the countdown
    capture "$window" "$out/screenshot-yellow-countdown$suffix.png"
fi

if [ -n "$lesson_view" ]; then
    view=$(timeout 20 xdotool search --sync --onlyvisible --name '^Урок: события$' | head -n 1) ||
        true
    [ -n "$view" ] || { echo "$0: the lesson view did not appear within 20 s" >&2; exit 1; }
    sleep 0.5 # drawn, and the countdown's outline on the window
    read -r mx my mw mh < <(frame_geometry "$window")
    read -r vx vy vw vh < <(frame_geometry "$view")
    left=$((mx < vx ? mx : vx))
    top=$((my < vy ? my : vy))
    right=$((mx + mw > vx + vw ? mx + mw : vx + vw))
    bottom=$((my + mh > vy + vh ? my + mh : vy + vh))
    import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
        "$out/screenshot-lesson-view$suffix.png"
    echo "$out/screenshot-lesson-view$suffix.png"
fi
