"""The shell side of what the benchmark and the scripts share with these tests
(scripts/form-geometry.sh, processes.sh, private-xvfb.sh): the same answers as the Python
modules they call, and the processes they start ended by their ids, also when one will not go."""

import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from form_geometry import FORM_UI, form_centre, form_rect

# Asks the display in DISPLAY for its screen's size, with the cookie in XAUTHORITY.
SCREEN_SIZE = (f"'{sys.executable}' -c 'from Xlib import display; s = display.Display().screen(); "
               "print(\"dimensions:\", s.width_in_pixels, s.height_in_pixels)'")
SCRIPTS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                                        os.pardir, "scripts"))


def bash(script, seconds=60):
    """Runs a bash script with the project's shell functions sourced; (status, output, error)."""
    sourced = "".join(f'source "{SCRIPTS}/{name}"\n'
                      for name in ("form-geometry.sh", "processes.sh", "private-xvfb.sh"))
    done = subprocess.run(["bash", "-c", sourced + script], capture_output=True, text=True,
                          timeout=seconds)
    return done.returncode, done.stdout, done.stderr


class ShellToolsTest(unittest.TestCase):
    def test_form_geometry_agrees_with_the_module(self):
        names = [w.get("name") for w in ElementTree.parse(FORM_UI).iter("widget")]
        script = "".join(f'form_rect {n}; form_centre {n}\n' for n in names)
        status, output, error = bash(script)
        self.assertEqual(status, 0, error)
        expected = "".join("{} {} {} {}\n{} {}\n".format(*form_rect(n), *form_centre(n))
                           for n in names)
        self.assertEqual(output, expected)
        status, output, error = bash("form_rect NoSuchControl")
        self.assertEqual((status, output), (1, ""))
        self.assertIn("no control NoSuchControl", error)

    def test_end_pids_ends_groups_and_names_what_it_killed(self):
        # One group ends on TERM with its child; the other's leader ignores TERM. Both ids,
        # and whatever of either group still runs afterwards, are printed for the check.
        status, output, error = bash("""
            setsid sh -c 'sleep 100 & wait' & polite=$!
            setsid sh -c 'trap "" TERM; sleep 100 & while :; do sleep 0.05; done' & stubborn=$!
            sleep 0.3
            end_pids 5 "$polite" "" "$stubborn"; echo "status $?"
            echo "groups $polite $stubborn"
            ps -o pid= -o stat= -g "$polite,$stubborn" | grep -v Z || true
        """)
        lines = output.split("\n")
        self.assertEqual(lines[0], "status 1", error)
        polite, stubborn = lines[1].split()[1:]
        self.assertEqual([line for line in lines[2:] if line.strip()], [])
        self.assertRegex(error, rf"not ended within 0\.5 s of TERM, killed: {stubborn}\n")
        self.assertNotIn(polite, error)
        self.assertEqual(bash("end_pids 5 '' ''; echo $?")[1], "0\n")

    def test_private_xvfb_answers_with_its_cookie_and_ends(self):
        with tempfile.TemporaryDirectory() as directory:
            status, output, error = bash(f"""
                start_private_xvfb {directory} 640x480x24 || exit 1
                trap 'end_pids 50 "$xvfb_pid"' EXIT
                echo "$DISPLAY $XAUTHORITY $xvfb_pid"
                {SCREEN_SIZE}
                XAUTHORITY=/dev/null {SCREEN_SIZE} >/dev/null 2>&1 && echo "answered without the cookie"
                true
            """)
            self.assertEqual(status, 0, error)
            display, authority, pid = output.split("\n")[0].split()
            self.assertRegex(display, r"^:\d+$")
            self.assertEqual(authority, os.path.join(directory, "xauthority"))
            self.assertIn("dimensions: 640 480\n", output)
            self.assertNotIn("answered without the cookie", output)
            # Ended: no process of that id runs this server any more. (The display's number may
            # already serve another test's server, and one that takes any local client, such as
            # a compositor's X server, would answer even with this cookie.)
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                    still = directory.encode() in cmdline.read()
            except FileNotFoundError:
                still = False
            self.assertFalse(still, "the server outlived the script")

            status, output, error = bash(f"""
                start_private_xvfb {directory} no-such-screen; echo "status $? pid '$xvfb_pid'"
            """)
            self.assertEqual(output, "status 1 pid ''\n")
            self.assertTrue(re.search(r"screen", error, re.IGNORECASE), error)


if __name__ == "__main__":
    unittest.main()
