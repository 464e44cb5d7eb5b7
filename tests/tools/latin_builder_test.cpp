// The Latin builder's checks: the sources of data/latin pass, and a source that
// breaks a rule is refused with the message of that rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "latin_builder.h"
#include "quiz_regex_engine.h"

namespace {

// The folder is read once, on the first call, and the tests then share the constant texts, so a
// test that changes a source has to work on a copy. A read error is recorded against whichever
// test calls first, and later callers get the same texts without a second report.
const LatinSourceTexts& realSources() {
  static const LatinSourceTexts texts = [] {
    LatinSourceTexts read;
    std::string error;
    // ADD_FAILURE records the error and goes on. The ASSERT macros would not compile here, because
    // they return without a value and this lambda returns the texts.
    if (!readLatinSourceFolder(LATIN_SOURCE_DIR, read, error)) ADD_FAILURE() << error;
    return read;
  }();
  return texts;
}

// Turns the builder's error list into one text for a failure message. Each entry ends in a
// newline, and an empty list gives "".
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// A failed build ends the test at once and prints the builder's own errors, since the counts and
// forms below mean something only after a successful build. The counts are lower bounds, so adding
// lemmas or quizzes to the sources does not break them.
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
      // Id and text have to meet in the same form: 2322 on one form of the lemma and "sum" on
      // another would not count as found.
      for (const LatinForm& form : lemma.forms) found = found || (form.id == pin.first && form.text == pin.second);
      EXPECT_TRUE(found) << pin.second;
    }
  }
}

// Two builders work from the same texts independently, and their whole documents are compared
// instead of a sample of ids. Anything that varied between runs, such as an order that depends on
// addresses, would show up as a difference. Both builds must succeed first, or two equally
// incomplete documents could compare equal.
TEST(LatinBuilder, AFormIdIsTheSameFromBuildToBuild) {
  LatinBuilder first(realSources(), quizRegexEngine());
  LatinBuilder second(realSources(), quizRegexEngine());
  ASSERT_TRUE(first.build());
  ASSERT_TRUE(second.build());
  EXPECT_EQ(first.document(), second.document());
}

// What the paradigms give, read off the built lemmas: the principal parts and the
// forms in which each kind of paradigm goes its own way, and what it must lack.
struct ExpectedForm {
  // The key of the lemma in the sources, written without macrons: "amo", where the form itself is
  // "amō".
  const char* lemma;
  // The complete tag without colons, compared character for character, with '-' filling the fields
  // that do not apply. VRPI1SM--- reads verb, perfect, passive, indicative, first person,
  // singular, masculine, and its last three hyphens are the empty case.
  const char* tag;
  const char* form;  // "" when the lemma has no form with that tag
};

