// Container layout: the container's width from the width it is given, its
// children's positions in lines (breaking where text allows, aligning each cell in
// its line and each line in the container), its height and the width its content
// would take without line breaks. Also the removal of a page's outer top and bottom
// spacing.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "wisp/cells/htmlcell.h"

namespace {

// value * percent / 100, truncated toward zero.
int percentOf(int value, int64_t percent) { return WispClampToInt(value * percent / 100); }

// An indent in pixels: a negative indent -p is p percent of width.
int indentPixels(int indent, int width) {
  return indent < 0 ? percentOf(width, -static_cast<int64_t>(indent)) : indent;
}

void moveBy(WispHtmlCell* cell, int64_t dx, int64_t dy) {
  cell->SetPos(WispClampToInt(cell->GetPosX() + dx), WispClampToInt(cell->GetPosY() + dy));
}

// The width of the run that starts at a cell: its own width and the widths of the
// cells after it up to, not including, the next cell at which a line may break.
// Successive queries in document order reuse the last run, so that a layout walks
// each run once.
class RunWidth {
 public:
  int64_t of(const WispHtmlCell* cell) {
    while (m_start && m_start != cell && m_start != m_end) {
      m_sum -= m_start->GetWidth();
      m_start = m_start->GetNext();
    }
    if (m_start == cell && cell != m_end) return m_sum;
    m_start = cell;
    m_sum = cell->GetWidth();
    m_end = cell->GetNext();
    while (m_end && !m_end->IsLinebreakAllowed()) {
      m_sum += m_end->GetWidth();
      m_end = m_end->GetNext();
    }
    return m_sum;
  }

 private:
  const WispHtmlCell* m_start = nullptr;
  const WispHtmlCell* m_end = nullptr;  // the first cell after m_start that allows a break
  int64_t m_sum = 0;                    // widths from m_start up to m_end
};

}  // namespace

void WispHtmlListcontentCell::Layout(int width) {
  m_indentTop = 0;
  m_lastLayoutWidth = -1;
  WispHtmlContainerCell::Layout(width);
}

