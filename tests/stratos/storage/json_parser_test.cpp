// The JSON reader: the text it accepts, the tree it builds and its failure texts.
#include "stratos/storage/json_parser.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "stratos/storage/json_value.h"
#include "stratos/storage/strata_output.h"
#include "stratos/storage/token.h"

namespace {

// A compact rendering of a tree: strings quoted with bytes outside printable
// ASCII as \xhh, lists and objects without blanks.
std::string dump(const JSONValue* value) {
  static const char kHex[] = "0123456789abcdef";
  switch (value->getKind()) {
    case kJSONNull:
      return "null";
    case kJSONBool:
      return value->getBoolean() ? "true" : "false";
    case kJSONInteger:
      return std::to_string(value->getInteger());
    case kJSONString: {
      std::string out = "\"";
      for (char c : value->getString()) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E) {
          out += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0x0F];
        } else {
          out += c;
        }
      }
      return out + "\"";
    }
    case kJSONList: {
      std::string out = "[";
      for (const JSONValue* element : value->getList()) {
        out += (out.size() > 1 ? "," : "") + dump(element);
      }
      return out + "]";
    }
    case kJSONObject: {
      std::string out = "{";
      for (const std::string& key : value->getObjectKeys()) {
        out += (out.size() > 1 ? "," : "") + ("\"" + key + "\":") + dump(value->getObjectValue(key));
      }
      return out + "}";
    }
  }
  return "?";
}

struct Parsed {
  bool ok;
  std::unique_ptr<JSONValue> value;
  std::string error;
};

Parsed parseText(const std::string& text) {
  JSONParser parser;
  Parsed parsed;
  parsed.ok = false;
  parsed.value.reset(parser.parse(text, parsed.ok));
  parsed.error = parser.getError();
  return parsed;
}

std::string repeat(const std::string& piece, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    out += piece;
  }
  return out;
}

}  // namespace

TEST(JSONParser, AcceptedDocumentsAndTheirTrees) {
  struct Case {
    std::string text;
    std::string tree;
  };
  const Case cases[] = {
      {"[1, 2, 3]", "[1,2,3]"},
      {"[1,2,]", "[1,2]"},
      {"{\"a\": [1, 2, 3,],}", "{\"a\":[1,2,3]}"},
      {"{\"a\": 1,}", "{\"a\":1}"},
      {"{\"k\": 1, \"k\": 2}", "{\"k\":2}"},
      {"{\"k\": [1, {\"x\": 2}], \"b\": 3, \"k\": {}}", "{\"b\":3,\"k\":{}}"},
      {"{\"b\": 1, \"a\": 2, \"B\": 3}", "{\"B\":3,\"a\":2,\"b\":1}"},
      {"[]", "[]"},
      {"{}", "{}"},
      {"[[], {}, [[]]]", "[[],{},[[]]]"},
      {"{\"\": null}", "{\"\":null}"},
      {"NULL", "null"},
      {"True", "true"},
      {"TRUE", "true"},
      {"fAlSe", "false"},
      {"[true, false, null]", "[true,false,null]"},
      {"-0012", "-12"},
      {"0", "0"},
      {"9999999999", "9999999999"},
      {"-9999999999", "-9999999999"},
      {" \t\r\n 7 \r\n", "7"},
      // Anything that starts no token ends the input; a complete document stands.
      {"[1, 2] extra", "[1,2]"},
      {"1.5", "1"},
      {"{} // comment", "{}"},
      {"truex", "true"},
      {"\"a string\"", "\"a string\""},
  };
  for (const Case& c : cases) {
    Parsed parsed = parseText(c.text);
    ASSERT_TRUE(parsed.ok) << c.text << "\n" << parsed.error;
    ASSERT_NE(parsed.value, nullptr) << c.text;
    EXPECT_EQ(dump(parsed.value.get()), c.tree) << c.text;
    EXPECT_EQ(parsed.error, "") << c.text;
  }
}

