// Tables: a container that arranges cell containers in a grid. The handler adds
// rows and cells as it reads "tr", "td" and "th"; at layout the table measures
// every cell's narrowest and widest content once, shares its width out over the
// columns (pixel columns, then percentage columns, then the rest in proportion to
// their widest content), lays the cells out at their column widths, works out the
// row heights with row spans, and lays the cells out once more at their row height
// so that their content is aligned vertically.
#ifndef WISP_HTMLTABLE_H
#define WISP_HTMLTABLE_H

#include <wx/colour.h>
#include <wx/string.h>

#include <vector>

#include "wisp/cells/htmlcell.h"

class WispHtmlTag;

class WispHtmlTableCell : public WispHtmlContainerCell {
 public:
  // States of a grid position.
  enum : int { kCovered = 0, kStarts = 1, kFree = 2 };
  // Spans beyond this are taken as this, so that a page cannot make a grid of
  // unbounded size.
  static constexpr int kMaxSpan = 1000;

  // Appends the table to parent. Reads "BORDER", "CELLSPACING", "CELLPADDING",
  // "BGCOLOR" and "VALIGN" from tag; pixel attributes are multiplied by pixelScale.
  WispHtmlTableCell(WispHtmlContainerCell* parent, const WispHtmlTag& tag, double pixelScale = 1.0);

  // Starts a row: the next AddCell goes into a new row.
  void AddRow(const WispHtmlTag& tag);
  // Places cell at the next free position of the current row and sets it up from
  // tag. REQUIRES: cell is a child of this table.
  void AddCell(WispHtmlContainerCell* cell, const WispHtmlTag& tag);

  void Layout(int width) override;
  // A table keeps its spacing at the edges of a page.
  void InvalidateLayout(bool, bool) override {}

  int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
  int GetRowCount() const { return static_cast<int>(m_rows.size()); }
  // Column sizes from the last layout, and the measured extremes (-1 before it).
  int GetColumnLeft(int column) const { return m_columns[column].left; }
  int GetColumnPixelWidth(int column) const { return m_columns[column].pixelWidth; }
  int GetColumnMinWidth(int column) const { return m_columns[column].minWidth; }
  int GetColumnMaxWidth(int column) const { return m_columns[column].maxWidth; }
  // The container that starts at (row, column), or null.
  WispHtmlContainerCell* GetCellAt(int row, int column) const;
  int GetCellState(int row, int column) const { return m_rows[row][column].state; }
  int GetCellVerticalAlign(int row, int column) const { return m_rows[row][column].alignVer; }
  bool HasBorders() const { return m_hasBorders; }
  int GetCellSpacing() const { return m_spacing; }
  int GetCellPadding() const { return m_padding; }

 private:
  struct Column {
    int width = 0;  // 0: not given
    int units = kWispUnitsPercent;
    int minWidth = -1;  // -1: not measured yet
    int maxWidth = -1;
    int left = 0;
    int pixelWidth = 0;
  };
  struct Cell {
    WispHtmlContainerCell* container = nullptr;  // owned by the table as a child
    int colSpan = 1;
    int rowSpan = 1;
    int alignVer = kWispAlignTop;
    int state = kFree;
    bool noWrap = false;
  };

  void GrowColumns(int count);
  void GrowRows(int count);
  // The columns' narrowest and widest content and the table's maximum total width;
  // once, at the first layout.
  void Measure();
  // The width a cell starting at column takes with its span.
  int SpannedWidth(int column, int span) const;

  bool m_hasBorders = false;
  int m_borderWidth = 0;  // pixels, not scaled
  std::vector<Column> m_columns;
  std::vector<std::vector<Cell>> m_rows;  // each as long as m_columns
  int m_spacing = 2;
  int m_padding = 3;
  int m_currentColumn = -1;  // -1: the next cell starts a row
  int m_currentRow = -1;
  wxColour m_tableBackground;
  wxColour m_rowBackground;
  wxString m_tableAlignVer;
  wxString m_rowAlignVer;
  double m_pixelScale;

  wxDECLARE_CLASS(WispHtmlTableCell);
};

#endif  // WISP_HTMLTABLE_H
