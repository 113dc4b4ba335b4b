"""A real desktop session for the tests that the offscreen platform cannot answer.

    with DesktopSession(window_manager=True, accessibility=True) as session:
        program = session.start_program(env={"LANG": "ru_RU.UTF-8"})
        window = program.wait_for_window()
        ...
        assert program.close() == 0

A session is a private X server (Xvfb on a free display, found with -displayfd), a private
session bus, as every desktop session has, and optionally a window manager (openbox unless
another of WINDOW_MANAGERS is named, or a WindowManager of the test's own) and the
accessibility bus on the session bus. Everything it starts runs in a process group of its own
and is ended by that group's id when the session closes, also when a test fails; a test that
runs past its time limit raises in the test, so the same clean-up runs. Each started process
also dies with the test process, should that be killed.
Nothing is ever ended by name: other programs called Xvfb or openbox may be someone else's.

session.accessibility_reader() reads the session's accessibility bus as a screen reader does
(AccessibilityReader: trees, actions, events; find_node picks nodes of a tree), and
screen_reader.ScreenReader runs Orca in the session. form_rect and form_centre say where the
window description (ui/tform1.ui) puts a control, for the tests' clicks and pictures.

Where a server cannot start (not installed, or it does not answer), SessionError says which and
the test fails: these tests never pass without a desktop under them.
"""

import ctypes
import json
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time
from Xlib import X, Xutil, display as xdisplay, error as xerror, protocol

# The one reader of the window description's geometry, shared with the scripts; the tests take
# form_rect and form_centre from here.
from form_geometry import form_centre, form_rect  # noqa: F401
# The one way of ending process groups, shared with the scripts.
from process_groups import end_groups
# The one way of starting a private X server and reading what a server reports when it is
# ready, shared with the scripts.
from private_x_server import read_reported_line, xvfb_command

# How long a server may take to answer before the session gives up on it, in seconds.
SERVER_START_SECONDS = 15
# How long a process is given to end after SIGTERM before it is killed.
END_GRACE_SECONDS = 5
POLL_SECONDS = 0.02

_PR_SET_PDEATHSIG = 1


class WindowManager:
    """How a session starts a window manager and knows it is ready. argv and env start it;
    ewmh: it follows the desktop standard (names itself on the root window, takes
    _NET_CLOSE_WINDOW); frames: it puts each window it maps into a frame window of its own."""

    def __init__(self, name, argv, env=None, ewmh=True, frames=True):
        self.name = name
        self.argv = argv
        self.env = env or {}
        self.ewmh = ewmh
        self.frames = frames

    def __repr__(self):
        return self.name


# The X11 window managers of Debian that the tests run the program under: one that tells the
# frame it will draw before mapping (openbox), one that publishes it only once the window is
# framed (fluxbox), one without the desktop standard, whose frame is the client's parent window
# (twm), and KDE's, which draws its frame with the Breeze decoration (kwin-style-breeze) and,
# without compositing on Xvfb, is started with KWIN_COMPOSE=N.
WINDOW_MANAGERS = {
    "openbox": WindowManager("openbox", ["openbox", "--sm-disable"]),
    "fluxbox": WindowManager("fluxbox", ["fluxbox"]),
    "twm": WindowManager("twm", ["twm"], ewmh=False),
    "kwin_x11": WindowManager("kwin_x11", ["kwin_x11"],
                              env={"KWIN_COMPOSE": "N", "QT_QPA_PLATFORM": "xcb"}),
}


class SessionError(RuntimeError):
    """A server of the session could not be started or did not answer."""


def executable():
    """The program under test: TEMA12_EXECUTABLE, set by the build for every desktop test."""
    path = os.environ.get("TEMA12_EXECUTABLE", "")
    if not path or not os.access(path, os.X_OK):
        raise SessionError("TEMA12_EXECUTABLE does not name the built tema12 executable: "
                           f"{path!r}")
    return path


def wait_until(predicate, seconds, what, every=POLL_SECONDS):
    """Polls predicate, every so many seconds, until it gives a true value, which is returned;
    raises after seconds."""
    deadline = time.monotonic() + seconds
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise SessionError(f"{what} within {seconds} s")
        time.sleep(every)


