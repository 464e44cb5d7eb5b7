// Topographic queries over a corpus of 1,000,000 words (single-monad objects with a
// part of speech) in 50,000 sentences, with a phrase of two ranges in every other
// sentence, written through the storage layer's bulk creation.
//
// [sentence [word pos=verb] [word pos=noun]] runs through every stage of the engine
// (compile stages, aggregate strategy and fetch, retrieval) beside a hand-written
// evaluation of the same pattern: one SELECT per object type on the same file, then
// a merge in C++, in two forms: the words' parts of speech filtered in SQL, or every
// word read and the filter applied in the merge. All three must give the same
// matches. "ratio" is the engine's time over the hand-written one, "ratio_median"
// the median of the ratios of the two runs of each iteration (run back to back,
// alternating which goes first). A NOTEXIST query, a power-block query and a gap
// query run through the engine alone. Each of the four queries also runs as a Sift
// SELECT through the front end beside its tree built in code ("ratio" text over
// tree). Times are the thread's CPU time, so that other work on a shared machine is
// not counted.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <new>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench_checks.h"
#include "bulk_objects.h"
#include "query_tree_builder.h"
#include "raw_connection.h"
#include "stratos/language/sift_execute.h"
#include "stratos/query/sift_R.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_query.h"
#include "stratos/query/sift_result.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/sqlite3stratadb.h"
#include "stratos/storage/strata_value.h"
#include "temp_folder.h"
#include "thread_clock.h"

namespace {

constexpr int32_t kWords = 1000000;
constexpr int32_t kSentences = 50000;
constexpr int32_t kNoun = 1;
constexpr int32_t kVerb = 2;
const char* const kPartsOfSpeech[] = {"noun",        "verb",        "adjective", "adverb",
                                      "preposition", "conjunction", "pronoun",   "particle"};
// How often each part of speech occurs, in percent.
const int32_t kShares[] = {25, 15, 12, 8, 12, 10, 10, 8};

void check(bool ok, const std::string& what, StrataDB& db) {
  if (!ok) throw std::runtime_error(what + " failed:\n" + db.errorMessage());
}

// The database, built on first use in a temporary folder that goes at exit.
class Corpus {
 public:
  static Corpus& get() {
    static Corpus corpus;
    return corpus;
  }

  std::string path;

 private:
  Corpus() {
    path = m_folder.file("corpus.db");
    build();
  }

  void build() {
    SQLite3StrataDB db("strata", "");
    check(db.createDatabase(path, ""), "createDatabase", db);
    id_d pos = 0;
    check(db.createEnum("part_of_speech", pos), "createEnum", db);
    for (int32_t value = 1; value <= 8; ++value) {
      check(db.CreateEnumConst(pos, "part_of_speech",
                               EnumConstInfo(kPartsOfSpeech[value - 1], value, value == 1)),
            "CreateEnumConst", db);
    }
    const std::list<FeatureInfo> word_features = {
        FeatureInfo("pos", "", pos | kFeatureKindEnum, "noun")};
    id_d word = 0;
    id_d sentence = 0;
    id_d phrase = 0;
    check(db.createObjectType("word", word_features, kSingleMonadObjects, kUniqueFirstMonads, word),
          "createObjectType word", db);
    check(db.createObjectType("sentence", {}, kSingleRangeObjects, kNonUniqueMonads, sentence),
          "createObjectType sentence", db);
    check(db.createObjectType("phrase", {}, kMultipleRangeObjects, kNonUniqueMonads, phrase),
          "createObjectType phrase", db);

    std::mt19937 random(2026);
    BulkObjects words(kWords);
    for (int32_t monad = 1; monad <= kWords; ++monad) {
      int32_t draw = static_cast<int32_t>(random() % 100);
      int32_t value = 1;
      while (draw >= kShares[value - 1]) draw -= kShares[value++ - 1];
      StrataValue* values = words.value(static_cast<size_t>(monad - 1));
      new (values) StrataValue(kEVEnum, value);
      words.add(new InstObject(monad, monad, monad, values, 1));
    }
    BulkObjects sentences(0);
    BulkObjects phrases(0);
    // Sentences of 10 to 30 words, in pairs of 40.
    monad_m first = 1;
    monad_m spread = 0;
    for (int32_t k = 0; k < kSentences; ++k) {
      spread = k % 2 == 0 ? static_cast<monad_m>(random() % 21) - 10 : -spread;
      const monad_m last = first + kWords / kSentences - 1 + spread;
      sentences.add(new InstObject(kWords + 1 + k, first, last, nullptr, 0));
      if (k % 2 == 0) {
        SetOfMonads* monads = new SetOfMonads(first, first + 2);
        monads->add(first + 5, first + 7);
        phrases.add(new InstObject(2 * kWords + k, monads, nullptr, 0, false));
      }
      first = last + 1;
    }
    int32_t count = 0;
    check(db.beginTransaction(), "begin", db);
    check(db.createObjects("word", word, word_features, words.list(), kSingleMonadObjects, count),
          "createObjects word", db);
    check(db.createObjects("sentence", sentence, {}, sentences.list(), kSingleRangeObjects, count),
          "createObjects sentence", db);
    check(db.createObjects("phrase", phrase, {}, phrases.list(), kMultipleRangeObjects, count),
          "createObjects phrase", db);
    check(db.commitTransaction(), "commit", db);
  }

