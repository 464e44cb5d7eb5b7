// Encoding names of the XML declaration, decoding of entity and character references
// in text and in attribute values, and escaping of markup written back.
#include "wisp/parse/qdentities.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <sstream>
#include <string>

#include "wisp/parse/qdparser.h"
#include "wisp/parse/wisp_exception.h"
#include "wisp/parse/wisp_text.h"

namespace {

// Keeps the text of the page's one element and its attribute "v".
class TextHandler : public WispQDDocHandler {
 public:
  // Text events are appended, so the result does not depend on how many pieces the parser delivers
  // the text in.
  std::string text_;
  std::string value;
  void startElement(const std::string&, const WispAttributes& attributes) override {
    const auto found = attributes.find("v");
    // Without a "v" attribute, value keeps what it held, which is the empty string for a fresh
    // handler.
    if (found != attributes.end()) value = found->second;
  }
  void text(const std::string& data) override { text_ += data; }
};

std::string prefix(const std::string& encoding) {
  return "<?xml version='1.0' encoding='" + encoding + "'?><p>";
}

// The decoded text of ref in a document of the given encoding, or the error text.
std::string decode(const std::string& encoding, const std::string& ref) {
  // A fresh handler and parser per call keep the cases independent of each other. When the parse
  // fails, the text gathered so far is dropped and the message alone comes back.
  TextHandler handler;
  std::istringstream input(prefix(encoding) + ref + "</p>");
  WispQDParser parser;
  try {
    parser.parse(handler, input);
  } catch (const WispQDException& e) {
    // The "error:" mark lets a single string comparison tell a failed parse from decoded text.
    return "error:" + e.getMessage();
  }
  return handler.text_;
}

// The error text that the reference ending at its first ";" gives.
std::string errorAt(const std::string& encoding, const std::string& ref,
                    const std::string& message) {
  // Columns count from 1, so the semicolon's column is the prefix length plus its index in ref
  // plus 1. For "&nbsp;" in utf-8 that is 41 + 5 + 1 = 47.
  return "error:" + message + " near line 1, column " +
         std::to_string(prefix(encoding).size() + ref.find(';') + 1) + "!\n";
}

// In the test of bad references, expected holds the bare message, and errorAt adds the mark and
// the position.
struct DecodeCase {
  const char* encoding;
  std::string ref;
  std::string expected;
};

// The cases sit at the edges of the UTF-8 lengths: U+07FF is the last character of two bytes, and
// U+10FFFF the last character there is. Leading zeros and a capital X are accepted. For "&#+66x;"
// the number read is +66, which is "B", and the x is left over.
TEST(QDEntitiesTest, CharacterAndNamedReferences) {
  const DecodeCase cases[] = {
      {"utf-8", "&#160;", "\xC2\xA0"},
      {"utf-8", "&#xA0;", "\xC2\xA0"},
      // The page's text is UTF-8 whatever the declaration says.
      {"iso-8859-1", "&#160;", "\xC2\xA0"},
      {"iso-8859-1", "&#xe9;", "\xC3\xA9"},
      {"ascii", "&#65;&#255;", "A\xC3\xBF"},
      {"utf-8", "&#65;", "A"},
      {"utf-8", "&#x7FF;", "\xDF\xBF"},
      {"utf-8", "&#x20AC;", "\xE2\x82\xAC"},
      {"utf-8", "&#X1F600;", "\xF0\x9F\x98\x80"},
      {"utf-8", "&#x0000041;", "A"},
      {"utf-8", "&#x10FFFF;", "\xF4\x8F\xBF\xBF"},
      // A decimal reference reads its leading number as strtol does.
      {"utf-8", "&#+66x;", "B"},
      {"utf-8", "&lt;&gt;&amp;&quot;&apos;", "<>&\"'"},
  };
  for (const DecodeCase& c : cases) {
    EXPECT_EQ(decode(c.encoding, c.ref), c.expected) << c.encoding << " " << c.ref;
  }
}

TEST(QDEntitiesTest, BadReferencesFailAtTheirSemicolon) {
  // The leading semicolon closes the reference quoted before it, so the message reads "Entity
  // &#256; out of range; document is ...".
  const char* const outOfRange =
      "; out of range; document is non-UTF8, and so we can handle only single-byte data.";
  // 256 is the first value refused under a single-byte encoding; the test above decodes 255 under
  // the same "ascii". Entity names are case-sensitive, so "&AMP;" is unknown.
  const DecodeCase cases[] = {
      {"iso-8859-15", "&#x20AC;", std::string("Entity &#x20AC") + outOfRange},
      {"ascii", "&#256;", std::string("Entity &#256") + outOfRange},
      {"utf-8", "&nbsp;", "Unknown entity: &nbsp;"},
      {"utf-8", "&AMP;", "Unknown entity: &AMP;"},
      {"utf-8", "&;", "Unknown entity: &;"},
      {"utf-8", "&#x;", "Invalid hex-string in entity &#x;."},
      {"utf-8", "&#xG1;", "Invalid hex-string in entity &#xG1;."},
  };
  for (const DecodeCase& c : cases) {
    EXPECT_EQ(decode(c.encoding, c.ref), errorAt(c.encoding, c.ref, c.expected)) << c.ref;
  }
}

TEST(QDEntitiesTest, ReferencesInAttributeValues) {
  TextHandler handler;
  // The value mixes a hexadecimal reference, a named one and a referenced blank, so it decodes to
  // the two bytes of U+00E9, then "&", a blank and "x".
  std::istringstream input(
      "<?xml version='1.0' encoding='iso-8859-1'?><p v='&#xE9;&amp;&#x20;x'/>");
  WispQDParser parser;
  parser.parse(handler, input);
  EXPECT_EQ(handler.value, "\xC3\xA9& x");
}

// A reference to a character that cannot be shown (none, a surrogate, past
// U+10FFFF) gives U+FFFD, and the text around it reaches the toolkit whole.
TEST(QDEntitiesTest, ReferencesThatCannotBeShownBecomeReplacementCharacters) {
  const std::string replacement = "\xEF\xBF\xBD";
  // A decimal reference without digits counts as 0, so "&#0;&#;&#abc;" gives three replacement
  // characters. The last case shows that two references stay two characters: C3 and A9 are encoded
  // separately and do not merge into one U+00E9.
  const struct {
    const char* encoding;
    const char* text;
    std::string shown;
  } cases[] = {{"utf-8", "a&#xD800;b", "a" + replacement + "b"},
               {"utf-8", "a&#xDFFF;b", "a" + replacement + "b"},
               {"utf-8", "a&#x110000;b", "a" + replacement + "b"},
               {"utf-8", "a&#xFFFFFFFF;b", "a" + replacement + "b"},
               {"utf-8", "a&#-5;b", "a" + replacement + "b"},
               {"utf-8", "a&#0;&#;&#abc;b", "a" + replacement + replacement + replacement + "b"},
               {"iso-8859-1", "a&#-5;b", "a" + replacement + "b"},
               {"iso-8859-1", "a&#233;b", "a\xC3\xA9" "b"},
               {"iso-8859-1", "&#xC3;&#xA9;", "\xC3\x83\xC2\xA9"}};
  for (const auto& c : cases) {
    const std::string decoded = decode(c.encoding, c.text);
    EXPECT_EQ(decoded, c.shown) << c.encoding << " " << c.text;
    // The bytes alone would not show whether the toolkit accepts them, so the conversion is
    // compared as well.
    EXPECT_EQ(WispFromUTF8(decoded), wxString::FromUTF8(c.shown)) << c.encoding << " " << c.text;
  }
}

TEST(QDEntitiesTest, EncodingNames) {
  // The codes do not follow the ISO part numbers: part 8 has 2, part 2 has 4, and part 13 has 12
  // because parts 11 and 12 are not known.
  const struct {
    const char* name;
    int code;
  } known[] = {{"ascii", 0},        {"ASCII", 0},       {"utf8", 3},
               {"UTF-8", 3},        {"Iso-8859-1", 1},  {"ISO_8859_1", 1},
               {"iso-8859_8", 2},   {"iso_8859-2", 4},  {"iso-8859-3", 5},
               {"iso-8859-4", 6},   {"iso-8859-5", 7},  {"iso-8859-6", 8},
               {"iso-8859-7", 9},   {"iso-8859-9", 10}, {"iso-8859-10", 11},
               {"iso-8859-13", 12}, {"iso-8859-14", 13}, {"iso-8859-15", 14},
               {"iso-8859-16", 15}};
  for (const auto& k : known) {
    // The start value -1 is none of the codes, so a call that reports success without setting the
    // code is noticed.
    int code = -1;
    EXPECT_TRUE(WispQDParser::setEncoding(k.name, code)) << k.name;
    EXPECT_EQ(code, k.code) << k.name;
  }
  // A hyphen and an underscore are interchangeable at both places, in the four combinations.
  for (const char* prefix : {"iso_8859-", "iso_8859_", "iso-8859_", "iso-8859-"}) {
    int code = -1;
    EXPECT_TRUE(WispQDParser::setEncoding(std::string(prefix) + "15", code)) << prefix;
    EXPECT_EQ(code, 14) << prefix;
  }
  for (const char* unknown :
       {"iso-8859-11", "iso-8859-12", "iso-8859-01", "iso-8859-17", "latin1", "windows-1252",
        "utf-16", "", "iso-8859-"}) {
    int code = -1;
    EXPECT_FALSE(WispQDParser::setEncoding(unknown, code)) << unknown;
    // A refused name must leave the caller's code untouched.
    EXPECT_EQ(code, -1) << unknown;
  }
  // An unknown name silently means UTF-8.
  EXPECT_EQ(decode("windows-1252", "&#233;"), "\xC3\xA9");
}

// Just the sign of an unequal result is fixed. A name that is the beginning of the other sorts
// first, whatever the case of its letters.
TEST(QDEntitiesTest, EqualsNoCase) {
  EXPECT_EQ(equalsNoCase("Utf-8", "uTF-8"), 0);
  EXPECT_LT(equalsNoCase("utf", "UTF-8"), 0);
  EXPECT_GT(equalsNoCase("UTF-8", "utf"), 0);
  EXPECT_LT(equalsNoCase("A", "b"), 0);
  EXPECT_GT(equalsNoCase("b", "A"), 0);
}

// The apostrophe stays as it is, so the result suits text and values in double quotes.
TEST(QDEntitiesTest, EscapeXML) {
  EXPECT_EQ(escapeXML("a<\"b\"> & 'c'"), "a&lt;&quot;b&quot;&gt; &amp; 'c'");
  EXPECT_EQ(escapeXML(""), "");
}

}  // namespace
