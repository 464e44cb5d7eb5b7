// Painting the cell tree: only the cells in the painted band are drawn while the
// colours of the others stay in force, selections split words at character
// boundaries, underlines, pictures (missing, scaled, as backgrounds) and rules.
// Each picture painted is kept beside the test program.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/fs_mem.h>
#include <wx/image.h>

#include <memory>
#include <string>

#include "page_testing.h"
#include "wisp/cells/htmlcell.h"
#include "wisp/cells/htmltable.h"
#include "wisp/draw/htmlrendering.h"
#include "wisp/draw/htmlselection.h"
#include "wx_test_support.h"

namespace {

// A pixel that still has this colour was reached by no drawing, which lets the tests tell a
// skipped cell from a painted one. Content given this exact green would defeat that.
const wxColour kUntouched(0, 255, 0);  // the canvas before painting

// Tests lay out a page or a hand-built cell tree, draw it into a bitmap with paint and then
// compare pixels. The rectangles come from pageRect, which works because the tree is drawn at
// offset 0, 0 on a canvas of its own size: page positions are then image coordinates.
class DrawTest : public PageTest {
 protected:
  // Runs once for the whole suite. AddFile encodes the picture as PNG, so wxImage's PNG handler
  // has to be registered by then. wxFileSystem owns the handler it is given.
  static void SetUpTestSuite() {
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
    wxImage picture(100, 50);
    // One solid colour, so a scaled copy has that same colour in every pixel and can be compared
    // exactly.
    picture.SetRGB(wxRect(0, 0, 100, 50), 200, 0, 0);
    wxMemoryFSHandler::AddFile("draw_test_100x50.png", picture, wxBITMAP_TYPE_PNG);
  }
  // The memory file system keeps its files in a static table that outlives the suite, and adding a
  // name that is still in it is an error.
  static void TearDownTestSuite() { wxMemoryFSHandler::RemoveFile("draw_test_100x50.png"); }

  // Paints cell (laid out already) between viewTop and viewBottom on a canvas of
  // kUntouched, keeps the picture as name.png and returns it.
  wxImage paint(WispHtmlCell* cell, int viewTop, int viewBottom, const std::string& name,
                WispHtmlRenderingInfo& info) {
    // A bitmap needs at least one pixel each way, while a cell may have a width or height of 0.
    wxBitmap canvas(std::max(cell->GetWidth(), 1), std::max(cell->GetHeight(), 1), 24);
    {
      // The block ends the life of the memory DC and so releases the bitmap. The bitmap must not
      // be selected into a DC when it is converted below.
      wxMemoryDC dc(canvas);
      dc.SetBackground(wxBrush(kUntouched));
      dc.Clear();
      // Text starts out without a backing box, so the pixels between the strokes keep what lay
      // below them.
      dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
      cell->Draw(dc, 0, 0, viewTop, viewBottom, info);
    }
    wxImage image = canvas.ConvertToImage();
    image.SaveFile(testArtifactFolder() + "/" + name + ".png", wxBITMAP_TYPE_PNG);
    return image;
  }
  // For tests with no selection that do not need the rendering info afterwards. The selection test
  // passes its own, because it reads the style from it once the page is painted.
  wxImage paint(WispHtmlCell* cell, int viewTop, int viewBottom, const std::string& name) {
    WispHtmlRenderingInfo info;
    return paint(cell, viewTop, viewBottom, name, info);
  }

  static wxColour pixel(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
  }
  // Whether any pixel of the rectangle has colour.
  static bool has(const wxImage& image, const wxRect& rect, const wxColour& colour) {
    // GetBottom and GetRight are the last row and column inside the rectangle, hence the <=. An
    // empty rectangle runs no round and gives false. The rectangle has to lie within the image,
    // since nothing here clips it.
    for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y) {
      for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x) {
        if (pixel(image, x, y) == colour) return true;
      }
    }
    return false;
  }
  // Whether every pixel of the rectangle has colour.
  static bool all(const wxImage& image, const wxRect& rect, const wxColour& colour) {
    // An empty rectangle gives true here, so a check on a rectangle that came out with no width or
    // height would pass without looking at a pixel.
    for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y) {
      for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x) {
        if (pixel(image, x, y) != colour) return false;
      }
    }
    return true;
  }
  // The position is summed over the ancestors and the size is the cell's own. It matches the image
  // only if the topmost cell was the one painted.
  static wxRect pageRect(const WispHtmlCell* cell) {
    const wxPoint at = cell->GetAbsPos();
    return wxRect(at.x, at.y, cell->GetWidth(), cell->GetHeight());
  }

  // An image cell of the 100 x 50 picture (or a missing one) at the given size.
  std::unique_ptr<WispHtmlImageCell> imageCell(const wxString& location, int width, int height) {
    // The pointer is null when the location cannot be opened, and the cell is then built without a
    // file. The file is destroyed on return, so the cell has to take what it needs from it while
    // being constructed.
    std::unique_ptr<wxFSFile> file(m_fileSystem.OpenFile(location));
    return std::make_unique<WispHtmlImageCell>(&m_context, file.get(), 1.0, width, height, 1.0,
                                               kWispAlignBottom, wxString());
  }
};

