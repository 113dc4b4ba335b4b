/* Writing a window's pixels as a PPM picture, for checking by eye what a tool saw. */
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

/* Writes the image to the file the environment variable names; nothing when it is unset or
 * empty, or when the file cannot be opened. */
void dump_image_to(const char* variable, XImage* img);
