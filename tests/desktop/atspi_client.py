"""A client of the accessibility bus that sends AT-SPI requests as raw D-Bus calls (GLib's GDBus,
Debian's python3-gi), each with a time limit of its own: what a screen reader, or a faulty or
hostile one, may send, argument for argument, with no library in between to check or correct it.

    client = AtSpiClient(session.accessibility_bus_address())
    app = client.application(program.pid)             # (bus name, path) of its root object
    field = client.find(app, Role.TEXT, name=...)   # a node: bus, path, role, name
    client.call(field, "Text", "GetText", "(ii)", (-5, 2**31 - 1))  # the reply's values
    client.answers(app)                               # whether the program still answers

A call that gets no reply in time raises NoAnswer; an error reply raises CallRefused.
"""

from gi.repository import Gio, GLib

from atspi_roles import Role

INTERFACE = "org.a11y.atspi."
REGISTRY = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
CALL_SECONDS = 5


class NoAnswer(AssertionError):
    """The program gave no reply in time: it hangs, or it is gone."""


class CallRefused(Exception):
    """The program answered with a D-Bus error; name is the error's name
    ("org.freedesktop.DBus.Error.InvalidArgs")."""

    def __init__(self, text, name=None):
        super().__init__(text)
        self.name = name


class Node:
    def __init__(self, bus, path, role, name):
        self.bus, self.path, self.role, self.name = bus, path, role, name

    def __repr__(self):
        return f"[{Role(self.role).value_nick} | {self.name}] {self.path}"


class AtSpiClient:
    def __init__(self, address):
        flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                 | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        self.connection = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)

    def close(self):
        self.connection.close_sync(None)

    def raw(self, bus, path, interface, method, signature=None, args=(), seconds=CALL_SECONDS):
        """The values of the reply to one call, as a tuple."""
        parameters = GLib.Variant(signature, tuple(args)) if signature else None
        try:
            reply = self.connection.call_sync(bus, path, interface, method, parameters, None,
                                              Gio.DBusCallFlags.NONE, int(seconds * 1000), None)
        except GLib.Error as e:
            if e.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT):
                raise NoAnswer(f"{method}{tuple(args)} on {path}: no answer in {seconds} s")
            raise CallRefused(f"{method}{tuple(args)} on {path}: {e.message}",
                              Gio.DBusError.get_remote_error(e)) from None
        return reply.unpack()

    def call(self, node, interface, method, signature=None, args=(), seconds=CALL_SECONDS):
        """An AT-SPI method of the node ("Text", "GetText", "(ii)", (0, -1))."""
        return self.raw(node.bus, node.path, INTERFACE + interface, method, signature, args,
                        seconds)

    def property(self, node, interface, name, seconds=CALL_SECONDS):
        return self.raw(node.bus, node.path, "org.freedesktop.DBus.Properties", "Get", "(ss)",
                        (INTERFACE + interface, name), seconds)[0]

    def action_index(self, node, name):
        """The index of the node's action of that name (Qt's lists differ between versions)."""
        names = [action[0] for action in self.call(node, "Action", "GetActions")[0]]
        if name not in names:
            raise AssertionError(f"no action {name} on {node}: {names}")
        return names.index(name)

    def answers(self, node):
        """Whether the node's program answers a plain question at once (not when it hangs, nor
        when it is gone)."""
        try:
            self.call(node, "Accessible", "GetRoleName")
            return True
        except (NoAnswer, CallRefused):
            return False

    def application(self, pid):
        """The root node of the program of that process on the bus."""
        for bus, path in self.raw(*REGISTRY, INTERFACE + "Accessible", "GetChildren")[0]:
            owner = self.raw("org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus", "GetConnectionUnixProcessID", "(s)",
                             (bus,))[0]
            if owner == pid:
                return self.node(bus, path)
        raise LookupError(f"no application of process {pid} on the accessibility bus")

    def node(self, bus, path):
        role = self.raw(bus, path, INTERFACE + "Accessible", "GetRole")[0]
        name = self.raw(bus, path, "org.freedesktop.DBus.Properties", "Get", "(ss)",
                        (INTERFACE + "Accessible", "Name"))[0]
        return Node(bus, path, role, name)

    def children(self, node):
        return [self.node(bus, path)
                for bus, path in self.call(node, "Accessible", "GetChildren")[0]]

    def find_all(self, root, role, name=None, depth=12):
        """The nodes under root (root included) of that role, and name when given."""
        found = []
        if root.role == role and (name is None or root.name == name):
            found.append(root)
        if depth > 0:
            for child in self.children(root):
                found.extend(self.find_all(child, role, name, depth - 1))
        return found

    def find(self, root, role, name=None):
        found = self.find_all(root, role, name)
        if len(found) != 1:
            raise AssertionError(f"{len(found)} nodes [{role} | {name}]: {found}")
        return found[0]
