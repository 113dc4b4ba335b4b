#!/usr/bin/env bash
# Start-up and idle benchmark of tema12 against two reference windows (bench/README.md).
#
#   bench/run.sh                      5 rounds after one warm-up round, 30 s of idling
#   ROUNDS=3 IDLE_SECONDS=10 bench/run.sh
#   WINDOW_MANAGER=fluxbox CALLGRIND=0 IDLE_SECONDS=0 bench/run.sh   start-up under a manager
#   TEMA12_BEFORE=path/to/tema12 bench/run.sh   also measures another build, interleaved
#   SIDE_BY_SIDE=0 bench/run.sh       leaves out tema12 idling beside xclock, measured together
#   LESSON_VIEW=0 bench/run.sh        leaves out tema12 with its lesson view open among them
#
# Builds tema12 in Release in build/bench-release and the reference windows and the launcher in
# build/bench-tools, starts a private Xvfb (with no window manager unless WINDOW_MANAGER names
# one) with a private font cache, runs
# the programs in turn (A B C D A B C D ...) and prints medians, ranges and ratios to the bare
# Qt window; the bare Qt window with a ticking label gives the floor of the idle figures, and the
# classic X digital clock (xclock) the reference of the idle ratios. Raw figures and the last callgrind profile of each program are kept in
# build/bench-results/<time>/. Every process it starts is ended on the way out, failure included.
set -euo pipefail

BENCH_DIR=$(cd "$(dirname "$0")" && pwd)
REPO=$(dirname "$BENCH_DIR")
ROUNDS=${ROUNDS:-5}
IDLE_SECONDS=${IDLE_SECONDS:-30}
# A window manager on the display (openbox or fluxbox, the Debian package of that name), or none.
WINDOW_MANAGER=${WINDOW_MANAGER:-}
# 0 leaves out the instruction counts under callgrind, the longest part of a round.
CALLGRIND=${CALLGRIND:-1}
# 0 leaves out the side-by-side idle periods (tema12 beside xclock, measured together).
SIDE_BY_SIDE=${SIDE_BY_SIDE:-1}
# 0 leaves out tema12 with its lesson view open (TEMA12_LESSON_VIEW=1, the clock's tick left out,
# as it opens), which idles in the side-by-side periods beside the same build with it closed.
LESSON_VIEW=${LESSON_VIEW:-1}
RSS_AT_MS=5000
# A program with a clock idles as it does for hours once its clock has shown every second of a
# minute (tema12 copies a second it has shown before instead of repainting it): its idle period
# starts IDLE_SETTLE seconds after the exec, the countdown's COUNTDOWN_SETTLE seconds after Go.
IDLE_SETTLE=${IDLE_SETTLE:-65}
COUNTDOWN_SETTLE=${COUNTDOWN_SETTLE:-65}

# Debian packages: building the program (the build packages of dev.sh) and the reference
# windows, the X server, the tools.
PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
          "fonts-liberation (>= 1:2) | fonts-liberation2" fontconfig libx11-dev libxext-dev
          libxdamage-dev xvfb xauth xdotool
          valgrind procps python3 x11-apps)
[ -z "$WINDOW_MANAGER" ] || PACKAGES+=("$WINDOW_MANAGER")

# shellcheck source=scripts/form-geometry.sh
source "$BENCH_DIR/../scripts/form-geometry.sh"
# Window-relative places of the countdown's controls, from the form (client area = the window:
# no manager). Label4 grows to the right as the countdown's text gets longer: 100 x 14 pixels
# from its corner cover every text it shows.
read -r -a MASK_EDIT_XY < <(form_centre MaskEdit1) || exit 1 # form_rect says why
read -r -a GO_BUTTON_XY < <(form_centre Button2) || exit 1
read -r -a LABEL4_RECT < <(form_rect Label4) || exit 1
LABEL4_RECT=("${LABEL4_RECT[0]}" "${LABEL4_RECT[1]}" 100 14)

