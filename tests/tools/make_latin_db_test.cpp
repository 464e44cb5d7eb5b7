// The Latin language database that the build makes (db/latin of the build tree),
// read the way the program reads it: through the content environment and the
// quiz engine's lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "quiz/answer_options.h"
#include "quiz/app_seams.h"
#include "quiz/content_document.h"
#include "quiz/ifxenv.h"
#include "quiz/quiz_pages.h"
#include "quiz/quiz_catalogue.h"
#include "quiz/quiz_utils.h"
#include "quiz/tag_rules.h"
#include "stratos/storage/json_value.h"
#include "temp_folder.h"

namespace {

const char kLatin[] = "latin";

class LatinDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    setInstallationFolder(INSTALLATION_DIR);
    m_env.reset(new IFXEnv());
    setIFXEnv(m_env.get());
    ASSERT_TRUE(m_env->hasEdition(kLatin)) << makeDatabasePath(kLatin);
  }
  void TearDown() override {
    setIFXEnv(nullptr);
    m_env.reset();
  }

  // The id of the form text of the lemma with the key.
  std::string formId(const std::string& text, const std::string& lemma_key) {
    std::string lemma = findLemmaIdByText(kLatin, lemma_key);
    for (const std::string& id : getImageIds(kLatin)) {
      if (getImageText(kLatin, id) == text && getImageListEntry(kLatin, id, "lemma", false) == lemma) {
        return id;
      }
    }
    return "";
  }

  std::unique_ptr<IFXEnv> m_env;
};

// What the start page makes of a quiz's description for its quiz_name field.
std::string sanitizedName(const std::string& text) {
  std::string name = text;
  for (char& c : name) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (!((byte >= '0' && byte <= '9') || byte >= 'A')) c = '_';
  }
  return name;
}

// The quiz whose description the start page turns into name, or null.
const JSONValue* findQuiz(const std::string& name) {
  std::vector<const JSONValue*> pending;
  for (const JSONValue* node : getQuizCategories(kLatin)->getList()) pending.push_back(node);
  while (!pending.empty()) {
    const JSONValue* node = pending.back();
    pending.pop_back();
    if (node->getObjectValue("type")->getString() == "exercise_container") {
      if (sanitizedName(node->getObjectValue("description")->getString()) == name) return node;
      continue;
    }
    for (const JSONValue* child : node->getObjectValue("content")->getList()) pending.push_back(child);
  }
  return nullptr;
}

struct CatalogueExercise {
  std::string quiz;  // the anchor of the quiz that holds it
  std::string pattern;
  std::string expression;
  std::string description;
  std::string title;  // the descriptions of its groups, its quiz and its own, joined by ": "
};

// Every exercise of the catalogue, in catalogue order.
std::vector<CatalogueExercise> catalogueExercises() {
  std::vector<CatalogueExercise> exercises;
  std::vector<std::pair<const JSONValue*, std::string>> pending;  // with the title above it
  const JSONValue::List& top = getQuizCategories(kLatin)->getList();
  for (auto it = top.rbegin(); it != top.rend(); ++it) pending.emplace_back(*it, "");
  while (!pending.empty()) {
    const JSONValue* node = pending.back().first;
    const std::string title =
        pending.back().second + node->getObjectValue("description")->getString() + ": ";
    pending.pop_back();
    const JSONValue::List& content = node->getObjectValue("content")->getList();
    if (node->getObjectValue("type")->getString() != "exercise_container") {
      for (auto it = content.rbegin(); it != content.rend(); ++it) pending.emplace_back(*it, title);
      continue;
    }
    for (const JSONValue* exercise : content) {
      const std::string description = exercise->getObjectValue("description")->getString();
      exercises.push_back({node->getObjectValue("anchor")->getString(),
                           exercise->getObjectValue("pattern")->getString(),
                           exercise->getObjectValue("exercise")->getString(), description,
                           title + description});
    }
  }
  return exercises;
}

// A pattern of the catalogue: alternatives of tag characters and "." for any one.
class TagPattern {
 public:
  explicit TagPattern(const std::string& pattern) : m_alternatives(splitPatternAlternatives(pattern)) {}
  bool matches(const std::string& tag) const {  // tag without colons
    for (const std::string& alternative : m_alternatives) {
      if (alternative.size() != tag.size()) continue;
      size_t i = 0;
      while (i < tag.size() && (alternative[i] == '.' || alternative[i] == tag[i])) ++i;
      if (i == tag.size()) return true;
    }
    return false;
  }

 private:
  std::list<std::string> m_alternatives;
};

