// The HTML window: construction, building a page from its source, layout and
// scroll bars, painting, anchors, loading locations through the file system, and
// handing submitted forms to the submission hook.
#include "wisp/window/htmlwindow.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/filesys.h>
#include <wx/module.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "wisp/draw/htmlrendering.h"
#include "wisp/parse/htmlparse.h"
#include "wisp/parse/qdparser.h"
#include "wisp/parse/wisp_text.h"

// Turns page source into a tree of cells, lays it out for the client width and paints the part in
// view. LoadPage reads a location and passes its text through SetPage to DoSetPage, which parses
// it, takes over the cell tree and the forms, and calls CreateLayout. SetFontScale and OnCreate go
// back into DoSetPage with the source kept in m_source. While m_drawLocks is above zero nothing is
// painted, and LoadPage repaints once its own lock is gone. The selection and the drag start point
// into the cell tree, so they are dropped before the tree is.
wxIMPLEMENT_DYNAMIC_CLASS(WispHtmlWindow, wxScrolledWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(WispHtmlWindow, wxScrolledWindow)
  wx__DECLARE_EVT1(wispEVT_HTML_FORM_SUBMIT, wxID_ANY,
                   wxCommandEventHandler(WispHtmlWindow::OnFormSubmitEvent))
  EVT_SIZE(WispHtmlWindow::OnSize)
  EVT_LEFT_DOWN(WispHtmlWindow::OnMouseDown)
  EVT_LEFT_UP(WispHtmlWindow::OnMouseUp)
  EVT_RIGHT_UP(WispHtmlWindow::OnMouseUp)
  EVT_MOTION(WispHtmlWindow::OnMouseMove)
  EVT_ERASE_BACKGROUND(WispHtmlWindow::OnEraseBackground)
  EVT_PAINT(WispHtmlWindow::OnPaint)
  EVT_WINDOW_CREATE(WispHtmlWindow::OnCreate)
  EVT_LEFT_DCLICK(WispHtmlWindow::OnDoubleClick)
  EVT_ENTER_WINDOW(WispHtmlWindow::OnMouseEnter)
  EVT_LEAVE_WINDOW(WispHtmlWindow::OnMouseLeave)
  EVT_MOUSE_CAPTURE_LOST(WispHtmlWindow::OnMouseCaptureLost)
  EVT_KEY_UP(WispHtmlWindow::OnKeyUp)
  EVT_MENU(wxID_COPY, WispHtmlWindow::OnCopy)
  EVT_TEXT_COPY(wxID_ANY, WispHtmlWindow::OnClipboardCopy)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace {
  const char kEmptyPage[] = "<?xml version='1.0' encoding='utf-8'?><html><body></body></html>";

  // The link and text cursors, made on first use and shared by every window; freed
  // when the toolkit ends.
  class WispCursors : public wxModule {
   public:
    // There are two slots, and any kind but the hand lands in the second. Whatever kind fills that
    // slot first would be returned for every later one, so ask for the hand and the I-beam alone.
    static const wxCursor& Get(wxStockCursor kind) {
      std::unique_ptr<wxCursor>& cursor = kind == wxCURSOR_HAND ? s_hand : s_ibeam;
      if (!cursor) cursor.reset(new wxCursor(kind));
      return *cursor;
    }
    bool OnInit() override { return true; }
    // Frees the cursors while the toolkit still runs. Left to the destruction of statics, they
    // would go after it had shut down.
    void OnExit() override {
      s_hand.reset();
      s_ibeam.reset();
    }

   private:
    static std::unique_ptr<wxCursor> s_hand;
    static std::unique_ptr<wxCursor> s_ibeam;

    wxDECLARE_DYNAMIC_CLASS(WispCursors);
  };

  std::unique_ptr<wxCursor> WispCursors::s_hand;
  std::unique_ptr<wxCursor> WispCursors::s_ibeam;
  // The toolkit finds module classes through this registration and makes one object of each;
  // without it OnExit would not run.
  wxIMPLEMENT_DYNAMIC_CLASS(WispCursors, wxModule);

  // Holds the window's drawing off while it lives.
  class DrawLock {
   public:
    // Counts rather than sets a flag, so locks can nest, and the destructor gives the count back
    // on LoadPage's early returns too.
    explicit DrawLock(int& locks) : m_locks(locks) { ++m_locks; }
    ~DrawLock() { --m_locks; }
    DrawLock(const DrawLock&) = delete;
    DrawLock& operator=(const DrawLock&) = delete;

   private:
    int& m_locks;
  };

}  // namespace

// ---- Construction ----

WispHtmlWindow::WispHtmlWindow() : WispHtmlWindowMouseHelper(this) { Init(); }

WispHtmlWindow::WispHtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& name)
    : WispHtmlWindowMouseHelper(this) {
  // Init comes before Create because Create already shows a page, which needs the file system and
  // the cleared members.
  Init();
  Create(parent, id, pos, size, style, name);
}

