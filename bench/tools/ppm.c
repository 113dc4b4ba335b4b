/*
 * Writes a binary PPM: a text header, then three bytes a pixel, row by row from the top.
 */
#include "ppm.h"

#include <stdio.h>
#include <stdlib.h>

void dump_image_to(const char* variable, XImage* img) {
    const char* path = getenv(variable);
    FILE* f = path && *path ? fopen(path, "wb") : NULL;
    if (!f)
        return;
    fprintf(f, "P6\n%d %d\n255\n", img->width, img->height);
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            unsigned long p = XGetPixel(img, x, y);
            /* A pixel of 0x336699 gives 0x33, 0x66, 0x99; each cast drops the higher bits. */
            unsigned char rgb[3] = {(unsigned char)(p >> 16), (unsigned char)(p >> 8),
                                    (unsigned char)p};
            fwrite(rgb, 1, 3, f);
        }
    fclose(f);
}