// Every form's tags without colons, by form id.
std::map<std::string, std::vector<std::string>> formTags() {
  std::map<std::string, std::vector<std::string>> forms;
  for (const std::string& id : getImageIds(kLatin)) {
    for (const std::string& tag : getCorrectTags(kLatin, id)) {
      forms[id].push_back(tag.substr(1, tag.size() - 2));
    }
  }
  return forms;
}

// What a question of the exercise offers: the asked form's tags that the pattern
// matches are right; the wrong options come from the tags the pattern matches in
// any form.
struct ExerciseOptions {
  std::map<std::string, std::vector<std::string>> right;  // by asked form id
  std::set<std::string> offered;
};

ExerciseOptions optionsOf(const CatalogueExercise& exercise,
                          const std::map<std::string, std::vector<std::string>>& forms) {
  ExerciseOptions options;
  TagPattern pattern(exercise.pattern);
  std::list<std::string> asked;
  getCandidateForms(kLatin, exercise.pattern, exercise.expression, asked);
  for (const std::string& id : asked) options.right[id];
  for (const auto& form : forms) {
    auto right = options.right.find(form.first);
    for (const std::string& tag : form.second) {
      if (!pattern.matches(tag)) continue;
      options.offered.insert(tag);
      if (right != options.right.end()) right->second.push_back(tag);
    }
  }
  return options;
}

// The categories in which two tags differ ("" for the part of speech); each code's
// fields are read once.
class TagFields {
 public:
  std::set<std::string> differing(const std::string& a, const std::string& b) {
    std::string code = getPosFromTags(kLatin, ":" + a + ":");
    if (code != getPosFromTags(kLatin, ":" + b + ":")) return {""};
    std::vector<std::pair<std::string, size_t>>& fields = m_fields[code];
    if (fields.empty()) {
      for (const std::string& category : getTagStructureList(kLatin, "tag_sequence", code)) {
        fields.emplace_back(category, getTagStructureList(kLatin, "tag_options", category).front().size());
      }
    }
    std::set<std::string> categories;
    size_t at = code.size();
    for (const auto& field : fields) {
      if (a.compare(at, field.second, b, at, field.second) != 0) categories.insert(field.first);
      at += field.second;
    }
    return categories;
  }

 private:
  std::map<std::string, std::vector<std::pair<std::string, size_t>>> m_fields;
};

// What a grammar says of a written form, worked out here from the forms' tags and
// the rules of the grammar that the tags leave implicit, not from the engine's
// rules: the learner sees only the spelling, so an analysis is true of a form when a
// form of the same spelling has it, when the grammar gives the spelling it, or when
// it names less than one of those (leaves blank a field that they fill).
class GrammarReference {
 public:
  enum Truth {
    kOwnTag,          // a tag of the form itself
    kHomograph,       // a tag of another form of the same spelling
    kActiveForm,      // the active of a deponent's or sum's participle, gerund, ...
    kUmEsse,          // -um esse as the masculine (accusative) singular
    kPluralVocative,  // a noun's plural vocative, which is its nominative
    kLessExact,       // names less than a true analysis
  };
  static constexpr Truth kKinds[] = {kHomograph, kActiveForm, kUmEsse, kPluralVocative,
                                     kLessExact};
  static const char* name(Truth truth) {
    switch (truth) {
      case kHomograph: return "homographs of two lemmas";
      case kActiveForm: return "deponents' and sum's active forms";
      case kUmEsse: return "-um esse as masculine";
      case kPluralVocative: return "a missing plural vocative";
      case kLessExact: return "less exact tags";
      default: return "own tags";
    }
  }

  explicit GrammarReference(const std::map<std::string, std::vector<std::string>>& forms)
      : m_forms(forms) {
    for (const auto& form : forms) {
      const std::string spelling = getImageText(kLatin, form.first);
      m_spelling[form.first] = spelling;
      for (const std::string& tag : form.second) {
        m_bySpelling[spelling].insert(tag);
        if (m_tags.insert(tag).second) m_blankings[codeOf(tag)].insert(blanksOf(tag));
      }
    }
  }

  // Every tag that some form of the database has and that is true of the form,
  // with how it is known.
  const std::map<std::string, Truth>& trueTagsOf(const std::string& id) {
    auto known = m_true.find(id);
    if (known != m_true.end()) return known->second;
    std::map<std::string, Truth> tags;
    for (const auto& analysis : analysesOf(id)) {
      if (m_tags.count(analysis.first) != 0) tags.insert(analysis);
    }
    // What names less: an analysis with more of its fields blank, as the tags of
    // the database blank them.
    for (const auto& analysis : analysesOf(id)) {
      const std::string& tag = analysis.first;
      const std::string code = codeOf(tag);
      const unsigned blanks = blanksOf(tag);
      for (unsigned blanking : m_blankings[code]) {
        if ((blanking & blanks) != blanks || blanking == blanks) continue;
        const std::string vaguer = blanked(tag, code, blanking);
        if (m_tags.count(vaguer) != 0) tags.emplace(vaguer, kLessExact);
      }
    }
    return m_true[id] = std::move(tags);
  }

