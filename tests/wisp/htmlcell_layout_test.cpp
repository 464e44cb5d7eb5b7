// Container layout with synthetic cells of fixed sizes: widths and indents, line
// breaking, horizontal and vertical alignment, heights, the layout cache, and the
// removal of a page's outer spacing.
#include <gtest/gtest.h>

#include <vector>

#include "cell_testing.h"
#include "wisp/cells/htmlcell.h"

namespace {

// A negative value is taken off the full width: -10 percent of 640 is 640 - 64 = 576, and -10
// pixels is 630. Fractions are dropped, as 33 percent is 211.2 and gives 211.
TEST(ContainerLayoutTest, WidthFromValueAndUnits) {
  const struct {
    int value, units, expected;
  } cases[] = {{100, kWispUnitsPercent, 640},
               {-10, kWispUnitsPercent, 576},
               {-10, kWispUnitsPixels, 630},
               {300, kWispUnitsPixels, 300},
               {33, kWispUnitsPercent, 211}};
  for (const auto& c : cases) {
    WispHtmlContainerCell container(nullptr);
    container.SetWidthFloat(c.value, c.units);
    container.Layout(640);
    EXPECT_EQ(container.GetWidth(), c.expected) << c.value << " units " << c.units;
  }
}

TEST(ContainerLayoutTest, IndentsAndFirstLineIndent) {
  WispHtmlContainerCell percent(nullptr);
  // A negative indent is a percentage of the width being laid out, a positive one is in pixels.
  // The order of the arguments is left, right, top, bottom.
  percent.SetIndents(-10, 0, 0, 0);  // 10 percent of 500
  Box* box = addBox(&percent, 10, 10);
  percent.Layout(500);
  EXPECT_EQ(box->GetPosX(), 50);

  WispHtmlContainerCell c(nullptr);
  c.SetIndents(0, 0, 3, 4);
  c.SetFirstLineIndent(20);
  // Starts at the first-line indent of 20 and below the top indent of 3. The second box starts at
  // x 0 again, because the extra indent applies to the first line only, and at y 3 + 10 = 13.
  Box* first = addBox(&c, 50, 10);
  Box* second = addBox(&c, 50, 10);  // 20 + 50 + 50 > 100: the second line
  c.Layout(100);
  EXPECT_EQ(posOf(first), wxPoint(20, 3));
  EXPECT_EQ(posOf(second), wxPoint(0, 13));
  EXPECT_EQ(c.GetHeight(), 3 + 10 + 10 + 4);
}

// Two boxes of 100 do not fit in 150. With wrapping the second goes to a new line and the
// container keeps its 150; with nowrap both stay on one line and the container widens to 200.
TEST(ContainerLayoutTest, LinesBreakWhereTheWidthRunsOut) {
  for (const bool nowrap : {false, true}) {
    WispHtmlContainerCell c(nullptr);
    if (nowrap) c.SetWhiteSpace(kWispWhiteSpaceNowrap);
    Box* a = addBox(&c, 100, 20);
    Box* b = addBox(&c, 100, 20);
    c.Layout(150);
    EXPECT_EQ(posOf(a), wxPoint(0, 0)) << nowrap;
    EXPECT_EQ(posOf(b), nowrap ? wxPoint(100, 0) : wxPoint(0, 20)) << nowrap;
    EXPECT_EQ(c.GetHeight(), nowrap ? 20 : 40) << nowrap;
    EXPECT_EQ(c.GetWidth(), nowrap ? 200 : 150) << nowrap;  // grows to the widest line
    // This width is that of the content without line breaks, so it is 200 however the lines were
    // broken.
    EXPECT_EQ(c.GetMaxTotalWidth(), 200) << nowrap;
  }
}

// The break cell itself opens the new line: it sits at the line's start, at y 10, and the box
// after it shares that place because the break has no width. With nowrap it has no effect on the
// flow, and the second box follows directly at x 10.
TEST(ContainerLayoutTest, LineBreakCellsStartTheNextLineUnlessNowrap) {
  for (const bool nowrap : {false, true}) {
    WispHtmlContainerCell c(nullptr);
    if (nowrap) c.SetWhiteSpace(kWispWhiteSpaceNowrap);
    Box* a = addBox(&c, 10, 10);
    auto* lineBreak = new WispHtmlLineBreakCell(20);
    c.InsertCell(lineBreak);
    Box* b = addBox(&c, 10, 10);
    c.Layout(500);
    EXPECT_EQ(posOf(a), wxPoint(0, 0)) << nowrap;
    EXPECT_EQ(posOf(lineBreak), nowrap ? wxPoint(10, 0) : wxPoint(0, 10)) << nowrap;
    EXPECT_EQ(posOf(b), nowrap ? wxPoint(10, 0) : wxPoint(0, 10)) << nowrap;
  }
}

TEST(ContainerLayoutTest, JoinedWordsNeverBreakApart) {
  for (const bool joined : {false, true}) {
    WispHtmlContainerCell c(nullptr);
    WispHtmlWordCell* ab = addWord(&c, "ab", 60);
    // The last argument names the word this one is joined to. Joined, the pair takes 120 of the
    // 100 available and still stays on one line, running over the edge; apart, the second word
    // moves down.
    WispHtmlWordCell* cd = addWord(&c, "cd", 60, 10, 2, joined ? ab : nullptr);
    c.Layout(100);
    EXPECT_EQ(posOf(cd), joined ? wxPoint(60, 0) : wxPoint(0, 10)) << joined;
  }
}

TEST(ContainerLayoutTest, BlanksAreSkippedAtTheStartOfFollowingLines) {
  WispHtmlContainerCell c(nullptr);
  // A blank at the start of the very first line is kept: it stays visible and pushes the next word
  // to x 10.
  WispHtmlWordCell* lead = addWord(&c, " ", 10);
  WispHtmlWordCell* a = addWord(&c, "aaaa", 85);
  WispHtmlWordCell* blank = addWord(&c, " ", 10);  // 10 + 85 + 10 > 100: starts line two
  WispHtmlWordCell* b = addWord(&c, "bbbb", 60);
  c.Layout(100);
  EXPECT_TRUE(lead->IsVisible());
  EXPECT_EQ(posOf(a), wxPoint(10, 0));
  // The hidden blank takes no room, so "bbbb" starts its line at x 0. Were it only left undrawn,
  // the word would stand at 10.
  EXPECT_FALSE(blank->IsVisible());
  EXPECT_EQ(posOf(b), wxPoint(0, 10));
  // 10 + 85 + 10 + 60.
  EXPECT_EQ(c.GetMaxTotalWidth(), 165);  // the skipped blank still counts unbroken
  // A layout has to set visibility afresh and not only clear it, or a blank hidden at a narrow
  // width would stay hidden at a wide one.
  c.Layout(500);  // on one line the blank shows again
  EXPECT_TRUE(blank->IsVisible());
}

TEST(ContainerLayoutTest, HorizontalAlignment) {
  // The slack is 210 - 5 - 50 = 155. Right alignment adds all of it to the indent, giving 160;
  // centring adds half, 77 after dropping the fraction, giving 82.
  const struct {
    int align, x;
  } cases[] = {{kWispAlignLeft, 5}, {kWispAlignCentre, 82}, {kWispAlignRight, 160},
               {kWispAlignJustify, 5}};  // a last line stays at the start
  for (const auto& c : cases) {
    WispHtmlContainerCell container(nullptr);
    container.SetIndents(5, 0, 0, 0);
    container.SetAlignHor(c.align);
    Box* box = addBox(&container, 50, 10);
    container.Layout(210);
    EXPECT_EQ(box->GetPosX(), c.x) << c.align;
  }
}

TEST(ContainerLayoutTest, JustifySpreadsTheSlackOverTheBreaks) {
  WispHtmlContainerCell c(nullptr);
  c.SetAlignHor(kWispAlignJustify);
  std::vector<WispHtmlWordCell*> w;
  // The blanks are 10 wide and the words 30. The first four cells take 80, and "cc" would make it
  // 110, over the 100 available.
  for (const char* word : {"aa", " ", "bb", " ", "cc", " ", "dd"}) {
    w.push_back(addWord(&c, word, word[0] == ' ' ? 10 : 30));
  }
  c.Layout(100);
  // Line one holds "aa bb " (80 of 100): four breakable cells, three gaps of 20/3.
  const int lineOne[] = {0, 36, 53, 90};
  // Unjustified, the cells stand at 0, 30, 40 and 70. The shifts are 20 * i / 3 with the fraction
  // dropped, so 0, 6, 13 and 20; multiplying first puts the whole slack of 20 on the last cell.
  // The trailing blank counts as one of the four and ends at the right edge.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(posOf(w[i]), wxPoint(lineOne[i], 0)) << i;
  // The last line stays left-aligned.
  EXPECT_EQ(posOf(w[4]), wxPoint(0, 10));
  EXPECT_EQ(posOf(w[5]), wxPoint(30, 10));
  EXPECT_EQ(posOf(w[6]), wxPoint(40, 10));

  // A line with a single breakable cell only moves by the start indent.
  WispHtmlContainerCell single(nullptr);
  single.SetAlignHor(kWispAlignJustify);
  single.SetIndents(5, 0, 0, 0);
  Box* a = addBox(&single, 60, 10);
  Box* b = addBox(&single, 60, 10);
  // Each box gets its own line, since 5 + 60 + 60 is over 105. The first line has 40 to spare but
  // no gap to put it in, so the box stays at the indent.
  single.Layout(105);
  EXPECT_EQ(posOf(a), wxPoint(5, 0));
  EXPECT_EQ(posOf(b), wxPoint(5, 10));
}

TEST(ContainerLayoutTest, VerticalAlignmentWithinALine) {
  const struct {
    int align;
    int fixedHeight;
    int yTall, ySmall, height;
  } cases[] = {
      {kWispAlignBottom, -1, 0, 17, 30},  // baselines lined up
      {kWispAlignTop, -1, 5, 2, 35},
      {kWispAlignMiddle, -1, 0, 10, 30},  // centred on the baseline
      {kWispAlignMiddle, 50, 10, 20, 50},
  };
  for (const auto& c : cases) {
    WispHtmlContainerCell container(nullptr);
    container.SetAlignVer(c.align);
    container.SetFixedHeight(c.fixedHeight);
    Box* tall = addBox(&container, 20, 30, 5);
    Box* small = addBox(&container, 20, 10, 2);
    container.Layout(200);
    // A second layout at the same width would otherwise be skipped. Running it again shows that
    // the result does not depend on the positions the first one left.
    container.ForceLayout();
    container.Layout(200);
    EXPECT_EQ(posOf(tall), wxPoint(0, c.yTall)) << c.align << " " << c.fixedHeight;
    EXPECT_EQ(posOf(small), wxPoint(20, c.ySmall)) << c.align << " " << c.fixedHeight;
    EXPECT_EQ(container.GetHeight(), c.height) << c.align << " " << c.fixedHeight;
    // The boxes have descents of their own, but the container reports none.
    EXPECT_EQ(container.GetDescent(), 0);
  }
}

// Centred lines depend on nothing a layout before left behind: laid out again at
// a width it had, a container of centred lines is as high as it was.
TEST(ContainerLayoutTest, CentredLinesKeepTheirHeightFromLayoutToLayout) {
  WispHtmlContainerCell container(nullptr);
  container.SetAlignVer(kWispAlignMiddle);
  // The four boxes take 160 together: one line at 200, four lines at 50. Switching between the two
  // widths makes the layout really run again and gives it old positions from a different
  // arrangement to start from.
  for (int i = 0; i < 4; ++i) addBox(&container, 40, 20, 4);
  container.Layout(200);
  const int height = container.GetHeight();
  for (int round = 0; round < 3; ++round) {
    container.Layout(50);
    container.Layout(200);
    EXPECT_EQ(container.GetHeight(), height) << round;
  }
  EXPECT_EQ(height, 20);
}

TEST(ContainerLayoutTest, HeightsFixedAndMinimum) {
  WispHtmlContainerCell empty(nullptr);
  // With no children the height is just the two indents, 5 + 7.
  empty.SetIndents(0, 0, 5, 7);
  empty.Layout(100);
  EXPECT_EQ(empty.GetHeight(), 12);
  // A fixed height is the whole height: the result is 30, with the indents not added on top.
  empty.SetFixedHeight(30);
  empty.Layout(100);
  EXPECT_EQ(empty.GetHeight(), 30);

  const struct {
    int align, y;
  } cases[] = {{kWispAlignTop, 0}, {kWispAlignMiddle, 30}, {kWispAlignBottom, 60}};
  for (const auto& c : cases) {
    WispHtmlContainerCell container(nullptr);
    // The box leaves 60 of the 100 free. The second argument says where that goes: below the box
    // for top, half on each side for middle, above it for bottom.
    container.SetMinHeight(100, c.align);
    Box* box = addBox(&container, 10, 40);
    container.Layout(100);
    EXPECT_EQ(container.GetHeight(), 100) << c.align;
    EXPECT_EQ(box->GetPosY(), c.y) << c.align;
  }
}

TEST(ContainerLayoutTest, RightToLeftLinesStartAtTheRightEdge) {
  WispHtmlContainerCell c(nullptr);
  c.SetDirection(1);
  // The right indent leaves 95. The first box ends there and starts at 95 - 30 = 65, the next is
  // to its left at 35, and the one on the second line starts at 95 - 40 = 55.
  c.SetIndents(0, 5, 0, 0);
  Box* a = addBox(&c, 30, 10);
  Box* b = addBox(&c, 30, 10);
  Box* d = addBox(&c, 40, 10);  // 100 > 95: the second line
  c.Layout(100);
  EXPECT_EQ(posOf(a), wxPoint(65, 0));
  EXPECT_EQ(posOf(b), wxPoint(35, 0));
  EXPECT_EQ(posOf(d), wxPoint(55, 10));

  WispHtmlContainerCell centred(nullptr);
  centred.SetDirection(1);
  centred.SetAlignHor(kWispAlignCentre);
  Box* box = addBox(&centred, 30, 10);
  centred.Layout(100);
  // (100 - 30) / 2, the same place as left to right.
  EXPECT_EQ(box->GetPosX(), 35);
}

TEST(ContainerLayoutTest, MaximumTotalWidthOfNestedContainers) {
  WispHtmlContainerCell root(nullptr);
  root.SetIndents(2, 3, 0, 0);
  addBox(&root, 50, 10);
  // A nested container starts a line of its own, so its 80 is not added to the boxes around it;
  // the sum would be 160. The widest of the parts counts, plus the indents.
  auto* inner = new WispHtmlContainerCell(&root);
  addBox(inner, 80, 10);
  addBox(&root, 30, 10);
  root.Layout(1000);
  EXPECT_EQ(inner->GetMaxTotalWidth(), 80);
  EXPECT_EQ(root.GetMaxTotalWidth(), 80 + 2 + 3);

  // Right to left it is the same sum: both indents, not the right one twice.
  WispHtmlContainerCell rtl(nullptr);
  rtl.SetDirection(1);
  rtl.SetIndents(2, 3, 0, 0);
  addBox(&rtl, 50, 10);
  rtl.Layout(1000);
  EXPECT_EQ(rtl.GetMaxTotalWidth(), 50 + 2 + 3);
}

// The box counts the calls to its own Layout. The second call at the same width has to stop at the
// container; inserting a cell or passing a different width lets the layout run through to the
// children again.
TEST(ContainerLayoutTest, LayoutRunsOnlyWhenSomethingChanged) {
  WispHtmlContainerCell c(nullptr);
  Box* box = addBox(&c, 10, 10);
  c.Layout(100);
  c.Layout(100);
  EXPECT_EQ(box->layouts, 1);
  addBox(&c, 10, 10);
  c.Layout(100);
  EXPECT_EQ(box->layouts, 2);
  c.Layout(90);
  EXPECT_EQ(box->layouts, 3);

  // Below one pixel every child is laid out at 0 and nothing is placed.
  c.Layout(0);
  EXPECT_EQ(c.GetWidth(), 0);
  EXPECT_EQ(box->layouts, 4);
}

TEST(ContainerLayoutTest, InvalidateLayoutRemovesTheOuterSpacing) {
  WispHtmlContainerCell root(nullptr);
  // The root's own outer indents are removed as well as those of the blocks inside it.
  root.SetIndents(0, 0, 10, 10);
  std::vector<WispHtmlContainerCell*> blocks;
  for (int i = 0; i < 4; ++i) {
    blocks.push_back(new WispHtmlContainerCell(&root));
    blocks.back()->SetIndents(0, 0, 8, 12);
  }
  // A cell without size behind the last block: the walk from the end has to pass over it and go on
  // to the blocks before it.
  root.InsertCell(new WispHtmlAnchorCell("zero size"));
  addBox(blocks[1], 10, 10);
  addBox(blocks[2], 10, 10);
  root.InvalidateLayout(true, true);
  EXPECT_EQ(root.GetIndentTop(), 0);
  EXPECT_EQ(root.GetIndentBottom(), 0);
  // From the top, block 0 is empty and loses both indents; block 1 loses its top one, and its box
  // ends the walk. From the end, block 3 is empty and loses both, and block 2 loses its bottom
  // one. What stays are the indents between the two filled blocks, 12 and 8.
  const int expected[4][2] = {{0, 0}, {0, 12}, {8, 0}, {0, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(blocks[i]->GetIndentTop(), expected[i][0]) << i;
    EXPECT_EQ(blocks[i]->GetIndentBottom(), expected[i][1]) << i;
  }

  // A leaf with a size ends the walk.
  WispHtmlContainerCell page(nullptr);
  addBox(&page, 10, 10);
  auto* after = new WispHtmlContainerCell(&page);
  after->SetIndents(0, 0, 8, 12);
  // Only the spacing at the top is asked for. The box in front has a size, so the block behind it
  // is not reached and keeps its 8.
  page.InvalidateLayout(true, false);
  EXPECT_EQ(after->GetIndentTop(), 8);
}

}  // namespace
