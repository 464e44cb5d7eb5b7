// The HTML window and the mouse: clicks on cells and links, hovering at idle time,
// selecting text by dragging, double and triple clicks, copying it, and scrolling
// on while a drag is outside the window.
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/time.h>

#include <cstdlib>

#include "wisp/window/htmlwindow.h"

namespace {

// A press this soon after a double click is a triple click.
constexpr int64_t kTripleClickMillis = 200;
// A drag makes a selection once it has moved this far.
constexpr int kDragThreshold = 2;
// One scroll step per tick gives at most 20 steps a second, which is 320 pixels at 16 pixels a
// step.
constexpr int kAutoScrollMillis = 50;

int64_t nowMillis() { return wxGetLocalTimeMillis().GetValue(); }

}  // namespace

// ---- Clicks and links ----

void WispHtmlWindow::OnMouseUp(wxMouseEvent& event) {
  // A selection exists only once the drag has passed the threshold. A press and release on the
  // spot therefore has none and goes on below as a click.
  if (m_makingSelection) {
    if (HasCapture()) ReleaseMouse();
    m_makingSelection = false;
    if (m_selection) return;  // the release ended a selection: no click
  }
  SetFocus();
  if (!m_topCell) return;
  const wxPoint page = CalcUnscrolledPosition(event.GetPosition());
  WispHtmlCell* cell = m_topCell->FindCellByPos(page.x, page.y, kWispFindExact);
  if (!cell) return;
  // The cell is given the point relative to its own top left corner.
  const wxPoint local = page - cell->GetAbsPos(m_topCell.get());
  OnCellClicked(cell, local.x, local.y, event);
}

void WispHtmlWindow::OnLinkClicked(const WispHtmlLinkInfo& link) {
  WispHtmlLinkEvent event(GetId(), link);
  event.SetEventObject(this);
  if (GetEventHandler()->ProcessEvent(event)) return;
  // OnMouseUp also serves the right button, so the event type is checked before a page is loaded.
  const wxMouseEvent* mouse = link.GetEvent();
  if (!mouse || mouse->GetEventType() == wxEVT_LEFT_UP) {
    std::string ignored;
    LoadPage(link.GetHref(), ignored);
  }
}

// Sets a mark and leaves the work to OnInternalIdle, so a burst of motion events costs a single
// cell search.
void WispHtmlWindow::OnMouseMove(wxMouseEvent&) { SetMouseMoved(); }

void WispHtmlWindow::OnInternalIdle() {
  Update();
  wxScrolledWindow::OnInternalIdle();
  if (!m_topCell || !HasMouseMoved()) return;
  // Asks for the pointer's present position instead of keeping the event's. This is also what lets
  // the auto-scroll timer extend the selection while the mouse stands still.
  const wxPoint page = CalcUnscrolledPosition(ScreenToClient(wxGetMousePosition()));
  WispHtmlCell* cell = m_topCell->FindCellByPos(page.x, page.y, kWispFindExact);
  if (m_makingSelection) ExtendSelection(page, cell);
  HandleIdle(cell, cell ? page - cell->GetAbsPos() : page);
}

// ---- Selecting ----

void WispHtmlWindow::OnMouseDown(wxMouseEvent& event) {
  if (!SelectionAllowed()) return;
  const wxPoint page = CalcUnscrolledPosition(event.GetPosition());
  // A double click at 1000 ms followed by a press at 1150 selects the line and copies it at once;
  // a press at 1250 starts a new drag. The early return leaves the mouse uncaptured, as no drag
  // begins.
  if (nowMillis() - m_lastDoubleClick <= kTripleClickMillis) {
    SelectLine(page);
    CopySelection();
    return;
  }
  m_makingSelection = true;
  if (m_selection) {
    m_selection.reset();
    Refresh();
  }
  m_dragStart = page;
  // The cell is looked up on the first move, in ExtendSelection, so a plain click does not pay for
  // it.
  m_dragStartCell = nullptr;
  // Keeps motion and the release coming to this window when the pointer leaves it. OnMouseUp gives
  // the mouse back.
  CaptureMouse();
}

