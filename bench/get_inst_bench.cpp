// getInst over every object of a type of 1,000,000 single-monad objects with three
// features (an integer, an enumeration, a FROM SET string), against a raw SQLite
// SELECT loop that reads the same rows and columns; reports both times and the
// ratio getInst / raw. Times are the thread's CPU time, so that the time slices
// of other work on a shared machine are not counted.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

#include "inst.h"
#include "sqlite3stratadb.h"

namespace {

constexpr int32_t kObjects = 1000000;
constexpr int32_t kLemmas = 5000;
constexpr int32_t kPosValues = 12;

// The SELECT getInst runs for these features over the whole database.
const char kRawSelect[] =
    "SELECT OS.object_id_d, OS.first_monad, OS.stf_case, OS.stf_pos, OS.stf_lemma\n"
    "FROM word_objects OS\n";

double cpuSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

void check(bool ok, const std::string& what, StrataDB& db) {
  if (!ok) throw std::runtime_error(what + " failed:\n" + db.errorMessage());
}

void checkSQLite(int rc, int expected, sqlite3* handle, const std::string& what) {
  if (rc != expected) throw std::runtime_error(what + " failed: " + sqlite3_errmsg(handle));
}

// The database, built on first use in a temporary folder that goes at exit.
class BenchDatabase {
 public:
  static BenchDatabase& get() {
    static BenchDatabase database;
    return database;
  }

  std::string path;
  id_d type_id = 0;
  std::list<FeatureInfo> features;
  SetOfMonads all_m{1, kObjects};

 private:
  BenchDatabase() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "inflecta-bench-XXXXXX").string();
    if (mkdtemp(&pattern[0]) == nullptr) throw std::runtime_error("mkdtemp failed");
    m_folder = pattern;
    path = (m_folder / "words.db").string();
    build();
  }
  ~BenchDatabase() {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }

  // The catalogue through the layer; the rows with one prepared INSERT each.
  void build() {
    SQLite3StrataDB db("strata", "");
    check(db.createDatabase(path, ""), "createDatabase", db);
    id_d enum_id = 0;
    check(db.createEnum("part_of_speech", enum_id), "createEnum", db);
    for (int32_t value = 0; value < kPosValues; ++value) {
      check(db.CreateEnumConst(enum_id, "part_of_speech",
                               EnumConstInfo("pos" + std::to_string(value), value, value == 0)),
            "CreateEnumConst", db);
    }
    features = {FeatureInfo("case", "", 0, "0"), FeatureInfo("pos", "", enum_id | 4, "pos0"),
                FeatureInfo("lemma", "", 1 | 0x200, "")};
    check(db.createObjectType("word", features, kSingleMonadObjects, kNonUniqueMonads, type_id),
          "createObjectType", db);
    check(db.useDatabase("strata", ""), "closing", db);

    sqlite3* handle = nullptr;
    checkSQLite(sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK,
                handle, "open");
    checkSQLite(sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK, handle,
                "BEGIN");
    sqlite3_stmt* insert = nullptr;
    checkSQLite(sqlite3_prepare_v2(handle,
                                   "INSERT INTO word_stf_lemma_set (id_d, string_value) "
                                   "VALUES (?, ?)",
                                   -1, &insert, nullptr),
                SQLITE_OK, handle, "prepare lemmas");
    for (int32_t lemma = 1; lemma <= kLemmas; ++lemma) {
      std::string text = "lemma" + std::to_string(lemma);
      sqlite3_bind_int(insert, 1, lemma);
      sqlite3_bind_text(insert, 2, text.c_str(), -1, SQLITE_TRANSIENT);
      checkSQLite(sqlite3_step(insert), SQLITE_DONE, handle, "insert lemma");
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    checkSQLite(sqlite3_prepare_v2(handle,
                                   "INSERT INTO word_objects (object_id_d, first_monad, stf_case, "
                                   "stf_pos, stf_lemma) VALUES (?, ?, ?, ?, ?)",
                                   -1, &insert, nullptr),
                SQLITE_OK, handle, "prepare objects");
    for (int32_t monad = 1; monad <= kObjects; ++monad) {
      sqlite3_bind_int(insert, 1, monad + 10);
      sqlite3_bind_int(insert, 2, monad);
      sqlite3_bind_int(insert, 3, monad % 7);
      sqlite3_bind_int(insert, 4, monad % kPosValues);
      sqlite3_bind_int(insert, 5, 1 + monad % kLemmas);
      checkSQLite(sqlite3_step(insert), SQLITE_DONE, handle, "insert object");
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    checkSQLite(sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK, handle,
                "COMMIT");
    sqlite3_close(handle);
  }

  std::filesystem::path m_folder;
};

// getInst over all objects into a new Inst; the number of objects it holds.
int64_t readWithGetInst(SQLite3StrataDB& db, const BenchDatabase& data, double& seconds) {
  Inst inst(data.features);
  const double start = cpuSeconds();
  check(db.getInst("word", data.type_id, data.all_m, data.all_m, "", nullptr, data.features,
                   "monads", 0, &inst),
        "getInst", db);
  seconds += cpuSeconds() - start;
  int64_t count = 0;
  for (SkipListConstIterator it = inst.getData()->getSkipList().begin(); it.hasNext(); it.next()) {
    ++count;
  }
  return count;
}

// The same SELECT stepped with the SQLite API, every column read as getInst reads it.
int64_t readRaw(sqlite3* handle, double& seconds) {
  const double start = cpuSeconds();
  sqlite3_stmt* select = nullptr;
  checkSQLite(sqlite3_prepare_v2(handle, kRawSelect, -1, &select, nullptr), SQLITE_OK, handle,
              "prepare select");
  int64_t count = 0;
  int64_t sum = 0;
  while (sqlite3_step(select) == SQLITE_ROW) {
    for (int column = 0; column < 5; ++column) {
      sum += sqlite3_column_int(select, column);
    }
    ++count;
  }
  sqlite3_finalize(select);
  seconds += cpuSeconds() - start;
  benchmark::DoNotOptimize(sum);
  return count;
}

// Untimed rounds first: the first retrievals of a process also pay for growing its
// heap to the size of an Inst of a million objects, once.
constexpr int kWarmUpRounds = 2;

void warmUp(SQLite3StrataDB& db, const BenchDatabase& data) {
  double ignored = 0;
  for (int round = 0; round < kWarmUpRounds; ++round) {
    readWithGetInst(db, data, ignored);
  }
}

sqlite3* openRaw(const std::string& path) {
  sqlite3* handle = nullptr;
  checkSQLite(sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK,
              handle, "open");
  return handle;
}

void BM_GetInst(benchmark::State& state) {
  BenchDatabase& data = BenchDatabase::get();
  SQLite3StrataDB db(data.path, "");
  warmUp(db, data);
  double seconds = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(readWithGetInst(db, data, seconds));
    state.SetIterationTime(seconds);
    seconds = 0;
  }
  state.SetItemsProcessed(kObjects * state.iterations());
}

