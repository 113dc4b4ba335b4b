/* The floor: a 480 x 480 Xlib window that paints a frame and a line of text on every Expose,
 * with no toolkit at all. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdio.h>
#include <string.h>
#include <unistd.h>

/* Sets the window up over one X connection, then blocks in an event loop that redraws on Expose
   and ends when the window manager asks for a close. */
enum { Size = 480 };

int main(void) {
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fputs("bare_xlib: cannot open display\n", stderr);
        return 1;
    }
    int screen = DefaultScreen(dpy);
    Window root = RootWindow(dpy, screen);
    int x = (DisplayWidth(dpy, screen) - Size) / 2;
    int y = (DisplayHeight(dpy, screen) - Size) / 2;
    unsigned long white = WhitePixel(dpy, screen), black = BlackPixel(dpy, screen);
    Window w = XCreateSimpleWindow(dpy, root, x, y, Size, Size, 0, black, white);

    XStoreName(dpy, w, "bare_xlib");
    /* Xlib takes format 32 data as an array of longs, even where a long has 64 bits. */
    unsigned long pid = (unsigned long)getpid();
    XChangeProperty(dpy, w, XInternAtom(dpy, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, (unsigned char*)&pid, 1);
    Atom wm_delete = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(dpy, w, &wm_delete, 1);
    /* Selected before the window is mapped, or the first Expose could be missed. */
    XSelectInput(dpy, w, ExposureMask | StructureNotifyMask);
    GC gc = XCreateGC(dpy, w, 0, NULL);
    XMapWindow(dpy, w);

    const char* text = "Hello";
    for (;;) {
        XEvent ev;
        XNextEvent(dpy, &ev);
        /* Of a run of Expose events with counts 2, 1, 0 only the last draws. */
        if (ev.type == Expose && ev.xexpose.count == 0) {
            XSetForeground(dpy, gc, black);
            /* The outline covers 471 + 1 pixels, 4 to 475, which leaves 4 free on each side. */
            XDrawRectangle(dpy, w, gc, 4, 4, Size - 9, Size - 9);
            XDrawString(dpy, w, gc, 12, 24, text, (int)strlen(text));
            XFlush(dpy);
        } else if (ev.type == ClientMessage && (Atom)ev.xclient.data.l[0] == wm_delete) {
            break;
        }
    }
    XFreeGC(dpy, gc);
    XDestroyWindow(dpy, w);
    XCloseDisplay(dpy);
    return 0;
}