void WispHtmlWindow::ExtendSelection(const wxPoint& page, WispHtmlCell* cell) {
  // The caller has checked that there is a top cell. An exact hit is tried first; a press between
  // cells has to wait until the direction is known.
  if (!m_dragStartCell) {
    m_dragStartCell = m_topCell->FindCellByPos(m_dragStart.x, m_dragStart.y, kWispFindExact);
  }
  // Which way the drag goes, seen from the cell where it started.
  wxPoint from = m_dragStart;
  if (m_dragStartCell) {
    from = m_dragStartCell->GetAbsPos();
    // Going left, the direction is measured from the cell's far corner. With a start cell at
    // (100,40) sized 60x16 and a press at (130,45), moving to (110,45) compares with (160,56) and
    // counts as up, while moving to (150,45) compares with (100,40) and counts as down.
    if (page.x < m_dragStart.x) {
      from += wxPoint(m_dragStartCell->GetWidth(), m_dragStartCell->GetHeight());
    }
  }
  const bool down = from.y < page.y || (from.y == page.y && from.x < page.x);
  if (!m_dragStartCell) {
    m_dragStartCell = m_topCell->FindCellByPos(
        m_dragStart.x, m_dragStart.y, down ? kWispFindNearestAfter : kWispFindNearestBefore);
    if (!m_dragStartCell) {
      m_dragStartCell = down ? m_topCell->GetFirstTerminal() : m_topCell->GetLastTerminal();
    }
  }
  const WispHtmlCell* end = cell;
  // Over blank space the end is the nearest cell back towards the start, so the selection does not
  // run ahead of the pointer. Failing that, it is the page's last or first leaf.
  if (!end) {
    end = m_topCell->FindCellByPos(page.x, page.y,
                                   down ? kWispFindNearestBefore : kWispFindNearestAfter);
    if (!end) end = down ? m_topCell->GetLastTerminal() : m_topCell->GetFirstTerminal();
  }
  if (!end || !m_dragStartCell) return;
  if (!m_selection) {
    // Up to 2 pixels on both axes is still a click; 3 on either one starts a selection. Once it
    // exists the distance no longer matters, so dragging back to the start keeps it.
    if (std::abs(page.x - m_dragStart.x) <= kDragThreshold &&
        std::abs(page.y - m_dragStart.y) <= kDragThreshold) {
      return;
    }
    m_selection.reset(new WispHtmlSelection);
  }
  // Set takes the earlier end first. Document order decides here, not the direction of the drag,
  // and each point stays with its own cell.
  if (m_dragStartCell->IsBefore(end)) {
    m_selection->Set(m_dragStart, m_dragStartCell, page, end);
  } else {
    m_selection->Set(page, end, m_dragStart, m_dragStartCell);
  }
  m_selection->ResetCharacterRanges();
  Refresh();
}

void WispHtmlWindow::OnDoubleClick(wxMouseEvent& event) {
  if (!SelectionAllowed()) {
    event.Skip();
    return;
  }
  if (m_topCell) {
    const wxPoint page = CalcUnscrolledPosition(event.GetPosition());
    WispHtmlCell* cell = m_topCell->FindCellByPos(page.x, page.y, kWispFindExact);
    if (cell) {
      m_selection.reset(new WispHtmlSelection);
      m_selection->Set(cell, cell);
      // Repainting the one cell is enough, since the first press of the double click already
      // dropped the old selection and repainted the window.
      RefreshRect(wxRect(HTMLCoordsToWindow(cell, cell->GetAbsPos()),
                         wxSize(cell->GetWidth(), cell->GetHeight())));
    }
  }
  m_lastDoubleClick = nowMillis();
}

void WispHtmlWindow::SelectLine(const wxPoint& page) {
  if (!m_topCell) return;
  const WispHtmlCell* cell = m_topCell->FindCellByPos(page.x, page.y, kWispFindExact);
  if (!cell || !cell->GetParent()) return;
  const int64_t top = cell->GetAbsPos().y;
  const int64_t bottom = top + cell->GetHeight();
  // A sibling is on the line when its height overlaps the cell's. For a cell from 40 to 56, one
  // from 50 to 60 belongs and one starting at 56 does not. The 64-bit sums cannot overflow.
  const auto onLine = [top, bottom](const WispHtmlCell* sibling) {
    const int64_t y = sibling->GetAbsPos().y;
    return y + sibling->GetHeight() > top && y < bottom;
  };
  const WispHtmlCell* last = cell;
  for (const WispHtmlCell* next = cell->GetNext(); next && onLine(next); next = next->GetNext()) {
    last = next;
  }
  const WispHtmlCell* first = nullptr;
  // Walks forward from the first child and forgets the start whenever a sibling lies off the line.
  // What remains is the start of the unbroken run that ends at the cell: for on, off, on, on it is
  // the third.
  for (const WispHtmlCell* sibling = cell->GetParent()->GetFirstChild(); sibling != cell;
       sibling = sibling->GetNext()) {
    if (!onLine(sibling)) {
      first = nullptr;
    } else if (!first) {
      first = sibling;
    }
  }
  m_selection.reset(new WispHtmlSelection);
  m_selection->Set(first ? first : cell, last);
  Refresh();
}

// The toolkit expects a window that captures the mouse to handle this event. The unfinished
// selection is dropped, and a running auto-scroll timer stops itself at its next tick because the
// capture is gone.
void WispHtmlWindow::OnMouseCaptureLost(wxMouseCaptureLostEvent&) {
  if (!m_makingSelection) return;
  m_makingSelection = false;
  m_selection.reset();
  m_dragStartCell = nullptr;
  Refresh();
}

// ---- Copying ----

