// The library's string functions.
#include "stratos/storage/string_func.h"

#include <gtest/gtest.h>

#include <climits>
#include <list>
#include <string>
#include <vector>

#include "stratos/storage/bigstring.h"

// Checks the string helpers by feeding fixed inputs and comparing exact results. Larger groups run
// through a local table of cases, with the failing input streamed into the message so that a
// failure inside a loop can be traced. Many output arguments are preset to a recognisable value
// first, which shows whether a call replaces, extends or leaves them.
TEST(StringFunc, NumbersToText) {
  EXPECT_EQ(long2string(0), "0");
  EXPECT_EQ(long2string(7), "7");
  EXPECT_EQ(long2string(-10), "-10");
  EXPECT_EQ(long2string(INT32_MAX), "2147483647");
  EXPECT_EQ(long2string(INT32_MIN), "-2147483648");
  EXPECT_EQ(longlong2string(0), "0");
  EXPECT_EQ(longlong2string(-123456789012LL), "-123456789012");
  EXPECT_EQ(longlong2string(INT64_MAX), "9223372036854775807");
  EXPECT_EQ(longlong2string(INT64_MIN), "-9223372036854775808");
  // Zero is a plain number here but "nil" in id_d2string, and the value is taken as unsigned:
  // 0xFFFFFFFF prints as 4294967295, not -1.
  EXPECT_EQ(id_d2number_string(0), "0");
  EXPECT_EQ(id_d2number_string(0xFFFFFFFFu), "4294967295");
  EXPECT_EQ(id_d2string(0), "nil");
  EXPECT_EQ(id_d2string(12), "12");
  EXPECT_EQ(id_d2string(-3), "-3");
  EXPECT_EQ(bool2string(true), "true");
  EXPECT_EQ(bool2string(false), "false");
  EXPECT_EQ(bool2string01(true), "1");
  EXPECT_EQ(bool2string01(false), "0");
  EXPECT_TRUE(string2bool01("1"));
  for (const char* text : {"0", "", "true", "1 ", " 1", "01"}) {
    EXPECT_FALSE(string2bool01(text)) << text;
  }
}

TEST(StringFunc, String2LongLong) {
  struct Case {
    const char* text;
    int64_t expected;
  };
  // Reading skips leading blanks, takes at most one sign and stops at the first non-digit, so "
  // -42abc" gives -42. With no digit right after the sign, as in "- 5", the result is 0, which a
  // caller cannot tell from a real zero.
  const Case cases[] = {
      {"42", 42},
      {"  -42abc", -42},
      {" \n\t\r7", 7},
      {"+", 0},
      {"-", 0},
      {"", 0},
      {"abc", 0},
      {"\v5", 0},  // only blank, LF, tab and CR are skipped
      {"\f5", 0},
      {"+15", 15},
      {"- 5", 0},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"18446744073709551617", 1},  // wraps in 64 bits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(string2longlong(c.text), c.expected) << "text \"" << c.text << "\"";
  }
}

TEST(StringFunc, String2LongKeeps32Bits) {
  EXPECT_EQ(string2long("-17"), -17);
  EXPECT_EQ(string2long(" 2147483647"), INT32_MAX);
  // 2147483648 is 2^31, which sets just the sign bit of the 32 kept, hence INT32_MIN; 4294967297
  // is 2^32 + 1 and leaves 1.
  EXPECT_EQ(string2long("2147483648"), INT32_MIN);
  EXPECT_EQ(string2long("4294967297"), 1);
  EXPECT_EQ(string2long("-4294967295"), 1);
  EXPECT_EQ(string2long("x"), 0);
}

TEST(StringFunc, String2IdD) {
  EXPECT_EQ(string2id_d("nil"), 0);
  EXPECT_EQ(string2id_d(" 12"), 12);
  // Unlike string2longlong, this skips a vertical tab and a form feed too.
  EXPECT_EQ(string2id_d("\v\f12x"), 12);
  EXPECT_EQ(string2id_d("-5"), -5);
  EXPECT_EQ(string2id_d("4294967295"), -1);
  // These hold no digits, so they give the same 0 as "nil"; the result alone does not tell a nil
  // from an unreadable text.
  EXPECT_EQ(string2id_d("Nil"), 0);
  EXPECT_EQ(string2id_d("nil "), 0);
  EXPECT_EQ(string2id_d(""), 0);
}

