// The page handler's lists and tables: numbering with nested lists, list items and
// definition blocks, inline and block tables, the alignment of header and data
// cells, and end tags beyond the open lists and tables.
#include <gtest/gtest.h>

#include "cell_testing.h"
#include "page_testing.h"
#include "wisp/cells/htmllist.h"
#include "wisp/cells/htmltable.h"

namespace {

class HtmlHandlerListsTest : public PageTest {
 protected:
  // The texts of the number marks of a page, in order.
  std::vector<std::string> numbers(const std::string& content) {
    std::vector<std::string> marks;
    const WispHtmlContainerCell* top = parse(pageWithBody(content));
    if (!top) return marks;
    for (const WispHtmlListCell* list : cellsOf<WispHtmlListCell>(top)) {
      for (const WispHtmlCell* child = list->GetFirstChild(); child; child = child->GetNext()) {
        const WispHtmlCell* mark = child->GetFirstChild();
        if (const auto* word = dynamic_cast<const WispHtmlWordCell*>(mark)) {
          marks.push_back(word->GetText().utf8_string());
        } else if (dynamic_cast<const WispHtmlListmarkCell*>(mark)) {
          marks.push_back("bullet");
        }
      }
    }
    return marks;
  }
};

TEST_F(HtmlHandlerListsTest, NumberingAndBullets) {
  const struct {
    const char* content;
    std::vector<std::string> marks;  // lists in document order, items in order
  } cases[] = {
      {"<ol start='3'><li>a</li><li>b</li></ol>", {"3. ", "4. "}},
      {"<ol><li>a</li><li>b</li></ol>", {"1. ", "2. "}},
      {"<ul><li>a</li><li>b</li></ul>", {"bullet", "bullet"}},
      // The inner list's items come after the outer list's: the outer goes on at 4.
      {"<ol start='3'><li>a<ul><li>x</li></ul></li><li>b</li></ol>", {"3. ", "4. ", "bullet"}},
      {"<ol start='x'><li>a</li></ol>", {"bullet"}},  // unreadable: the counter as it was
      {"<ol start='2147483647'><li>a</li><li>b</li></ol>", {"2147483647. ", "2147483647. "}},
  };
  for (const auto& c : cases) EXPECT_EQ(numbers(c.content), c.marks) << c.content;
}

TEST_F(HtmlHandlerListsTest, AnItemIsAMarkAndAContentRow) {
  const WispHtmlContainerCell* top = parse(pageWithBody("<ol><li>first words</li></ol>after"));
  const std::vector<const WispHtmlListCell*> lists = cellsOf<WispHtmlListCell>(top);
  ASSERT_EQ(lists.size(), 1U);
  const WispHtmlListCell* list = lists[0];
  EXPECT_EQ(list->GetRowCount(), 1);
  const auto* mark = dynamic_cast<const WispHtmlContainerCell*>(list->GetFirstChild());
  ASSERT_NE(mark, nullptr);
  EXPECT_GT(list->GetIndentLeft(), 0);  // the width of "A", as wide as the marks
  EXPECT_EQ(mark->GetWidthValue(), list->GetIndentLeft());
  EXPECT_EQ(mark->GetAlignHor(), kWispAlignRight);
  EXPECT_EQ(mark->GetAlignVer(), kWispAlignTop);
  EXPECT_EQ(mark->GetWidthUnits(), kWispUnitsPixels);
  const WispHtmlCell* content = mark->GetNext();
  ASSERT_NE(content, nullptr);
  // content > inner container > list content cell > the item's words
  const WispHtmlCell* itemContent = content->GetFirstChild()->GetFirstChild();
  EXPECT_NE(dynamic_cast<const WispHtmlListcontentCell*>(itemContent), nullptr);
  EXPECT_EQ(wordsOf(itemContent), (std::vector<std::string>{"first", " ", "words"}));
  // After the list the text goes where the list's block is.
  EXPECT_EQ(wordsOf(list->GetParent()->GetParent()).back(), "after");
}

TEST_F(HtmlHandlerListsTest, DefinitionBlocks) {
  const WispHtmlContainerCell* top =
      parse(pageWithBody("<ul><li>x</li></ul><dl><dt>term</dt><dd>meaning</dd></dl>"));
  const int charWidth = cellsOf<WispHtmlListCell>(top).at(0)->GetIndentLeft();
  const WispHtmlContainerCell* dd = findWord(top, "meaning")->GetParent();
  const WispHtmlContainerCell* dt = findWord(top, "term")->GetParent();
  EXPECT_EQ(dd->GetIndentLeft(), 3 * charWidth);
  EXPECT_EQ(dt->GetAlignHor(), kWispAlignLeft);
  EXPECT_GT(dt->GetMinHeight(), 0);
  EXPECT_GT(dt->GetParent()->GetIndentTop(), 0);  // the "dl" block
}

TEST_F(HtmlHandlerListsTest, TablesInBlocksAndInline) {
  const WispHtmlContainerCell* top =
      parse(pageWithBody("<p>before <table inline='true'><tr><td>in</td></tr></table> after</p>"
                         "<table>between<tr><td>cell</td></tr></table>next"));
  const std::vector<const WispHtmlTableCell*> tables = cellsOf<WispHtmlTableCell>(top);
  ASSERT_EQ(tables.size(), 2U);
  // Inline: the table stands in the paragraph, and the paragraph goes on after it.
  const WispHtmlContainerCell* paragraph = findWord(top, "before")->GetParent();
  EXPECT_EQ(tables[0]->GetParent(), paragraph);
  EXPECT_EQ(findWord(top, "after")->GetParent(), paragraph);
  // A block table: text before the first cell goes into its block, not the table.
  EXPECT_EQ(findWord(top, "between")->GetParent(), tables[1]->GetParent());
  EXPECT_NE(findWord(top, "next")->GetParent(), tables[1]->GetParent());
}

TEST_F(HtmlHandlerListsTest, CellAlignmentFromCellRowTableAndKind) {
  const WispHtmlContainerCell* top =
      parse(pageWithBody("<table><tr><th>h</th><td>d</td><td align='right'>r</td></tr>"
                         "<tr align='left'><th>hl</th><td align='center'>c</td></tr></table>"
                         "<table align='right'><tr><th>t</th></tr></table>"));
  const struct {
    const char* word;
    int align;
  } cases[] = {{"h", kWispAlignCentre}, {"d", kWispAlignLeft},   {"r", kWispAlignRight},
               {"hl", kWispAlignLeft},  {"c", kWispAlignCentre}, {"t", kWispAlignRight}};
  for (const auto& c : cases) {
    EXPECT_EQ(findWord(top, c.word)->GetParent()->GetAlignHor(), c.align) << c.word;
  }
}

// An empty cell is as narrow as its padding: the column beside it keeps all the
// width its widest content asks for.
TEST_F(HtmlHandlerListsTest, AnEmptyCellTakesNothingFromItsNeighbour) {
  WispHtmlContainerCell* top =
      parse(pageWithBody("<table><tr><td>one two</td><td></td></tr></table>"));
  ASSERT_NE(top, nullptr);
  top->Layout(600);
  const auto tables = cellsOf<WispHtmlTableCell>(top);
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_LE(tables[0]->GetColumnMinWidth(1), tables[0]->GetColumnMaxWidth(1));
  EXPECT_EQ(tables[0]->GetColumnPixelWidth(0), tables[0]->GetColumnMaxWidth(0));
  const auto words = cellsOf<WispHtmlWordCell>(top);
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[2]->GetText(), "two");
  EXPECT_EQ(words[2]->GetPosY(), words[0]->GetPosY());  // on the line of "one"
}

TEST_F(HtmlHandlerListsTest, StrayAndSurplusTagsChangeNothing) {
  const WispHtmlContainerCell* top =
      parse(pageWithBody("<li>loose</li><tr><td>no table</td></tr>"
                         "</ul></ol></table></tr><p>last</p>"));
  EXPECT_TRUE(cellsOf<WispHtmlListCell>(top).empty());
  EXPECT_TRUE(cellsOf<WispHtmlTableCell>(top).empty());
  EXPECT_EQ(wordsOf(top), (std::vector<std::string>{"loose", "no", " ", "table", "last"}));
}

}  // namespace