// Rows are checked independently, and two rows may share a lemma and a tag where the paradigm has
// variants: domus must give both domuum and domōrum for NFPgen. A row asks only that its form is
// present and does not exclude others, while a row with "" rules out every form with that tag. The
// macrons are part of the comparison, so a form spelled without them does not match.
const ExpectedForm kExpectedForms[] = {
    // The perfect passive system and the future active infinitive of each class.
    {"amo", "VRPI1SM---", "amātus sum"},      {"amo", "VRPI1PN---", "amāta sumus"},
    {"amo", "VLPI2SF---", "amāta erās"},      {"amo", "VTPI3PM---", "amātī erunt"},
    {"amo", "VRPS3SN---", "amātum sit"},      {"amo", "VLPS3PF---", "amātae essent"},
    {"amo", "VRPN-SM---", "amātus esse"},     {"amo", "VRPN-PN---", "amāta esse"},
    {"amo", "VFAN-PF---", "amātūrae esse"},   {"moneo", "VRPI3SM---", "monitus est"},
    {"rego", "VLPS1PM---", "rēctī essēmus"},  {"capio", "VTPI1SF---", "capta erō"},
    {"audio", "VRPN-SF---", "audīta esse"},   {"curro", "VFAN-SM---", "cursūrus esse"},
    {"curro", "VRPI3SM---", ""},              {"hortor", "VRDI1SM---", "hortātus sum"},
    {"sequor", "VLDI3PF---", "secūtae erant"}, {"patior", "VTDI2SM---", "passus eris"},
    {"partior", "VRDS3SN---", "partītum sit"}, {"vereor", "VFDN-SM---", "veritūrus esse"},
    {"vereor", "VRDN-PM---", "veritī esse"},  {"sum", "VF-N-SM---", "futūrus esse"},
    {"eo", "VFAN-SM---", "itūrus esse"},      {"fero", "VRPI3SM---", "lātus est"},
    {"fero", "VFAN-SN---", "lātūrum esse"},
    // -um esse is the masculine (accusative) singular too.
    {"amo", "VRPN-SM---", "amātum esse"},     {"fero", "VFAN-SM---", "lātūrum esse"},
    {"hortor", "VRDN-SM---", "hortātum esse"},
    // A deponent's forms of the active rows are active too; sum's participle and
    // future infinitive are.
    {"hortor", "VPAP-SMnom", "hortāns"},      {"hortor", "VFAP-SMnom", "hortātūrus"},
    {"hortor", "VFAN-SM---", "hortātūrus esse"}, {"hortor", "V-AG---gen", "hortandī"},
    {"hortor", "V-AU---acc", "hortātum"},     {"hortor", "VPAI1S----", ""},
    {"hortor", "VRPP-SMnom", ""},             {"sum", "VFAP-SMnom", "futūrus"},
    {"sum", "VFAN-SM---", "futūrum esse"},    {"absum", "VPAP-SMnom", "absēns"},
    {"sum", "VPAI1S----", ""},
    // The short imperatives; faciō's passive is fīō's.
    {"dico", "VPAM2S----", "dīc"},            {"dico", "VRPI3SN---", "dictum est"},
    {"duco", "VPAM2S----", "dūc"},            {"facio", "VPAM2S----", "fac"},
    {"facio", "VRAI1S----", "fēcī"},          {"facio", "VRPP-SMnom", "factus"},
    {"facio", "VPPI3S----", ""},              {"facio", "VRPI3SM---", ""},
    {"fero", "VPAM2S----", "fer"},
    // The irregular verbs.
    {"do", "VPAI2S----", "dās"},              {"do", "VPAI1P----", "damus"},
    {"do", "VPAS1S----", "dem"},              {"do", "VRAI1S----", "dedī"},
    {"do", "VPAM2S----", "dā"},               {"do", "VPAN------", "dare"},
    {"do", "VPPI1S----", ""},                 {"do", "VRPI3PN---", "data sunt"},
    // fīō, faciō's passive, is passive throughout.
    {"fio", "VPPI1S----", "fīō"},             {"fio", "VPPI3S----", "fit"},
    {"fio", "VPPN------", "fierī"},           {"fio", "VIPS1S----", "fierem"},
    {"fio", "VRPI3SN---", "factum est"},      {"fio", "VP-I1S----", ""},
    {"edo", "VPAI1S----", "edō"},
    {"edo", "VPAI2S----", "ēs"},              {"edo", "VPAI2S----", "edis"},
    {"edo", "VPAI3S----", "ēst"},             {"edo", "VPAN------", "ēsse"},
    {"edo", "VIAS3S----", "ēsset"},           {"edo", "VRAI1S----", "ēdī"},
    {"abeo", "VPAI3P----", "abeunt"},         {"abeo", "VRAI2S----", "abīstī"},
    {"abeo", "VPAN------", "abīre"},          {"redeo", "VPAI1S----", "redeō"},
    {"redeo", "VIAI1S----", "redībam"},       {"redeo", "VRAI1S----", "rediī"},
    {"absum", "VP-I1S----", "absum"},         {"absum", "VR-I1S----", "āfuī"},
    {"absum", "VP-N------", "abesse"},        {"adsum", "VP-I2S----", "ades"},
    {"adsum", "VR-I1S----", "adfuī"},         {"prosum", "VP-I3S----", "prōdest"},
    {"prosum", "VP-I1P----", "prōsumus"},     {"prosum", "VP-N------", "prōdesse"},
    {"audeo", "VPAI1S----", "audeō"},         {"audeo", "VPAN------", "audēre"},
    {"audeo", "VRDI1SM---", "ausus sum"},     {"audeo", "VRPI1SM---", ""},
    {"odi", "VRAI1S----", "ōdī"},             {"odi", "VRAN------", "ōdisse"},
    {"odi", "VFAP-SMnom", "ōsūrus"},          {"memini", "VRAI1S----", "meminī"},
    {"memini", "VFAM2S----", "mementō"},      {"memini", "VFAM2P----", "mementōte"},
    // The nouns and their locatives.
    {"domus", "NFSgen", "domūs"},             {"domus", "NFSdat", "domuī"},
    {"domus", "NFSabl", "domō"},              {"domus", "NFSloc", "domī"},
    {"domus", "NFPgen", "domuum"},            {"domus", "NFPgen", "domōrum"},
    {"domus", "NFPacc", "domōs"},             {"vis", "NFSacc", "vim"},
    {"vis", "NFSabl", "vī"},                  {"vis", "NFPnom", "vīrēs"},
    {"vis", "NFPgen", "vīrium"},              {"deus", "NMPnom", "dī"},
    {"deus", "NMPnom", "deī"},                {"deus", "NMPdat", "dīs"},
    {"deus", "NMPabl", "deīs"},               {"iuppiter", "NMSgen", "Iovis"},
    {"iuppiter", "NMSacc", "Iovem"},          {"castra", "NNPnom", "castra"},
    {"castra", "NNPgen", "castrōrum"},        {"castra", "NNSnom", ""},
    {"arma", "NNPabl", "armīs"},              {"roma", "NFSloc", "Rōmae"},
    {"roma", "NFPnom", ""},                   {"rus", "NNSloc", "rūrī"},
    {"rus", "NNSabl", "rūre"},                {"rus", "NNPvoc", "rūra"},
    {"nemo", "NMSgen", "nūllīus"},
    {"nemo", "NMSdat", "nēminī"},             {"nemo", "NMSacc", "nēminem"},
    {"nemo", "NMSabl", "nūllō"},              {"nihil", "NNSacc", "nihil"},
    // The pronominal adjectives and the numbers.
    {"unus", "APMSgen", "ūnīus"},             {"unus", "APFSdat", "ūnī"},
    {"unus", "APMPnom", ""},                  {"solus", "APFSgen", "sōlīus"},
    {"solus", "APMPnom", "sōlī"},             {"totus", "APNSdat", "tōtī"},
    {"nullus", "APMSgen", "nūllīus"},         {"ullus", "APFSacc", "ūllam"},
    {"alius", "APNSnom", "aliud"},            {"alius", "APNSacc", "aliud"},
    {"alius", "APMSgen", "alterīus"},         {"alius", "APMSdat", "aliī"},
    {"alter", "APMSnom", "alter"},            {"alter", "APFSgen", "alterīus"},
    {"uter", "APMSgen", "utrīus"},            {"uter", "APFSnom", "utra"},
    {"neuter", "APNSnom", "neutrum"},         {"neuter", "APMSvoc", ""},
    {"duo", "APMPacc", "duōs"},               {"duo", "APFPdat", "duābus"},
    {"tres", "APNPnom", "tria"},              {"tres", "APMPgen", "trium"},
    // The pronouns.
    {"quiadj", "PINSnom", "quod"},            {"quiadj", "PIFSnom", "quae"},
    {"quisque", "PTNSnom", "quidque"},        {"quisque", "PTMSacc", "quemque"},
    {"quisque", "PTFSnom", "quaeque"},        {"quisque", "PTNPnom", "quaeque"},
    {"quisque", "PTNPacc", "quaeque"},        {"quisque", "PTFPnom", "quaeque"},
    {"quisque", "PTMPnom", "quīque"},         {"quisque", "PTFPgen", "quārumque"},
    {"quisquam", "PTNSnom", "quicquam"},      {"quisquam", "PTMSgen", "cuiusquam"},
};

