/*
 * Copies a rectangle of the X root window into a wxImage pixel by pixel, splitting each pixel
 * value by the colour masks of the fetched XImage.
 */
#include "screen_capture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The byte of a channel of pixel under mask (8 bits a channel).
unsigned char channel(unsigned long pixel, unsigned long mask) {
  // An empty mask has no set bit, so the loop below would find no end.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1UL) == 0) ++shift;
  // With mask 0xff00 the shift is 8, and pixel 0x123456 gives 0x34.
  return static_cast<unsigned char>((pixel & mask) >> shift);
}

}  // namespace

wxImage captureScreen(const wxRect& rect) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return wxImage();
  XImage* shot = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y,
                           static_cast<unsigned>(rect.width), static_cast<unsigned>(rect.height),
                           AllPlanes, ZPixmap);
  wxImage picture;
  // Without a shot the picture stays empty, but the display is still closed.
  if (shot != nullptr) {
    picture.Create(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
      for (int x = 0; x < rect.width; ++x) {
        const unsigned long pixel = XGetPixel(shot, x, y);
        picture.SetRGB(x, y, channel(pixel, shot->red_mask), channel(pixel, shot->green_mask),
                       channel(pixel, shot->blue_mask));
      }
    }
    XDestroyImage(shot);
  }
  XCloseDisplay(display);
  return picture;
}
