// A window interface with no HTML window behind it, for building and drawing pages
// off the screen (the page renderer, the tests): it keeps what a page's body gives
// the window (the border, the background colour, the background picture and how it
// repeats) and does nothing for the rest. Links go nowhere, every location may be
// opened, coordinates stay as they are; the toolkit window it gives out, the parent
// of form widgets, is the one it was made with (none by default).
#ifndef WISP_HTMLWINDOW_NULL_H
#define WISP_HTMLWINDOW_NULL_H

#include "wisp/window/htmlwindow_interface.h"

class WispHtmlNullWindow : public WispHtmlWindowInterface {
 public:
  // page (not owned) may be null.
  explicit WispHtmlNullWindow(wxWindow* page = nullptr) : m_page(page) {}

  void SetHTMLWindowTitle(const wxString&) override {}
  void OnHTMLLinkClicked(const WispHtmlLinkInfo&) override {}
  int OnHTMLOpeningURL(int, const wxString&, wxString*) const override { return 0; }
  wxPoint HTMLCoordsToWindow(WispHtmlCell*, const wxPoint& pos) const override { return pos; }
  wxWindow* GetHTMLWindow() override { return m_page; }
  wxColour GetHTMLBackgroundColour() const override { return m_background; }
  void SetHTMLBackgroundColour(const wxColour& colour) override { m_background = colour; }
  void SetHTMLBackgroundImage(const wxBitmap& bitmap, int repeat) override {
    m_picture = bitmap;
    m_repeat = repeat;
  }
  void SetHTMLStatusText(const wxString&) override {}
  wxCursor GetHTMLCursor(int) const override { return wxCursor(); }
  void SetHTMLBorders(int pixels) override { m_border = pixels; }

  // What the page gave: the border in pixels (0 until the page sets one), the
  // background picture (not OK when none) and its repeat mode (-1 when none).
  int GetHTMLBorders() const { return m_border; }
  const wxBitmap& GetHTMLBackgroundImage() const { return m_picture; }
  int GetHTMLBackgroundRepeat() const { return m_repeat; }

 private:
  wxWindow* m_page;  // not owned
  int m_border = 0;
  wxColour m_background;
  wxBitmap m_picture;
  int m_repeat = -1;
};

#endif  // WISP_HTMLWINDOW_NULL_H
