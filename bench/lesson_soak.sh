#!/usr/bin/env bash
# Memory of tema12 with its lesson view open over a long stream of events (bench/README.md).
#
#   bench/lesson_soak.sh                      120 minutes, the year spinner stepped ~40 times a second
#   SOAK_MINUTES=10 bench/lesson_soak.sh
#   TEMA12=path/to/tema12 bench/lesson_soak.sh  another build instead of building one
#
# Builds tema12 in Release in build/bench-release (as bench/run.sh does), starts a private Xvfb
# with no window manager, opens the program with TEMA12_LESSON_VIEW=1 and the trace copied to a
# file, and keeps pressing Up in the year field: every press runs the spinner's handler and
# moves the calendar, a trace line a press, so that the view holds its newest lines only
# after 25 seconds and drops lines from then on. Once a minute it reads the program's
# resident and peak memory (/proc/PID/status) and the trace lines written so far, and at the end
# prints the growth from the first settled minute to the last. Figures are kept in
# build/bench-results/soak-<time>/. Every process it starts is ended on the way out, failure
# included.
set -euo pipefail

BENCH_DIR=$(cd "$(dirname "$0")" && pwd)
REPO=$(dirname "$BENCH_DIR")
SOAK_MINUTES=${SOAK_MINUTES:-120}
# The presses of one minute, and the pause between two (xdotool's --delay, ms): about 50 s of
# pressing, then the rest of the minute without.
PRESSES_PER_MINUTE=2400
PRESS_DELAY_MS=20
# The minutes left out of the growth: the view fills and the allocator settles first.
SETTLE_MINUTES=2
case "$SOAK_MINUTES" in '' | *[!0-9]* | 0) echo "SOAK_MINUTES must be a whole number >= 1" >&2; exit 2 ;; esac

log() { printf '%s\n' "$*" >&2; }
# shellcheck source=scripts/debian-packages.sh
source "$BENCH_DIR/../scripts/debian-packages.sh"
# shellcheck source=scripts/processes.sh
source "$BENCH_DIR/../scripts/processes.sh"
# shellcheck source=scripts/private-xvfb.sh
source "$BENCH_DIR/../scripts/private-xvfb.sh"
# shellcheck source=scripts/form-geometry.sh
source "$BENCH_DIR/../scripts/form-geometry.sh"

install_missing cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev \
    libxcb1-dev "fonts-liberation (>= 1:2) | fonts-liberation2" xvfb xauth xdotool python3

STARTED=()
TMP=""
cleanup() {
    local rc=$?
    trap - EXIT INT TERM
    [ ${#STARTED[@]} -eq 0 ] || end_pids 50 "${STARTED[@]}" || true
    [ -n "$TMP" ] && rm -rf "$TMP"
    exit $rc
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

PROGRAM="${TEMA12:-}"
if [ -z "${TEMA12:-}" ]; then
    RELEASE_DIR=$REPO/build/bench-release
    log "Building tema12 (Release) in $RELEASE_DIR"
    cmake -S "$REPO" -B "$RELEASE_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DTEMA12_BUILD_TESTS=OFF >/dev/null
    cmake --build "$RELEASE_DIR" --target tema12 --parallel "$(nproc)" >"$RELEASE_DIR/bench-build.log" 2>&1 ||
        { log "tema12 does not build (see $RELEASE_DIR/bench-build.log)"; exit 1; }
    TEMA12=$RELEASE_DIR/app/tema12
    PROGRAM="$TEMA12, built from $(git -C "$REPO" rev-parse --short HEAD 2>/dev/null || echo '?')"
fi
[ -x "$TEMA12" ] || { log "TEMA12=$TEMA12 is no executable"; exit 2; }
read -r -a YEAR_FIELD_XY < <(form_centre Edit1) || exit 1

TMP=$(mktemp -d /tmp/tema12-soak.XXXXXX)
RESULTS=$REPO/build/bench-results/soak-$(date +%Y%m%d-%H%M%S)
mkdir -p "$RESULTS" "$TMP/runtime"
chmod 700 "$TMP/runtime"
export XDG_RUNTIME_DIR=$TMP/runtime QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
export DBUS_SESSION_BUS_ADDRESS=unix:path=$TMP/no-bus
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_QPA_PLATFORMTHEME

start_private_xvfb "$TMP" 1024x768x24 || { log "Xvfb did not start"; exit 1; }
STARTED+=("$xvfb_pid")

TRACE=$RESULTS/trace.txt
TEMA12_LESSON_VIEW=1 QT_LOGGING_RULES=tema12.events=true setsid "$TEMA12" 2>"$TRACE" &
pid=$!
STARTED+=("$pid")
wid=""
for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --pid "$pid" --name '^Тема 12' 2>/dev/null | head -n1) || true
    [ -n "$wid" ] && [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -ge 2 ] && break
    sleep 0.1
done
[ -n "$wid" ] || { log "tema12 showed no window"; exit 1; }
xdotool windowfocus --sync "$wid"
xdotool mousemove --window "$wid" "${YEAR_FIELD_XY[@]}" click 1
xdotool mousemove 1023 767

status() { sed -n "s/^$1:[[:space:]]*\([0-9]*\) kB/\1/p" "/proc/$pid/status"; }
SAMPLES=$RESULTS/samples.tsv
printf 'minute\ttrace_lines\trss_kib\tpeak_kib\n' >"$SAMPLES"
log "Soaking $SOAK_MINUTES minutes: tema12 pid $pid on $DISPLAY, figures in $RESULTS"
started=$(date +%s)
for minute in $(seq 1 "$SOAK_MINUTES"); do
    xdotool key --delay "$PRESS_DELAY_MS" --repeat "$PRESSES_PER_MINUTE" Up
    rest=$((started + minute * 60 - $(date +%s)))
    [ "$rest" -le 0 ] || sleep "$rest"
    kill -0 "$pid" 2>/dev/null || { log "tema12 ended in minute $minute"; exit 1; }
    printf '%s\t%s\t%s\t%s\n' "$minute" "$(wc -l <"$TRACE")" "$(status VmRSS)" "$(status VmHWM)" |
        tee -a "$SAMPLES" >&2
done

{
    echo "tema12 lesson-view soak, $(date '+%Y-%m-%d %H:%M'), $SOAK_MINUTES minutes of Up presses in the year field"
    echo "program: $PROGRAM; Qt $(pkg-config --modversion Qt6Widgets 2>/dev/null || echo '?')"
    awk -F'\t' -v settle="$SETTLE_MINUTES" '
        NR == 1 { next }
        { lines = $2; rss = $3; if ($4 > peak) peak = $4 }
        $1 == settle + 1 { first_rss = $3; first_lines = $2; first_minute = $1 }
        END {
            if (first_rss == "") { print "too short: no minute after the first " settle; exit }
            printf "trace lines: %d in all, %d after minute %d\n", lines, lines - first_lines, first_minute
            printf "resident memory: %.1f MiB at minute %d, %.1f MiB at the end (%+.2f MiB), peak %.1f MiB\n",
                first_rss / 1024, first_minute, rss / 1024, (rss - first_rss) / 1024, peak / 1024
        }' "$SAMPLES"
} | tee "$RESULTS/report.txt"
