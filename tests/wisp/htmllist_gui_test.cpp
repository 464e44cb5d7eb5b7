// The bullet of a list item drawn with a real device context: a dot in the middle
// third of the mark.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include "wisp/cells/htmlcell.h"
#include "wisp/cells/htmllist.h"
#include "wisp/draw/htmlrendering.h"

namespace {

// A mark of a chosen size.
class SizedMark : public WispHtmlListmarkCell {
 public:
  SizedMark(const wxDC& dc, int size) : WispHtmlListmarkCell(dc, *wxRED) {
    m_width = m_height = size;
  }
};

TEST(HtmlListMarkTest, TheBulletIsADotInTheMiddleThird) {
  wxBitmap bitmap(30, 30, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetPen(*wxRED_PEN);
  SizedMark mark(dc, 12);
  mark.SetPos(3, 5);
  WispHtmlRenderingInfo info;
  mark.Draw(dc, 10, 10, 0, 30, info);  // the mark's corner at (13, 15)
  dc.SelectObject(wxNullBitmap);
  const wxImage image = bitmap.ConvertToImage();
  const auto red = [&image](int x, int y) {
    return image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 100;
  };
  EXPECT_TRUE(red(13 + 5, 15 + 5));  // inside the 4-pixel dot from (17, 19)
  EXPECT_FALSE(red(13 + 2, 15 + 2));
  EXPECT_FALSE(red(13 + 10, 15 + 10));
  EXPECT_FALSE(red(13 + 5, 15 + 1));
}

}  // namespace