// One build serves the whole table. For each row the test finds the lemma by key, gathers the
// texts of its forms that carry the tag, and then looks for the expected text among them or
// requires that there are none.
TEST(LatinBuilder, TheParadigmsGiveTheirForms) {
  LatinBuilder builder(realSources(), quizRegexEngine());
  ASSERT_TRUE(builder.build()) << joined(builder.errors());
  EXPECT_GE(builder.formCount(), 8000);
  EXPECT_GE(builder.lemmas().size(), 170u);
  for (const ExpectedForm& expected : kExpectedForms) {
    // Starts at null again for each row, so that a key missing from the sources is reported and
    // not checked against the lemma of the row before.
    const LatinLemma* lemma = nullptr;
    for (const LatinLemma& candidate : builder.lemmas()) {
      // The pointer is used after this loop ends, so it relies on lemmas() handing out the
      // builder's own list and not a temporary copy.
      if (candidate.source.key == expected.lemma) lemma = &candidate;
    }
    // Has to stop the test, because the next loop dereferences the pointer.
    ASSERT_NE(lemma, nullptr) << expected.lemma;
    std::vector<std::string> forms;
    // Tags and forms are many to many: one form can carry several tags, and one tag can sit on
    // several forms. For amo and VRPN-SM--- the list holds both amātus esse and amātum esse, and
    // each satisfies its own row.
    for (const LatinForm& form : lemma->forms) {
      for (const std::string& tag : form.tags) {
        if (tag == expected.tag) forms.push_back(form.text);
      }
    }
    if (std::string(expected.form).empty()) {
      // Reading forms[0] in the message is fine although the list is expected to be empty: the
      // streamed part is evaluated only when the check fails, and then there is at least one form.
      EXPECT_TRUE(forms.empty()) << expected.lemma << " " << expected.tag << ": " << forms[0];
    } else {
      EXPECT_NE(std::find(forms.begin(), forms.end(), expected.form), forms.end())
          << expected.lemma << " " << expected.tag << " " << expected.form;
    }
  }
}

