# Sourced by the project's scripts: a private virtual X server for one run of a script.
#
#   start_private_xvfb DIR [WIDTHxHEIGHTxDEPTH]      (default screen: 1024x768x24)
#
# Starts Xvfb on a display number it picks itself (-displayfd), on a local socket only, taking
# only the cookie in DIR/xauthority; sets and exports DISPLAY and XAUTHORITY and sets xvfb_pid.
# The caller ends the server by that id (kill "$xvfb_pid"), in its EXIT trap.
# Needs the Debian packages xvfb and xauth.
start_private_xvfb() {
    local dir=$1 screen=${2:-1024x768x24} cookie
    # The server takes every cookie in its authority file whatever display the entry names; the
    # display number is known only once the server has chosen a free one.
    export XAUTHORITY=$dir/xauthority
    cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
    : >"$XAUTHORITY"
    xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -auth "$XAUTHORITY" \
        3>"$dir/display" 2>"$dir/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || { cat "$dir/xvfb.log" >&2; return 1; }
        sleep 0.1
    done
    [ -s "$dir/display" ] || { echo "Xvfb did not start within 10 s" >&2; return 1; }
    DISPLAY=:$(head -n 1 "$dir/display")
    export DISPLAY
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
}
