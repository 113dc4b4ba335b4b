"""Today on the calendar follows midnight with the program left alone, and a change of the
system clock within a tick of the clock label, in a real X session with the program's wall clock
moved by libfaketime."""

import time
import unittest

from desktop_session import (DesktopSession, FakeClock, TimeLimit, form_rect, wait_until,
                             wait_until_steady)

SECONDS_PER_DAY = 86_400
CALENDAR = form_rect("MonthCalendar1")  # in the client area


def calendar_picture(session, window):
    return session.window_picture(window).area(*CALENDAR)


def next_change(session, window, before, seconds):
    """The first picture that differs from before, and when it was taken (time.monotonic)."""
    def changed():
        now = calendar_picture(session, window)
        return (now, time.monotonic()) if now != before else None
    return wait_until(changed, seconds, "the calendar did not change", every=0.05)


class MidnightTest(unittest.TestCase):
    def test_today_moves_at_midnight_and_after_the_clock_is_set(self):
        with TimeLimit(60), DesktopSession() as session:
            # Six seconds before a midnight, UTC, a year ahead.
            real = int(time.time())
            midnight = (real // SECONDS_PER_DAY + 366) * SECONDS_PER_DAY
            clock = FakeClock(session, midnight - 6 - real)
            program = session.start_program(env={**clock.environment(), "TZ": "UTC",
                                                 "LANG": "ru_RU.UTF-8"})
            window = program.wait_for_window()
            # Once two pictures 0.2 s apart agree, the window has painted.
            yesterday = wait_until_steady(lambda: calendar_picture(session, window), 15,
                                          "the calendar did not settle", every=0.2)
            self.assertLess(clock.now(), midnight - 1, "started too late to see midnight")

            today, seen = next_change(session, window, yesterday, 10)
            changed_at = clock.now() - (time.monotonic() - seen)
            self.assertGreaterEqual(changed_at, midnight - 0.1, "the day moved before midnight")
            # A busy machine may paint late; the clock's tick would bring the day within 1 s.
            self.assertLess(changed_at, midnight + 1.5, "the day moved late after midnight")
            # Idle after midnight: the picture stays.
            time.sleep(1.5)
            self.assertEqual(calendar_picture(session, window), today)

            # The system clock is set forty days on: at the next tick of the clock at the latest.
            clock.set(clock.seconds_ahead + 40 * SECONDS_PER_DAY)
            set_at = time.monotonic()
            _, seen = next_change(session, window, today, 5)
            self.assertLess(seen - set_at, 2.5, "the day moved later than the next clock tick")
            self.assertEqual(program.close(), 0, program.output())


if __name__ == "__main__":
    unittest.main()
