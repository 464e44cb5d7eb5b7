// The Sift scanner: terminal numbers and tags, literals and their escapes, marks,
// every byte value outside quotes, and siftQuoteString read back by the scanner.
#include "stratos/language/sift_scanner.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "stratos/language/sift_gq_scanner.h"
#include "stratos/storage/bigstring.h"

namespace {

// Enough blanks behind a text that the scanner reads each of its terminals in
// steps of sixteen bytes, as it does everywhere but near the end of a text.
const std::string kSixteenBlanks(16, ' ');

// A terminal as number and description, with a mark's text behind it.
std::string render(int32_t number, const Token& token) {
  std::string text = std::to_string(number) + " " + SiftParser::describeToken(&token);
  if (number == kSift_MARK) {
    text += " " + *token.m_pString;
  }
  return text;
}

// Every terminal of the text up to the end of input, which is rendered as well.
std::vector<std::string> scanAll(const std::string& text) {
  SiftScanner scanner(text);
  std::vector<std::string> out;
  for (;;) {
    Token token;
    int32_t number = scanner.scan(&token);
    out.push_back(render(number, token));
    if (number == kSiftEnd) {
      return out;
    }
  }
}

// The first terminal of the text.
int32_t scanFirst(const std::string& text, Token* token) { return SiftScanner(text).scan(token); }

std::string upperCase(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}

std::string mixedCase(const char* text) {
  std::string mixed(text);
  for (size_t i = 0; i < mixed.size(); i += 2) {
    mixed[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(mixed[i])));
  }
  return mixed;
}

}  // namespace

TEST(SiftScanner, EveryTerminalOfTheTable) {
  struct Written {
    int32_t number;
    const char* text;
  };
  std::vector<Written> table = {{120, "=<"}, {121, ">="}};
#define SIFT_TEST_TERMINAL(name, number, text) \
  if (text != nullptr) table.push_back({number, text});
  SIFT_TERMINALS(SIFT_TEST_TERMINAL)
#undef SIFT_TEST_TERMINAL
  ASSERT_EQ(table.size(), 128u);
  for (const Written& w : table) {
    std::string lower(w.text);
    for (const std::string& text : {lower + " ", mixedCase(w.text) + " ", upperCase(lower) + " ",
                                    lower + kSixteenBlanks}) {
      Token token;
      EXPECT_EQ(scanFirst(text, &token), w.number) << text;
      EXPECT_STREQ(token.m_tag, w.text) << text;
      EXPECT_EQ(token.m_pString, nullptr) << text;
    }
  }
}