TEST_F(DrawTest, OnlyTheBandIsPainted) {
  std::string paragraphs;
  for (int i = 0; i < 50; ++i) paragraphs += "<p>Paragraph " + std::to_string(i) + "</p>";
  WispHtmlContainerCell* top = parse(pageWithBody(paragraphs));
  top->Layout(300);
  const auto words = cellsOf<WispHtmlWordCell>(top);
  // Three word cells a paragraph: "Paragraph", the blank and the number. Paragraph n therefore
  // starts at words[3 * n], which makes words[30] the start of paragraph 10 and words[38] the
  // number of paragraph 12.
  ASSERT_EQ(words.size(), 150u);
  // Paragraphs 10 to 12, by their containers.
  const WispHtmlCell* first = words[30]->GetParent();
  const WispHtmlCell* last = words[38]->GetParent();
  const int bandTop = first->GetAbsPos().y;
  // The band's last row is inclusive: a paragraph at y 100 with height 20 ends in row 119.
  const int bandBottom = last->GetAbsPos().y + last->GetHeight() - 1;
  const wxImage image = paint(top, bandTop, bandBottom, "band_of_three_paragraphs");

  // Looks at the first word of each paragraph; words[i + 2] is its number, used to name the
  // paragraph in a failure.
  for (size_t i = 0; i < words.size(); i += 3) {
    const wxRect rect = pageRect(words[i]);
    const bool inBand = i >= 30 && i <= 38;
    EXPECT_EQ(has(image, rect, *wxBLACK), inBand) << words[i + 2]->GetText();
  }
  EXPECT_TRUE(all(image, wxRect(0, 0, top->GetWidth(), bandTop), kUntouched));
  // From the first row after the band to the last row of the canvas, which is as high as the page.
  EXPECT_TRUE(all(image, wxRect(0, bandBottom + 1, top->GetWidth(), top->GetHeight() - bandBottom - 1),
                  kUntouched));
}

TEST_F(DrawTest, ColoursOutsideTheBandStayInForce) {
  std::string lines = "<font color=\"#ff0000\" size=\"+4\">";
  for (int i = 0; i < 50; ++i) lines += "Line " + std::to_string(i) + "<br/>";
  WispHtmlContainerCell* top = parse(pageWithBody("<p>" + lines + "</font></p>"));
  top->Layout(300);
  const auto words = cellsOf<WispHtmlWordCell>(top);
  const WispHtmlCell* line20 = words[60];
  ASSERT_EQ(line20->GetText(), "Line");
  const int bandTop = line20->GetAbsPos().y;
  const wxImage image = paint(top, bandTop, bandTop + 3 * line20->GetHeight(), "band_in_red");
  EXPECT_TRUE(has(image, pageRect(line20), wxColour(255, 0, 0)));
  EXPECT_FALSE(has(image, pageRect(line20), *wxBLACK));
  // The first line, right behind the colour change, stays unpainted: its colour was applied
  // without its text being drawn.
  EXPECT_TRUE(all(image, pageRect(words[0]), kUntouched));
}

