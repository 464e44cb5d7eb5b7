// Tag parameters: upper-cased names and values, the readers of integers,
// percentages, lengths and colours, and the exact-name attribute lookup.
#include "wisp/parse/htmltag.h"

#include <gtest/gtest.h>

#include "wisp/parse/wisp_exception.h"
#include "wx_test_support.h"

namespace {

WispHtmlTag tagWith(const char* name, const char* value) {
  return WispHtmlTag("td", WispAttributes{{name, value}});
}

TEST(HtmlTagTest, NamesAndValuesAreUpperCase) {
  // The attribute map tells "align" from "Align", so both entries reach the tag although lookups
  // ignore case.
  const WispHtmlTag tag("td", WispAttributes{{"align", "center"},
                                             {"Align", "right"},
                                             {"title", "\xE2\x86\x92" "a"}});
  EXPECT_EQ(tag.GetName(), "TD");
  EXPECT_TRUE(tag.HasParam("ALIGN"));
  EXPECT_TRUE(tag.HasParam("aLiGn"));
  EXPECT_FALSE(tag.HasParam("valign"));
  // Both spellings survive; the one that sorts first bytewise answers.
  EXPECT_EQ(tag.GetParam("align"), "RIGHT");
  // The second argument asks for the value with quotation marks around it.
  EXPECT_EQ(tag.GetParam("align", true), "\"RIGHT\"");
  // The literal is split because a hex escape swallows every hex digit after it, and "A" is one.
  // The arrow has no upper case and comes through unchanged.
  EXPECT_EQ(tag.GetParam("title"), wxString::FromUTF8("\xE2\x86\x92" "A"));
  EXPECT_EQ(tag.GetParam("valign"), "");
}

TEST(HtmlTagTest, Integers) {
  // A leading blank and a px suffix in either case are accepted. A blank before the suffix, a
  // fraction, a percent sign or a number too large for an int makes the whole value unreadable.
  const struct {
    const char* value;
    bool reads;
    int number;
  } cases[] = {{"-3", true, -3},       {"120px", true, 120},  {"120PX", true, 120},
               {" 7", true, 7},        {"10 PX", false, 0},   {"12.5", false, 0},
               {"abc", false, 0},      {"", false, 0},        {"50%", false, 0},
               {"99999999999", false, 0}};
  for (const auto& c : cases) {
    // The marker -99 must survive a failed read, so a caller can put a default in the variable
    // beforehand.
    int value = -99;
    EXPECT_EQ(tagWith("width", c.value).GetParamAsInt("WIDTH", &value), c.reads) << c.value;
    EXPECT_EQ(value, c.reads ? c.number : -99) << c.value;
  }
  int value = -99;
  EXPECT_FALSE(tagWith("height", "5").GetParamAsInt("WIDTH", &value));
  EXPECT_EQ(value, -99);
}

TEST(HtmlTagTest, IntegersOrPercentages) {
  const struct {
    const char* value;
    bool reads;
    int number;
    bool percent;
  } cases[] = {{"50%", true, 50, true}, {"120px", true, 120, false}, {"7", true, 7, false},
               {"12.5", false, 0, false}, {"50px%", false, 0, true}};
  for (const auto& c : cases) {
    int value = -99;
    // The flag starts as the opposite of what is expected, so a match shows that the reader wrote
    // it. That holds for "50px%" too: the percent sign is noted although the number is then
    // refused and the value left alone.
    bool percent = !c.percent;
    EXPECT_EQ(tagWith("width", c.value).GetParamAsIntOrPercent("width", &value, &percent),
              c.reads)
        << c.value;
    EXPECT_EQ(value, c.reads ? c.number : -99) << c.value;
    EXPECT_EQ(percent, c.percent) << c.value;
  }
  int value = -99;
  bool percent = true;
  EXPECT_FALSE(tagWith("height", "5").GetParamAsIntOrPercent("width", &value, &percent));
  EXPECT_TRUE(percent);  // untouched when absent
}

TEST(HtmlTagTest, Lengths) {
  // Inches are multiplied by the given resolution, 1.5 * 96 = 144, while px and bare numbers are
  // taken as they are. Fractions are cut towards zero, so 2.7 gives 2 and -2.5 gives -2. Other
  // units, "nan" and numbers beyond an int are refused.
  const struct {
    const char* value;
    double pixelsPerInch;
    bool reads;
    int pixels;
  } cases[] = {{"1.5in", 96, true, 144}, {"0.5in", 72, true, 36}, {"2.7px", 72, true, 2},
               {"3", 72, true, 3},       {"-2.5", 72, true, -2},  {"3em", 72, false, 0},
               {"", 72, false, 0},       {"px", 72, false, 0},    {"1e30px", 72, false, 0},
               {"nan", 72, false, 0}};
  for (const auto& c : cases) {
    int value = -99;
    EXPECT_EQ(tagWith("margin", c.value).GetParamAsLength("MARGIN", &value, c.pixelsPerInch),
              c.reads)
        << c.value;
    EXPECT_EQ(value, c.reads ? c.pixels : -99) << c.value;
  }
}

TEST(HtmlTagTest, Colours) {
  const struct {
    const char* name;
    unsigned char red, green, blue;
  } named[] = {{"black", 0, 0, 0},       {"silver", 192, 192, 192}, {"gray", 128, 128, 128},
               {"white", 255, 255, 255}, {"maroon", 128, 0, 0},     {"red", 255, 0, 0},
               {"purple", 128, 0, 128},  {"fuchsia", 255, 0, 255},  {"green", 0, 128, 0},
               {"lime", 0, 255, 0},      {"olive", 128, 128, 0},    {"yellow", 255, 255, 0},
               {"navy", 0, 0, 128},      {"blue", 0, 0, 255},       {"teal", 0, 128, 128},
               {"aqua", 0, 255, 255}};
  for (const auto& n : named) {
    wxColour colour;
    EXPECT_TRUE(tagWith("color", n.name).GetParamAsColour("COLOR", &colour)) << n.name;
    EXPECT_EQ(colour, wxColour(n.red, n.green, n.blue)) << n.name;
  }
  wxColour colour;
  EXPECT_TRUE(tagWith("color", "Red").GetParamAsColour("color", &colour));
  EXPECT_EQ(colour, wxColour(255, 0, 0));
  EXPECT_TRUE(GetStringAsColour("#24356a", &colour));
  EXPECT_EQ(colour, wxColour(0x24, 0x35, 0x6a));
  // An unreadable colour leaves the caller's colour as it was; here "#12" has too few digits.
  for (const char* unreadable : {"#", "#12", "nocolour", ""}) {
    wxColour kept(1, 2, 3);
    EXPECT_FALSE(GetStringAsColour(unreadable, &kept)) << unreadable;
    EXPECT_EQ(kept, wxColour(1, 2, 3)) << unreadable;
  }
  // The colour is looked up by the whole attribute name, so bgcolor does not answer for COLOR.
  EXPECT_FALSE(tagWith("bgcolor", "red").GetParamAsColour("COLOR", &colour));
}

TEST(HtmlTagTest, ANullColourIsACallerError) {
  // Has to exist before the calls below, as it collects the assertion messages they raise. Each
  // call reports one message and then returns false.
  ExpectWxAssert expected;
  EXPECT_FALSE(GetStringAsColour("red", nullptr));
  EXPECT_FALSE(tagWith("color", "red").GetParamAsColour("COLOR", nullptr));
  EXPECT_EQ(expected.messages(),
            (std::vector<std::string>{"invalid colour argument", "invalid colour argument"}));
}

TEST(HtmlTagTest, GetAttributeIsExact) {
  const WispAttributes attributes{{"background_image", "imgfs:a.png"}};
  EXPECT_EQ(getAttribute(attributes, "background_image"), "imgfs:a.png");
  try {
    // In contrast to the tag's own lookup, case matters here, and a name that is not found raises
    // an exception instead of giving an empty string.
    getAttribute(attributes, "BACKGROUND_IMAGE");
    // Reached when nothing was thrown; without it the test would pass silently in that case.
    FAIL() << "no exception";
  } catch (const WispQDException& e) {
    EXPECT_EQ(e.getMessage(), "Could not find attribute with name 'BACKGROUND_IMAGE'");
  }
}

}  // namespace
