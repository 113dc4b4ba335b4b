"""A Wayland session for the desktop tests: weston's headless compositor instead of an X server.

    with WaylandSession(accessibility=True) as session:
        program = session.start_program(env={"LANG": "ru_RU.UTF-8"})
        view = program.wait_for_window()        # the compositor's view of the program's window
        view.title, session.client_rect(view)   # as weston's own scene graph shows them
        session.window_picture(view)            # the client area of the last frame it committed
        assert program.close() == 0             # xdg_toplevel.close, as a title bar's button

The compositor is weston (Debian's weston) with its headless back end, on a socket of the
session's private runtime directory, started with its debugging protocol so that
`weston-debug scene-graph` reports what it shows. It has no input devices.

The programs of the session reach weston through a small proxy on a socket of its own. The proxy
passes every byte and file descriptor on unchanged and reads the requests on the way: which
top-level windows a client made, their titles and parents, and the shared-memory buffers it
commits to them, so the test sees each frame exactly as the compositor got it. It also sends a top-level
window the close event, which only a compositor can send and weston headless never does. Since
weston then sees the proxy as its client, the process a window belongs to is known from the
proxy (the peer of each connection), not from weston.
"""

import collections
import mmap
import os
import re
import select
import socket
import struct
import threading

from desktop_session import (DesktopSession, Picture, SessionError, SERVER_START_SECONDS,
                             wait_while_running)

_HEADER = struct.Struct("<II")  # object id; message size << 16 | opcode
_SHM_FORMATS_32_BIT = (0, 1)    # ARGB8888 and XRGB8888: blue, green, red, alpha in memory


def _whole_messages(data):
    """The whole messages at the start of a stream's bytes, as (object id, opcode, the message
    with its header), and the bytes after them, of a message not yet whole. A header that
    gives a size too small for itself ends the messages there."""
    messages, at = [], 0
    while len(data) - at >= _HEADER.size:
        obj, word = _HEADER.unpack_from(data, at)
        size = word >> 16
        if size < _HEADER.size or len(data) - at < size:
            break
        messages.append((obj, word & 0xFFFF, data[at:at + size]))
        at += size
    return messages, data[at:]


def wayland_roundtrip(path, seconds=SERVER_START_SECONDS):
    """Whether a Wayland server answers on the socket: wl_display.sync comes back done."""
    try:
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
            s.settimeout(seconds)
            s.connect(path)
            s.sendall(_HEADER.pack(1, 12 << 16 | 0) + struct.pack("<I", 2))
            data = b""
            while True:
                chunk = s.recv(4096)
                if not chunk:
                    return False
                messages, data = _whole_messages(data + chunk)
                # wl_callback.done on the callback the sync made
                if any(obj == 2 and opcode == 0 for obj, opcode, _ in messages):
                    return True
    except OSError:
        return False


def _string(payload, at):
    """A Wayland string argument at the offset: (text, offset after it)."""
    (length,) = struct.unpack_from("<I", payload, at)
    text = payload[at + 4:at + 4 + max(length - 1, 0)].decode("utf-8", "replace")
    return text, at + 4 + (length + 3) // 4 * 4


