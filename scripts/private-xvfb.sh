# shellcheck shell=bash
# Sourced by the project's scripts: a private virtual X server for one run of a script.
#
#   start_private_xvfb DIR [WIDTHxHEIGHTxDEPTH]      (default screen: 1024x768x24)
#
# Starts Xvfb on a display number it picks itself (-displayfd), on a local socket only, taking
# only the cookie in DIR/xauthority; sets and exports DISPLAY and XAUTHORITY and sets xvfb_pid.
# The server leads a process group of its own, so that it does not get the terminal's Ctrl+C
# before the script has finished with it, and so that ending the group ends it. The caller ends
# it by that id (end_pids of scripts/processes.sh), in its EXIT trap. When the server does not
# start, it is ended at once, xvfb_pid is left empty and the function returns 1. The server is
# started as the desktop tests start theirs (tests/desktop/private_x_server.py); needs python3
# and the Debian packages xvfb and xauth.
# shellcheck source=scripts/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

PRIVATE_X_SERVER_PY=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/desktop/private_x_server.py

start_private_xvfb() {
    local dir=$1 screen=${2:-1024x768x24} started
    xvfb_pid=
    started=$(python3 -B "$PRIVATE_X_SERVER_PY" "$dir" "$screen") || return 1
    # shellcheck disable=SC2034 # xvfb_pid is the caller's, for end_pids
    read -r DISPLAY xvfb_pid <<<"$started"
    export DISPLAY XAUTHORITY=$dir/xauthority
}
