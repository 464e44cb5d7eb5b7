// The checks of what a quiz URL brings: which answers are tags and the expressions
// that judge them, which patterns a run may carry, and the forms of a pattern.
#include "quiz/quiz_input.h"

#include <gtest/gtest.h>

#include <string>

#include "language_db_testing.h"
#include "quiz/tag_rules.h"

namespace {

class QuizInputTest : public ContentTest {};

TEST_F(QuizInputTest, AnAnswerIsATagOfTheAlphabetJudgedLiterally) {
  const struct {
    const char* answer;
    const char* expression;  // "" for an answer that is no tag
  } cases[] = {
      {":V1SPIA:", ":V1SPIA:"},  {":V1SPIA", ":V1SPIA"},   {":N-SG:", ":N\\-SG:"},
      {":APOS:", ":APOS:"},      {":V-----:", ":V\\-\\-\\-\\-\\-:"},
      {":V1SPIA:|.", ""},        {":V.SPIA:", ""},          {":V1SPIA:x", ""},
      {"V1SPIA", ""},            {"::", ""},                {":", ""},
      {"", ""},                  {"nothing", ""},           {":V1S*:", ""},
      {":X1SPIA:", ""},          {":v1spia:", ""},          {":V1SPIA\\:", ""},
      {":V1S\xC3\xA9:", ""},
      // Parts of a tag, and a field whose value has no name.
      {":V", ""},                {":V1SPI:", ""},           {":N-S", ""},
      {":V1SPAA:", ""},
      // A stored tag may hold more than the fields of its code.
      {":N-SGX:", ":N\\-SGX:"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(answerExpression("latin", c.answer), c.expression) << c.answer;
  }
  EXPECT_EQ(answerExpression("latin", ":V1SPIA" + std::string(300, 'S')), "");
  EXPECT_EQ(tagAlphabet("latin"), "-123ACDFGINOPSVX");  // X of form 8's stored N-SGX
}

TEST_F(QuizInputTest, APatternIsTheCataloguesOrShapedLikeIt) {
  for (const char* pattern : {"V.SPIA|V.PPIA", "N-S.", "V.SPIA", "N-S.|V....", "......"}) {
    EXPECT_TRUE(isKnownPattern("latin", pattern)) << pattern;
  }
  for (const char* pattern : {"", "|", "V.SPIA|", "|N-S.", "N-S.||V", "N-S[NV]", ".*", "a",
                              "N-S.$", "N S"}) {
    EXPECT_FALSE(isKnownPattern("latin", pattern)) << pattern;
  }
  EXPECT_TRUE(formFitsPattern("latin", "7", "N-S."));
  EXPECT_FALSE(formFitsPattern("latin", "1", "N-S."));
  EXPECT_FALSE(formFitsPattern("latin", "8", "N-SG"));  // "N-SGX" as a whole
  // Each alternative as a whole, not the first at the start and the last at the end.
  EXPECT_FALSE(formFitsPattern("latin", "1", "V1SP|N-SG"));
  EXPECT_FALSE(formFitsPattern("latin", "1", "N-SG|SPIA"));
  EXPECT_TRUE(formFitsPattern("latin", "1", "N-SG|V1SPIA"));
}

TEST(QuizInput, ACataloguePatternAndAWildcardInTheCode) {
  // A language whose noun code holds the wildcard, and an exercise whose pattern
  // uses more than the alphabet.
  OwnContent content(R"({"greek": {
    "imagelist": {"images": {}},
    "strings": {"N-1.-": "noun", "case-N": "nominative", "case-G": "genitive"},
    "tag_structure": {"tag_sequence": {"N-1.-": ["case"], "V": ["case"]},
                      "tag_options": {"case": ["N", "G"]}},
    "quizzes": {"greek": [{"type": "exercise_container", "anchor": "q", "content": [
      {"pattern": "N-1.-[NG]", "exercise": ".*", "description": "d"}]}]}}})");
  EXPECT_EQ(answerExpression("greek", ":N-1.-G:"), ":N\\-1.\\-G:");
  EXPECT_EQ(answerExpression("greek", ":N-1a-G:"), "");
  EXPECT_EQ(answerExpression("greek", ":N-1.-.:"), "");
  EXPECT_TRUE(isKnownPattern("greek", "N-1.-[NG]"));
  EXPECT_FALSE(isKnownPattern("greek", "N-1.-[GN]"));
  EXPECT_TRUE(isKnownPattern("greek", "N-1.-G"));
}

// An answer one field short of its code's tags is no tag, even where the language's
// display texts would describe it: as an expression it would match the start of
// every whole tag.
TEST(QuizInput, AnAnswerOneFieldShortIsNoTag) {
  OwnContent content(R"({"latin": {
    "imagelist": {"images": {}},
    "strings": {"V": "verb", "person-1": "first person", "voice-A": "active",
                "voice-:": "any voice"},
    "tag_structure": {"tag_sequence": {"V": ["person", "voice"]},
                      "tag_options": {"person": ["1"], "voice": ["A"]}},
    "quizzes": {"latin": []}}})");
  std::string description;
  EXPECT_EQ(answerExpression("latin", ":V1A:", &description), ":V1A:");
  EXPECT_EQ(description, "verb, first person, active");
  EXPECT_EQ(describeTag("latin", ":V1:"), "verb, first person, any voice");
  EXPECT_EQ(answerExpression("latin", ":V1:"), "");
  EXPECT_EQ(answerExpression("latin", ":V1"), "");
}

}  // namespace
