// Tables with synthetic cells: borders, spacing and padding from the table's tag,
// where cells land in the grid with their spans, vertical alignment and background
// colours from table, row and cell, the one-time measuring of the columns, and the
// layout of column widths and row heights.
#include "wisp/cells/htmltable.h"

#include <gtest/gtest.h>

#include "cell_testing.h"
#include "wisp/parse/htmltag.h"

namespace {

WispHtmlTag tag(const char* name, const WispAttributes& attributes = {}) {
  return WispHtmlTag(name, attributes);
}

// A table in a block of its own; the block owns it.
struct TableOnAPage {
  // The table is created with the block as its parent, which is why the struct deletes nothing
  // itself.
  explicit TableOnAPage(const WispAttributes& attributes = {}, double pixelScale = 1.0)
      : table(new WispHtmlTableCell(&block, tag("table", attributes), pixelScale)) {}
  // A new cell container in the table, with the boxes given (width, height) in it.
  WispHtmlContainerCell* cell(const WispAttributes& attributes = {},
                              std::initializer_list<std::pair<int, int>> boxes = {}) {
    // The container is made under the table and then given its place in the grid by AddCell, which
    // reads spans, width and alignment from the tag. The boxes may follow later because columns
    // are measured at the first Layout, not here.
    auto* container = new WispHtmlContainerCell(table);
    table->AddCell(container, tag("td", attributes));
    for (const auto& box : boxes) addBox(container, box.first, box.second);
    return container;
  }
  // Cells added after this call go into the new row until the next call.
  void row(const WispAttributes& attributes = {}) { table->AddRow(tag("tr", attributes)); }