 private:
  // Every analysis the grammar gives the form's spelling, with how it is known.
  std::map<std::string, Truth> analysesOf(const std::string& id) {
    std::map<std::string, Truth> analyses;
    const std::string& spelling = m_spelling[id];
    for (const std::string& tag : m_forms.at(id)) analyses.emplace(tag, kOwnTag);
    for (const std::string& tag : m_bySpelling[spelling]) analyses.emplace(tag, kHomograph);
    // The participles in -ns and -ūrus, the future infinitive, the gerund and the
    // supine are active forms, a deponent's and sum's as well.
    std::vector<std::string> derived;
    for (const auto& analysis : analyses) {
      const std::string& t = analysis.first;
      if (t[0] != 'V' || (t[2] != 'D' && t[2] != '-')) continue;
      const bool participle = t[3] == 'P' && (t[1] == 'P' || t[1] == 'F');
      if (participle || t[3] == 'G' || t[3] == 'U' || (t[1] == 'F' && t[3] == 'N')) {
        derived.push_back(t.substr(0, 2) + "A" + t.substr(3));
      }
    }
    for (const std::string& tag : derived) analyses.emplace(tag, kActiveForm);
    // -um esse is also the masculine accusative singular, the subject of an
    // infinitive in indirect statement; the tags of an infinitive carry no case.
    const std::string um_esse = "um esse";
    derived.clear();
    if (spelling.size() > um_esse.size() &&
        spelling.compare(spelling.size() - um_esse.size(), um_esse.size(), um_esse) == 0) {
      for (const auto& analysis : analyses) {
        const std::string& t = analysis.first;
        if (t[0] == 'V' && t[3] == 'N' && t[5] == 'S' && t[6] == 'N') {
          derived.push_back(t.substr(0, 6) + "M" + t.substr(7));
        }
      }
    }
    for (const std::string& tag : derived) analyses.emplace(tag, kUmEsse);
    // A noun's plural vocative is its nominative.
    derived.clear();
    for (const auto& analysis : analyses) {
      const std::string& t = analysis.first;
      if (t.size() == 6 && t[0] == 'N' && t[2] == 'P' && t.compare(3, 3, "nom") == 0) {
        derived.push_back(t.substr(0, 3) + "voc");
      }
    }
    for (const std::string& tag : derived) analyses.emplace(tag, kPluralVocative);
    return analyses;
  }

  static std::string codeOf(const std::string& tag) {
    return getPosFromTags(kLatin, ":" + tag + ":");
  }

  const std::vector<size_t>& widthsOf(const std::string& code) {
    std::vector<size_t>& widths = m_widths[code];
    if (widths.empty()) {
      for (const std::string& category : getTagStructureList(kLatin, "tag_sequence", code)) {
        widths.push_back(getTagStructureList(kLatin, "tag_options", category).front().size());
      }
    }
    return widths;
  }

  // The fields of tag without a value, one bit each in field order.
  unsigned blanksOf(const std::string& tag) {
    const std::string code = codeOf(tag);
    unsigned blanks = 0;
    size_t at = code.size();
    unsigned bit = 1;
    for (size_t width : widthsOf(code)) {
      if (tag.compare(at, width, std::string(width, '-')) == 0) blanks |= bit;
      at += width;
      bit <<= 1;
    }
    return blanks;
  }

  // tag with the fields of blanks made blank.
  std::string blanked(std::string tag, const std::string& code, unsigned blanks) {
    size_t at = code.size();
    unsigned bit = 1;
    for (size_t width : widthsOf(code)) {
      if ((blanks & bit) != 0) tag.replace(at, width, std::string(width, '-'));
      at += width;
      bit <<= 1;
    }
    return tag;
  }

  const std::map<std::string, std::vector<std::string>>& m_forms;
  std::map<std::string, std::string> m_spelling;              // by form id
  std::map<std::string, std::set<std::string>> m_bySpelling;  // every form's tags
  std::set<std::string> m_tags;                               // of every form
  std::map<std::string, std::set<unsigned>> m_blankings;      // the blank fields, by code
  std::map<std::string, std::vector<size_t>> m_widths;        // by code
  std::map<std::string, std::map<std::string, Truth>> m_true;  // by form id
};