TEST(StringFunc, Hex) {
  EXPECT_EQ(hex2long("0x1F"), 31);  // the x counts as a zero digit
  // Each digit shifts the value left by four bits, so eight f digits fill all 32 bits, which is -1
  // as a signed number.
  EXPECT_EQ(hex2long("ffffffff"), -1);
  EXPECT_EQ(hex2long("FFFFFFFF"), -1);
  EXPECT_EQ(hex2long("7fffffff"), INT32_MAX);
  EXPECT_EQ(hex2long("80000000"), INT32_MIN);
  EXPECT_EQ(hex2long("1234abcdef"), static_cast<int32_t>(0x34abcdefu));  // the last eight digits
  EXPECT_EQ(hex2long("aB"), 0xab);
  EXPECT_EQ(hex2long("g1"), 1);
  EXPECT_EQ(hex2long(""), 0);

  EXPECT_EQ(long2hex(0), "00000000");
  EXPECT_EQ(long2hex(0xab), "000000ab");
  EXPECT_EQ(long2hex(0xA6FFBCB0u), "a6ffbcb0");
  EXPECT_EQ(long2hex(0xFFFFFFFFu), "ffffffff");
  // hex2long returns a signed number, so the cast is needed to compare the round trip of a value
  // with its top bit set.
  EXPECT_EQ(static_cast<uint32_t>(hex2long(long2hex(0x89abcdefu))), 0x89abcdefu);
}

TEST(StringFunc, String2HexEscaped) {
  EXPECT_EQ(string2hexescaped("plain text ~"), "plain text ~");
  // The explicit length 11 counts the bytes of the input. A quote and a backslash get a backslash
  // in front, bytes below 0x20 and from 0x80 up become \x with two lower-case digits, and 0x7f
  // passes unchanged.
  EXPECT_EQ(string2hexescaped(std::string("a\"b\\c\n\x01\x1f\x7f\x80\xff", 11)),
            "a\\\"b\\\\c\\x0a\\x01\\x1f\x7f\\x80\\xff");
  EXPECT_EQ(string2hexescaped(std::string("\0", 1)), "\\x00");
  EXPECT_EQ(string2hexescaped(""), "");
}

TEST(StringFunc, CharToUTF8) {
  struct Case {
    uint32_t code_point;
    std::string bytes;
  };
  // The pairs 0x7F/0x80, 0x7FF/0x800 and 0xFFFF/0x10000 are the borders where one more byte is
  // needed. For 0x200041 the length comes from the whole value, four bytes, but the low 21 bits
  // hold just 0x41, giving f0 80 81 81.
  const Case cases[] = {
      {0x41, "A"},
      {0x7F, "\x7f"},
      {0x80, "\xc2\x80"},
      {0xE9, "\xc3\xa9"},
      {0x7FF, "\xdf\xbf"},
      {0x800, "\xe0\xa0\x80"},
      {0x20AC, "\xe2\x82\xac"},
      {0xFFFF, "\xef\xbf\xbf"},
      {0x10000, "\xf0\x90\x80\x80"},
      {0x1F600, "\xf0\x9f\x98\x80"},
      {0x10FFFF, "\xf4\x8f\xbf\xbf"},
      {0x200041, "\xf0\x80\x81\x81"},  // bits above 20 are dropped
  };
  for (const Case& c : cases) {
    std::string out = "previous";
    charToUTF8(c.code_point, out);
    EXPECT_EQ(out, c.bytes) << std::hex << c.code_point;
  }
  std::string out = "x";
  charToUTF8(0, out);
  EXPECT_EQ(out, std::string(1, '\0'));
}

TEST(StringFunc, IsIdentifier) {
  for (const char* text : {"_x1", "a", "_", "Z9_z", "__"}) {
    EXPECT_TRUE(is_identifier(text)) << text;
  }
  for (const char* text : {"1x", "", "a-b", "a b", "a.b", "caf\xc3\xa9", " a"}) {
    EXPECT_FALSE(is_identifier(text)) << text;
  }
}

TEST(StringFunc, Strip) {
  EXPECT_EQ(strip(" \t a b\r\n"), "a b");
  EXPECT_EQ(strip("\f"), "\f");  // a form feed is not stripped
  EXPECT_EQ(strip("\v\fx\v"), "\fx");
  EXPECT_EQ(strip(" \t\n\v\r "), "");
  EXPECT_EQ(strip(""), "");
  EXPECT_EQ(strip("ab"), "ab");
}

