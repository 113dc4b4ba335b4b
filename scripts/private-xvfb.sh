# shellcheck shell=bash
# Sourced by the project's scripts: a private virtual X server for one run of a script.
#
#   start_private_xvfb DIR [WIDTHxHEIGHTxDEPTH]      (default screen: 1024x768x24)
#
# Starts Xvfb on a display number it picks itself (-displayfd), on a local socket only, taking
# only the cookie in DIR/xauthority; sets and exports DISPLAY and XAUTHORITY and sets xvfb_pid.
# The server leads a process group of its own (setsid), so that it does not get the terminal's
# Ctrl+C before the script has finished with it, and so that ending the group ends it. The
# caller ends it by that id (end_pids of scripts/processes.sh), in its EXIT trap. When the
# server does not start, the function ends it itself, leaves xvfb_pid empty and returns 1.
# Needs the Debian packages xvfb and xauth (and util-linux, essential, for setsid).
# shellcheck source=scripts/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

start_private_xvfb() {
    local dir=$1 screen=${2:-1024x768x24} cookie
    # The server takes every cookie in its authority file whatever display the entry names; the
    # display number is known only once the server has chosen a free one.
    export XAUTHORITY=$dir/xauthority
    cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
    : >"$XAUTHORITY"
    xauth -q -f "$XAUTHORITY" add :0 . "$cookie" || return 1
    setsid Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -auth "$XAUTHORITY" \
        3>"$dir/display" 2>"$dir/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$dir/display" ]; then
        if kill -0 "$xvfb_pid" 2>/dev/null; then echo "Xvfb did not start within 10 s" >&2; fi
        cat "$dir/xvfb.log" >&2
        end_pids 10 "$xvfb_pid" || true
        xvfb_pid=
        return 1
    fi
    DISPLAY=:$(head -n 1 "$dir/display")
    export DISPLAY
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
}
