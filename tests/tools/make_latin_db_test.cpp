// The Latin language database that the build makes (db/latin of the build tree),
// read the way the program reads it: through the content environment and the
// quiz engine's lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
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
