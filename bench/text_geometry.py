"""How long the program takes to answer a screen reader's questions about places in a long text:
GetRangeExtents over the whole text, GetCharacterExtents in its middle and GetOffsetAtPoint there,
on the month box's edit holding 5 000 to 32 767 characters (the most a line edit takes). Prints
the median and the slowest of a few calls for each, in milliseconds, as a client on the
accessibility bus sees them. Not a test: a figure to compare builds by.

    cd tests/desktop && TEMA12_EXECUTABLE=../../build/release/app/tema12 \\
        /usr/bin/python3 -B ../../bench/text_geometry.py
"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "desktop"))

from desktop_session import DesktopSession, wait_until  # noqa: E402
from test_hostile_client import Bus  # noqa: E402

LENGTHS = (5000, 10000, 20000, 32767)
CALLS = 5
INT_MAX = 2**31 - 1


class Figures:  # Bus wants a test case for its sub-tests only
    def subTest(self, **_):
        import contextlib
        return contextlib.nullcontext()

    def assertFalse(self, value, message=None):
        if value:
            raise AssertionError(message)


def timed(call):
    times = []
    for _ in range(CALLS):
        start = time.perf_counter()
        call()
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times), max(times)


def main():
    with DesktopSession(window_manager=True, accessibility=True) as session:
        program = session.start_program(env={"LANG": "ru_RU.UTF-8"})
        program.wait_for_window()
        bus = Bus(Figures(), session, program)
        edit = bus.fields["the month box's edit"]
        call = bus.client.call
        print(f"{'characters':>10} {'range, ms':>16} {'character, ms':>16} {'point, ms':>16}")
        for length in LENGTHS:
            call(edit, "EditableText", "SetTextContents", "(s)", ("ф" * length,), seconds=60)
            wait_until(lambda n=length: len(bus.text(edit)) == n, 30, "the text did not come")
            middle = call(edit, "Text", "GetCharacterExtents", "(iu)", (length // 2, 0))
            point = (middle[0] + 1, middle[1] + 1, 0)
            figures = [
                timed(lambda: call(edit, "Text", "GetRangeExtents", "(iiu)", (0, INT_MAX, 0),
                                   seconds=60)),
                timed(lambda n=length: call(edit, "Text", "GetCharacterExtents", "(iu)",
                                            (n // 2, 0), seconds=60)),
                timed(lambda: call(edit, "Text", "GetOffsetAtPoint", "(iiu)", point,
                                   seconds=60)),
            ]
            print(f"{length:>10} " + " ".join(f"{m:7.2f} [{w:6.2f}]" for m, w in figures))
        bus.client.close()


if __name__ == "__main__":
    main()
