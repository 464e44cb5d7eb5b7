// The scrolled window that shows a page. A caller hands it the page source; the
// window has it parsed into a cell tree, lays the tree out for its client width,
// sets its scroll bars and paints the visible band. It is also the window the
// cells and the page handler talk to (WispHtmlWindowInterface). Mouse handling,
// selection and copying are in htmlwindow_mouse.cpp; loading locations and anchors
// and submitting forms in htmlwindow.cpp with the rest.
#ifndef WISP_HTMLWINDOW_H
#define WISP_HTMLWINDOW_H

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/scrolwin.h>
#include <wx/timer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "wisp/cells/htmlcell.h"
#include "wisp/draw/htmlselection.h"
#include "wisp/window/htmlevents.h"
#include "wisp/window/htmlform.h"

class wxFileSystem;
class wxInputStream;
class WispHtmlWindow;

// Window style bits.
enum : long {
  wispHW_NO_SCROLLBARS = 2,    // laid out for the client width, never scrolls
  wispHW_AUTO_SCROLLBARS = 4,  // scroll bars when the page does not fit (always so)
  wispHW_NO_SELECTION = 8,     // text cannot be selected or copied
};

// Scrolls a window one step at a time while a selection drag is outside it, and
// moves the selection along.
class WispHtmlWinAutoScrollTimer : public wxTimer {
 public:
  // eventType is wxEVT_SCROLLWIN_LINEUP or wxEVT_SCROLLWIN_LINEDOWN; position is in
  // scroll units; orientation wxHORIZONTAL or wxVERTICAL. window is not owned.
  WispHtmlWinAutoScrollTimer(WispHtmlWindow* window, wxEventType eventType, int position,
                             int orientation)
      : m_window(window),
        m_eventType(eventType),
        m_position(position),
        m_orientation(orientation) {}
  void Notify() override;

 private:
  WispHtmlWindow* m_window;
  wxEventType m_eventType;
  int m_position;
  int m_orientation;
};