TEST_F(LatinDatabase, TheQuickStartAsksThePresentIndicativeOfSum) {
  const std::vector<std::pair<std::string, std::string>> forms = {
      {"2322", "sum"}, {"1961", "es"}, {"1960", "est"}, {"1959", "sumus"}, {"902", "estis"},
      {"904", "sunt"}};
  const char* const persons[] = {"1S", "2S", "3S", "1P", "2P", "3P"};
  std::string sum = findLemmaIdByText(kLatin, "sum");
  ASSERT_FALSE(sum.empty());
  for (size_t i = 0; i < forms.size(); ++i) {
    const std::string& id = forms[i].first;
    EXPECT_EQ(getImageText(kLatin, id), forms[i].second);
    EXPECT_NE(getFormTags(kLatin, id).find(std::string(":VP-I") + persons[i] + "----:"),
              std::string::npos) << id;
    EXPECT_EQ(getLemmaIdOfForm(kLatin, std::stoi(id)), sum);
  }
  EXPECT_EQ(describeTag(kLatin, ":VP-I1S----:"), "verb, present, indicative, first person, singular");

  const JSONValue* quiz = findQuiz("The_verb__sum__in_the_indicative");
  ASSERT_NE(quiz, nullptr);
  const JSONValue* present = nullptr;
  for (const JSONValue* exercise : quiz->getObjectValue("content")->getList()) {
    if (exercise->getObjectValue("pattern")->getString() == "VP-I......") present = exercise;
  }
  ASSERT_NE(present, nullptr);
  std::list<std::string> candidates;
  getCandidateForms(kLatin, "VP-I......", present->getObjectValue("exercise")->getString(), candidates);
  EXPECT_EQ(std::set<std::string>(candidates.begin(), candidates.end()),
            (std::set<std::string>{"2322", "1961", "1960", "1959", "902", "904"}));
}

TEST_F(LatinDatabase, TheFallbackLemmaHasMetadataButIsNoLemma) {
  EXPECT_FALSE(getImageText(kLatin, "10000").empty());
  std::list<std::string> lemmas = getLemmaIds(kLatin);
  EXPECT_EQ(std::find(lemmas.begin(), lemmas.end(), "10000"), lemmas.end());
  for (const std::string& id : lemmas) EXPECT_GT(std::stoi(id), 10000);
  // Lemma markup of an unknown lemma falls back to it; a known key is found.
  EXPECT_EQ(findLemmaIdByText(kLatin, "nolemma"), "");
  EXPECT_EQ(getImageText(kLatin, findLemmaIdByText(kLatin, "amo")), "amō");
  EXPECT_EQ(getLemmaGloss(kLatin, findLemmaIdByText(kLatin, "amo")), "to love");
}

TEST_F(LatinDatabase, IdenticalFormsOfALemmaMergeTheirAnalyses) {
  std::string rosae = formId("rosae", "rosa");
  ASSERT_FALSE(rosae.empty());
  EXPECT_EQ(getFormTags(kLatin, rosae), ":NFSgen:NFSdat:NFPnom:NFPvoc:");
  EXPECT_EQ(getCorrectTags(kLatin, rosae).size(), 4u);
  EXPECT_EQ(describeTag(kLatin, ":NFSgen:"), "noun, feminine, singular, genitive");
  // A form that two moods share: the passive imperative and the infinitive.
  std::string amare = formId("amāre", "amo");
  EXPECT_EQ(getFormTags(kLatin, amare), ":VPPM2S----:VPAN------:");
}

TEST_F(LatinDatabase, HoldsTheCoverageOfAFirstYearCourse) {
  int32_t forms = 0;
  int32_t lemmas = 0;
  getImageListStats(kLatin, forms, lemmas);
  EXPECT_GE(forms, 8000);
  EXPECT_GE(lemmas, 170);
  int32_t quizzes = 0;
  int32_t quizzable = 0;
  computeQuizStats(kLatin, quizzes, quizzable);
  EXPECT_GE(quizzes, 30);
  EXPECT_EQ(quizzable, forms);
  for (const std::string& id : getImageIds(kLatin)) EXPECT_LT(std::stoi(id), 10000) << id;
}

