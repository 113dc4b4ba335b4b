/* Prints an FNV-1a hash of a rectangle of a window's pixels on the X display named by DISPLAY,
 * to tell whether a part of a window changed between two moments.
 *
 *   pixel_hash WINDOW X Y W H
 *
 * PIXEL_HASH_DUMP=FILE keeps the rectangle as a PPM picture. */
#include "ppm.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

/* A window can vanish between the caller's look and this read: the read then fails. */
static int ignore_x_error(Display* dpy, XErrorEvent* e) {
    (void)dpy;
    (void)e;
    return 0;
}

int main(int argc, char** argv) {
    if (argc != 6) {
        fprintf(stderr, "usage: pixel_hash WINDOW X Y W H\n");
        return 2;
    }
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "pixel_hash: cannot open display\n");
        return 1;
    }
    XSetErrorHandler(ignore_x_error);
    Window w = (Window)strtoul(argv[1], NULL, 0);
    XImage* img = XGetImage(dpy, w, atoi(argv[2]), atoi(argv[3]), (unsigned)atoi(argv[4]),
                            (unsigned)atoi(argv[5]), AllPlanes, ZPixmap);
    if (!img) {
        fprintf(stderr, "pixel_hash: cannot read the window's pixels\n");
        XCloseDisplay(dpy);
        return 1;
    }
    dump_image_to("PIXEL_HASH_DUMP", img);
    uint64_t h = 1469598103934665603ULL;
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            h ^= XGetPixel(img, x, y) & 0xffffff;
            h *= 1099511628211ULL;
        }
    printf("%016llx\n", (unsigned long long)h);
    XDestroyImage(img);
    XCloseDisplay(dpy);
    return 0;
}
