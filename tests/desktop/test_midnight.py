"""Today on the calendar follows midnight with the program left alone, and a change of the
system clock within a tick of the clock label, in a real X session with the program's wall clock
moved by libfaketime."""

import time
import unittest

from Xlib import X

from desktop_session import DesktopSession, FakeClock, SessionError, TimeLimit

SECONDS_PER_DAY = 86_400
# MonthCalendar1 in the client area: GroupBox3 at 231, 120, the calendar at 18, 111 in it.
CALENDAR = (249, 231, 191, 154)


class MidnightTest(unittest.TestCase):
    def picture(self, window):
        return window.get_image(*CALENDAR, X.ZPixmap, 0xFFFFFFFF).data

    def steady_picture(self, window):
        """The calendar once two pictures 0.2 s apart agree: the window has painted."""
        last = None
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            now = self.picture(window)
            if now == last:
                return now
            last = now
            time.sleep(0.2)
        raise SessionError("the calendar kept changing")

    def next_change(self, window, before, seconds):
        """The first picture that differs from before, and when it was taken (time.monotonic)."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            now = self.picture(window)
            if now != before:
                return now, time.monotonic()
            time.sleep(0.05)
        raise SessionError(f"the calendar did not change within {seconds} s")

    def test_today_moves_at_midnight_and_after_the_clock_is_set(self):
        with TimeLimit(60), DesktopSession() as session:
            # Six seconds before a midnight, UTC, a year ahead.
            real = int(time.time())
            midnight = (real // SECONDS_PER_DAY + 366) * SECONDS_PER_DAY
            clock = FakeClock(session, midnight - 6 - real)
            program = session.start_program(env={**clock.environment(), "TZ": "UTC",
                                                 "LANG": "ru_RU.UTF-8"})
            window = program.wait_for_window()
            yesterday = self.steady_picture(window)
            self.assertLess(clock.now(), midnight - 1, "started too late to see midnight")

            today, seen = self.next_change(window, yesterday, 10)
            changed_at = clock.now() - (time.monotonic() - seen)
            self.assertGreaterEqual(changed_at, midnight - 0.1, "the day moved before midnight")
            # A busy machine may paint late; the clock's tick would bring the day within 1 s.
            self.assertLess(changed_at, midnight + 1.5, "the day moved late after midnight")
            # Idle after midnight: the picture stays.
            time.sleep(1.5)
            self.assertEqual(self.picture(window), today)

            # The system clock is set forty days on: at the next tick of the clock at the latest.
            clock.set(clock.seconds_ahead + 40 * SECONDS_PER_DAY)
            set_at = time.monotonic()
            _, seen = self.next_change(window, today, 5)
            self.assertLess(seen - set_at, 2.5, "the day moved later than the next clock tick")
            self.assertEqual(program.close(), 0, program.output())


if __name__ == "__main__":
    unittest.main()
