// Style attributes that need no device context: the container's setters that read
// a start tag (alignment, direction, width, height, margins, padding and their
// style text), border specifications, splitting, and font sizes from points.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "wisp/cells/htmlcell.h"
#include "wisp/parse/htmlhandler.h"
#include "wisp/parse/htmltag.h"

namespace {

WispHtmlTag tagOf(const std::string& name, const WispAttributes& attributes) {
  return WispHtmlTag(wxString::FromUTF8(name), attributes);
}

TEST(StyleAttributesTest, Alignment) {
  // The value in before is set ahead of the tag, so a row shows whether the setter overwrites it.
  // A missing or empty align gives left, while an unknown word such as "middle" leaves the earlier
  // right in place. The attribute name is matched in either case, and text_align counts when align
  // is absent.
  struct Case {
    WispAttributes attributes;
    int before;
    int expected;
  };
  const Case cases[] = {
      {{}, kWispAlignRight, kWispAlignLeft},
      {{{"align", ""}}, kWispAlignRight, kWispAlignLeft},
      {{{"align", "middle"}}, kWispAlignRight, kWispAlignRight},
      {{{"ALIGN", "center"}}, kWispAlignLeft, kWispAlignCentre},
      {{{"align", "Justify"}}, kWispAlignLeft, kWispAlignJustify},
      {{{"align", "right"}}, kWispAlignLeft, kWispAlignRight},
      {{{"align", "left"}}, kWispAlignRight, kWispAlignLeft},
      {{{"text_align", "right"}}, kWispAlignLeft, kWispAlignRight},
      {{{"align", "left"}, {"text_align", "right"}}, kWispAlignCentre, kWispAlignLeft},
  };
  for (const Case& c : cases) {
    WispHtmlContainerCell box(nullptr);
    box.SetAlignHor(c.before);
    // Laying out first records 100 as the last layout width. The -1 checked below then proves that
    // the setter discarded the old layout, even where the alignment itself stays the same.
    box.Layout(100);
    box.SetAlignHor(tagOf("p", c.attributes));
    EXPECT_EQ(box.GetAlignHor(), c.expected) << c.attributes.size();
    EXPECT_EQ(box.GetLastLayoutWidth(), -1);
  }

  // Unlike the horizontal setter, this one does not keep the old value for an unknown word:
  // "baseline" and a missing attribute both give bottom. With both spellings present, valign wins
  // over vertical_align.
  const std::pair<WispAttributes, int> vertical[] = {
      {{{"valign", "bottom"}}, kWispAlignBottom},   {{{"valign", "baseline"}}, kWispAlignBottom},
      {{}, kWispAlignBottom},                       {{{"valign", "center"}}, kWispAlignMiddle},
      {{{"valign", "top"}}, kWispAlignTop},         {{{"vertical_align", "top"}}, kWispAlignTop},
      {{{"valign", "top"}, {"vertical_align", "center"}}, kWispAlignTop},
  };
  for (const auto& c : vertical) {
    WispHtmlContainerCell box(nullptr);
    box.SetAlignVer(kWispAlignTop);
    box.SetAlignVer(tagOf("p", c.first));
    EXPECT_EQ(box.GetAlignVer(), c.second);
  }

  WispHtmlContainerCell box(nullptr);
  box.SetDirection(tagOf("p", {{"direction", "rtl"}}));
  EXPECT_EQ(box.GetDirection(), 1);
  // Reading "ltr" into the box that was just set to 1 shows that the direction is written back to
  // 0.
  box.SetDirection(tagOf("p", {{"direction", "ltr"}}));
  EXPECT_EQ(box.GetDirection(), 0);
}

TEST(StyleAttributesTest, WidthAndHeight) {
  struct Case {
    const char* width;
    double scale;
    int value;
    int units;
  };
  // Pixel lengths are multiplied by the scale, 300 * 1.5 = 450. Text that cannot be read becomes
  // the full width of 100 percent, not an error.
  const Case cases[] = {
      {"80%", 1.0, 80, kWispUnitsPercent}, {"300", 1.0, 300, kWispUnitsPixels},
      {"300px", 1.5, 450, kWispUnitsPixels}, {"abc", 1.0, 100, kWispUnitsPercent},
  };
  for (const Case& c : cases) {
    WispHtmlContainerCell box(nullptr);
    box.Layout(100);
    box.SetWidthFloat(tagOf("p", {{"width", c.width}}), c.scale);
    EXPECT_EQ(box.GetWidthValue(), c.value) << c.width;
    EXPECT_EQ(box.GetWidthUnits(), c.units) << c.width;
    EXPECT_EQ(box.GetLastLayoutWidth(), -1) << c.width;
  }

  WispHtmlContainerCell box(nullptr);
  box.Layout(100);
  box.SetWidthFloat(tagOf("p", {}), 1.0);
  box.SetHeight(tagOf("p", {}), 1.0);
  EXPECT_EQ(box.GetLastLayoutWidth(), 100);  // nothing to read, nothing changed
  box.SetHeight(tagOf("p", {{"height", "40"}}), 1.5);
  EXPECT_EQ(box.GetFixedHeight(), 60);
  // A fresh layout puts the last layout width back to 100. The unreadable height that follows
  // keeps the 60 from before but still discards that layout.
  box.Layout(100);
  box.SetHeight(tagOf("p", {{"height", "tall"}}), 1.0);
  EXPECT_EQ(box.GetFixedHeight(), 60);
  EXPECT_EQ(box.GetLastLayoutWidth(), -1);
}

TEST(StyleAttributesTest, MarginsPaddingAndTheirStyleText) {
  struct Case {
    const char* element;
    WispAttributes attributes;
    int left, right, top, bottom, firstLine;
    const char* styleText;
  };
  // The final argument of SetIndents, 15 here, is the top margin that p, center and the headings
  // get by default; div gets none. Margin and padding add up: 20 + 10 = 30 on the left of the
  // second div. An unreadable margin_top counts as 0 and replaces the default, so the last row
  // ends with a top of 0 + 1 = 1. The style text follows a fixed order, with margin-right before
  // margin-left.
  const Case cases[] = {
      {"p", {{"margin", "0.5in"}}, 36, 36, 36, 36, 0, "margin : 36px;"},
      {"p", {}, 0, 0, 15, 0, 0, ""},
      {"center", {}, 0, 0, 15, 0, 0, ""},
      {"h2", {}, 0, 0, 15, 12, 0, ""},
      {"h3", {{"margin_bottom", "2"}}, 0, 0, 15, 2, 0, "margin-bottom : 2px;"},
      {"div", {}, 0, 0, 0, 0, 0, ""},
      {"div",
       {{"margin_left", "20px"}, {"margin_right", "20px"}, {"padding", "10"}},
       30, 30, 10, 10, 0,
       "margin-right : 20px;margin-left : 20px;padding : 10px;"},
      {"p",
       {{"margin_top", "abc"}, {"padding_top", "1"}, {"padding_right", "2"},
        {"padding_bottom", "3"}, {"padding_left", "4"}, {"text_indent", "12.7"}},
       4, 2, 1, 3, 12,
       "margin-top : 0px;padding-top : 1px;padding-right : 2px;padding-bottom : 3px;"
       "padding-left : 4px;text-indent : 12px;"},
  };
  for (const Case& c : cases) {
    WispHtmlContainerCell box(nullptr);
    wxString styleText;
    box.SetIndents(c.element, tagOf(c.element, c.attributes), styleText, 15);
    EXPECT_EQ(box.GetIndentLeft(), c.left) << c.styleText;
    EXPECT_EQ(box.GetIndentRight(), c.right) << c.styleText;
    EXPECT_EQ(box.GetIndentTop(), c.top) << c.styleText;
    EXPECT_EQ(box.GetIndentBottom(), c.bottom) << c.styleText;
    EXPECT_EQ(box.GetFirstLineIndent(), c.firstLine) << c.styleText;
    EXPECT_EQ(styleText, c.styleText);
  }
}

TEST(StyleAttributesTest, BorderSpecifications) {
  const wxColour black(0, 0, 0);
  struct Case {
    const char* value;
    bool read;
    int style, width;
    wxColour colour;
  };
  // Words may come in any order, and of two lengths the later wins, so "solid  4px  blue 1px" is 1
  // wide. A lone "3" is taken as style 1, but a width with a colour and no style word gives style
  // 0. Half an inch makes 36 pixels, at 72 to the inch.
  const Case cases[] = {
      {"2px solid #000000", true, 1, 2, black},
      {"1px #cccccc", true, 0, 1, wxColour(0xcc, 0xcc, 0xcc)},
      {"3", true, 1, 3, black},
      {"0", true, 0, 0, black},
      {"0.5in outset red", true, 2, 36, wxColour(255, 0, 0)},
      {"solid  4px  blue 1px", true, 1, 1, wxColour(0, 0, 255)},
      {"xin dotted", true, 0, 0, black},
      {"", false, 0, 0, black},
  };
  for (const Case& c : cases) {
    // Starting from -1 shows that style and width are written even when the value is empty and the
    // result is false.
    int style = -1;
    int width = -1;
    wxColour first;
    wxColour second;
    const WispAttributes attributes{{"border_top", c.value}};
    EXPECT_EQ(parseBorderSpec("border_top", attributes, style, width, first, second, 1.0), c.read)
        << c.value;
    EXPECT_EQ(style, c.style) << c.value;
    EXPECT_EQ(width, c.width) << c.value;
    EXPECT_EQ(first, c.colour) << c.value;
    EXPECT_EQ(second, c.colour) << c.value;
  }
  int style = -1;
  int width = -1;
  wxColour first;
  wxColour second;
  EXPECT_FALSE(parseBorderSpec("border_left", {}, style, width, first, second, 1.0));
  EXPECT_EQ(style, 0);
  // Widths take the pixel scale: 2 * 1.5 = 3.
  EXPECT_TRUE(parseBorderSpec("b", {{"b", "2px"}}, style, width, first, second, 1.5));
  EXPECT_EQ(width, 3);
}

TEST(StyleAttributesTest, SplitOnAny) {
  // A character of the second string separates, not the string as a whole, and empty pieces
  // between separators are dropped. If no piece remains, the whole text comes back as one, so two
  // spaces yield two spaces. Pieces are not trimmed, as " Arial" shows.
  const std::pair<std::pair<const char*, const char*>, std::vector<std::string>> cases[] = {
      {{"a  b", " "}, {"a", "b"}},
      {{"", " "}, {""}},
      {{"  ", " "}, {"  "}},
      {{"Open Sans, Arial", ","}, {"Open Sans", " Arial"}},
      {{",x;;y,", ",;"}, {"x", "y"}},
  };
  for (const auto& c : cases) {
    // The entry already in the vector must survive, since the pieces are appended.
    std::vector<std::string> pieces{"kept"};
    splitOnAny(c.first.first, c.first.second, pieces);
    std::vector<std::string> expected{"kept"};
    expected.insert(expected.end(), c.second.begin(), c.second.end());
    EXPECT_EQ(pieces, expected) << c.first.first;
  }
}

TEST(StyleAttributesTest, SizesFromPoints) {
  struct Case {
    int points;
    const char* value;
    int size;
    int expected;
  };
  // Results stop at 53 and 246: both 1 and -20 land on the lower end, while 40 reaches the upper
  // one. A base size of 2000000000 with "+2" also gives 246, so the arithmetic has to stand very
  // large sizes.
  const Case cases[] = {
      {2, "+2", 100, 115},  {8, "+8", 100, 161}, {40, "40", 100, 246}, {1, "1", 100, 53},
      {-2, "-2", 100, 84},  {-20, "-20", 100, 53}, {2, "+2", 2000000000, 246},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WispQDHTMLHandler::SizeOfPoints(c.points, c.value, c.size), c.expected) << c.value;
  }
}

}  // namespace