TEST_F(LatinDatabase, TheTwoWordFormsAndTheLocativeAreAskedAndDescribed) {
  std::string amatus = formId("amātus sum", "amo");
  ASSERT_FALSE(amatus.empty());
  EXPECT_EQ(getFormTags(kLatin, amatus), ":VRPI1SM---:");
  EXPECT_EQ(describeTag(kLatin, ":VRPI1SM---:"),
            "verb, perfect, passive, indicative, first person, singular, masculine");
  EXPECT_EQ(describeTag(kLatin, ":VFDN-PF---:"),
            "verb, future, deponent, infinitive, plural, feminine");
  std::list<std::string> candidates;
  getCandidateForms(kLatin, "VRPI......", "V1-.*", candidates);
  EXPECT_NE(std::find(candidates.begin(), candidates.end(), amatus), candidates.end());
  EXPECT_EQ(candidates.size(), 4u * 18u);  // four verbs, three genders of six persons
  std::string domi = formId("domī", "domus");
  EXPECT_EQ(getFormTags(kLatin, domi), ":NFSloc:");
  EXPECT_EQ(describeTag(kLatin, ":NFSloc:"), "noun, feminine, singular, locative");
  // The full parse offers the locative among the cases.
  std::unique_ptr<JSONValue> groups(makeFullParseChoices(kLatin, std::stoi(domi), "N..loc"));
  ASSERT_NE(groups, nullptr);
  const JSONValue* cases = groups->getList().back();
  EXPECT_EQ(cases->getObjectValue("name")->getString(), "case");
  EXPECT_EQ(cases->getObjectValue("choices")->getList().back()->getObjectValue("value")->getString(),
            "loc");
}

// The perfect passive system is its finite forms and its infinitive; the participle
// is asked with the participles.
TEST_F(LatinDatabase, ThePerfectPassiveQuizzesAskNoParticiple) {
  const std::vector<std::pair<std::string, std::string>> exercises = {
      {"perfect-passive-first", "All perfect passive forms"},
      {"perfect-passive-second", "All perfect passive forms"},
      {"perfect-passive-third", "All perfect passive forms"},
      {"perfect-passive-mixed", "All perfect passive forms"},
      {"perfect-passive-fourth", "All perfect passive forms"},
      {"perfect-passive-irregular", "All perfect passive forms"},
      {"deponent-perfects", "All perfect forms, with audeō"},
      {"audeo", "Perfect system"}};
  std::vector<CatalogueExercise> catalogue = catalogueExercises();
  std::map<std::string, std::vector<std::string>> forms = formTags();
  for (const auto& wanted : exercises) {
    SCOPED_TRACE(wanted.first + ": " + wanted.second);
    auto exercise = std::find_if(catalogue.begin(), catalogue.end(), [&](const CatalogueExercise& e) {
      return e.quiz == wanted.first && e.description == wanted.second;
    });
    ASSERT_NE(exercise, catalogue.end());
    std::set<char> moods;
    for (const auto& form : optionsOf(*exercise, forms).right) {
      for (const std::string& tag : form.second) {
        moods.insert(tag[3]);  // a verb tag: V, tense, voice, mood, ...
        EXPECT_TRUE(tag[3] == 'I' || tag[3] == 'S' || tag[3] == 'N')
            << getImageText(kLatin, form.first) << " " << tag;
      }
    }
    EXPECT_EQ(moods, (std::set<char>{'I', 'S', 'N'}));
  }
}

// A question's options tell the forms apart: some option is wrong (unless four are
// right), and not every wrong one differs from the right ones in gender alone.
TEST_F(LatinDatabase, EveryExerciseOffersWrongOptionsThatTestTheForm) {
  std::map<std::string, std::vector<std::string>> forms = formTags();
  TagFields fields;
  for (const CatalogueExercise& exercise : catalogueExercises()) {
    SCOPED_TRACE(exercise.quiz + ": " + exercise.description);
    ExerciseOptions options = optionsOf(exercise, forms);
    ASSERT_FALSE(options.right.empty());
    bool any_wrong = false;
    bool only_gender = true;
    for (const auto& form : options.right) {
      const std::vector<std::string>& right = form.second;
      size_t wrong = 0;
      for (const std::string& tag : options.offered) {
        if (std::find(right.begin(), right.end(), tag) != right.end()) continue;
        ++wrong;
        any_wrong = true;
        if (!only_gender) continue;
        bool beside_gender = true;
        for (const std::string& r : right) {
          beside_gender = beside_gender && fields.differing(tag, r) != std::set<std::string>{"gender"};
        }
        only_gender = !beside_gender;
      }
      EXPECT_TRUE(wrong > 0 || right.size() >= 4)
          << getImageText(kLatin, form.first) << " has no wrong option";
    }
    EXPECT_FALSE(any_wrong && only_gender) << "every wrong option differs only in gender";
  }
}

