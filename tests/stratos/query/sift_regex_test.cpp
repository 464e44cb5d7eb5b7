// SiftRegex: PCRE2's own texts for patterns it cannot compile, matching anywhere in
// the subject, and a backtracking pattern that stops at its limit and counts as no
// match.
#include "sift_regex.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

TEST(SiftRegex, APatternThatDoesNotCompileGivesPcresMessageAndOffset) {
  struct Case {
    std::string pattern;
    std::string message;
    size_t offset;
  };
  const std::vector<Case> cases = {
      {"(ab", "missing closing parenthesis", 3},
      {"a[b", "missing terminating ] for character class", 3},
      {"*a", "quantifier does not follow a repeatable item", 0},
  };
  for (const Case& c : cases) {
    std::string message;
    size_t offset = 99;
    EXPECT_EQ(SiftRegex::compile(c.pattern, message, offset), nullptr) << c.pattern;
    EXPECT_EQ(message, c.message) << c.pattern;
    EXPECT_EQ(offset, c.offset) << c.pattern;
  }
}

TEST(SiftRegex, MatchesAnywhereInTheSubjectBytesIncluded) {
  std::string message;
  size_t offset = 0;
  std::unique_ptr<SiftRegex> regex = SiftRegex::compile("b.m$", message, offset);
  ASSERT_NE(regex, nullptr) << message;
  EXPECT_TRUE(regex->matches("verbum"));
  EXPECT_FALSE(regex->matches("verbumque"));
  EXPECT_TRUE(regex->matches(std::string("a\0bum", 5)));
  EXPECT_EQ(regex->getMatchVectorLength(), 3);
}

TEST(SiftRegex, ARunawayPatternStopsAtTheLimitAsNoMatch) {
  std::string message;
  size_t offset = 0;
  std::unique_ptr<SiftRegex> regex = SiftRegex::compile("^(\\w+\\s?)*$", message, offset);
  ASSERT_NE(regex, nullptr) << message;
  EXPECT_TRUE(regex->matches("in principio erat verbum"));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(regex->matches(std::string(5000, 'a') + "!"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}