  TempFolder m_folder;
};

// ---------------------------------------------------------------------------
// The engine

using namespace qtb;

Obj wordOf(const char* pos) {
  return Obj("word").where(where(compareConstant("pos", kEqual, pos)));
}

Topograph* inSentence(std::vector<Elem> inner) {
  return topograph(blocks(sequence({Obj("sentence").inner(blocks(sequence(inner)))})));
}

// The queries the engine runs.
const std::vector<std::pair<std::string, std::function<Topograph*()>>>& queries() {
  static const std::vector<std::pair<std::string, std::function<Topograph*()>>> list = {
      {"[sentence [word pos=verb] [word pos=noun]]",
       [] {
         return inSentence({wordOf("verb"), wordOf("noun")});
       }},
      {"[sentence [word pos=verb] NOTEXIST [word pos=noun]]",
       [] {
         return inSentence({wordOf("verb"), wordOf("noun").notExist()});
       }},
      {"[sentence [word pos=verb] .. [word pos=noun]]",
       [] {
         return inSentence({wordOf("verb"), Pow(), wordOf("noun")});
       }},
      {"[phrase [word pos=noun] [gap] [word]]",
       [] {
         return topograph(blocks(sequence(
             {Obj("phrase").inner(blocks(sequence({wordOf("noun"), Gap(), Obj("word")})))})));
       }},
  };
  return list;
}

// Query index's tree, built in code.
std::unique_ptr<Topograph> builtTree(size_t index) {
  return std::unique_ptr<Topograph>(queries()[index].second());
}

// The matches of a sheaf of the queries: per straw its container and the ids of its
// inner straw's first two matched objects; counted, and kept when matches is not
// null.
int64_t countMatches(const Sheaf& sheaf, std::vector<std::tuple<id_d, id_d, id_d>>* matches);

// The compile stages, the monads stage and the retrieval, as the SELECT statement
// runs them; the matched objects (inner ones included) counted. The tree, which
// holds the objects fetched for it, and the sheaf are deleted after the run, in
// the order the statement deletes its tree and its result, and do not count: so
// that neither way runs beside the other's objects still alive, and both leave
// the heap alike to the run after them.
int64_t runEngine(SiftExecEnv& env, std::unique_ptr<Topograph> tree, double& seconds,
                  std::vector<std::tuple<id_d, id_d, id_d>>* matches) {
  const double start = cpuSeconds();
  env.clean();
  bool ok = true;
  tree->weed(&env, ok);
  if (!ok || !tree->symbol(&env, ok) || !ok || !tree->type(&env, kMultipleRangeObjects, ok) ||
      !ok || !env.updateAll_m_1()) {
    throw std::runtime_error("compiling failed:\n" + env.m_pError->getError());
  }
  const SetOfMonads substrate = env.m_all_m_1;
  std::unique_ptr<Sheaf> sheaf(R_query(&env, tree.get(), substrate, MAX_MONAD, nullptr));
  if (!sheaf) throw std::runtime_error("fetching failed:\n" + env.m_pDB->errorMessage());
  sheaf->setOBBVec(env.releaseOBBVec());
  seconds += cpuSeconds() - start;
  const int64_t count = countMatches(*sheaf, matches);
  tree.reset();
  return count;
}

// The same query written as a Sift SELECT and run through the front end (parse,
// stages, retrieval); the statement with its result deleted before the next run
// does not count.
int64_t runText(SiftExecEnv& env, const std::string& query, double& seconds,
                std::vector<std::tuple<id_d, id_d, id_d>>* matches) {
  const std::string text = "SELECT ALL OBJECTS WHERE " + query + " GO";
  const double start = cpuSeconds();
  bool compiler_ok = false;
  if (!siftExecuteString(&env, text, compiler_ok, false, false, nullptr) || !compiler_ok) {
    throw std::runtime_error("running " + text + " failed:\n" + env.m_pError->getError());
  }
  seconds += cpuSeconds() - start;
  const int64_t count = countMatches(*env.m_pStatement->getResult()->getSheaf(), matches);
  env.m_pStatement.reset();
  return count;
}

int64_t countMatches(const Sheaf& sheaf, std::vector<std::tuple<id_d, id_d, id_d>>* matches) {
  int64_t count = 0;
  for (LListConstIterator<Straw> outer = sheaf.const_iterator(); outer.hasNext();) {
    const MatchedObject* container = outer.next()->const_iterator().next();
    for (LListConstIterator<Straw> inner = container->getSheaf()->const_iterator();
         inner.hasNext();) {
      LListConstIterator<MatchedObject> mos = inner.next()->const_iterator();
      const id_d first = mos.next()->getID_D();
      const id_d second = mos.hasNext() ? mos.next()->getID_D() : 0;
      if (matches != nullptr) matches->emplace_back(container->getID_D(), first, second);
      ++count;
    }
  }
  return count;
}

// ---------------------------------------------------------------------------
// The hand-written evaluation of [sentence [word pos=verb] [word pos=noun]]

struct Row {
  int32_t id;
  int32_t first;
  int32_t last;
};

void selectRows(sqlite3* handle, const char* sql, std::vector<Row>& rows) {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(handle, sql, -1, &select, nullptr) != SQLITE_OK) {
    throw std::runtime_error(std::string("prepare failed: ") + sqlite3_errmsg(handle));
  }
  while (sqlite3_step(select) == SQLITE_ROW) {
    rows.push_back(Row{sqlite3_column_int(select, 0), sqlite3_column_int(select, 1),
                       sqlite3_column_int(select, 2)});
  }
  sqlite3_finalize(select);
}

