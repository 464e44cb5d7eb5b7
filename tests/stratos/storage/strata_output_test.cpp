// The output writer: indentation and new lines, XML and its escaping, JSON
// separators and escaping, in every output kind.
#include "strata_output.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "thrown_text.h"

namespace {

// A writer of one kind over its own string stream.
struct Writer {
  explicit Writer(eOutputKind kind, int32_t step = 3, eCharset charset = kCSUTF8)
      : out(charset, &stream, kind, step) {}
  std::string text() const { return stream.str(); }

  std::ostringstream stream;
  StrataOutput out;
};

XMLAttributeList attributes(std::initializer_list<std::pair<std::string, std::string>> pairs) {
  XMLAttributeList list;
  for (const auto& pair : pairs) {
    list.append(pair);
  }
  return list;
}

// The calls of the JSON example: {"a": 1, "b": [2, 3]}.
void writeJsonExample(StrataOutput& out) {
  out.startJSONObject();
  out.printJSONKey("a");
  out.printJSONLong(1);
  out.printJSONKey("b");
  out.startJSONList();
  out.printJSONSeparator();
  out.printJSONLong(2);
  out.printJSONSeparator();
  out.printJSONLong(3);
  out.endJSONList();
  out.endJSONObject();
}

// The calls of the XML example: <r><e k="v"/></r>, every tag asking for a new line.
void writeXmlExample(StrataOutput& out) {
  XMLAttributeList kv = attributes({{"k", "v"}});
  out.startTag("r", true);
  out.emptyTag("e", &kv, true);
  out.endTag("r", true);
}

std::string jsonString(const std::string& value) {
  Writer w(kOKCompactJSON);
  w.out.printJSONString(value);
  return w.text();
}

std::string xmlCharData(const std::string& value) {
  Writer w(kOKXML);
  w.out.printXMLCharData(value);
  return w.text();
}

}  // namespace

TEST(StrataOutput, JsonExampleIndentedAndCompact) {
  Writer indented(kOKJSON);
  writeJsonExample(indented.out);
  EXPECT_EQ(indented.text(), "{\n   \"a\": 1,\n   \"b\": [\n      2,\n      3\n   ]\n}");

  Writer compact(kOKCompactJSON);
  writeJsonExample(compact.out);
  EXPECT_EQ(compact.text(), "{\"a\":1,\"b\":[2,3]}");
}

TEST(StrataOutput, XmlExampleIndentedAndCompact) {
  Writer indented(kOKXML);
  writeXmlExample(indented.out);
  EXPECT_EQ(indented.text(), "\n<r>\n   <e k=\"v\"/>\n</r>");

  Writer compact(kOKCompactXML);
  writeXmlExample(compact.out);
  EXPECT_EQ(compact.text(), "<r><e k=\"v\"/></r>");

  // The console kind keeps no indentation either.
  Writer console(kOKConsole);
  writeXmlExample(console.out);
  EXPECT_EQ(console.text(), "<r><e k=\"v\"/></r>");
}

TEST(StrataOutput, NestedXmlWithoutNewLinesAndWithAttributes) {
  Writer w(kOKXML, 2);
  XMLAttributeList two = attributes({{"first", "1"}, {"last", "a\"<b>&'c"}});
  w.out.startTag("a", &two, false);
  w.out.startTag("b", true);
  w.out.printXMLCharData("x");
  w.out.endTag("b", false);
  w.out.startTag("c", nullptr, true);
  w.out.emptyTag("d", nullptr, true);
  w.out.endTag("c", true);
  w.out.endTag("a", true);
  EXPECT_EQ(w.text(),
            "<a first=\"1\" last=\"a&quot;&lt;b&gt;&amp;'c\">\n  <b>x</b>\n  <c>\n    <d/>\n  "
            "</c>\n</a>");

  Writer empty(kOKCompactXML);
  XMLAttributeList none;
  empty.out.emptyTag("e", &none, true);
  EXPECT_EQ(empty.text(), "<e/>");
}