TEST(StringFunc, CaseFolding) {
  // @ and [ sit just outside A-Z, and ` and { just outside a-z, so they catch a range that is one
  // too wide. Bytes from 0x80 up are not folded.
  std::string text = "AbZ@[`{\xc3\x84";
  // The cast to const picks the overload that returns a folded copy; the call on the non-const
  // text below folds in place.
  EXPECT_EQ(str_tolower(static_cast<const std::string&>(text)), "abz@[`{\xc3\x84");
  EXPECT_EQ(text, "AbZ@[`{\xc3\x84");
  str_tolower(text);
  EXPECT_EQ(text, "abz@[`{\xc3\x84");

  std::string out = "old";
  str_tolower_copy("MiXeD", out);
  EXPECT_EQ(out, "mixed");
  std::string same = "InPlace";
  str_tolower_copy(same, same);
  EXPECT_EQ(same, "inplace");

  str_toupper_copy("mIx@`{e\xc3\xa4", out);
  EXPECT_EQ(out, "MIX@`{E\xc3\xa4");
  str_toupper_copy(out, out);
  EXPECT_EQ(out, "MIX@`{E\xc3\xa4");
}

TEST(StringFunc, ThreeWayComparisons) {
  struct Case {
    const char* a;
    const char* b;
    int nocase;
    int exact;
  };
  // Both functions give exactly -1, 0 or 1 here. For "B" and "a", folding compares 0x62 with 0x61
  // and gives 1, while the exact form compares 0x42 with 0x61 and gives -1. The byte 0xe9 is -23
  // when signed, below "z", but 233 when unsigned, above it.
  const Case cases[] = {
      {"Word", "wORD", 0, -1},
      {"word", "word", 0, 0},
      {"ab", "abc", -1, -1},
      {"abc", "ab", 1, 1},
      {"", "", 0, 0},
      {"", "a", -1, -1},
      {"B", "a", 1, -1},
      {"_", "A", -1, 1},  // folded, "A" is "a" (0x61), above "_" (0x5F)
      {"caf\xe9", "cafz", -1, 1},  // signed when folding, unsigned when exact
      {"\x80", "\x7f", -1, 1},
      {"\xff", "\x80", 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(strcmp_nocase(c.a, c.b), c.nocase) << c.a << " / " << c.b;
    EXPECT_EQ(strcmp3(c.a, c.b), c.exact) << c.a << " / " << c.b;
    EXPECT_EQ(strcmp_nocase(c.b, c.a), -c.nocase) << c.b << " / " << c.a;
    EXPECT_EQ(strcmp3(c.b, c.a), -c.exact) << c.b << " / " << c.a;
  }
  EXPECT_EQ(strcmp3(std::string("a\0b", 3), std::string("a\0c", 3)), -1);
  EXPECT_EQ(strcmp_nocase(std::string("a\0B", 3), std::string("a\0b", 3)), 0);
}

TEST(StringFunc, SplitString) {
  struct Case {
    const char* text;
    const char* delimiters;
    std::vector<std::string> pieces;
  };
  // Each delimiter character separates by itself, and a run of them yields no empty pieces. A text
  // without any piece, "" or ",,,", comes back whole as a single piece.
  const Case cases[] = {
      {"a,,b", ",", {"a", "b"}},
      {",,,", ",", {",,,"}},
      {"", ",", {""}},
      {"abc", ",", {"abc"}},
      {",a,", ",", {"a"}},
      {" a;b c ", " ;", {"a", "b", "c"}},
      {"abc", "", {"abc"}},
      {"  a  b   c  ", " ", {"a", "b", "c"}},
      {"1 2 3 V.SPIA", " ", {"1", "2", "3", "V.SPIA"}},
  };
  for (const Case& c : cases) {
    // The list form appends after what is there, while the vector form below replaces it; the five
    // old vector entries outnumber the pieces of every case, so a leftover would show.
    std::list<std::string> list = {"kept"};
    split_string(c.text, c.delimiters, list);
    std::vector<std::string> expected_list = {"kept"};
    expected_list.insert(expected_list.end(), c.pieces.begin(), c.pieces.end());
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.end()), expected_list) << c.text;

    std::vector<std::string> vector = {"x", "y", "z", "w", "v"};
    split_string(c.text, c.delimiters, vector);
    EXPECT_EQ(vector, c.pieces) << c.text;

    // The views lie in the text itself.
    const std::string text = c.text;
    std::vector<std::string> viewed;
    // Views only point into text, so text must outlive them; viewed holds copies for the
    // comparison.
    for (const std::string_view piece : split_string_views(text, c.delimiters)) {
      EXPECT_TRUE(piece.data() >= text.data() &&
                  piece.data() + piece.size() <= text.data() + text.size())
          << c.text;
      viewed.emplace_back(piece);
    }
    EXPECT_EQ(viewed, c.pieces) << c.text;
  }
}