TEST(SiftScanner, TokenSequences) {
  struct Case {
    std::string text;
    std::vector<std::string> terminals;
  };
  const Case cases[] = {
      {"", {"0 <<EOF>>"}},
      {" \t\r\n", {"0 <<EOF>>"}},
      {"Select SELECT select selectx select_ MyName _1",
       {"67 the token select", "67 the token select", "67 the token select",
        "4 the string 'selectx'", "4 the string 'select_'", "4 the string 'MyName'",
        "4 the string '_1'", "0 <<EOF>>"}},
      {"id_ds id_d id_dx max_m part_of", {"101 the token id_ds", "45 the token id_d",
                                          "4 the string 'id_dx'", "83 the token max_m",
                                          "112 the token part_of", "0 <<EOF>>"}},
      {"gap? GAP? gap ? gapx? gap?x",
       {"127 the token gap?", "127 the token gap?", "128 the token gap", "131 the character 0x3f",
        "4 the string 'gapx'", "131 the character 0x3f", "127 the token gap?",
        "4 the string 'x'", "0 <<EOF>>"}},
      {"unorderedgroupx UnorderedGroup a234567890123456 b2345678901234567",
       {"4 the string 'unorderedgroupx'", "126 the token unorderedgroup",
        "4 the string 'a234567890123456'", "4 the string 'b2345678901234567'", "0 <<EOF>>"}},
      {"12345678 123456789 00000001",
       {"53 the integer 12345678", "53 the integer 123456789", "53 the integer 1", "0 <<EOF>>"}},
      {"123456789012 0 007 9999999999",
       {"53 the integer 1234567890", "53 the integer 12", "53 the integer 0", "53 the integer 7",
        "53 the integer 9999999999", "0 <<EOF>>"}},
      {"-5 a-b", {"77 the token -", "53 the integer 5", "4 the string 'a'", "77 the token -",
                  "4 the string 'b'", "0 <<EOF>>"}},
      {"=< <= => >= <> < > = := : .. . !~ !",
       {"120 the token =<", "120 the token <=", "121 the token =>", "121 the token >=",
        "119 the token <>", "117 the token <", "118 the token >", "72 the token =",
        "100 the token :=", "38 the token :", "129 the token ..", "125 the token .",
        "123 the token !~", "104 the token !", "0 <<EOF>>"}},
      {"[x]", {"18 the token [", "4 the string 'x'", "19 the token ]", "0 <<EOF>>"}},
      // Literals: escapes only in double quotes.
      {"\"a\\nb\" 'a\\nb'", {"5 the string 'a\nb'", "5 the string 'a\\nb'", "0 <<EOF>>"}},
      {"\"\\q\\\"\\'\\?\\\\\"", {"5 the string '\\q\"'?\\'", "0 <<EOF>>"}},
      {"\"\\a\\b\\f\\r\\t\\v\"", {"5 the string '\a\b\f\r\t\v'", "0 <<EOF>>"}},
      {"\"\\101\\x41\\x4a\\x4g\\401\\08\"", {"5 the string 'AAJ\\x4g\\401\\08'", "0 <<EOF>>"}},
      {"\"\" ''", {"5 the string ''", "5 the string ''", "0 <<EOF>>"}},
      {"\"line\nfeed\"", {"5 the string 'line\nfeed'", "0 <<EOF>>"}},
      {"\"open go", {"0 <<EOF>>"}},
      {"'open go", {"0 <<EOF>>"}},
      // Marks: groups of a backquote and a letter-led word.
      {"`a1`b_c`1 `Z", {"109 the token mark `a1`b_c", "131 the character 0x60", "53 the integer 1",
                        "109 the token mark `Z", "0 <<EOF>>"}},
      {"`_x", {"131 the character 0x60", "4 the string '_x'", "0 <<EOF>>"}},
      // A NUL byte outside a literal ends the input; inside one it is kept.
      {std::string("go\0go", 5), {"1 the token go", "0 <<EOF>>"}},
      {std::string("\"a\0b\"", 5), {std::string("5 the string 'a\0b'", 18), "0 <<EOF>>"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scanAll(c.text), c.terminals) << c.text;
    // Followed by more bytes than the scanner looks at in one step.
    EXPECT_EQ(scanAll(c.text + kSixteenBlanks), c.terminals) << c.text;
  }
}

// An unterminated literal ends the input with what it collected.
TEST(SiftScanner, UnterminatedLiteralKeepsItsText) {
  for (const char* text : {"\"abc\\x41", "'abc\\x41"}) {
    Token token;
    EXPECT_EQ(scanFirst(text, &token), kSiftEnd) << text;
    ASSERT_NE(token.m_pString, nullptr) << text;
    EXPECT_EQ(*token.m_pString, text[0] == '"' ? "abcA" : "abc\\x41");
    EXPECT_EQ(token.m_tag, nullptr);
  }
}

// Each byte value as the first byte of a text, outside any quotes.
TEST(SiftScanner, EveryByteValue) {
  const std::map<char, int32_t> punctuation = {
      {'[', 18}, {']', 19}, {':', 38}, {';', 39}, {'(', 52}, {')', 54}, {',', 71},
      {'=', 72}, {'{', 73}, {'}', 74}, {'-', 77}, {'*', 96}, {'!', 104}, {'<', 117},
      {'>', 118}, {'~', 122}, {'.', 125}};
  for (int value = 0; value < 256; ++value) {
    char byte = static_cast<char>(value);
    std::string text(1, byte);
    Token token;
    int32_t number = scanFirst(text, &token);
    if (byte == '\0' || byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r' ||
        byte == '"' || byte == '\'') {
      EXPECT_EQ(number, kSiftEnd) << value;
    } else if (std::isalpha(value) || byte == '_') {
      EXPECT_EQ(number, kSift_IDENTIFIER) << value;
      EXPECT_EQ(*token.m_pString, text);
    } else if (std::isdigit(value)) {
      EXPECT_EQ(number, kSift_INTEGER) << value;
      EXPECT_EQ(token.m_integer, value - '0');
    } else if (punctuation.count(byte) != 0) {
      EXPECT_EQ(number, punctuation.at(byte)) << value;
      EXPECT_EQ(token.m_tag, text) << value;
    } else {
      EXPECT_EQ(number, kSiftCharacter) << value;
      EXPECT_STREQ(token.m_tag, kTokenTagChar) << value;
      EXPECT_EQ(token.m_char, byte) << value;
    }
  }
}

TEST(SiftScanner, QuoteStringTexts) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  const Case cases[] = {
      {"", "\"\""},
      {"plain text", "\"plain text\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {std::string("\0\n\x1f ~\x7f\xc3\xa9", 8), "\"\\x00\\x0a\\x1f ~\\x7f\\xc3\\xa9\""},
      {"'go' // /* */", "\"'go' // /* */\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(siftQuoteString(c.text), c.quoted);
  }
}

// Random byte strings come back exactly from the scanner, and the splitter leaves
// their literals whole.
TEST(SiftScanner, QuoteStringRoundTrips) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> length(0, 80);
  std::uniform_int_distribution<int> byteValue(0, 255);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    int n = length(random);
    for (int i = 0; i < n; ++i) {
      text.push_back(static_cast<char>(byteValue(random)));
    }
    std::string quoted = siftQuoteString(text);

    SiftScanner scanner(quoted);
    Token literal;
    ASSERT_EQ(scanner.scan(&literal), kSift_STRING) << round;
    ASSERT_EQ(*literal.m_pString, text) << round;
    Token end;
    ASSERT_EQ(scanner.scan(&end), kSiftEnd) << round;

    std::istringstream input(quoted + " go more");
    SiftGQScanner splitter(&input);
    std::unique_ptr<Bigstring> piece(splitter.scan());
    ASSERT_EQ(piece->toString(), quoted + " ") << round;
  }
}