TEST(StrataOutput, XmlEscaping) {
  struct Case {
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      {"a>b", "a>b"},  // no &, < or " : unchanged, even with >
      {"a>b&c", "a&gt;b&amp;c"},
      {"it's", "it's"},
      {"<x>", "&lt;x&gt;"},
      {"say \"hi\"", "say &quot;hi&quot;"},
      {"&amp;", "&amp;amp;"},
      {"caf\xc3\xa9 & 'tea'", "caf\xc3\xa9 &amp; 'tea'"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(xmlCharData(c.text), c.written) << c.text;
  }
}

TEST(StrataOutput, XmlDeclarationNamesTheCharacterSet) {
  const char* names[] = {"UTF-8",       "ISO-8859-1",  "ISO-8859-8",  "UTF-8",
                         "ISO-8859-2",  "ISO-8859-3",  "ISO-8859-4",  "ISO-8859-5",
                         "ISO-8859-6",  "ISO-8859-7",  "ISO-8859-9",  "ISO-8859-10",
                         "ISO-8859-13", "ISO-8859-14", "ISO-8859-15", "ISO-8859-16"};
  for (int32_t code = 0; code < 16; ++code) {
    Writer w(kOKXML, 3, static_cast<eCharset>(code));
    w.out.printXMLDecl();
    EXPECT_EQ(w.text(), std::string("<?xml version='1.0' encoding='") + names[code] +
                            "' standalone='yes' ?>")
        << code;
  }
}

TEST(StrataOutput, DtdLinesEndWithPlainLineFeeds) {
  Writer w(kOKXML);
  w.out.startTag("x", false);
  w.out.startDTD("sift_results");
  w.out.outString("<!ELEMENT a (b)*>");
  w.out.endDTD();
  EXPECT_EQ(w.text(), "<x><!DOCTYPE sift_results [\n<!ELEMENT a (b)*>]>\n");
}

TEST(StrataOutput, NewlineIndentsOnlyIndentedKinds) {
  Writer xml(kOKXML, 4);
  xml.out.newline();
  xml.out.startTag("a");
  xml.out.startTag("b");
  xml.out.newline();
  xml.out.outdent();
  xml.out.newline();
  EXPECT_EQ(xml.text(), "\n<a><b>\n        \n    ");

  Writer json(kOKJSON, 4);
  json.out.newline();
  json.out.startJSONList();
  json.out.startJSONList();
  json.out.newline();
  json.out.outdent();
  json.out.newline();
  EXPECT_EQ(json.text(), "\n[\n    [\n        \n        \n    ");

  Writer zero_step(kOKXML, 0);
  zero_step.out.startTag("a");
  zero_step.out.newline();
  EXPECT_EQ(zero_step.text(), "<a>\n");

  // Compact kinds and the console write no new line or blank of their own, but an
  // explicit newline is still a line feed.
  for (eOutputKind kind : {kOKCompactXML, kOKCompactJSON, kOKConsole}) {
    Writer w(kind, 4);
    writeXmlExample(w.out);
    writeJsonExample(w.out);
    w.out.newline();
    w.out.outdent();
    w.out.outdent();
    w.out.startTag("t");
    w.out.newline();
    EXPECT_EQ(w.text(), "<r><e k=\"v\"/></r>{\"a\":1,\"b\":[2,3]}\n<t>\n") << kind;
  }
}

TEST(StrataOutput, MoreOutdentsThanIndentsThrow) {
  Writer w(kOKXML);
  EXPECT_THAT(thrownText([&] { w.out.endTag("r", true); }),
              IsThrowText("StratosException", "strata_output", "Current indent less than 0"));

  // The level is left one lower: the next start tag brings it back to 0, not to 1.
  Writer after(kOKXML);
  after.out.startTag("r");
  after.out.endTag("r");
  EXPECT_THAT(thrownText([&] { after.out.outdent(); }),
              IsThrowText("StratosException", "strata_output", "Current indent less than 0"));
  after.out.startTag("s");
  after.out.newline();
  EXPECT_EQ(after.text(), "<r></r><s>\n");

  Writer json(kOKJSON);
  EXPECT_THAT(thrownText([&] { json.out.endJSONObject(); }),
              IsThrowText("StratosException", "strata_output", "Current indent less than 0"));
}

TEST(StrataOutput, JsonCommasComeOnlyBetweenValues) {
  Writer w(kOKCompactJSON);
  w.out.startJSONObject();
  w.out.printJSONKey("first");  // right after the brace: no comma
  w.out.startJSONObject();
  w.out.printJSONKey("inner");
  w.out.printJSONNull();
  w.out.endJSONObject();
  w.out.printJSONKey("list");  // after a closed object: a comma
  w.out.startJSONList();
  w.out.printJSONSeparator();
  w.out.startJSONObject();
  w.out.endJSONObject();
  w.out.printJSONSeparator();
  w.out.startJSONList();
  w.out.endJSONList();
  w.out.printJSONSeparator();
  w.out.printJSONBool(true);
  w.out.printJSONSeparator();
  w.out.printJSONBool(false);
  w.out.endJSONList();
  w.out.printJSONKey("id");
  w.out.printJSONId_d(0);
  w.out.printJSONKey("id2");
  w.out.printJSONId_d(7);
  w.out.printJSONKey("n");
  w.out.printJSONLong(INT32_MIN);
  w.out.printJSONKey("s");
  w.out.printJSONString("t");
  w.out.endJSONObject();
  EXPECT_EQ(w.text(),
            "{\"first\":{\"inner\":null},\"list\":[{},[],true,false],\"id\":null,\"id2\":7,"
            "\"n\":-2147483648,\"s\":\"t\"}");

  // An object or list after a value gets its comma itself.
  Writer v(kOKJSON, 2);
  v.out.startJSONList();
  v.out.printJSONString("x");
  v.out.startJSONObject();
  v.out.endJSONObject();
  v.out.endJSONList();
  EXPECT_EQ(v.text(), "[\n  \"x\",\n  {\n    \n  }\n]");
}

TEST(StrataOutput, JsonEscaping) {
  struct Case {
    std::string text;
    const char* written;
  };
  const Case cases[] = {
      {"plain text", "\"plain text\""},
      {"a/b", "\"a\\/b\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"back\\slash", "\"back\\\\slash\""},
      {"two\nlines", "\"two\\nlines\""},
      // Control bytes other than LF are escaped too, so that the JSON stays valid.
      {"a\tb", "\"a\\tb\""},
      {"\r\b\f", "\"\\r\\b\\f\""},
      {std::string("\x01\x1f\0", 3), "\"\\u0001\\u001f\\u0000\""},
      {"\x7f", "\"\x7f\""},
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
      {"<&'>", "\"<&'>\""},
      {"", "\"\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(jsonString(c.text), c.written) << c.text;
  }

  Writer w(kOKCompactJSON);
  const char* zero_terminated = "a/\tb";
  w.out.printJSONString(zero_terminated);
  w.out.printJSONSeparator();
  w.out.printJSONKey("k/\"");  // keys are written as they are
  EXPECT_EQ(w.text(), "\"a\\/\\tb\",\"k/\"\":");
}

TEST(StrataOutput, DestructorFlushesAndConstructionUnsyncsStdio) {
  struct CountingBuffer : std::stringbuf {
    int syncs = 0;
    int sync() override {
      ++syncs;
      return std::stringbuf::sync();
    }
  };
  CountingBuffer buffer;
  std::ostream stream(&buffer);
  {
    StrataOutput out(kCSUTF8, &stream, kOKConsole, 3);
    out.outString("a");
    out.flush();
    EXPECT_EQ(buffer.syncs, 1);
    out.outString("b");
  }
  EXPECT_EQ(buffer.syncs, 2);
  EXPECT_EQ(buffer.str(), "ab");

  // Turning it off again reports that it was already off.
  EXPECT_FALSE(std::ios::sync_with_stdio(false));
}
