// Tables: the grid of cell records that rows and cells fill, the one-time
// measuring of every column's narrowest and widest content, and the layout that
// shares the table's width out over the columns and stacks the rows.
#include "wisp/cells/htmltable.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "wisp/parse/htmltag.h"

wxIMPLEMENT_CLASS(WispHtmlTableCell, WispHtmlContainerCell);

namespace {

// A double truncated toward zero, kept within the range of int64_t (NaN gives 0).
int64_t truncate(double value) {
  if (!(value == value)) return 0;
  const double limit = 9.0e18;
  return static_cast<int64_t>(std::max(-limit, std::min(limit, value)));
}

// The side order in which tables and their cells get their borders.
const int kBorderSides[] = {0, 3, 2, 1};  // top, left, bottom, right

}  // namespace

WispHtmlTableCell::WispHtmlTableCell(WispHtmlContainerCell* parent, const WispHtmlTag& tag,
                                     double pixelScale)
    : WispHtmlContainerCell(parent), m_pixelScale(pixelScale) {
  const auto scaled = [pixelScale](int value) { return WispClampToInt(truncate(value * pixelScale)); };
  int value = 0;
  if (tag.GetParamAsInt("BORDER", &value)) {
    m_borderWidth = value;
    m_hasBorders = value != 0;
  }
  if (tag.GetParamAsInt("CELLSPACING", &value)) m_spacing = scaled(value);
  if (tag.GetParamAsInt("CELLPADDING", &value)) m_padding = scaled(value);
  wxColour colour;
  if (tag.GetParamAsColour("BGCOLOR", &colour) && colour.IsOk()) {
    m_tableBackground = colour;
    SetBackgroundColour(colour);
  }
  m_tableAlignVer = tag.GetParam("VALIGN");
  if (m_hasBorders) {
    for (const int side : kBorderSides) {
      SetBorder(side, 2, m_borderWidth, wxColour(197, 194, 197));
    }
  }
}

void WispHtmlTableCell::AddRow(const WispHtmlTag& tag) {
  m_currentColumn = -1;
  m_rowBackground = m_tableBackground;
  wxColour colour;
  if (tag.GetParamAsColour("BGCOLOR", &colour)) m_rowBackground = colour;
  m_rowAlignVer = tag.HasParam("VALIGN") ? tag.GetParam("VALIGN") : m_tableAlignVer;
}

void WispHtmlTableCell::AddCell(WispHtmlContainerCell* cell, const WispHtmlTag& tag) {
  // A cell without a row before it (a "td" straight in the table) starts one.
  if (m_currentColumn == -1) {
    GrowRows(m_currentRow + 2);
    ++m_currentRow;
  }
  do {
    ++m_currentColumn;
  } while (m_currentColumn < GetColumnCount() &&
           m_rows[m_currentRow][m_currentColumn].state != kFree);
  GrowColumns(m_currentColumn + 1);
  const int row = m_currentRow;
  const int column = m_currentColumn;

  int value = 0;
  bool percent = false;
  if (tag.GetParamAsIntOrPercent("WIDTH", &value, &percent)) {
    Column& col = m_columns[column];
    if (percent) {
      col.width = value;
      col.units = kWispUnitsPercent;
      cell->SetWidthFloat(100, kWispUnitsPercent);
    } else {
      col.width = WispClampToInt(truncate(value * m_pixelScale));
      col.units = kWispUnitsPixels;
      cell->SetWidthFloat(col.width, kWispUnitsPixels);
    }
  }

  int colSpan = 1;
  int rowSpan = 1;
  tag.GetParamAsInt("COLSPAN", &colSpan);
  tag.GetParamAsInt("ROWSPAN", &rowSpan);
  colSpan = std::max(1, std::min(colSpan, kMaxSpan));
  rowSpan = std::max(1, std::min(rowSpan, kMaxSpan));
  if (colSpan > 1 || rowSpan > 1) {
    GrowRows(row + rowSpan);
    GrowColumns(column + colSpan);
    for (int r = row; r < row + rowSpan; ++r) {
      for (int c = column; c < column + colSpan; ++c) m_rows[r][c].state = kCovered;
    }
  }

  Cell& record = m_rows[row][column];
  record.container = cell;
  record.colSpan = colSpan;
  record.rowSpan = rowSpan;
  record.state = kStarts;

  wxColour background = m_rowBackground;
  if (tag.HasParam("BGCOLOR")) {
    wxColour given;
    if (GetStringAsColour(tag.GetParam("BGCOLOR"), &given)) background = given;
  }
  if (background.IsOk()) cell->SetBackgroundColour(background);

  if (m_hasBorders) {
    for (const int side : kBorderSides) {
      cell->SetBorder(side, 2, m_borderWidth, wxColour(98, 97, 98));
    }
  }

  const wxString alignVer =
      (tag.HasParam("VALIGN") ? tag.GetParam("VALIGN") : m_rowAlignVer).Upper();
  record.alignVer = alignVer == "TOP"      ? kWispAlignTop
                    : alignVer == "CENTER" ? kWispAlignMiddle
                                           : kWispAlignBottom;
  record.noWrap = tag.HasParam("NOWRAP");
  cell->SetIndents(m_padding, m_padding, m_padding, m_padding);
}