class WispHtmlWindow : public wxScrolledWindow,
                       public WispHtmlWindowInterface,
                       public WispHtmlWindowMouseHelper {
 public:
  // Pixels of one scroll step, in both directions.
  static constexpr int kScrollUnit = 16;

  // Constructed only; Create makes the toolkit window.
  WispHtmlWindow();
  WispHtmlWindow(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wispHW_AUTO_SCROLLBARS,
                 const wxString& name = "htmlWindow");
  ~WispHtmlWindow() override;

  // Makes the toolkit window and shows the empty page.
  bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wispHW_AUTO_SCROLLBARS,
              const wxString& name = "htmlWindow");

  // ---- The window as cells and handler see it ----
  void SetHTMLWindowTitle(const wxString& title) override;
  void OnHTMLLinkClicked(const WispHtmlLinkInfo& link) override;
  int OnHTMLOpeningURL(int kind, const wxString& url, wxString* redirect) const override;
  wxPoint HTMLCoordsToWindow(WispHtmlCell* cell, const wxPoint& pos) const override;
  wxWindow* GetHTMLWindow() override { return this; }
  wxColour GetHTMLBackgroundColour() const override { return m_backgroundColour; }
  void SetHTMLBackgroundColour(const wxColour& colour) override;
  void SetHTMLBackgroundImage(const wxBitmap& bitmap, int repeat) override;
  void SetHTMLStatusText(const wxString&) override {}  // the window shows no status
  wxCursor GetHTMLCursor(int kind) const override;
  void SetHTMLBorders(int pixels) override { SetBorders(pixels); }

  // ---- Pages ----

  // Shows source as the page (the opened page, anchor and title are cleared).
  // False with error set when the page cannot be read or the window does not yet
  // exist (it is then built once the window exists).
  virtual bool SetPage(const wxString& source, std::string& error);
  // Scrolls to an anchor of the page shown ("#name", or the opened page followed
  // by "#name"), or shows the document the file system opens at location.
  virtual bool LoadPage(const wxString& location, std::string& error);
  // Called for a submitted form with every control's (name, value); does nothing
  // here. The page may be replaced from here.
  virtual void OnFormSubmit(const std::map<std::string, std::string>& values,
                            const std::string& method, const std::string& action);
  // The page's title; stored as the opened page title.
  virtual void OnSetTitle(const wxString& title);
  // A clicked link that no handler of the link event took: loaded when it came
  // from a left click (or from no mouse event).
  virtual void OnLinkClicked(const WispHtmlLinkInfo& link);
  // 0: open url unchanged.
  virtual int OnOpeningURL(int kind, const wxString& url, wxString* redirect) const;
  virtual wxFileSystem* GetFileSystem() const { return m_fileSystem.get(); }
  // Takes ownership of fileSystem.
  virtual void SetFileSystem(wxFileSystem* fileSystem);
  // Font sizes in percent (100 normally); rebuilds the page shown.
  virtual bool SetFontScale(int percent, std::string& error);

  // Builds and shows source without clearing the opened page, anchor and title.
  bool DoSetPage(const wxString& source, std::string& error);
  // Lays the page out for the client size and sets the scroll bars.
  void CreateLayout();
  // Scrolls so that the anchor's top lies one scroll step below the window's top;
  // false (and the view at the top) when the page has no such anchor.
  bool ScrollToAnchor(const wxString& anchor);
  // The blank margin around the next page built, in pixels.
  void SetBorders(int pixels) { m_border = pixels; }

  const wxString& GetOpenedPage() const { return m_openedPage; }
  const wxString& GetOpenedAnchor() const { return m_openedAnchor; }
  const wxString& GetOpenedPageTitle() const { return m_openedPageTitle; }
  int GetFontScale() const { return m_fontScale; }
  // The root of the page shown; null without one (a page that failed).
  WispHtmlContainerCell* GetTopCell() const { return m_topCell.get(); }
  // The page's forms by number; null when it has none.
  const WispHtmlForms* GetForms() const { return m_forms.get(); }

  // ---- Selection and copying (htmlwindow_mouse.cpp) ----

  const WispHtmlSelection* GetSelection() const { return m_selection.get(); }
  // Puts the selected text on the clipboard; nothing without a selection.
  void CopySelection();
  // The text of the selection's cells, a line feed between cells of different
  // containers; empty for no selection.
  static wxString SelectionToText(const WispHtmlSelection* selection);
  // Selects the cells on the line at a page point.
  void SelectLine(const wxPoint& pagePoint);

  void OnInternalIdle() override;

 protected:
  void OnPaint(wxPaintEvent& event);
  // The paint handler paints everything.
  void OnEraseBackground(wxEraseEvent&) {}
  void OnSize(wxSizeEvent& event);
  void OnCreate(wxWindowCreateEvent& event);
  void OnFormSubmitEvent(wxCommandEvent& event);
  // htmlwindow_mouse.cpp
  void OnMouseDown(wxMouseEvent& event);
  void OnMouseUp(wxMouseEvent& event);
  void OnMouseMove(wxMouseEvent& event);
  void OnDoubleClick(wxMouseEvent& event);
  void OnMouseEnter(wxMouseEvent& event);
  void OnMouseLeave(wxMouseEvent& event);
  void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
  void OnKeyUp(wxKeyEvent& event);
  void OnCopy(wxCommandEvent& event);
  void OnClipboardCopy(wxClipboardTextEvent& event);

 private:
  void Init();
  // The picture (or colour) behind the page, in page coordinates.
  void PaintBackground(wxDC& dc);
  // The selection's end cells while a drag goes on; (x, y) is the mouse's page
  // point and cell the leaf there, or null.
  void ExtendSelection(const wxPoint& pagePoint, WispHtmlCell* cell);
  void StopAutoScroll();
  bool SelectionAllowed() const { return !HasFlag(wispHW_NO_SELECTION); }

  std::unique_ptr<WispHtmlForms> m_forms;  // of the page shown
  bool m_created = false;                  // the toolkit reported the native window
  bool m_pagePending = false;              // a page waits for the native window
  wxString m_source;                       // the last source given to DoSetPage
  std::unique_ptr<WispHtmlContainerCell> m_topCell;
  std::unique_ptr<wxFileSystem> m_fileSystem;
  wxString m_openedPage;
  wxString m_openedAnchor;
  wxString m_openedPageTitle;
  wxColour m_backgroundColour;  // the page's; invalid when it set none
  int m_fontScale = 100;
  int m_border = 0;  // pixels around the page
  std::unique_ptr<WispHtmlSelection> m_selection;
  bool m_makingSelection = false;
  int64_t m_lastDoubleClick = 0;  // milliseconds
  std::unique_ptr<WispHtmlWinAutoScrollTimer> m_autoScrollTimer;
  wxBitmap m_backgroundImage;
  int m_backgroundRepeat = 0;                     // 0 once, 1 across, 2 down, 3 both ways
  wxPoint m_dragStart;                            // page coordinates
  const WispHtmlCell* m_dragStartCell = nullptr;  // not owned
  int m_drawLocks = 0;                            // above 0: no painting, no refresh

  wxDECLARE_DYNAMIC_CLASS(WispHtmlWindow);
  wxDECLARE_EVENT_TABLE();
};

// Reads what is left of stream as UTF-8 text into text. False, with text empty and
// error (when given) naming the first byte that is not UTF-8 with its line and
// column, when the bytes are not UTF-8.
bool ReadStreamText(wxString& text, wxInputStream& stream, std::string* error = nullptr);

#endif  // WISP_HTMLWINDOW_H
