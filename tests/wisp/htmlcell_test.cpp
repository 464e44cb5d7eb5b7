// The cell tree: the child list and ownership, container settings and borders,
// navigation (terminals, page positions, anchor search) and the leaf cells that need
// no device context.
#include "wisp/cells/htmlcell.h"

#include <gtest/gtest.h>

#include "cell_testing.h"
#include "wisp/parse/minidom.h"

namespace {

TEST(HtmlCellTest, InsertedCellsAreChildrenInOrder) {
  WispHtmlContainerCell root(nullptr);
  Box* a = addBox(&root, 1, 1);
  Box* b = addBox(&root, 1, 1);
  auto* inner = new WispHtmlContainerCell(&root);  // appends itself
  EXPECT_EQ(root.GetFirstChild(), a);
  EXPECT_EQ(a->GetNext(), b);
  EXPECT_EQ(b->GetNext(), inner);
  EXPECT_EQ(inner->GetNext(), nullptr);
  EXPECT_EQ(root.GetLastChild(), inner);
  // The casts give the three pointers one common type, which a braced list in a range-for needs.
  for (const WispHtmlCell* cell : {static_cast<WispHtmlCell*>(a), static_cast<WispHtmlCell*>(b),
                                   static_cast<WispHtmlCell*>(inner)}) {
    EXPECT_EQ(cell->GetParent(), &root);
  }
}

TEST(HtmlCellTest, SettersAndInsertionForceTheNextLayout) {
  WispHtmlContainerCell c(nullptr);
  // Each round lays the container out first, so that 100 is stored and the change under test is
  // what resets it. A last layout width of -1 makes the next Layout run whatever width it is
  // given. ASSERT_EQ returns from the lambda only, so the checks after a failing one still run.
  // All share one container, and its settings add up.
  const auto check = [&c](const char* what, auto change) {
    c.Layout(100);
    ASSERT_EQ(c.GetLastLayoutWidth(), 100) << what;
    change();
    EXPECT_EQ(c.GetLastLayoutWidth(), -1) << what;
  };
  check("InsertCell", [&] { addBox(&c, 1, 1); });
  check("SetAlignHor", [&] { c.SetAlignHor(kWispAlignRight); });
  check("SetAlignVer", [&] { c.SetAlignVer(kWispAlignTop); });
  check("SetDirection", [&] { c.SetDirection(1); });
  check("SetWidthFloat", [&] { c.SetWidthFloat(50, kWispUnitsPixels); });
  check("SetFixedHeight", [&] { c.SetFixedHeight(5); });
  check("SetMinHeight", [&] { c.SetMinHeight(5); });
  check("SetWhiteSpace", [&] { c.SetWhiteSpace(kWispWhiteSpaceNowrap); });
  check("SetIndents", [&] { c.SetIndents(1, 2, 3, 4); });
  check("SetFirstLineIndent", [&] { c.SetFirstLineIndent(3); });
}

TEST(HtmlCellTest, Borders) {
  WispHtmlContainerCell c(nullptr);
  EXPECT_FALSE(c.HasBorder());

  c.SetBorder(0, 0, 1, wxColour(1, 2, 3));  // style 0 stores, draws nothing
  EXPECT_FALSE(c.HasBorder());
  // Style 0 still stores the width and the first colour. The second colour stays unset, which
  // shows as a colour that is not Ok.
  EXPECT_EQ(c.GetBorderWidth(0), 1);
  EXPECT_EQ(c.GetBorderColour(0, 0), wxColour(1, 2, 3));
  EXPECT_FALSE(c.GetBorderColour(0, 1).IsOk());

  // Style 1 uses the first colour for both, so the second one passed here is dropped.
  c.SetBorder(1, 1, 2, wxColour(10, 20, 30), wxColour(40, 50, 60));  // both colours the first
  EXPECT_TRUE(c.HasBorder());
  EXPECT_EQ(c.GetBorderStyle(1), 1);
  EXPECT_EQ(c.GetBorderColour(1, 1), wxColour(10, 20, 30));

  // Without a second colour, style 2 derives one by adding a third to each channel: 197 would
  // become 262 and is held at 255. Below, 30, 60, 90 gives 40, 80, 120.
  c.SetBorder(2, 2, 3, wxColour(197, 194, 197));  // second derived lighter, capped at 255
  EXPECT_EQ(c.GetBorderColour(2, 1), wxColour(255, 255, 255));
  c.SetBorder(3, 2, 3, wxColour(30, 60, 90));
  EXPECT_EQ(c.GetBorderColour(3, 1), wxColour(40, 80, 120));
  c.SetBorder(3, 2, 3, wxColour(30, 60, 90), wxColour(1, 1, 1));  // a given second stays
  EXPECT_EQ(c.GetBorderColour(3, 1), wxColour(1, 1, 1));

  // Sides run from 0 to 3, and any other index is ignored. The width 9 is used for no valid side,
  // so finding it would show that a call had written to one.
  c.SetBorder(4, 1, 9, wxColour(1, 1, 1));  // no such side
  c.SetBorder(-1, 1, 9, wxColour(1, 1, 1));
  for (int side = 0; side < 4; ++side) EXPECT_NE(c.GetBorderWidth(side), 9);
}

TEST(HtmlCellTest, BackgroundColour) {
  WispHtmlContainerCell c(nullptr);
  EXPECT_FALSE(c.GetBackgroundColour().IsOk());
  c.SetBackgroundColour(wxColour(1, 2, 3));
  EXPECT_EQ(c.GetBackgroundColour(), wxColour(1, 2, 3));
  // An invalid colour takes the background away again, so that none is set.
  c.SetBackgroundColour(wxColour());
  EXPECT_FALSE(c.GetBackgroundColour().IsOk());
}

TEST(HtmlCellTest, TerminalsSkipEmptyContainers) {
  WispHtmlContainerCell root(nullptr);
  // A container without leaves has no terminal, so callers must expect null.
  EXPECT_EQ(root.GetFirstTerminal(), nullptr);
  EXPECT_EQ(root.GetLastTerminal(), nullptr);
  // The pointer is not kept: constructing a container with a parent puts it into that parent's
  // child list. This empty one comes first, so the search for the first terminal has to move on to
  // the next sibling.
  new WispHtmlContainerCell(&root);
  auto* middle = new WispHtmlContainerCell(&root);
  Box* a = addBox(middle, 1, 1);
  Box* b = addBox(middle, 1, 1);
  new WispHtmlContainerCell(&root);  // empty last child: the last terminal comes from before
  EXPECT_EQ(root.GetFirstTerminal(), a);
  EXPECT_EQ(root.GetLastTerminal(), b);
  // A leaf is its own terminal.
  EXPECT_EQ(a->GetFirstTerminal(), a);
}

TEST(HtmlCellTest, PagePositionsAddTheAncestors) {
  WispHtmlContainerCell root(nullptr);
  root.SetPos(1000, 1000);
  auto* outer = new WispHtmlContainerCell(&root);
  outer->SetPos(10, 20);
  auto* inner = new WispHtmlContainerCell(outer);
  inner->SetPos(3, 4);
  Box* box = addBox(inner, 1, 1);
  box->SetPos(100, 200);
  // 1000 + 10 + 3 + 100 and 1000 + 20 + 4 + 200. The positions are set by hand, and no layout is
  // run that could replace them.
  EXPECT_EQ(box->GetAbsPos(), wxPoint(1113, 1224));
  // Given an ancestor, the sum stops before it: the position of outer itself is left out, so x is
  // 3 + 100.
  EXPECT_EQ(box->GetAbsPos(outer), wxPoint(103, 204));
}

// Both anchors have the same name. The one inside the block wins, because a container's children
// are searched before its next sibling. Case counts, and a search for a map does not match an
// anchor of that name.
TEST(HtmlCellTest, AnchorSearchIsExactAndInDocumentOrder) {
  WispHtmlContainerCell root(nullptr);
  auto* block = new WispHtmlContainerCell(&root);
  auto* first = new WispHtmlAnchorCell("top");
  block->InsertCell(first);
  root.InsertCell(new WispHtmlAnchorCell("top"));
  EXPECT_EQ(root.Find(kWispFindAnchor, "top"), first);
  EXPECT_EQ(root.Find(kWispFindAnchor, "Top"), nullptr);
  EXPECT_EQ(root.Find(kWispFindMap, "top"), nullptr);
}

// An anchor does not count as content, but a nested container does even when it is empty, and so
// does a box with a width of 0. The size of a cell is therefore not what decides.
TEST(HtmlCellTest, EmptyOfContent) {
  WispHtmlContainerCell c(nullptr);
  EXPECT_TRUE(c.IsEmptyOfContent());
  c.InsertCell(new WispHtmlAnchorCell("a"));
  EXPECT_TRUE(c.IsEmptyOfContent());
  new WispHtmlContainerCell(&c);
  EXPECT_FALSE(c.IsEmptyOfContent());
  WispHtmlContainerCell d(nullptr);
  addBox(&d, 0, 1);
  EXPECT_FALSE(d.IsEmptyOfContent());
}

TEST(HtmlCellTest, LeavesWithoutADeviceContext) {
  WispHtmlLineBreakCell lineBreak(15);
  // Half of the 15 given, with the fraction dropped.
  EXPECT_EQ(lineBreak.GetHeight(), 7);
  EXPECT_EQ(lineBreak.GetWidth(), 0);
  EXPECT_TRUE(lineBreak.IsLineBreak());

  WispHtmlContainerCell c(nullptr);
  c.SetPos(5, 40);
  auto* pageBreak = new WispHtmlPagebreakCell;
  c.InsertCell(pageBreak);
  pageBreak->Layout(100);
  // The page break takes over the y of its container, 40, but not the x of 5.
  EXPECT_EQ(posOf(pageBreak), wxPoint(0, 40));
  EXPECT_EQ(pageBreak->GetWidth(), 1);
  EXPECT_EQ(pageBreak->GetHeight(), 10);

  // The given width is an upper limit: 300 is cut to the 200 available and comes back in full at
  // 500. Layout also moves the rule back to 0, 0.
  WispHtmlLineCell rule(2, 300, true);
  rule.SetPos(4, 4);
  rule.Layout(200);
  EXPECT_EQ(rule.GetWidth(), 200);
  EXPECT_EQ(posOf(&rule), wxPoint(0, 0));
  rule.Layout(500);
  EXPECT_EQ(rule.GetWidth(), 300);
  EXPECT_EQ(rule.GetHeight(), 2);

  WispHtmlColourCell colour(wxColour(1, 2, 3), WispHtmlColourCell::kTextBackground);
  EXPECT_EQ(colour.GetWidth(), 0);
  EXPECT_FALSE(colour.IsLinebreakAllowed());  // no size: no break before it

  auto* tag = new WispMiniDOMTag("p", WispMiniDOMTag::kStartTag);
  tag->SetAttribute("style", "margin : 36px;");
  // The text is put together again from the tag and its attributes, with the value kept as it was
  // set, including the blank before the colon. A cell without a tag gives empty text.
  EXPECT_EQ(WispHtmlTagCell(tag).GetText(), "<p style=\"margin : 36px;\">");
  EXPECT_EQ(WispHtmlTagCell(nullptr).GetText(), "");
}

TEST(HtmlCellTest, LinkCopies) {
  WispHtmlContainerCell c(nullptr);
  Box* box = addBox(&c, 10, 10);
  EXPECT_EQ(box->GetLink(), nullptr);
  {
    // The link is destroyed at the end of this block. The reads below work only because the cell
    // holds a copy and not the pointer it was given.
    WispHtmlLinkInfo link("quiz://latin/start", "frame");
    box->SetLink(&link);
  }
  ASSERT_NE(box->GetLink(), nullptr);
  EXPECT_EQ(box->GetLink()->GetHref(), "quiz://latin/start");
  EXPECT_EQ(box->GetLink()->GetTarget(), "frame");
  // Null removes the link, and GetLink returns null again.
  box->SetLink(nullptr);
  EXPECT_EQ(box->GetLink(), nullptr);
}

}  // namespace