TEST_F(DrawTest, SelectionsSplitWordsAtCharacterBoundaries) {
  WispHtmlContainerCell* top = parse(pageWithBody("alphabet betatron gammaray"));
  top->Layout(400);
  const auto words = cellsOf<WispHtmlWordCell>(top);
  // Three words and the two blanks between them, so words[2] is "betatron", which lies wholly
  // inside the selection.
  ASSERT_EQ(words.size(), 5u);
  const WispHtmlCell* alpha = words[0];
  const WispHtmlCell* gamma = words[4];

  // The expected split: characters count while half of each lies before the point.
  m_dc.SetFont(cellsOf<WispHtmlFontCell>(top).back()->GetFont());
  // With characters 10 wide and 34 remaining, the rest goes 24, 14, 4, -6; as -6 is below -5 the
  // fourth character is left out and the count is 3. With 35 it ends at -5, which is not below -5,
  // and the fourth one counts.
  const auto splitAt = [this](const wxString& word, int remaining) {
    int count = 0;
    while (remaining > 0 && count < static_cast<int>(word.length())) {
      const int width = m_dc.GetTextExtent(word[count]).GetWidth();
      remaining -= width;
      if (remaining < -(width / 2)) break;
      ++count;
    }
    return count;
  };
  // Half way into the first word and a third into the last, so that both ends of the selection
  // fall inside a word.
  const wxPoint from = alpha->GetAbsPos() + wxPoint(alpha->GetWidth() / 2, 2);
  const wxPoint to = gamma->GetAbsPos() + wxPoint(gamma->GetWidth() / 3, 2);
  WispHtmlSelection selection;
  selection.Set(from, alpha, to, gamma);
  WispHtmlRenderingInfo info;
  info.m_selection = &selection;
  info.m_windowBackground = *wxWHITE;
  const wxImage image = paint(top, 0, top->GetHeight(), "selection", info);

  const int fromCharacter = splitAt("alphabet", alpha->GetWidth() / 2);
  const int toCharacter = splitAt("gammaray", gamma->GetWidth() / 3);
  // The first word is selected from the split to its end at 8, the last one from 0 up to its
  // split.
  EXPECT_EQ(selection.GetFromCharacterRange(), WispCharacterRange(fromCharacter, 8));
  EXPECT_EQ(selection.GetToCharacterRange(), WispCharacterRange(0, toCharacter));
  // Copying text has to cut the word at the same character as painting does.
  EXPECT_EQ(alpha->ConvertToText(&selection), wxString("alphabet").Mid(fromCharacter));

  const wxColour highlight = info.m_style->GetSelectedTextBgColour(*wxBLACK);
  const wxRect alphaRect = pageRect(alpha);
  // The x where the highlight begins: the left edge of the word plus the width of its unselected
  // characters, measured as one string.
  const int split = alphaRect.GetLeft() + m_dc.GetTextExtent(wxString("alphabet").Left(fromCharacter)).GetWidth();
  EXPECT_FALSE(has(image, wxRect(alphaRect.GetLeft(), alphaRect.GetTop(), split - alphaRect.GetLeft(), alphaRect.GetHeight()), highlight));
  EXPECT_TRUE(has(image, wxRect(split, alphaRect.GetTop(), alphaRect.GetRight() - split, alphaRect.GetHeight()), highlight));
  EXPECT_TRUE(has(image, pageRect(words[2]), highlight));
  const wxRect gammaRect = pageRect(gamma);
  // Rounding to a character boundary moves the end by at most about half a character from the
  // third, so the right half of the word has to stay clear of the highlight.
  EXPECT_FALSE(has(image, wxRect(gammaRect.GetLeft() + gammaRect.GetWidth() / 2 + 2, gammaRect.GetTop(),
                                 gammaRect.GetWidth() / 2 - 2, gammaRect.GetHeight()),
                   highlight));
}

