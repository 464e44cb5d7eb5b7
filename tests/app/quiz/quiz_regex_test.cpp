// QuizRegex: extended syntax, case-sensitive, unanchored; patterns that do not
// compile (the empty one included) match nothing and say nothing.
#include "quiz/quiz_regex.h"

#include <gtest/gtest.h>

#include <string>

#include "thrown_text.h"

namespace {

// Each row compiles its pattern anew and looks for it anywhere in the text. Alternation binds more
// loosely than anchors: in ^V.SPIA|V.PPIA$ the ^ belongs to the first branch alone and the $ to
// the second, so V1SPIA:x matches in spite of its tail. With the group both anchors hold for both
// branches and the same text fails.
TEST(QuizRegex, MatchesInExtendedSyntaxCaseSensitivelyAnywhere) {
  struct Case {
    const char* pattern;
    const char* text;
    bool match;
  };
  const Case cases[] = {
      {"V.SPIA", ":V1SPIA:", true},          {"^V.SPIA$", ":V1SPIA:", false},
      {"^V.SPIA|V.PPIA$", "V1SPIA:x", true},  {"^(V.SPIA|V.PPIA)$", "V1SPIA:x", false},
      {"v1spia", "V1SPIA", false},           {"N-S[NV]", ":N-SV:", true},
      {"a+b{2}", "caabb", true},             {"ros(a|ae)$", "rosae", true},
      {"am.", "am\xC4\x81re", true},          {"^x$", "", false},
  };
  for (const Case& c : cases) {
    QuizRegex regex(c.pattern);
    // An invalid pattern matches nothing, so without this stop a row that expects false could pass
    // for the wrong reason.
    ASSERT_TRUE(regex.isValid()) << c.pattern;
    EXPECT_EQ(regex.matches(c.text), c.match) << c.pattern << " in " << c.text;
  }
}

TEST(QuizRegex, APatternThatDoesNotCompileMatchesNothing) {
  for (const char* pattern : {"", "(V", "[N", "*x", "\xC3"}) {
    QuizRegex regex(pattern);
    EXPECT_FALSE(regex.isValid()) << pattern;
    // The text holds the characters of (V, [N and *x literally, so falling back to a plain text
    // search would show up here.
    EXPECT_FALSE(regex.matches("anything (V [N *x")) << pattern;
    EXPECT_FALSE(regex.matches("")) << pattern;
  }
  // The object starts with a working expression; a failed compile has to drop it, or V would still
  // match.
  QuizRegex regex("V");
  EXPECT_FALSE(regex.compile(""));
  EXPECT_FALSE(regex.matches("V"));
}

TEST(QuizRegex, CanSearchWithoutTakingTheTextEndsForLineEnds) {
  QuizRegex anchored("^:V");
  EXPECT_TRUE(anchored.matches(":V1:"));
  EXPECT_FALSE(anchored.matches(":V1:", QuizRegex::kMatchNotLineEnds));
  QuizRegex plain(":V.S");
  EXPECT_TRUE(plain.matches(":V1SPIA:", QuizRegex::kMatchNotLineEnds));
}

// An expression that backtracks without end stops at the match limit with an
// exception: neither "match" nor "no match" would be true.
TEST(QuizRegex, AMatchThatRunsAwayStopsAtTheLimit) {
  // Forty letters can be shared out between the inner and outer + in 2^39 ways, and the closing !
  // makes each of them fail at the $.
  QuizRegex regex("(a+)+$");
  ASSERT_TRUE(regex.isValid());
  EXPECT_EQ(thrownText([&] { regex.matches(std::string(40, 'a') + "!"); }),
            QuizRegex::kLimitMessage);
  // The exception leaves the object usable: the same expression still answers a harmless text.
  EXPECT_TRUE(regex.matches("aaa"));
}

TEST(RememberingRegex, GivesTheSameAnswerAsItsExpression) {
  RememberingRegex regex("^N-S.$");
  // The second round repeats every question, so a remembered yes and a remembered no are both
  // compared with the first answers.
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(regex.matches("N-SG"));
    EXPECT_FALSE(regex.matches("N-PG"));
    EXPECT_FALSE(regex.matches("N-SGX"));
  }
}

}  // namespace