void WispHtmlWindow::OnKeyUp(wxKeyEvent& event) {
  if (!SelectionAllowed() || event.GetKeyCode() != 'C' || !event.ControlDown()) return;
  // Copying goes through an event, so another handler may take it first; otherwise it arrives at
  // OnClipboardCopy.
  wxClipboardTextEvent copy(wxEVT_TEXT_COPY, GetId());
  copy.SetEventObject(this);
  GetEventHandler()->ProcessEvent(copy);
}

void WispHtmlWindow::OnCopy(wxCommandEvent&) { CopySelection(); }

void WispHtmlWindow::OnClipboardCopy(wxClipboardTextEvent&) { CopySelection(); }

void WispHtmlWindow::CopySelection() {
  if (!m_selection || !wxTheClipboard->Open()) return;
  // The clipboard takes ownership of the data object, so it is not deleted here.
  wxTheClipboard->SetData(new wxTextDataObject(SelectionToText(m_selection.get())));
  wxTheClipboard->Close();
}

wxString WispHtmlWindow::SelectionToText(const WispHtmlSelection* selection) {
  wxString text;
  if (!selection) return text;
  // Each container is a paragraph of its own: a line feed goes between the texts
  // of cells of different containers. Cells that give no text (colours, fonts,
  // kept tags) lie between paragraphs in containers of their own and separate
  // nothing.
  const WispHtmlCell* previous = nullptr;  // the last cell that gave text
  for (const WispHtmlCell* cell = selection->GetFromCell(); cell;) {
    const wxString part = cell->ConvertToText(selection);
    if (!part.empty()) {
      if (previous && cell->GetParent() != previous->GetParent()) text += '\n';
      text += part;
      previous = cell;
    }
    // The end cell is tested after its text is added, so it is included. The walk goes forward
    // only, so the start cell must not come after it.
    if (cell == selection->GetToCell()) break;
    // The next leaf in document order, passing over empty containers.
    do {
      while (cell && !cell->GetNext()) cell = cell->GetParent();
      if (!cell) break;
      cell = cell->GetNext();
      while (cell->GetFirstChild()) cell = cell->GetFirstChild();
    } while (!cell->IsTerminalCell());
  }
  return text;
}

// ---- Scrolling while a drag is outside ----

void WispHtmlWindow::OnMouseEnter(wxMouseEvent& event) {
  StopAutoScroll();
  event.Skip();
}

void WispHtmlWindow::OnMouseLeave(wxMouseEvent& event) {
  event.Skip();
  // The mouse is captured during a selection drag, so merely leaving the window starts no
  // scrolling.
  if (!HasCapture()) return;
  const wxPoint point = event.GetPosition();
  const wxSize client = GetClientSize();
  int orientation;
  int position;
  // The sides are tested before top and bottom, so beyond a corner the page scrolls sideways.
  if (point.x < 0) {
    orientation = wxHORIZONTAL;
    position = 0;
  } else if (point.y < 0) {
    orientation = wxVERTICAL;
    position = 0;
  } else if (point.x > client.x) {
    orientation = wxHORIZONTAL;
    position = GetVirtualSize().x / kScrollUnit;
  } else if (point.y > client.y) {
    orientation = wxVERTICAL;
    position = GetVirtualSize().y / kScrollUnit;
  } else {
    return;
  }
  if (!HasScrollbar(orientation)) return;
  StopAutoScroll();
  // Position 0 stands for the near edge and picks the step back; the far edge picks the step
  // forward.
  m_autoScrollTimer.reset(new WispHtmlWinAutoScrollTimer(
      this, position == 0 ? wxEVT_SCROLLWIN_LINEUP : wxEVT_SCROLLWIN_LINEDOWN, position,
      orientation));
  m_autoScrollTimer->Start(kAutoScrollMillis);
}

void WispHtmlWindow::StopAutoScroll() {
  if (m_autoScrollTimer) m_autoScrollTimer->Stop();
  m_autoScrollTimer.reset();
}

void WispHtmlWinAutoScrollTimer::Notify() {
  // This ends the scrolling when the button is released outside the window, where no enter event
  // comes to stop it.
  if (!m_window->HasCapture()) {
    Stop();
    return;
  }
  wxScrollWinEvent scroll(m_eventType, m_position, m_orientation);
  scroll.SetEventObject(m_window);
  if (!m_window->GetEventHandler()->ProcessEvent(scroll)) {
    Stop();
    return;
  }
  // A motion event makes the next idle step extend the selection.
  wxMouseEvent move(wxEVT_MOTION);
  // The exact position does not matter: OnMouseMove ignores it, and OnInternalIdle asks for the
  // pointer itself.
  move.SetPosition(wxGetMousePosition() - wxGetTopLevelParent(m_window)->GetPosition());
  move.SetEventObject(m_window);
  m_window->GetEventHandler()->ProcessEvent(move);
}