void WispHtmlWindow::Init() {
  m_forms.reset();
  m_created = false;
  m_pagePending = false;
  m_source.clear();
  m_topCell.reset();
  m_fileSystem.reset(new wxFileSystem);
  m_openedPage.clear();
  m_openedAnchor.clear();
  m_openedPageTitle.clear();
  m_backgroundColour = wxColour();
  m_fontScale = 100;
  m_border = 0;
  m_selection.reset();
  m_makingSelection = false;
  m_lastDoubleClick = 0;
  m_autoScrollTimer.reset();
  m_backgroundImage = wxNullBitmap;
  m_backgroundRepeat = 0;
  m_dragStart = wxPoint(0, 0);
  m_dragStartCell = nullptr;
  m_drawLocks = 0;
  ResetMouseHelper();
}

// Both scroll bar styles are added whatever the caller passes; wispHW_NO_SCROLLBARS takes effect
// later, in CreateLayout.
bool WispHtmlWindow::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                            long style, const wxString& name) {
  SetTargetWindow(this);
  // The paint handler paints everything, through a buffer.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  if (!wxScrolledWindow::Create(parent, id, pos, size, style | wxHSCROLL | wxVSCROLL, name)) {
    return false;
  }
  std::string ignored;
  // When the native window has not been reported yet, this just stores the empty page for OnCreate
  // to build and returns false, so the result says nothing about Create's success.
  SetPage(kEmptyPage, ignored);
  return true;
}

WispHtmlWindow::~WispHtmlWindow() {
  // The timer holds a plain pointer to this window and the selection points at cells, so both go
  // before what they refer to.
  StopAutoScroll();
  m_selection.reset();
  m_topCell.reset();  // with the widget cells go the form widgets
  m_fileSystem.reset();
  m_forms.reset();
}

// ---- The window interface ----

void WispHtmlWindow::SetHTMLWindowTitle(const wxString& title) { OnSetTitle(title); }

void WispHtmlWindow::OnHTMLLinkClicked(const WispHtmlLinkInfo& link) { OnLinkClicked(link); }

int WispHtmlWindow::OnHTMLOpeningURL(int kind, const wxString& url, wxString* redirect) const {
  return OnOpeningURL(kind, url, redirect);
}

// The position is already a page point, not one relative to the cell, so the cell is not needed.
// Scrolled down by 10 steps of 16 pixels, page y 200 becomes window y 40.
wxPoint WispHtmlWindow::HTMLCoordsToWindow(WispHtmlCell*, const wxPoint& pos) const {
  return CalcScrolledPosition(pos);
}

void WispHtmlWindow::SetHTMLBackgroundColour(const wxColour& colour) {
  m_backgroundColour = colour;
  if (colour.IsOk()) SetBackgroundColour(colour);
}

void WispHtmlWindow::SetHTMLBackgroundImage(const wxBitmap& bitmap, int repeat) {
  m_backgroundImage = bitmap;
  m_backgroundRepeat = repeat;
}

wxCursor WispHtmlWindow::GetHTMLCursor(int kind) const {
  switch (kind) {
    case kCursorLink:
      return WispCursors::Get(wxCURSOR_HAND);
    case kCursorText:
      return WispCursors::Get(wxCURSOR_IBEAM);
    default:
      return *wxSTANDARD_CURSOR;
  }
}

// ---- Virtual operations ----

void WispHtmlWindow::OnFormSubmit(const std::map<std::string, std::string>&, const std::string&,
                                  const std::string&) {}

void WispHtmlWindow::OnSetTitle(const wxString& title) { m_openedPageTitle = title; }

int WispHtmlWindow::OnOpeningURL(int, const wxString&, wxString*) const { return 0; }

