// The Latin builder's checks: the sources of data/latin pass, and a source that
// breaks a rule is refused with the message of that rule.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "latin_builder.h"
#include "quiz_regex_engine.h"

namespace {

const LatinSourceTexts& realSources() {
  static const LatinSourceTexts texts = [] {
    LatinSourceTexts read;
    std::string error;
    if (!readLatinSourceFolder(LATIN_SOURCE_DIR, read, error)) ADD_FAILURE() << error;
    return read;
  }();
  return texts;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(LatinBuilder, TheSourcesPassAndGiveTheQuickStartForms) {
  LatinBuilder builder(realSources(), quizRegexEngine());
  ASSERT_TRUE(builder.build()) << joined(builder.errors());
  EXPECT_GE(builder.formCount(), 5000);
  EXPECT_GE(builder.lemmas().size(), 90u);
  EXPECT_GE(builder.quizCount(), 30);
  // The forms of sum keep the ids the home page's quick start names.
  const std::vector<std::pair<int, std::string>> pinned = {
      {2322, "sum"}, {1961, "es"}, {1960, "est"}, {1959, "sumus"}, {902, "estis"}, {904, "sunt"}};
  for (const LatinLemma& lemma : builder.lemmas()) {
    if (lemma.source.key != "sum") continue;
    for (const auto& pin : pinned) {
      bool found = false;
      for (const LatinForm& form : lemma.forms) found = found || (form.id == pin.first && form.text == pin.second);
      EXPECT_TRUE(found) << pin.second;
    }
  }
}

TEST(LatinBuilder, AFormIdIsTheSameFromBuildToBuild) {
  LatinBuilder first(realSources(), quizRegexEngine());
  LatinBuilder second(realSources(), quizRegexEngine());
  ASSERT_TRUE(first.build());
  ASSERT_TRUE(second.build());
  EXPECT_EQ(first.document(), second.document());
}

struct BrokenSource {
  const char* rule;
  const char* file;
  const char* from;  // "" appends to the file
  const char* to;
  const char* message;
};

const BrokenSource kBrokenSources[] = {
    {"lemma ids are integers", "lemmas.txt", "amo       | 10001 |", "amo       | 1000l |",
     "lemmas.txt:34: the lemma id '1000l' is not an integer"},
    {"form ids are integers", "lemmas.txt", "| 10001 | 100  |", "| 10001 | 1e2  |",
     "the first form id '1e2' is not an integer"},
    {"lemma ids lie above the fallback lemma", "lemmas.txt", "amo       | 10001 |",
     "amo       | 10000 |", "the lemma id 10000 is not above the fallback lemma 10000"},
    {"lemma ids are unique", "lemmas.txt", "laudo     | 10002 |", "laudo     | 10001 |",
     "the lemma id 10001 is twice"},
    {"form ids lie below 10000", "lemmas.txt", "| 10001 | 100  |", "| 10001 | 9900 |",
     "the form id 10000 of amāverat (amo) is not between 1 and 9999"},
    {"form ids are unique", "lemmas.txt", "| 10002 | 260  |", "| 10002 | 100  |",
     "the form id 100 is given to amō (amo) and to laudō (laudo)"},
    {"a pinned form is a form of its lemma", "irregular.txt", "pin | 2322 | sum",
     "pin | 2322 | summ", "the pinned form summ is not a form of sum"},
    {"a tag starts with a Latin code", "irregular.txt", "PDMS | hic huius", "XDMS | hic huius",
     "the tag XDMS does not start with a part-of-speech code"},
    {"a tag has the length of its code's tags", "irregular.txt", "PP1Pgen | nostrum",
     "PP1Pgenn | nostrum", "the tag PP1Pgenn has 8 characters, not 7"},
    {"a field holds a value of its category", "irregular.txt", "PDMS | hic huius",
     "PDQS | hic huius", "the tag PDQSnom of hic (hic) has 'Q', no value of gender"},
    {"parts of speech are the Latin codes", "tags.txt", "pos | D  | adverb", "pos | DX | adverb",
     "the part of speech DX is not one of the Latin codes"},
    {"every value has a display text", "tags.txt", "  abl | ablative", "  abl | ",
     "the value abl of case has no display text"},
    {"every category has a \"-choose\" prompt", "tags.txt", "category | case | Case?",
     "category | case | ", "the category case has no \"-choose\" prompt"},
    {"the values of a category are alike in width", "tags.txt", "  gen | genitive",
     "  ge | genitive", "the values of case differ in width"},
    {"category names are plain identifiers", "tags.txt", "category | degree | Degree?",
     "category | Degree | Degree?", "the category name 'Degree' is no plain identifier"},
    {"category names avoid the quiz URL keys", "tags.txt", "category | degree | Degree?",
     "category | choice | Degree?",
     "the category name 'choice' is a key of the quiz URLs or the submit button"},
    {"category names avoid the submit button", "tags.txt", "category | degree | Degree?",
     "category | submit | Degree?",
     "the category name 'submit' is a key of the quiz URLs or the submit button"},
    {"patterns hold tag characters and '.' only", "catalogue.txt",
     "exercise | VP-I...... | VIRR-sum | Present", "exercise | VP-[IS]..... | VIRR-sum | Present",
     "the pattern 'VP-[IS].....' must be tags of literal tag characters and '.', joined by '|'"},
    {"patterns are as long as a tag", "catalogue.txt", "exercise | VP-I...... | VIRR-sum | Present",
     "exercise | VP-I..... | VIRR-sum | Present",
     "the pattern 'VP-I.....' must be tags of literal tag characters and '.', joined by '|'"},
    {"exercise expressions compile", "catalogue.txt", "| VIRR-sum | Present",
     "| VIRR-(sum | Present", "the exercise expression 'VIRR-(sum' does not compile"},
    {"every exercise selects a form", "catalogue.txt", "| VIRR-sum | Present",
     "| VIRR-sun | Present", "the exercise 'VIRR-sun' with the pattern 'VP-I......' selects no form"},
    {"anchors are unique", "catalogue.txt", "quiz | possum |", "quiz | eo |",
     "the anchor eo is used already at catalogue.txt:"},
    {"anchors are URL-safe", "catalogue.txt", "quiz | possum |", "quiz | pos&sum |",
     "the anchor 'pos&sum' may hold only letters, digits, '-' and '_'"},
    {"display texts hold no double quote", "lemmas.txt", "| to love", "| to \"love\"",
     "the display text of the gloss of amo holds a double quote or a backslash"},
    {"display texts hold no backslash", "lemmas.txt", "| to praise", "| to pr\\aise",
     "the display text of the gloss of laudo holds a double quote or a backslash"},
    {"exercise descriptions hold no lemma markup", "catalogue.txt", "| VIRR-sum | Present",
     "| VIRR-sum | Present of <lemmaimg sum>", "an exercise description may not hold lemma markup"},
    {"lemma markup names a lemma", "catalogue.txt", "The verb <lemmaimg possum>",
     "The verb <lemmaimg posum>", "the lemma markup in the node possum names no lemma: posum"},
    {"quizzes lie at most three groups deep", "catalogue.txt", "",
     "group | g1 | A\n  group | g2 | B\n    group | g3 | C\n      group | g4 | D\n"
     "        quiz | deep | E\n          exercise | VP-I...... | VIRR-sum | Present\n",
     "the node deep lies 4 grouping levels deep; at most 3 are allowed"},
    {"the paradigm gives the dictionary form", "lemmas.txt", "amō, amāre, amāvī, amātum",
     "amo, amāre, amāvī, amātum",
     "amo: the paradigm gives VPAI1S---- 'amō' where the dictionary entry has 'amo'"},
    {"a genitive fits its declension", "lemmas.txt", "rosa, rosae ", "rosa, rosās ",
     "rosa: the genitive rosās does not end in ae"},
    {"a lemma has a known class", "lemmas.txt", "| V1   | amō", "| V9   | amō",
     "the lemma amo has the unknown class V9"},
};

void PrintTo(const BrokenSource& broken, std::ostream* out) { *out << broken.rule; }

class LatinBuilderRefuses : public ::testing::TestWithParam<BrokenSource> {};

TEST_P(LatinBuilderRefuses, TheBrokenSourceWithItsMessage) {
  const BrokenSource& broken = GetParam();
  LatinSourceTexts texts = realSources();
  std::string& text = texts[broken.file];
  if (std::string(broken.from).empty()) {
    text += broken.to;
  } else {
    size_t at = text.find(broken.from);
    ASSERT_NE(at, std::string::npos) << broken.from;
    text.replace(at, std::string(broken.from).size(), broken.to);
  }
  LatinBuilder builder(texts, quizRegexEngine());
  EXPECT_FALSE(builder.build());
  bool found = false;
  for (const std::string& message : builder.errors()) found = found || message.find(broken.message) != std::string::npos;
  EXPECT_TRUE(found) << "no message '" << broken.message << "' among:\n" << joined(builder.errors());
}

std::string ruleName(const ::testing::TestParamInfo<BrokenSource>& info) {
  std::string name;
  for (const char* c = info.param.rule; *c != '\0'; ++c) {
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryRule, LatinBuilderRefuses, ::testing::ValuesIn(kBrokenSources),
                         ruleName);

}  // namespace