// Every multiple-choice question of every exercise, with its options drawn from the
// seeded random source as the question page draws them and judged as the answer
// page judges them: a question offers a wrong option whenever the pattern has one
// for the form (a tag that the pattern matches in some form and that is false of the
// form shown), and no option true of the form shown is judged wrong.
TEST_F(LatinDatabase, EveryQuestionOffersAWrongOptionAndNoTrueOneAsWrong) {
  const std::map<std::string, std::vector<std::string>> forms = formTags();
  GrammarReference grammar(forms);
  std::srand(1);
  int pages = 0;
  int without_wrong = 0;
  std::map<GrammarReference::Truth, int> true_wrong;  // by kind
  int reported = 0;
  auto report = [&](const std::string& text) {
    if (++reported <= 20) ADD_FAILURE() << text;
  };
  std::map<std::string, std::set<std::string>> offered_by_pattern;
  // The verdict on an option depends only on the form's tags: it is asked once for
  // each tag list text and option.
  std::map<std::pair<std::string, std::string>, bool> right;
  for (const CatalogueExercise& exercise : catalogueExercises()) {
    std::list<std::string> asked;
    getCandidateForms(kLatin, exercise.pattern, exercise.expression, asked);
    auto offered = offered_by_pattern.find(exercise.pattern);
    if (offered == offered_by_pattern.end()) {
      offered =
          offered_by_pattern.emplace(exercise.pattern, optionsOf(exercise, forms).offered).first;
    }
    QuizParams params = {{"right_answers", "0"}, {"no_of_answers", "0"},
                         {"quiz_kind", "multiplechoice"}, {"question_array", exercise.pattern}};
    for (const std::string& id : asked) {
      ++pages;
      params["question_image_number"] = id;
      const std::map<std::string, GrammarReference::Truth>& true_tags = grammar.trueTagsOf(id);
      const bool wrong_exists =
          std::any_of(offered->second.begin(), offered->second.end(),
                      [&](const std::string& tag) { return true_tags.count(tag) == 0; });
      const std::string where =
          exercise.quiz + ": " + exercise.description + ": " + getImageText(kLatin, id);
      bool page_wrong = false;
      for (const std::string& option : pickAnswerOptions(kLatin, id, exercise.pattern, 4)) {
        const std::pair<std::string, std::string> asked_option(getFormTags(kLatin, id), option);
        auto verdict = right.find(asked_option);
        if (verdict == right.end()) {
          params["choice"] = option;
          verdict = right.emplace(asked_option,
                                  judgeAnswer(kLatin, params) == AnswerVerdict::kRight).first;
        }
        if (verdict->second) continue;
        page_wrong = true;
        auto truth = true_tags.find(option.substr(1, option.size() - 2));
        if (truth == true_tags.end()) continue;
        ++true_wrong[truth->second];
        report(where + " offers " + describeTag(kLatin, option) + " (" +
               GrammarReference::name(truth->second) + "), judged wrong");
      }
      if (!page_wrong && wrong_exists) {
        ++without_wrong;
        report(where + " offers no wrong option");
      }
    }
  }
  std::cout << "pages " << pages << ", without a wrong option where one exists " << without_wrong
            << "\ntrue options judged wrong:\n";
  for (GrammarReference::Truth kind : GrammarReference::kKinds) {
    std::cout << "  " << GrammarReference::name(kind) << ": " << true_wrong[kind] << "\n";
  }
  EXPECT_EQ(without_wrong, 0);
  EXPECT_EQ(reported - without_wrong, 0) << "true options judged wrong";
}

// The options a question may draw as wrong are the distractors that the spelling
// shown does not admit: every analysis that the grammar gives the spelling (every
// tag of the database true of it) is admitted, so that none is ever offered as wrong,
// whichever the exercise and however the options fall.
TEST_F(LatinDatabase, TheSpellingShownAdmitsEveryAnalysisTheGrammarGivesIt) {
  const std::map<std::string, std::vector<std::string>> forms = formTags();
  GrammarReference grammar(forms);
  std::map<GrammarReference::Truth, int> refused;  // by kind
  int reported = 0;
  for (const auto& form : forms) {
    const SpellingAnalyses shown(kLatin, form.first);
    for (const auto& tag : grammar.trueTagsOf(form.first)) {
      if (shown.admits(":" + tag.first + ":")) continue;
      ++refused[tag.second];
      if (++reported <= 20) {
        ADD_FAILURE() << getImageText(kLatin, form.first) << " is "
                      << describeTag(kLatin, ":" + tag.first + ":") << " ("
                      << GrammarReference::name(tag.second) << ")";
      }
    }
  }
  std::cout << "analyses true of a form and not admitted:\n";
  for (GrammarReference::Truth kind : GrammarReference::kKinds) {
    std::cout << "  " << GrammarReference::name(kind) << ": " << refused[kind] << "\n";
  }
  EXPECT_EQ(reported, 0);
}