// The previous file system is deleted here. LoadPage uses the new one without a check, so it must
// not be null.
void WispHtmlWindow::SetFileSystem(wxFileSystem* fileSystem) { m_fileSystem.reset(fileSystem); }

bool WispHtmlWindow::SetFontScale(int percent, std::string& error) {
  // The scale is kept even when the window does not exist yet, and OnCreate then builds the
  // waiting page with it. The opened page, anchor and title stay, so the new layout scrolls back
  // to the last anchor found.
  m_fontScale = percent;
  return DoSetPage(m_source, error);
}

// ---- Pages ----

bool WispHtmlWindow::SetPage(const wxString& source, std::string& error) {
  m_openedPageTitle.clear();
  m_openedAnchor.clear();
  m_openedPage.clear();
  return DoSetPage(source, error);
}

bool WispHtmlWindow::DoSetPage(const wxString& source, std::string& error) {
  WispWidgetNumbers::Reset();
  // SetFontScale and OnCreate pass m_source itself, which needs no copy. The source is stored
  // before the window is checked, so a waiting page is simply the last one given.
  if (&source != &m_source) m_source = source;
  // Both refer to cells of the old tree, which is freed further down.
  m_selection.reset();
  m_dragStartCell = nullptr;
  if (!m_created) {
    m_pagePending = true;
    error = "Window not yet created. Will call DoSetPage() when it has been created.";
    return false;
  }

  wxClientDC dc(this);
  dc.SetMapMode(wxMM_TEXT);
  // Colour and picture are cleared before parsing, since the page sets its own through the window
  // interface while it is parsed. Cleared afterwards, they would be lost. The 3 means repeat both
  // ways.
  SetHTMLBackgroundColour(wxNullColour);
  SetHTMLBackgroundImage(wxNullBitmap, 3);
  // The old page goes before the new one is built: its widgets with its cells, then
  // its forms.
  m_topCell.reset();
  m_forms.reset();
  // The mouse helper is handed cells of the page at idle time, so it starts afresh when they are
  // gone.
  ResetMouseHelper();
  error.clear();

  // The context uses the device context above, so it is declared after it and destroyed before it.
  WispHtmlParsingStructure context(this);
  context.SetDC(&dc, GetContentScaleFactor());
  context.SetFileSystem(m_fileSystem.get());
  context.SetBackgroundColour(GetHTMLBackgroundColour());
  const bool parsed = context.Parse(m_source, m_fontScale, error);
  // A page that failed keeps nothing: the context frees what was built of it, its
  // widgets and its forms.
  if (parsed) {
    m_topCell.reset(context.ReleaseTopCell());
    m_forms.reset(context.ReleaseForms());
  }

  // The view goes to the top before the layout, because CreateLayout may scroll on to
  // m_openedAnchor and that position has to stand.
  Scroll(0, 0);
  if (parsed && m_topCell) {
    // The border is read after parsing, so a margin the page asked for through SetHTMLBorders
    // counts for this same page.
    m_topCell->SetIndents(m_border, m_border, m_border, m_border);
    m_topCell->SetAlignHor(kWispAlignCentre);
    m_topCell->ForceLayout();
    CreateLayout();
  }
  // Under LoadPage's lock the repaint is left out here; LoadPage does it after the title is
  // settled.
  if (m_drawLocks == 0) {
    Refresh();
    Update();
  }
  return parsed;
}

void WispHtmlWindow::CreateLayout() {
  if (!m_topCell) return;
  if (HasFlag(wispHW_NO_SCROLLBARS)) {
    // A range of zero steps in both directions leaves nothing to scroll.
    SetScrollbars(1, 1, 0, 0, 0, 0);
    m_topCell->Layout(GetClientSize().x);
  } else {
    // The page's height with one line more, kept from overflowing for any page.
    const auto fullHeight = [this] { return int64_t{m_topCell->GetHeight()} + GetCharHeight(); };
    // The division drops a remainder, and the extra line makes up for it. A page 1000 pixels high
    // with 18 pixel characters gives 1018 / 16 = 63 steps, or 1008 pixels; without the line, 62
    // steps would reach 992 and cut off the last 8.
    const auto setScrollbars = [this, &fullHeight] {
      SetScrollbars(kScrollUnit, kScrollUnit, m_topCell->GetWidth() / kScrollUnit,
                    static_cast<int>(fullHeight() / kScrollUnit), 0, 0);
    };
    const wxSize client = GetClientSize();
    m_topCell->Layout(client.x);
    if (client.y < fullHeight()) {
      // A vertical scroll bar narrows the client area: lay out again for it.
      setScrollbars();
      m_topCell->Layout(GetClientSize().x);
      // The narrower layout may have made the page higher, so the range is set a second time from
      // the new height.
      setScrollbars();
    } else {
      SetScrollbars(kScrollUnit, 1, m_topCell->GetWidth() / kScrollUnit, 0, 0, 0);
      // A vertical bar left from an earlier layout is gone now, which may have widened the client
      // area since the first layout.
      m_topCell->Layout(GetClientSize().x);
    }
  }
  // This runs after every layout, so resizing the window also returns the view to the last anchor
  // found.
  if (!m_openedAnchor.empty()) ScrollToAnchor(m_openedAnchor);
}

