// A small keyed language database for the quiz engine's tests, built by Sift text
// through StratosEnv in a temporary installation folder (db/latin): the db object
// with its content document and a few image objects. ContentTest registers an
// IFXEnv loaded from it (and the folder) for each test and removes both after it.
#ifndef LANGUAGE_DB_TESTING_H_
#define LANGUAGE_DB_TESTING_H_

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quiz/app_seams.h"
#include "quiz/ifxenv.h"
#include "stratos/language/sift_scanner.h"
#include "stratos/language/stratos_environment.h"
#include "stratos/storage/stratadb.h"
#include "temp_folder.h"

// The tests' own key, with a zero byte in it.
inline std::string testDatabaseKey() { return std::string("\x5e\x00\x91\x2c\xd7\x3a\x66", 7); }

// Form ids 1 to 8 and 10; lemmas 10000 to 10004 (10003 repeats the text of 10000,
// 10004 is no string). One display text holds a quote, a backslash and a tab. Verbs V + person, number, tense, mood, voice; nouns N + gender,
// number, case; adjectives A + degree (two wide) and number.
inline const char* testContentDocument() {
  return R"({
 "latin": {
  "imagelist": {
   "images": {
    "1": {"form": "amo", "tags": ":V1SPIA:", "lemma": "10000", "quiz_name": "amo-present"},
    "2": {"form": "amas", "tags": ":V2SPIA:", "lemma": "10000", "quiz_name": "amo-present"},
    "3": {"form": "amat", "tags": ":V3SPIA:", "lemma": "10000", "quiz_name": "amo-present"},
    "4": {"form": "amamus", "tags": ":V1PPIA:", "lemma": "10000", "quiz_name": "amo-present"},
    "5": {"form": "amabam", "tags": ":V1SIIA:", "lemma": "10000", "quiz_name": "amo-imperfect"},
    "6": {"form": "rosa", "tags": ":N-SN:N-SV:", "lemma": "10001", "quiz_name": "rosa"},
    "7": {"form": "rosae", "tags": ":N-SG:N-SD:N-PN:", "lemma": "10001", "quiz_name": "rosa"},
    "8": {"form": "rosarum", "tags": ":N-PG:N-SGX:", "lemma": "10001", "quiz_name": "rosa"},
    "10": {"form": "bonus", "tags": ":APOS:", "lemma": "10002", "quiz_name": "bonus", "count": 3}
   },
   "lemmas": {"10000": "amo", "10001": "rosa", "10002": "bonus", "10003": "amo", "10004": 7},
   "lemma_metadata": {
    "10000": {"lemma": "amo, amare", "gloss": "to love"},
    "10001": {"lemma": "rosa, rosae"}
   },
   "stats": {"lemmas": 3}
  },
  "strings": {
   "V": "verb", "N": "noun", "A": "adjective",
   "person-choose": "Person?", "person-1": "first person", "person-2": "second person",
   "person-3": "third person",
   "number-choose": "Number?", "number-S": "singular", "number-P": "plural",
   "tense-choose": "Tense?", "tense-P": "present", "tense-I": "imperfect",
   "mood-choose": "Mood?", "mood-I": "indicative", "mood-S": "sub\"junctive\\\t",
   "voice-choose": "Voice?", "voice-A": "active", "voice-P": "passive",
   "gender-choose": "Gender?", "gender-F": "feminine",
   "case-choose": "Case?", "case-N": "nominative", "case-G": "genitive", "case-D": "dative",
   "case-V": "vocative",
   "degree-choose": "Degree?", "degree-PO": "positive", "degree-CO": "comparative",
   "odd": 5
  },
  "tag_structure": {
   "tag_sequence": {
    "V": ["person", "number", "tense", "mood", "voice"],
    "N": ["gender", "number", "case"],
    "A": ["degree", "number"]
   },
   "tag_options": {
    "person": ["1", "2", "3"], "number": ["S", "P"], "tense": ["P", "I"],
    "mood": ["I", "S"], "voice": ["A", "P"], "gender": ["F"],
    "case": ["N", "G", "D", "V"], "degree": ["PO", "CO"]
   }
  },
  "quizzes": {
   "stats": {"total_quizzes": 2},
   "latin": [
    {"type": "category", "description": "Verbs", "anchor": "verbs", "content": [
     {"type": "group", "description": "amo", "anchor": "amo", "content": [
      {"type": "exercise_container", "description": "Present of amo", "anchor": "amo-present",
       "content": [
        {"pattern": "V.SPIA|V.PPIA", "exercise": "amo-present", "description": "present"}
       ]}
     ]}
    ]},
    {"type": "category", "description": "Nouns", "anchor": "nouns", "content": [
     {"type": "exercise_container", "description": "rosa", "anchor": "rosa", "content": [
      {"pattern": "N-S.", "exercise": "rosa", "description": "singular"},
      {"pattern": "N-SN", "exercise": "rosa", "description": "nominative"}
     ]}
    ]}
   ]
  }
 }
})";
}

