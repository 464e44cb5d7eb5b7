// Lists with synthetic cells: an empty list, the width a list takes, marks and
// contents lined up on their first baselines, and the first baseline of nested
// containers.
#include "wisp/cells/htmllist.h"

#include <gtest/gtest.h>

#include "cell_testing.h"

namespace {

// A list with a left indent and a mark column of fixed width.
struct ListOnAPage {
  ListOnAPage() : list(new WispHtmlListCell(&block)) { list->SetIndents(8, 0, 0, 0); }
  // An item: a mark container 13 wide and a content container, returned as a pair.
  std::pair<WispHtmlContainerCell*, WispHtmlContainerCell*> item() {
    auto* mark = new WispHtmlContainerCell(list);
    mark->SetWidthFloat(13, kWispUnitsPixels);
    auto* content = new WispHtmlContainerCell(list);
    list->AddRow(mark, content);
    return {mark, content};
  }

  WispHtmlContainerCell block{nullptr};
  WispHtmlListCell* list;
};

TEST(HtmlListTest, AListWithoutItemsTakesNoRoom) {
  ListOnAPage page;
  for (const int width : {0, 1, 300}) {
    page.list->Layout(width);
    EXPECT_EQ(page.list->GetWidth(), 0) << width;
    EXPECT_EQ(page.list->GetHeight(), 0) << width;
  }
}

TEST(HtmlListTest, MarkAndContentShareTheirFirstBaseline) {
  const struct {
    int contentHeight, contentDescent;
    int markY, contentY, height;
  } cases[] = {{20, 6, 4, 0, 20},  // content baseline 14, mark baseline 10
               {8, 2, 0, 4, 13}};  // content baseline 6
  for (const auto& c : cases) {
    ListOnAPage page;
    const auto item = page.item();
    addBox(item.first, 13, 13, 3);
    addBox(item.second, 50, c.contentHeight, c.contentDescent);
    page.list->Layout(300);
    EXPECT_EQ(posOf(item.first), wxPoint(8, c.markY)) << c.contentHeight;
    EXPECT_EQ(posOf(item.second), wxPoint(21, c.contentY)) << c.contentHeight;
    EXPECT_EQ(page.list->GetHeight(), c.height) << c.contentHeight;
  }
}

TEST(HtmlListTest, ItemsStackAndTheListTakesOnlyTheWidthItsContentNeeds) {
  ListOnAPage page;
  const auto first = page.item();
  addBox(first.second, 30, 10);
  addBox(first.second, 40, 10);
  const auto second = page.item();
  addBox(second.second, 20, 10);
  page.list->Layout(1000);
  EXPECT_EQ(page.list->GetMaxTotalWidth(), 8 + 13 + 70);
  EXPECT_EQ(page.list->GetWidth(), 8 + 13 + 70);  // not the 1000 offered
  EXPECT_EQ(posOf(second.second), wxPoint(21, 10));
  EXPECT_EQ(page.list->GetHeight(), 20);

  page.list->Layout(80);  // content 59 wide: the first item takes two lines
  EXPECT_EQ(page.list->GetWidth(), 80);
  EXPECT_EQ(first.second->GetHeight(), 20);
  EXPECT_EQ(posOf(second.second), wxPoint(21, 20));

  page.list->Layout(10);  // never narrower than the narrowest item
  EXPECT_EQ(page.list->GetWidth(), 8 + 13 + 40);
}

TEST(HtmlListTest, FirstBaselineOfNestedContainers) {
  WispHtmlContainerCell outer(nullptr);
  outer.SetIndents(0, 0, 5, 0);
  auto* inner = new WispHtmlContainerCell(&outer);
  inner->SetIndents(0, 0, 3, 0);
  addBox(inner, 0, 0);  // no baseline of its own: passed over
  addBox(inner, 10, 12, 2);
  outer.Layout(100);
  EXPECT_EQ(WispHtmlListCell::ComputeFirstBaseline(&outer), 5 + 3 + 10);

  WispHtmlContainerCell empty(nullptr);
  empty.SetIndents(0, 0, 4, 3);
  empty.Layout(100);
  EXPECT_EQ(WispHtmlListCell::ComputeFirstBaseline(&empty), 7);
}

}  // namespace
