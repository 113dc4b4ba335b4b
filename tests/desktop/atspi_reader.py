"""Reads the accessibility bus as a screen reader does (pyatspi), for desktop_session's
AccessibilityReader: one JSON request a line on standard input, one JSON answer a line on
standard output. It runs as a process of its own in the session's environment, with the
session's accessibility bus in AT_SPI_BUS_ADDRESS: the AT-SPI library keeps the first bus it
finds for the life of the process, and each session has a bus of its own.

Requests ("op" and its fields; every answer has "ok", and "error" when ok is false):
    tree     pid, path=[], depth=-1  the node at path under the program's application object,
                                     with its descendants
    action   pid, path, name         does the node's action of that name
    listen   types=[...]             starts collecting events of those AT-SPI types
    events   wait=0, type=None, count=1
                                     the events collected so far, after waiting up to wait
                                     seconds for count events of the type; they are then dropped.
                                     An event: type, detail1, detail2, source and parent (role,
                                     name, description, states; the parent's children's names),
                                     and data when the event carries a text (text-changed)
A node: role (its value in the AT-SPI enum), name, description, states, interfaces, path (child indexes from the application
object), extents (x, y, width, height on the screen) and, where the node has the interface:
value (minimum, current, maximum, step), text, caret, actions, table (rows, columns, column
headers), relations ([type, [(role, name), ...]]), children.
"""

import json
import select
import sys
import time

import pyatspi
from gi.repository import GLib


def _states(accessible):
    return sorted(state.value_nick for state in accessible.getState().getStates())


def _summary(accessible):
    if accessible is None:
        return None
    # The role by its value in the AT-SPI enum (atspi_roles.Role), which holds across releases.
    return {"role": int(accessible.getRole()), "name": accessible.name,
            "description": accessible.description, "states": _states(accessible)}


def _node(accessible, path, depth):
    interfaces = accessible.get_interfaces()
    node = _summary(accessible)
    node.update(interfaces=interfaces, path=path)
    if "Component" in interfaces:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        node["extents"] = [box.x, box.y, box.width, box.height]
    if "Value" in interfaces:
        value = accessible.queryValue()
        node["value"] = [value.minimumValue, value.currentValue, value.maximumValue,
                         value.minimumIncrement]
    if "Text" in interfaces:
        text = accessible.queryText()
        node["text"] = text.getText(0, -1)
        node["caret"] = text.caretOffset
    if "Action" in interfaces:
        action = accessible.queryAction()
        node["actions"] = [action.getName(i) for i in range(action.nActions)]
    if "Table" in interfaces:
        table = accessible.queryTable()
        headers = [table.getColumnHeader(c) for c in range(table.nColumns)]
        node["table"] = {"rows": table.nRows, "columns": table.nColumns,
                         "column_headers": [h.name if h else None for h in headers]}
    relations = []
    for relation in accessible.getRelationSet():
        targets = [relation.getTarget(i) for i in range(relation.getNTargets())]
        relations.append([relation.getRelationType().value_nick,
                          [[int(t.getRole()), t.name] for t in targets if t is not None]])
    if relations:
        node["relations"] = relations
    if depth != 0:
        node["children"] = [
            _node(child, path + [i], depth - 1)
            for i, child in enumerate(accessible) if child is not None]
    return node


def _application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    raise LookupError(f"no application of process {pid} on the accessibility bus")


def _at(pid, path):
    accessible = _application(pid)
    for index in path:
        accessible = accessible.getChildAtIndex(index)
        if accessible is None:
            raise LookupError(f"no node at {path}")
    return accessible


class Reader:
    def __init__(self):
        self.events = []
        self.listening = set()

    def on_event(self, event):
        try:
            source = event.source
            parent = source.parent if source is not None else None
            record = {"type": event.type, "detail1": event.detail1, "detail2": event.detail2,
                      "source": _summary(source), "parent": _summary(parent)}
            if parent is not None:
                record["parent"]["children"] = [c.name for c in parent if c is not None]
            if isinstance(event.any_data, str):
                record["data"] = event.any_data
        except Exception as e:  # the source may be gone already
            record = {"type": event.type, "error": str(e)}
        self.events.append(record)

    def tree(self, pid, path=(), depth=-1):
        return {"node": _node(_at(pid, list(path)), list(path), depth)}

    def action(self, pid, path, name):
        action = _at(pid, path).queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if name not in names:
            raise LookupError(f"no action {name!r} at {path}: {names}")
        return {"done": bool(action.doAction(names.index(name)))}

    def listen(self, types):
        new = [t for t in types if t not in self.listening]
        if new:
            pyatspi.Registry.registerEventListener(self.on_event, *new)
            self.listening.update(new)
        return {}

    def collect(self, wait=0, type=None, count=1):
        deadline = time.monotonic() + wait
        while True:
            pump(0.02)
            matching = [e for e in self.events if type is None or e["type"].startswith(type)]
            if len(matching) >= count or time.monotonic() >= deadline:
                break
        events, self.events = self.events, []
        return {"events": events}


def pump(seconds):
    """Delivers the bus's events to the listeners for up to seconds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= deadline:
            return
        time.sleep(0.005)


def main():
    reader = Reader()
    handlers = {"tree": reader.tree, "action": reader.action, "listen": reader.listen,
                "events": reader.collect}
    while True:
        ready, _, _ = select.select([sys.stdin], [], [], 0.02)
        if not ready:
            pump(0)
            continue
        line = sys.stdin.readline()
        if not line:
            return
        request = json.loads(line)
        op = request.pop("op")
        try:
            answer = handlers[op](**request)
            answer["ok"] = True
        except Exception as e:
            answer = {"ok": False, "error": f"{type(e).__name__}: {e}"}
        sys.stdout.write(json.dumps(answer, ensure_ascii=False) + "\n")
        sys.stdout.flush()


if __name__ == "__main__":
    main()
