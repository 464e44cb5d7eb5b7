// Setting the ends of a selection.
#include "htmlselection.h"

#include "htmlcell.h"

void WispHtmlSelection::Set(const WispHtmlCell* fromCell, const WispHtmlCell* toCell) {
  m_fromCell = fromCell;
  m_toCell = toCell;
  // Taken once from the present layout; the stored points do not follow cells that move
  // afterwards.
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

// The pair (-1, -1) marks a range as not yet computed. Neither Set clears the ranges, so changing
// the ends has to be paired with this call.
void WispHtmlSelection::ResetCharacterRanges() {
  m_fromRange = WispCharacterRange(-1, -1);
  m_toRange = WispCharacterRange(-1, -1);
}