TEST(JSONParser, StringsAndEscapes) {
  struct Case {
    std::string text;
    std::string value;
  };
  const Case cases[] = {
      {"\"\"", ""},
      {"\"\\b\\f\\n\\r\\t\"", "\b\f\n\r\t"},
      {"\"\\\"\\\\\\'\\?\"", "\"\\'?"},
      {"\"\\u00e9\"", "\xC3\xA9"},
      {"\"\\u0041\\u20AC\"", "A\xE2\x82\xAC"},
      // Each \u escape on its own: surrogates are not paired.
      {"\"\\uD83D\\uDE00\"", "\xED\xA0\xBD\xED\xB8\x80"},
      {"\"\\xe9\"", "\xE9"},
      {"\"\\x4A\\x4a\"", "JJ"},
      // A slash may be escaped, as the output writer does.
      {"\"a\\/b\"", "a/b"},
      // A backslash that starts no escape stays, and what follows is read normally.
      {"\"\\q\"", "\\q"},
      {"\"\\x4\"", "\\x4"},
      {"\"\\xg1\"", "\\xg1"},
      {"\"\\u12\"", "\\u12"},
      {"\"\\u12g4\"", "\\u12g4"},
      {"\"\\\\n\"", "\\n"},
      // A backslash before a line break removes both.
      {"\"a\\\nb\"", "ab"},
      {"\"a\\\rb\"", "ab"},
      {"\"a\\\r\nb\"", "ab"},
      {"\"a\\\r\n\nb\"", "a\nb"},
      {"\"a\\\xE2\x80\xA8" "b\"", "ab"},
      {"\"a\\\xE2\x80\xA9" "b\"", "ab"},
      {"\"a\\\xE2\x80\xAA" "b\"", "a\\\xE2\x80\xAA" "b"},
      // Raw control bytes, line breaks and high bytes stand for themselves.
      {"\"\t\n\x01\xC3\xA9\x7F\"", "\t\n\x01\xC3\xA9\x7F"},
      {std::string("\"a\0b\"", 5), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    Parsed parsed = parseText(c.text);
    ASSERT_TRUE(parsed.ok) << c.text << "\n" << parsed.error;
    ASSERT_EQ(parsed.value->getKind(), kJSONString) << c.text;
    EXPECT_EQ(parsed.value->getString(), c.value) << c.text;
  }
}

// Every string the output writer writes reads back as the text it was given, when
// that text is UTF-8 (the writer makes ill-formed UTF-8 into U+FFFD).
TEST(JSONParser, ReadsBackWhatTheWriterWrote) {
  std::string every_ascii_byte;
  for (int32_t byte = 0; byte < 0x80; ++byte) {
    every_ascii_byte += static_cast<char>(byte);
  }
  const std::string texts[] = {every_ascii_byte, "a/b", "</script>", "\\/", "\xC3\xA9\xF0\x9F\x98\x80"};
  for (const std::string& text : texts) {
    std::ostringstream stream;
    {
      StrataOutput out(kCSUTF8, &stream, kOKCompactJSON, 3);
      out.printJSONString(text);
    }
    Parsed parsed = parseText(stream.str());
    ASSERT_TRUE(parsed.ok) << stream.str() << "\n" << parsed.error;
    EXPECT_EQ(parsed.value->getString(), text) << stream.str();
  }
}

TEST(JSONParser, FailureTexts) {
  struct Case {
    std::string text;
    std::string reason;
  };
  const Case cases[] = {
      {"", "syntax error near <<EOF>>"},
      {" \t\r\n", "syntax error near <<EOF>>"},
      // Vertical tab and form feed are not white space; a byte-order mark starts no token.
      {"\v1", "syntax error near <<EOF>>"},
      {"\f1", "syntax error near <<EOF>>"},
      {"\xEF\xBB\xBF{}", "syntax error near <<EOF>>"},
      {"[1,", "syntax error near <<EOF>>"},
      {"[1.5]", "syntax error near <<EOF>>"},
      {"{\"a\":", "syntax error near <<EOF>>"},
      {"-", "syntax error near <<EOF>>"},
      {"+1", "syntax error near <<EOF>>"},
      {"tru", "syntax error near <<EOF>>"},
      {"1 2", "syntax error near the integer 2"},
      {"[1 2]", "syntax error near the integer 2"},
      {"12345678901", "syntax error near the integer 1"},
      {"[1, 2]]", "syntax error near the token ]"},
      {"{]", "syntax error near the token ]"},
      {"[,]", "syntax error near the token ,"},
      {"[1,,2]", "syntax error near the token ,"},
      {"{\"a\":1,,}", "syntax error near the token ,"},
      {"{,}", "syntax error near the token ,"},
      {"{\"a\"}", "syntax error near the token }"},
      {"{\"a\" 1}", "syntax error near the integer 1"},
      {"{1: 2}", "syntax error near the integer 1"},
      {"{null: 2}", "syntax error near the token null"},
      {":", "syntax error near the token :"},
      {"[TRUE FALSE]", "syntax error near the token false"},
      {"[\"x\" \"y\"]", "syntax error near the string 'y'"},
      // A text that ends inside a string fails, even after a complete document.
      {"\"abc", "syntax error near the string 'abc'"},
      {"[\"abc", "syntax error near the string 'abc'"},
      {"{\"a\": [1, \"b\\\"", "syntax error near the string 'b\"'"},
      {"1 \"abc", "syntax error near the string 'abc'"},
  };
  for (const Case& c : cases) {
    Parsed parsed = parseText(c.text);
    EXPECT_FALSE(parsed.ok) << c.text;
    EXPECT_EQ(parsed.value, nullptr) << c.text;
    EXPECT_EQ(parsed.error, "Parsing failed\n\n" + c.reason + "\n") << c.text;
  }
}

// Errors that leave strings, integers, lists and objects half built on the
// engine's stack (the leak checker watches these).
TEST(JSONParser, FailuresInsideHalfBuiltValues) {
  const std::string texts[] = {
      "{\"a\": [1, \"x\", {\"b\": \"c\", \"d\": [2, {\"e\": \"f\"}",
      "{\"a\": [1, \"x\", {\"b\": \"c\", \"d\": [2, {\"e\": \"f\"} \"g\"",
      "[{\"k\": \"v\", \"k\": \"w\", \"k\" \"x\"]",
      "[\"s\", 1, [\"t\", 2], \"u\" 3]",
      "{\"a\": \"b\", \"c\": \"unterminated",
  };
  for (const std::string& text : texts) {
    Parsed parsed = parseText(text);
    EXPECT_FALSE(parsed.ok) << text;
    EXPECT_EQ(parsed.value, nullptr) << text;
  }
}

TEST(JSONParser, NestingUpToTheEngineStack) {
  // Of the engine's 99 free stack entries every open bracket takes one; closing
  // a list that holds values takes three more (values, the optional comma, "]").
  Parsed deepest = parseText(repeat("[", 97) + repeat("]", 97));
  ASSERT_TRUE(deepest.ok) << deepest.error;
  const JSONValue* value = deepest.value.get();
  int depth = 1;
  while (!value->getList().empty()) {
    value = value->getList().front();
    ++depth;
  }
  EXPECT_EQ(depth, 97);

  Parsed objects = parseText(repeat("{\"k\": [\"s\", ", 12) + "1" + repeat("]}", 12));
  EXPECT_TRUE(objects.ok) << objects.error;

  const std::string overflow = "Parsing failed\n\nstack overflow: the document is nested too deeply\n";
  const std::string texts[] = {
      repeat("[", 98) + repeat("]", 98),
      repeat("[", 10000) + repeat("]", 10000),
      repeat("[", 10000),
      // The token that overflows is a string; then an integer; then an empty
      // trailing-comma rule before a closing bracket.
      repeat("[", 99) + "\"overflowing\"]",
      repeat("[", 99) + "7]",
      repeat("[", 98) + "1]",
      repeat("{\"k\": [\"s\", ", 40) + "1" + repeat("]}", 40),
  };
  for (const std::string& text : texts) {
    Parsed parsed = parseText(text);
    EXPECT_FALSE(parsed.ok) << text.substr(0, 40);
    EXPECT_EQ(parsed.value, nullptr);
    EXPECT_EQ(parsed.error, overflow) << text.substr(0, 40);
  }
}

TEST(JSONParser, ReusedForSeveralTextsAndResultOutlivesIt) {
  std::unique_ptr<JSONParser> parser(new JSONParser());
  bool ok = true;
  EXPECT_EQ(parser->parse("[1 2]", ok), nullptr);
  EXPECT_FALSE(ok);
  EXPECT_EQ(parser->getError(), "Parsing failed\n\nsyntax error near the integer 2\n");

  std::unique_ptr<JSONValue> value(parser->parse("{\"a\": [\"x\", 5]}", ok));
  EXPECT_TRUE(ok);
  EXPECT_EQ(parser->getError(), "");

  // Fails after a complete document was already reduced: nothing of it leaks or stays.
  EXPECT_EQ(parser->parse("{} ]", ok), nullptr);
  EXPECT_FALSE(ok);
  EXPECT_EQ(parser->getError(), "Parsing failed\n\nsyntax error near the token ]\n");

  parser.reset();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(dump(value.get()), "{\"a\":[\"x\",5]}");
}

// A document's texts are made in the strings the thread keeps for token texts and
// go back there on every path, read or refused: documents read one after another
// (the update check's feeds, a fuzzer's inputs) need no new string for their texts,
// and the kept strings do not pile up. A thread of its own starts with none kept.
TEST(JSONParser, TextsComeFromAndGoBackToTheThreadsKeptStrings) {
  std::thread([] {
    std::string* below = newTokenString("", 0);
    std::string* top = newTokenString("", 0);
    releaseTokenString(below);
    releaseTokenString(top);
    for (const char* text : {"\"value\"", "{\"key\":1}", "[\"a\"", "\"open", "[\"a\",\"b\"]"}) {
      JSONParser parser;
      bool ok = false;
      std::unique_ptr<JSONValue> value(parser.parse(text, ok));
      std::string* next = newTokenString("", 0);
      EXPECT_EQ(next, top) << text;
      releaseTokenString(next);
    }
  }).join();
}
