"""What the Qt releases the program is built with answer differently, in one place: Qt 6.4
(Debian 12) and Qt 6.8 (Debian 13), the two the tests are proven on; a release between them is
taken to answer as the later one.

The version is the one the program was built against, which ctest passes in TEMA12_QT_VERSION;
a test run by hand asks the Qt installed (qtpaths6, from qt6-base-dev-tools)."""

import os
import subprocess


def _version():
    text = os.environ.get("TEMA12_QT_VERSION") or subprocess.run(
        ["/usr/lib/qt6/bin/qtpaths6", "--qt-version"], capture_output=True, text=True,
        check=True).stdout
    return tuple(int(part) for part in text.strip().split(".")[:2])


QT_VERSION = _version()
SINCE_6_8 = QT_VERSION >= (6, 8)

# Qt's Russian long date (its CLDR data) ends in a space and «г.», the year's mark: a plain space
# in Qt 6.4's data, a narrow no-break space (U+202F) in Qt 6.8's: "15 марта 2024 г.".
RUSSIAN_YEAR_MARK = "\u202fг." if SINCE_6_8 else " г."

# The actions Qt lists for a check box: Qt 6.8 lists Press as well, between the two.
CHECK_BOX_ACTIONS = ["Toggle", "Press", "SetFocus"] if SINCE_6_8 else ["Toggle", "SetFocus"]
