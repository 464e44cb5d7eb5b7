// Question arrays, multiple-choice options, full-parse choice groups and answers.
#include "quiz/answer_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "language_db_testing.h"
#include "quiz/image_list_index.h"
#include "scripted_random.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

const char kPresent[] = "V.SPIA|V.PPIA";

// The string members of the objects of a JSON list, "key=value" joined by blanks.
std::vector<std::string> describe(const JSONValue& list, const std::vector<std::string>& keys) {
  std::vector<std::string> lines;
  for (const JSONValue* item : list.getList()) {
    std::string line;
    for (const std::string& key : keys) {
      if (const JSONValue* value = item->getObjectValue(key)) {
        line += (line.empty() ? "" : " ") + key + "=" + value->getString();
      }
    }
    lines.push_back(line);
  }
  return lines;
}

class AnswerOptionsTest : public ContentTest {};

TEST_F(AnswerOptionsTest, CandidatesMatchTheExerciseAndThePatternAsAWhole) {
  std::list<std::string> forms;
  getCandidateForms("latin", kPresent, "amo-present", forms);
  EXPECT_THAT(forms, ElementsAre("1", "2", "3", "4"));
  forms.clear();
  getCandidateForms("latin", "N-S.", "rosa", forms);
  EXPECT_THAT(forms, ElementsAre("6", "7"));  // 8's N-SGX is longer
  forms.clear();
  getCandidateForms("latin", "V1SP|N-SX", "amo-present", forms);  // each alternative whole
  EXPECT_TRUE(forms.empty());
  forms.clear();
  getCandidateForms("latin", kPresent, "amo", forms);
  EXPECT_TRUE(forms.empty());
}

TEST_F(AnswerOptionsTest, TheQuestionArrayIsTheShuffledFormsThenThePattern) {
  // The forms stand among placeholders: 24 entries, 23 draws.
  ScriptedRandom random({331, 970, 154, 404, 666, 49, 74, 840, 548, 96, 374, 596,
                         59, 931, 519, 219, 38, 88, 444, 428, 71, 246, 92});
  EXPECT_THAT(makeQuestionArray("latin", kPresent, "amo-present"),
              ElementsAre("3", "4", "2", "1", kPresent));
  EXPECT_EQ(random.used(), 23u);
  EXPECT_THAT(makeQuestionArray("latin", kPresent, "nothing"), ElementsAre(kPresent));
}

// Form 1's right tag, then the other present forms of its lemma as distractors
// (form 5, imperfect, is not one), both lists shuffled.
TEST_F(AnswerOptionsTest, OptionsAreTheRightTagAndDistractorsFromTheOtherForms) {
  ScriptedRandom random({0, 1, 2, 2, 3});
  EXPECT_THAT(pickAnswerOptions("latin", "1", kPresent, 4),
              ElementsAre(":V3SPIA:", ":V1SPIA:", ":V1PPIA:", ":V2SPIA:"));
  EXPECT_EQ(random.used(), 5u);
}

// V2SPIA matches both alternatives and takes two places among the distractors (two
// draws for three entries), yet is offered once; three tags in all are fewer than 4.
TEST_F(AnswerOptionsTest, ADistractorThatTwoAlternativesMatchIsDrawnMoreOftenButShownOnce) {
  {
    ScriptedRandom random({0, 1, 0});
    EXPECT_THAT(pickAnswerOptions("latin", "1", "V.SPIA|V2..IA", 2),
                ElementsAre(":V2SPIA:", ":V1SPIA:"));
    EXPECT_EQ(random.used(), 3u);
  }
  ScriptedRandom random({1, 2, 1, 2});
  std::vector<std::string> options = pickAnswerOptions("latin", "1", "V.SPIA|V2..IA", 4);
  EXPECT_THAT(options, ::testing::UnorderedElementsAre(":V1SPIA:", ":V2SPIA:", ":V3SPIA:"));
}

