// The engine's own events and the mouse handling that raises them: a click on a
// cell is offered to the program as a cell event and, when nobody takes it, handed
// to the cell, which reports its link; the window then sends a link event. At idle
// time the cell under the pointer sets the mouse cursor and gets hover events. Form
// widgets post the form-submission event to their window (htmlform.h).
#ifndef WISP_HTMLEVENTS_H
#define WISP_HTMLEVENTS_H

#include <wx/event.h>
#include <wx/gdicmn.h>

#include "wisp/cells/htmlcell.h"

class WispHtmlCellEvent;
class WispHtmlLinkEvent;

// Process-wide event types, made once at start-up in this order.
wxDECLARE_EVENT(wispEVT_HTML_CELL_CLICKED, WispHtmlCellEvent);
wxDECLARE_EVENT(wispEVT_HTML_CELL_HOVER, WispHtmlCellEvent);
// A wxCommandEvent whose integer is the number of the form to submit.
wxDECLARE_EVENT(wispEVT_HTML_FORM_SUBMIT, wxCommandEvent);
wxDECLARE_EVENT(wispEVT_HTML_LINK_CLICKED, WispHtmlLinkEvent);

// A click on a cell or the mouse resting over one.
class WispHtmlCellEvent : public wxCommandEvent {
 public:
  WispHtmlCellEvent() = default;
  // point is relative to the cell's top-left corner. The cell is not owned.
  WispHtmlCellEvent(wxEventType type, int id, WispHtmlCell* cell, const wxPoint& point,
                    const wxMouseEvent& mouseEvent);
  // Copied by Clone; not assigned.
  WispHtmlCellEvent(const WispHtmlCellEvent&) = default;

  WispHtmlCell* GetCell() const { return m_cell; }
  const wxMouseEvent& GetMouseEvent() const { return m_mouseEvent; }
  const wxPoint& GetPoint() const { return m_point; }
  // A handler sets it when the click is to count as a link click.
  void SetLinkClicked(bool linkClicked) { m_linkClicked = linkClicked; }
  bool GetLinkClicked() const { return m_linkClicked; }

  wxEvent* Clone() const override { return new WispHtmlCellEvent(*this); }

 private:
  WispHtmlCell* m_cell = nullptr;
  wxMouseEvent m_mouseEvent;
  wxPoint m_point;
  bool m_linkClicked = false;

  wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(WispHtmlCellEvent);
};

// A link was clicked.
class WispHtmlLinkEvent : public wxCommandEvent {
 public:
  WispHtmlLinkEvent() = default;
  WispHtmlLinkEvent(int id, const WispHtmlLinkInfo& link);
  // Copied by Clone; not assigned.
  WispHtmlLinkEvent(const WispHtmlLinkEvent&) = default;

  const WispHtmlLinkInfo& GetLinkInfo() const { return m_link; }

  wxEvent* Clone() const override { return new WispHtmlLinkEvent(*this); }

 private:
  WispHtmlLinkInfo m_link;

  wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(WispHtmlLinkEvent);
};

// The mouse-handling part of the HTML window.
class WispHtmlWindowMouseHelper {
 public:
  // window is the window the helper works for; not owned.
  explicit WispHtmlWindowMouseHelper(WispHtmlWindowInterface* window);
  virtual ~WispHtmlWindowMouseHelper() = default;
  WispHtmlWindowMouseHelper(const WispHtmlWindowMouseHelper&) = delete;
  WispHtmlWindowMouseHelper& operator=(const WispHtmlWindowMouseHelper&) = delete;

  // Sends a hover event for cell; (x, y) is relative to the cell.
  virtual void OnCellMouseHover(WispHtmlCell* cell, wxCoord x, wxCoord y);
  // Offers the click to the window's handlers as a cell event and, when none takes
  // it, to the cell itself; true when a handler asked for a link click.
  // REQUIRES: cell is not null.
  virtual bool OnCellClicked(WispHtmlCell* cell, wxCoord x, wxCoord y, const wxMouseEvent& event);

 protected:
  // The hover step of idle time: cell is the leaf under the mouse (or null) and
  // point the mouse relative to it. Sets the cursor when the pointer has passed to
  // another cell, else sends a hover event.
  void HandleIdle(WispHtmlCell* cell, const wxPoint& point);
  // Forgets the mouse state (a new page, or the helper's start).
  void ResetMouseHelper();
  void SetMouseMoved() { m_mouseMoved = true; }
  bool HasMouseMoved() const { return m_mouseMoved; }

 private:
  bool m_mouseMoved = false;
  const WispHtmlLinkInfo* m_lastLink = nullptr;  // only compared, never followed
  const WispHtmlCell* m_lastCell = nullptr;      // only compared, never followed
  WispHtmlWindowInterface* m_window;
};

#endif  // WISP_HTMLEVENTS_H
