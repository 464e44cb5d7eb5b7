// Bulk creation of objects: 1,000,000 single-monad objects with an integer, an
// enumeration and a FROM SET string (1,000 distinct strings), written by the
// storage layer's createObjects in one transaction, beside the same rows inserted
// into an identical table through one raw prepared SQLite statement reused for
// every row, also in one transaction. Each iteration starts from a new database
// file. "objects_per_second" is each side's rate; the layer's run also reports
// "ratio", the raw rate divided by the layer's (the raw side runs first).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "inst.h"
#include "sqlite3stratadb.h"
#include "strata_value.h"

namespace {

constexpr int32_t kObjects = 1000000;
constexpr int32_t kStrings = 1000;
constexpr FEATURE_TYPE kEnumType = (7 << 16) | 4;  // an enumeration's type id, kind 4
constexpr FEATURE_TYPE kFromSetString = 1 | 0x200;

const std::list<FeatureInfo>& features() {
  static const std::list<FeatureInfo> list = {FeatureInfo("frequency", "", 0, "0"),
                                              FeatureInfo("case", "", kEnumType, "0"),
                                              FeatureInfo("surface", "", kFromSetString, "")};
  return list;
}

// A folder of its own under the system's temporary directory, removed at exit.
class Folder {
 public:
  Folder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "inflecta-bench-XXXXXX").string();
    if (mkdtemp(&pattern[0]) == nullptr) throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  std::string file(const std::string& name) const { return (m_path / name).string(); }

 private:
  std::filesystem::path m_path;
};

// The objects, built once: object i (from 1) has id_d i, monad i, frequency i % 997,
// case i % 6 and the surface "form" + i % kStrings. Values lie in one block that
// the objects do not own.
class Objects {
 public:
  Objects() : m_values(new Slot[3 * static_cast<size_t>(kObjects)]) {
    StrataValue* values = reinterpret_cast<StrataValue*>(m_values.get());
    m_objects.reserve(kObjects);
    for (int32_t i = 1; i <= kObjects; ++i) {
      StrataValue* v = values + 3 * static_cast<size_t>(i - 1);
      new (v) StrataValue(kEVInt, i % 997);
      new (v + 1) StrataValue(kEVEnum, i % 6);
      new (v + 2) StrataValue("form" + std::to_string(i % kStrings));
      m_objects.emplace_back(new InstObject(i, i, i, v, 3));
      m_list.push_back(m_objects.back().get());
    }
  }

  const std::list<InstObject*>& list() const { return m_list; }

 private:
  struct alignas(StrataValue) Slot {
    unsigned char bytes[sizeof(StrataValue)];
  };

  std::unique_ptr<Slot[]> m_values;  // outlives the objects, which destroy the values
  std::vector<std::unique_ptr<InstObject>> m_objects;
  std::list<InstObject*> m_list;
};

const Objects& objects() {
  static const Objects instance;
  return instance;
}

Folder& folder() {
  static Folder instance;
  return instance;
}

void check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

// A new database with the object type word; its objects table and indices as
// SQLite keeps their CREATE texts.
std::unique_ptr<SQLite3StrataDB> newDatabase(const std::string& path, id_d& type_id) {
  std::unique_ptr<SQLite3StrataDB> db(new SQLite3StrataDB("strata", ""));
  check(db->createDatabase(path, ""), "createDatabase: " + db->errorMessage());
  check(db->createObjectType("word", features(), kSingleMonadObjects, kUniqueFirstMonads, type_id),
        "createObjectType: " + db->errorMessage());
  return db;
}

std::vector<std::string> schemaOf(const std::string& path) {
  sqlite3* handle = nullptr;
  check(sqlite3_open(path.c_str(), &handle) == SQLITE_OK, "open " + path);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(handle,
                     "SELECT sql FROM sqlite_master WHERE tbl_name = 'word_objects' "
                     "AND sql IS NOT NULL ORDER BY type DESC",
                     -1, &statement, nullptr);
  std::vector<std::string> texts;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    texts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  }
  sqlite3_finalize(statement);
  sqlite3_close(handle);
  return texts;
}

double g_raw_rate = 0;

void setRate(benchmark::State& state) {
  state.counters["objects_per_second"] =
      benchmark::Counter(kObjects, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_RawPreparedInsert(benchmark::State& state) {
  objects();
  std::vector<std::string> schema;
  {
    id_d type_id = 0;
    const std::string path = folder().file("schema.db");
    newDatabase(path, type_id);
    schema = schemaOf(path);
    std::remove(path.c_str());
  }
  int run = 0;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = folder().file("raw" + std::to_string(run++) + ".db");
    sqlite3* handle = nullptr;
    check(sqlite3_open(path.c_str(), &handle) == SQLITE_OK, "open " + path);
    check(sqlite3_exec(handle, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr) == SQLITE_OK,
          "pragma");
    for (const std::string& sql : schema) {
      check(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, sql);
    }
    const auto start = std::chrono::steady_clock::now();
    state.ResumeTiming();

    sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(handle,
                       "INSERT INTO word_objects(object_id_d,first_monad,stf_frequency,stf_case,"
                       "stf_surface)VALUES(?,?,?,?,?);",
                       -1, &insert, nullptr);
    for (const InstObject* object : objects().list()) {
      sqlite3_bind_int(insert, 1, object->getID_D());
      sqlite3_bind_int(insert, 2, object->first());
      sqlite3_bind_int(insert, 3, object->getFeature(0)->getInt());
      sqlite3_bind_int(insert, 4, object->getFeature(1)->getInt());
      sqlite3_bind_int(insert, 5, object->getID_D() % kStrings + 1);
      if (sqlite3_step(insert) != SQLITE_DONE) {
        state.SkipWithError(sqlite3_errmsg(handle));
        break;
      }
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);

    state.PauseTiming();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sqlite3_close(handle);
    std::remove(path.c_str());
    state.ResumeTiming();
  }
  g_raw_rate = static_cast<double>(kObjects) * run / seconds;
  setRate(state);
}

void BM_StrataCreateObjects(benchmark::State& state) {
  objects();
  int run = 0;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = folder().file("layer" + std::to_string(run++) + ".db");
    id_d type_id = 0;
    std::unique_ptr<SQLite3StrataDB> db = newDatabase(path, type_id);
    const auto start = std::chrono::steady_clock::now();
    state.ResumeTiming();

    int32_t count = 0;
    check(db->beginTransaction(), "beginTransaction");
    if (!db->createObjects("word", type_id, features(), objects().list(), kSingleMonadObjects,
                           count) ||
        count != kObjects) {
      state.SkipWithError(("createObjects: " + db->errorMessage()).c_str());
      break;
    }
    check(db->commitTransaction(), "commitTransaction");

    state.PauseTiming();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    db.reset();
    std::remove(path.c_str());
    state.ResumeTiming();
  }
  setRate(state);
  if (g_raw_rate > 0 && seconds > 0) {
    state.counters["ratio"] = g_raw_rate / (static_cast<double>(kObjects) * run / seconds);
  }
}

}  // namespace

BENCHMARK(BM_RawPreparedInsert)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StrataCreateObjects)->Unit(benchmark::kMillisecond)->Iterations(3);
