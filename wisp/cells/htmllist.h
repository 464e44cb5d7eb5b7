// Lists: a container whose items are rows of two containers, the mark (a bullet or
// a number) and the content, side by side, with the first baselines of the two
// lined up. The handler makes the containers as children of the list and registers
// each pair as a row; the bullet itself is a WispHtmlListmarkCell (htmlcell.h),
// drawn here.
#ifndef WISP_HTMLLIST_H
#define WISP_HTMLLIST_H

#include <vector>

#include "wisp/cells/htmlcell.h"

class WispHtmlListCell : public WispHtmlContainerCell {
 public:
  // Appends the list to parent when parent is not null.
  explicit WispHtmlListCell(WispHtmlContainerCell* parent);

  // Adds an item. REQUIRES: both containers are children of this list.
  void AddRow(WispHtmlContainerCell* mark, WispHtmlContainerCell* content);
  void Layout(int width) override;

  int GetRowCount() const { return static_cast<int>(m_rows.size()); }
  // The widest mark seen so far; it never shrinks.
  int GetMarkWidth() const { return m_markWidth; }

  // The distance from the top of cell to the baseline of its first line: through
  // the first child that has one, else the cell's height less its descent.
  static int ComputeFirstBaseline(const WispHtmlCell* cell);

 private:
  struct Row {
    WispHtmlContainerCell* mark;     // owned by the list as a child
    WispHtmlContainerCell* content;  // owned by the list as a child
  };

  std::vector<Row> m_rows;
  int m_markWidth = 0;

  wxDECLARE_CLASS(WispHtmlListCell);
};

#endif  // WISP_HTMLLIST_H
