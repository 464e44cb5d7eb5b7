// What travels down the cell tree while a page is painted: the window's selection,
// the style that picks selection colours, whether the walk is inside the
// selection, and the text colours and underline in force. The painting itself is
// each cell's Draw and DrawInvisible (htmlcell_draw.cpp).
#ifndef WISP_HTMLRENDERING_H
#define WISP_HTMLRENDERING_H

#include <wx/colour.h>

class wxDC;
class WispHtmlSelection;

// Where the walk stands relative to the selection.
enum WispHtmlRenderingState : int {
  kWispSelectionOutside = 0,
  kWispSelectionInside = 1,
  kWispSelectionEdge = 2,  // at a cell that starts or ends the selection
};

// Picks the colours of selected text.
class WispHtmlRenderingStyle {
 public:
  virtual ~WispHtmlRenderingStyle() = default;
  virtual wxColour GetSelectedTextColour(const wxColour& colour) = 0;
  virtual wxColour GetSelectedTextBgColour(const wxColour& colour) = 0;
};

// The system's colours of highlighted text, whatever the colours in force.
class WispDefaultHtmlRenderingStyle : public WispHtmlRenderingStyle {
 public:
  wxColour GetSelectedTextColour(const wxColour& colour) override;
  wxColour GetSelectedTextBgColour(const wxColour& colour) override;
};

class WispHtmlRenderingInfo {
 public:
  // With the default style (WispDefaultHtmlRenderingStyle), outside the selection,
  // with invalid colours.
  WispHtmlRenderingInfo();

  WispHtmlSelection* m_selection = nullptr;      // the window's; null without one
  WispHtmlRenderingStyle* m_style;               // not owned
  int m_selectionState = kWispSelectionOutside;  // a WispHtmlRenderingState
  wxColour m_textColour;                         // text foreground in force
  wxColour m_textBackground;                     // text background in force
  bool m_underline = false;                      // set by font cells
  wxColour m_windowBackground;
};

// Sets the DC's text colours and background mode for text inside or outside the
// selection. REQUIRES: info has a style.
void SwitchSelectionColours(wxDC& dc, WispHtmlRenderingInfo& info, bool inside);

#endif  // WISP_HTMLRENDERING_H