// ASCII letters in lower case; the other bytes as they are.
std::string lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// True when text holds word with no ASCII letter right before or after it.
bool holdsWord(const std::string& text, const std::string& word) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || !letter(text[at - 1])) && (end == text.size() || !letter(text[end]))) {
      return true;
    }
  }
  return false;
}

// A title (with the titles of its quiz and groups) names what its exercise asks: a
// field that every alternative of the pattern fixes to one value, so that forms of
// the exercise's lemmas that differ there alone are left out, is named (the locative
// quiz asks the singular only), and an exercise whose own title speaks of the
// infinitive or the participle in the singular asks one tense of it.
TEST_F(LatinDatabase, EveryTitleNamesWhatItsExerciseAsks) {
  const std::map<std::string, std::vector<std::string>> forms = formTags();
  std::map<std::string, std::vector<std::string>> forms_of_lemma;
  for (const auto& form : forms) {
    forms_of_lemma[getImageListEntry(kLatin, form.first, "lemma", false)].push_back(form.first);
  }
  for (const CatalogueExercise& exercise : catalogueExercises()) {
    SCOPED_TRACE(exercise.title);
    const std::string title = lowered(exercise.title);
    std::list<std::string> asked_list;
    getCandidateForms(kLatin, exercise.pattern, exercise.expression, asked_list);
    const std::set<std::string> asked(asked_list.begin(), asked_list.end());
    std::set<std::string> lemmas;
    for (const std::string& id : asked) {
      lemmas.insert(getImageListEntry(kLatin, id, "lemma", false));
    }
    const std::list<std::string> alternatives = splitPatternAlternatives(exercise.pattern);
    const std::string code = getPosFromTags(kLatin, ":" + alternatives.front() + ":");
    size_t at = code.size();
    for (const std::string& category : getTagStructureList(kLatin, "tag_sequence", code)) {
      const size_t width = getTagStructureList(kLatin, "tag_options", category).front().size();
      const std::string value = alternatives.front().substr(at, width);
      bool fixed = value.find_first_not_of("-.") != std::string::npos;
      std::string widened;
      for (const std::string& alternative : alternatives) {
        fixed = fixed && alternative.compare(at, width, value) == 0;
        widened += (widened.empty() ? "" : "|") + alternative.substr(0, at) +
                   std::string(width, '.') + alternative.substr(at + width);
      }
      at += width;
      if (!fixed) continue;
      const TagPattern wider(widened);
      bool left_out = false;
      for (const std::string& lemma : lemmas) {
        for (const std::string& id : forms_of_lemma[lemma]) {
          if (asked.count(id) != 0) continue;
          for (const std::string& tag : forms.at(id)) left_out = left_out || wider.matches(tag);
        }
      }
      const std::string name = lowered(getLanguageString(kLatin, category + "-" + value));
      EXPECT_TRUE(!left_out || holdsWord(title, name) || holdsWord(title, name + "s"))
          << "asks the " << name << " only";
    }
    const TagPattern pattern(exercise.pattern);
    for (const char* mood : {"N", "P"}) {
      const std::string name = lowered(getLanguageString(kLatin, std::string("mood-") + mood));
      if (code != "V" || !holdsWord(lowered(exercise.description), name)) continue;
      std::set<char> tenses;
      for (const std::string& id : asked) {
        for (const std::string& tag : forms.at(id)) {
          if (pattern.matches(tag) && tag[3] == mood[0]) tenses.insert(tag[1]);
        }
      }
      EXPECT_LE(tenses.size(), 1u) << "asks " << tenses.size() << " tenses of the " << name;
    }
  }
}

// The locative set against the cases of place from and to, of the same nouns.
TEST_F(LatinDatabase, TheLocativeQuizOffersTheOtherCasesOfTheSameNouns) {
  std::map<std::string, std::vector<std::string>> forms = formTags();
  TagFields fields;
  int locatives = 0;
  for (const CatalogueExercise& exercise : catalogueExercises()) {
    if (exercise.quiz != "locative") continue;
    SCOPED_TRACE(exercise.description);
    ExerciseOptions options = optionsOf(exercise, forms);
    for (const auto& form : options.right) {
      ASSERT_EQ(form.second.size(), 1u) << getImageText(kLatin, form.first);
      const std::string& right = form.second.front();
      locatives += right.substr(3) == "loc" ? 1 : 0;
      for (const std::string& tag : options.offered) {
        if (tag == right) continue;
        EXPECT_EQ(fields.differing(tag, right), (std::set<std::string>{"case"}))
            << getImageText(kLatin, form.first) << " " << right << " beside " << tag;
      }
    }
  }
  EXPECT_EQ(locatives, 3);  // domī, Rōmae, rūrī
}

