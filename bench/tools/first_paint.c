/* Launches a program and times its start on the X display named by DISPLAY.
 *
 *   first_paint [--rss-at MS] [--signal-at-paint SIG] [--timeout MS] [--poll-ms MS] -- PROG ARGS
 *
 * The launcher forks; the child reads the monotonic clock just before execvp and sends the
 * reading through a close-on-exec pipe, so every time below counts from the exec itself.
 * Before the fork the launcher listens for map events on the root window and creates a
 * Damage object on it, so nothing the program draws can come before the launcher is ready.
 *
 * mapped: the first MapNotify of a top-level, non-override-redirect window (the display is the
 *         program's alone; a _NET_WM_PID of another process gives a warning= line). Under a
 *         window manager, which puts each such window into a frame of its own, it is the first
 *         MapNotify of a window that was reparented: the program's, not the manager's frame.
 * painted: the first moment the window's pixels are not one flat colour. Every Damage event
 *         on the root triggers a read of the window's pixels (XShmGetImage, or XGetImage when
 *         the server has no MIT-SHM); a slow poll (--poll-ms, default 100)
 *         is a safety net only, and the output says which of the two saw the frame.
 *
 * Output, one key=value a line on stdout: pid, wid, mapped_us, paint_us, paint_by, confirm_us
 * (how long after paint_us the pixels were read and found not flat: the bound of the error), then
 * rss_kb (VmRSS read at --rss-at ms after the exec, when asked), then "ready". The launcher
 * then drops its X connection (so it costs the server nothing while the program idles) and
 * waits for the child, passing SIGTERM/SIGINT/SIGHUP on; last it prints exit=STATUS.
 * --signal-at-paint sends the signal to the child as soon as the frame is seen (used to end a
 * callgrind run at first paint).
 *
 * The launcher makes itself a session and process-group leader, so the caller can end it and
 * the program together with one kill of the group. */
#define _GNU_SOURCE
#include "ppm.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static volatile pid_t child_pid = 0;
static volatile sig_atomic_t got_signal = 0;

static int64_t now_ns(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (int64_t)ts.tv_sec * 1000000000 + ts.tv_nsec;
}

static void sleep_until(int64_t deadline_ns) {
    for (;;) {
        int64_t left = deadline_ns - now_ns();
        if (left <= 0 || got_signal)
            return;
        struct timespec ts = {(time_t)(left / 1000000000), (long)(left % 1000000000)};
        nanosleep(&ts, NULL);
    }
}

static void pass_on(int sig) {
    got_signal = sig;
    if (child_pid > 0)
        kill(child_pid, sig);
}

/* A window can vanish between an event and the request that follows it: note, go on. */
static int ignore_x_error(Display* dpy, XErrorEvent* e) {
    (void)dpy;
    (void)e;
    return 0;
}

static int is_flat(XImage* img) {
    if (img->width <= 0 || img->height <= 0)
        return 1;
    unsigned long first = XGetPixel(img, 0, 0) & 0xffffff;
    if (img->bits_per_pixel == 32) {
        for (int y = 0; y < img->height; ++y) {
            const uint32_t* row = (const uint32_t*)(img->data + (size_t)y * img->bytes_per_line);
            for (int x = 0; x < img->width; ++x)
                if ((row[x] & 0xffffff) != first)
                    return 0;
        }
        return 1;
    }
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x)
            if ((XGetPixel(img, x, y) & 0xffffff) != first)
                return 0;
    return 1;
}

/* FIRST_PAINT_DUMP=FILE keeps the frame that counted as the first paint, as a PPM picture, to
 * check what the launcher saw. */
static void dump_frame(XImage* img) {
    dump_image_to("FIRST_PAINT_DUMP", img);
}

/* The window's pixels are read through shared memory when the server offers MIT-SHM: one round
 * trip with no pixel data on the socket, so a check takes a fraction of a millisecond and a
 * frame drawn meanwhile is noticed that much sooner. The image is made on the first check and
 * made again when the window's size changes. */
static struct {
    XImage* img;
    XShmSegmentInfo info;
    int width, height;
} shm;
static int shm_usable = 0;

static void shm_release(Display* dpy) {
    if (!shm.img)
        return;
    XShmDetach(dpy, &shm.info);
    XDestroyImage(shm.img);
    shmdt(shm.info.shmaddr);
    shm.img = NULL;
}

static XImage* shm_image(Display* dpy, int width, int height) {
    if (shm.img && shm.width == width && shm.height == height)
        return shm.img;
    shm_release(dpy);
    int screen = DefaultScreen(dpy);
    XImage* img =
        XShmCreateImage(dpy, DefaultVisual(dpy, screen), (unsigned)DefaultDepth(dpy, screen),
                        ZPixmap, NULL, &shm.info, (unsigned)width, (unsigned)height);
    if (!img)
        return NULL;
    shm.info.shmid =
        shmget(IPC_PRIVATE, (size_t)img->bytes_per_line * (size_t)img->height, IPC_CREAT | 0600);
    if (shm.info.shmid < 0) {
        XDestroyImage(img);
        return NULL;
    }
    shm.info.shmaddr = img->data = shmat(shm.info.shmid, NULL, 0);
    shm.info.readOnly = False;
    XShmAttach(dpy, &shm.info);
    XSync(dpy, False);
    shmctl(shm.info.shmid, IPC_RMID, NULL); /* gone once both sides detach */
    shm.img = img;
    shm.width = width;
    shm.height = height;
    return img;
}