case "$ROUNDS" in '' | *[!0-9]* | 0) echo "ROUNDS must be a whole number >= 1" >&2; exit 2 ;; esac
case "$IDLE_SECONDS" in '' | *[!0-9]*) echo "IDLE_SECONDS must be a whole number" >&2; exit 2 ;; esac
case "$LESSON_VIEW" in 0 | 1) ;; *) echo "LESSON_VIEW must be 0 or 1" >&2; exit 2 ;; esac
case "$WINDOW_MANAGER" in '' | openbox | fluxbox) ;; *) echo "WINDOW_MANAGER must be openbox or fluxbox" >&2; exit 2 ;; esac
case "$IDLE_SETTLE$COUNTDOWN_SETTLE" in *[!0-9]*) echo "IDLE_SETTLE and COUNTDOWN_SETTLE must be whole numbers" >&2; exit 2 ;; esac

log() { printf '%s\n' "$*" >&2; }
# shellcheck source=scripts/debian-packages.sh
source "$BENCH_DIR/../scripts/debian-packages.sh"
# shellcheck source=scripts/processes.sh
source "$BENCH_DIR/../scripts/processes.sh"
# shellcheck source=scripts/private-xvfb.sh
source "$BENCH_DIR/../scripts/private-xvfb.sh"

# ---------------------------------------------------------------- processes and clean-up
STARTED=()   # process-group leaders started by this script
TMP=""

