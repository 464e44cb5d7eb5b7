// Setting the ends of a selection, and the document order of cells.
#include "wisp/draw/htmlselection.h"

#include <wx/debug.h>

#include "wisp/cells/htmlcell.h"

void WispHtmlSelection::Set(const WispHtmlCell* fromCell, const WispHtmlCell* toCell) {
  m_fromCell = fromCell;
  m_toCell = toCell;
  // The positions are read now and not followed if layout later moves the cells. The character
  // ranges stay as they were, so ResetCharacterRanges is needed before drawing measures the new
  // ends.
  m_fromPoint = fromCell ? fromCell->GetAbsPos() : wxPoint(-1, -1);
  m_toPoint = toCell ? toCell->GetAbsPos() + wxPoint(toCell->GetWidth(), toCell->GetHeight())
                     : wxPoint(-1, -1);
}

void WispHtmlSelection::Set(const wxPoint& fromPoint, const WispHtmlCell* fromCell,
                            const wxPoint& toPoint, const WispHtmlCell* toCell) {
  m_fromPoint = fromPoint;
  m_fromCell = fromCell;
  m_toPoint = toPoint;
  m_toCell = toCell;
}

void WispHtmlSelection::ResetCharacterRanges() {
  m_fromRange = WispCharacterRange(-1, -1);
  m_toRange = WispCharacterRange(-1, -1);
}

namespace {

int depthOf(const WispHtmlCell* cell) {
  int depth = 0;
  for (; cell->GetParent(); cell = cell->GetParent()) ++depth;
  return depth;
}

}  // namespace

bool WispHtmlCell::IsBefore(const WispHtmlCell* other) const {
  const WispHtmlCell* a = this;
  const WispHtmlCell* b = other;
  if (a == b) return true;
  // Up to the same depth, then up together to children of one container.
  int depthA = depthOf(a);
  int depthB = depthOf(b);
  for (; depthA > depthB; --depthA) a = a->GetParent();
  for (; depthB > depthA; --depthB) b = b->GetParent();
  // Two different roots share a null parent without being siblings; the last test keeps climbing
  // then, until both run out and the failure is reported.
  while (a != b && (a->GetParent() != b->GetParent() || !a->GetParent())) {
    a = a->GetParent();
    b = b->GetParent();
    if (!a || !b) {
      wxFAIL_MSG("Cells are in different trees");
      return false;
    }
  }
  // Siblings are searched forward from a. If one cell contains the other, levelling has already
  // made a and b equal, so the answer is true in either direction.
  for (const WispHtmlCell* cell = a; cell; cell = cell->GetNext()) {
    if (cell == b) return true;
  }
  return false;
}