/* 1: the window shows more than one colour; 0: flat, or not readable yet. */
static int window_painted(Display* dpy, Window w) {
    static int width = 0, height = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (width == 0 || attempt == 1) {
            XWindowAttributes wa;
            if (!XGetWindowAttributes(dpy, w, &wa) || wa.map_state != IsViewable)
                return 0;
            width = wa.width;
            height = wa.height;
        }
        XImage* img = NULL;
        int own = 0;
        if (shm_usable) {
            img = shm_image(dpy, width, height);
            if (img && !XShmGetImage(dpy, w, img, 0, 0, AllPlanes))
                img = NULL;
        } else {
            img = XGetImage(dpy, w, 0, 0, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
            own = 1;
        }
        if (!img)
            continue; /* the size changed, or the window is not viewable yet: ask again */
        int painted = !is_flat(img);
        if (painted)
            dump_frame(img);
        if (own)
            XDestroyImage(img);
        return painted;
    }
    if (shm_usable) {
        /* Reading through shared memory failed with a size just asked for: the server cannot
         * use the segment. Read over the socket from now on. */
        XWindowAttributes wa;
        if (XGetWindowAttributes(dpy, w, &wa) && wa.map_state == IsViewable) {
            shm_release(dpy);
            shm_usable = 0;
            return window_painted(dpy, w);
        }
    }
    return 0;
}

/* -1 when the window has no _NET_WM_PID. */
static long window_pid(Display* dpy, Window w) {
    Atom pid_atom = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = NULL;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after,
                           &data) == Success &&
        data && n == 1 && format == 32)
        pid = (long)*(unsigned long*)data;
    if (data)
        XFree(data);
    return pid;
}

static long rss_kb(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmRSS: %ld kB", &kb) == 1)
            break;
    fclose(f);
    return kb;
}

static void usage(void) {
    fprintf(stderr, "usage: first_paint [--rss-at MS] [--signal-at-paint SIG] [--timeout MS] "
                    "[--poll-ms MS] -- PROG ARGS\n");
    exit(2);
}

/* Ends a child that did not get as far as its first frame. */
static void give_up(const char* why) {
    printf("error=%s\n", why);
    fflush(stdout);
    if (child_pid > 0) {
        kill(child_pid, SIGTERM);
        for (int i = 0; i < 200 && waitpid(child_pid, NULL, WNOHANG) == 0; ++i)
            usleep(10000);
        kill(child_pid, SIGKILL);
        waitpid(child_pid, NULL, 0);
    }
    exit(1);
}

