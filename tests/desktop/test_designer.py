"""Qt Designer with the program's plugin: the window description opens with the program's own
controls, and saving it without a change writes the very file that is committed, so that a
change made in Designer shows in the diff as that change alone."""

import os
import unittest

from desktop_session import DesktopSession, TimeLimit, wait_until

# Debian's Designer (designer-qt6), outside the PATH.
DESIGNER = "/usr/lib/qt6/bin/designer"
# Set by the build: the Qt plugin folder whose designer/ holds the plugin, and the description.
PLUGINS = os.environ.get("TEMA12_PLUGIN_PATH", "")
FORM = os.environ.get("TEMA12_FORM_FILE", "")
SAVE_SECONDS = 30


class DesignerTest(unittest.TestCase):
    def test_open_and_save_changes_nothing(self):
        with open(FORM, "rb") as f:
            committed = f.read()
        with TimeLimit(90), DesktopSession() as session:
            copy = session.path("tform1.ui")
            with open(copy, "wb") as f:
                f.write(committed)
            os.utime(copy, (0, 0))  # a save, whatever it writes, gives it a new time
            designer = session.start_program(program=DESIGNER, args=[copy],
                                             env={"QT_PLUGIN_PATH": PLUGINS})
            window = designer.wait_for_window(seconds=SAVE_SECONDS)

            def saved():
                # Designer maps its window before the form is open: Ctrl+S until it has saved.
                session.xdotool("windowfocus", "--sync", window.id, "key", "ctrl+s")
                return os.stat(copy).st_mtime != 0
            wait_until(saved, SAVE_SECONDS, "Designer did not save the form", every=0.5)
            with open(copy, "rb") as f:
                written = f.read()
            designer.end()
        # Without the plugin Designer writes the controls' own properties as dynamic ones.
        self.assertEqual(written.decode(), committed.decode())


if __name__ == "__main__":
    unittest.main()