// The words of the pattern with their parts of speech, read with the filter in
// SQL (filtered) or every word, the filter applied in the merge.
int64_t runHandWritten(sqlite3* handle, bool filtered, double& seconds,
                       std::vector<std::tuple<id_d, id_d, id_d>>* matches) {
  const double start = cpuSeconds();
  std::vector<Row> sentences;
  std::vector<Row> words;  // last holds the part of speech
  selectRows(handle,
             "SELECT object_id_d, first_monad, last_monad FROM sentence_objects "
             "ORDER BY first_monad",
             sentences);
  selectRows(handle,
             filtered ? "SELECT object_id_d, first_monad, stf_pos FROM word_objects "
                        "WHERE stf_pos IN (1, 2) ORDER BY first_monad"
                      : "SELECT object_id_d, first_monad, stf_pos FROM word_objects "
                        "ORDER BY first_monad",
             words);
  int64_t count = 0;
  size_t s = 0;
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    const Row& verb = words[i];
    const Row& noun = words[i + 1];
    if (verb.last != kVerb || noun.last != kNoun || noun.first != verb.first + 1) continue;
    while (s < sentences.size() && sentences[s].last < verb.first) ++s;
    if (s == sentences.size() || sentences[s].first > verb.first ||
        noun.first > sentences[s].last) {
      continue;
    }
    if (matches != nullptr) matches->emplace_back(sentences[s].id, verb.id, noun.id);
    ++count;
  }
  seconds += cpuSeconds() - start;
  return count;
}

// The engine and both hand-written forms give the same matches; checked once
// before timing.
void checkSameMatches(SiftExecEnv& env, sqlite3* handle) {
  std::vector<std::tuple<id_d, id_d, id_d>> engine;
  double ignored = 0;
  runEngine(env, builtTree(0), ignored, &engine);
  for (bool filtered : {true, false}) {
    std::vector<std::tuple<id_d, id_d, id_d>> hand;
    runHandWritten(handle, filtered, ignored, &hand);
    if (engine != hand || engine.empty()) {
      throw std::runtime_error(
          "the engine and the hand-written evaluation disagree: " + std::to_string(engine.size()) +
          " and " + std::to_string(hand.size()) + " matches");
    }
  }
}

