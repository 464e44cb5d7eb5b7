// getInst over every object of a type of 1,000,000 single-monad objects with three
// features (an integer, an enumeration, a FROM SET string over 5,000 strings),
// against the plain way of doing the same work in the same run: a raw SQLite
// SELECT loop that builds a vector of plain records (the string looked up in the
// set's strings, read once beforehand as the layer's cache is), and SQLite's own
// stepping of the same rows as the floor.
//
// Every time is what a user pays: the call and the destruction of its result, in
// the thread's CPU time (so that other work on a shared machine is not counted,
// while page faults are). Each round runs the layer and the plain loop back to
// back, alternating which goes first; the ratio of each round is kept and their
// median reported beside the ratio of the sums. Rounds with a warm heap reuse the
// memory the round before freed; rounds with a cold heap first hand all free
// memory back to the system, so that every page is faulted in anew. Memory per
// object is the heap in use while the result lives, divided by the objects.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

#include "stratos/storage/inst.h"
#include "stratos/storage/sqlite3stratadb.h"
#include "temp_folder.h"
#include "thread_clock.h"

namespace {

constexpr int32_t kObjects = 1000000;
constexpr int32_t kLemmas = 5000;
constexpr int32_t kPosValues = 12;
constexpr int kRounds = 12;

// The SELECT getInst runs for these features over the whole database.
const char kRawSelect[] =
    "SELECT OS.object_id_d, OS.first_monad, OS.stf_case, OS.stf_pos, OS.stf_lemma\n"
    "FROM word_objects OS\n";

size_t heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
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
    path = m_folder.file("words.db");
    build();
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
    features = {FeatureInfo("case", "", kFeatureKindInteger, "0"),
                FeatureInfo("pos", "", enum_id | kFeatureKindEnum, "pos0"),
                FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet, "")};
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

  TempFolder m_folder;
};

// One object as a program without the layer would keep it.
struct Record {
  id_d id;
  monad_m monad;
  int32_t case_value;
  int32_t pos;
  std::string lemma;
};

// The three ways of reading every object. Each builds its result, walks it once,
// reports the heap its result holds when asked, and destroys it.
class Readers {
 public:
  explicit Readers(BenchDatabase& data) : m_data(data), m_db(data.path, "") {
    // One thread uses the handle, as the layer's connection: no mutex on either.
    checkSQLite(sqlite3_open_v2(data.path.c_str(), &m_handle,
                                SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr),
                SQLITE_OK, m_handle, "open");
    // The set's strings, read once, as the layer keeps them in its cache.
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(m_handle, "SELECT id_d, string_value FROM word_stf_lemma_set", -1, &select,
                       nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
      const size_t id = static_cast<size_t>(sqlite3_column_int(select, 0));
      if (m_lemmas.size() <= id) m_lemmas.resize(id + 1);
      m_lemmas[id] = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    }
    sqlite3_finalize(select);
  }
  ~Readers() { sqlite3_close(m_handle); }

  int64_t layer(size_t* bytes) {
    const size_t before = heapInUse();
    Inst inst(m_data.features);
    check(m_db.getInst("word", m_data.type_id, m_data.all_m, m_data.all_m, "", nullptr,
                       m_data.features, "monads", 0, &inst),
          "getInst", m_db);
    int64_t count = 0;
    int64_t sum = 0;
    for (SkipListConstIterator it = inst.getData()->getSkipList().begin(); it.hasNext();) {
      sum += it.next()->getID_D();
      ++count;
    }
    benchmark::DoNotOptimize(sum);
    if (bytes != nullptr) *bytes = heapInUse() - before;
    return count;
  }

  int64_t records(size_t* bytes) {
    const size_t before = heapInUse();
    std::vector<Record> records;
    sqlite3_stmt* select = nullptr;
    checkSQLite(sqlite3_prepare_v2(m_handle, kRawSelect, -1, &select, nullptr), SQLITE_OK, m_handle,
                "prepare select");
    while (sqlite3_step(select) == SQLITE_ROW) {
      records.push_back(Record{sqlite3_column_int(select, 0), sqlite3_column_int(select, 1),
                               sqlite3_column_int(select, 2), sqlite3_column_int(select, 3),
                               m_lemmas[static_cast<size_t>(sqlite3_column_int(select, 4))]});
    }
    sqlite3_finalize(select);
    int64_t sum = 0;
    for (const Record& record : records) {
      sum += record.id;
    }
    benchmark::DoNotOptimize(sum);
    if (bytes != nullptr) *bytes = heapInUse() - before;
    return static_cast<int64_t>(records.size());
  }

  int64_t stepping() {
    sqlite3_stmt* select = nullptr;
    checkSQLite(sqlite3_prepare_v2(m_handle, kRawSelect, -1, &select, nullptr), SQLITE_OK, m_handle,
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
    benchmark::DoNotOptimize(sum);
    return count;
  }

 private:
  BenchDatabase& m_data;
  SQLite3StrataDB m_db;
  sqlite3* m_handle = nullptr;
  std::vector<std::string> m_lemmas;
};

// The CPU time of one read, destruction included, with a cold heap if asked.
double timed(const std::function<int64_t()>& read, bool cold) {
  if (cold) malloc_trim(0);
  const double start = cpuSeconds();
  const int64_t count = read();
  const double seconds = cpuSeconds() - start;
  if (count != kObjects) throw std::runtime_error("not every object was read");
  return seconds;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_GetInstOverPlainRecords(benchmark::State& state) {
  Readers readers(BenchDatabase::get());
  const auto layer = [&] { return readers.layer(nullptr); };
  const auto records = [&] { return readers.records(nullptr); };
  const auto stepping = [&] { return readers.stepping(); };
  // Two untimed rounds grow the heap and the caches to their size.
  for (int round = 0; round < 2; ++round) {
    layer();
    records();
  }
  for (auto _ : state) {
    for (bool cold : {false, true}) {
      double layer_sum = 0;
      double records_sum = 0;
      double stepping_sum = 0;
      std::vector<double> ratios;
      for (int round = 0; round < kRounds; ++round) {
        double layer_run = 0;
        double records_run = 0;
        if (round % 2 == 0) layer_run = timed(layer, cold);
        records_run = timed(records, cold);
        if (round % 2 == 1) layer_run = timed(layer, cold);
        stepping_sum += timed(stepping, cold);
        layer_sum += layer_run;
        records_sum += records_run;
        ratios.push_back(layer_run / records_run);
      }
      const std::string heap = cold ? "cold_" : "warm_";
      state.counters[heap + "getInst_ms"] = 1000 * layer_sum / kRounds;
      state.counters[heap + "records_ms"] = 1000 * records_sum / kRounds;
      state.counters[heap + "stepping_ms"] = 1000 * stepping_sum / kRounds;
      state.counters[heap + "ratio"] = layer_sum / records_sum;
      state.counters[heap + "ratio_median"] = median(ratios);
      state.counters[heap + "over_stepping"] = layer_sum / stepping_sum;
    }
  }
  size_t layer_bytes = 0;
  size_t record_bytes = 0;
  malloc_trim(0);
  readers.layer(&layer_bytes);
  readers.records(&record_bytes);
  state.counters["getInst_bytes_per_object"] = static_cast<double>(layer_bytes) / kObjects;
  state.counters["records_bytes_per_object"] = static_cast<double>(record_bytes) / kObjects;
}

BENCHMARK(BM_GetInstOverPlainRecords)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
