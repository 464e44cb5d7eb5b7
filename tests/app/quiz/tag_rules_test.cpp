// The tag rules: codes, descriptions, correct and normal tags, and the forms of a
// lemma that an answer matches.
#include "quiz/tag_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "language_db_testing.h"
#include "thrown_text.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(TagRules, TheFirstRuleOfTheLanguageThatHoldsGivesTheCode) {
  struct Case {
    const char* language;
    const char* text;
    const char* code;
  };
  // The order of the rules decides, not the order in the text: :N-SN:V1SPIA: gives V although the
  // noun tag comes first. The code is the rule's own text and no cut from the tag, so the A of
  // N-1A- comes back as a dot.
  const Case cases[] = {
      {"latin", ":N-SN:V1SPIA:", "V"},  {"latin", ":PPx:PDx:", "PP"},
      {"latin", ":AVx:", "A"},          {"latin", ":N-SN:", "N"},
      {"greek", ":N-1A-NSM:", "N-1.-"}, {"greek", ":P-x:N-3x:", "N-3.-"},
      {"hebrew", ":pIx:", "pI"},        {"spanish", ":PPSx:", "PPS"},
      {"italian", ":PD-x:", "PD-"},     {"aramaic", ":NCx:", "NC"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(getPosFromTags(c.language, c.text), c.code) << c.language << " " << c.text;
  }
  // Language names are case-sensitive on the way in, yet the messages about missing codes write
  // them with a capital.
  EXPECT_EQ(thrownText([] { getPosFromTags("Latin", ":V:"); }),
            "Could not recognize language Latin");
  EXPECT_EQ(thrownText([] { getPosFromTags("latin", ":X:"); }),
            "Could not get pos from tags for Latin");
  // The V stands without its colon here, and no Greek rule holds for it.
  EXPECT_EQ(thrownText([] { getPosFromTags("greek", "V"); }),
            "Could not get pos from tags for Greek");
}

TEST(TagRules, NormalisingWritesTheCodeOverTheCharactersItCovers) {
  // The code N-1.- is laid over the five characters after the first colon, so N-1A- becomes N-1.-
  // and the rest stays. The last tag has only three characters there, too few for the code, and
  // throws.
  EXPECT_EQ(normaliseTag("greek", ":N-1A-NSM:"), ":N-1.-NSM:");
  EXPECT_EQ(normaliseTag("latin", ":V1SPIA:"), ":V1SPIA:");
  EXPECT_THROW(normaliseTag("greek", ":N-1"), std::out_of_range);
}

TEST(TagRules, PatternAlternativesAreTheRunsBetweenBars) {
  // Empty runs between, before or after bars are dropped, but a pattern of nothing but bars comes
  // back whole, so the result is not empty.
  EXPECT_THAT(splitPatternAlternatives("V.SPIA||V.PPIA|"), ElementsAre("V.SPIA", "V.PPIA"));
  EXPECT_THAT(splitPatternAlternatives("N-S."), ElementsAre("N-S."));
  EXPECT_THAT(splitPatternAlternatives("||"), ElementsAre("||"));
}

class TagRulesTest : public ContentTest {};

TEST_F(TagRulesTest, DescribesTheFieldsThatHaveAValue) {
  // Each position of the tag is one field and a dash leaves its field out, so :V-----: is
  // described as verb alone. The closing colon may be missing, as in :A--S.
  EXPECT_EQ(describeTag("latin", ":V1SPIA:"),
            "verb, first person, singular, present, indicative, active");
  EXPECT_EQ(describeTag("latin", ":N-SN:"), "noun, singular, nominative");
  EXPECT_EQ(describeTag("latin", ":A--S"), "adjective, singular");
  EXPECT_EQ(describeTag("latin", ":V-----:"), "verb");
  // The words come from the content's strings, looked up by field and letter; a letter without an
  // entry throws instead of being passed over.
  EXPECT_EQ(thrownText([] { describeTag("latin", ":N-SB:"); }),
            "strings['latin']['case-B'] not present.");
}

TEST_F(TagRulesTest, CorrectTagsAreTheFormsTagsWithColons) {
  EXPECT_THAT(getCorrectTags("latin", "6"), ElementsAre(":N-SN:", ":N-SV:"));
  EXPECT_THAT(getCorrectTags("latin", "8"), ElementsAre(":N-PG:", ":N-SGX:"));
  // A lone colon is a list of one empty tag, whereas an empty text is no list at all and throws.
  EXPECT_THAT(splitTagList(":"), ElementsAre(""));
  EXPECT_THROW(splitTagList(""), std::out_of_range);
}

TEST_F(TagRulesTest, FindsTheFormsOfALemmaThatAnAnswerMatches) {
  // The pattern is sought anywhere in a form's tags, and only among the forms of the given lemma:
  // 10001 has no verb form, so :V1 finds nothing there. An empty pattern finds nothing rather than
  // everything.
  EXPECT_THAT(findFormsOfLemma("latin", ":V1", 10000), ElementsAre("1", "4", "5"));
  EXPECT_THAT(findFormsOfLemma("latin", ":N-S", 10001), ElementsAre("6", "7", "8"));
  EXPECT_THAT(findFormsOfLemma("latin", ":V1", 10001), IsEmpty());
  EXPECT_THAT(findFormsOfLemma("latin", "", 10000), IsEmpty());
}

// What the spelling of a form admits: the tags of every form written alike (1 and
// 11 are "amo"), and any tag of their part of speech and length that leaves blank
// what they fill.
TEST(SpellingAnalysesTest, AdmitsTheTagsOfFormsWrittenAlikeAndWhatNamesLess) {
  OwnContent content(testContentDocumentWithLookalikes());
  // A tag is compared place by place with those of the spelling. :V1S-IA: is admitted for form 1
  // because it only blanks the P of :V1SPIA:, while :V2SPIA: puts another value there and
  // :V1SPIAX: is longer. The reverse fails: form 12 does not admit a tag that fills its blank. The
  // X of :N-SGX: may be neither left off nor replaced by a dash.
  const struct {
    const char* form;
    const char* tag;
    bool admitted;
  } kCases[] = {
      {"1", ":V1SPIA:", true},   {"1", ":V1PPIA:", true},  // its own, 11's
      {"1", ":V1S-IA:", true},   {"1", ":V---IA:", true},   {"1", ":V1SPI-:", true},
      {"1", ":V2SPIA:", false},  {"1", ":V1SPIP:", false},  {"1", ":V1SIIA:", false},
      {"1", ":N-SN:", false},    {"1", ":V1SPIAX:", false}, {"11", ":V1SPIA:", true},
      {"12", ":V1S-IA:", true},  {"12", ":V1SPIA:", false},  // names more than sum's
      {"8", ":N-SG:", false},    {"8", ":N-SGX:", true},    {"8", ":N--GX:", true},
      {"8", ":N-SG-:", false},   {"7", ":N-P-:", true},
  };
  for (const auto& each : kCases) {
    EXPECT_EQ(SpellingAnalyses("latin", each.form).admits(each.tag), each.admitted)
        << each.form << " " << each.tag;
  }
}

}  // namespace
