// Word cells and where lines may break between them, the text that cells give back
// for copying, finding the cell under a point, and the link, cursor and click of a
// point.
#include <wx/dc.h>
#include <wx/event.h>

#include <cstdint>

#include "wisp/cells/htmlcell.h"
#include "wisp/draw/htmlselection.h"

// Supplies what word cells need for layout, copying and the mouse. A word gets its size on
// construction, and SetPreviousWord then decides whether a line may break before it. Copying asks
// each cell for its text, which the selection's end cells cut down to their character range. Links
// and clicks on a container go through its FindCellByPos, which descends through the children to a
// cell inside them and hands the request to that cell.
wxIMPLEMENT_CLASS(WispHtmlWordCell, WispHtmlCell);
wxIMPLEMENT_CLASS(WispHtmlNegativeSpaceCell, WispHtmlWordCell);

// ---- Word cells ----

namespace {

// Replaces one character by one character, so the length and the character positions in the word
// stay the same.
wxString withoutNul(const wxString& word) {
  if (word.find(wxUniChar(0)) == wxString::npos) return word;
  wxString shown;
  shown.reserve(word.length());
  for (const wxUniChar c : word) shown += c.GetValue() == 0 ? wxUniChar(0xFFFD) : c;
  return shown;
}

}  // namespace

// The size comes from the font selected in dc at this moment, so the caller has to set the font
// before making the cell.
WispHtmlWordCell::WispHtmlWordCell(const wxString& word, const wxDC& dc)
    : m_word(withoutNul(word)) {
  wxCoord width = 0;
  wxCoord height = 0;
  wxCoord descent = 0;
  dc.GetTextExtent(m_word, &width, &height, &descent);
  m_width = width;
  m_height = height;
  m_descent = descent;
}

WispHtmlWordCell::WispHtmlWordCell(const wxString& word, int width, int height, int descent)
    : m_word(withoutNul(word)) {
  m_width = width;
  m_height = height;
  m_descent = descent;
}

wxCursor WispHtmlWordCell::GetMouseCursor(const WispHtmlWindowInterface* window) const {
  return window->GetHTMLCursor(GetLink(0, 0) ? WispHtmlWindowInterface::kCursorLink
                                             : WispHtmlWindowInterface::kCursorText);
}

int WispHtmlWordCell::GetWhiteSpace() const {
  return m_parent ? m_parent->GetWhiteSpace() : kWispWhiteSpaceNormal;
}

// A break stays allowed only if there is whitespace on either side of the seam: "foo" followed by
// "bar" must stay together, while "foo " followed by "bar" may be split. Words with different
// parents, and empty words, leave the flag as it was.
void WispHtmlWordCell::SetPreviousWord(const WispHtmlWordCell* previous) {
  if (!previous || previous->m_parent != m_parent || previous->m_word.empty()) return;
  if (m_word.empty()) return;
  if (!wxIsspace(previous->m_word.Last()) && !wxIsspace(m_word[0])) m_allowLineBreak = false;
}

WispHtmlNegativeSpaceCell::WispHtmlNegativeSpaceCell(const wxDC& dc, int pixels)
    : WispHtmlWordCell(wxString(), dc) {
  // Replaces the width measured for the empty word, so a positive pixels moves what follows back
  // to the left.
  m_width = -pixels;
  m_allowLineBreak = false;
}

// ---- Text of cells ----

wxString WispHtmlCell::ConvertToText(const WispHtmlSelection*) const { return wxString(); }

wxString WispHtmlWordCell::ConvertToText(const WispHtmlSelection* selection) const {
  if (!selection || (selection->GetFromCell() != this && selection->GetToCell() != this)) {
    return m_word;
  }
  // When the selection starts and ends in this cell, the range of the start is the one used.
  const WispCharacterRange& range = selection->GetFromCell() == this
                                        ? selection->GetFromCharacterRange()
                                        : selection->GetToCharacterRange();
  // Must come before the test for equal ends, which would turn this whole-word marker into an
  // empty string.
  if (range == WispCharacterRange(-1, -1)) return m_word;
  if (range.first == range.second) return wxString();
  if (range.first < 0 || range.second < range.first) return wxString();
  // The end is exclusive: range (1, 3) of "word" gives "or".
  return m_word.Mid(static_cast<size_t>(range.first),
                    static_cast<size_t>(range.second - range.first));
}

// ---- Hit testing ----