// A question shows the spelling alone: a distractor that a form written alike has
// (11, "amo" of another lemma, is V1PPIA), or one that names less than a tag of the
// form (12's V1S-IA leaves the tense blank), is true of what the learner sees and
// is never offered as wrong; for another form it is. Asked for more options than
// there are, pickAnswerOptions gives every one a question can show.
TEST(AnswerOptionsOfLookalikes, ADistractorTrueOfTheSpellingShownIsNeverOffered) {
  OwnContent content(testContentDocumentWithLookalikes());
  const struct {
    const char* form;
    std::vector<std::string> options;
  } kCases[] = {
      {"1", {":V1SPIA:", ":V2SPIA:", ":V3SPIA:", ":V1SIIA:"}},
      {"2", {":V2SPIA:", ":V1SPIA:", ":V3SPIA:", ":V1PPIA:", ":V1SIIA:", ":V1S-IA:"}},
  };
  for (bool indexed : {true, false}) {
    setImageListIndexEnabled(indexed);
    for (const auto& each : kCases) {
      SCOPED_TRACE(std::string(each.form) + (indexed ? " indexed" : ""));
      EXPECT_THAT(pickAnswerOptions("latin", each.form, "V....A", 100),
                  ::testing::UnorderedElementsAreArray(each.options));
    }
  }
  setImageListIndexEnabled(true);
}

// With four right analyses (13 "bonae") a question shows three of them, the first
// in the form's order, and a wrong one; where no distractor is wrong, it shows the
// right ones alone. Asked for one option, it shows a wrong one when there is one,
// else the right one (the only distractor of "amo" here, V1PPIA, is 11's).
TEST(AnswerOptionsOfLookalikes, AQuestionWithAWrongOptionAtHandShowsOne) {
  OwnContent content(testContentDocumentWithLookalikes());
  const std::vector<std::string> wrong = {":N-SN:", ":N-SV:", ":N-SGX:"};
  for (unsigned seed = 0; seed < 8; ++seed) {
    std::srand(seed);
    const std::vector<std::string> options = pickAnswerOptions("latin", "13", "N-..", 4);
    EXPECT_EQ(options.size(), 4u);
    EXPECT_THAT(options, ::testing::IsSupersetOf({":N-SG:", ":N-SD:", ":N-PN:"}));
    EXPECT_THAT(options, ::testing::Contains(::testing::AnyOfArray(wrong)));
  }
  EXPECT_THAT(pickAnswerOptions("latin", "13", "N-SD|N-PN", 2),
              ::testing::UnorderedElementsAre(":N-SD:", ":N-PN:"));
  EXPECT_THAT(pickAnswerOptions("latin", "13", "N-..", 1),
              ElementsAre(::testing::AnyOfArray(wrong)));
  EXPECT_THAT(pickAnswerOptions("latin", "1", "V1.PIA", 1), ElementsAre(":V1SPIA:"));
}

// The test document with a Greek image list beside the Latin one: four nouns of the
// code "N-1.-", which a tag's "N-1" stands for, so that N-1B-GSM (form 2) and
// N-1A-GSM (form 3) both normalise to N-1.-GSM.
std::string testContentDocumentWithGreek() {
  return testContentDocumentWith(R"("latin": {)", R"("greek": {
  "imagelist": {
   "images": {
    "1": {"form": "a", "tags": ":N-1A-NSM:", "lemma": "10000", "quiz_name": "a"},
    "2": {"form": "b", "tags": ":N-1B-GSM:", "lemma": "10000", "quiz_name": "a"},
    "3": {"form": "c", "tags": ":N-1A-GSM:", "lemma": "10000", "quiz_name": "a"},
    "4": {"form": "d", "tags": ":N-1A-NPM:", "lemma": "10000", "quiz_name": "a"}
   },
   "lemmas": {"10000": "a"}
  },
  "tag_structure": {
   "tag_sequence": {"N-1.-": ["case", "number", "gender"]},
   "tag_options": {"case": ["N", "G"], "number": ["S", "P"], "gender": ["M"]}
  }
 },
 "latin": {)");
}

// Distractors that normalise alike are one: offered once, with the places of the
// first met (form 2's tag, which one alternative matches, not form 3's, which both
// match): GSM and NPM take three places (two draws), the three options two draws.
TEST(AnswerOptionsOfNormalForms, DistractorsThatNormaliseAlikeAreOneTheFirstMet) {
  OwnContent content(testContentDocumentWithGreek());
  for (bool indexed : {true, false}) {
    SCOPED_TRACE(indexed ? "indexed" : "general");
    setImageListIndexEnabled(indexed);
    ScriptedRandom random({0, 0, 0, 0});
    EXPECT_THAT(pickAnswerOptions("greek", "1", "N-1.-..M|N-1A-...", 4),
                ::testing::UnorderedElementsAre(":N-1.-NSM:", ":N-1.-GSM:", ":N-1.-NPM:"));
    EXPECT_EQ(random.used(), 4u);
  }
  setImageListIndexEnabled(true);
}

