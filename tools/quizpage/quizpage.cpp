// quizpage: looks at the quiz engine from the command line, with the language
// database opened the way the program opens it (the database of the installation
// folder above the program's own folder, with the build's key).
//
//   quizpage --check
//   quizpage --image LOCATION OUT
//   quizpage [--seed N] [--db PATH] URL
//
// Each mode is one entry of kModes: its option, its usage line and the function
// that runs it with the remaining arguments.
//
// --check prints the counts of the database (forms, lemmas, quizzes, quizzable
// forms, pictures), checks that every tag of every form can be described and that
// every exercise of the catalogue asks at least one form, and exits 0 only when
// all of that holds.
//
// --image writes the memory file that an "imgfs:" location makes (a BMP for a drawn
// word, the stored picture for a picture) to OUT.
//
// A URL prints the page of that "quiz://" URL as UTF-8, built as the program builds
// it, with its answer counted by a score keeper in memory that plays nothing. --seed N seeds
// the random source, so that the questions and options of a run come out the same
// each time; --db PATH reads the language database at PATH instead of the
// installation's, and exits 1 without a page when PATH is no file or not a language
// database this build can read (written with another key, or with none).
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <wx/init.h>

#include "quiz/answer_options.h"
#include "quiz/app_seams.h"
#include "quiz/content_document.h"
#include "quiz/ifxenv.h"
#include "quiz/quiz_catalogue.h"
#include "quiz/quiz_url.h"
#include "quiz/tag_rules.h"
#include "quizpage_image.h"
#include "shell/app_folders.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/storage/json_value.h"

namespace {

const char kLanguage[] = "latin";

// The stored pictures that the program's pages, toolbar and About box show.
const char* const kProgramPictures[] = {
    "trophy.png",  "Button-Latin.png",          "toolbar_background.png", "left_arrow.png",
    "right_arrow.png", "home.png",              "latin.png",              "toolbar_program_icon.png",
    "about_author.png", "about_editor.png"};

// Every exercise of the catalogue (quizzes lie below grouping nodes), in order.
std::vector<const JSONValue*> collectExercises(const JSONValue* categories) {
  std::vector<const JSONValue*> exercises;
  std::vector<const JSONValue*> pending;
  if (categories != nullptr && categories->getKind() == kJSONList) {
    for (auto it = categories->getList().rbegin(); it != categories->getList().rend(); ++it) pending.push_back(*it);
  }
  while (!pending.empty()) {
    const JSONValue* node = pending.back();
    pending.pop_back();
    const JSONValue* type = node->getObjectValue("type");
    const JSONValue* content = node->getObjectValue("content");
    if (content == nullptr || content->getKind() != kJSONList) continue;
    bool quiz = type != nullptr && type->getString() == "exercise_container";
    if (quiz) {
      for (const JSONValue* exercise : content->getList()) exercises.push_back(exercise);
    } else {
      for (auto it = content->getList().rbegin(); it != content->getList().rend(); ++it) pending.push_back(*it);
    }
  }
  return exercises;
}

std::string memberText(const JSONValue* object, const char* key) {
  const JSONValue* value = object->getObjectValue(key);
  return value != nullptr ? value->getString() : "";
}

int runCheck(const std::vector<std::string>& arguments) {
  if (!arguments.empty()) {
    std::cerr << "quizpage: --check takes no arguments\n";
    return 2;
  }
  IFXEnv env;
  setIFXEnv(&env);
  bool ok = true;
  try {
    if (!env.hasEdition(kLanguage)) {
      std::cerr << "quizpage: cannot load " << makeDatabasePath(kLanguage) << "\n";
      setIFXEnv(nullptr);
      return 1;
    }
    int32_t forms = 0;
    int32_t lemmas = 0;
    getImageListStats(kLanguage, forms, lemmas);
    int32_t quizzes = 0;
    int32_t quizzable = 0;
    computeQuizStats(kLanguage, quizzes, quizzable);
    int pictures = 0;
    for (const char* name : kProgramPictures) {
      if (!env.getImageData(name).empty()) {
        ++pictures;
      } else {
        std::cerr << "quizpage: the picture " << name << " is missing\n";
        ok = false;
      }
    }
    std::list<std::string> ids = getImageIds(kLanguage);
    if (static_cast<int32_t>(ids.size()) != forms) {
      std::cerr << "quizpage: the document counts " << forms << " forms but holds " << ids.size()
                << "\n";
      ok = false;
    }
    int tags = 0;
    int described = 0;
    for (const std::string& id : ids) {
      for (const std::string& tag : getCorrectTags(kLanguage, id)) {
        ++tags;
        try {
          describeTag(kLanguage, tag);
          ++described;
        } catch (const std::exception& e) {
          std::cerr << "quizpage: the tag " << tag << " of form " << id << " cannot be described: "
                    << e.what() << "\n";
          ok = false;
        }
      }
    }
    std::vector<const JSONValue*> exercises = collectExercises(getQuizCategories(kLanguage));
    int asking = 0;
    for (const JSONValue* exercise : exercises) {
      std::list<std::string> candidates;
      getCandidateForms(kLanguage, memberText(exercise, "pattern"), memberText(exercise, "exercise"),
                        candidates);
      if (!candidates.empty()) {
        ++asking;
      } else {
        std::cerr << "quizpage: the exercise '" << memberText(exercise, "description")
                  << "' (" << memberText(exercise, "exercise") << ", "
                  << memberText(exercise, "pattern") << ") asks no form\n";
        ok = false;
      }
    }
    std::cout << "forms: " << forms << "\n"
              << "lemmas: " << lemmas << "\n"
              << "quizzes: " << quizzes << "\n"
              << "quizzable forms: " << quizzable << "\n"
              << "pictures: " << pictures << "\n"
              << "tags described: " << described << " of " << tags << "\n"
              << "exercises asking forms: " << asking << " of " << exercises.size() << "\n"
              << "check: " << (ok ? "passed" : "FAILED") << "\n";
  } catch (const StratosException& e) {
    std::cerr << "quizpage: " << e.what() << "\n";
    ok = false;
  }
  setIFXEnv(nullptr);
  return ok ? 0 : 1;
}

// The running score of one page: counted here, shown by the page, never kept.
class CountingScoreKeeper : public ScoreKeeper {
 public:
  void AddScore(bool right) {
    ++m_answers;
    m_right += right ? 1 : 0;
    m_score += right ? 3 : -1;
  }
  int32_t GetScore() const override { return m_score; }
  int32_t GetNoOfAnswers() const override { return m_answers; }
  int32_t GetNoOfRightAnswers() const override { return m_right; }
  double GetPercentRight() const override {
    return m_answers == 0 ? 0.0 : m_right * 100.0 / m_answers;
  }

