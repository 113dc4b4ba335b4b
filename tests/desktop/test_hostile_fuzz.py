"""Every method and property of every AT-SPI interface, on each kind of object the window shows,
with boundary and random arguments of the types the method takes, and with arguments it does not
take: each call gets a reply within its limit, an answer or an error that names what is wrong
(never "no such object" for an object that is there), and the program still answers after each.
Bounded in count (a fixed seed, a few argument sets a method) and in time."""

import random
import time
import unittest
import xml.etree.ElementTree as ElementTree

from gi.repository import GLib

from atspi_client import INTERFACE, CallRefused
from atspi_roles import Role
from test_hostile_client import OnTheBus

INT = [0, 1, -1, 2**31 - 1, -2**31]
UINT = [0, 1, 2, 3, 7, 2**32 - 1]
VALUES = {"i": INT, "u": UINT, "d": [0.0, -1.0, 2000.5, 1e308, -1e308], "b": [True, False],
          "s": ["", "ф", "x" * 300], "n": [0, -1, 2**15 - 1]}
# The AT-SPI interfaces' methods (at-spi2-core's definitions) that Qt's bridge does not
# introspect.
UNINTROSPECTED = {
    "Component": {"ScrollTo": "u", "ScrollToPoint": "uii"},
    "Text": {"GetStringAtOffset": "iu", "ScrollSubstringTo": "iiu",
             "ScrollSubstringToPoint": "iiuii"},
    "Selection": {"GetSelectedChild": "i", "SelectChild": "i", "DeselectSelectedChild": "i",
                  "IsChildSelected": "i", "SelectAll": "", "ClearSelection": "",
                  "DeselectChild": "i"},
    "TableCell": {"GetRowHeaderCells": "", "GetColumnHeaderCells": "", "GetRowColumnSpan": ""},
}
# Errors that say what is wrong; a missing object or a hang is a fault.
NAMED_ERRORS = {"org.freedesktop.DBus.Error." + name
                for name in ("InvalidArgs", "NotSupported", "UnknownMethod")}
CALL_SECONDS = 2
SECONDS = 40  # the whole pass
SEED = 30


def interfaces_of(client, node):
    """{interface: ({method: in-signature}, {property: type})} as the object introspects, with
    the AT-SPI methods the introspection leaves out."""
    xml = client.raw(node.bus, node.path, "org.freedesktop.DBus.Introspectable", "Introspect")[0]
    interfaces = {}
    for interface in ElementTree.fromstring(xml).iter("interface"):
        name = interface.get("name")
        if not name.startswith(INTERFACE):
            continue
        methods = {m.get("name"): "".join(a.get("type") for a in m.iter("arg")
                                          if a.get("direction", "in") == "in")
                   for m in interface.iter("method")}
        properties = {p.get("name"): p.get("type") for p in interface.iter("property")}
        interfaces[name[len(INTERFACE):]] = (methods, properties)
    for name, methods in UNINTROSPECTED.items():
        interfaces.setdefault(name, ({}, {}))[0].update(methods)
    return interfaces


def argument_sets(signature, rng):
    """The arguments' boundary values, lowest and highest, then random ones."""
    if not signature:
        return [()]
    lowest = tuple(VALUES[t][0] for t in signature)
    edges = tuple(VALUES[t][-1] for t in signature)
    chosen = [tuple(rng.choice(VALUES[t]) for t in signature) for _ in range(2)]
    return [lowest, edges] + chosen


class HostileFuzzTest(OnTheBus):

    def check(self, reply):
        if isinstance(reply, CallRefused):
            self.assertIn(reply.name, NAMED_ERRORS, reply)

    def test_every_method_with_boundary_and_wrong_arguments(self):
        bus, client = self.bus, self.bus.client
        list_box = client.find(bus.window, Role.LIST, "Какой сегодня день?")
        # Every kind of object but Exit, whose press would end the program.
        nodes = [bus.app, bus.window, bus.calendar, client.find_all(bus.calendar, Role.TABLE_CELL)[0],
                 client.find(bus.calendar, Role.PUSH_BUTTON, "Следующий месяц"),
                 client.find(bus.window, Role.SPIN_BUTTON), list_box,
                 client.find_all(list_box, Role.LIST_ITEM)[0],
                 client.find(bus.window, Role.CHECK_BOX, "Таймер"),
                 client.find(bus.window, Role.PUSH_BUTTON, "Go"), *bus.fields.values()]
        rng = random.Random(SEED)
        ends = time.monotonic() + SECONDS
        for node in nodes:
            for interface, (methods, properties) in sorted(interfaces_of(client, node).items()):
                for method, signature in sorted(methods.items()):
                    wrong = [(None, ()), ("(" + signature + "s)", (*argument_sets(
                        signature, rng)[0], "x"))]
                    sets = [(f"({signature})" if signature else None, args)
                            for args in argument_sets(signature, rng)] + wrong
                    for sent, args in sets:
                        if time.monotonic() > ends or bus.silent:
                            return
                        bus.request(f"{interface}.{method}{args} on {node}", node, interface,
                                    method, sent, args, self.check, seconds=CALL_SECONDS)
                for name, kind in sorted(properties.items()):
                    value = VALUES.get(kind, ["x"])[-1]
                    for raw, args in [
                            (("org.freedesktop.DBus.Properties", "Get", "(ss)"),
                             (INTERFACE + interface, name)),
                            (("org.freedesktop.DBus.Properties", "Set", "(ssv)"),
                             (INTERFACE + interface, name, GLib.Variant("s", "x"))),
                            (("org.freedesktop.DBus.Properties", "Set", "(ssv)"),
                             (INTERFACE + interface, name,
                              GLib.Variant(kind, value) if kind in VALUES else
                              GLib.Variant("i", 0))),
                            (("org.freedesktop.DBus.Properties", "GetAll", "(s)"),
                             (INTERFACE + interface,))]:
                        if time.monotonic() > ends or bus.silent:
                            return
                        bus.request(f"{raw[1]}{args[:2]} on {node}", node, None, None, None,
                                    args, self.check, raw=raw, seconds=CALL_SECONDS)


if __name__ == "__main__":
    unittest.main()