class _Client:
    """One program's connection through the proxy, and what its requests made."""

    def __init__(self, down, up):
        self.down = down  # the program
        self.up = up      # weston
        self.pid = struct.unpack("3i", down.getsockopt(
            socket.SOL_SOCKET, socket.SO_PEERCRED, struct.calcsize("3i")))[0]
        self.interfaces = {1: "wl_display"}
        self.pools = {}         # wl_shm_pool id -> [fd, mmap or None, size]
        self.buffers = {}       # wl_buffer id -> (pool id, offset, width, height, stride, format)
        self.attached = {}      # wl_surface id -> wl_buffer id attached since the last commit
        self.xdg_surfaces = {}  # xdg_surface id -> wl_surface id
        self.toplevels = {}     # xdg_toplevel id -> xdg_surface id
        self.titles = {}        # xdg_toplevel id -> title
        self.parents = {}       # xdg_toplevel id -> the xdg_toplevel id it set as its parent
        self.last_frames = {}   # xdg_toplevel id -> Picture of the whole buffer last committed
        self.requests = b""
        self.fds = collections.deque()  # descriptors of requests not yet read
        self.events = b""
        self.event_fds = []
        self.injected = []

    # -- requests, read as they pass -----------------------------------------------------------

    def read_requests(self, data, fds):
        self.fds.extend(fds)
        messages, self.requests = _whole_messages(self.requests + data)
        for obj, opcode, message in messages:
            self._request(obj, opcode, message[_HEADER.size:])

    def _request(self, obj, opcode, payload):
        interface = self.interfaces.get(obj)
        if interface == "wl_display" and opcode == 1:  # get_registry
            self.interfaces[struct.unpack_from("<I", payload)[0]] = "wl_registry"
        elif interface == "wl_registry" and opcode == 0:  # bind
            name, at = _string(payload, 4)
            self.interfaces[struct.unpack_from("<I", payload, at + 4)[0]] = name
        elif interface == "wl_compositor" and opcode == 0:  # create_surface
            self.interfaces[struct.unpack_from("<I", payload)[0]] = "wl_surface"
        elif interface == "wl_shm" and opcode == 0:  # create_pool(id, fd, size)
            pool, size = struct.unpack_from("<Ii", payload)
            self.interfaces[pool] = "wl_shm_pool"
            self.pools[pool] = [self.fds.popleft() if self.fds else -1, None, size]
        elif interface == "wl_shm_pool":
            self._pool_request(obj, opcode, payload)
        elif interface == "wl_surface":
            self._surface_request(obj, opcode, payload)
        elif interface == "xdg_wm_base" and opcode == 2:  # get_xdg_surface(id, surface)
            xdg_surface, surface = struct.unpack_from("<II", payload)
            self.interfaces[xdg_surface] = "xdg_surface"
            self.xdg_surfaces[xdg_surface] = surface
        elif interface == "xdg_surface" and opcode == 1:  # get_toplevel
            toplevel = struct.unpack_from("<I", payload)[0]
            self.interfaces[toplevel] = "xdg_toplevel"
            self.toplevels[toplevel] = obj
        elif interface == "xdg_toplevel" and opcode == 0:  # destroy
            for table in (self.toplevels, self.titles, self.parents, self.last_frames):
                table.pop(obj, None)
        elif interface == "xdg_toplevel" and opcode == 1:  # set_parent(parent or 0)
            self.parents[obj] = struct.unpack_from("<I", payload)[0]
        elif interface == "xdg_toplevel" and opcode == 2:  # set_title
            self.titles[obj] = _string(payload, 0)[0]

    def _pool_request(self, pool, opcode, payload):
        if opcode == 0:  # create_buffer(id, offset, width, height, stride, format)
            buffer, *layout = struct.unpack_from("<IiiiiI", payload)
            self.interfaces[buffer] = "wl_buffer"
            self.buffers[buffer] = (pool, *layout)
        elif opcode == 1:  # destroy: the buffers made from it stay readable
            pass
        elif opcode == 2:  # resize
            entry = self.pools[pool]
            entry[2] = struct.unpack_from("<i", payload)[0]
            if entry[1] is not None:
                entry[1].close()
                entry[1] = None

    def _surface_request(self, surface, opcode, payload):
        if opcode == 1:  # attach(buffer, x, y)
            self.attached[surface] = struct.unpack_from("<I", payload)[0]
        elif opcode == 6 and surface in self.attached:  # commit
            picture = self._picture(self.attached.pop(surface))
            for toplevel, xdg_surface in self.toplevels.items():
                if self.xdg_surfaces.get(xdg_surface) == surface and picture is not None:
                    self.last_frames[toplevel] = picture

    def _picture(self, buffer):
        if buffer not in self.buffers:
            return None
        pool, offset, width, height, stride, pixel_format = self.buffers[buffer]
        entry = self.pools.get(pool)
        if entry is None or entry[0] < 0 or pixel_format not in _SHM_FORMATS_32_BIT:
            return None
        if entry[1] is None:
            entry[1] = mmap.mmap(entry[0], entry[2], mmap.MAP_SHARED, mmap.PROT_READ)
        rows = entry[1][offset:offset + stride * height]
        data = b"".join(rows[y * stride:y * stride + width * 4] for y in range(height))
        return Picture(width, height, data)

    # -- events, passed on whole so that one can be sent between them -------------------------

    def pass_events(self, data, fds):
        self.event_fds += fds
        messages, self.events = _whole_messages(self.events + data)
        if messages:
            self._send_down(b"".join(message for _, _, message in messages))
        self.send_injected()

    def send_injected(self):
        while self.injected:
            self._send_down(self.injected.pop(0))

    def _send_down(self, data):
        if self.event_fds:
            socket.send_fds(self.down, [data], self.event_fds)
            for fd in self.event_fds:
                os.close(fd)
            self.event_fds = []
        else:
            self.down.sendall(data)

    def close_toplevel(self, toplevel):
        self.injected.append(_HEADER.pack(toplevel, 8 << 16 | 1))  # xdg_toplevel.close

    def end(self):
        for entry in self.pools.values():
            if entry[1] is not None:
                entry[1].close()
            if entry[0] >= 0:
                os.close(entry[0])
        for fd in list(self.fds) + self.event_fds:
            os.close(fd)
        self.down.close()
        self.up.close()