int main(int argc, char** argv) {
    long rss_at_ms = -1, timeout_ms = 20000, poll_ms = 100;
    int paint_signal = 0;
    int i = 1;
    for (; i < argc; ++i) {
        if (strcmp(argv[i], "--") == 0) {
            ++i;
            break;
        }
        if (i + 1 >= argc)
            usage();
        if (strcmp(argv[i], "--rss-at") == 0)
            rss_at_ms = atol(argv[++i]);
        else if (strcmp(argv[i], "--timeout") == 0)
            timeout_ms = atol(argv[++i]);
        else if (strcmp(argv[i], "--poll-ms") == 0)
            poll_ms = atol(argv[++i]);
        else if (strcmp(argv[i], "--signal-at-paint") == 0)
            paint_signal = atoi(argv[++i]);
        else
            usage();
    }
    if (i >= argc)
        usage();
    char** prog = argv + i;

    setsid(); /* fails harmlessly when already a group leader */
    setvbuf(stdout, NULL, _IOLBF, 0);

    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        printf("error=cannot open display\n");
        return 1;
    }
    XSetErrorHandler(ignore_x_error);
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);
    int damage_event, damage_error;
    if (!XDamageQueryExtension(dpy, &damage_event, &damage_error)) {
        printf("error=no DAMAGE extension\n");
        return 1;
    }
    shm_usable = XShmQueryExtension(dpy) && !getenv("FIRST_PAINT_NO_SHM");
    Window root = DefaultRootWindow(dpy);
    XWindowAttributes root_attributes;
    /* A client redirects the mapping of top-level windows: a window manager runs. */
    const int managed = XGetWindowAttributes(dpy, root, &root_attributes) &&
                        (root_attributes.all_event_masks & SubstructureRedirectMask);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    Damage damage = XDamageCreate(dpy, root, XDamageReportNonEmpty);
    XSync(dpy, False);

    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = pass_on;
    sigaction(SIGTERM, &sa, NULL);
    sigaction(SIGINT, &sa, NULL);
    sigaction(SIGHUP, &sa, NULL);

    int exec_pipe[2];
    if (pipe2(exec_pipe, O_CLOEXEC) != 0) {
        printf("error=pipe: %s\n", strerror(errno));
        return 1;
    }
    pid_t pid = fork();
    if (pid < 0) {
        printf("error=fork: %s\n", strerror(errno));
        return 1;
    }
    if (pid == 0) {
        close(exec_pipe[0]);
        signal(SIGTERM, SIG_DFL);
        signal(SIGINT, SIG_DFL);
        signal(SIGHUP, SIG_DFL);
        int64_t t = now_ns();
        if (write(exec_pipe[1], &t, sizeof t) != (ssize_t)sizeof t)
            _exit(126);
        execvp(prog[0], prog);
        int err = errno;
        if (write(exec_pipe[1], &err, sizeof err) < 0)
            _exit(127);
        _exit(127);
    }
    child_pid = pid;
    close(exec_pipe[1]);
    int64_t t0 = 0;
    if (read(exec_pipe[0], &t0, sizeof t0) != (ssize_t)sizeof t0)
        give_up("no exec time from the child");
    int exec_err = 0;
    if (read(exec_pipe[0], &exec_err, sizeof exec_err) == (ssize_t)sizeof exec_err) {
        printf("error=exec %s: %s\n", prog[0], strerror(exec_err));
        waitpid(pid, NULL, 0);
        return 1;
    }
    close(exec_pipe[0]);
    printf("pid=%d\n", (int)pid);

    const int64_t deadline = t0 + (int64_t)timeout_ms * 1000000;
    Window wid = 0, reparented = 0;
    int64_t mapped = -1, painted = -1;
    const char* painted_by = "";
    while (painted < 0) {
        if (got_signal)
            give_up("interrupted");
        if (waitpid(pid, NULL, WNOHANG) == pid) {
            child_pid = 0;
            give_up("the program exited before its first frame");
        }
        int64_t now = now_ns();
        if (now > deadline)
            give_up("timeout");
        if (!XPending(dpy)) {
            int wait_ms = wid ? (int)poll_ms : 50;
            struct pollfd pfd = {ConnectionNumber(dpy), POLLIN, 0};
            int r = poll(&pfd, 1, wait_ms);
            int64_t check = now_ns();
            if (r == 0 && wid && window_painted(dpy, wid)) {
                painted = check;
                painted_by = "poll";
            }
            if (r <= 0)
                continue;
        }
        while (painted < 0 && XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            int64_t seen = now_ns();
            if (managed && ev.type == CreateNotify && ev.xcreatewindow.parent == root &&
                !ev.xcreatewindow.override_redirect) {
                /* Its own events too, to see it reparented and then mapped inside its frame. */
                XSelectInput(dpy, ev.xcreatewindow.window, StructureNotifyMask);
            } else if (managed && ev.type == ReparentNotify && !reparented &&
                       ev.xreparent.event == ev.xreparent.window) {
                reparented = ev.xreparent.window;
            } else if (managed && ev.type == MapNotify && !wid && ev.xmap.event == reparented &&
                       ev.xmap.window == reparented) {
                wid = reparented;
                mapped = seen;
            } else if (!managed && ev.type == MapNotify && !wid && ev.xmap.event == root &&
                       !ev.xmap.override_redirect) {
                /* The display is the program's alone, so the first top-level window mapped is
                 * its own; the owner is checked after the frame, so that no round trip delays
                 * reading the events that follow. No pixel check here either: what the window
                 * shows at this moment can be left over from before. Whatever the program
                 * draws from now on raises a Damage event, and that is what decides. */
                wid = ev.xmap.window;
                mapped = seen;
            } else if (ev.type == damage_event + XDamageNotify) {
                XDamageSubtract(dpy, damage, None, None);
                if (wid && window_painted(dpy, wid)) {
                    painted = seen;
                    painted_by = "damage";
                }
            }
        }
    }
    if (paint_signal)
        kill(pid, paint_signal);
    const int64_t confirmed = now_ns();
    printf("wid=0x%lx\nmapped_us=%lld\npaint_us=%lld\npaint_by=%s\nconfirm_us=%lld\n",
           (unsigned long)wid, (long long)((mapped - t0) / 1000),
           (long long)((painted - t0) / 1000), painted_by,
           (long long)((confirmed - painted) / 1000));

    long owner = window_pid(dpy, wid);
    if (owner != -1 && owner != (long)pid)
        printf("warning=the window timed belongs to pid %ld\n", owner);

    shm_release(dpy);
    XDamageDestroy(dpy, damage);
    XCloseDisplay(dpy);

    if (rss_at_ms >= 0) {
        sleep_until(t0 + (int64_t)rss_at_ms * 1000000);
        if (!got_signal)
            printf("rss_kb=%ld\n", rss_kb(pid));
    }
    printf("ready\n");

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    child_pid = 0;
    if (WIFEXITED(status))
        printf("exit=%d\n", WEXITSTATUS(status));
    else if (WIFSIGNALED(status))
        printf("exit=signal %d\n", WTERMSIG(status));
    return 0;
}
