"""Ending the processes a test or a script started, by their process group ids: the one way the
project ends what it started, for the desktop session (desktop_session.py) and, from the
command line, for the benchmark's and the scripts' shells (scripts/processes.sh):

    python3 tests/desktop/process_groups.py TENTHS PID...

Each PID leads a process group of its own (started with setsid), so that what it starts in turn
ends with it. TERM goes to each group (to the process alone when it leads none); once every
group has ended, or after TENTHS tenths of a second, KILL goes to what is left. Exits with 1,
naming them, when any group had not ended on TERM in that time. Nothing is ever ended by name.
The caller still collects its children (the shell's wait). It needs Python's standard library
alone.
"""

import os
import signal
import sys
import time

POLL_SECONDS = 0.02


def _state(pid):
    """The state letter of a process (b"R", b"S", b"Z" ...), or None when there is none."""
    try:
        with open(f"/proc/{pid}/stat", "rb") as f:
            # pid (comm) state ppid pgrp ...; comm may hold spaces, brackets and bytes of any
            # encoding.
            return f.read().rsplit(b")", 1)[1].split()[0]
    except (OSError, IndexError):
        return None


def process_alive(pid):
    """Whether the process runs; a zombie, dead and waiting for its parent to collect it, does
    not count."""
    state = _state(pid)
    return state is not None and state != b"Z"


def group_alive(group):
    """Whether a process of the group still runs; a zombie does not count."""
    try:
        os.killpg(group, 0)
    except ProcessLookupError:
        return False  # no process of the group at all, not even a zombie
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as f:
                fields = f.read().rsplit(b")", 1)[1].split()
        except OSError:
            continue
        if int(fields[2]) == group and fields[0] != b"Z":
            return True
    return False


def _signal(leader, sig):
    try:
        os.killpg(leader, sig)
    except ProcessLookupError:
        try:
            os.kill(leader, sig)  # a process that leads no group of its own
        except ProcessLookupError:
            pass


def end_groups(leaders, grace_seconds, leader_ended=None):
    """Ends each leader's process group: TERM, up to grace_seconds for the groups to end, then
    KILL and as long again. leader_ended(pid) says whether the leader itself has ended (a
    subprocess.Popen's poll(), say, which also collects it); by default its /proc entry does.
    Returns the leaders whose groups had not ended on TERM."""
    leader_ended = leader_ended or (lambda pid: not process_alive(pid))

    def ended(leader):
        # Once the leader has been collected, its id may be given to a new process unless a
        # member of its group is still there: a group of which nothing runs any more is not
        # signalled at all.
        return leader_ended(leader) and not group_alive(leader)
    stubborn = []
    for sig in (signal.SIGTERM, signal.SIGKILL):
        left = [leader for leader in leaders if not ended(leader)]
        if not left:
            break
        if sig == signal.SIGKILL:
            stubborn = left
        for leader in left:
            _signal(leader, sig)
        deadline = time.monotonic() + grace_seconds
        while any(not ended(leader) for leader in left) and time.monotonic() < deadline:
            time.sleep(POLL_SECONDS)
    return stubborn


def main(arguments):
    try:
        tenths = int(arguments[0])
        leaders = [int(pid) for pid in arguments[1:] if pid]
    except (IndexError, ValueError):
        print("usage: process_groups.py TENTHS PID...", file=sys.stderr)
        return 2
    stubborn = end_groups(leaders, tenths / 10)
    if not stubborn:
        return 0
    print(f"not ended within {tenths // 10}.{tenths % 10} s of TERM, killed: "
          + " ".join(str(leader) for leader in stubborn), file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
