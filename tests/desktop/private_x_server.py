"""A private virtual X server: Xvfb on a display number it picks itself (-displayfd), on a local
socket only. The one way the project starts one, for the desktop session (desktop_session.py)
and, from the command line, for the benchmark's and the scripts' shells
(scripts/private-xvfb.sh):

    python3 tests/desktop/private_x_server.py DIR [WIDTHxHEIGHTxDEPTH]   (default 1024x768x24)

starts one that takes only the cookie in DIR/xauthority and writes to DIR/xvfb.log, leading a
process group of its own, so that it does not get the terminal's Ctrl+C before the script has
finished with it, and so that ending the group ends it. Once the server has chosen its display
and the cookie is written for it, prints "DISPLAY PID" and leaves it running; the caller ends
it by that id (process_groups.py). When the server does not start, it ends it itself, says why
and exits with 1. Needs the Debian packages xvfb and xauth.
"""

import os
import select
import subprocess
import sys
import time

START_SECONDS = 10


def xvfb_command(screen, display_fd, *options):
    """Xvfb's command line: a screen of WIDTHxHEIGHTxDEPTH, the display number written to the
    descriptor display_fd, no TCP."""
    return ["Xvfb", "-displayfd", str(display_fd), "-screen", "0", screen, "-nolisten", "tcp",
            *options]


def read_reported_line(fd, seconds):
    """The line a server writes to fd to say it is ready (a display number), or "" when it
    closes fd first or writes none within seconds."""
    line = b""
    deadline = time.monotonic() + seconds
    while not line.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], max(deadline - time.monotonic(), 0))
        chunk = os.read(fd, 256) if ready else b""
        if not chunk:
            return ""
        line += chunk
    return line.decode(errors="replace").strip()


def _add_cookie(authority, display, cookie):
    subprocess.run(["xauth", "-q", "-f", authority, "add", display, ".", cookie], check=True)


def start(directory, screen):
    """Starts the server as the module says; (display, pid), or None once it has said why not."""
    from process_groups import end_groups

    authority = os.path.join(directory, "xauthority")
    log_path = os.path.join(directory, "xvfb.log")
    # The server takes every cookie in its authority file whatever display the entry names; the
    # display number is known only once the server has chosen a free one.
    cookie = os.urandom(16).hex()
    open(authority, "w").close()
    _add_cookie(authority, ":0", cookie)
    read_end, write_end = os.pipe()
    with open(log_path, "wb") as log:
        process = subprocess.Popen(xvfb_command(screen, write_end, "-auth", authority),
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                   pass_fds=(write_end,), start_new_session=True)
    os.close(write_end)
    try:
        number = read_reported_line(read_end, START_SECONDS)
    finally:
        os.close(read_end)
    if not number:
        if process.poll() is None:
            print(f"Xvfb did not start within {START_SECONDS} s", file=sys.stderr)
        with open(log_path, encoding="utf-8", errors="replace") as log:
            sys.stderr.write(log.read())
        end_groups([process.pid], 1.0, lambda _: process.poll() is not None)
        return None
    display = ":" + number
    _add_cookie(authority, display, cookie)
    return display, process.pid


def main(arguments):
    if len(arguments) not in (1, 2):
        print("usage: private_x_server.py DIR [WIDTHxHEIGHTxDEPTH]", file=sys.stderr)
        return 2
    try:
        started = start(arguments[0], arguments[1] if len(arguments) == 2 else "1024x768x24")
    except (OSError, subprocess.CalledProcessError) as e:
        print(f"no private X server: {e}", file=sys.stderr)
        return 1
    if started is None:
        return 1
    print(*started)
    return 0


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    sys.exit(main(sys.argv[1:]))