// Forms added at the end of a paradigm take new ids; the old forms keep theirs.
TEST(LatinBuilder, NewFormsLeaveTheOldIdsAlone) {
  LatinBuilder builder(realSources(), quizRegexEngine());
  ASSERT_TRUE(builder.build()) << joined(builder.errors());
  // The ids depend on the ranges in lemmas.txt. The lemma amo has 100-259 and then 8988-9075; the
  // first range holds 160 ids, so amō takes 100 and the 161st form, amātī estis, takes 8988, the
  // first id of the second range. Inserting a form in the middle of a paradigm would shift the ids
  // after it and fail here.
  const std::vector<std::tuple<const char*, int, const char*>> ids = {
      {"amo", 100, "amō"},         {"amo", 247, "amātū"},       {"amo", 248, "amātus sum"},
      {"amo", 8988, "amātī estis"}, {"duco", 1687, "dūc"},      {"hortor", 3425, "hortātū"},
      {"quidam", 6913, "quāsdam"}};
  for (const auto& expected : ids) {
    bool found = false;
    for (const LatinLemma& lemma : builder.lemmas()) {
      // Restricts the search to the named lemma, so an id that has moved to another lemma counts
      // as missing.
      if (lemma.source.key != std::get<0>(expected)) continue;
      for (const LatinForm& form : lemma.forms) {
        found = found || (form.id == std::get<1>(expected) && form.text == std::get<2>(expected));
      }
    }
    EXPECT_TRUE(found) << std::get<1>(expected) << " " << std::get<2>(expected);
  }
}

// One case of the parameterized test below: a single edit to one source file, and the complaint
// the builder must answer it with.
struct BrokenSource {
  // Serves as the printed value of the case and, through ruleName, as its test name. Rules must
  // therefore stay distinct after punctuation and spaces have become underscores, since GoogleTest
  // rejects duplicate names.
  const char* rule;
  // The name of the source file, used as the key into the source texts.
  const char* file;
  const char* from;  // "" appends to the file
  // Replaces the first occurrence of the text in from, and may be longer or shorter than it.
  const char* to;
  // Needs to be only a part of one of the builder's messages. This lets a row leave out details
  // that may change, such as the line number after "catalogue.txt:".
  const char* message;
};

