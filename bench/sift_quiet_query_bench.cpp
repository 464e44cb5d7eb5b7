// Queries that match nothing, or only without taking a monad, where trying every
// candidate start monad one by one costs much:
//
// - a power block before a block that no object can match: [word] .. [word]
//   [word surface="nomatch"], and the same with three levels of power blocks;
// - an optional gap alone over a substrate that one object stretches to a very
//   high monad: [gap?] over words 1 to 5 and an object at 6 up to the last monad.
//
// and one that matches rarely: a power block before a block that three words
// match, [word] .. [word] [word surface="rare"], whose straws grow with the words
// (each rare word at monad r gives r - 2) while trying the rest after the power
// block at every monad for every first word grows with their square.
//
// Each query runs as the engine runs it ("engine"), and with a hook installed
// ("walk"): a hook sees every start monad that gives straws, so under it the
// engine tries every candidate start monad one by one as the retrieval rules give
// them, as it did for every query before these shortcuts (the hook's sheaf is
// empty, as the straws reach only the hook). The engine must retrieve nothing, or
// for the rare shape exactly its straws. Times are the thread's CPU time.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench_checks.h"
#include "stratos/language/sift_execute.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_result.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/sqlite3stratadb.h"
#include "temp_folder.h"
#include "thread_clock.h"

namespace {

// Lets the query run to its end, counting the straws it is shown that hold a
// retrieved object (those the sheaf would keep).
class WalkingHook : public SiftHook {
 public:
  bool mayStart(bool& keep) override {
    keep = true;
    return true;
  }
  void queryEnded(bool) override {}
  bool mayContinue(StrawList& straws) override {
    for (LListConstIterator<Straw> it = straws.const_iterator(); it.hasNext();) {
      for (LListConstIterator<MatchedObject> mo = it.next()->const_iterator(); mo.hasNext();) {
        if (mo.next()->getRetrieved()) {
          ++straws_seen;
          break;
        }
      }
    }
    return true;
  }
  bool mayShowResult() override { return true; }
  void clean() override {}