  // Must stay declared above the table pointer: members are initialised in the order of
  // declaration, and the table's constructor is handed the address of this block.
  WispHtmlContainerCell block{nullptr};
  WispHtmlTableCell* table;
};

TEST(HtmlTableTest, BordersSpacingAndPadding) {
  // The empty string means that no border attribute is given at all. That and an explicit "0" must
  // lead to the same frameless table with the default spacing of 2 and padding of 3, the padding
  // showing up as the cell's indents.
  for (const char* border : {"", "0"}) {
    TableOnAPage page(*border ? WispAttributes{{"border", border}} : WispAttributes{});
    page.row();
    const WispHtmlContainerCell* cell = page.cell();
    EXPECT_FALSE(page.table->HasBorders()) << border;
    EXPECT_FALSE(page.table->HasBorder()) << border;
    EXPECT_FALSE(cell->HasBorder()) << border;
    EXPECT_EQ(page.table->GetCellSpacing(), 2);
    EXPECT_EQ(page.table->GetCellPadding(), 3);
    EXPECT_EQ(cell->GetIndentLeft(), 3);
    EXPECT_EQ(cell->GetIndentRight(), 3);
    EXPECT_EQ(cell->GetIndentTop(), 3);
    EXPECT_EQ(cell->GetIndentBottom(), 3);
  }

  // With a scale of 1.5 the spacing is 3 * 1.5 = 4.5, cut to 4, and the padding 5 * 1.5 = 7.5, cut
  // to 7.
  TableOnAPage page(WispAttributes{{"border", "2"}, {"cellspacing", "3"}, {"cellpadding", "5"}},
                    1.5);
  page.row();
  const WispHtmlContainerCell* cell = page.cell();
  EXPECT_EQ(page.table->GetCellSpacing(), 4);  // scaled and truncated
  EXPECT_EQ(page.table->GetCellPadding(), 7);
  EXPECT_EQ(cell->GetIndentTop(), 7);
  // A bordered table frames itself and its cells alike, with style 2 on four sides, but from two
  // different pairs of greys. The second colour of the cell pair is the one the page tour looks
  // for on the screen.
  const struct {
    const WispHtmlContainerCell* container;
    wxColour first, second;
  } framed[] = {{page.table, wxColour(197, 194, 197), wxColour(255, 255, 255)},
                {cell, wxColour(98, 97, 98), wxColour(130, 129, 130)}};
  for (const auto& f : framed) {
    EXPECT_TRUE(f.container->HasBorder());
    for (int side = 0; side < 4; ++side) {
      EXPECT_EQ(f.container->GetBorderStyle(side), 2) << side;
      EXPECT_EQ(f.container->GetBorderWidth(side), 2) << side;  // the border is not scaled
      EXPECT_EQ(f.container->GetBorderColour(side, 0), f.first) << side;
      EXPECT_EQ(f.container->GetBorderColour(side, 1), f.second) << side;
    }
  }
}

TEST(HtmlTableTest, CellsTakeTheNextFreePositionOfTheirRow) {
  TableOnAPage page;
  page.row();
  // Takes columns 0 and 1 of the first row, so the next cell lands in column 2 and the grid grows
  // to three columns.
  const WispHtmlContainerCell* a = page.cell({{"colspan", "2"}});
  const WispHtmlContainerCell* b = page.cell();
  page.row();
  // Reaches down into the third row and covers its first position before that row has been
  // started.
  const WispHtmlContainerCell* c = page.cell({{"rowspan", "2"}});
  const WispHtmlContainerCell* d = page.cell();
  const WispHtmlContainerCell* e = page.cell();
  page.row();
  const WispHtmlContainerCell* f = page.cell();                    // (2, 0) is covered
  const WispHtmlContainerCell* g = page.cell({{"rowspan", "0"}});  // taken as 1
  const WispHtmlTableCell& t = *page.table;
  EXPECT_EQ(t.GetColumnCount(), 3);
  EXPECT_EQ(t.GetRowCount(), 3);
  // A covered position has no cell of its own: it reads as a null pointer with state 0, while the
  // position where a cell starts has state 1. For instance (0, 1) lies under the first cell's
  // colspan and (2, 0) under the rowspan from the row above.
  const WispHtmlContainerCell* expected[3][3] = {{a, nullptr, b}, {c, d, e}, {nullptr, f, g}};
  const int states[3][3] = {{1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  for (int r = 0; r < 3; ++r) {
    for (int col = 0; col < 3; ++col) {
      EXPECT_EQ(t.GetCellAt(r, col), expected[r][col]) << r << "," << col;
      EXPECT_EQ(t.GetCellState(r, col), states[r][col]) << r << "," << col;
    }
  }
}

TEST(HtmlTableTest, OddGridsStayBounded) {
  // A cell with no row before it starts the first row.
  TableOnAPage first;
  const WispHtmlContainerCell* cell = first.cell();
  EXPECT_EQ(first.table->GetCellAt(0, 0), cell);

  // Spans are limited, so that a page cannot ask for an unbounded grid.
  TableOnAPage wide;
  wide.row();
  // Both numbers fit an int, so they are read correctly and it is the span limit that cuts them,
  // for columns and for rows alike.
  wide.cell({{"colspan", "2000000000"}, {"rowspan", "70000"}});
  EXPECT_EQ(wide.table->GetColumnCount(), WispHtmlTableCell::kMaxSpan);
  EXPECT_EQ(wide.table->GetRowCount(), WispHtmlTableCell::kMaxSpan);
}

TEST(HtmlTableTest, VerticalAlignmentFromCellRowAndTable) {
  TableOnAPage page(WispAttributes{{"valign", "top"}});
  page.row();
  page.cell();                        // the table's
  page.cell({{"valign", "center"}});  // the cell's
  // A value that is present but unknown does not fall through to the table's top; it settles the
  // cell on bottom.
  page.cell({{"valign", "middle"}});  // not a known value: bottom
  // The row's value is matched without regard to case and overrides the table's top for cells that
  // name no alignment.
  page.row({{"valign", "Center"}});
  page.cell();  // the row's
  page.cell({{"valign", "bottom"}});
  const int expected[2][3] = {{kWispAlignTop, kWispAlignMiddle, kWispAlignBottom},
                              {kWispAlignMiddle, kWispAlignBottom, kWispAlignBottom}};
  // The second row has just two cells, so the inner loop stops there and the last entry of the
  // expected array is padding that is not compared.
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < (r == 0 ? 3 : 2); ++c) {
      EXPECT_EQ(page.table->GetCellVerticalAlign(r, c), expected[r][c]) << r << "," << c;
    }
  }

  // With no valign on cell, row or table, the result is bottom.
  TableOnAPage plain;
  plain.row();
  plain.cell();
  EXPECT_EQ(plain.table->GetCellVerticalAlign(0, 0), kWispAlignBottom);
}

TEST(HtmlTableTest, BackgroundColoursFromCellRowAndTable) {
  TableOnAPage page(WispAttributes{{"bgcolor", "#102030"}});
  EXPECT_EQ(page.table->GetBackgroundColour(), wxColour(0x10, 0x20, 0x30));
  // This row names no colour, so its cell falls back on the table's. The next row is red and hides
  // the table's colour from its cells.
  page.row();
  const WispHtmlContainerCell* fromTable = page.cell();
  page.row({{"bgcolor", "red"}});
  const WispHtmlContainerCell* fromRow = page.cell();
  const WispHtmlContainerCell* own = page.cell({{"bgcolor", "#00ff00"}});
  // An unreadable colour is treated as if none were given: the cell gets the row's red, not the
  // table's colour. This differs from valign, where an unknown word does not fall back.
  const WispHtmlContainerCell* unreadable = page.cell({{"bgcolor", "nonsense"}});
  EXPECT_EQ(fromTable->GetBackgroundColour(), wxColour(0x10, 0x20, 0x30));
  EXPECT_EQ(fromRow->GetBackgroundColour(), wxColour(255, 0, 0));
  EXPECT_EQ(own->GetBackgroundColour(), wxColour(0, 255, 0));
  EXPECT_EQ(unreadable->GetBackgroundColour(), wxColour(255, 0, 0));

  // Without any bgcolor the colour stays invalid instead of turning into white, so callers have to
  // ask IsOk before using it.
  TableOnAPage plain;
  plain.row();
  EXPECT_FALSE(plain.cell()->GetBackgroundColour().IsOk());
  EXPECT_FALSE(plain.table->GetBackgroundColour().IsOk());
}

TEST(HtmlTableTest, CellWidths) {
  // The scale of 2 doubles the pixel width, 60 * 2 = 120. The 30% belongs to the column; the cell
  // itself is set to fill its column, hence 100 percent.
  TableOnAPage page({}, 2.0);
  page.row();
  const WispHtmlContainerCell* pixels = page.cell({{"width", "60"}});
  const WispHtmlContainerCell* percent = page.cell({{"width", "30%"}});
  EXPECT_EQ(pixels->GetWidthValue(), 120);
  EXPECT_EQ(pixels->GetWidthUnits(), kWispUnitsPixels);
  EXPECT_EQ(percent->GetWidthValue(), 100);
  EXPECT_EQ(percent->GetWidthUnits(), kWispUnitsPercent);
}

// ---- Layout ----

TEST(HtmlTableLayoutTest, AutomaticColumnsTakeTheirWidestContent) {
  // No cell padding, so the expected widths are made of content and the default spacing of 2
  // alone.
  TableOnAPage page(WispAttributes{{"cellpadding", "0"}});
  page.table->SetWidthFloat(0, kWispUnitsPixels);  // no "WIDTH"
  page.row();
  const WispHtmlContainerCell* a = page.cell({}, {{40, 10}});
  const WispHtmlContainerCell* b = page.cell({}, {{60, 10}});
  page.table->Layout(500);
  EXPECT_EQ(page.table->GetWidth(), 106);  // 40 + 60 + 3 spacings
  EXPECT_EQ(page.table->GetHeight(), 14);
  // Positions include the spacing before each column: the first cell starts at 2 and the second at
  // 2 + 40 + 2 = 44. The height is 2 + 10 + 2 = 14.
  EXPECT_EQ(posOf(a), wxPoint(2, 2));
  EXPECT_EQ(posOf(b), wxPoint(44, 2));
  EXPECT_EQ(page.table->GetMaxTotalWidth(), 106);

  // Narrower than its content, the table still gives every column its narrowest.
  page.table->Layout(80);
  EXPECT_EQ(page.table->GetColumnPixelWidth(0), 40);
  EXPECT_EQ(page.table->GetColumnPixelWidth(1), 60);
  EXPECT_EQ(page.table->GetWidth(), 106);
}

TEST(HtmlTableLayoutTest, AutomaticColumnsShareInProportionToTheirWidestContent) {
  TableOnAPage page(WispAttributes{{"cellpadding", "0"}, {"width", "206"}});
  page.table->SetWidthFloat(206, kWispUnitsPixels);
  page.row();
  // Four boxes of 25 can stand one to a line, which gives the narrowest width of 25, or all on one
  // line, which gives the widest of 100.
  page.cell({}, {{25, 10}, {25, 10}, {25, 10}, {25, 10}});  // 25 to 100 wide
  page.cell({}, {{30, 10},
                 {30, 10},
                 {30, 10},
                 {30, 10},
                 {30, 10},
                 {30, 10},
                 {30, 10},
                 {30, 10},
                 {30, 10},
                 {30, 10}});  // 30 to 300
  page.table->Layout(1000);
  EXPECT_EQ(page.table->GetColumnMinWidth(0), 25);
  EXPECT_EQ(page.table->GetColumnMaxWidth(0), 100);
  // The 206 pixels less three spacings of 2 leave 200. The widest contents are 100 and 300, so the
  // first column gets a quarter and the second three quarters.
  EXPECT_EQ(page.table->GetColumnPixelWidth(0), 50);  // 200 available, shared 1 : 3
  EXPECT_EQ(page.table->GetColumnPixelWidth(1), 150);
  // The left edge is the first spacing, the first column and the next spacing: 2 + 50 + 2.
  EXPECT_EQ(page.table->GetColumnLeft(1), 54);
  EXPECT_EQ(page.table->GetWidth(), 206);
  // In 50 pixels two boxes of 25 fit on a line, in 150 five boxes of 30, so four and ten boxes
  // both need two lines of 10.
  EXPECT_EQ(page.table->GetHeight(), 2 + 20 + 2);  // both cells in two lines
}

TEST(HtmlTableLayoutTest, PercentageColumnsLeaveRoomForLaterColumns) {
  // Half of 400 is 200, which the first column gets while the later one needs just 10. When the
  // later column needs 300, the percentage gives way and the first column is cut to 400 - 300 =
  // 100. The table keeps its 406 in both cases.
  const struct { int laterContent, first, second; } cases[] = {{10, 200, 200}, {300, 100, 300}};
  for (const auto& c : cases) {
    TableOnAPage page(WispAttributes{{"cellpadding", "0"}});
    page.table->SetWidthFloat(406, kWispUnitsPixels);  // 400 available
    page.row();
    page.cell({{"width", "50%"}}, {{10, 10}});
    page.cell({}, {{c.laterContent, 10}});
    page.table->Layout(1000);
    EXPECT_EQ(page.table->GetColumnPixelWidth(0), c.first) << c.laterContent;
    EXPECT_EQ(page.table->GetColumnPixelWidth(1), c.second) << c.laterContent;
    EXPECT_EQ(page.table->GetWidth(), 406) << c.laterContent;
  }
}

TEST(HtmlTableLayoutTest, PixelColumnsAndTheTableWidth) {
  TableOnAPage page(WispAttributes{{"cellpadding", "0"}});
  page.table->SetWidthFloat(0, kWispUnitsPixels);
  page.row();
  page.cell({{"width", "100"}}, {{30, 10}});
  // A pixel width is a lower bound, not a fixed size: the box of 150 cannot be broken, so the
  // column grows from 100 to 150. The table follows with 100 + 150 + 6 = 256.
  page.cell({{"width", "100"}}, {{150, 10}});  // content wider than asked
  page.table->Layout(1000);
  EXPECT_EQ(page.table->GetColumnPixelWidth(0), 100);
  EXPECT_EQ(page.table->GetColumnPixelWidth(1), 150);
  EXPECT_EQ(page.table->GetWidth(), 256);

  // A percentage above 100 is stored back as 100.
  TableOnAPage wide(WispAttributes{{"cellpadding", "0"}});
  wide.table->SetWidthFloat(150, kWispUnitsPercent);
  wide.row();
  wide.cell({}, {{10, 10}});
  wide.table->Layout(300);
  EXPECT_EQ(wide.table->GetWidthValue(), 100);
  EXPECT_EQ(wide.table->GetWidth(), 300);
  // One column has a spacing on either side, so 300 - 2 * 2 = 296 is left for it.
  EXPECT_EQ(wide.table->GetColumnPixelWidth(0), 296);  // the last column takes the rest
}

TEST(HtmlTableLayoutTest, RowHeightsWithRowSpansAndContentAlignment) {
  // The box is 10 high in a cell stretched to 40, so bottom puts it at 30, top at 0 and center at
  // 15. The empty string means that no valign is given, which works as bottom.
  const struct {
    const char* valign;
    int boxY;
  } cases[] = {{"", 30}, {"top", 0}, {"center", 15}};
  for (const auto& c : cases) {
    TableOnAPage page(WispAttributes{{"cellpadding", "0"}});
    page.table->SetWidthFloat(0, kWispUnitsPixels);
    page.row();
    // This cell's 50 pixels have to be spread over two rows. The first row is 10 high because of
    // its neighbour, so the second gets the remaining 40. The cell itself ends up 10 + 2 + 40 = 52
    // high, as it also covers the spacing.
    const WispHtmlContainerCell* a = page.cell({{"rowspan", "2"}}, {{20, 50}});
    const WispHtmlContainerCell* b = page.cell({}, {{30, 10}});
    page.row();
    WispHtmlContainerCell* low =
        page.cell(*c.valign ? WispAttributes{{"valign", c.valign}} : WispAttributes{}, {{30, 10}});
    page.table->Layout(500);
    EXPECT_EQ(page.table->GetWidth(), 56) << c.valign;
    EXPECT_EQ(page.table->GetHeight(), 56) << c.valign;
    EXPECT_EQ(posOf(a), wxPoint(2, 2)) << c.valign;
    EXPECT_EQ(a->GetHeight(), 52) << c.valign;  // both rows and the spacing between
    EXPECT_EQ(posOf(b), wxPoint(24, 2)) << c.valign;
    EXPECT_EQ(b->GetHeight(), 10) << c.valign;
    // The second row starts below the first: 2 + 10 + 2 = 14.
    EXPECT_EQ(posOf(low), wxPoint(24, 14)) << c.valign;
    EXPECT_EQ(low->GetHeight(), 40) << c.valign;  // the rest of the spanned height
    EXPECT_EQ(low->GetFirstChild()->GetPosY(), c.boxY) << c.valign;
  }
}

TEST(HtmlTableLayoutTest, ATallSpanWithNothingBesideItKeepsTheTableAroundIt) {
  // The second row has no cell of its own: the first row's tall neighbour still
  // ends above the table's bottom.
  TableOnAPage page(WispAttributes{{"cellpadding", "0"}});
  page.table->SetWidthFloat(0, kWispUnitsPixels);
  page.row();
  // Its content is 10 high, but the cell is stretched to the 100 of the row it shares with its
  // neighbour. The second row, where no cell starts, adds neither height nor spacing, so the table
  // is 2 + 100 + 2 = 104 high.
  const WispHtmlContainerCell* span = page.cell({{"rowspan", "2"}}, {{20, 10}});
  const WispHtmlContainerCell* tall = page.cell({}, {{20, 100}});
  page.table->Layout(500);
  EXPECT_EQ(tall->GetPosY() + tall->GetHeight(), 102);
  EXPECT_EQ(span->GetHeight(), 100);
  EXPECT_EQ(page.table->GetHeight(), 104);
}

TEST(HtmlTableLayoutTest, ColumnsAreMeasuredOnceAtTheirNarrowestAndWidest) {
  TableOnAPage page(WispAttributes{{"cellpadding", "0"}});
  page.row();
  page.cell({}, {{30, 10}, {50, 10}});
  page.cell({{"nowrap", "nowrap"}}, {{30, 10}, {50, 10}});
  page.row();
  // The spanning box needs 202, of which one spacing of 2 lies between the columns. Half of the
  // remaining 200 raises both columns to 100, above the 80 that their own boxes fill side by side.
  page.cell({{"colspan", "2"}}, {{202, 10}});
  page.table->Layout(1000);
  EXPECT_EQ(page.table->GetColumnMinWidth(0), 100);  // (202 - 2) / 2 from the span
  EXPECT_EQ(page.table->GetColumnMaxWidth(0), 100);
  EXPECT_EQ(page.table->GetColumnMinWidth(1), 100);

  // The same two cells without the spanning one, so their own measurements can be seen: 50 for the
  // wider box alone and 30 + 50 = 80 for both on a line.
  TableOnAPage narrow(WispAttributes{{"cellpadding", "0"}});
  narrow.row();
  WispHtmlContainerCell* wrapping = narrow.cell({}, {{30, 10}, {50, 10}});
  narrow.cell({{"nowrap", "nowrap"}}, {{30, 10}, {50, 10}});
  narrow.table->Layout(1000);
  EXPECT_EQ(narrow.table->GetColumnMinWidth(0), 50);
  EXPECT_EQ(narrow.table->GetColumnMaxWidth(0), 80);
  EXPECT_EQ(narrow.table->GetColumnMinWidth(1), 80);  // no wrapping: the widest
  EXPECT_EQ(narrow.table->GetMaxTotalWidth(), 3 * 2 + 160);

  // Content added later is not measured again.
  addBox(wrapping, 400, 10);
  // The width differs from the first layout, so the table really is laid out again, yet the column
  // limits stay as first measured. Cell content therefore has to be complete before the first
  // Layout.
  narrow.table->Layout(900);
  EXPECT_EQ(narrow.table->GetColumnMaxWidth(0), 80);
}

TEST(HtmlTableLayoutTest, MaximumTotalWidthMakesRoomForPercentageColumns) {
  // At 50% the other column's 40 pixels are the remaining half, so the total is 40 * 100 / 50 =
  // 80, plus three spacings. At 100% nothing remains for the other column and the division has no
  // answer, so 16777215 is used in its place.
  const struct {
    const char* percent;
    int expected;
  } cases[] = {{"50%", 3 * 2 + 40 * 100 / 50}, {"100%", 3 * 2 + 16777215}};
  for (const auto& c : cases) {
    TableOnAPage page(WispAttributes{{"cellpadding", "0"}});
    page.row();
    page.cell({{"width", c.percent}}, {{40, 10}});
    page.cell({}, {{40, 10}});
    page.table->Layout(500);
    EXPECT_EQ(page.table->GetMaxTotalWidth(), c.expected) << c.percent;
  }
}

}  // namespace