 private:
  int32_t m_score = 0;
  int32_t m_answers = 0;
  int32_t m_right = 0;
};

// True with the value when text is a decimal number that fits 32 bits unsigned.
bool readSeed(const std::string& text, unsigned& seed) {
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const unsigned long long value = std::stoull(text);
  if (value > 0xFFFFFFFFULL) return false;
  seed = static_cast<unsigned>(value);
  return true;
}

int usage();

int runUrl(const std::vector<std::string>& arguments) {
  std::string url;
  std::string database;
  unsigned seed = static_cast<unsigned>(std::time(nullptr));
  for (size_t i = 0; i < arguments.size(); ++i) {
    const bool valued = i + 1 < arguments.size();
    if (arguments[i] == "--seed" && valued) {
      if (!readSeed(arguments[++i], seed)) {
        std::cerr << "quizpage: the seed must be a whole number from 0 to 4294967295\n";
        return usage();
      }
    } else if (arguments[i] == "--db" && valued) {
      database = arguments[++i];
    } else if (url.empty() && arguments[i].compare(0, 2, "--") != 0) {
      url = arguments[i];
    } else {
      return usage();
    }
  }
  if (url.empty()) return usage();
  if (!database.empty()) {
    if (!std::filesystem::is_regular_file(database)) {
      std::cerr << "quizpage: no database at " << database << "\n";
      return 1;
    }
    // No installation beside it: only the database at PATH is read.
    setInstallationFolder(database + ".none/");
  }
  std::srand(seed);
  std::unique_ptr<IFXEnv> env =
      database.empty() ? std::make_unique<IFXEnv>() : IFXEnv::loadFromFile(database);
  if (!database.empty() && !env->hasEdition(kLanguage)) {
    std::cerr << "quizpage: " << database << " is not a language database this build can read\n";
    return 1;
  }
  CountingScoreKeeper keeper;
  setIFXEnv(env.get());
  setScoreKeeper(&keeper);
  // An answer counts before its page is built, as the program's dispatcher does it.
  const AnswerVerdict verdict = judgeAnswerUrl(url);
  if (verdict != AnswerVerdict::kNoAnswer) keeper.AddScore(verdict == AnswerVerdict::kRight);
  std::cout << handleQuizUrl(url).utf8_string() << "\n";
  setScoreKeeper(nullptr);
  setIFXEnv(nullptr);
  return 0;
}

struct Mode {
  const char* option;
  const char* usage;
  int (*run)(const std::vector<std::string>& arguments);
};

const Mode kModes[] = {
    {"--check", "quizpage --check", runCheck},
    {"--image", "quizpage --image LOCATION OUT", runImage},
};

int usage(std::ostream& out, int status) {
  out << "usage:\n";
  for (const Mode& mode : kModes) out << "  " << mode.usage << "\n";
  out << "  quizpage [--seed N] [--db PATH] URL\n";
  return status;
}

int usage() { return usage(std::cerr, 2); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string option = argv[1];
  if (option == "--help") return usage(std::cout, 0);
  int (*run)(const std::vector<std::string>&) = runUrl;
  std::vector<std::string> arguments(argv + 1, argv + argc);
  for (const Mode& mode : kModes) {
    if (option != mode.option) continue;
    run = mode.run;
    arguments.erase(arguments.begin());
  }
  wxInitializer toolkit;
  if (!toolkit.IsOk()) {
    std::cerr << "quizpage: the toolkit cannot be initialised\n";
    return 1;
  }
  setInstallationFolder(installationFolderOf(findProgramFolder()));
  return run(arguments);
}