void WispHtmlContainerCell::Layout(int w) {
  SetPos(0, 0);  // the parent places the container afterwards
  SetVisible(true);
  if (w == m_lastLayoutWidth) return;
  m_lastLayoutWidth = w;

  if (w < 1) {
    m_width = 0;
    for (WispHtmlCell* cell = m_firstChild; cell; cell = cell->m_next) cell->Layout(0);
    return;
  }
  for (WispHtmlCell* cell = m_firstChild; cell; cell = cell->m_next) cell->SetVisible(true);

  if (m_widthUnits == kWispUnitsPercent) {
    m_width = m_widthValue >= 0 ? percentOf(w, m_widthValue)
                                : percentOf(w, 100 + int64_t{m_widthValue});
  } else {
    m_width = m_widthValue >= 0 ? m_widthValue : WispClampToInt(int64_t{w} + m_widthValue);
  }
  m_maxTotalWidth = 0;

  const bool rtl = m_direction == 1;
  const int left = indentPixels(m_indentLeft, m_width);
  const int right = indentPixels(m_indentRight, m_width);
  const int startIndent = rtl ? right : left;
  const int available = WispClampToInt(int64_t{m_width} - left - right);
  for (WispHtmlCell* cell = m_firstChild; cell; cell = cell->m_next) cell->Layout(available);

  // Sums of sizes are kept in 64 bits, so that no page can overflow them.
  const int64_t startColumn = rtl ? int64_t{m_width} - right : 0;
  const bool nowrap = GetWhiteSpace() == kWispWhiteSpaceNowrap;
  int64_t cursor = rtl ? startColumn - m_firstLineIndent : startColumn + m_firstLineIndent;
  int64_t used = m_firstLineIndent;  // width taken on the current line
  int64_t lineAscent = 0;
  int64_t lineDescent = 0;
  int64_t top = m_indentTop;       // top of the current line
  int64_t unbroken = 0;            // running width without line breaks
  int64_t widest = 0;              // the widest line so far
  bool firstLine = true;
  std::vector<WispHtmlCell*> line;  // the cells placed on the current line
  RunWidth runWidth;
  // Centred cells are centred in the container's fixed height, else on the
  // baseline: the height a layout before left behind would make every line of a
  // container taller at each new width, without end.
  const int64_t centreHeight = std::max(m_fixedHeight, 0);

  for (WispHtmlCell* cell = m_firstChild; cell; cell = cell->m_next) {
    // A blank that would start a line after a break takes no place.
    if (!firstLine && used == 0 && cell->IsSpace()) {
      unbroken += cell->GetMaxTotalWidth();
      cell->SetVisible(false);
      continue;
    }

    // The cell's top relative to the baseline is its descent plus this offset.
    int64_t offset;
    switch (m_alignVer) {
      case kWispAlignMiddle:
        offset = (centreHeight - cell->m_height) / 2 - cell->m_descent;
        break;
      case kWispAlignTop: offset = 0; break;
      default: offset = -int64_t{cell->m_height}; break;
    }
    const int y = WispClampToInt(cell->m_descent + offset);
    lineDescent = std::max(lineDescent, offset + cell->m_height + cell->m_descent);
    lineAscent = std::max(lineAscent, -(cell->m_descent + offset));
    if (rtl) {
      cursor -= cell->m_width;
      cell->SetPos(WispClampToInt(cursor), y);
    } else {
      cell->SetPos(WispClampToInt(cursor), y);
      cursor += cell->m_width;
    }
    used += cell->m_width;
    line.push_back(cell);

    if (cell->IsTerminalCell()) {
      unbroken += cell->GetMaxTotalWidth();
    } else {
      if (unbroken > m_maxTotalWidth) m_maxTotalWidth = WispClampToInt(unbroken);
      if (std::max(cell->m_width, cell->GetMaxTotalWidth()) > m_maxTotalWidth) {
        m_maxTotalWidth = cell->GetMaxTotalWidth();
        unbroken = 0;
      }
    }

    const WispHtmlCell* next = cell->m_next;
    bool endLine = next == nullptr;
    if (!endLine && !nowrap) {
      endLine = next->IsLineBreak() ||
                (next->IsLinebreakAllowed() && used + runWidth.of(next) > available);
    }
    if (!endLine) continue;

    // The end of a line: align it and move it onto its baseline.
    const bool lastLine = next == nullptr;
    widest = std::max(widest, used);
    lineAscent = std::max<int64_t>(lineAscent, 0);
    lineDescent = std::max<int64_t>(lineDescent, 0);
    const int64_t slack = available - used;
    const int64_t baseline = top + lineAscent;
    if (m_alignHor == kWispAlignJustify && !lastLine) {
      int64_t gaps = -1;
      for (const WispHtmlCell* placed : line) {
        if (placed->IsLinebreakAllowed()) ++gaps;
      }
      // Left to right the line starts at the start indent; right to left it was
      // built against the right indent already and spreads leftwards.
      const int64_t base = rtl ? 0 : startIndent;
      const int64_t sign = rtl ? -1 : 1;
      if (slack > 0 && gaps != 0) {
        bool breakSeen = false;
        int64_t accumulated = 0;
        for (WispHtmlCell* placed : line) {
          int64_t shift = base;
          if (!breakSeen) {
            breakSeen = placed->IsLinebreakAllowed();
          } else {
            if (placed->IsLinebreakAllowed()) accumulated += slack;
            shift = base + sign * (accumulated / gaps);
          }
          moveBy(placed, shift, baseline);
        }
      } else {
        for (WispHtmlCell* placed : line) moveBy(placed, base, baseline);
      }
    } else {
      int64_t shift;
      if (rtl) {
        // Built against the right edge: right and left alignment (and justified last
        // lines) stay there; centred lines move left by half the slack.
        shift = m_alignHor == kWispAlignCentre && slack > 0 ? -(slack / 2) : 0;
      } else {
        shift = m_alignHor == kWispAlignCentre ? slack / 2
                : m_alignHor == kWispAlignRight  ? slack
                                                 : 0;
        shift = std::max<int64_t>(shift + left, 0);
      }
      for (WispHtmlCell* placed : line) moveBy(placed, shift, baseline);
    }
    top = baseline + lineDescent;
    used = 0;
    lineAscent = 0;
    lineDescent = 0;
    cursor = startColumn;
    firstLine = false;
    line.clear();
  }

  m_height = m_fixedHeight >= 0 ? m_fixedHeight : WispClampToInt(top + m_indentBottom);
  m_descent = 0;
  if (m_height < m_minHeight) {
    if (m_minHeightAlign != kWispAlignTop) {
      const int64_t extra = int64_t{m_minHeight} - m_height;
      const int64_t down = m_minHeightAlign == kWispAlignMiddle ? extra / 2 : extra;
      for (WispHtmlCell* cell = m_firstChild; cell; cell = cell->m_next) moveBy(cell, 0, down);
    }
    m_height = m_minHeight;
  }
  m_maxTotalWidth = WispClampToInt(std::max<int64_t>(m_maxTotalWidth, unbroken) + left + right);
  m_width = std::max(m_width, WispClampToInt(widest + left + right));
}

void WispHtmlContainerCell::InvalidateLayout(bool clearTop, bool clearBottom) {
  if (clearTop) {
    m_indentTop = 0;
    m_lastLayoutWidth = -1;
    for (WispHtmlCell* cell = m_firstChild; cell; cell = cell->m_next) {
      if (auto* container = dynamic_cast<WispHtmlContainerCell*>(cell)) {
        if (!container->IsEmptyOfContent()) {
          container->InvalidateLayout(true, false);
          break;
        }
        container->m_indentTop = container->m_indentBottom = 0;
        container->m_lastLayoutWidth = -1;
      } else if (cell->m_width != 0 || cell->m_height != 0) {
        break;
      }
    }
  }
  if (clearBottom) {
    m_indentBottom = 0;
    m_lastLayoutWidth = -1;
    std::vector<WispHtmlCell*> children;
    for (WispHtmlCell* cell = m_firstChild; cell; cell = cell->m_next) children.push_back(cell);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if (auto* container = dynamic_cast<WispHtmlContainerCell*>(*it)) {
        if (!container->IsEmptyOfContent()) {
          container->InvalidateLayout(false, true);
          break;
        }
        container->m_indentTop = container->m_indentBottom = 0;
        container->m_lastLayoutWidth = -1;
      } else if ((*it)->m_width != 0 || (*it)->m_height != 0) {
        break;
      }
    }
  }
}
