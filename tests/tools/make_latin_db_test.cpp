// The Latin language database that the build makes (db/latin of the build tree),
// read the way the program reads it: through the content environment and the
// quiz engine's lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "quiz/answer_options.h"
#include "quiz/app_seams.h"
#include "quiz/content_document.h"
#include "quiz/ifxenv.h"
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
};

// Every exercise of the catalogue, in catalogue order.
std::vector<CatalogueExercise> catalogueExercises() {
  std::vector<CatalogueExercise> exercises;
  std::vector<const JSONValue*> pending;
  const JSONValue::List& top = getQuizCategories(kLatin)->getList();
  for (auto it = top.rbegin(); it != top.rend(); ++it) pending.push_back(*it);
  while (!pending.empty()) {
    const JSONValue* node = pending.back();
    pending.pop_back();
    const JSONValue::List& content = node->getObjectValue("content")->getList();
    if (node->getObjectValue("type")->getString() != "exercise_container") {
      for (auto it = content.rbegin(); it != content.rend(); ++it) pending.push_back(*it);
      continue;
    }
    for (const JSONValue* exercise : content) {
      exercises.push_back({node->getObjectValue("anchor")->getString(),
                           exercise->getObjectValue("pattern")->getString(),
                           exercise->getObjectValue("exercise")->getString(),
                           exercise->getObjectValue("description")->getString()});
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
// every form; sum has no voice.
TEST_F(LatinDatabase, ALemmaKeepsOneVoiceThroughItsForms) {
  const std::vector<std::pair<std::string, char>> lemmas = {{"fio", 'P'}, {"sum", '-'}};
  for (const auto& lemma : lemmas) {
    std::string lemma_id = findLemmaIdByText(kLatin, lemma.first);
    ASSERT_FALSE(lemma_id.empty()) << lemma.first;
    int forms = 0;
    for (const std::string& id : getImageIds(kLatin)) {
      if (getImageListEntry(kLatin, id, "lemma", false) != lemma_id) continue;
      ++forms;
      for (const std::string& tag : getCorrectTags(kLatin, id)) {
        EXPECT_EQ(tag[3], lemma.second) << getImageText(kLatin, id) << " " << tag;  // :V, tense, voice
      }
    }
    EXPECT_GT(forms, 40) << lemma.first;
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