class WaylandProxy:
    """Listens on a socket of the runtime directory and joins each program that connects to the
    compositor's socket, reading its requests on the way (see the module)."""

    def __init__(self, runtime_dir, name, compositor_socket):
        self.name = name
        self._compositor = compositor_socket
        self._listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._listener.bind(os.path.join(runtime_dir, name))
        self._listener.listen(8)
        self._wake_read, self._wake_write = os.pipe()
        self._lock = threading.Lock()
        self._clients = []
        self._running = True
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def _run(self):
        while self._running:
            with self._lock:
                watched = [self._listener, self._wake_read]
                for client in self._clients:
                    watched += [client.down, client.up]
            ready, _, _ = select.select(watched, [], [], 0.5)
            with self._lock:
                for source in ready:
                    self._serve(source)

    def _serve(self, source):
        if source is self._wake_read:
            os.read(self._wake_read, 64)
            for client in self._clients:
                client.send_injected()
            return
        if source is self._listener:
            down, _ = self._listener.accept()
            up = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            up.connect(self._compositor)
            self._clients.append(_Client(down, up))
            return
        for client in self._clients:
            if source in (client.down, client.up):
                break
        else:
            return  # a connection already ended in this round
        try:
            data, fds, _, _ = socket.recv_fds(source, 65536, 32)
        except OSError:
            data, fds = b"", []
        if not data:
            for fd in fds:
                os.close(fd)
            self._clients.remove(client)
            client.end()
        elif source is client.down:
            if fds:
                socket.send_fds(client.up, [data], fds)
            else:
                client.up.sendall(data)
            client.read_requests(data, [os.dup(fd) for fd in fds])
            for fd in fds:
                os.close(fd)
        else:
            client.pass_events(data, fds)

    def _toplevels_of(self, pid):
        return [(client, toplevel) for client in self._clients if client.pid == pid
                for toplevel in client.toplevels]

    def titles_of(self, pid):
        """The titles of the top-level windows the process pid has now."""
        with self._lock:
            return [client.titles.get(toplevel) for client, toplevel in self._toplevels_of(pid)]

    def parent_title(self, pid, title):
        """The title of the window that the process's window of that title names as its parent
        (xdg_toplevel.set_parent), or None when it names none."""
        with self._lock:
            for client, toplevel in self._toplevels_of(pid):
                if client.titles.get(toplevel) == title:
                    return client.titles.get(client.parents.get(toplevel, 0))
        return None

    def last_frame(self, pid, title):
        """The last frame (a Picture) the process committed to its window of that title, or
        None."""
        with self._lock:
            for client, toplevel in self._toplevels_of(pid):
                if client.titles.get(toplevel) == title:
                    return client.last_frames.get(toplevel)
        return None

    def close_window(self, pid, title):
        """Sends the process's window of that title the compositor's close event."""
        with self._lock:
            targets = [(client, toplevel) for client, toplevel in self._toplevels_of(pid)
                       if client.titles.get(toplevel) == title]
            for client, toplevel in targets:
                client.close_toplevel(toplevel)
        if not targets:
            raise SessionError(f"no window {title!r} of process {pid} to close")
        os.write(self._wake_write, b"x")

    def stop(self):
        self._running = False
        os.write(self._wake_write, b"x")
        self._thread.join(timeout=5)
        with self._lock:
            for client in self._clients:
                client.end()
            self._clients.clear()
        self._listener.close()
        os.close(self._wake_read)
        os.close(self._wake_write)