def wait_until_steady(read, seconds, what, every):
    """What read() gives once two readings, every so many seconds apart, agree; raises after
    seconds."""
    last = [object()]  # equal to no reading: the first one is always read again

    def steady():
        now = read()
        agreed = now == last[0]
        last[0] = now
        return agreed
    wait_until(steady, seconds, what, every)
    return last[0]


def wait_while_running(process, what, predicate, seconds, log_path=None):
    """Polls predicate as wait_until does, as long as the process runs. SessionError, with what
    the process wrote to log_path, once it has ended or after seconds; what says what did not
    happen ("openbox did not take the screen")."""
    def running():
        if process.poll() is not None:
            raise SessionError(f"{what}: its process ended with status {process.returncode}")
        return predicate()
    try:
        return wait_until(running, seconds, what)
    except SessionError as e:
        written = read_text(log_path) if log_path else ""
        raise SessionError(f"{e}; it wrote:\n{written}" if written else str(e)) from None


def read_text(path):
    """What a text file holds (UTF-8, a byte that is no UTF-8 replaced); "" while there is no
    such file."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def _is_locale_variable(name):
    """Whether a variable takes part in choosing the locale: LANG, LANGUAGE (the messages'
    languages, which Qt reads too) and LC_ALL, LC_CTYPE, LC_TIME ..."""
    return name in ("LANG", "LANGUAGE") or name.startswith("LC_")


def _own_group_dying_with_parent():
    # Runs in the child between fork and exec: a process group of its own, so that whatever it
    # starts in turn ends with it, and SIGKILL should the test process die first.
    os.setsid()
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


def _end_group(process):
    """Ends a process started by the session and all it started, by its process group id."""
    try:
        _signal_group_until_ended(process)
    finally:
        for pipe in (process.stdin, process.stdout):
            if pipe is not None:
                pipe.close()


def _signal_group_until_ended(process):
    # The leader of its own group, see _own_group_dying_with_parent; Program.wait may have
    # collected it already.
    end_groups([process.pid], END_GRACE_SECONDS, lambda _: process.poll() is not None)
    process.poll()


class Program:
    """The program under test, running in a session."""

    def __init__(self, session, process, output_path):
        self.session = session
        self.process = process
        self.output_path = output_path
        self.pid = process.pid

    def output(self):
        """Everything the program wrote to its standard output and error so far."""
        return read_text(self.output_path)

    def wait_for_window(self, seconds=SERVER_START_SECONDS):
        """The program's mapped top-level window (an Xlib window) once it is on the screen."""
        return wait_while_running(self.process, "the program showed no window",
                                  lambda: self.session.mapped_window_of(self.pid), seconds,
                                  self.output_path)

    def close(self, seconds=SERVER_START_SECONDS):
        """Asks the window to close, as the title bar's close button does; the exit status."""
        self.session.request_close(self.wait_for_window())
        return self.wait(seconds)

    def wait(self, seconds=SERVER_START_SECONDS):
        """The exit status, once the program has ended on its own."""
        try:
            return self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            raise SessionError(f"the program did not end within {seconds} s") from None

    def end(self):
        _end_group(self.process)