TEST(StringFunc, JoinList) {
  EXPECT_EQ(joinList(", ", {}, 131072), "");
  EXPECT_EQ(joinList(", ", {"a"}, 131072), "a");
  EXPECT_EQ(joinList(", ", {"a", "b", "c"}, 131072), "a, b, c");
  EXPECT_EQ(joinList("", {"a", "", "b"}, 131072), "ab");
  EXPECT_EQ(joinList("-", {"", ""}, 131072), "-");
  // Pieces longer than a chunk span several chunks.
  EXPECT_EQ(joinList(" + ", {"alpha", "beta", "gamma"}, 4), "alpha + beta + gamma");

  Bigstring collected(8);
  collected.addChars("x:", 2);
  joinList("/", {"p", "q"}, &collected);
  EXPECT_EQ(collected.toString(), "x:p/q");
}

TEST(StringFunc, ReplaceSubstring) {
  EXPECT_EQ(replace_substring("aaa", "aa", "b"), "ba");
  EXPECT_EQ(replace_substring("abcabc", "bc", ""), "aa");
  EXPECT_EQ(replace_substring("a.b.c", ".", "::"), "a::b::c");
  EXPECT_EQ(replace_substring("abc", "", "x"), "abc");
  EXPECT_EQ(replace_substring("abc", "d", "x"), "abc");
  EXPECT_EQ(replace_substring("aa", "a", "aa"), "aaaa");  // replacements are not searched again
  EXPECT_EQ(replace_substring("", "a", "b"), "");
}

TEST(StringFunc, EncodingName2Charset) {
  struct Part {
    const char* number;
    eCharset code;
  };
  const Part parts[] = {{"1", kCSISO_8859_1},   {"2", kCSISO_8859_2},   {"3", kCSISO_8859_3},
                        {"4", kCSISO_8859_4},   {"5", kCSISO_8859_5},   {"6", kCSISO_8859_6},
                        {"7", kCSISO_8859_7},   {"8", kCSISO_8859_8},   {"9", kCSISO_8859_9},
                        {"10", kCSISO_8859_10}, {"13", kCSISO_8859_13}, {"14", kCSISO_8859_14},
                        {"15", kCSISO_8859_15}, {"16", kCSISO_8859_16}};
  for (const Part& part : parts) {
    for (const char* form : {"iso_8859-", "iso_8859_", "iso-8859_", "iso-8859-", "ISO-8859-"}) {
      std::string name = std::string(form) + part.number;
      // No entry of parts expects kCSASCII, so a call that returned true without setting code
      // would be noticed.
      eCharset code = kCSASCII;
      EXPECT_TRUE(encodingName2Charset(name, code)) << name;
      EXPECT_EQ(code, part.code) << name;
    }
  }
  EXPECT_EQ(kCSISO_8859_8, 2);
  EXPECT_EQ(kCSISO_8859_16, 15);

  struct Named {
    const char* name;
    eCharset code;
  };
  for (const Named& named : {Named{"ascii", kCSASCII}, Named{"ASCII", kCSASCII},
                             Named{"utf8", kCSUTF8}, Named{"UTF-8", kCSUTF8},
                             Named{"iSo-8859-8", kCSISO_8859_8}}) {
    eCharset code = kCSISO_8859_16;
    EXPECT_TRUE(encodingName2Charset(named.name, code)) << named.name;
    EXPECT_EQ(code, named.code) << named.name;
  }

  for (const char* name : {"latin1", "iso-8859-11", "iso-8859-12", "iso-8859-17", "iso8859-1",
                           "utf_8", "", "iso-8859-1 "}) {
    eCharset code = kCSISO_8859_5;
    EXPECT_FALSE(encodingName2Charset(name, code)) << name;
    EXPECT_EQ(code, kCSISO_8859_5) << name;
  }
}

TEST(StringFunc, HashString) {
  // The values work out as 5381 at the start, then times 33 and XOR with each byte in 32 bits, and
  // last the modulus. "" gives 5381 % 1000 = 381; "a" gives 177573 XOR 97 = 177604; "ab" gives
  // 5860902, whose remainder is 902.
  EXPECT_EQ(hash_string("", 1000), 381u);
  EXPECT_EQ(hash_string("", 1), 0u);
  EXPECT_EQ(hash_string("a", 0xFFFFFFFFu), 177604u);
  EXPECT_EQ(hash_string("ab", 1000), 902u);
  // A byte from 0x80 up is widened as a signed byte, setting the upper 24 bits.
  EXPECT_EQ(hash_string("\x80", 0xFFFFFFFFu), 0xFFFD4A25u);
  // Long enough for the multiplication to wrap.
  EXPECT_EQ(hash_string("The quick brown fox jumps over the lazy dog", 0xFFFFFFFFu), 3061430282u);
  EXPECT_EQ(hash_string("The quick brown fox jumps over the lazy dog", 101), 92u);
  EXPECT_EQ(hash_string("caf\xc3\xa9", 0xFFFFFFFFu), 176734187u);
}