# One view of weston's scene graph: a top-level window as the compositor shows it. position and
# opaque are (left, top, right, bottom); opaque is the client area, inside the decorations that
# the program draws itself. pid is the process of the program whose window it is, as
# mapped_window_of knows it, else None: the PID in weston's scene graph is the proxy's, which
# is weston's client.
View = collections.namedtuple("View", "pid title app_id position opaque")

_VIEW = re.compile(r"View \d+ \(role xdg_toplevel, PID \d+, surface ID \d+, "
                   r"top-level window '(.*)' of (.*), 0x[0-9a-f]+\):$")
_BOX = re.compile(r"\((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")


class WaylandSession(DesktopSession):
    """weston's headless compositor and a session bus, optionally the accessibility bus."""

    def __init__(self, width=1280, height=1024, accessibility=False):
        super().__init__(width, height, window_manager=False, accessibility=accessibility)
        self.compositor_socket = None  # weston's own socket, for the test's questions
        self.proxy = None

    def _start_display(self):
        name = f"weston-{os.getpid()}"
        process = self.spawn(["weston", "--backend=headless-backend.so", f"--socket={name}",
                              "--no-config", "--idle-time=0", "--debug", "--use-pixman",
                              f"--width={self.width}", f"--height={self.height}"])
        path = os.path.join(self.path("runtime"), name)
        try:
            wait_while_running(process, "weston did not answer on its socket",
                               lambda: os.path.exists(path) and wayland_roundtrip(path, seconds=1),
                               SERVER_START_SECONDS, self.log_path("weston"))
        except SessionError as e:
            raise SessionError(f"no Wayland compositor for the desktop tests (Debian package "
                               f"weston): {e}") from None
        self.compositor_socket = name
        self.proxy = WaylandProxy(self.path("runtime"), f"tema12-{os.getpid()}", path)

    def __exit__(self, *exc):
        try:
            return super().__exit__(*exc)
        finally:
            if self.proxy is not None:
                self.proxy.stop()
                self.proxy = None

    def base_environment(self):
        env = super().base_environment()
        env["XDG_SESSION_TYPE"] = "wayland"
        if "ASAN_OPTIONS" in env:
            # A sanitized build: Qt's Wayland platform leaves some of its objects to the end of
            # the process (tests/sanitizer/lsan.supp); full stacks let the suppressions find
            # the library that made them.
            env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        if self.proxy is not None:
            env.update(WAYLAND_DISPLAY=self.proxy.name, QT_QPA_PLATFORM="wayland")
        return env

    # -- questions to the compositor -----------------------------------------------------------

    def scene_graph(self):
        """weston's own description of its outputs, layers and views."""
        return self._run_tool("weston-debug", "scene-graph",
                              env={"WAYLAND_DISPLAY": self.compositor_socket})

    def toplevel_views(self):
        """The top-level windows weston shows, as Views of no known process."""
        views, current = [], None
        for line in self.scene_graph().splitlines():
            line = line.strip()
            match = _VIEW.match(line)
            if match:
                current = {"pid": None, "title": match[1], "app_id": match[2],
                           "position": None, "opaque": None}
                views.append(current)
            elif current is not None and line.startswith(("position:", "[opaque:")):
                box = _BOX.search(line)
                if box:
                    current["position" if line.startswith("position") else "opaque"] = \
                        tuple(int(v) for v in box.groups())
            elif line.startswith(("View ", "Layer ")):
                current = None
        return [View(**v) for v in views]

    def mapped_window_of(self, pid):
        """The view of the process's top-level window, once weston shows it with a frame."""
        titles = self.proxy.titles_of(pid)
        for view in self.toplevel_views():
            if view.title in titles and view.opaque is not None and \
                    self.proxy.last_frame(pid, view.title) is not None:
                return view._replace(pid=pid)
        return None

    def window_title(self, view):
        return view.title

    def client_rect(self, view):
        """(left, top, width, height) of the window's client area on the output."""
        left, top, right, bottom = view.opaque
        return (left, top, right - left, bottom - top)

    def window_picture(self, view):
        """The client area of the last frame the program committed to the window."""
        picture = self.proxy.last_frame(view.pid, view.title)
        if picture is None:
            raise SessionError(f"no frame of the window {view.title!r}")
        left, top, width, height = self.client_rect(view)
        return picture.area(left - view.position[0], top - view.position[1], width, height)

    def request_close(self, view):
        """The close request a compositor sends when the title bar's close button is pressed."""
        self.proxy.close_window(view.pid, view.title)