// An anchor at y 200 gives 200 / 16 - 1 = 11 steps, so the view starts at 176 and the anchor lies
// 24 pixels below its top. For y 10 the result would be -1 and is raised to 0. A name that is not
// found leaves m_openedAnchor as it was.
bool WispHtmlWindow::ScrollToAnchor(const wxString& anchor) {
  const WispHtmlCell* cell = m_topCell ? m_topCell->Find(kWispFindAnchor, anchor) : nullptr;
  if (!cell) {
    Scroll(0, 0);
    return false;
  }
  // One step above the anchor, or the top; the horizontal position stays.
  Scroll(-1, std::max(0, cell->GetAbsPos().y / kScrollUnit - 1));
  m_openedAnchor = anchor;
  return true;
}

void WispHtmlWindow::OnCreate(wxWindowCreateEvent& event) {
  // Has to be set before DoSetPage is called below, which would otherwise put the page off again.
  m_created = true;
  event.Skip();
  if (m_pagePending) {
    m_pagePending = false;
    std::string ignored;
    DoSetPage(m_source, ignored);
  }
}

void WispHtmlWindow::OnSize(wxSizeEvent&) {
  CreateLayout();
  if (m_selection) {
    // The layout has moved the cells, so the page points of a dragged selection no longer fit
    // them. The selection is set again from its two end cells alone.
    m_selection->Set(m_selection->GetFromCell(), m_selection->GetToCell());
    m_selection->ResetCharacterRanges();
  }
  Refresh();
  Update();
}

// ---- Painting ----

void WispHtmlWindow::OnPaint(wxPaintEvent&) {
  // The device context is made even when painting is locked: on some platforms a paint handler
  // that makes none is sent the same paint event again and again.
  wxAutoBufferedPaintDC dc(this);
  if (m_drawLocks > 0) return;
  // Moves the origin by the scroll position, so that everything below draws in page coordinates.
  DoPrepareDC(dc);
  PaintBackground(dc);
  if (!m_topCell) return;  // a page that failed shows only the background

  dc.SetMapMode(wxMM_TEXT);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  WispHtmlRenderingInfo info;
  info.m_selection = m_selection.get();
  info.m_windowBackground = GetHTMLBackgroundColour();
  // The band is given in page coordinates with both ends included. Scrolled to 80 in a window 300
  // high, it runs from 80 to 379. GetSize counts the scroll bar as well, so the band may reach a
  // little past the client area.
  const int viewTop = CalcUnscrolledPosition(wxPoint(0, 0)).y;
  m_topCell->Draw(dc, 0, 0, viewTop, viewTop + GetSize().y - 1, info);
}

void WispHtmlWindow::PaintBackground(wxDC& dc) {
  const wxColour windowColour = GetBackgroundColour();
  if (!m_backgroundImage.IsOk()) {
    dc.SetBackground(wxBrush(windowColour, wxBRUSHSTYLE_SOLID));
    dc.Clear();
    return;
  }
  const bool masked = m_backgroundImage.GetMask() != nullptr;
  dc.SetBackground(wxBrush(masked || windowColour.IsOk() ? windowColour : *wxWHITE));
  dc.Clear();

  const wxSize client = GetClientSize();
  // The sizes are the loop steps below; a step of zero would never end.
  const int tileWidth = std::max(1, m_backgroundImage.GetWidth());
  const int tileHeight = std::max(1, m_backgroundImage.GetHeight());
  if (m_backgroundRepeat == 0) {
    dc.DrawBitmap(m_backgroundImage, 0, 0, true);
    return;
  }
  // With repeat 1 the inner loop runs for y 0 alone, which gives one row; with 2 the outer loop
  // runs for x 0 alone, which gives one column.
  const bool across = m_backgroundRepeat != 2;
  const bool down = m_backgroundRepeat != 1;
  for (int x = 0; across ? x < client.x : x == 0; x += tileWidth) {
    for (int y = 0; down ? y < client.y : y == 0; y += tileHeight) {
      dc.DrawBitmap(m_backgroundImage, x, y, true);
    }
  }
}

