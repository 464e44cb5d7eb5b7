// The window as the cells and the page handler see it: what a page asks of the
// window that shows it (title, links, page colours and picture, status text,
// cursors, borders) and how cell coordinates become window coordinates. The HTML
// window implements it; WispHtmlNullWindow (htmlwindow_null.h) stands in where there
// is no window on the screen.
#ifndef WISP_HTMLWINDOW_INTERFACE_H
#define WISP_HTMLWINDOW_INTERFACE_H

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/cursor.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;
class WispHtmlCell;
class WispHtmlLinkInfo;

// The window as the cells and the page handler see it.
class WispHtmlWindowInterface {
 public:
  // Kinds of mouse cursor.
  enum : int { kCursorDefault = 0, kCursorLink = 1, kCursorText = 2 };

  virtual ~WispHtmlWindowInterface() = default;
  virtual void SetHTMLWindowTitle(const wxString& title) = 0;
  virtual void OnHTMLLinkClicked(const WispHtmlLinkInfo& link) = 0;
  virtual int OnHTMLOpeningURL(int kind, const wxString& url, wxString* redirect) const = 0;
  virtual wxPoint HTMLCoordsToWindow(WispHtmlCell* cell, const wxPoint& pos) const = 0;
  virtual wxWindow* GetHTMLWindow() = 0;
  virtual wxColour GetHTMLBackgroundColour() const = 0;
  virtual void SetHTMLBackgroundColour(const wxColour& colour) = 0;
  virtual void SetHTMLBackgroundImage(const wxBitmap& bitmap, int repeat) = 0;
  virtual void SetHTMLStatusText(const wxString& text) = 0;
  virtual wxCursor GetHTMLCursor(int kind) const = 0;
  // The blank margin around the page, in pixels, that the page's body asks for.
  virtual void SetHTMLBorders(int pixels) = 0;
};

#endif  // WISP_HTMLWINDOW_INTERFACE_H
