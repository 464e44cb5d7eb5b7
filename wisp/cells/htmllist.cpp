// Lists: item rows of a mark and a content container, laid out side by side with
// their first baselines lined up; and the bullet of unordered lists.
#include "wisp/cells/htmllist.h"

#include <wx/dc.h>

#include <algorithm>
#include <cstdint>
#include <limits>

wxIMPLEMENT_CLASS(WispHtmlListCell, WispHtmlContainerCell);

WispHtmlListCell::WispHtmlListCell(WispHtmlContainerCell* parent) : WispHtmlContainerCell(parent) {}

void WispHtmlListCell::AddRow(WispHtmlContainerCell* mark, WispHtmlContainerCell* content) {
  m_rows.push_back({mark, content});
}

int WispHtmlListCell::ComputeFirstBaseline(const WispHtmlCell* cell) {
  // Depth first with an explicit stack: each frame is a cell and the child of it
  // whose baseline is asked for next.
  struct Frame {
    const WispHtmlCell* cell;
    const WispHtmlCell* child;
  };
  std::vector<Frame> stack{{cell, cell->GetFirstChild()}};
  int64_t found = 0;      // the answer of the frame popped last
  bool answered = false;  // found holds the answer for stack.back().child
  for (;;) {
    Frame& frame = stack.back();
    if (answered) {
      answered = false;
      if (found > 0) {
        found += frame.child->GetPosY();
        stack.pop_back();
        if (stack.empty()) return WispClampToInt(found);
        answered = true;
        continue;
      }
      frame.child = frame.child->GetNext();
    }
    if (frame.child) {
      stack.push_back({frame.child, frame.child->GetFirstChild()});
      continue;
    }
    // No child has a baseline: the cell's own.
    found = int64_t{frame.cell->GetHeight()} - frame.cell->GetDescent();
    stack.pop_back();
    if (stack.empty()) return WispClampToInt(found);
    answered = true;
  }
}

void WispHtmlListCell::Layout(int w) {
  SetPos(0, 0);
  int64_t width = 0;
  int64_t maxTotal = 0;
  if (!m_rows.empty()) {
    // The narrowest layout of every item gives the least width of the list.
    int contentWidth = 0;
    int contentMaxTotal = 0;
    for (const Row& row : m_rows) {
      row.mark->Layout(1);
      row.content->Layout(1);
      m_markWidth = std::max(m_markWidth, row.mark->GetWidth());
      contentWidth = std::max(contentWidth, row.content->GetWidth());
      contentMaxTotal = std::max(contentMaxTotal, row.content->GetMaxTotalWidth());
    }
    width = int64_t{m_indentLeft} + m_markWidth + contentWidth;
    maxTotal = int64_t{m_indentLeft} + m_markWidth + contentMaxTotal;
  }
  m_maxTotalWidth = WispClampToInt(maxTotal);
  width = std::max(std::min<int64_t>(maxTotal, w), width);
  const int contentWidth = WispClampToInt(width - m_indentLeft - m_markWidth);

  int64_t y = 0;
  for (const Row& row : m_rows) {
    row.mark->Layout(m_markWidth);
    row.content->Layout(contentWidth);
    const int markBaseline = ComputeFirstBaseline(row.mark);
    const int contentBaseline = ComputeFirstBaseline(row.content);
    const int64_t markShift = std::max<int64_t>(int64_t{contentBaseline} - markBaseline, 0);
    const int64_t contentShift = std::max<int64_t>(int64_t{markBaseline} - contentBaseline, 0);
    row.mark->SetPos(m_indentLeft, WispClampToInt(y + markShift));
    row.content->SetPos(WispClampToInt(int64_t{m_indentLeft} + m_markWidth),
                        WispClampToInt(y + contentShift));
    y = std::max(y + markShift + row.mark->GetHeight(),
                 y + contentShift + row.content->GetHeight());
  }
  m_width = WispClampToInt(width);
  m_height = WispClampToInt(y);
  m_descent = 0;
}

void WispHtmlListmarkCell::Draw(wxDC& dc, int x, int y, int, int, WispHtmlRenderingInfo&) {
  // A dot in the middle third of the mark.
  dc.SetBrush(m_brush);
  dc.DrawEllipse(WispClampToInt(int64_t{x} + m_posX + m_width / 3),
                 WispClampToInt(int64_t{y} + m_posY + m_height / 3), m_width / 3, m_width / 3);
}