namespace {

// Tables of random shape and attributes, the extremes a page could write among
// them, laid out at widths from none to very wide: the sanitizers of the test build
// report any overflow or stray access.
TEST(HtmlTableLayoutTest, RandomTablesLayOutWithoutFault) {
  const char* const values[] = {"0",   "1",    "3",     "-5", "2000000000", "-2000000000",
                                "50%", "150%", "-200%", "0%", "abc",        "99999999999"};
  const int boxes[] = {0, 1, 40, 1000, 1 << 28};
  // A fixed seed makes the same 150 tables on every run, so a failure can be reproduced.
  unsigned seed = 12345;
  const auto next = [&seed](unsigned range) {
    // A linear congruential generator: unsigned arithmetic wraps by definition, and the upper bits
    // are used because the lower ones of such a generator repeat after short cycles.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  const auto someValue = [&] { return values[next(sizeof values / sizeof values[0])]; };
  for (int round = 0; round < 150; ++round) {
    WispAttributes tableAttributes;
    for (const char* name : {"border", "cellspacing", "cellpadding", "width"}) {
      if (next(2)) tableAttributes[name] = someValue();
    }
    TableOnAPage page(tableAttributes);
    const int rows = static_cast<int>(next(4));
    for (int row = 0; row < rows; ++row) {
      // One time in four no row is started, so the cells join the row before them or arrive in a
      // table that has no row yet.
      if (next(4)) page.row();
      const int cells = static_cast<int>(next(4));
      for (int cell = 0; cell < cells; ++cell) {
        WispAttributes attributes;
        for (const char* name : {"width", "colspan", "rowspan", "nowrap", "valign"}) {
          if (next(3) == 0) attributes[name] = someValue();
        }
        // Spans are drawn again from 0 to 4, so the grids stay small however many rounds are run,
        // and 0 is among the spans tried.
        if (attributes.count("colspan")) attributes["colspan"] = std::to_string(next(5));
        if (attributes.count("rowspan")) attributes["rowspan"] = std::to_string(next(5));
        // Items of a braced list are evaluated from left to right, so the order of the random
        // draws, and with it the table, does not depend on the compiler.
        page.cell(attributes, {{boxes[next(5)], boxes[next(5)]}, {boxes[next(5)], 10}});
      }
    }
    // One table goes through all five widths in turn, so state left from one layout is carried
    // into the next. Each width is tried on the table directly and then through the block that
    // holds it.
    for (const int width : {0, 1, 300, 100000, 1 << 30}) {
      page.table->Layout(width);
      page.block.Layout(width);
    }
  }
}

}  // namespace