TEST_F(AnswerOptionsTest, MultipleChoiceListsTheOptionsWithTheFirstChecked) {
  ScriptedRandom random({0, 1, 2, 2, 3});
  std::unique_ptr<JSONValue> options = makeMultipleChoiceOptions("latin", 1, kPresent, 4);
  ASSERT_NE(options, nullptr);
  EXPECT_THAT(
      describe(*options, {"value", "description", "checked"}),
      ElementsAre(
          "value=:V3SPIA: description=verb, third person, singular, present, indicative, "
          "active checked=true",
          "value=:V1SPIA: description=verb, first person, singular, present, indicative, "
          "active checked=false",
          "value=:V1PPIA: description=verb, first person, plural, present, indicative, "
          "active checked=false",
          "value=:V2SPIA: description=verb, second person, singular, present, indicative, "
          "active checked=false"));
}

// Person is left open ("."), number has two values, tense, mood and voice are fixed.
// The texts of the document hold a quote, a backslash and a tab: they come back
// unchanged.
TEST_F(AnswerOptionsTest, FullParseGroupsFollowTheTagSequence) {
  std::unique_ptr<JSONValue> groups = makeFullParseChoices("latin", 1, kPresent);
  ASSERT_NE(groups, nullptr);
  EXPECT_THAT(describe(*groups, {"name", "description", "disabled"}),
              ElementsAre("name=person description=Person?", "name=number description=Number?",
                          "name=tense description=Tense? disabled=true",
                          "name=mood description=Mood? disabled=true",
                          "name=voice description=Voice? disabled=true"));
  std::vector<std::vector<std::string>> choices;
  for (const JSONValue* group : groups->getList()) {
    choices.push_back(
        describe(*group->getObjectValue("choices"), {"value", "description", "checked"}));
  }
  EXPECT_THAT(choices[0], ElementsAre("value=1 description=first person",
                                      "value=2 description=second person",
                                      "value=3 description=third person"));
  EXPECT_THAT(choices[1], ElementsAre("value=S description=singular",
                                      "value=P description=plural"));
  EXPECT_THAT(choices[2], ElementsAre("value=P description=present checked=true",
                                      "value=I description=imperfect"));
  EXPECT_THAT(choices[3], ElementsAre("value=I description=indicative checked=true",
                                      "value=S description=sub\"junctive\\\t"));
}

// Both fix the gender field to "-" (no value), and differ in number and case.
TEST_F(AnswerOptionsTest, TwoAlternativesFixingDifferentValuesLeaveTheGroupOpen) {
  std::unique_ptr<JSONValue> groups = makeFullParseChoices("latin", 6, "N-SN|N-PG");
  ASSERT_NE(groups, nullptr);
  EXPECT_THAT(describe(*groups, {"name", "disabled"}),
              ElementsAre("name=gender disabled=true", "name=number", "name=case"));
}

TEST_F(AnswerOptionsTest, AFullParseAnswerIsTheCodeAndTheChosenFields) {
  EXPECT_EQ(assembleFullParseAnswer("latin",
                                    {{"person", "1"}, {"number", "S"}, {"tense", "P"},
                                     {"mood", "I"}, {"voice", "A"}},
                                    "V"),
            ":V1SPIA");
  EXPECT_EQ(assembleFullParseAnswer("latin", {{"degree", "nothing"}, {"number", "S"}}, "A"),
            ":A--S");
  EXPECT_EQ(assembleFullParseAnswer("latin", {{"degree", "CO"}}, "A"), ":ACO-");
}

TEST(JsonEscape, EscapesQuotesBackslashesAndControlBytes) {
  EXPECT_EQ(jsonEscape("a\"b\\c\td\x01\x7F" "\xC3\xA4"), "a\\\"b\\\\c\\u0009d\\u0001\\u007f\xC3\xA4");
}

}  // namespace