void BM_RawSelect(benchmark::State& state) {
  sqlite3* handle = openRaw(BenchDatabase::get().path);
  double seconds = 0;
  readRaw(handle, seconds);
  seconds = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(readRaw(handle, seconds));
    state.SetIterationTime(seconds);
    seconds = 0;
  }
  sqlite3_close(handle);
  state.SetItemsProcessed(kObjects * state.iterations());
}

// Both side by side in every iteration, alternating which goes first. Besides the
// ratio of the mean times, the median of the ratios of the two runs of each
// iteration: runs made back to back share the load that others put on a shared
// machine, so their ratios vary less than the means.
void BM_GetInstOverRaw(benchmark::State& state) {
  BenchDatabase& data = BenchDatabase::get();
  SQLite3StrataDB db(data.path, "");
  sqlite3* handle = openRaw(data.path);
  warmUp(db, data);
  double layer = 0;
  double raw = 0;
  std::vector<double> ratios;
  bool layer_first = false;
  for (auto _ : state) {
    double layer_run = 0;
    double raw_run = 0;
    int64_t layer_count = 0;
    if (layer_first) layer_count = readWithGetInst(db, data, layer_run);
    int64_t raw_count = readRaw(handle, raw_run);
    if (!layer_first) layer_count = readWithGetInst(db, data, layer_run);
    if (layer_count != kObjects || raw_count != kObjects) {
      state.SkipWithError("not every object was read");
      break;
    }
    layer += layer_run;
    raw += raw_run;
    ratios.push_back(layer_run / raw_run);
    layer_first = !layer_first;
  }
  sqlite3_close(handle);
  if (ratios.empty()) return;
  std::sort(ratios.begin(), ratios.end());
  const double n = static_cast<double>(state.iterations());
  state.counters["getInst_ms"] = 1000 * layer / n;
  state.counters["raw_ms"] = 1000 * raw / n;
  state.counters["ratio"] = layer / raw;
  state.counters["ratio_median"] = ratios[ratios.size() / 2];
}

BENCHMARK(BM_GetInst)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_RawSelect)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_GetInstOverRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

}  // namespace
