// The quiz pages over the Latin database of the build, beside the floor of their
// work: one pass that reads every form's tag list text from the content document
// and matches the quiz's pattern, compiled with PCRE2 directly (the filter a tag
// list passes when one of its tags fits an alternative), against it, as
// quiz_question_bench does. A question
// page, whose answer options scan every form, is set against one pass; a start
// page, which finds the candidate forms of every exercise of the quiz, against one
// pass per exercise. The quiz is the catalogue's quiz with the most exercises; the
// question asks the first form of its first exercise. "ratio" is the page's time
// over the floor's, "ratio_median" the median of the iterations' ratios;
// "match_only_ratio" sets the page against the matching alone, over tag lists read
// beforehand. Times are the thread's CPU time.
#include <benchmark/benchmark.h>
#include <time.h>
#include <wx/init.h>

#include <algorithm>
#include <functional>
#include <list>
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
#include "quiz/quiz_pages.h"
#include "quiz/quiz_url.h"
#include "quiz/tag_rules.h"
#include "thread_clock.h"

namespace {

const char kLanguage[] = "latin";

struct Exercise {
  std::string pattern;
  std::string expression;
};

// The database of the build, loaded once, and what the benchmarks ask of it.
class LatinQuiz {
 public:
  static const LatinQuiz& get() {
    static LatinQuiz quiz;
    return quiz;
  }

  std::string slug;
  std::vector<Exercise> exercises;
  std::string questionUrl;
  std::vector<std::string> tagLists;  // every form's tag list text, in key order

 private:
  LatinQuiz() {
    setInstallationFolder(INSTALLATION_DIR);
    m_env = std::make_unique<IFXEnv>();
    setIFXEnv(m_env.get());
    if (!m_env->hasEdition(kLanguage)) throw std::runtime_error("no db/latin in the build");
    findLargestQuiz();
    for (const std::string& id : getImageIds(kLanguage)) tagLists.push_back(getFormTags(kLanguage, id));
    std::list<std::string> forms;
    getCandidateForms(kLanguage, exercises.front().pattern, exercises.front().expression, forms);
    if (forms.empty()) throw std::runtime_error("the first exercise asks no form");
    questionUrl = "quiz://latin/question?right_answers=0&no_of_answers=0&quiz_name=q&"
                  "question_array=" + percentEncode(forms.front() + " " + exercises.front().pattern);
  }

  void findLargestQuiz() {
    std::vector<const JSONValue*> pending;
    for (const JSONValue* node : getQuizCategories(kLanguage)->getList()) pending.push_back(node);
    while (!pending.empty()) {
      const JSONValue* node = pending.back();
      pending.pop_back();
      const JSONValue::List& content = memberList(node, "content");
      if (memberText(node, "type") != "exercise_container") {
        pending.insert(pending.end(), content.begin(), content.end());
      } else if (content.size() > exercises.size()) {
        slug = memberText(node, "anchor");
        exercises.clear();
        for (const JSONValue* exercise : content) {
          exercises.push_back({memberText(exercise, "pattern"), memberText(exercise, "exercise")});
        }
      }
    }
    if (exercises.empty()) throw std::runtime_error("no quiz in the catalogue");
  }