// The edits quote the sources exactly, column spacing included, so realigning a table in
// data/latin means updating its rows here. One message also names a line, lemmas.txt:43, which
// moves when lines are added above amo. Some rows rest on counting: with the open range 9900 the
// ids run upward, so the 101st form, amāverat, gets 10000 and passes the limit of 9999. Likewise
// the nested groups g1 to g4 put the quiz deep four levels down, one more than allowed.
const BrokenSource kBrokenSources[] = {
    {"lemma ids are integers", "lemmas.txt", "amo       | 10001 |", "amo       | 1000l |",
     "lemmas.txt:43: the lemma id '1000l' is not an integer"},
    {"form ids are integers", "lemmas.txt", "| 10001 | 100-259 ", "| 10001 | 1e2-259 ",
     "the form ids '1e2-259 8988-9075' are not ranges"},
    {"only the last form id range is open", "lemmas.txt", "| 10001 | 100-259 ", "| 10001 | 100 ",
     "the form ids '100 8988-9075' are not ranges"},
    {"a lemma's form ids suffice for its forms", "lemmas.txt", "| 10001 | 100-259 8988-9075 |",
     "| 10001 | 100-259 |", "the form ids of amo are used up at amātī estis"},
    {"lemma ids lie above the fallback lemma", "lemmas.txt", "amo       | 10001 |",
     "amo       | 10000 |", "the lemma id 10000 is not above the fallback lemma 10000"},
    {"lemma ids are unique", "lemmas.txt", "laudo     | 10002 |", "laudo     | 10001 |",
     "the lemma id 10001 is twice"},
    {"form ids lie below 10000", "lemmas.txt", "| 10001 | 100-259 8988-9075 |", "| 10001 | 9900 |",
     "the form id 10000 of amāverat (amo) is not between 1 and 9999"},
    {"form ids are unique", "lemmas.txt", "| 10002 | 260-419 ", "| 10002 | 100-259 ",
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
    {"no mark follows a lemma picture", "catalogue.txt", "The verb <lemmaimg possum>",
     "The verbs <lemmaimg possum>, <lemmaimg eo> and <lemmaimg fero>",
     "the lemma picture of possum in the node possum is followed by ',', which its margin "
     "would set apart"},
    {"no heading goes on after a lemma picture", "catalogue.txt", "group | nouns | Nouns",
     "group | nouns | Nouns like <lemmaimg rosa>",
     "the lemma picture of rosa in the node nouns is followed by ':'"},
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
    {"a written-out lemma's principal parts are its forms", "lemmas.txt", "sum, esse, fuī,",
     "sum, esse, fūī,", "sum: the principal part 'fūī' is none of its forms"},
    {"a compound row gives one form of sum or six", "conjugations.txt", "| adj-us | esse\n",
     "| adj-us | esse est\n", "a compound row needs one form of sum or six, not 2"},
    {"a compound's table writes out its nominatives", "irregular.txt",
     "compound | VRPI | lāt | adj-us", "compound | VRPI | lāt | adj-er",
     "a compound needs a table of genders and numbers with written nominative endings"},
};

// GoogleTest finds this function by its name and by the namespace of the argument, so it must stay
// beside BrokenSource. Without it, a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BrokenSource& broken, std::ostream* out) { *out << broken.rule; }

// Has no state of its own; it only gives the cases their parameter type, which GetParam returns.
class LatinBuilderRefuses : public ::testing::TestWithParam<BrokenSource> {};

TEST_P(LatinBuilderRefuses, TheBrokenSourceWithItsMessage) {
  const BrokenSource& broken = GetParam();
  // A copy, because the shared texts are constant and every case has to start from the unedited
  // sources.
  LatinSourceTexts texts = realSources();
  // A reference into that copy, so the edit below reaches the texts that are handed to the
  // builder.
  std::string& text = texts[broken.file];
  // Appending needs a branch of its own: searching for "" would succeed at position 0 and put the
  // new text at the start of the file.
  if (std::string(broken.from).empty()) {
    text += broken.to;
  } else {
    // Only the first match is edited, so the quoted text must be specific enough to hit the
    // intended line. That is why the rows include neighbouring columns, such as the key and the id
    // together.
    size_t at = text.find(broken.from);
    // Reports a row whose quoted text is no longer in the sources. It must stop the test, because
    // replace throws when given npos as its position.
    ASSERT_NE(at, std::string::npos) << broken.from;
    text.replace(at, std::string(broken.from).size(), broken.to);
  }
  LatinBuilder builder(texts, quizRegexEngine());
  // Does not stop the test, so the messages are still searched and listed even if the build
  // unexpectedly succeeds.
  EXPECT_FALSE(builder.build());
  bool found = false;
  // One edit may break several rules at once, so the expected message may stand anywhere among the
  // errors, and further messages do no harm.
  for (const std::string& message : builder.errors()) found = found || message.find(broken.message) != std::string::npos;
  EXPECT_TRUE(found) << "no message '" << broken.message << "' among:\n" << joined(builder.errors());
}

// GoogleTest accepts only letters, digits and underscores in the name of a case, so each other
// character becomes one underscore. The rule ending in a "-choose" prompt, quotes included, ends
// as a___choose__prompt.
std::string ruleName(const ::testing::TestParamInfo<BrokenSource>& info) {
  std::string name;
  for (const char* c = info.param.rule; *c != '\0'; ++c) {
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold for bytes outside ASCII.
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  }
  return name;
}

// Makes a separate test of each row, so one failing rule does not hide the others. With ruleName a
// case is listed under its rule instead of its index, and its name survives when rows are added or
// reordered.
INSTANTIATE_TEST_SUITE_P(EveryRule, LatinBuilderRefuses, ::testing::ValuesIn(kBrokenSources),
                         ruleName);

}  // namespace