// A literal far longer than the splitter's window comes through splitter and
// scanner exactly.
TEST(SiftScanner, MegabyteLiteralThroughTheSplitter) {
  std::string value;
  for (int i = 0; value.size() < (1u << 20); ++i) {
    value += "go GO \n\" '\\";
    value += static_cast<char>(i % 256);
  }
  std::istringstream input("select " + siftQuoteString(value) + " go");
  SiftGQScanner splitter(&input);
  std::unique_ptr<Bigstring> piece(splitter.scan());
  const std::string statement = piece->toString() + " GO";
  SiftScanner scanner(statement);
  Token select;
  Token literal;
  Token go;
  Token end;
  EXPECT_EQ(scanner.scan(&select), kSift_SELECT);
  ASSERT_EQ(scanner.scan(&literal), kSift_STRING);
  EXPECT_EQ(*literal.m_pString, value);
  EXPECT_EQ(scanner.scan(&go), kSift_GO);
  EXPECT_EQ(scanner.scan(&end), kSiftEnd);
}

namespace {

// A plain object as the terminals that scan reads show it, rendered for comparison:
// "monad id | name kind value | ...", where the name of the keyword MONADS is
// "MONADS". Empty when the terminals from the scanner's position on are not a
// plain object's; after is set to the offset behind its "]".
std::string plainByTerminals(const std::string& text, size_t* after) {
  SiftScanner scanner(text);
  std::vector<int32_t> numbers;
  std::vector<std::unique_ptr<Token>> tokens;
  std::vector<size_t> ends;
  for (;;) {
    tokens.emplace_back(new Token());
    numbers.push_back(scanner.scan(tokens.back().get()));
    ends.push_back(scanner.offset());
    if (numbers.back() == kSiftEnd) {
      break;
    }
  }
  size_t i = 0;
  auto is = [&](int32_t number) { return numbers[i] == number ? (++i, true) : false; };
  auto integer = [&](int64_t largest, int64_t* value) {
    if (numbers[i] != kSift_INTEGER || tokens[i]->m_integer > largest) return false;
    *value = tokens[i++]->m_integer;
    return true;
  };
  int64_t monad = 0;
  int64_t id = 0;
  if (!is(kSift_CREATE) || !is(kSift_OBJECT) || !is(kSift_FROM) || !is(kSift_MONADS) ||
      !is(kSift_EQUALS) || !is(kSift_OPEN_BRACE) || !integer(MAX_MONAD, &monad) ||
      !is(kSift_CLOSE_BRACE)) {
    return "";
  }
  if (is(kSift_WITH) && (!is(kSift_ID_D) || !is(kSift_EQUALS) || !integer(2147483647, &id))) {
    return "";
  }
  if (!is(kSift_OPEN_SQUARE_BRACKET)) {
    return "";
  }
  std::string rendered = std::to_string(monad) + " " + std::to_string(id);
  while (!is(kSift_CLOSE_SQUARE_BRACKET)) {
    std::string name = numbers[i] == kSift_MONADS ? "MONADS" : "";
    if (numbers[i] == kSift_IDENTIFIER) {
      name = *tokens[i]->m_pString;
    } else if (numbers[i] != kSift_MONADS) {
      return "";
    }
    ++i;
    if (!is(kSift_COLON_EQUALS)) {
      return "";
    }
    std::string value;
    int64_t number = 0;
    if (integer(2147483647, &number)) {
      value = "number " + std::to_string(number);
    } else if (is(kSift_DASH)) {
      if (!integer(2147483648, &number)) return "";
      value = "number " + std::to_string(-number);
    } else if (is(kSift_NIL)) {
      value = "number 0";
    } else if (numbers[i] == kSift_STRING || numbers[i] == kSift_IDENTIFIER) {
      value = (numbers[i] == kSift_STRING ? "string " : "identifier ") + *tokens[i]->m_pString;
      ++i;
    } else {
      return "";
    }
    if (!is(kSift_SEMICOLON)) {
      return "";
    }
    rendered += " | " + name + " " + value;
  }
  *after = ends[i - 1];
  return rendered;
}

std::string renderPlain(const SiftPlainObject& object) {
  std::string rendered = std::to_string(object.monad) + " " + std::to_string(object.id);
  for (const SiftPlainObject::Assignment& a : object.assignments) {
    rendered += " | " + (a.name == nullptr ? "MONADS" : std::string(a.name, a.name_length));
    if (a.kind == SiftPlainObject::kNumber) {
      rendered += " number " + std::to_string(a.number);
    } else {
      rendered += (a.kind == SiftPlainObject::kString ? " string " : " identifier ") +
                  std::string(a.text, a.length);
    }
  }
  return rendered;
}

}  // namespace