class DesktopSession:
    """Xvfb and a session bus, optionally openbox and the accessibility bus; see the module."""

    def __init__(self, width=1280, height=1024, window_manager=False, accessibility=False):
        self.width = width
        self.height = height
        # False for none, True for openbox, a name of WINDOW_MANAGERS or a WindowManager.
        if window_manager is True:
            window_manager = "openbox"
        if isinstance(window_manager, str):
            window_manager = WINDOW_MANAGERS[window_manager]
        self.want_window_manager = window_manager or None
        self.want_accessibility = accessibility
        self.display_name = None
        self.bus_address = None
        self.x = None  # an Xlib connection for the test's own questions
        self._processes = []
        self._programs = []
        self._dir = None

    # -- the servers ---------------------------------------------------------------------------

    def __enter__(self):
        self._dir = tempfile.mkdtemp(prefix="tema12-desktop-")
        try:
            for private in ("home", "runtime"):  # see base_environment
                os.mkdir(self.path(private), mode=0o700)
            self._start_display()
            # Without a bus of its own a Qt program starts one through dbus-launch, which
            # outlives it by seconds, or, where dbus-launch is missing, leaks what libdbus made
            # for it; the window manager and the accessibility bus need one anyway.
            self._start_session_bus()
            if self.want_window_manager:
                self._start_window_manager()
            if self.want_accessibility:
                self.start_accessibility_bus()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        for program in reversed(self._programs):
            program.end()
        if self.x is not None:
            try:
                self.x.close()
            except Exception:  # the server may already be gone
                pass
            self.x = None
        for process in reversed(self._processes):
            _end_group(process)
        self._processes.clear()
        if self._dir:
            shutil.rmtree(self._dir, ignore_errors=True)
            self._dir = None
        return False

    def path(self, name):
        """A path inside the session's private directory."""
        return os.path.join(self._dir, name)

    def base_environment(self):
        """The environment a program of this session runs in: a private home and runtime
        directory, the display and the buses, and no variable of the caller's own desktop."""
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                            "AT_SPI_BUS_ADDRESS", "XAUTHORITY", "QT_QPA_PLATFORM",
                            "QT_QPA_PLATFORMTHEME", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP")}
        home = self.path("home")
        env.update(HOME=home, XDG_RUNTIME_DIR=self.path("runtime"),
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"))
        if self.display_name:
            env["DISPLAY"] = self.display_name
        if "ASAN_OPTIONS" in env:
            # A sanitized build: the X keyboard library reads keymap names with strndup from
            # buffers that hold no terminating NUL, which strict string checks report as
            # overflows of the program's own.
            env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        if self.bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        return env

    def _environment(self, env):
        """The session's environment with env laid over it; a name env gives None is left out.
        A locale env sets (LANG, LANGUAGE or an LC_ variable, given a value) is the whole
        locale: every other locale variable of the session's is left out. Python itself may have put LC_CTYPE=C.UTF-8
        into the test's environment, started with no locale (PEP 538), and a LANG alone would
        not outweigh it."""
        env = env or {}
        full_env = self.base_environment()
        if any(_is_locale_variable(name) and value is not None for name, value in env.items()):
            full_env = {k: v for k, v in full_env.items() if not _is_locale_variable(k)}
        full_env.update(env)
        return {name: value for name, value in full_env.items() if value is not None}

    def spawn(self, argv, env=None, pass_fds=(), pipes=False, log_name=None):
        """Starts a helper process of the session (ended with it) in the session's environment
        plus env; its output goes to a log file of the session's directory (log_name, or the
        name of its executable). With pipes, its standard input and output are pipes to the
        caller instead, and only its standard error goes to the log."""
        full_env = self._environment(env)
        log = open(self.log_path(log_name or os.path.basename(argv[0])), "ab")
        try:
            process = subprocess.Popen(argv, env=full_env,
                                       stdin=subprocess.PIPE if pipes else subprocess.DEVNULL,
                                       stdout=subprocess.PIPE if pipes else log,
                                       stderr=log if pipes else subprocess.STDOUT,
                                       pass_fds=pass_fds,
                                       preexec_fn=_own_group_dying_with_parent)
        except FileNotFoundError:
            raise SessionError(f"{argv[0]} is not installed: the desktop tests need it") from None
        finally:
            log.close()
        self._processes.append(process)
        return process

    def end(self, process):
        """Ends a helper process of the session before the session ends, by its process group."""
        _end_group(process)

    def end_x_server(self):
        """Ends the session's X server under the programs that still use it."""
        self.end(next(p for p in self._processes if "Xvfb" in str(p.args)))

    def log_path(self, name):
        """The file a helper process of the session writes to, by the name of its executable (or
        the log_name it was spawned with)."""
        return self.path(name + ".log")

    def log(self, name):
        """What a helper process of the session wrote, by the name of its executable."""
        return read_text(self.log_path(name))

    def _read_line(self, fd, what):
        # The servers say they are ready by writing one line (a display number, a bus address).
        line = read_reported_line(fd, SERVER_START_SECONDS)
        if not line:
            raise SessionError(f"{what} did not start:\n{self.log(what)}")
        return line

    def _start_reporting(self, argv, what):
        read_end, write_end = os.pipe()
        try:
            self.spawn([a.format(fd=write_end) for a in argv], pass_fds=(write_end,))
            os.close(write_end)
            write_end = -1
            return self._read_line(read_end, what)
        finally:
            os.close(read_end)
            if write_end >= 0:
                os.close(write_end)

    def _start_display(self):
        # The X server; a session of another kind (wayland_session) starts its own display.
        try:
            number = self._start_reporting(
                xvfb_command(f"{self.width}x{self.height}x24", "{fd}", "-noreset"), "Xvfb")
        except SessionError as e:
            raise SessionError(f"no X server for the desktop tests (Debian package xvfb): {e}")
        self.display_name = ":" + number
        try:
            self.x = xdisplay.Display(self.display_name)
        except Exception as e:
            raise SessionError(f"the X server on {self.display_name} does not answer: {e}") from e

    def _start_session_bus(self):
        self.bus_address = self._start_reporting(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile",
             f"--address=unix:dir={self._dir}", "--print-address={fd}"], "dbus-daemon")

    def _start_window_manager(self):
        manager = self.want_window_manager
        process = self.spawn(manager.argv, env=manager.env, log_name=manager.name)
        log_path = self.log_path(manager.name)
        ready = self.window_manager_name if manager.ewmh else self._root_redirected
        wait_while_running(process, f"{manager.name} did not take the screen", ready,
                           SERVER_START_SECONDS, log_path)
        if not manager.frames:
            return
        # A manager may name itself before it has finished starting, and a window mapped
        # meanwhile stays unmapped for good. Windows of the session's own are mapped until one is
        # framed: then the manager maps what it is asked to.
        screen = self.x.screen()
        wait_while_running(process, f"{manager.name} framed no window",
                           lambda: self._framed_by_window_manager(screen), SERVER_START_SECONDS,
                           log_path)

    def _root_redirected(self):
        """Whether a client redirects the mapping of top-level windows: a window manager runs,
        with or without the desktop standard."""
        masks = self.x.screen().root.get_attributes().all_event_masks
        return bool(masks & X.SubstructureRedirectMask)

    def _framed_by_window_manager(self, screen, seconds=0.25):
        """Whether a window mapped now is framed (reparented) within seconds."""
        probe = screen.root.create_window(0, 0, 1, 1, 0, screen.root_depth)
        # At a position of its own: without one, twm has the user place the window by hand.
        probe.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.PPosition, x=0, y=0)
        probe.map()
        self.x.flush()
        try:
            deadline = time.monotonic() + seconds
            while time.monotonic() < deadline:
                if probe.query_tree().parent.id != screen.root.id:
                    return True
                time.sleep(POLL_SECONDS)
            return False
        finally:
            probe.destroy()
            self.x.sync()

    def window_manager_name(self):
        """The name the running window manager gives itself, or None without one."""
        root = self.x.screen().root
        check = self._property(root, "_NET_SUPPORTING_WM_CHECK", X.AnyPropertyType)
        if not check:
            return None
        return self.window_title(self.x.create_resource_object("window", check[0]))

    def start_accessibility_bus(self):
        """Starts the accessibility bus, enabled (at start with accessibility=True, or later as
        a screen reader started after the program brings it)."""
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if not os.access(launcher, os.X_OK):
            raise SessionError("at-spi-bus-launcher is not installed (Debian package "
                               "at-spi2-core): no accessibility bus")
        # Enabled as it registers: a Qt program already running looks at the bus once, then.
        process = self.spawn([launcher, "--launch-immediately", "--a11y=1"])
        wait_while_running(process, "the accessibility bus did not answer",
                           self.accessibility_bus_address, SERVER_START_SECONDS,
                           self.log_path("at-spi-bus-launcher"))
        self.set_accessibility_enabled(True)

    def dbus_send(self, *args, bus=None):
        """Runs dbus-send on the session bus (or the given address); its output, or
        SessionError when the bus answers with an error or cannot be reached."""
        return self._run_tool("dbus-send", f"--bus={bus or self.bus_address}", "--print-reply",
                              *args)

    def accessibility_bus_address(self):
        """The accessibility bus's address, or None while the session bus has none to give."""
        try:
            reply = self.dbus_send("--dest=org.a11y.Bus", "/org/a11y/bus",
                                   "org.a11y.Bus.GetAddress")
        except SessionError:  # no one holds the bus's name yet
            return None
        if '"' not in reply:
            return None
        return reply.split('"')[1]

    def accessibility_reader(self):
        """An AccessibilityReader on this session's accessibility bus."""
        return AccessibilityReader(self)

    def set_accessibility_enabled(self, enabled):
        """Says on the session bus that assistive technology listens (or no longer does), as a
        screen reader's start does; toolkits then talk to the accessibility bus. SessionError
        when the bus does not take it."""
        self.dbus_send("--dest=org.a11y.Bus", "/org/a11y/bus",
                       "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                       "string:IsEnabled", f"variant:boolean:{'true' if enabled else 'false'}")

    # -- the program ---------------------------------------------------------------------------

    def unused_display(self):
        """A display name that no X server holds: neither its socket nor its lock file exists."""
        for number in range(1000, 2000):
            if not (os.path.exists(f"/tmp/.X11-unix/X{number}") or
                    os.path.exists(f"/tmp/.X{number}-lock")):
                return f":{number}"
        raise SessionError("every display from :1000 to :1999 has a server")

    def start_program(self, env=None, args=(), argv0=None, program=None):
        """Starts the program (the built executable, or program) with the session's environment
        plus env (where a name given None is left out, and a locale env sets is the whole
        locale); argv0 replaces the name it is given as its first argument."""
        path = program or executable()
        full_env = self._environment(env)
        output_path = self.path(f"program-{len(self._programs)}.log")
        with open(output_path, "wb") as log:
            process = subprocess.Popen([argv0 or path, *args], executable=path, env=full_env,
                                       stdin=subprocess.DEVNULL, stdout=log,
                                       stderr=subprocess.STDOUT,
                                       preexec_fn=_own_group_dying_with_parent)
        program = Program(self, process, output_path)
        self._programs.append(program)
        return program

    # -- questions to the X server -------------------------------------------------------------

    def _property(self, window, name, kind):
        try:
            prop = window.get_full_property(self.x.intern_atom(name), kind)
        except xerror.XError:
            return None
        return prop.value if prop else None

    def mapped_window_of(self, pid):
        """The viewable top-level client window of the process pid, or None."""
        windows = self.mapped_windows_of(pid)
        return windows[0] if windows else None

    def mapped_windows_of(self, pid):
        """Every viewable top-level client window of the process pid (the main window, its
        message boxes), in the X server's stacking order from the bottom."""
        pid_atom = self.x.intern_atom("_NET_WM_PID")
        found = []

        def search(window, depth):
            try:
                attrs = window.get_attributes()
                prop = window.get_full_property(pid_atom, X.AnyPropertyType)
                if prop and prop.value and prop.value[0] == pid and \
                        attrs.map_state == X.IsViewable and window.get_wm_name() is not None:
                    found.append(window)
                    return
                children = window.query_tree().children if depth < 3 else []
            except xerror.XError:  # windows come and go while we look
                return
            for child in children:
                search(child, depth + 1)
        self.x.sync()
        search(self.x.screen().root, 0)
        return found

    def focused_window_of(self, pid):
        """The id of the top-level window of the process pid that has the keyboard focus: the
        focus is on it, on a window inside it, or on the frame the manager put it in, or it
        follows the pointer into one of these. None when the focus is elsewhere."""
        focus = self.x.get_input_focus().focus
        if focus == X.PointerRoot:
            # Focus follows the pointer (twm between its windows): the keys go to the window
            # under the pointer.
            focus = self.x.screen().root.query_pointer().child
        if not hasattr(focus, "query_tree"):  # no focus at all
            return None
        root = self.x.screen().root.id
        try:
            holders = set()
            window = focus
            while window.id != root:
                holders.add(window.id)
                window = window.query_tree().parent
            for window in self.mapped_windows_of(pid):
                if window.id in holders or self.frame_window(window).id == focus.id:
                    return window.id
        except xerror.XError:  # windows come and go while we look
            pass
        return None

    def window_title(self, window):
        name = self._property(window, "_NET_WM_NAME", self.x.intern_atom("UTF8_STRING"))
        return bytes(name).decode("utf-8", "replace") if name else None

    def client_rect(self, window):
        """(left, top, width, height) of the window's client area on the desktop."""
        geometry = window.get_geometry()
        origin = window.translate_coords(self.x.screen().root, 0, 0)
        return (-origin.x, -origin.y, geometry.width, geometry.height)

    def frame_window(self, window):
        """The window's outermost window: the frame the manager put it in (the child of the
        root that holds it), or the window itself where it has no frame."""
        root = self.x.screen().root.id
        while True:
            parent = window.query_tree().parent
            if parent.id == root:
                return window
            window = parent

    def frame_rect(self, window):
        """(left, top, width, height) of the window's outer rectangle, frame and X border
        included, as the X server has it: whatever the manager says of its frame."""
        geometry = self.frame_window(window).get_geometry()
        border = 2 * geometry.border_width
        return (geometry.x, geometry.y, geometry.width + border, geometry.height + border)

    def window_picture(self, window):
        """What the X server holds of the window's client area, as a Picture."""
        geometry = window.get_geometry()
        image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        if image.depth != 24:
            raise SessionError(f"a window of depth {image.depth}: only 24-bit colour is read")
        return Picture(geometry.width, geometry.height, bytes(image.data))

    def request_close(self, window):
        """A close request as a title bar's close button sends it: through the window manager
        when there is one, else WM_DELETE_WINDOW to the window itself."""
        if self.window_manager_name():
            message = protocol.event.ClientMessage(
                window=window, client_type=self.x.intern_atom("_NET_CLOSE_WINDOW"),
                data=(32, [X.CurrentTime, 2, 0, 0, 0]))
            self.x.screen().root.send_event(
                message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        else:
            message = protocol.event.ClientMessage(
                window=window, client_type=self.x.intern_atom("WM_PROTOCOLS"),
                data=(32, [self.x.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
            window.send_event(message)
        self.x.flush()

    def xdotool(self, *args):
        """Runs xdotool on the session's display (keys, clicks, pointer moves); its output."""
        return self._run_tool("xdotool", *args)

    def _run_tool(self, *argv, env=None):
        """Runs a command of the session to its end, in the session's environment plus env; its
        output, or SessionError with its error output when it fails."""
        argv = [str(a) for a in argv]
        result = subprocess.run(argv, env=self._environment(env), capture_output=True, text=True,
                                timeout=SERVER_START_SECONDS)
        if result.returncode != 0:
            raise SessionError(f"{' '.join(argv)}: {result.stderr.strip()}")
        return result.stdout


class RefusedRequest(SessionError):
    """The accessibility reader answered, but could not do what it was asked: no such program
    or node on the bus (yet), or an error of the bus."""


class AccessibilityReader:
    """The session's programs as a screen reader reads them from the accessibility bus: their
    tree of accessible objects, their actions and the events they send. The reading is done by
    atspi_reader.py (pyatspi, Debian's python3-pyatspi) in a process of the session, which
    ends with it; see that module for what a node holds.

        reader = session.accessibility_reader()
        window = reader.tree(program.pid)["children"][0]
        spinner = find_node(window, role=Role.SPIN_BUTTON)
        reader.action(program.pid, spinner["path"], "Increase")
        reader.listen("object:state-changed:focused"); ... reader.events(wait=5, count=1)
    """

    REPLY_SECONDS = 30

    def __init__(self, session):
        address = session.accessibility_bus_address()
        if not address:
            raise SessionError("the session has no accessibility bus to read")
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_reader.py")
        self.process = session.spawn(["/usr/bin/python3", "-B", script],
                                     env={"AT_SPI_BUS_ADDRESS": address}, pipes=True,
                                     log_name="atspi_reader")
        self.session = session

    def request(self, op, **fields):
        """Sends one request; its answer. RefusedRequest with the reader's own message when it
        answers that it could not do it; SessionError when it gives no answer."""
        if self.process.poll() is not None:
            raise SessionError(f"the accessibility reader ended:\n{self.session.log('atspi_reader')}")
        line = json.dumps(dict(op=op, **fields), ensure_ascii=False) + "\n"
        self.process.stdin.write(line.encode())
        self.process.stdin.flush()
        ready, _, _ = select.select([self.process.stdout], [], [], self.REPLY_SECONDS)
        answer = self.process.stdout.readline() if ready else b""
        if not answer:
            raise SessionError(f"the accessibility reader gave no answer to {op}:\n"
                               f"{self.session.log('atspi_reader')}")
        reply = json.loads(answer)
        if not reply.pop("ok"):
            raise RefusedRequest(f"accessibility reader, {op} {fields}: {reply['error']}")
        return reply

    def tree(self, pid, path=(), depth=-1):
        """The node at path (child indexes) under the program's application object, with its
        descendants to depth (all of them when negative)."""
        return self.request("tree", pid=pid, path=list(path), depth=depth)["node"]

    def wait_for_tree(self, pid, seconds=SERVER_START_SECONDS):
        """The program's tree once its window is on the bus. Until then the reader answers
        that the program is not there, or shows it without a window; a reader that fails
        otherwise fails the wait at once."""
        def window_shown():
            try:
                return self.tree(pid, depth=1).get("children")
            except RefusedRequest:
                return None
        wait_until(window_shown, seconds, "the program's window did not appear on the bus")
        return self.tree(pid)

    def action(self, pid, path, name):
        """Does the action of that name of the node at path."""
        return self.request("action", pid=pid, path=list(path), name=name)["done"]

    def listen(self, *types):
        """Collects from now on the events of these AT-SPI types ("object:state-changed:focused",
        "focus:", ...)."""
        self.request("listen", types=list(types))

    def events(self, wait=0, type=None, count=1):
        """The events collected since the last call, after waiting up to wait seconds until
        count of them are of type (a prefix of the event's type)."""
        return self.request("events", wait=wait, type=type, count=count)["events"]


def find_nodes(node, **match):
    """The nodes of the tree, node included, whose fields equal all of match (role="table
    cell", name=...); a callable value is a test of the field instead."""
    found = []

    def matches(n):
        for key, wanted in match.items():
            value = n.get(key)
            if not (wanted(value) if callable(wanted) else value == wanted):
                return False
        return True

    def walk(n):
        if matches(n):
            found.append(n)
        for child in n.get("children", ()):
            walk(child)
    walk(node)
    return found


def find_node(node, **match):
    """The one node that find_nodes finds; AssertionError when there are none or several."""
    found = find_nodes(node, **match)
    if len(found) != 1:
        raise AssertionError(f"{len(found)} nodes match {match}: "
                             f"{[(n['role'], n['name']) for n in found]}")
    return found[0]


LIBFAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"


class FakeClock:
    """A wall clock of the program's own, ahead of or behind the real one by an offset that the
    test can change while the program runs, as setting the system clock would (libfaketime,
    Debian package libfaketime). The monotonic clock, which Qt's timers use, stays real.

        clock = FakeClock(session, seconds_ahead)
        program = session.start_program(env=clock.environment())
        clock.set(other_seconds_ahead)
    """

    def __init__(self, session, seconds_ahead=0):
        if not os.path.exists(LIBFAKETIME):
            raise SessionError(f"{LIBFAKETIME} is not installed (Debian package libfaketime)")
        self.path = session.path(f"faketime-{id(self)}")
        self.set(seconds_ahead)

    def set(self, seconds_ahead):
        """Moves the program's wall clock to seconds_ahead of the real one, at once."""
        self.seconds_ahead = int(seconds_ahead)
        temporary = self.path + ".new"
        with open(temporary, "w") as f:
            f.write(f"{self.seconds_ahead:+d}\n")
        os.replace(temporary, self.path)  # never read half written

    def now(self):
        """The program's wall clock, in seconds since 1970."""
        return time.time() + self.seconds_ahead

    def environment(self):
        return {"LD_PRELOAD": LIBFAKETIME, "FAKETIME_TIMESTAMP_FILE": self.path,
                "FAKETIME_NO_CACHE": "1", "FAKETIME_DONT_FAKE_MONOTONIC": "1"}


class StoppedClock(FakeClock):
    """The program's wall clock standing still at a local time of one day ("2026-12-25",
    "12:58:48") that the test moves with set(text); Qt's timers keep to the real monotonic clock,
    so the clock's label still ticks and shows each time the test sets."""

    def __init__(self, session, day, text):
        self.day = day
        super().__init__(session, text)

    def set(self, text):
        self.seconds_ahead = 0
        temporary = self.path + ".new"
        with open(temporary, "w") as f:
            f.write(f"{self.day} {text}\n")  # no "@": a time that stands
        os.replace(temporary, self.path)

    def walk(self, session, window, area, texts):
        """Sets the clock to each text in turn, each once the area of the window (left, top,
        width, height in the client area) changed after the one before, as the clock's label
        does at its next tick; the area's pictures by text."""
        def picture():
            return session.window_picture(window).area(*area)
        shown = wait_until_steady(picture, 10, "the window did not settle", every=0.3)
        pictures = {}
        for text in texts:
            self.set(text)

            def changed(before=shown):
                now = picture()
                return now if now != before else None
            shown = pictures[text] = wait_until(changed, 5, f"the window did not show {text}",
                                                every=0.05)
        return pictures


class Picture:
    """Pixels of a window, 32 bits each, blue, green, red and one unused byte, row by row (a
    24-bit visual on a little-endian X server)."""

    def __init__(self, width, height, data):
        self.width = width
        self.height = height
        self.data = data

    def pixel(self, x, y):
        """(red, green, blue) of one pixel."""
        i = (y * self.width + x) * 4
        return (self.data[i + 2], self.data[i + 1], self.data[i])

    def pixels(self, left, top, width, height):
        """The (red, green, blue) of every pixel of a rectangle, row by row."""
        return [self.pixel(x, y) for y in range(top, top + height)
                for x in range(left, left + width)]

    def area(self, left, top, width, height):
        """The pixels of a rectangle, as a Picture of their own."""
        row = self.width * 4
        return Picture(width, height, b"".join(
            self.data[y * row + left * 4:y * row + (left + width) * 4]
            for y in range(top, top + height)))

    def __eq__(self, other):
        if not isinstance(other, Picture):
            return NotImplemented
        return (self.width, self.height, self.data) == (other.width, other.height, other.data)

    def changed_area(self, other):
        """(left, top, right, bottom) around the pixels that differ in a picture of the same
        size, or None."""
        xs, ys = [], []
        row_bytes = self.width * 4
        for y in range(self.height):
            row = slice(y * row_bytes, (y + 1) * row_bytes)
            if self.data[row] != other.data[row]:
                for x in range(self.width):
                    if self.pixel(x, y) != other.pixel(x, y):
                        xs.append(x)
                        ys.append(y)
        return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def mapped_libraries(pid):
    """The file names of the shared libraries (and other files) the process has mapped."""
    with open(f"/proc/{pid}/maps") as f:
        return {line.split()[-1].rsplit("/", 1)[-1] for line in f if "/" in line}


def relative_luminance(rgb):
    """The relative luminance of an sRGB colour, (red, green, blue) from 0 to 255."""
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(c) for c in rgb)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast_ratio(a, b):
    """The contrast ratio of two colours by the Web Content Accessibility Guidelines: 1 to 21."""
    la, lb = relative_luminance(a), relative_luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def caption_contrast(pixels):
    """For the pixels of an area that holds text on a flat background: the background (the most
    common colour), the text's colour (the pixel that contrasts most with it) and their
    contrast ratio."""
    counts = {}
    for rgb in pixels:
        counts[rgb] = counts.get(rgb, 0) + 1
    background = max(counts, key=counts.get)
    text = max(counts, key=lambda rgb: contrast_ratio(rgb, background))
    return background, text, contrast_ratio(text, background)


class TimeLimit:
    """Raises TimeoutError in the test after seconds, so that the session's clean-up runs
    before the test runner would kill the whole test."""

    def __init__(self, seconds):
        self.seconds = seconds

    def __enter__(self):
        def expired(signum, frame):
            raise TimeoutError(f"the test ran longer than {self.seconds} s")
        self._previous = signal.signal(signal.SIGALRM, expired)
        signal.alarm(self.seconds)
        return self

    def __exit__(self, *exc):
        signal.alarm(0)
        signal.signal(signal.SIGALRM, self._previous)
        return False
