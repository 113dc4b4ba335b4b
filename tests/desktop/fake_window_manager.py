"""A window manager of the test's own, for what real ones never send: it says it supports the
desktop standard's frame request and answers it with the frame extents it is given, however
wrong. It frames nothing: it maps every window where the window asks, passes on every
configure request as it is, and turns a close request (_NET_CLOSE_WINDOW) into WM_DELETE_WINDOW.

    python3 fake_window_manager.py [--late] LEFT RIGHT TOP BOTTOM

The four numbers (decimal or 0x hexadecimal) are written as _NET_FRAME_EXTENTS, each a
CARDINAL, on the window that asks; with --late only after the window has been mapped."""

import sys

from Xlib import X, Xatom, display as xdisplay, error as xerror, protocol


def main(argv):
    late = "--late" in argv
    values = [int(v, 0) for v in argv if v != "--late"]
    if len(values) != 4:
        sys.exit("usage: fake_window_manager.py [--late] LEFT RIGHT TOP BOTTOM")
    x = xdisplay.Display()
    root = x.screen().root
    atom = x.intern_atom
    root.change_attributes(event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    x.sync()
    check = root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent)
    for window in (root, check):
        window.change_property(atom("_NET_SUPPORTING_WM_CHECK"), Xatom.WINDOW, 32, [check.id])
    check.change_property(atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, b"Fake")
    root.change_property(atom("_NET_SUPPORTED"), Xatom.ATOM, 32,
                         [atom("_NET_REQUEST_FRAME_EXTENTS"), atom("_NET_FRAME_EXTENTS"),
                          atom("_NET_CLOSE_WINDOW")])
    x.sync()

    def answer(window):
        window.change_property(atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL, 32, values)

    while True:
        event = x.next_event()
        try:
            if event.type == X.MapRequest:
                event.window.map()
                if late:
                    answer(event.window)
            elif event.type == X.ConfigureRequest:
                wanted = {name: getattr(event, name) for bit, name in (
                    (X.CWX, "x"), (X.CWY, "y"), (X.CWWidth, "width"), (X.CWHeight, "height"),
                    (X.CWBorderWidth, "border_width")) if event.value_mask & bit}
                event.window.configure(**wanted)
            elif event.type == X.ClientMessage:
                if event.client_type == atom("_NET_REQUEST_FRAME_EXTENTS") and not late:
                    answer(event.window)
                elif event.client_type == atom("_NET_CLOSE_WINDOW"):
                    delete = protocol.event.ClientMessage(
                        window=event.window, client_type=atom("WM_PROTOCOLS"),
                        data=(32, [atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
                    event.window.send_event(delete)
            x.flush()
        except xerror.XError:  # the window went away meanwhile
            pass


if __name__ == "__main__":
    main(sys.argv[1:])
