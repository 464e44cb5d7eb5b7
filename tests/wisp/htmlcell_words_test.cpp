// Word cells without a display (extents given): where lines may break between words,
// the text cells give back, the cell under a point, and the link, cursor and click
// of a point.
#include <gtest/gtest.h>
#include <wx/event.h>

#include <vector>

#include "cell_testing.h"
#include "wisp/cells/htmlcell.h"
#include "wisp/draw/htmlselection.h"
#include "wisp/parse/minidom.h"

namespace {

TEST(WordCellTest, SetPreviousWordJoinsWordsWithoutWhiteSpaceBetween) {
  // A break is forbidden only when both texts are non-empty and neither the end of the first nor
  // the start of the second is white space. Of these pairs that is true of "ab" and "cd" alone.
  const struct {
    const char* previous;
    const char* word;
    bool allowed;
  } cases[] = {{"ab", "cd", false}, {"ab ", "cd", true}, {"ab", " cd", true},
               {"ab", "\tcd", true}, {"", "cd", true},   {"ab", "", true}};
  for (const auto& c : cases) {
    WispHtmlContainerCell parent(nullptr);
    WispHtmlWordCell* previous = addWord(&parent, c.previous, 10);
    WispHtmlWordCell* word = addWord(&parent, c.word, 10, 10, 2, previous);
    EXPECT_EQ(word->IsLinebreakAllowed(), c.allowed) << c.previous << "|" << c.word;
  }
  // Words of different containers, and a missing previous word, stay apart.
  WispHtmlContainerCell one(nullptr);
  WispHtmlContainerCell two(nullptr);
  WispHtmlWordCell* previous = addWord(&one, "ab", 10);
  EXPECT_TRUE(addWord(&two, "cd", 10, 10, 2, previous)->IsLinebreakAllowed());
  EXPECT_TRUE(addWord(&two, "cd", 10, 10, 2, nullptr)->IsLinebreakAllowed());
}

TEST(WordCellTest, BlanksAndWhiteSpace) {
  WispHtmlContainerCell nowrap(nullptr);
  nowrap.SetWhiteSpace(kWispWhiteSpaceNowrap);
  WispHtmlWordCell* blank = addWord(&nowrap, " ", 5);
  EXPECT_TRUE(blank->IsSpace());
  EXPECT_FALSE(addWord(&nowrap, "  ", 10)->IsSpace());
  EXPECT_EQ(blank->GetWhiteSpace(), kWispWhiteSpaceNowrap);  // its container's
  EXPECT_TRUE(blank->IsLinebreakAllowed());                  // a word answers its own flag
  // A leaf other than a word answers white space 0 whatever its container says.
  EXPECT_TRUE(addBox(&nowrap, 5, 5)->IsLinebreakAllowed());
}

// Every cell of the tree in document order.
std::vector<const WispHtmlCell*> cellsOf(const WispHtmlCell* root) {
  std::vector<const WispHtmlCell*> cells;
  // Depth-first walk with an explicit stack. Siblings are followed through GetNext, so children
  // are gathered first and pushed in reverse: for children a and b the stack gets b, then a, and a
  // is popped first. Each cell is listed before its own children.
  std::vector<const WispHtmlCell*> pending{root};
  while (!pending.empty()) {
    const WispHtmlCell* cell = pending.back();
    pending.pop_back();
    cells.push_back(cell);
    std::vector<const WispHtmlCell*> children;
    for (const WispHtmlCell* c = cell->GetFirstChild(); c; c = c->GetNext()) children.push_back(c);
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  return cells;
}

TEST(WordCellTest, TextOfAMixedTree) {
  WispHtmlContainerCell root(nullptr);
  root.InsertCell(new WispHtmlColourCell(wxColour(0, 0, 0), WispHtmlColourCell::kTextColour));
  WispHtmlWordCell* hello = addWord(&root, "Hello", 50);
  addWord(&root, " ", 5);
  // Passing the parent to the constructor is enough to put the block into the tree; it is not
  // inserted again.
  auto* block = new WispHtmlContainerCell(&root);
  block->InsertCell(new WispHtmlTagCell(new WispMiniDOMTag("p", WispMiniDOMTag::kStartTag)));
  WispHtmlWordCell* world = addWord(block, "world", 50);
  block->InsertCell(new WispHtmlTagCell(new WispMiniDOMTag("p", WispMiniDOMTag::kEndTag)));
  root.InsertCell(new WispHtmlAnchorCell("end"));
  root.InsertCell(new WispHtmlLineBreakCell(10));

  // Concatenates either the converted text or the raw text of each cell. The two differ at the tag
  // cells, whose GetText gives the markup while ConvertToText gives nothing.
  const auto join = [&root](const WispHtmlSelection* selection, bool converted) {
    wxString text;
    for (const WispHtmlCell* cell : cellsOf(&root)) {
      text += converted ? cell->ConvertToText(selection) : cell->GetText();
    }
    return text;
  };
  EXPECT_EQ(join(nullptr, true), "Hello world");
  EXPECT_EQ(join(nullptr, false), "Hello <p>world</p>");

  WispHtmlSelection selection;
  selection.Set(hello, world);
  EXPECT_EQ(join(&selection, true), "Hello world");  // ranges not computed yet: whole words
  // Ranges are half open: 1 to 5 of "Hello" is "ello" and 0 to 3 of "world" is "wor". The blank
  // between is not an end of the selection and stays whole.
  selection.SetFromCharacterRange({1, 5});
  selection.SetToCharacterRange({0, 3});
  EXPECT_EQ(join(&selection, true), "ello wor");
}

TEST(WordCellTest, ConvertToTextOfTheEndWordsOfASelection) {
  WispHtmlContainerCell root(nullptr);
  WispHtmlWordCell* word = addWord(&root, "abcdef", 60);
  WispHtmlWordCell* other = addWord(&root, "xyz", 30);
  // An empty range such as 3 to 3 gives no text, whereas -1 to -1 marks a range not computed yet
  // and gives the whole word.
  const struct {
    int start, end;
    const char* text;
  } cases[] = {{2, 6, "cdef"}, {3, 3, ""}, {-1, -1, "abcdef"}, {0, 1, "a"}};
  for (const auto& c : cases) {
    WispHtmlSelection asFrom;
    asFrom.Set(word, other);
    asFrom.SetFromCharacterRange({c.start, c.end});
    // The other end gets an empty range, so reading the wrong one of the two would show up as
    // missing text.
    asFrom.SetToCharacterRange({0, 0});
    EXPECT_EQ(word->ConvertToText(&asFrom), c.text) << c.start << "," << c.end;

    WispHtmlSelection asTo;
    asTo.Set(other, word);
    asTo.SetFromCharacterRange({0, 0});
    asTo.SetToCharacterRange({c.start, c.end});
    EXPECT_EQ(word->ConvertToText(&asTo), c.text) << c.start << "," << c.end;
  }
  // A word that is both ends uses the from range.
  WispHtmlSelection both;
  both.Set(word, word);
  // From 1 to 2 gives "b"; the other range, 4 to 6, would have given "ef".
  both.SetFromCharacterRange({1, 2});
  both.SetToCharacterRange({4, 6});
  EXPECT_EQ(word->ConvertToText(&both), "b");
}

TEST(WordCellTest, SelectionEndsFromCells) {
  WispHtmlContainerCell root(nullptr);
  root.SetPos(0, 100);
  Box* a = addBox(&root, 10, 20);
  Box* b = addBox(&root, 30, 40);
  b->SetPos(50, 5);
  WispHtmlSelection selection;
  selection.Set(a, b);
  // Positions are absolute: the root's offset is added to the cell's. The from end is a top left
  // corner, 0 and 100 + 0; the to end is a bottom right one, 50 + 30 = 80 and 100 + 5 + 40 = 145.
  EXPECT_EQ(selection.GetFromPos(), wxPoint(0, 100));
  EXPECT_EQ(selection.GetToPos(), wxPoint(80, 145));
  selection.Set(nullptr, nullptr);
  EXPECT_EQ(selection.GetFromPos(), wxPoint(-1, -1));
  EXPECT_EQ(selection.GetToPos(), wxPoint(-1, -1));
}

TEST(HitTestTest, LeafCellsByFlag) {
  Box box(10, 10);
  // The box covers 10 pixels both ways from 0. A point to its right or below it lies after it in
  // reading order, so a search for the nearest cell before the point finds the box; a point to the
  // left or above finds it with the opposite flag.
  const struct {
    int x, y;
    bool exact, before, after;
  } cases[] = {
      {5, 5, true, true, true},      {15, 5, false, true, false},  {-1, 5, false, false, true},
      {5, -1, false, false, true},   {5, 15, false, true, false},  {15, 15, false, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(box.FindCellByPos(c.x, c.y, kWispFindExact) == &box, c.exact) << c.x << "," << c.y;
    EXPECT_EQ(box.FindCellByPos(c.x, c.y, kWispFindNearestBefore) == &box, c.before)
        << c.x << "," << c.y;
    EXPECT_EQ(box.FindCellByPos(c.x, c.y, kWispFindNearestAfter) == &box, c.after)
        << c.x << "," << c.y;
  }
  EXPECT_EQ(box.FindCellByPos(5, 5, 0), &box);  // inside needs no flag
  EXPECT_EQ(box.FindCellByPos(15, 5, 0), nullptr);
}

TEST(HitTestTest, ContainerOfTwoLines) {
  WispHtmlContainerCell c(nullptr);
  Box* a = addBox(&c, 50, 20);
  Box* b = addBox(&c, 40, 20);
  Box* d = addBox(&c, 50, 20);
  // 50 + 40 fill 90 of the 100 pixels, so the third box does not fit and starts a second line at y
  // 20.
  c.Layout(100);
  ASSERT_EQ(posOf(d), wxPoint(0, 20));

  // To the right of the last cell of the first line.
  EXPECT_EQ(c.FindCellByPos(95, 10, kWispFindExact), nullptr);
  EXPECT_EQ(c.FindCellByPos(95, 10, kWispFindNearestBefore), b);
  EXPECT_EQ(c.FindCellByPos(95, 10, kWispFindNearestAfter), d);
  // On cells.
  EXPECT_EQ(c.FindCellByPos(10, 10, kWispFindExact), a);
  EXPECT_EQ(c.FindCellByPos(10, 30, kWispFindExact), d);
  // Above and below everything.
  EXPECT_EQ(c.FindCellByPos(10, -5, kWispFindNearestAfter), a);
  EXPECT_EQ(c.FindCellByPos(10, -5, kWispFindNearestBefore), nullptr);
  EXPECT_EQ(c.FindCellByPos(10, 99, kWispFindNearestBefore), d);
  EXPECT_EQ(c.FindCellByPos(10, 99, kWispFindNearestAfter), nullptr);
  // With no flag a container gives nothing, even with a child under the point, unlike the leaf
  // cell above.
  EXPECT_EQ(c.FindCellByPos(10, 10, 0), nullptr);
}

// A window that records what the cells ask of it.
class RecordingWindow : public WispHtmlWindowInterface {
 public:
  std::vector<WispHtmlLinkInfo> clicked;
  // Mutable because GetHTMLCursor is const and still has to record its calls.
  mutable std::vector<int> cursorKinds;

  void SetHTMLWindowTitle(const wxString&) override {}
  void OnHTMLLinkClicked(const WispHtmlLinkInfo& link) override { clicked.push_back(link); }
  int OnHTMLOpeningURL(int, const wxString&, wxString*) const override { return 0; }
  wxPoint HTMLCoordsToWindow(WispHtmlCell*, const wxPoint& pos) const override { return pos; }
  wxWindow* GetHTMLWindow() override { return nullptr; }
  wxColour GetHTMLBackgroundColour() const override { return wxColour(); }
  void SetHTMLBackgroundColour(const wxColour&) override {}
  void SetHTMLBackgroundImage(const wxBitmap&, int) override {}
  void SetHTMLStatusText(const wxString&) override {}
  wxCursor GetHTMLCursor(int kind) const override {
    cursorKinds.push_back(kind);
    return wxCursor();
  }
  void SetHTMLBorders(int) override {}
};

TEST(HitTestTest, LinksCursorsAndClicks) {
  WispHtmlContainerCell c(nullptr);
  WispHtmlWordCell* plain = addWord(&c, "plain", 50);
  WispHtmlWordCell* linked = addWord(&c, "link", 40);
  Box* box = addBox(&c, 10, 10);
  const WispHtmlLinkInfo link("quiz://latin/choose");
  linked->SetLink(&link);
  // On one line the words take x 0 to 50 and 50 to 90, and the box follows. So x 60 falls on the
  // link, x 10 on the plain word and x 300 beyond them all.
  c.Layout(200);

  ASSERT_NE(c.GetLink(60, 5), nullptr);
  EXPECT_EQ(c.GetLink(60, 5)->GetHref(), "quiz://latin/choose");
  EXPECT_EQ(c.GetLink(10, 5), nullptr);
  EXPECT_EQ(c.GetLink(300, 5), nullptr);

  RecordingWindow window;
  // A link decides the cursor for a word and a box alike; without one the word asks for the text
  // cursor and the box for the default.
  plain->GetMouseCursor(&window);
  linked->GetMouseCursor(&window);
  box->GetMouseCursor(&window);
  box->SetLink(&link);
  box->GetMouseCursor(&window);
  EXPECT_EQ(window.cursorKinds, (std::vector<int>{WispHtmlWindowInterface::kCursorText,
                                                  WispHtmlWindowInterface::kCursorLink,
                                                  WispHtmlWindowInterface::kCursorDefault,
                                                  WispHtmlWindowInterface::kCursorLink}));

  // Kept in a variable because the reported link carries a pointer to this very event, compared by
  // address below.
  const wxMouseEvent event(wxEVT_LEFT_UP);
  EXPECT_FALSE(c.ProcessMouseClick(&window, wxPoint(10, 5), event));
  EXPECT_FALSE(c.ProcessMouseClick(&window, wxPoint(300, 5), event));
  EXPECT_TRUE(window.clicked.empty());
  // The container finds the cell under the point, and that cell reports a copy of its link filled
  // in with the cell and the event. The result is true because a link was reported.
  EXPECT_TRUE(c.ProcessMouseClick(&window, wxPoint(60, 5), event));
  ASSERT_EQ(window.clicked.size(), 1u);
  EXPECT_EQ(window.clicked[0].GetHref(), "quiz://latin/choose");
  EXPECT_EQ(window.clicked[0].GetHtmlCell(), linked);
  EXPECT_EQ(window.clicked[0].GetEvent(), &event);
  EXPECT_EQ(linked->GetLink()->GetEvent(), nullptr);  // the cell's own link is untouched
}

}  // namespace
