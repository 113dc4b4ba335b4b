"""A display that is named but cannot be reached, or a platform whose plugin is not there: the
program says what failed in one line and ends with status 1, with no abort and no core file, as
when no display is named at all; and an X server that goes away under the running program ends it
the same way, with nothing more on its output (in the sanitizer build, no leak report)."""

import os
import shutil
import subprocess
import time
import unittest

from desktop_session import DesktopSession, TimeLimit, executable

HINT = "; run it on a desktop, or headless with: xvfb-run -a tema12"
# The platform plugins' directory of the Qt installation, as Qt's build tools (Debian's
# qt6-base-dev-tools) tell it.
QT_PLATFORMS = os.path.join(subprocess.run(
    ["/usr/lib/qt6/bin/qtpaths6", "--query", "QT_INSTALL_PLUGINS"], capture_output=True,
    text=True, check=True).stdout.strip(), "platforms")


def no_plugin(names, directory):
    return (f"tema12: found no Qt platform plugin {names} in \"{directory}\" (the plugin "
            "directory of Qt's installation, or of a qt.conf beside the program)")


class DeadDisplayTest(unittest.TestCase):
    def test_one_line_and_status_1(self):
        with TimeLimit(60), DesktopSession() as session:
            dead = session.unused_display()
            # A copy of the program whose qt.conf moves Qt's plugins to a directory without
            # them, on a display that answers.
            moved = session.path("moved-plugins")
            os.makedirs(os.path.join(moved, "platforms"))
            copy_dir = session.path("copy-with-qt-conf")
            os.mkdir(copy_dir)
            copy = shutil.copy2(executable(), copy_dir)
            with open(os.path.join(copy_dir, "qt.conf"), "w", encoding="utf-8") as conf:
                conf.write(f"[Paths]\nPlugins = {moved}\n")
            cases = [
                ("an X display with no server", {"DISPLAY": dead}, None,
                 f'tema12: could not open a window on the X display "{dead}" (DISPLAY)' + HINT),
                ("a Wayland display with no compositor",
                 {"DISPLAY": None, "WAYLAND_DISPLAY": "no-compositor"}, None,
                 'tema12: could not open a window on the Wayland compositor "no-compositor" '
                 "(WAYLAND_DISPLAY), nor on an X display (DISPLAY is unset)" + HINT),
                # libwayland has a line of its own for this, which stays off the output.
                ("a Wayland display with no runtime directory",
                 {"DISPLAY": None, "WAYLAND_DISPLAY": "no-compositor", "XDG_RUNTIME_DIR": None},
                 None,
                 'tema12: could not open a window on the Wayland compositor "no-compositor" '
                 "(WAYLAND_DISPLAY; XDG_RUNTIME_DIR, where its socket would be, is unset), nor "
                 "on an X display (DISPLAY is unset)" + HINT),
                ("an unknown platform", {"QT_QPA_PLATFORM": "bogus"}, None,
                 no_plugin('"bogus" (QT_QPA_PLATFORM)', QT_PLATFORMS)),
                ("a qt.conf that moves the plugins", {}, copy,
                 no_plugin('"xcb"', os.path.join(moved, "platforms"))),
                ("nothing named", {"DISPLAY": None}, None,
                 "tema12: no graphical session (DISPLAY and WAYLAND_DISPLAY are unset)" + HINT),
            ]
            for what, env, program, line in cases:
                with self.subTest(what):
                    started = session.start_program(env=env, program=program)
                    status = started.wait()
                    output = started.output()
                    self.assertEqual(status, 1, output)
                    self.assertEqual(output, line + "\n")

    def test_the_x_server_going_away(self):
        with TimeLimit(60), DesktopSession() as session:
            program = session.start_program()
            program.wait_for_window()
            # Past its start: Qt warns of a window icon it sets on a connection already lost,
            # a line of its own beside the one of the lost display.
            time.sleep(1)
            session.end_x_server()
            status = program.wait()
            output = program.output()
            self.assertEqual(status, 1, output)
            self.assertEqual(len(output.splitlines()), 1, output)


if __name__ == "__main__":
    unittest.main()
