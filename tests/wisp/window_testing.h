// A stand-in for the HTML window in tests of the parts that talk to it only through
// the window interface (mouse helper, form widgets): a scrolled window that records
// link reports and status texts.
#ifndef TESTS_WISP_WINDOW_TESTING_H
#define TESTS_WISP_WINDOW_TESTING_H

#include <wx/scrolwin.h>

#include <vector>

#include "wisp/cells/htmlcell.h"

class StubHtmlWindow : public wxScrolledWindow, public WispHtmlWindowInterface {
 public:
  explicit StubHtmlWindow(wxWindow* parent) : wxScrolledWindow(parent, wxID_ANY) {}

  void SetHTMLWindowTitle(const wxString&) override {}
  void OnHTMLLinkClicked(const WispHtmlLinkInfo& link) override { links.push_back(link.GetHref()); }
  int OnHTMLOpeningURL(int, const wxString&, wxString*) const override { return 0; }
  wxPoint HTMLCoordsToWindow(WispHtmlCell*, const wxPoint& pos) const override { return pos; }
  wxWindow* GetHTMLWindow() override { return this; }
  wxColour GetHTMLBackgroundColour() const override { return wxColour(); }
  void SetHTMLBackgroundColour(const wxColour&) override {}
  void SetHTMLBackgroundImage(const wxBitmap&, int) override {}
  void SetHTMLStatusText(const wxString& text) override { statusTexts.push_back(text); }
  wxCursor GetHTMLCursor(int kind) const override {
    return cursors[kind == kCursorLink || kind == kCursorText ? kind : kCursorDefault];
  }
  void SetHTMLBorders(int) override {}

  // The cursors of kinds 0 (default), 1 (link) and 2 (text), made once.
  const wxCursor cursors[3] = {wxCursor(wxCURSOR_ARROW), wxCursor(wxCURSOR_HAND),
                               wxCursor(wxCURSOR_IBEAM)};
  std::vector<wxString> links;        // hrefs of the link reports, in order
  std::vector<wxString> statusTexts;  // texts given to the status line, in order
};

#endif  // TESTS_WISP_WINDOW_TESTING_H