// Texts put together from the pieces of plain objects and from what comes close to
// them: the scanner reads a plain object exactly where the terminals that scan reads
// are one, with the same values; elsewhere it reads nothing, except that it leaves
// a double-quoted literal with an escape or a NUL byte to scan.
TEST(SiftScanner, PlainObjectsAreWhatScanReads) {
  const std::vector<std::vector<std::string>> parts = {
      {"CREATE", "create", "Create", "creates", "create_", "CREATE?", "CREATE1", "object"},
      {" ", "\n", "\t\r\n ", "", "  \v"},
      {"OBJECT", "object", "objects", "oBjEcT"},
      {" FROM ", " from\n", " frOM", " FROMx "},
      {"MONADS", "monads", "monad", "id_ds"},
      {" = ", "=", " =< ", " => ", " == ", " := "},
      {"{", " { ", "[", "{{"},
      {"1", "0", "2100000000", "2100000001", "0002100000000", "12345678901", "1-2", "-1",
       "1,2", "x"},
      {"}", " } ", "}}", ")"},
      {"", "", " WITH ID_D = 7", " with id_d=2147483647", " WITH ID_D = 2147483648",
       " WITH ID_D = NIL", " with id_ds = 7", " with id_dx = 7", " WITH id_d = -1", " WITH "},
      {"[", " [ ", "[[", "{"},
      {"surface", "Surface", "MONADS", "monads", "go", "nil", "_x1", "select", "gap", "a", ""},
      {":=", " := ", ": =", ":", "=", ":=="},
      {"\"form1\"", "\"\"", "'single'", "''", "\"esc\\\"aped\"", "\"tab\\t\"",
       std::string("\"nul\0x\"", 7), "\"open", "'open", "5", "-5", "- 5", "2147483647",
       "2147483648", "-2147483648", "-2147483649", "NIL", "nil", "noun", "Noun_2", "go",
       "select", "(1, 2)", "{1}", "--5", "1.5", "5x"},
      {";", " ; ", "", ";;", ","},
      {"", "", " lemma := \"l\";", " pos := verb;", " MONADS := 3;", " f := -0;"},
      {"]", " ]", "", "]]", " ] GO"},
      {"", " GO", "\n", " CREATE", "x"},
  };
  std::mt19937 random(20261217);
  int accepted = 0;
  for (int round = 0; round < 10000; ++round) {
    std::string text;
    for (const std::vector<std::string>& choices : parts) {
      // Most rounds take the first choices, which make a plain object.
      const size_t pick = random() % 4 == 0 ? random() % choices.size() : random() % 2;
      text += choices[std::min(pick, choices.size() - 1)];
    }
    if (random() % 2 == 0) {
      text += kSixteenBlanks;
    }
    size_t after = 0;
    const std::string expected = plainByTerminals(text, &after);
    SiftScanner scanner(text);
    SiftPlainObject object;
    if (scanner.scanPlainObject(&object)) {
      ++accepted;
      EXPECT_EQ(renderPlain(object), expected) << text;
      EXPECT_EQ(scanner.offset(), after) << text;
    } else {
      EXPECT_EQ(scanner.offset(), 0u) << text;
      const bool escaped = text.find('\\') != std::string::npos ||
                           text.find('\0') != std::string::npos;
      EXPECT_TRUE(expected.empty() || escaped) << text << " is " << expected;
    }
  }
  EXPECT_GT(accepted, 500) << "too few texts make plain objects to compare";
}