TEST_F(DrawTest, UnderlinesWithoutATextColourAreBlack) {
  // Built by hand, without a colour cell, so nothing has set a text colour by the time the
  // underline is drawn.
  WispHtmlContainerCell box(nullptr);
  const wxFont font(13, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Arial");
  // The wxFont itself has underlining off; the line comes from the flag given to the font cell.
  // The cell goes in ahead of the word because it acts on what follows it.
  box.InsertCell(new WispHtmlFontCell(font, true));
  // The word cell is measured with this DC, so the font has to be selected before the word is
  // made.
  m_dc.SetFont(font);
  auto* word = new WispHtmlWordCell("under", m_dc);
  box.InsertCell(word);
  box.Layout(100);
  const wxImage image = paint(&box, 0, 100, "underline");
  const int baseline = word->GetHeight() - word->GetDescent();
  // The line is one pixel high, on the row where the descent begins. The range ends one column
  // past the word, which the canvas has room for as the box is laid out at 100.
  EXPECT_TRUE(all(image, wxRect(1, baseline, word->GetWidth(), 1), *wxBLACK));
  // None of the letters in "under" goes below the baseline, so black in this row could only come
  // from a thicker line.
  EXPECT_FALSE(has(image, wxRect(0, baseline + 1, word->GetWidth(), 1), *wxBLACK));
}

// A NUL in a word would end the text where it is drawn while measuring counts all
// of it: the word shows U+FFFD in its place, drawn as wide as it was measured.
TEST_F(DrawTest, AWordWithANulIsDrawnAsWideAsItIsMeasured) {
  // The NUL is added as a std::string of length 1, since a literal holding it would be cut short
  // there when turned into a string.
  WispHtmlContainerCell* top =
      parse(pageWithBody("<p>mm" + std::string(1, '\0') + "mmmmmmmmmmmm</p>"));
  top->Layout(400);
  const auto words = cellsOf<WispHtmlWordCell>(top);
  ASSERT_EQ(words.size(), 1u);
  // The three bytes are U+FFFD in UTF-8. The hex escape ends at the m, which is no hex digit.
  EXPECT_EQ(words[0]->GetText(), wxString::FromUTF8("mm\xEF\xBF\xBDmmmmmmmmmmmm"));
  m_dc.SetFont(wxFont(13, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                      "Arial"));
  // The m's alone are narrower than the word, which shows that the replacement character was
  // counted in its width.
  EXPECT_GT(words[0]->GetWidth(), m_dc.GetTextExtent("mmmmmmmmmmmmmm").GetWidth());
  const wxImage image = paint(top, 0, top->GetHeight(), "word_with_nul");
  const wxRect word = pageRect(words[0]);
  // The replacement character is the third of the word, so text that stopped there would leave the
  // last quarter without black.
  EXPECT_TRUE(has(image, wxRect(word.GetLeft() + word.GetWidth() * 3 / 4, word.GetTop(),
                                word.GetWidth() / 4, word.GetHeight()),
                  *wxBLACK));
}

// Layout keeps every position and size within int; drawing adds them without
// overflowing either.
TEST_F(DrawTest, CellsReachingTheEndOfIntAreDrawn) {
  // 2147483647 is the largest int. A canvas as wide as this page could not be made, so the test
  // draws on a small one of its own instead of calling paint.
  WispHtmlContainerCell* top = parse(pageWithBody(
      "<table border=\"1\"><tr><td width=\"2147483647\">x</td></tr></table>"
      "<p><img src=\"memory:draw_test_100x50.png\" width=\"2147483647\" height=\"20\"/></p>"));
  top->Layout(400);
  wxBitmap canvas(400, 100, 24);
  {
    wxMemoryDC dc(canvas);
    dc.SetBackground(wxBrush(kUntouched));
    dc.Clear();
    WispHtmlRenderingInfo info;
    top->Draw(dc, 0, 0, 0, 99, info);
    // The origin is 647 below the largest int, so adding a cell's width or a larger offset to it
    // would not fit. The checks below run after both calls.
    top->Draw(dc, 2147483000, 2147483000, 0, 99, info);
  }
  const wxImage image = canvas.ConvertToImage();
  image.SaveFile(testArtifactFolder() + "/end_of_int.png", wxBITMAP_TYPE_PNG);
  const auto cells = cellsOf<WispHtmlTableCell>(top);
  ASSERT_EQ(cells.size(), 1u);
  // The width the page asked for is kept in full, not cut to the 400 of the layout.
  EXPECT_EQ(cells[0]->GetWidth(), 2147483647);
  EXPECT_TRUE(has(image, wxRect(0, 0, 30, 30), *wxBLACK));           // the cell's text
  EXPECT_TRUE(has(image, wxRect(0, 30, 400, 70), wxColour(200, 0, 0)));  // the picture
}

TEST_F(DrawTest, Pictures) {
  // A missing picture of width 40 shows the placeholder in a 40 x 33 frame.
  std::unique_ptr<WispHtmlImageCell> missing = imageCell("memory:no_such_picture.png", 40, -1);
  EXPECT_TRUE(missing->HasFrame());
  EXPECT_EQ(wxSize(missing->GetWidth(), missing->GetHeight()), wxSize(40, 33));
  wxImage image = paint(missing.get(), 0, 100, "missing_picture");
  EXPECT_TRUE(all(image, wxRect(1, 0, 38, 1), *wxBLACK));  // the frame, corners aside
  EXPECT_TRUE(all(image, wxRect(0, 1, 1, 31), *wxBLACK));
  // With no size given, a missing picture is 29 wide.
  EXPECT_EQ(imageCell("memory:no_such_picture.png", -1, -1)->GetWidth(), 29);

  // A 100 x 50 picture shown at 50 x 25 is drawn from a copy scaled once.
  std::unique_ptr<WispHtmlImageCell> scaled = imageCell("memory:draw_test_100x50.png", 50, 25);
  // Still the full picture: scaling waits until the cell is drawn, and the copy then replaces the
  // bitmap, as the two checks after painting show.
  EXPECT_EQ(scaled->GetBitmap()->GetWidth(), 100);
  image = paint(scaled.get(), 0, 100, "scaled_picture");
  EXPECT_EQ(scaled->GetBitmap()->GetWidth(), 50);
  EXPECT_EQ(scaled->GetBitmap()->GetHeight(), 25);
  EXPECT_TRUE(all(image, wxRect(0, 0, 50, 25), wxColour(200, 0, 0)));

  // Its own size when the page gives none; nothing when it gives zero.
  EXPECT_EQ(imageCell("memory:draw_test_100x50.png", -1, -1)->GetHeight(), 50);
  // A width of 0 takes the height with it, although -1 alone would have meant the picture's 50. No
  // bitmap is kept, so GetBitmap can return null.
  const auto empty = imageCell("memory:draw_test_100x50.png", 0, -1);
  EXPECT_EQ(wxSize(empty->GetWidth(), empty->GetHeight()), wxSize(0, 0));
  EXPECT_EQ(empty->GetBitmap(), nullptr);
}

TEST_F(DrawTest, BackgroundPicturesAndRules) {
  wxImage tile(10, 10);
  tile.SetRGB(wxRect(0, 0, 10, 10), 0, 0, 200);
  WispHtmlContainerCell box(nullptr);
  box.SetWidthFloat(60, kWispUnitsPixels);
  // The rules need less than this, so the minimum decides: the canvas is 60 x 45, leaving room
  // below the rules where only the background shows.
  box.SetMinHeight(45);
  box.SetBackgroundColour(wxColour(255, 255, 0));
  // Mode 0 draws the tile once in the top left corner; mode 3, further down, repeats it both ways.
  box.SetBackgroundImage(wxBitmap(tile), 0);
  auto* inner = new WispHtmlContainerCell(&box);
  // The top indent of 20 keeps the rules clear of the single tile in rows 0 to 9 and of the pixels
  // checked around it.
  inner->SetIndents(0, 0, 20, 0);
  inner->InsertCell(new WispHtmlLineCell(4, 30, true));
  inner->InsertCell(new WispHtmlLineBreakCell(0));
  inner->InsertCell(new WispHtmlLineCell(3, -1, false, 50));
  box.Layout(200);
  wxImage image = paint(&box, 0, 100, "background_once");
  EXPECT_TRUE(all(image, wxRect(0, 0, 10, 10), wxColour(0, 0, 200)));
  EXPECT_EQ(pixel(image, 10, 5), wxColour(255, 255, 0));
  EXPECT_EQ(pixel(image, 30, 40), wxColour(255, 255, 0));
  EXPECT_EQ(pixel(image, 5, 12), wxColour(255, 255, 0));
  EXPECT_EQ(pixel(image, 15, 5), wxColour(255, 255, 0));

  // Rules: a shaded one is outlined in grey, a flat one filled; 50% of 60 pixels.
  const auto rules = cellsOf<WispHtmlLineCell>(&box);
  const wxRect outlined = pageRect(rules[0]);
  const wxRect filled = pageRect(rules[1]);
  EXPECT_EQ(filled.GetWidth(), 30);
  const wxColour grey("GREY");
  // The outlined rule is 30 x 4. Without its end columns that leaves 28, grey in the top row and
  // the yellow background in the two rows inside.
  EXPECT_TRUE(all(image, wxRect(outlined.GetLeft() + 1, outlined.GetTop(), 28, 1), grey));
  EXPECT_TRUE(all(image, wxRect(outlined.GetLeft() + 1, outlined.GetTop() + 1, 28, 2),
                  wxColour(255, 255, 0)));
  EXPECT_TRUE(all(image, filled.Deflate(1, 0), grey));

  // Tiled both ways over the whole container; only the part in view is composed.
  box.SetBackgroundImage(wxBitmap(tile), 3);
  // The band starts at row 20, so the rows above stay untouched even though the container's
  // background covers them.
  image = paint(&box, 20, 100, "background_tiled");
  EXPECT_TRUE(all(image, wxRect(0, 0, 60, 20), kUntouched));
  // Columns 31 to 59 lie to the right of both rules, which are 30 wide, so only tiles can show
  // there.
  EXPECT_TRUE(all(image, wxRect(31, 20, 29, 5), wxColour(0, 0, 200)));
  // The last row of the container, inside a row of tiles cut off after 5 of its 10 pixels.
  EXPECT_EQ(pixel(image, 55, 44), wxColour(0, 0, 200));
}

}  // namespace
