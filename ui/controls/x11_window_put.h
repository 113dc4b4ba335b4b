#pragma once
// Pixels of the window's backing store put straight into its X11 window with one request.
//
// A flush through Qt of a rectangle just copied into the backing store (window_pixels.h)
// uploads it into Qt's own server-side picture of the window, then copies it from there into
// the window: clipping, a picture upload, a copy, and Qt's region arithmetic on the way, every
// second for a digit or two. The same bytes can go into the window in one PutImage: the
// rectangle is still marked as painted in Qt's backing store, and Qt uploads every rectangle
// so marked before it next shows anything from its own picture (an expose, a repaint), so that
// picture never shows pixels older than the window's.
//
// Only where the server takes the backing store's bytes exactly as Qt would send them: a true
// colour visual of 24 or 32 bits whose red, green and blue lie where the image has them, 32
// bits a pixel on rows padded to 32 bits, the image's byte order, a request the server accepts
// in size, and a first request of the window's that the server answered without an error.

class QImage;
class QRect;
class QWindow;

namespace ui {

// Puts pixels, in the format of the window's backing store, at a rectangle of the window in
// device pixels, and sends the request to the server. False, with nothing sent, where the
// platform is not X11 or the window's visual does not take the bytes as they are: the caller
// flushes through Qt instead.
bool PutIntoX11Window(QWindow* window, const QRect& device, const QImage& pixels);

} // namespace ui