WispHtmlContainerCell* WispHtmlTableCell::GetCellAt(int row, int column) const {
  const Cell& cell = m_rows[row][column];
  return cell.state == kStarts ? cell.container : nullptr;
}

void WispHtmlTableCell::GrowColumns(int count) {
  if (count <= GetColumnCount()) return;
  for (std::vector<Cell>& row : m_rows) row.resize(count);
  m_columns.resize(count);
}

void WispHtmlTableCell::GrowRows(int count) {
  if (count <= GetRowCount()) return;
  m_rows.resize(count, std::vector<Cell>(m_columns.size()));
}

int WispHtmlTableCell::SpannedWidth(int column, int span) const {
  int64_t width = int64_t{span - 1} * m_spacing;
  for (int c = column; c < column + span; ++c) width += m_columns[c].pixelWidth;
  return WispClampToInt(width);
}

void WispHtmlTableCell::Measure() {
  const int narrowest = WispClampToInt(2 * int64_t{m_padding} + 1);
  int64_t total = 0;
  int64_t percentSum = 0;
  for (int column = 0; column < GetColumnCount(); ++column) {
    for (std::vector<Cell>& row : m_rows) {
      const Cell& cell = row[column];
      if (cell.state != kStarts) continue;
      cell.container->Layout(narrowest);
      // A container is at least as wide as the width it is laid out at, so a cell
      // narrower than that (an empty one) counts that width as its widest too: a
      // column's narrowest never exceeds its widest.
      const int64_t least = cell.noWrap ? cell.container->GetMaxTotalWidth()
                                        : cell.container->GetWidth();
      const int64_t widest = std::max<int64_t>(cell.container->GetMaxTotalWidth(), least);
      const int64_t gaps = int64_t{cell.colSpan - 1} * m_spacing;
      for (int c = column; c < column + cell.colSpan; ++c) {
        Column& spanned = m_columns[c];
        spanned.minWidth = std::max(spanned.minWidth, WispClampToInt((least - gaps) / cell.colSpan));
        spanned.maxWidth = std::max(spanned.maxWidth, WispClampToInt((widest - gaps) / cell.colSpan));
      }
    }
    const Column& col = m_columns[column];
    if (col.units == kWispUnitsPixels) {
      total += std::max(col.width, col.minWidth);
    } else if (col.width != 0) {
      percentSum += col.width;
    } else {
      total += col.maxWidth;
    }
  }
  total = percentSum < 100 ? total * 100 / (100 - percentSum) : 16777215;
  m_maxTotalWidth = WispClampToInt((GetColumnCount() + int64_t{1}) * m_spacing + total);
}

