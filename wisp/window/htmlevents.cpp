// The engine's event types and records, and the mouse helper's clicks and hovering.
#include "wisp/window/htmlevents.h"

#include <wx/window.h>

// Made in this order when the program starts.
wxDEFINE_EVENT(wispEVT_HTML_CELL_CLICKED, WispHtmlCellEvent);
wxDEFINE_EVENT(wispEVT_HTML_CELL_HOVER, WispHtmlCellEvent);
wxDEFINE_EVENT(wispEVT_HTML_FORM_SUBMIT, wxCommandEvent);
wxDEFINE_EVENT(wispEVT_HTML_LINK_CLICKED, WispHtmlLinkEvent);

wxIMPLEMENT_DYNAMIC_CLASS(WispHtmlCellEvent, wxCommandEvent);
wxIMPLEMENT_DYNAMIC_CLASS(WispHtmlLinkEvent, wxCommandEvent);

WispHtmlCellEvent::WispHtmlCellEvent(wxEventType type, int id, WispHtmlCell* cell,
                                     const wxPoint& point, const wxMouseEvent& mouseEvent)
    : wxCommandEvent(type, id), m_cell(cell), m_mouseEvent(mouseEvent), m_point(point) {}

WispHtmlLinkEvent::WispHtmlLinkEvent(int id, const WispHtmlLinkInfo& link)
    : wxCommandEvent(wispEVT_HTML_LINK_CLICKED, id), m_link(link) {}

WispHtmlWindowMouseHelper::WispHtmlWindowMouseHelper(WispHtmlWindowInterface* window)
    : m_window(window) {}

void WispHtmlWindowMouseHelper::ResetMouseHelper() {
  m_mouseMoved = false;
  m_lastLink = nullptr;
  m_lastCell = nullptr;
}

void WispHtmlWindowMouseHelper::OnCellMouseHover(WispHtmlCell* cell, wxCoord x, wxCoord y) {
  wxWindow* window = m_window->GetHTMLWindow();
  // Hovering is found at idle time, with no mouse event at hand, so handlers get an empty one and
  // must use the event's point.
  WispHtmlCellEvent event(wispEVT_HTML_CELL_HOVER, window->GetId(), cell, wxPoint(x, y),
                          wxMouseEvent());
  event.SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(event);
}

bool WispHtmlWindowMouseHelper::OnCellClicked(WispHtmlCell* cell, wxCoord x, wxCoord y,
                                              const wxMouseEvent& event) {
  wxCHECK_MSG(cell, false, "can't be called with NULL cell");
  wxWindow* window = m_window->GetHTMLWindow();
  WispHtmlCellEvent cellEvent(wispEVT_HTML_CELL_CLICKED, window->GetId(), cell, wxPoint(x, y),
                              event);
  cellEvent.SetEventObject(window);
  // ProcessEvent is false when no handler took the event or the one that did skipped it; only then
  // does the cell see the click.
  if (!window->GetEventHandler()->ProcessEvent(cellEvent)) {
    cell->ProcessMouseClick(m_window, wxPoint(x, y), event);
  }
  // Tells only what a handler set on the event: a click that went on to the cell does not by
  // itself make this true.
  return cellEvent.GetLinkClicked();
}

void WispHtmlWindowMouseHelper::HandleIdle(WispHtmlCell* cell, const wxPoint& point) {
  WispHtmlCell* found = cell ? cell->FindCellByPos(point.x, point.y, kWispFindExact) : nullptr;
  // The first pass over a new cell sets the cursor and status text; hover events begin with the
  // next pass over the same cell.
  if (found != m_lastCell) {
    const WispHtmlLinkInfo* link = nullptr;
    if (found) {
      // GetLink wants a point relative to the cell found: with point (50, 12) and an inner cell at
      // (40, 10), it is asked about (10, 2).
      const wxPoint local = found == cell ? point : point - found->GetAbsPos(cell);
      link = found->GetLink(local.x, local.y);
    }
    m_window->GetHTMLWindow()->SetCursor(
        found ? found->GetMouseCursor(m_window)
              : m_window->GetHTMLCursor(WispHtmlWindowInterface::kCursorDefault));
    // Links are compared by address, so passing between cells that share one link object leaves
    // the status text alone. Moving off a link clears it.
    if (link != m_lastLink) {
      m_window->SetHTMLStatusText(link ? link->GetHref() : wxString());
      m_lastLink = link;
    }
    m_lastCell = found;
  } else if (found) {
    OnCellMouseHover(found, point.x, point.y);
  }
  m_mouseMoved = false;
}
