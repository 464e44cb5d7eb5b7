// Building one quiz question over a content document of 4,200 word forms (50 verbs
// of 72 forms, 50 nouns of 12): the question array of an exercise and the answer
// options of its first form (makeQuestionArray, then pickAnswerOptions), beside
// the floor that no scan of the forms goes under: one pass that reads every form's
// tag list text and matches the quiz's pattern, compiled with PCRE2 directly,
// against it. The document lies in a keyed language database built by Sift text
// and is read through IFXEnv, as the program reads it. "ratio" is the question's time over the pass's,
// "ratio_median" the median of the ratios of the iterations; the two run back to
// back, alternating which goes first. Times are the thread's CPU time.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_checks.h"
#include "pcre_pattern.h"
#include "quiz/answer_options.h"
#include "quiz/app_seams.h"
#include "quiz/content_document.h"
#include "quiz/ifxenv.h"
#include "stratos/language/sift_scanner.h"
#include "stratos/language/stratos_environment.h"
#include "stratos/storage/stratadb.h"
#include "thread_clock.h"

namespace {

const std::string kKey("QuizK\x01\x02", 7);
const char kPattern[] = "V.SPIA|V.PPIA";   // present active indicative
const char kExercise[] = "verb7-present";  // the present of one verb
const char kFilter[] = ":V.SPIA:|:V.PPIA:";  // the pattern over a tag list text
constexpr int kVerbs = 50;
constexpr int kNouns = 50;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The content document: forms with their tags, lemma and quiz name; the strings and
// tag structure of verbs and nouns.
std::string contentDocument(int& forms) {
  std::string images;
  std::string lemmas;
  int id = 0;
  auto addForm = [&](const std::string& tags, int lemma, const std::string& quiz_name) {
    if (id > 0) images += ",\n";
    ++id;
    images += quoted(std::to_string(id)) + ": {\"form\": \"f" + std::to_string(id) +
              "\", \"tags\": " + quoted(tags) +
              ", \"lemma\": " + quoted(std::to_string(lemma)) +
              ", \"quiz_name\": " + quoted(quiz_name) + "}";
  };
  const char* tense_names[] = {"present", "imperfect", "future"};
  for (int verb = 0; verb < kVerbs; ++verb) {
    int lemma = 10000 + verb;
    lemmas += (verb == 0 ? "" : ", ") + quoted(std::to_string(lemma)) + ": \"verb\"";
    for (int tense = 0; tense < 3; ++tense) {
      for (const char* voice : {"A", "P"}) {
        for (const char* mood : {"I", "S"}) {
          for (const char* number : {"S", "P"}) {
            for (const char* person : {"1", "2", "3"}) {
              addForm(std::string(":V") + person + number + "PIF"[tense] + mood + voice + ":",
                      lemma, "verb" + std::to_string(verb) + "-" + tense_names[tense]);
            }
          }
        }
      }
    }
  }
  const char* noun_tags[] = {":N-SN:N-SV:", ":N-SG:N-SD:N-PN:N-PV:", ":N-SA:", ":N-SB:",
                             ":N-PG:",      ":N-PD:N-PB:",           ":N-PA:"};
  for (int noun = 0; noun < kNouns; ++noun) {
    int lemma = 10000 + kVerbs + noun;
    lemmas += ", " + quoted(std::to_string(lemma)) + ": \"noun\"";
    for (int form = 0; form < 12; ++form) {
      addForm(noun_tags[form % 7], lemma, "noun" + std::to_string(noun));
    }
  }
  forms = id;
  return "{\"latin\": {\"imagelist\": {\"images\": {" + images + "}, \"lemmas\": {" + lemmas +
         "}}, \"strings\": {}, \"tag_structure\": {}, \"quizzes\": {}}}";
}

// The language database in a temporary installation folder, built on first use.
class Content {
 public:
  static Content& get() {
    static Content content;
    return content;
  }
  ~Content() {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }

  std::string folder() const { return m_folder + "/"; }
  int forms = 0;

 private:
  Content() {
    std::string pattern = (std::filesystem::temp_directory_path() / "inflecta-XXXXXX").string();
    if (mkdtemp(&pattern[0]) == nullptr) throw std::runtime_error("mkdtemp failed");
    m_folder = pattern;
    std::filesystem::create_directories(m_folder + "/db");
    std::string path = m_folder + "/db/latin";
    run(path, "CREATE DATABASE " + siftQuoteString(path) + " WITH KEY " + siftQuoteString(kKey) +
                  " GO");
    run(path,
        "CREATE OBJECT TYPE WITH SINGLE MONAD OBJECTS [db dbname : string; editionname : "
        "string; json : string;] GO "
        "CREATE OBJECT FROM MONADS = {1} [db dbname := \"latin\"; json := " +
            siftQuoteString(contentDocument(forms)) + ";] GO");
  }

  static void run(const std::string& path, const std::string& text) {
    StratosEnv env(kOKConsole, kCSUTF8, "", "", kKey, path, kSQLite3);
    bool compiler_ok = false;
    if (!env.executeQuery(text, compiler_ok, false, true) || !compiler_ok) {
      throw std::runtime_error("building the language database failed");
    }
  }

  std::string m_folder;
};

// One question: its run's forms, then the options of the form it asks first.
size_t buildQuestion() {
  std::vector<std::string> questions = makeQuestionArray("latin", kPattern, kExercise);
  return questions.size() + pickAnswerOptions("latin", questions.front(), kPattern, 4).size();
}

// The floor: every form's tag list text read and matched once.
size_t matchEveryForm(const PcrePattern& filter) {
  size_t matched = 0;
  for (const std::string& id : getImageIds("latin")) {
    matched += filter.matches(getImageListEntry("latin", id, "tags", false)) ? 1 : 0;
  }
  return matched;
}

void BM_QuestionOverOnePass(benchmark::State& state) {
  Content& content = Content::get();
  setInstallationFolder(content.folder());
  IFXEnv env(kKey);
  setIFXEnv(&env);
  PcrePattern filter(kFilter);
  if (matchEveryForm(filter) != kVerbs * 6 || buildQuestion() != 7 + 4) {
    failBenchmark(state, "the content document was not read as built");
    setIFXEnv(nullptr);
    return;
  }
  double question = 0;
  double pass = 0;
  std::vector<double> ratios;
  bool question_first = false;
  size_t work = 0;
  for (auto _ : state) {
    double question_run = 0;
    double pass_run = 0;
    auto runQuestion = [&] {
      const double start = cpuSeconds();
      work += buildQuestion();
      question_run = cpuSeconds() - start;
    };
    auto runPass = [&] {
      const double start = cpuSeconds();
      work += matchEveryForm(filter);
      pass_run = cpuSeconds() - start;
    };
    if (question_first) runQuestion();
    runPass();
    if (!question_first) runQuestion();
    question += question_run;
    pass += pass_run;
    ratios.push_back(question_run / pass_run);
    question_first = !question_first;
  }
  benchmark::DoNotOptimize(work);
  setIFXEnv(nullptr);
  std::sort(ratios.begin(), ratios.end());
  const double runs = static_cast<double>(state.iterations());
  state.counters["forms"] = content.forms;
  state.counters["question_ms"] = 1e3 * question / runs;
  state.counters["one_pass_ms"] = 1e3 * pass / runs;
  state.counters["ratio"] = question / pass;
  state.counters["ratio_median"] = ratios[ratios.size() / 2];
}

BENCHMARK(BM_QuestionOverOnePass)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

}  // namespace
