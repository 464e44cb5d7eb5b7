// A picture of part of the screen as the X server holds it.
#ifndef TESTS_APP_PROGRAM_SCREEN_CAPTURE_H_
#define TESTS_APP_PROGRAM_SCREEN_CAPTURE_H_

#include <wx/gdicmn.h>
#include <wx/image.h>

// The pixels of rect (screen coordinates), read over a connection of its own to the
// display; an empty image when the display cannot be read.
wxImage captureScreen(const wxRect& rect);

#endif  // TESTS_APP_PROGRAM_SCREEN_CAPTURE_H_
