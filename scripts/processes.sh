# shellcheck shell=bash
# Sourced by the project's scripts: ending the processes a script started, by their ids.
#
#   end_pids TENTHS PID...
#
# Each PID is a child of the calling shell, best started as the leader of a process group of
# its own (`setsid PROGRAM &`: a script runs without job control, so setsid becomes the program
# in place and $! is both the program's id and its group's), so that what the program starts
# in turn ends with it. An empty PID (a process not started yet) is skipped.
#
# TERM goes to each group (to the process alone when it leads none); the groups get up to
# TENTHS tenths of a second to end; then KILL goes to what is left of each, and the processes
# are reaped. Returns 1, naming them, when any of the groups had not ended on TERM in that time.
# The signalling is the desktop tests' own (tests/desktop/process_groups.py), so that the
# project ends its processes one way; it needs python3.

PROCESS_GROUPS_PY=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/desktop/process_groups.py

end_pids() { # tenths, pid...
    local tenths=$1 pid pids=() status=0
    shift
    for pid in "$@"; do [ -z "$pid" ] || pids+=("$pid"); done
    [ ${#pids[@]} -eq 0 ] && return 0
    python3 -B "$PROCESS_GROUPS_PY" "$tenths" "${pids[@]}" || status=$?
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    return "$status"
}