// ---- Loading locations ----

bool ReadStreamText(wxString& text, wxInputStream& stream, std::string* error) {
  std::string bytes;
  char block[4096];
  // Appends what each read really delivered: 5000 bytes may come as 4096 and then 904. A read of
  // nothing ends the loop even if the stream still claims to be readable.
  while (stream.CanRead()) {
    stream.Read(block, sizeof block);
    const size_t read = stream.LastRead();
    if (read == 0) break;
    bytes.append(block, read);
  }
  text = WispFromUTF8(bytes);
  // The conversion gives empty text for bytes that are not UTF-8, so empty text counts as failure
  // only when there were bytes. An empty stream is a valid empty page.
  if (!text.empty() || bytes.empty()) return true;
  if (error) *error = WispQDParser::FindInvalidUTF8(bytes);
  return false;
}

bool WispHtmlWindow::LoadPage(const wxString& location, std::string& error) {
  wxBusyCursor busy;
  bool result = false;
  {
    // The lock ends with this block, before the Refresh at the end of the method, so the finished
    // page is painted once.
    DrawLock lock(m_drawLocks);
    wxString anchor;
    bool anchorOnly = false;
    if (location.StartsWith("#", &anchor)) {
      anchorOnly = true;
    } else if (location.Find('#') != wxNOT_FOUND) {
      const wxString page = location.BeforeFirst('#');
      // The part before the '#' may be the full location or one relative to the current path: with
      // path "file:/docs/", both "file:/docs/a.htm#x" and "a.htm#x" mean the opened page
      // "file:/docs/a.htm".
      if (page == m_openedPage || m_fileSystem->GetPath() + page == m_openedPage) {
        anchor = location.AfterFirst('#');
        anchorOnly = true;
      }
    }
    if (anchorOnly) {
      // Lifts this method's own lock so that painting caused by the scroll is not dropped. It must
      // be put back, as the lock's destructor counts down once more.
      --m_drawLocks;
      result = ScrollToAnchor(anchor);
      ++m_drawLocks;
    } else {
      std::unique_ptr<wxFSFile> file(m_fileSystem->OpenFile(location));
      if (!file) {
        error = ("Could not open file with URL:" + location).utf8_string();
        return false;
      }
      // A page that is not UTF-8 is not shown: the page shown stays.
      wxString text;
      wxInputStream* stream = file->GetStream();
      if (stream && !ReadStreamText(text, *stream, &error)) return false;
      // Some handlers report the location with the anchor asked for: the page is
      // the part before it.
      const wxString page = file->GetLocation().BeforeFirst('#');
      // Set before the page is built, so that relative locations met while parsing resolve against
      // the new page.
      m_fileSystem->ChangePathTo(page);
      result = SetPage(text, error);
      // SetPage clears the opened page, so it is recorded afterwards, and also when the page
      // failed to parse.
      m_openedPage = page;
      if (result && !file->GetAnchor().empty()) ScrollToAnchor(file->GetAnchor());
    }
    // SetPage cleared the title, so it is still empty here unless the page set one. The last part
    // of the location then stands in, "a.htm" for "file:/docs/a.htm".
    if (m_openedPageTitle.empty()) OnSetTitle(wxFileNameFromPath(m_openedPage));
  }
  Refresh();
  Update();
  return result;
}

// ---- Forms ----

void WispHtmlWindow::OnFormSubmitEvent(wxCommandEvent& event) {
  if (!m_forms) return;
  // The event's integer is the form's number; a number the page shown does not have is ignored.
  const auto found = m_forms->find(event.GetInt());
  if (found == m_forms->end()) return;
  // The hook may replace the page: nothing of this one is used after it.
  const std::string action = found->second->GetAction();
  OnFormSubmit(found->second->CollectValues(), "GET", action);
}
