// The number helpers on byte strings.
#include "wisp/parse/wisp_text.h"

#include <gtest/gtest.h>

namespace {

// An empty string is not a number, and neither a sign nor a blank counts as a digit.
TEST(WispTextTest, IsAllDigits) {
  EXPECT_FALSE(IsAllDigits(""));
  EXPECT_TRUE(IsAllDigits("007"));
  EXPECT_FALSE(IsAllDigits("7a"));
  EXPECT_FALSE(IsAllDigits("-7"));
  EXPECT_FALSE(IsAllDigits(" 7"));
}

TEST(WispTextTest, StringToLongReadsTheLeadingNumber) {
  const struct {
    const char* text;
    // Values beyond 32 bits stop at the limits. The lowest one is written as a difference because
    // 2147483648 does not fit an int.
    int32_t value;
  } cases[] = {{"700px", 700},      {"  -12", -12},           {"+5", 5},
               {"abc", 0},          {"", 0},                  {"99999999999", 2147483647},
               {"-99999999999", -2147483647 - 1}};
  for (const auto& c : cases) EXPECT_EQ(stringToLong(c.text), c.value) << c.text;
}

TEST(WispTextTest, FromUTF8RefusesWhatIsNotUnicode) {
  // One bad byte empties the whole result, while an embedded null byte is kept and counted.
  const struct {
    std::string bytes;
    size_t length;
  } cases[] = {{"a\xC3\xA9" "b", 3},     {"\xF0\x9F\x98\x80", 1}, {"", 0},
               {std::string("a\0b", 3), 3}, {"a\xE9" "b", 0},         {"\xED\xA0\x80", 0},
               {"\xF4\x90\x80\x80", 0},    {"\xC0\x80", 0}};
  for (const auto& c : cases) EXPECT_EQ(WispFromUTF8(c.bytes).length(), c.length);
}

}  // namespace