WispHtmlCell* WispHtmlCell::FindCellByPos(int x, int y, unsigned flags) const {
  WispHtmlCell* self = const_cast<WispHtmlCell*>(this);
  if (x >= 0 && x < m_width && y >= 0 && y < m_height) return self;
  // Accepts a point above the cell, or one level with it and left of its right edge. For a 50 by
  // 10 cell, (-3, 5) and (60, -1) match, but (60, 5) does not.
  if ((flags & kWispFindNearestAfter) && (y < 0 || (y < m_height && x < m_width))) return self;
  if (flags & kWispFindNearestBefore) {
    if (y >= m_height) return self;
    if (y < 0 || x < 0) return nullptr;
    // Only points level with the cell and beyond its right edge get here.
    return self;
  }
  return nullptr;
}

WispHtmlCell* WispHtmlContainerCell::FindCellByPos(int x, int y, unsigned flags) const {
  // Edges in 64 bits: a cell may reach to the end of int.
  const auto right = [](const WispHtmlCell* cell) { return int64_t{cell->m_posX} + cell->m_width; };
  const auto bottom = [](const WispHtmlCell* cell) { return int64_t{cell->m_posY} + cell->m_height; };
  const auto inside = [x, y](const WispHtmlCell* cell, unsigned how) {
    // Children expect coordinates relative to their own top left corner.
    return cell->FindCellByPos(WispClampToInt(int64_t{x} - cell->m_posX),
                               WispClampToInt(int64_t{y} - cell->m_posY), how);
  };
  if (flags & kWispFindExact) {
    for (const WispHtmlCell* cell = m_firstChild; cell; cell = cell->m_next) {
      if (x >= cell->m_posX && x < right(cell) && y >= cell->m_posY && y < bottom(cell)) {
        // The first child whose box holds the point decides, even if it answers null; later
        // siblings that overlap it are not tried.
        return inside(cell, flags);
      }
    }
    return nullptr;
  }
  if (flags & kWispFindNearestAfter) {
    for (const WispHtmlCell* cell = m_firstChild; cell; cell = cell->m_next) {
      if (cell->m_width == 0 && cell->m_height == 0) continue;
      const bool before = cell->m_posY <= y && (y >= bottom(cell) || x >= right(cell));
      if (before) continue;
      // A nested container can have nothing after the point, in which case the search moves on to
      // the next sibling.
      if (WispHtmlCell* found = inside(cell, flags)) {
        return found;
      }
    }
    return nullptr;
  }
  if (flags & kWispFindNearestBefore) {
    WispHtmlCell* last = nullptr;
    for (const WispHtmlCell* cell = m_firstChild; cell; cell = cell->m_next) {
      if (cell->m_width == 0 && cell->m_height == 0) continue;
      const bool after = y < bottom(cell) && (y < cell->m_posY || x < cell->m_posX);
      // Relies on children being in reading order: the first one past the point ends the search,
      // and last keeps the closest match before it.
      if (after) break;
      if (WispHtmlCell* found = inside(cell, flags)) {
        last = found;
      }
    }
    return last;
  }
  return nullptr;
}

// ---- Links and clicks ----

const WispHtmlLinkInfo* WispHtmlContainerCell::GetLink(int x, int y) const {
  // The exact search on a container never yields the container itself, so a point in a gap between
  // children has no link.
  const WispHtmlCell* cell = FindCellByPos(x, y, kWispFindExact);
  return cell ? cell->GetLink(x, y) : nullptr;
}

bool WispHtmlCell::ProcessMouseClick(WispHtmlWindowInterface* window, const wxPoint& pos,
                                     const wxMouseEvent& event) {
  wxCHECK_MSG(window, false, "window interface must be provided");
  const WispHtmlLinkInfo* link = GetLink(pos.x, pos.y);
  if (!link) return false;
  // Event and cell are set on a copy, which leaves the cell's own link unchanged. The copy is
  // given the address of the caller's event, so that pointer must not be kept after the event is
  // gone.
  WispHtmlLinkInfo report(*link);
  report.SetEvent(&event);
  report.SetHtmlCell(this);
  window->OnHTMLLinkClicked(report);
  return true;
}

bool WispHtmlContainerCell::ProcessMouseClick(WispHtmlWindowInterface* window,
                                              const wxPoint& pos, const wxMouseEvent& event) {
  WispHtmlCell* cell = FindCellByPos(pos.x, pos.y, kWispFindExact);
  return cell ? cell->ProcessMouseClick(window, pos, event) : false;
}