// Runs text on env; fails the test when it does not compile or run.
inline void runSift(StratosEnv& env, const std::string& text) {
  bool compiler_ok = false;
  bool db_ok = env.executeQuery(text, compiler_ok, false, true);
  ASSERT_TRUE(compiler_ok && db_ok) << text.substr(0, 200);
}

// Creates the database at path with key: the db object (dbname, the document) and
// one image object per (name, data).
inline void buildLanguageDatabase(const std::string& path, const std::string& key,
                                  const std::string& dbname, const std::string& document,
                                  const std::vector<std::pair<std::string, std::string>>& images) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  {
    StratosEnv creator(kOKConsole, kCSUTF8, "", "", key, path, kSQLite3);
    runSift(creator, "CREATE DATABASE " + siftQuoteString(path) + " WITH KEY " +
                         siftQuoteString(key) + " GO");
  }
  StratosEnv env(kOKConsole, kCSUTF8, "", "", key, path, kSQLite3);
  runSift(env,
          "CREATE OBJECT TYPE WITH SINGLE MONAD OBJECTS [db dbname : string; editionname : "
          "string; json : string;] GO "
          "CREATE OBJECT TYPE WITH SINGLE MONAD OBJECTS [image imagename : string WITH INDEX; "
          "imagedata : string;] GO");
  runSift(env, "CREATE OBJECT FROM MONADS = {1} [db dbname := " + siftQuoteString(dbname) +
                   "; editionname := \"Latin, test edition\"; json := " +
                   siftQuoteString(document) + ";] GO");
  int monad = 2;
  for (const auto& image : images) {
    runSift(env, "CREATE OBJECT FROM MONADS = {" + std::to_string(monad++) +
                     "} [image imagename := " + siftQuoteString(image.first) +
                     "; imagedata := " + siftQuoteString(image.second) + ";] GO");
  }
}

// The pictures of the test database; "a b" and "it's" are stored under names that
// the picture query refuses.
inline std::vector<std::pair<std::string, std::string>> testPictures() {
  return {{"title.png", "iVBORw0KGgo=\n"},
          {"title@2x.png", "AAEC\n"},
          {"a b", "Ymxhbms=\n"},
          {"it's", "cXVvdGU=\n"}};
}

// One language database for a whole suite, and an IFXEnv over it registered with
// the installation folder for each test.
class ContentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_folder = new TempFolder();
    buildLanguageDatabase(s_folder->file("db/latin"), testDatabaseKey(), "latin",
                          testContentDocument(), testPictures());
  }
  static void TearDownTestSuite() {
    delete s_folder;
    s_folder = nullptr;
  }
  void SetUp() override {
    setInstallationFolder(s_folder->path().string() + "/");
    m_env = std::make_unique<IFXEnv>(testDatabaseKey());
    setIFXEnv(m_env.get());
  }
  void TearDown() override {
    setIFXEnv(nullptr);
    m_env.reset();
    setInstallationFolder("../");
  }

  IFXEnv& env() { return *m_env; }

  static inline TempFolder* s_folder = nullptr;
  std::unique_ptr<IFXEnv> m_env;
};

// A language database of its own with the given document, in a temporary
// installation folder, loaded and registered while the object lives.
class OwnContent {
 public:
  explicit OwnContent(const std::string& document) {
    buildLanguageDatabase(m_folder.file("db/latin"), testDatabaseKey(), "latin", document, {});
    setInstallationFolder(m_folder.path().string() + "/");
    m_env = std::make_unique<IFXEnv>(testDatabaseKey());
    setIFXEnv(m_env.get());
  }
  ~OwnContent() {
    setIFXEnv(nullptr);
    setInstallationFolder("../");
  }
  OwnContent(const OwnContent&) = delete;
  OwnContent& operator=(const OwnContent&) = delete;

 private:
  TempFolder m_folder;
  std::unique_ptr<IFXEnv> m_env;
};

// The test document with every occurrence of what replaced by with.
inline std::string testContentDocumentWith(const std::string& what, const std::string& with) {
  std::string document = testContentDocument();
  for (size_t at = document.find(what); at != std::string::npos;
       at = document.find(what, at + with.size())) {
    document.replace(at, what.size(), with);
  }
  return document;
}

// The test document with three forms more: 11 is written like 1 ("amo") but is of
// another lemma and has another tag, 12 ("sum") has a tag that leaves the tense
// blank, and 13 ("bonae") has four tags of the noun.
inline std::string testContentDocumentWithLookalikes() {
  return testContentDocumentWith(
      R"("2": {)",
      R"("11": {"form": "amo", "tags": ":V1PPIA:", "lemma": "10003", "quiz_name": "amo-present"},)"
      R"( "12": {"form": "sum", "tags": ":V1S-IA:", "lemma": "10002", "quiz_name": "sum"},)"
      R"( "13": {"form": "bonae", "tags": ":N-SG:N-SD:N-PN:N-PG:", "lemma": "10002",)"
      R"( "quiz_name": "bonus"}, "2": {)");
}

#endif  // LANGUAGE_DB_TESTING_H_