// One convention of voice through a paradigm: fīō, faciō's passive, is passive in
// every form; sum has no voice, and its participle and future infinitive are those
// of the active besides.
TEST_F(LatinDatabase, ALemmaKeepsOneVoiceThroughItsForms) {
  const std::vector<std::pair<std::string, char>> lemmas = {{"fio", 'P'}, {"sum", '-'}};
  for (const auto& lemma : lemmas) {
    std::string lemma_id = findLemmaIdByText(kLatin, lemma.first);
    ASSERT_FALSE(lemma_id.empty()) << lemma.first;
    int forms = 0;
    int active = 0;
    for (const std::string& id : getImageIds(kLatin)) {
      if (getImageListEntry(kLatin, id, "lemma", false) != lemma_id) continue;
      ++forms;
      bool of_the_lemma = false;
      for (const std::string& tag : getCorrectTags(kLatin, id)) {  // :V, tense, voice, mood
        of_the_lemma = of_the_lemma || tag[3] == lemma.second;
        const bool active_form = tag[4] == 'P' || (tag[2] == 'F' && tag[4] == 'N');
        if (tag[3] == lemma.second) continue;
        EXPECT_TRUE(lemma.first == "sum" && tag[3] == 'A' && active_form)
            << getImageText(kLatin, id) << " " << tag;
        ++active;
      }
      EXPECT_TRUE(of_the_lemma) << getImageText(kLatin, id);
    }
    EXPECT_GT(forms, 40) << lemma.first;
    EXPECT_EQ(active > 0, lemma.first == "sum") << lemma.first;
  }
}

TEST_F(LatinDatabase, StoresThePicturesAsBase64PNG) {
  for (const char* name : {"trophy.png", "Button-Latin.png", "toolbar_background.png",
                           "left_arrow.png", "right_arrow.png", "home.png", "latin.png",
                           "toolbar_program_icon.png", "about_author.png", "about_editor.png"}) {
    std::vector<unsigned char> bytes;
    base64Decode(m_env->getImageData(name), bytes);
    ASSERT_GE(bytes.size(), 8u) << name;
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "\x89PNG\r\n\x1a\n") << name;
  }
}

// The user's guide writes Latin forms in italics; each is written as the program shows
// it, with its macrons.
TEST_F(LatinDatabase, TheUsersGuideWritesItsFormsAsTheProgramShowsThem) {
  std::set<std::string> shown;
  for (const std::string& id : getImageIds(kLatin)) shown.insert(getImageText(kLatin, id));
  size_t forms = 0;
  for (const auto& entry : std::filesystem::directory_iterator(USERS_GUIDE_DIR)) {
    if (entry.path().extension() != ".html") continue;
    const std::string page = entry.path().filename().string();
    const std::string text = readFileBytes(entry.path().string());
    for (size_t at = text.find("<i>"); at != std::string::npos; at = text.find("<i>", at + 1)) {
      const size_t end = text.find("</i>", at);
      ASSERT_NE(end, std::string::npos) << page;
      const std::string form = text.substr(at + 3, end - at - 3);
      EXPECT_EQ(shown.count(form), 1u) << page << ": " << form;
      ++forms;
    }
  }
  EXPECT_GT(forms, 0u);
}

TEST(LatinDatabaseFile, IsKeyedAndOpensOnlyWithTheKey) {
  std::string path = std::string(INSTALLATION_DIR) + "db/latin";
  std::string bytes = readFileBytes(path);
  ASSERT_GT(bytes.size(), 4096u);
  EXPECT_EQ(bytes.substr(0, 16), std::string("SQLite format 3\0", 16));
  EXPECT_EQ(bytes.find("imagelist"), std::string::npos);
  IFXEnv wrong_key(std::string("\x01\x02\x03\x04\x05\x06\x07", 7));
  wrong_key.loadDatabase(path);
  EXPECT_FALSE(wrong_key.hasEdition(kLatin));
}

TEST(LatinDatabaseFile, TheAnswerSoundIsAWaveFile) {
  std::string bytes = readFileBytes(std::string(INSTALLATION_DIR) + "art/correct_answer.wav");
  ASSERT_GT(bytes.size(), 44u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
}

}  // namespace
