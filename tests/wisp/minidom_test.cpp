// Kept tags written back as markup.
#include "wisp/parse/minidom.h"

#include <gtest/gtest.h>

#include "wisp/parse/wisp_exception.h"

namespace {

// Compares whole strings, so any change in spacing, quoting, escaping or attribute order of a
// written tag fails here; the second test covers a kind that has no written form.
TEST(MiniDOMTagTest, WritesItselfAsMarkup) {
  WispMiniDOMTag div("div", WispMiniDOMTag::kStartTag);
  div.SetAttribute("style", "margin-left : 20px;");
  EXPECT_EQ(div.toString(), "<div style=\"margin-left : 20px;\">");

  WispMiniDOMTag escaped("p", WispMiniDOMTag::kStartTag);
  escaped.SetAttribute("title", "a<b & \"c\" 'd'");
  // Ampersands must be escaped before the other characters, or "&lt;" would turn into "&amp;lt;".
  EXPECT_EQ(escaped.toString(), "<p title=\"a&lt;b &amp; &quot;c&quot; 'd'\">");

  // Byte order of the names, not the order they were set; a name set again replaces.
  WispMiniDOMTag ordered("p", WispMiniDOMTag::kStartTag);
  ordered.SetAttribute("a", "1");
  ordered.SetAttribute("Z", "2");
  ordered.SetAttribute("a", "3");
  // 'Z' (0x5A) sorts before 'a' (0x61).
  EXPECT_EQ(ordered.toString(), "<p Z=\"2\" a=\"3\">");

  WispMiniDOMTag end("div", WispMiniDOMTag::kEndTag);
  end.SetAttribute("style", "x");
  // An end tag accepts attributes but leaves them out of its markup.
  EXPECT_EQ(end.toString(), "</div>");

  EXPECT_EQ(WispMiniDOMTag("br", WispMiniDOMTag::kEmptyTag).toString(), "<br/>");

  WispMiniDOMTag utf8("p", WispMiniDOMTag::kStartTag);
  utf8.SetAttribute("title", "\xC3\xA9");
  // FromUTF8 keeps the expected text independent of the locale's narrow encoding.
  EXPECT_EQ(utf8.toString(), wxString::FromUTF8("<p title=\"\xC3\xA9\">"));
}

TEST(MiniDOMTagTest, AnUnknownKindThrows) {
  try {
    WispMiniDOMTag("p", 3).toString();
    // Without this, a call that throws nothing would pass.
    FAIL() << "no exception";
  } catch (const WispException& e) {
    EXPECT_EQ(e.getMessage(), "WispMiniDOMTag: m_kind wasn't kStartTag.");
  }
}

}  // namespace