  wxInitializer m_toolkit;
  std::unique_ptr<IFXEnv> m_env;
};

// The filter of a pattern: a tag list text matches when one of its tags fits an
// alternative as a whole.
std::string tagListFilter(const std::string& pattern) {
  std::string filter;
  for (const std::string& alternative : splitPatternAlternatives(pattern)) {
    filter += (filter.empty() ? ":" : ":|:") + alternative;
  }
  return filter + ":";
}

// The floor: every form's tag list text read and matched once.
size_t floorPass(const PcrePattern& filter) {
  size_t matches = 0;
  for (const std::string& id : getImageIds(kLanguage)) {
    matches += filter.matches(getImageListEntry(kLanguage, id, "tags", false)) ? 1 : 0;
  }
  return matches;
}

// The matching alone, over tag list texts read beforehand.
size_t matchOnly(const PcrePattern& filter, const std::vector<std::string>& tagLists) {
  size_t matches = 0;
  for (const std::string& tags : tagLists) matches += filter.matches(tags) ? 1 : 0;
  return matches;
}

double timed(const std::function<size_t()>& work, size_t& sink) {
  const double start = cpuSeconds();
  sink += work();
  return cpuSeconds() - start;
}

// Runs page, floor and matching back to back, rotating which goes first, and
// reports them.
void compare(benchmark::State& state, const std::function<size_t()>& page,
             const std::function<size_t()>& floor, const std::function<size_t()>& match) {
  double pageTime = 0;
  double floorTime = 0;
  double matchTime = 0;
  std::vector<double> ratios;
  size_t sink = 0;
  int turn = 0;
  for (auto _ : state) {
    double pageRun = 0;
    double floorRun = 0;
    for (int k = 0; k < 3; ++k) {
      switch ((turn + k) % 3) {
        case 0: pageRun = timed(page, sink); break;
        case 1: floorRun = timed(floor, sink); break;
        default: matchTime += timed(match, sink); break;
      }
    }
    pageTime += pageRun;
    floorTime += floorRun;
    ratios.push_back(pageRun / floorRun);
    turn = (turn + 1) % 3;
  }
  benchmark::DoNotOptimize(sink);
  std::sort(ratios.begin(), ratios.end());
  const double runs = static_cast<double>(state.iterations());
  state.counters["page_ms"] = 1e3 * pageTime / runs;
  state.counters["floor_ms"] = 1e3 * floorTime / runs;
  state.counters["ratio"] = pageTime / floorTime;
  state.counters["ratio_median"] = ratios[ratios.size() / 2];
  state.counters["match_only_ratio"] = pageTime / matchTime;
}

void BM_QuestionPageOverOnePass(benchmark::State& state) {
  const LatinQuiz& quiz = LatinQuiz::get();
  const PcrePattern filter(tagListFilter(quiz.exercises.front().pattern));
  const std::string url = quiz.questionUrl + (state.range(0) == 0 ? "" : "&quiz_kind=fullparse");
  if (handleQuizUrl(url).find("What is this form?") == wxString::npos) {
    failBenchmark(state, "the question page failed");
    return;
  }
  state.SetLabel(quiz.slug + (state.range(0) == 0 ? ", multiple choice" : ", full parse"));
  compare(
      state, [&] { return handleQuizUrl(url).length(); }, [&] { return floorPass(filter); },
      [&] { return matchOnly(filter, quiz.tagLists); });
}

void BM_StartPageOverOnePassPerExercise(benchmark::State& state) {
  const LatinQuiz& quiz = LatinQuiz::get();
  std::vector<std::unique_ptr<PcrePattern>> filters;
  for (const Exercise& exercise : quiz.exercises) {
    filters.push_back(std::make_unique<PcrePattern>(tagListFilter(exercise.pattern)));
  }
  const std::string url = "quiz://latin/start?slug=" + quiz.slug;
  if (handleQuizUrl(url).find("Start the quiz") == wxString::npos) {
    failBenchmark(state, "the start page failed");
    return;
  }
  state.SetLabel(quiz.slug + ", " + std::to_string(quiz.exercises.size()) + " exercises");
  compare(
      state, [&] { return handleQuizUrl(url).length(); },
      [&] {
        size_t matches = 0;
        for (const auto& filter : filters) matches += floorPass(*filter);
        return matches;
      },
      [&] {
        size_t matches = 0;
        for (const auto& filter : filters) matches += matchOnly(*filter, quiz.tagLists);
        return matches;
      });
}

BENCHMARK(BM_QuestionPageOverOnePass)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(BM_StartPageOverOnePassPerExercise)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
