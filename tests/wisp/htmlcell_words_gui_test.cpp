// Word cells measured with a real device context and the project's fonts: measured
// relations between faces, sizes and weights, joined words of different weights, the
// cells whose size comes from the DC, and a rendered paragraph kept as a PNG.
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/event.h>
#include <wx/font.h>
#include <wx/image.h>

#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "cell_testing.h"
#include "wisp/cells/htmlcell.h"
#include "wx_test_support.h"

namespace {

// Gives each test a memory DC with a bitmap selected into it, so text is measured without showing
// a window. The DC's current font is shared state: a word cell takes its extents from whatever
// font is set when it is constructed, so SetFont has to come before each construction.
class MeasuredWordsTest : public testing::Test {
 protected:
  MeasuredWordsTest() : m_bitmap(640, 480, 24), m_dc(m_bitmap) {}

  static wxFont font(const char* face, int points = 13, bool bold = false) {
    return wxFont(wxFontInfo(points).FaceName(face).Bold(bold));
  }
  // Leaves the given font selected in m_dc, so a test that builds cells afterwards sets its own
  // font first.
  int widthOf(const wxString& text, const wxFont& f) {
    m_dc.SetFont(f);
    return WispHtmlWordCell(text, m_dc).GetWidth();
  }

  // Declared before m_dc, whose constructor selects it; members are built in this order and
  // destroyed in reverse, so the DC lets go of the bitmap first.
  wxBitmap m_bitmap;
  wxMemoryDC m_dc;
};

TEST_F(MeasuredWordsTest, MeasuredRelations) {
  const wxFont sans = font("DejaVu Sans");
  EXPECT_GT(widthOf("mmmm", sans), widthOf("iiii", sans));
  EXPECT_EQ(widthOf("mmmm", font("DejaVu Sans Mono")), widthOf("iiii", font("DejaVu Sans Mono")));
  EXPECT_GT(widthOf("abcd", font("DejaVu Sans", 13, true)), widthOf("abcd", sans));

  m_dc.SetFont(sans);
  const WispHtmlWordCell small("Xy", m_dc);
  m_dc.SetFont(font("DejaVu Sans", 26));
  const WispHtmlWordCell large("Xy", m_dc);
  EXPECT_GT(small.GetHeight(), small.GetDescent());
  EXPECT_GT(small.GetDescent(), 0);
  // Doubling the point size should about double the extents; asking for more than one and a half
  // times leaves room for rounding. A small height of 20, say, requires more than 30.
  EXPECT_GT(large.GetHeight(), small.GetHeight() * 3 / 2);
  EXPECT_GT(large.GetWidth(), small.GetWidth() * 3 / 2);
}

TEST_F(MeasuredWordsTest, ThePagesFacesAreInstalled) {
  // "Arial" is served by Liberation Sans, whose metrics are Arial's.
  const wxString text = "Hello, world";
  EXPECT_EQ(widthOf(text, font("Arial")), widthOf(text, font("Liberation Sans")));
  EXPECT_NE(widthOf(text, font("Arial")), widthOf(text, font("DejaVu Sans")));
  // A face that is missing falls back to the default face and measures like it.
  EXPECT_NE(widthOf(text, font("Gentium Plus")), widthOf(text, font("DejaVu Sans")));
  const wxString hebrew = wxString::FromUTF8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");
  EXPECT_NE(widthOf(hebrew, font("Ezra SIL")), widthOf(hebrew, font("DejaVu Sans")));
}

TEST_F(MeasuredWordsTest, BoldAndNormalHalvesOfAWordStayOnOneLine) {
  WispHtmlContainerCell c(nullptr);
  m_dc.SetFont(font("DejaVu Sans", 13, true));
  auto* bold = new WispHtmlWordCell("ab", m_dc);
  c.InsertCell(bold);
  m_dc.SetFont(font("DejaVu Sans"));
  auto* normal = new WispHtmlWordCell("cd", m_dc);
  c.InsertCell(normal);
  normal->SetPreviousWord(bold);
  EXPECT_FALSE(normal->IsLinebreakAllowed());
  // One pixel is left after the first word, too little for the second. If a break were allowed
  // here, the second word would move to the next line; joined, it stays at the first word's right
  // edge and sticks out.
  c.Layout(bold->GetWidth() + 1);
  EXPECT_EQ(normal->GetPosX(), bold->GetWidth());
  // Top plus height less descent gives the baseline: a top of 0, a height of 20 and a descent of 5
  // put it at 15.
  EXPECT_EQ(normal->GetPosY() + normal->GetHeight() - normal->GetDescent(),
            bold->GetPosY() + bold->GetHeight() - bold->GetDescent());  // one baseline
}

TEST_F(MeasuredWordsTest, CellsSizedByTheDeviceContext) {
  m_dc.SetFont(font("DejaVu Sans"));
  WispHtmlNegativeSpaceCell space(m_dc, 8);
  EXPECT_EQ(space.GetWidth(), -8);
  EXPECT_FALSE(space.IsLinebreakAllowed());
  EXPECT_EQ(space.GetText(), "");

  const WispHtmlListmarkCell mark(m_dc, *wxBLACK);
  EXPECT_EQ(mark.GetWidth(), m_dc.GetCharHeight());
  EXPECT_EQ(mark.GetHeight(), m_dc.GetCharHeight());
  EXPECT_EQ(mark.GetDescent(), m_dc.GetCharHeight() / 3);

  const WispHtmlFontCell fontCell(font("DejaVu Sans"), true);
  EXPECT_TRUE(fontCell.GetUnderline());
  EXPECT_EQ(fontCell.GetWidth(), 0);
}

TEST_F(MeasuredWordsTest, AClickNeedsAWindow) {
  WispHtmlWordCell word("x", 10, 10, 2);
  ExpectWxAssert expected;
  // The word has no link and the point is inside it, yet the assertion is expected, so the window
  // is checked before the link.
  EXPECT_FALSE(word.ProcessMouseClick(nullptr, wxPoint(1, 1), wxMouseEvent(wxEVT_LEFT_UP)));
  EXPECT_EQ(expected.messages(), std::vector<std::string>{"window interface must be provided"});
}

// Lays out a paragraph of words in several faces and sizes, checks that every line
// fits, and paints the words at their places into a PNG beside the test program.
TEST_F(MeasuredWordsTest, RenderedParagraph) {
  const int width = 300;
  const std::pair<const char*, const char*> words[] = {
      {"Arma", "Liberation Sans"}, {"virumque", "Gentium Plus"}, {"cano,", "DejaVu Sans"},
      {"Troiae", "DejaVu Serif"},  {"qui", "Liberation Sans"},   {"primus", "Gentium Plus"},
      {"ab", "DejaVu Sans"},       {"oris", "DejaVu Sans Mono"}, {"Italiam", "Gentium Plus"},
      {"fato", "Liberation Sans"}, {"profugus", "DejaVu Sans"},  {"Laviniaque", "Gentium Plus"},
      {"venit", "DejaVu Serif"},   {"litora.", "Liberation Sans"}};
  WispHtmlContainerCell paragraph(nullptr);
  paragraph.SetIndents(10, 10, 10, 10);
  paragraph.SetAlignHor(kWispAlignJustify);
  std::vector<std::pair<const WispHtmlWordCell*, wxFont>> placed;
  int size = 12;
  for (const auto& word : words) {
    const wxFont f = font(word.second, size);
    // Sizes run 12, 14, 16, 18, 20 and start again at 12, so neighbouring words differ in height.
    size = size == 20 ? 12 : size + 2;
    m_dc.SetFont(f);
    if (!placed.empty()) {
      auto* blank = new WispHtmlWordCell(" ", m_dc);
      paragraph.InsertCell(blank);
      placed.emplace_back(blank, f);
    }
    auto* cell = new WispHtmlWordCell(wxString::FromUTF8(word.first), m_dc);
    paragraph.InsertCell(cell);
    placed.emplace_back(cell, f);
  }
  paragraph.Layout(width);

  int lines = 0;
  int lastY = -1;
  for (const auto& p : placed) {
    const WispHtmlWordCell* cell = p.first;
    if (!cell->IsVisible() || cell->IsSpace()) continue;
    EXPECT_GE(cell->GetPosX(), 10) << cell->GetText();
    EXPECT_LE(cell->GetPosX() + cell->GetWidth(), width - 10) << cell->GetText();
    // Tops differ within a line because sizes do, so a new line counts only when a word starts
    // more than 5 pixels below the first word of the current line. With lastY at -1, a first top
    // of 10 opens line one.
    if (cell->GetPosY() > lastY + 5) {
      ++lines;
      lastY = cell->GetPosY();
    }
  }
  EXPECT_GE(lines, 3);

  wxBitmap picture(width, paragraph.GetHeight(), 24);
  {
    // The inner block ends the DC's life before the bitmap is converted and saved; a bitmap should
    // not be read while it is still selected into a DC.
    wxMemoryDC dc(picture);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxLIGHT_GREY_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(10, 10, width - 20, paragraph.GetHeight() - 20);
    for (const auto& p : placed) {
      if (!p.first->IsVisible()) continue;
      dc.SetFont(p.second);
      // The words are direct children of the outermost cell, so their positions are already
      // picture coordinates.
      dc.DrawText(p.first->GetText(), p.first->GetPosX(), p.first->GetPosY());
    }
  }
  const std::string path = testArtifactFolder() + "/rendered_paragraph.png";
  ASSERT_TRUE(picture.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG));
  std::cout << "rendered paragraph: " << path << std::endl;
}

}  // namespace