# end_pids (scripts/processes.sh) names any process it had to kill; the run goes on.
end_groups() { # every group started, on the way out: a second for them to go
    [ ${#STARTED[@]} -eq 0 ] || end_pids 10 "${STARTED[@]}" || true
    STARTED=()
}

cleanup() {
    local rc=$?
    trap - EXIT INT TERM
    [ -n "${NAP_PID:-}" ] && { kill "$NAP_PID" 2>/dev/null || true; }
    end_groups
    [ -n "$TMP" ] && rm -rf "$TMP"
    exit $rc
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

forget() { # pid: drop one ended group from the list
    local keep=() p
    for p in "${STARTED[@]}"; do [ "$p" = "$1" ] || keep+=("$p"); done
    STARTED=("${keep[@]}")
}

end_group() { # pid: one program and its group, five seconds to go
    end_pids 50 "$1" || true
    forget "$1"
}

now_ns() { date +%s%N; }

# A sleep that a signal cuts short: bash runs a trap only once the foreground command has
# ended, but it interrupts "wait" at once.
NAP_PID=""
nap() {
    sleep "$1" &
    NAP_PID=$!
    wait "$NAP_PID" || true
    NAP_PID=""
}

# CPU time of each thread of a process, "tid nanoseconds" a line (the scheduler's own account).
cpu_threads() {
    local f v
    for f in /proc/"$1"/task/*/schedstat; do
        read -r v _ <"$f" 2>/dev/null || continue
        f=${f%/schedstat}
        echo "${f##*/} $v"
    done
}
# CPU used between two cpu_threads snapshots, in nanoseconds. A thread that ended in between
# (Qt's pooled threads end after 30 s without work) drops out instead of counting negative; one
# that started counts from zero.
cpu_delta() { awk 'NR == FNR { a[$1] = $2; next } { d += $2 - a[$1] } END { printf "%d", d }' "$1" "$2"; }
# utime + stime of /proc/<pid>/stat, in clock ticks (all threads; 10 ms steps).
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# ---------------------------------------------------------------- build
install_missing "${PACKAGES[@]}"

RELEASE_DIR=$REPO/build/bench-release
TOOLS_DIR=$REPO/build/bench-tools
log "Building tema12 (Release) in $RELEASE_DIR"
TREE=""
if git -C "$REPO" rev-parse --short HEAD >/dev/null 2>&1; then
    TREE="$(git -C "$REPO" rev-parse --short HEAD), with $(git -C "$REPO" status --porcelain -- app ui core resources CMakeLists.txt | wc -l) uncommitted files in app/ ui/ core/ resources/ when built"
fi
TEMA12=""
if cmake -S "$REPO" -B "$RELEASE_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTEMA12_BUILD_TESTS=OFF >/dev/null &&
    cmake --build "$RELEASE_DIR" --target tema12 --parallel "$(nproc)" >"$RELEASE_DIR/bench-build.log" 2>&1; then
    TEMA12=$RELEASE_DIR/app/tema12
else
    log "WARNING: tema12 does not build now (see $RELEASE_DIR/bench-build.log); measuring the reference windows only"
fi
log "Building the reference windows and the launcher in $TOOLS_DIR"
cmake -S "$BENCH_DIR" -B "$TOOLS_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$TOOLS_DIR" --parallel "$(nproc)" >/dev/null
FIRST_PAINT=$TOOLS_DIR/first_paint
PIXEL_HASH=$TOOLS_DIR/pixel_hash

PROGS=()
declare -A CMD # a command line, split at spaces when run
if [ -n "$TEMA12" ]; then PROGS+=(tema12); CMD[tema12]=$TEMA12; fi
# Another build of tema12 (an older commit, say), measured in the same rounds as this one.
if [ -n "${TEMA12_BEFORE:-}" ]; then
    [ -x "$TEMA12_BEFORE" ] || { log "TEMA12_BEFORE=$TEMA12_BEFORE is no executable"; exit 2; }
    PROGS+=(tema12_before); CMD[tema12_before]=$TEMA12_BEFORE
fi
PROGS+=(bare_qt bare_xlib bare_qt_clock xclock)
CMD[bare_qt]=$TOOLS_DIR/bare_qt
CMD[bare_xlib]=$TOOLS_DIR/bare_xlib
CMD[bare_qt_clock]=$TOOLS_DIR/bare_qt_clock
# The classic X digital clock, redrawing its time every second in a window of tema12's size:
# the reference of the idle ratios.
CMD[xclock]="xclock -digital -update 1 -geometry 480x480"
# Measured only side by side, where its figures and tema12's come from the same seconds.
SIDE_ONLY=()
if [ -n "$TEMA12" ] && [ "$LESSON_VIEW" = 1 ]; then
    SIDE_ONLY+=(tema12_lesson)
    CMD[tema12_lesson]="env TEMA12_LESSON_VIEW=1 $TEMA12"
fi

# ---------------------------------------------------------------- private environment
TMP=$(mktemp -d /tmp/tema12-bench.XXXXXX)
STAMP=$(date +%Y%m%d-%H%M%S)
RESULTS=$REPO/build/bench-results/$STAMP
mkdir -p "$RESULTS"
RAW=$RESULTS/raw.tsv
printf 'round\tprogram\tmetric\tvalue\n' >"$RAW"

mkdir -p "$TMP/runtime" "$TMP/cache" "$TMP/config" "$TMP/data" "$TMP/fontconfig"
chmod 700 "$TMP/runtime"
# The system's font configuration with one cache directory, ours, so that nothing else can
# rebuild or invalidate the cache in the middle of a run.
sed -e '/<cachedir/d' -e 's|>conf.d<|>/etc/fonts/conf.d<|' \
    -e "s|</fontconfig>|\t<cachedir>$TMP/fontconfig</cachedir>\n</fontconfig>|" \
    /etc/fonts/fonts.conf >"$TMP/fonts.conf"
export FONTCONFIG_FILE=$TMP/fonts.conf
export XDG_RUNTIME_DIR=$TMP/runtime XDG_CACHE_HOME=$TMP/cache XDG_CONFIG_HOME=$TMP/config
export XDG_DATA_HOME=$TMP/data
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
# A bus address that fails at once: no session bus, and no autolaunch of one.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$TMP/no-bus
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE SESSION_MANAGER \
    QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI GTK_MODULES WAYLAND_DISPLAY
log "Building the private font cache"
fc-cache -f >/dev/null 2>&1 || fc-cache >/dev/null
[ -n "$(ls -A "$TMP/fontconfig")" ] || { log "the private font cache stayed empty"; exit 1; }

xvfb_pid=""
start_private_xvfb "$TMP" 1024x768x24 || { log "Xvfb did not start"; exit 1; }
STARTED+=("$xvfb_pid")
log "Xvfb on $DISPLAY (pid $xvfb_pid), results in $RESULTS"
if [ -n "$WINDOW_MANAGER" ]; then
    mkdir -p "$TMP/home" # fluxbox writes its settings there on its first start
    HOME=$TMP/home setsid "$WINDOW_MANAGER" >"$TMP/window-manager.log" 2>&1 &
    STARTED+=("$!")
    # Both name the current desktop on the root window once they manage the screen; the
    # warm-up round then takes whatever is left of their start.
    for _ in $(seq 100); do xdotool get_desktop >/dev/null 2>&1 && break; sleep 0.1; done
    xdotool get_desktop >/dev/null 2>&1 || { log "$WINDOW_MANAGER did not take the screen"; exit 1; }
    log "$WINDOW_MANAGER manages the screen"
fi

# ---------------------------------------------------------------- one program
record() { printf '%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" >>"$RAW"; }

LAUNCH_PID="" OUT=""
launch() { # name, launcher options... -- command
    OUT=$TMP/launch.$1.out
    shift
    "$FIRST_PAINT" "$@" >"$OUT" 2>"$OUT.err" &
    LAUNCH_PID=$!
    STARTED+=("$LAUNCH_PID")
}
wait_line() { # pattern, seconds: 0 when a line matches; 1 on error, end or timeout
    local deadline=$(($(date +%s) + $2))
    while [ "$(date +%s)" -le $deadline ]; do
        grep -q "^error=" "$OUT" && return 1
        grep -qE "$1" "$OUT" && return 0
        kill -0 "$LAUNCH_PID" 2>/dev/null || { grep -qE "$1" "$OUT" && return 0; return 1; }
        sleep 0.05
    done
    return 1
}
field() { sed -n "s/^$1=//p" "$OUT" | head -n1; }

idle_phase() { # round, program, child pid, metric suffix
    local k0 t0 k1 t1 c x
    cpu_threads "$3" >"$TMP/c0" && cpu_threads "$xvfb_pid" >"$TMP/x0"
    k0=$(cpu_ticks "$3") t0=$(now_ns)
    nap "$IDLE_SECONDS"
    cpu_threads "$3" >"$TMP/c1" && cpu_threads "$xvfb_pid" >"$TMP/x1"
    k1=$(cpu_ticks "$3" 2>/dev/null || true) t1=$(now_ns)
    if ! kill -0 "$3" 2>/dev/null || [ -z "$k1" ]; then
        log "  $2 ended by itself during the $4 idle period ($(grep '^exit=' "$OUT" || echo 'exit unknown')); no $4 figure"
        return 1
    fi
    c=$(cpu_delta "$TMP/c0" "$TMP/c1") x=$(cpu_delta "$TMP/x0" "$TMP/x1")
    local per_min
    per_min=$(awk -v t=$((t1 - t0)) 'BEGIN { printf "%.6f", 60e9 / t }')
    record "$1" "$2" "cpu_$4" "$(awk -v d="$c" -v f="$per_min" 'BEGIN { printf "%.3f", d / 1e6 * f }')"
    record "$1" "$2" "xcpu_$4" "$(awk -v d="$x" -v f="$per_min" 'BEGIN { printf "%.3f", d / 1e6 * f }')"
    record "$1" "$2" "ticks_$4" "$(awk -v d=$((k1 - k0)) -v f="$per_min" -v hz="$(getconf CLK_TCK)" \
        'BEGIN { printf "%.1f", d * 1000 / hz * f }')"
}

# Types a time into MaskEdit1 and clicks Go; 0 when Label4 then changes within 2.5 s. The
# window is raised first: beside the others it may lie under one, and the clicks and the
# pixels read are the topmost window's.
start_countdown() { # wid
    local before after
    xdotool windowraise "$1"
    xdotool mousemove --window "$1" "${MASK_EDIT_XY[@]}" click 1
    xdotool key Home
    xdotool type --delay 30 0005
    xdotool mousemove --window "$1" "${GO_BUTTON_XY[@]}" click 1
    xdotool mousemove 1023 767 # away from the buttons: no hover highlight while idling
    before=$("$PIXEL_HASH" "$1" "${LABEL4_RECT[@]}")
    for _ in $(seq 25); do
        sleep 0.1
        after=$("$PIXEL_HASH" "$1" "${LABEL4_RECT[@]}")
        [ "$after" != "$before" ] && return 0
    done
    return 1
}

settle() { # program: waits, from the RSS reading on, until its idle period starts; the windows
    # without a clock do nothing while they idle and need no wait
    case $1 in bare_qt | bare_xlib) return 0 ;; esac
    local rest=$((IDLE_SETTLE - RSS_AT_MS / 1000))
    [ "$rest" -le 0 ] || nap "$rest"
}

measure_start() { # round, program, with_idle (0/1)
    local round=$1 prog=$2 pid wid cmd
    read -r -a cmd <<<"${CMD[$prog]}"
    launch "$prog" --rss-at "$RSS_AT_MS" -- "${cmd[@]}"
    if ! wait_line '^ready' 30; then
        log "  $prog: no first frame: $(grep '^error=' "$OUT" || true) $(head -c 300 "$OUT.err")"
        end_group "$LAUNCH_PID"
        return 1
    fi
    pid=$(field pid) wid=$(field wid)
    if [ "$round" != warmup ]; then
        record "$round" "$prog" mapped_ms "$(awk -v u="$(field mapped_us)" 'BEGIN { printf "%.2f", u / 1000 }')"
        record "$round" "$prog" paint_ms "$(awk -v u="$(field paint_us)" 'BEGIN { printf "%.2f", u / 1000 }')"
        record "$round" "$prog" rss_mib "$(awk -v k="$(field rss_kb)" 'BEGIN { printf "%.2f", k / 1024 }')"
        record "$round" "$prog" paint_by "$(field paint_by)"
        record "$round" "$prog" confirm_ms "$(awk -v u="$(field confirm_us)" 'BEGIN { printf "%.2f", u / 1000 }')"
    fi
    [ "$3" = 1 ] && [ "$IDLE_SECONDS" -gt 0 ] && settle "$prog"
    if [ "$3" = 1 ] && [ "$IDLE_SECONDS" -gt 0 ] && idle_phase "$round" "$prog" "$pid" clock; then
        if [ "${prog%_before}" = tema12 ]; then
            if start_countdown "$wid"; then
                nap "$COUNTDOWN_SETTLE"
                idle_phase "$round" "$prog" "$pid" countdown
            else
                log "  $prog: the countdown did not start (Label4 did not change); no countdown figure"
            fi
        fi
    fi
    log "  $prog: mapped $(field mapped_us) us, first paint $(field paint_us) us ($(field paint_by)), RSS $(field rss_kb) kB"
    end_group "$LAUNCH_PID"
}

measure_instructions() { # round, program
    local round=$1 prog=$2 cg=$TMP/callgrind.$2.out total cmd
    read -r -a cmd <<<"${CMD[$prog]}"
    rm -f "$cg"
    launch "$prog" --timeout 300000 --signal-at-paint 2 -- \
        valgrind --tool=callgrind --callgrind-out-file="$cg" "${cmd[@]}"
    if ! wait_line '^exit=' 320; then
        log "  $prog under callgrind: no first frame: $(grep '^error=' "$OUT" || true)"
        end_group "$LAUNCH_PID"
        return 1
    fi
    end_group "$LAUNCH_PID"
    total=$(sed -n 's/^totals: *//p' "$cg" | head -n1)
    [ -n "$total" ] || { log "  $prog: callgrind wrote no totals"; return 1; }
    record "$round" "$prog" instr_m "$(awk -v n="$total" 'BEGIN { printf "%.3f", n / 1e6 }')"
    cp "$cg" "$RESULTS/callgrind.$prog.out"
    log "  $prog: $total instructions to first paint"
}

# tema12 (and tema12_before) beside xclock, all idling at once and measured over the same
# seconds: the machine's load, which moves between one program's idle period and the next in
# the rounds above, is then the same on both sides of a ratio.
SIDE_NAMES=() SIDE_PIDS=() SIDE_WIDS=() SIDE_LAUNCHERS=()
side_phase() { # round, metric suffix
    local i c t0 t1 per_min
    for i in "${!SIDE_NAMES[@]}"; do cpu_threads "${SIDE_PIDS[$i]}" >"$TMP/side0.$i"; done
    t0=$(now_ns)
    nap "$IDLE_SECONDS"
    t1=$(now_ns)
    per_min=$(awk -v t=$((t1 - t0)) 'BEGIN { printf "%.6f", 60e9 / t }')
    for i in "${!SIDE_NAMES[@]}"; do
        cpu_threads "${SIDE_PIDS[$i]}" >"$TMP/side1.$i"
        if ! kill -0 "${SIDE_PIDS[$i]}" 2>/dev/null; then
            log "  ${SIDE_NAMES[$i]} ended by itself beside the others; no side-by-side $2 figure"
            continue
        fi
        c=$(cpu_delta "$TMP/side0.$i" "$TMP/side1.$i")
        record "$1" "${SIDE_NAMES[$i]}" "cpu_side_$2" "$(awk -v d="$c" -v f="$per_min" 'BEGIN { printf "%.3f", d / 1e6 * f }')"
        record "$1" "${SIDE_NAMES[$i]}" "rss_side_$2" \
            "$(awk '/^VmRSS:/ { printf "%.2f", $2 / 1024 }' "/proc/${SIDE_PIDS[$i]}/status")"
    done
}

measure_side_by_side() { # round
    local prog cmd i l
    SIDE_NAMES=() SIDE_PIDS=() SIDE_WIDS=() SIDE_LAUNCHERS=()
    for prog in "${PROGS[@]}" "${SIDE_ONLY[@]}"; do
        case $prog in tema12 | tema12_before | tema12_lesson | xclock) ;; *) continue ;; esac
        read -r -a cmd <<<"${CMD[$prog]}"
        launch "side.$prog" -- "${cmd[@]}"
        if ! wait_line '^ready' 30; then
            log "  $prog beside the others: no first frame"
            end_group "$LAUNCH_PID"
            continue
        fi
        SIDE_NAMES+=("$prog") SIDE_PIDS+=("$(field pid)") SIDE_WIDS+=("$(field wid)")
        SIDE_LAUNCHERS+=("$LAUNCH_PID")
    done
    nap "$IDLE_SETTLE"
    side_phase "$1" clock
    for i in "${!SIDE_NAMES[@]}"; do
        [ "${SIDE_NAMES[$i]}" = xclock ] && continue
        start_countdown "${SIDE_WIDS[$i]}" ||
            log "  ${SIDE_NAMES[$i]} beside the others: the countdown did not start"
    done
    nap "$COUNTDOWN_SETTLE"
    side_phase "$1" countdown # xclock's figure is its clock's, over the same seconds
    for l in "${SIDE_LAUNCHERS[@]}"; do end_group "$l"; done
    log "  side by side: ${SIDE_NAMES[*]}"
}

