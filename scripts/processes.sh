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
# TERM goes to each group (to the process alone when it leads none); the processes get up to
# TENTHS tenths of a second to end; then KILL goes to what is left of each group and to every
# process still running, and the processes are reaped. Returns 1, naming them, when any of the
# processes had not ended on TERM in that time.
end_pids() { # tenths, pid...
    local tenths=$1 pid pids=() alive=() waited=0
    shift
    for pid in "$@"; do [ -z "$pid" ] || pids+=("$pid"); done
    for pid in "${pids[@]}"; do
        kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid" 2>/dev/null || true
    done
    while :; do
        # The shell reaps a child as soon as it ends, so kill -0 then fails for it.
        alive=()
        for pid in "${pids[@]}"; do if kill -0 "$pid" 2>/dev/null; then alive+=("$pid"); fi; done
        if [ ${#alive[@]} -eq 0 ] || [ "$waited" -ge "$tenths" ]; then break; fi
        sleep 0.1
        waited=$((waited + 1))
    done
    for pid in "${pids[@]}"; do kill -KILL -- "-$pid" 2>/dev/null || true; done
    for pid in "${alive[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    [ ${#alive[@]} -eq 0 ] && return 0
    echo "not ended within $((tenths / 10)).$((tenths % 10)) s of TERM, killed: ${alive[*]}" >&2
    return 1
}
