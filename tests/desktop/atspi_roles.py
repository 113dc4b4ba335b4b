"""AT-SPI roles by their values in the AT-SPI enum (Atspi.Role), which every release keeps; the
roles' names do not hold across releases (at-spi2-core 2.56 names a push button "button", where
2.46 named it "push button"). Debian's own Python has the library's bindings (python3-gi, which
python3-pyatspi brings).

    find_node(tree, role=Role.PUSH_BUTTON, name="Go")
"""

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

Role = Atspi.Role


def role_name(role):
    """The installed library's name of a role: what a screen reader on this system logs."""
    return Atspi.role_get_name(role)
