"""Starts Orca as its own command does, with the same options, in a test's desktop session.

    /usr/bin/python3 orca_launcher.py --debug-file LOG -u PREFS_DIR -d speech -d braille

It runs Orca's command (/usr/bin/orca, Debian's orca) with two of its steps left out, both of
which act on every process of the user instead of the session: the command names its process
"orca", and it refuses to start while any other process of the user has that name, on any
display. Tests of other sessions run on the same machine at the same time, each with a screen
reader of its own; this one keeps its interpreter's name and does not look for theirs. It never
ends another process (Orca's --replace would end them by name, and is not passed).
"""

import builtins
import runpy
import sys

ORCA_COMMAND = "/usr/bin/orca"


def main():
    command = runpy.run_path(ORCA_COMMAND, run_name="orca_command")
    steps = command["main"].__globals__
    steps["otherOrcas"] = lambda: []
    steps["setProcessName"] = lambda name: False
    # The command opens its debug file with the default buffering; written line by line, it
    # shows what Orca says as soon as it says it.
    steps["open"] = lambda path, mode="r": builtins.open(path, mode, buffering=1, encoding="utf-8")
    sys.argv = [ORCA_COMMAND, *sys.argv[1:]]
    return command["main"]()


if __name__ == "__main__":
    sys.exit(main())
