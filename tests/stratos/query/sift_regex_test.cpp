// SiftRegex: PCRE2's own texts for patterns it cannot compile, matching anywhere in
// the subject, and a backtracking pattern that stops at its limit and fails with a
// text naming it, neither a match nor no match.
#include "sift_regex.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stratos/common/stratos_exception.h"
#include "thread_clock.h"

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
    // No case expects 99, so a compile() that left the offset alone would fail every case,
    // including "*a", whose right answer is 0.
    size_t offset = 99;
    EXPECT_EQ(SiftRegex::compile(c.pattern, message, offset), nullptr) << c.pattern;
    EXPECT_EQ(message, c.message) << c.pattern;
    EXPECT_EQ(offset, c.offset) << c.pattern;
  }
}

TEST(SiftRegex, MatchesAnywhereInTheSubjectBytesIncluded) {
  std::string message;
  size_t offset = 0;
  // The pattern isn't anchored at the start but is at the end: "verbum" matches through its final
  // "bum", while in "verbumque" the same letters are followed by more.
  std::unique_ptr<SiftRegex> regex = SiftRegex::compile("b.m$", message, offset);
  ASSERT_NE(regex, nullptr) << message;
  EXPECT_TRUE(regex->matches("verbum"));
  EXPECT_FALSE(regex->matches("verbumque"));
  // The explicit length keeps all five bytes. Built from the literal alone, the string would stop
  // at the zero byte and hold only "a".
  EXPECT_TRUE(regex->matches(std::string("a\0bum", 5)));
  EXPECT_EQ(regex->getMatchVectorLength(), 3);
}

TEST(SiftRegex, ARunawayPatternStopsAtTheLimitWithATextNamingIt) {
  // Both patterns can divide a run of letters in a great many ways, and each way has to be tried
  // before the match can be given up.
  for (const std::string pattern : {"^(\\w+\\s?)*$", "^(a|aa)*$"}) {
    std::string message;
    size_t offset = 0;
    std::unique_ptr<SiftRegex> regex = SiftRegex::compile(pattern, message, offset);
    ASSERT_NE(regex, nullptr) << message;
    // A short subject that fits is matched normally, so the limit doesn't get in the way of
    // ordinary use.
    EXPECT_TRUE(regex->matches("aaaa"));
    const double start = cpuSeconds();
    try {
      // The "!" at the end makes every division of the 5000 letters fail, which forces the
      // backtracking. The next line is reached only if matches() returns instead of throwing.
      regex->matches(std::string(5000, 'a') + "!");
      ADD_FAILURE() << pattern << ": no limit reached";
    } catch (const StatementFailure& failure) {
      // Searching backwards from position 0 can only find the text at the very start, so a result
      // of 0 means that the message begins with this prefix.
      EXPECT_EQ(failure.what().rfind("The regular expression \"" + pattern +
                                         "\" could not be matched against a value: ",
                                     0),
                0u)
          << failure.what();
      EXPECT_NE(failure.what().find("limit"), std::string::npos) << failure.what();
    }
    EXPECT_LT(cpuSeconds() - start, 5.0);  // the thread's processor time
    EXPECT_FALSE(regex->matches("aa!")) << pattern;  // usable after the failure
  }
}
