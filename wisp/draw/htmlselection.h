// The text selection of a window: its two end points and end cells, and the
// character ranges of the two end words that drawing computes and text extraction
// reuses.
#ifndef WISP_HTMLSELECTION_H
#define WISP_HTMLSELECTION_H

#include <wx/gdicmn.h>

#include <utility>

class WispHtmlCell;

// A pair of character positions within a word; (-1, -1) until drawing computes it.
using WispCharacterRange = std::pair<int, int>;

class WispHtmlSelection {
 public:
  // The points become the from cell's page position and the to cell's page position
  // plus its size; (-1, -1) for a null cell.
  void Set(const WispHtmlCell* fromCell, const WispHtmlCell* toCell);
  // Stores all four unchanged.
  void Set(const wxPoint& fromPoint, const WispHtmlCell* fromCell, const wxPoint& toPoint,
           const WispHtmlCell* toCell);
  void ResetCharacterRanges();

  const wxPoint& GetFromPos() const { return m_fromPoint; }
  const wxPoint& GetToPos() const { return m_toPoint; }
  const WispHtmlCell* GetFromCell() const { return m_fromCell; }
  const WispHtmlCell* GetToCell() const { return m_toCell; }
  const WispCharacterRange& GetFromCharacterRange() const { return m_fromRange; }
  const WispCharacterRange& GetToCharacterRange() const { return m_toRange; }
  void SetFromCharacterRange(const WispCharacterRange& range) { m_fromRange = range; }
  void SetToCharacterRange(const WispCharacterRange& range) { m_toRange = range; }

 private:
  wxPoint m_fromPoint{-1, -1};  // page coordinates
  wxPoint m_toPoint{-1, -1};
  WispCharacterRange m_fromRange{-1, -1};
  WispCharacterRange m_toRange{-1, -1};
  const WispHtmlCell* m_fromCell = nullptr;  // not owned
  const WispHtmlCell* m_toCell = nullptr;    // not owned
};

#endif  // WISP_HTMLSELECTION_H