void WispHtmlTableCell::Layout(int w) {
  if (!m_columns.empty() && m_columns[0].minWidth == -1) Measure();
  SetPos(0, 0);

  // The table's own width.
  int64_t width;
  if (m_widthUnits == kWispUnitsPercent) {
    m_widthValue = std::max(-100, std::min(m_widthValue, 100));
    width = m_widthValue < 0 ? (100 + int64_t{m_widthValue}) * w / 100
                             : int64_t{m_widthValue} * w / 100;
  } else {
    width = m_widthValue < 0 ? int64_t{w} + m_widthValue : m_widthValue;
  }

  // Columns without a width of their own, and percentage columns.
  bool (*const isAutomatic)(const Column&) = [](const Column& col) {
    return col.width == 0 && col.units != kWispUnitsPixels;
  };
  bool (*const isPercentage)(const Column&) = [](const Column& col) {
    return col.width != 0 && col.units == kWispUnitsPercent;
  };
  const int columns = GetColumnCount();
  const int64_t allSpacing = (columns + int64_t{1}) * m_spacing;

  // Pixel columns take what they ask for, at least their narrowest content.
  int64_t available = width - allSpacing;
  for (Column& col : m_columns) {
    if (col.units != kWispUnitsPixels) continue;
    col.pixelWidth = std::max(col.width, col.minWidth);
    available -= col.pixelWidth;
  }

  // A table without a width of its own takes what its columns need.
  int64_t automaticSum = 0;
  int automaticCount = 0;
  int64_t percentSum = 0;
  for (const Column& col : m_columns) {
    if (isAutomatic(col)) {
      automaticSum += col.maxWidth;
      ++automaticCount;
    } else if (isPercentage(col)) {
      percentSum += col.width;
    }
  }
  if (m_widthValue == 0) {
    const int64_t natural = (width - available) + automaticSum;
    int64_t wanted = percentSum < 100 ? natural * 100 / (100 - percentSum) : w;
    wanted = std::min(wanted, w - allSpacing);
    available += wanted - width;
    width = wanted;
  }

  // Percentage columns share out the available width, leaving the later columns
  // room for their narrowest content.
  const auto minimumFrom = [this](int first, bool (*matches)(const Column&)) {
    int64_t sum = 0;
    for (int c = first; c < GetColumnCount(); ++c) {
      if (matches(m_columns[c])) sum += m_columns[c].minWidth;
    }
    return sum;
  };
  int64_t remaining = available;
  for (int c = 0; c < columns; ++c) {
    Column& col = m_columns[c];
    if (!isPercentage(col)) continue;
    const int64_t room = remaining - minimumFrom(c + 1, isPercentage) - minimumFrom(0, isAutomatic);
    const int64_t pixels = std::min(col.width, 100) * available / 100;
    col.pixelWidth = WispClampToInt(std::max<int64_t>(std::min(pixels, room), col.minWidth));
    remaining -= col.pixelWidth;
  }

  // The other columns share the rest in proportion to their widest content.
  remaining = std::max<int64_t>(remaining, 0);
  int64_t sum = automaticSum;
  for (int c = 0; c < columns; ++c) {
    Column& col = m_columns[c];
    if (!isAutomatic(col)) continue;
    // The proportion is worked out in single precision.
    const float proportional = sum != 0
                                   ? static_cast<float>(col.maxWidth) / static_cast<float>(sum) *
                                         static_cast<float>(remaining)
                                   : 0.0F;
    const int64_t share =
        sum != 0 ? truncate(static_cast<double>(proportional) + 0.5) : remaining / automaticCount;
    int64_t pixels = std::min(share, remaining - minimumFrom(c + 1, isAutomatic));
    pixels = std::max<int64_t>(pixels, col.minWidth);
    col.pixelWidth = WispClampToInt(pixels);
    if (sum != 0) {
      const double expected = static_cast<double>(proportional) + 0.5;
      if (static_cast<double>(pixels) > expected) {
        sum += truncate(static_cast<double>(pixels) - expected) - col.maxWidth;
      } else {
        sum -= col.maxWidth;
      }
    }
    remaining -= pixels;
  }

  int64_t x = m_spacing;
  for (Column& col : m_columns) {
    col.left = WispClampToInt(x);
    x += int64_t{col.pixelWidth} + m_spacing;
  }
  if (columns > 0 && x < width) {
    m_columns.back().pixelWidth = WispClampToInt(m_columns.back().pixelWidth + (width - x));
  }

  // Row tops: each cell pushes down the top of the row after its span.
  const int rows = GetRowCount();
  std::vector<int64_t> tops(rows + 1, std::numeric_limits<int64_t>::min());
  tops[0] = m_spacing;
  for (int r = 0; r < rows; ++r) {
    tops[r] = std::max(tops[r], r > 0 ? tops[r - 1] : tops[0]);
    for (int c = 0; c < columns; ++c) {
      const Cell& cell = m_rows[r][c];
      if (cell.state != kStarts) continue;
      cell.container->SetMinHeight(0, cell.alignVer);
      cell.container->ForceLayout();
      cell.container->Layout(SpannedWidth(c, cell.colSpan));
      int64_t& below = tops[r + cell.rowSpan];
      below = std::max(below,
                       tops[r] + cell.container->GetHeight() + int64_t{cell.rowSpan} * m_spacing);
    }
  }
  if (rows > 0) tops[rows] = std::max(tops[rows], tops[rows - 1]);

  // Every cell again at the height of its rows, so that its content is aligned.
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const Cell& cell = m_rows[r][c];
      if (cell.state != kStarts) continue;
      cell.container->SetMinHeight(WispClampToInt(tops[r + cell.rowSpan] - tops[r] - m_spacing),
                                   cell.alignVer);
      cell.container->ForceLayout();
      cell.container->Layout(SpannedWidth(c, cell.colSpan));
      cell.container->SetPos(m_columns[c].left, WispClampToInt(tops[r]));
    }
  }

  m_height = WispClampToInt(tops[rows]);
  if (columns > 0) {
    const Column& last = m_columns.back();
    width = std::max(width, int64_t{last.left} + last.pixelWidth + m_spacing);
  }
  m_width = WispClampToInt(width);
}