# ---------------------------------------------------------------- rounds
log "Warm-up round (not counted)"
for prog in "${PROGS[@]}"; do measure_start warmup "$prog" 0 || true; done
for round in $(seq 1 "$ROUNDS"); do
    log "Round $round of $ROUNDS"
    for prog in "${PROGS[@]}"; do measure_start "$round" "$prog" 1 || true; done
    [ "$SIDE_BY_SIDE" = 0 ] || [ "$IDLE_SECONDS" -eq 0 ] || [ -z "$TEMA12" ] || measure_side_by_side "$round" || true
    [ "$CALLGRIND" = 0 ] || for prog in "${PROGS[@]}"; do measure_instructions "$round" "$prog" || true; done
done
end_groups

# ---------------------------------------------------------------- report
{
    echo "tema12 start-up and idle benchmark, $(date '+%Y-%m-%d %H:%M'), $ROUNDS rounds, ${IDLE_SECONDS} s idle"
    echo "machine: $(nproc) cores, $(uname -r); Qt $(pkg-config --modversion Qt6Widgets 2>/dev/null || echo '?');" \
        "Xvfb 1024x768x24, ${WINDOW_MANAGER:-no window manager}, LC_ALL=C.UTF-8"
    [ -n "$TREE" ] && echo "tree: $TREE"
    [ -n "$TEMA12" ] || echo "tema12 did not build: reference windows only"
    awk -F'\t' -v progs="${PROGS[*]}" -v side_only="${SIDE_ONLY[*]}" -v rounds="$ROUNDS" -f "$BENCH_DIR/tools/report.awk" "$RAW"
} | tee "$RESULTS/report.txt"
