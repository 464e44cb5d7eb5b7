// The JSON scanner: its terminals, the shared records of punctuation and
// literals, and the record of an unterminated string.
#include "stratos/storage/json_scanner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "stratos/storage/token.h"

// Scans one text that holds each kind of terminal and compares the results in order, then scans a
// string that never closes. Each call hands back a terminal and, through its argument, a record.
// String and integer records belong to the caller, who must delete them, while those of
// punctuation and literals are shared and must not be deleted. The # starts no token, so it ends
// the input, and a further call gives the end again.
TEST(JSONScanner, TerminalsAndSharedRecords) {
  JSONScanner scanner("{}[],:true FALSE Null \"s\" -7 12345678901 #");
  const int32_t expected[] = {kJSONTokLeftBrace,    kJSONTokRightBrace, kJSONTokLeftBracket,
                              kJSONTokRightBracket, kJSONTokComma,      kJSONTokColon,
                              kJSONTokTrue,         kJSONTokFalse,      kJSONTokNull,
                              kJSONTokString,       kJSONTokInteger,    kJSONTokInteger,
                              kJSONTokInteger,      kJSONTokEnd,        kJSONTokEnd};
  std::vector<int64_t> integers;
  for (int32_t terminal : expected) {
    Token* token = nullptr;
    ASSERT_EQ(scanner.scan(token), terminal);
    if (terminal == kJSONTokEnd) {
      EXPECT_EQ(token, nullptr);
    } else if (terminal == kJSONTokString || terminal == kJSONTokInteger) {
      ASSERT_NE(token, nullptr);
      EXPECT_FALSE(scanner.isSharedToken(token));
      if (terminal == kJSONTokInteger) {
        integers.push_back(token->m_integer);
      } else {
        EXPECT_EQ(SiftParser::describeToken(token), "the string 's'");
      }
      deleteToken(token);
    } else {
      EXPECT_TRUE(scanner.isSharedToken(token));
    }
  }
  // Eleven digits in a row make two integers: 12345678901 splits into its first ten digits,
  // 1234567890, and 1.
  EXPECT_EQ(integers, (std::vector<int64_t>{-7, 1234567890, 1}));

  JSONScanner unterminated("\"open");
  Token* token = nullptr;
  EXPECT_EQ(unterminated.scan(token), kJSONTokEnd);
  // At a plain end the record is null; here it carries the text read so far and must still be
  // deleted.
  ASSERT_NE(token, nullptr);
  EXPECT_EQ(SiftParser::describeToken(token), "the string 'open'");
  deleteToken(token);
}