  int64_t straws_seen = 0;
};

// A database of words at monads 1 to count, three of them (at a quarter, half and
// three quarters of count) with the surface "rare", and for a high stretch one more
// object from monad 6 to last; made once per shape.
const std::string& database(int32_t count, monad_m last) {
  static TempFolder folder;
  static std::map<std::pair<int32_t, monad_m>, std::string> made;
  const auto key = std::make_pair(count, last);
  auto found = made.find(key);
  if (found != made.end()) return found->second;
  const std::string path = folder.file("q" + std::to_string(count) + "-" + std::to_string(last) +
                                       ".db");
  SQLite3StrataDB db("strata", "");
  if (!db.createDatabase(path, "")) throw std::runtime_error(db.errorMessage());
  SiftExecEnv env(&db, nullptr);
  std::string text =
      "CREATE OBJECT TYPE WITH SINGLE MONAD OBJECTS [word surface : string;] GO "
      "CREATE OBJECT TYPE [stretch] GO CREATE OBJECTS WITH OBJECT TYPE [word]";
  for (int32_t monad = 1; monad <= count; ++monad) {
    const bool rare = count >= 4 && monad % (count / 4) == 0 && monad < count;
    text += " CREATE OBJECT FROM MONADS = {" + std::to_string(monad) + "} [surface := \"" +
            (rare ? std::string("rare") : "w" + std::to_string(monad % 7)) + "\";]";
  }
  text += " GO";
  if (last > 0) {
    text += " CREATE OBJECT FROM MONADS = {6-" + std::to_string(last) + "} [stretch] GO";
  }
  bool compiler_ok = false;
  if (!siftExecuteString(&env, text, compiler_ok, false, false, nullptr) || !compiler_ok) {
    throw std::runtime_error("the corpus was not made: " + env.m_pError->getError());
  }
  return made.emplace(key, path).first->second;
}

// The straws of the rare shape over words 1 to count: each rare word at r (see
// database) follows a word at r - 1 that comes after a word at 1 to r - 2.
int64_t rareStraws(int32_t count) {
  int64_t straws = 0;
  for (int32_t rare = 1; rare <= 3; ++rare) {
    straws += static_cast<int64_t>(rare) * (count / 4) - 2;
  }
  return straws;
}

// Runs one SELECT; the CPU seconds it took. It must give straws straws (seen by
// the hook under a walk).
double run(const std::string& path, const std::string& query, bool walk, int64_t straws,
           benchmark::State& state) {
  SQLite3StrataDB db(path, "");
  SiftExecEnv env(&db, nullptr);
  WalkingHook hook;
  bool compiler_ok = false;
  const double start = cpuSeconds();
  const bool ok = siftExecuteString(&env, query, compiler_ok, false, false, walk ? &hook : nullptr);
  const double seconds = cpuSeconds() - start;
  if (!ok || !compiler_ok) {
    failBenchmark(state, "the query failed: " + env.m_pError->getError());
    return seconds;
  }
  int64_t found = hook.straws_seen;
  const Sheaf* sheaf = env.m_pStatement->getResult()->getSheaf();
  if (sheaf != nullptr && sheaf->hasStraws()) {
    for (LListConstIterator<Straw> it = sheaf->const_iterator(); it.hasNext(); it.next()) {
      ++found;
    }
  }
  if (found != straws) {
    failBenchmark(state, "the query gave " + std::to_string(found) + " straws, not " +
                             std::to_string(straws));
  }
  return seconds;
}

void measure(benchmark::State& state, const std::string& path, const std::string& query,
             bool walk, int64_t straws = 0) {
  state.SetLabel(std::string(walk ? "walk: " : "engine: ") + query);
  for (auto _ : state) {
    state.SetIterationTime(run(path, query, walk, straws, state));
  }
  state.counters["straws"] = static_cast<double>(straws);
}

// Words at monads 1 to range(0); range(1) 1 for the walk.
void BM_PowerBeforeABlockNothingMatches(benchmark::State& state) {
  measure(state, database(static_cast<int32_t>(state.range(0)), 0),
          "SELECT ALL OBJECTS WHERE [word] .. [word] [word surface=\"nomatch\"] GO",
          state.range(1) != 0);
}

void BM_ThreeLevelsBeforeABlockNothingMatches(benchmark::State& state) {
  measure(state, database(static_cast<int32_t>(state.range(0)), 0),
          "SELECT ALL OBJECTS WHERE [word] .. [word] .. [word] [word surface=\"nomatch\"] GO",
          state.range(1) != 0);
}

// Words at monads 1 to range(0), three of them rare; range(1) 1 for the walk.
void BM_PowerBeforeABlockThatMatchesRarely(benchmark::State& state) {
  const int32_t count = static_cast<int32_t>(state.range(0));
  measure(state, database(count, 0),
          "SELECT ALL OBJECTS WHERE [word] .. [word] [word surface=\"rare\"] GO",
          state.range(1) != 0, rareStraws(count));
}

// Words at monads 1 to 5 and an object from 6 to range(0).
void BM_OptionalGapUpToAHighMonad(benchmark::State& state) {
  measure(state, database(5, static_cast<monad_m>(state.range(0))),
          "SELECT ALL OBJECTS WHERE [gap?] GO", state.range(1) != 0);
}

BENCHMARK(BM_PowerBeforeABlockNothingMatches)
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Args({4000, 1})
    ->Args({4000, 0})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_ThreeLevelsBeforeABlockNothingMatches)
    ->Args({200, 1})
    ->Args({200, 0})
    ->Args({400, 1})
    ->Args({400, 0})
    ->Args({2000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_PowerBeforeABlockThatMatchesRarely)
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Args({4000, 1})
    ->Args({4000, 0})
    ->Args({16000, 1})
    ->Args({16000, 0})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_OptionalGapUpToAHighMonad)
    ->Args({2000000, 1})
    ->Args({2000000, 0})
    ->Args({20000000, 1})
    ->Args({20000000, 0})
    ->Args({MAX_MONAD, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