// The engine beside the hand-written evaluation, its words filtered in SQL (range 1)
// or in the merge (range 0).
void BM_EngineOverHandWritten(benchmark::State& state) {
  const bool filtered = state.range(0) == 1;
  state.SetLabel(filtered ? "words filtered in SQL" : "every word read, filtered in C++");
  Corpus& corpus = Corpus::get();
  SQLite3StrataDB db(corpus.path, "");
  SiftExecEnv env(&db, nullptr);
  sqlite3* handle = openRaw(corpus.path);
  checkSameMatches(env, handle);
  double engine = 0;
  double hand = 0;
  std::vector<double> ratios;
  bool engine_first = false;
  int64_t matches = 0;
  for (auto _ : state) {
    double engine_run = 0;
    double hand_run = 0;
    if (engine_first) matches = runEngine(env, builtTree(0), engine_run, nullptr);
    runHandWritten(handle, filtered, hand_run, nullptr);
    if (!engine_first) matches = runEngine(env, builtTree(0), engine_run, nullptr);
    engine += engine_run;
    hand += hand_run;
    ratios.push_back(engine_run / hand_run);
    engine_first = !engine_first;
  }
  sqlite3_close(handle);
  std::sort(ratios.begin(), ratios.end());
  const double n = static_cast<double>(state.iterations());
  state.counters["matches"] = static_cast<double>(matches);
  state.counters["engine_ms"] = 1000 * engine / n;
  state.counters["hand_ms"] = 1000 * hand / n;
  state.counters["ratio"] = engine / hand;
  state.counters["ratio_median"] = ratios[ratios.size() / 2];
}

void BM_Engine(benchmark::State& state) {
  Corpus& corpus = Corpus::get();
  SQLite3StrataDB db(corpus.path, "");
  SiftExecEnv env(&db, nullptr);
  const size_t index = static_cast<size_t>(state.range(0));
  const auto& query = queries()[index];
  state.SetLabel(query.first);
  double seconds = 0;
  int64_t matches = 0;
  for (auto _ : state) {
    matches = runEngine(env, builtTree(index), seconds, nullptr);
    state.SetIterationTime(seconds);
    seconds = 0;
  }
  state.counters["matches"] = static_cast<double>(matches);
}

// Each query as Sift text beside the same tree built in code, back to back,
// alternating which goes first; both give the same matches.
void BM_SiftTextOverTree(benchmark::State& state) {
  Corpus& corpus = Corpus::get();
  SQLite3StrataDB db(corpus.path, "");
  SiftExecEnv env(&db, nullptr);
  const size_t index = static_cast<size_t>(state.range(0));
  const auto& query = queries()[index];
  state.SetLabel(query.first);
  {
    std::vector<std::tuple<id_d, id_d, id_d>> built;
    std::vector<std::tuple<id_d, id_d, id_d>> written;
    double ignored = 0;
    runEngine(env, builtTree(index), ignored, &built);
    runText(env, query.first, ignored, &written);
    if (built != written || built.empty()) {
      failBenchmark(state, "the text and the tree give different matches");
      return;
    }
  }
  double text = 0;
  double tree_seconds = 0;
  std::vector<double> ratios;
  bool text_first = false;
  for (auto _ : state) {
    double text_run = 0;
    double tree_run = 0;
    if (text_first) runText(env, query.first, text_run, nullptr);
    runEngine(env, builtTree(index), tree_run, nullptr);
    if (!text_first) runText(env, query.first, text_run, nullptr);
    text += text_run;
    tree_seconds += tree_run;
    ratios.push_back(text_run / tree_run);
    text_first = !text_first;
  }
  std::sort(ratios.begin(), ratios.end());
  const double n = static_cast<double>(state.iterations());
  state.counters["text_ms"] = 1000 * text / n;
  state.counters["tree_ms"] = 1000 * tree_seconds / n;
  state.counters["ratio"] = text / tree_seconds;
  state.counters["ratio_median"] = ratios[ratios.size() / 2];
}

BENCHMARK(BM_EngineOverHandWritten)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
BENCHMARK(BM_Engine)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(BM_SiftTextOverTree)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

}  // namespace
