// Bulk creation of objects: 1,000,000 single-monad objects with an integer, an
// enumeration and a FROM SET string (1,000 distinct strings), written by the
// storage layer's createObjects, against the plain way of doing the same work in
// the same run: one prepared SQLite INSERT reused for every row, the strings
// entered into the string-set table as they first come and found again in a hash
// map, the monad bounds, the largest object length and the id_d sequence brought
// up to date at the end, all in one transaction.
//
// Each round writes a new database file for each side, alternating which goes
// first; the time of a side is the CPU time of its writing and commit. Reported:
// the mean times, the ratio of their sums and the median of the rounds' ratios.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "bulk_objects.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/sqlite3stratadb.h"
#include "stratos/storage/strata_value.h"
#include "temp_folder.h"
#include "thread_clock.h"

namespace {

constexpr int32_t kObjects = 1000000;
constexpr int32_t kStrings = 1000;
constexpr int kRounds = 10;
constexpr FEATURE_TYPE kEnumType = (7 << kTypeIDShift) | kFeatureKindEnum;
constexpr FEATURE_TYPE kFromSetString = kFeatureKindString | kFeatureFromSet;

const std::list<FeatureInfo>& features() {
  static const std::list<FeatureInfo> list = {
      FeatureInfo("frequency", "", kFeatureKindInteger, "0"),
      FeatureInfo("case", "", kEnumType, "0"), FeatureInfo("surface", "", kFromSetString, "")};
  return list;
}

// The objects, built once: object i (from 1) has id_d i, monad i, frequency i % 997,
// case i % 6 and the surface "form" + i % kStrings.
BulkObjects makeObjects() {
  BulkObjects objects(3 * static_cast<size_t>(kObjects));
  for (int32_t i = 1; i <= kObjects; ++i) {
    StrataValue* v = objects.value(3 * static_cast<size_t>(i - 1));
    new (v) StrataValue(kEVInt, i % 997);
    new (v + 1) StrataValue(kEVEnum, i % 6);
    new (v + 2) StrataValue("form" + std::to_string(i % kStrings));
    objects.add(new InstObject(i, i, i, v, 3));
  }
  return objects;
}

const BulkObjects& objects() {
  static const BulkObjects instance = makeObjects();
  return instance;
}

// A folder of the benchmark's own, removed at exit.
TempFolder& folder() {
  static TempFolder instance;
  return instance;
}

void check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

void checkSQLite(sqlite3* handle, int rc, int expected, const std::string& what) {
  if (rc != expected) throw std::runtime_error(what + ": " + sqlite3_errmsg(handle));
}

// A new database with the object type word, through the layer.
std::unique_ptr<SQLite3StrataDB> newDatabase(const std::string& path, id_d& type_id) {
  std::unique_ptr<SQLite3StrataDB> db(new SQLite3StrataDB("strata", ""));
  check(db->createDatabase(path, ""), "createDatabase: " + db->errorMessage());
  check(db->createObjectType("word", features(), kSingleMonadObjects, kUniqueFirstMonads, type_id),
        "createObjectType: " + db->errorMessage());
  return db;
}

// The layer's createObjects in a transaction of the caller's.
double layerRun(const std::string& path) {
  id_d type_id = 0;
  std::unique_ptr<SQLite3StrataDB> db = newDatabase(path, type_id);
  const double start = cpuSeconds();
  int32_t count = 0;
  check(db->beginTransaction(), "beginTransaction");
  check(db->createObjects("word", type_id, features(), objects().list(), kSingleMonadObjects,
                          count) &&
            count == kObjects,
        "createObjects: " + db->errorMessage());
  check(db->commitTransaction(), "commitTransaction");
  const double seconds = cpuSeconds() - start;
  db.reset();
  std::remove(path.c_str());
  return seconds;
}

// The same rows through one prepared INSERT, written as a program without the
// layer would write them, into a database made by the layer.
double rawRun(const std::string& path) {
  {
    id_d type_id = 0;
    newDatabase(path, type_id);
  }
  sqlite3* handle = nullptr;
  checkSQLite(
      handle,
      sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr),
      SQLITE_OK, "open");
  checkSQLite(handle, sqlite3_exec(handle, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr),
              SQLITE_OK, "pragma");
  const double start = cpuSeconds();
  checkSQLite(handle, sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK, "BEGIN");
  sqlite3_stmt* insert = nullptr;
  sqlite3_stmt* insert_string = nullptr;
  checkSQLite(handle,
              sqlite3_prepare_v2(handle,
                                 "INSERT INTO word_objects(object_id_d,first_monad,stf_frequency,"
                                 "stf_case,stf_surface)VALUES(?,?,?,?,?);",
                                 -1, &insert, nullptr),
              SQLITE_OK, "prepare");
  checkSQLite(handle,
              sqlite3_prepare_v2(handle, "INSERT INTO word_stf_surface_set VALUES(NULL,?)", -1,
                                 &insert_string, nullptr),
              SQLITE_OK, "prepare string");
  std::unordered_map<std::string, int32_t> ids;
  monad_m smallest = MAX_MONAD;
  monad_m largest = 0;
  int32_t longest = 0;
  id_d largest_id = 0;
  for (const InstObject* object : objects().list()) {
    const std::string surface = object->getFeature(2)->getString();
    auto found = ids.find(surface);
    if (found == ids.end()) {
      sqlite3_bind_text(insert_string, 1, surface.data(), static_cast<int>(surface.size()),
                        SQLITE_TRANSIENT);
      checkSQLite(handle, sqlite3_step(insert_string), SQLITE_DONE, "insert string");
      sqlite3_reset(insert_string);
      found = ids.emplace(surface, static_cast<int32_t>(sqlite3_last_insert_rowid(handle))).first;
    }
    sqlite3_bind_int(insert, 1, object->getID_D());
    sqlite3_bind_int(insert, 2, object->first());
    sqlite3_bind_int(insert, 3, object->getFeature(0)->getInt());
    sqlite3_bind_int(insert, 4, object->getFeature(1)->getInt());
    sqlite3_bind_int(insert, 5, found->second);
    checkSQLite(handle, sqlite3_step(insert), SQLITE_DONE, "insert");
    sqlite3_reset(insert);
    smallest = std::min(smallest, object->first());
    largest = std::max(largest, object->last());
    longest = std::max(longest, object->last() - object->first() + 1);
    largest_id = std::max(largest_id, object->getID_D());
  }
  sqlite3_finalize(insert);
  sqlite3_finalize(insert_string);
  const std::string bookkeeping =
      "UPDATE min_m SET min_m = " + std::to_string(smallest) + " WHERE min_m > " +
      std::to_string(smallest) + ";UPDATE max_m SET max_m = " + std::to_string(largest) +
      " WHERE max_m < " + std::to_string(largest) +
      ";UPDATE object_types SET largest_object_length = " + std::to_string(longest) +
      " WHERE object_type_name = 'word' AND largest_object_length < " + std::to_string(longest) +
      ";UPDATE sequence_0 SET sequence_value = " + std::to_string(largest_id) +
      " WHERE sequence_value < " + std::to_string(largest_id) + ";COMMIT";
  checkSQLite(handle, sqlite3_exec(handle, bookkeeping.c_str(), nullptr, nullptr, nullptr),
              SQLITE_OK, "bookkeeping");
  const double seconds = cpuSeconds() - start;
  sqlite3_close(handle);
  std::remove(path.c_str());
  return seconds;
}

void BM_CreateObjectsOverRaw(benchmark::State& state) {
  objects();
  int run = 0;
  for (auto _ : state) {
    double layer = 0;
    double raw = 0;
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
      const std::string path = folder().file("round" + std::to_string(run++) + ".db");
      double layer_run = 0;
      if (round % 2 == 0) layer_run = layerRun(path);
      const double raw_run = rawRun(path);
      if (round % 2 == 1) layer_run = layerRun(path);
      layer += layer_run;
      raw += raw_run;
      ratios.push_back(layer_run / raw_run);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["createObjects_ms"] = 1000 * layer / kRounds;
    state.counters["raw_ms"] = 1000 * raw / kRounds;
    state.counters["ratio"] = layer / raw;
    state.counters["ratio_median"] = ratios[ratios.size() / 2];
  }
}

}  // namespace

BENCHMARK(BM_CreateObjectsOverRaw)->Unit(benchmark::kMillisecond)->Iterations(1);
