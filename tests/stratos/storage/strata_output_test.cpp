// The output writer: indentation and new lines, XML and its escaping, JSON
// separators and escaping, in every output kind.
#include "stratos/storage/strata_output.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "document_checker.h"
#include "filling_buffer.h"
#include "stratos/storage/table.h"
#include "temp_folder.h"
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
    std::string text;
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
      // "]]>" may not stand in character data: it escapes every markup character.
      {"a]]>b>", "a]]&gt;b&gt;"},
      {"]]", "]]"},
      {"] ]>", "] ]>"},
      // What XML cannot carry becomes U+FFFD: control bytes but tab, line feed and
      // carriage return, U+FFFE and U+FFFF, and every ill-formed UTF-8 sequence,
      // one U+FFFD for each longest piece that could have begun a sequence.
      {std::string("\x01\t\n\r\x1f\0\x7f", 7), "\xEF\xBF\xBD\t\n\r\xEF\xBF\xBD\xEF\xBF\xBD\x7f"},
      {"\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBF\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
      {"a\xE9" "b", "a\xEF\xBF\xBD" "b"},
      {"\xE2\x82", "\xEF\xBF\xBD"},
      {"\xE2\x82<", "\xEF\xBF\xBD&lt;"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xF0\x9F\x98" "a", "\xEF\xBF\xBD" "a"},
      {"\x80\xBF\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(xmlCharData(c.text), c.written) << c.text;
  }

  // Attribute values follow the same rules.
  Writer w(kOKCompactXML);
  XMLAttributeList v = attributes({{"v", "\x02]]>\xFF"}});
  w.out.emptyTag("e", &v);
  EXPECT_EQ(w.text(), "<e v=\"\xEF\xBF\xBD]]&gt;\xEF\xBF\xBD\"/>");
}

// A document declared in an ISO-8859 character set takes every byte as one of
// its characters, except the bytes the set leaves unassigned and the control
// bytes, which become the reference to U+FFFD that any document can carry.
TEST(StrataOutput, XmlInIsoCharsets) {
  struct Case {
    eCharset charset;
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      {kCSISO_8859_1, "caf\xE9 \x80\xFF", "caf\xE9 \x80\xFF"},
      {kCSISO_8859_1, "a\x01<", "a&#xFFFD;&lt;"},
      {kCSISO_8859_3, "\xA4\xA5\xF0\xF1", "\xA4&#xFFFD;&#xFFFD;\xF1"},
      {kCSISO_8859_6, "\xA4\xA5\xC0\xC1\xF3", "\xA4&#xFFFD;&#xFFFD;\xC1&#xFFFD;"},
      {kCSISO_8859_7, "\xAD\xAE\xD2\xFF", "\xAD&#xFFFD;&#xFFFD;&#xFFFD;"},
      {kCSISO_8859_8, "\xA1\xA2\xDE\xDF\xFD", "&#xFFFD;\xA2&#xFFFD;\xDF\xFD"},
  };
  for (const Case& c : cases) {
    Writer w(kOKXML, 3, c.charset);
    w.out.printXMLCharData(c.text);
    EXPECT_EQ(w.text(), c.written) << c.charset << " " << c.text;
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

// Text made once by a writer like another, from the other's place, and pasted
// into the other's document reads as if the other had written it: separators and
// indentation included, in every kind; the number written as it is at its limits.
TEST(StrataOutput, AWriterLikeAnotherWritesWhatThatOneWouldFromItsPlace) {
  const auto element = [](StrataOutput& out) {
    out.startJSONObject();
    out.printJSONKey("k");
    out.startJSONList();
    out.printJSONLong(1);
    out.endJSONList();
    out.endJSONObject();
    out.startTag("e", true);
    out.newline();
    out.endTag("e", true);
  };
  for (eOutputKind kind : {kOKXML, kOKCompactXML, kOKJSON, kOKCompactJSON}) {
    Writer direct(kind, 2);
    Writer pasted(kind, 2);
    for (Writer* w : {&direct, &pasted}) {
      w->out.startJSONList();
      w->out.startTag("r", true);
      w->out.printJSONLong(0);
    }
    element(direct.out);
    element(direct.out);
    std::ostringstream made;
    StrataOutput::Place to{};
    {
      StrataOutput like(pasted.out, pasted.out.getPlace(), &made);
      element(like);
      to = like.getPlace();
    }
    pasted.out.outWritten(made.str(), to);
    EXPECT_TRUE(pasted.out.getPlace() == to);
    pasted.out.outWritten(made.str(), to);  // the same place again: the same text
    for (Writer* w : {&direct, &pasted}) {
      w->out.endTag("r", true);
      w->out.endJSONList();
    }
    EXPECT_EQ(pasted.text(), direct.text()) << kind;
  }

  Writer w(kOKCompactXML);
  for (int64_t value : {INT64_MIN, int64_t{INT32_MIN}, int64_t{-1}, int64_t{0}, int64_t{INT32_MAX},
                        INT64_MAX}) {
    w.out.outNumber(value);
    w.out.outString(" ");
  }
  EXPECT_EQ(w.text(),
            "-9223372036854775808 -2147483648 -1 0 2147483647 9223372036854775807 ");
}

// An int32_t is written two digits at a time: every length, both signs, the limits.
TEST(StrataOutput, NumbersOfEveryLengthAsToStringWritesThem) {
  Writer w(kOKCompactJSON);
  std::string expected;
  std::vector<int32_t> values = {INT32_MIN, INT32_MAX, 0};
  for (int64_t power = 1; power <= 1000000000; power *= 10) {
    for (int64_t value : {power - 1, power, power + 1, 5 * power}) {
      if (value <= INT32_MAX) {
        values.push_back(static_cast<int32_t>(value));
        values.push_back(static_cast<int32_t>(-value));
      }
    }
  }
  for (int32_t value : values) {
    w.out.printJSONSeparator();
    w.out.printJSONLong(value);
    expected += (expected.empty() ? "" : ",") + std::to_string(value);
  }
  EXPECT_EQ(w.text(), expected);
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
      // Ill-formed UTF-8 becomes U+FFFD, one for each longest piece that could
      // have begun a sequence; well-formed sequences stay as they are.
      {"a\xE9" "b", "\"a\xEF\xBF\xBD" "b\""},
      {"\xE2\x82/", "\"\xEF\xBF\xBD\\/\""},
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xF0\x9F\x98\x80\xEF\xBF\xBF", "\"\xF0\x9F\x98\x80\xEF\xBF\xBF\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(jsonString(c.text), c.written) << c.text;
  }

  Writer w(kOKCompactJSON);
  const char* zero_terminated = "a/\tb";
  w.out.printJSONString(zero_terminated);
  w.out.printJSONSeparator();
  w.out.printJSONKey("k/\"\xFF");  // keys are escaped like strings
  EXPECT_EQ(w.text(), "\"a\\/\\tb\",\"k\\/\\\"\xEF\xBF\xBD\":");
}

// JSON is UTF-8 whatever the writer's character set: text in an ISO 8859 part has
// each of its characters converted, keys as well as values, and only a byte the
// part leaves unassigned becomes U+FFFD.
TEST(StrataOutput, JsonInIsoCharsets) {
  struct Case {
    eCharset charset;
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      {kCSISO_8859_1, "caf\xE9", "caf\xC3\xA9"},
      {kCSISO_8859_1, "\x80\xA0\xFF/\x01", "\xC2\x80\xC2\xA0\xC3\xBF\\/\\u0001"},
      {kCSISO_8859_15, "\xA4\xBD", "\xE2\x82\xAC\xC5\x93"},
      {kCSISO_8859_5, "\xB0\xF0\xFF", "\xD0\x90\xE2\x84\x96\xD1\x9F"},
      {kCSISO_8859_3, "\xA4\xA5\xF0\xF1", "\xC2\xA4\xEF\xBF\xBD\xEF\xBF\xBD\xC3\xB1"},
      {kCSISO_8859_8, "\xA1\xE0\xFD", "\xEF\xBF\xBD\xD7\x90\xE2\x80\x8E"},
      // UTF-8 and ASCII text is checked, not converted.
      {kCSUTF8, "caf\xE9 caf\xC3\xA9", "caf\xEF\xBF\xBD caf\xC3\xA9"},
      {kCSASCII, "caf\xE9", "caf\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    for (eOutputKind kind : {kOKJSON, kOKCompactJSON}) {
      Writer w(kind, 3, c.charset);
      w.out.printJSONString(c.text);
      EXPECT_EQ(w.text(), std::string("\"") + c.written + "\"") << c.charset << " " << c.text;
    }
    Writer key(kOKCompactJSON, 3, c.charset);
    key.out.printJSONKey(c.text);
    EXPECT_EQ(key.text(), std::string("\"") + c.written + "\":") << c.charset << " " << c.text;
  }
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

TEST(StrataOutput, ABatchKeepsTheBytesUntilTheOutermostBatchEnds) {
  Writer w(kOKCompactJSON);
  {
    StrataOutput::Batch outer(&w.out);
    w.out.startJSONList();
    {
      StrataOutput::Batch inner(&w.out);
      w.out.printJSONSeparator();
      w.out.printJSONString("a");
    }
    EXPECT_EQ(w.text(), "");
    // More than the buffer holds goes on to the stream, in order.
    const std::string long_text(200000, 'x');
    w.out.printJSONSeparator();
    w.out.printJSONString(long_text);
    EXPECT_EQ(w.text().substr(0, 7), "[\"a\",\"x");
    w.out.endJSONList();
  }
  EXPECT_EQ(w.text(), "[\"a\",\"" + std::string(200000, 'x') + "\"]");

  // An exception that leaves the batch leaves what was written before it in the stream.
  Writer thrown(kOKXML);
  EXPECT_THAT(thrownText([&] {
                StrataOutput::Batch batch(&thrown.out);
                thrown.out.startTag("r", false);
                thrown.out.endTag("r", false);
                thrown.out.endTag("r", false);
              }),
              IsThrowText("StratosException", "strata_output", "Current indent less than 0"));
  EXPECT_EQ(thrown.text(), "<r></r>");
}

// A stream that throws on failure takes along what the writer held when it threw: the
// chunks of a held part, a batch's buffer. A batch that another exception leaves
// while the stream throws ends with that exception. The next document, once the
// stream works again, holds nothing of the one before.
TEST(StrataOutput, AStreamThatThrowsTakesAlongWhatTheWriterHeld) {
  const std::string long_text(200000, 'x');
  const struct {
    const char* name;
    size_t budget;
    std::function<void(StrataOutput&)> write;
    std::string thrown;
  } cases[] = {
      {"held", 100000,
       [&](StrataOutput& out) {
         out.hold();
         out.printJSONString(long_text);
         out.keepHeld();
       },
       "iostream error"},
      {"in a batch", 100000,
       [&](StrataOutput& out) {
         StrataOutput::Batch batch(&out);
         out.startJSONList();
         out.printJSONString(long_text);
       },
       "iostream error"},
      {"at the end of a batch", 10,
       [&](StrataOutput& out) {
         StrataOutput::Batch batch(&out);
         out.printJSONString("0123456789abcdef");
       },
       "iostream error"},
      {"another exception", 0,
       [&](StrataOutput& out) {
         StrataOutput::Batch batch(&out);
         out.startJSONList();
         out.endJSONList();
         out.endJSONList();
       },
       "Current indent less than 0"},
  };
  for (const auto& c : cases) {
    FillingBuffer filling(c.budget);
    FillingBuffer next;
    std::ostream stream(&filling);
    stream.exceptions(std::ios::badbit);
    StrataOutput out(kCSUTF8, &stream, kOKJSON, 3);
    std::string thrown = "(nothing thrown)";
    try {
      c.write(out);
    } catch (const std::ios_base::failure& e) {
      thrown = e.what();
    } catch (const StratosException& e) {
      thrown = e.what();
    }
    EXPECT_THAT(thrown, testing::HasSubstr(c.thrown)) << c.name;
    EXPECT_EQ(filling.taken().size(), c.budget) << c.name;
    stream.rdbuf(&next);
    stream.clear();
    out.startDocument();
    out.printJSONString("a");
    EXPECT_EQ(next.taken(), "\"a\"") << c.name;
  }
}

namespace {

// Random texts that lean towards what breaks documents: markup, control bytes,
// "]]>", and well-formed, cut and forbidden UTF-8 sequences.
std::string randomText(std::mt19937& random) {
  static const char* const kPieces[] = {
      "]]>", "]]", ">", "<", "&", "\"", "'", "/", "\\", "\r\n", "\r", "\t",
      "\xC3\xA9",          // é
      "\xE2\x82\xAC",      // the euro sign
      "\xF0\x9F\x98\x80",  // a code point above U+FFFF
      "\xEF\xBF\xBD",      // U+FFFD itself
      "\xEF\xBF\xBE",      // U+FFFE, no XML character
      "\xED\xA0\x80",      // a surrogate
      "\xC0\xAF",          // an overlong slash
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xE2\x82",          // cut short
      "\xF0\x9F\x98",      // cut short
  };
  std::string text;
  int32_t length = static_cast<int32_t>(random() % 24);
  for (int32_t i = 0; i < length; ++i) {
    if (random() % 2 == 0) {
      text += static_cast<char>(random() % 256);
    } else {
      text += kPieces[random() % (sizeof(kPieces) / sizeof(kPieces[0]))];
    }
  }
  return text;
}


// One column of an enumeration named after the last text, captioned with the
// first, and one row holding every text.
Table tableOf(const std::vector<std::string>& texts) {
  Table table;
  table.appendHeader(texts.front(), kTCEnum, texts.back());
  for (const std::string& text : texts) {
    table.append(text);
  }
  return table;
}

std::string xmlDocument(const std::vector<std::string>& texts, eOutputKind kind,
                        eCharset charset) {
  Writer w(kind, 3, charset);
  w.out.printXMLDecl();
  w.out.startTag("doc", true);
  for (const std::string& text : texts) {
    XMLAttributeList v = attributes({{"v", text}});
    w.out.startTag("t", &v, true);
    w.out.printXMLCharData(text);
    w.out.endTag("t", false);
  }
  tableOf(texts).printXML(&w.out);
  w.out.endTag("doc", true);
  return w.text();
}

std::string jsonDocument(const std::vector<std::string>& texts, eOutputKind kind,
                         eCharset charset = kCSUTF8) {
  Writer w(kind, 3, charset);
  w.out.startJSONObject();
  w.out.printJSONKey("texts");
  w.out.startJSONList();
  for (const std::string& text : texts) {
    w.out.printJSONSeparator();
    w.out.printJSONString(text);
  }
  w.out.endJSONList();
  w.out.printJSONKey("keys");
  w.out.startJSONObject();
  for (const std::string& text : texts) {
    w.out.printJSONKey(text.c_str());
    w.out.printJSONNull();
  }
  w.out.endJSONObject();
  tableOf(texts).printJSON(&w.out);
  w.out.endJSONObject();
  return w.text();
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

// Every document the writer produces passes a strict XML or JSON parser whatever
// bytes its texts hold, and carries each text as those bytes read as text
// (strata_output_test.py checks both). Every case also holds a text of all 256
// bytes, and the cases go round the ISO-8859 character sets, in XML and in JSON
// (whose file is named after the set).
TEST(StrataOutput, DocumentsAreWellFormedForAnyBytes) {
  const eCharset kIsoCharsets[] = {
      kCSISO_8859_1,  kCSISO_8859_2,  kCSISO_8859_3,  kCSISO_8859_4,  kCSISO_8859_5,
      kCSISO_8859_6,  kCSISO_8859_7,  kCSISO_8859_8,  kCSISO_8859_9,  kCSISO_8859_10,
      kCSISO_8859_13, kCSISO_8859_14, kCSISO_8859_15, kCSISO_8859_16};
  std::string every_byte;
  for (int32_t byte = 0; byte < 256; ++byte) {
    every_byte += static_cast<char>(byte);
  }
  TempFolder folder;
  std::mt19937 random(20240611);
  for (int32_t n = 0; n < 140; ++n) {
    std::vector<std::string> texts = {every_byte};
    std::string hex_lines = hexOf(every_byte) + "\n";
    for (int32_t i = 0; i < 5; ++i) {
      texts.push_back(randomText(random));
      hex_lines += hexOf(texts.back()) + "\n";
    }
    std::string base = folder.file(std::to_string(n));
    writeFile(base + ".texts", hex_lines);
    writeFile(base + ".xml0.xml", xmlDocument(texts, kOKXML, kCSUTF8));
    writeFile(base + ".xml2.xml", xmlDocument(texts, kOKCompactXML, kCSASCII));
    writeFile(base + ".iso.xml", xmlDocument(texts, kOKXML, kIsoCharsets[n % 14]));
    writeFile(base + ".json3.json", jsonDocument(texts, kOKJSON));
    writeFile(base + ".json4.json", jsonDocument(texts, kOKCompactJSON));
    const eCharset iso = kIsoCharsets[(n + 7) % 14];
    writeFile(base + "." + charset2XMLName(iso) + ".json", jsonDocument(texts, kOKJSON, iso));
  }
  int status = -1;
  EXPECT_EQ(runChecker(INFLECTA_PYTHON3, STRATA_OUTPUT_CHECKER, folder.path().string(), status),
            "840 documents, 0 failed\n");
  EXPECT_EQ(status, 0);
}
