// The application's picture query on a keyed database of its shape with 1,000
// pictures: SELECT ALL OBJECTS WHERE [image imagename="..." GET imagedata]GO through
// the front door (parse, compile stages, fetch, retrieval, the sheaf taken over and
// its text read), beside SQLite itself preparing, stepping and finalizing the
// equivalent SELECT on the same file through the same page transform. Every picture
// is asked for once per iteration, in a shuffled order; the two run back to back,
// alternating which goes first. "ratio" is the front door's time over SQLite's,
// "ratio_median" the median of the ratios of the iterations. Times are the thread's
// CPU time.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_checks.h"
#include "stratos/language/sift_execute.h"
#include "stratos/language/sift_scanner.h"
#include "stratos/language/stratos_environment.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/page_transform.h"
#include "stratos/storage/sqlite3stratadb.h"
#include "temp_folder.h"
#include "thread_clock.h"

namespace {

const std::string kKey("PictK77", 7);
constexpr int32_t kPictures = 1000;
constexpr size_t kPictureBytes = 3000;  // base64 text of a small picture

std::string pictureName(int32_t i) { return "picture" + std::to_string(i) + ".png"; }

// The keyed database, built on first use by Sift text in a temporary folder that
// goes at exit.
class Pictures {
 public:
  static const Pictures& get() {
    static Pictures pictures;
    return pictures;
  }

  std::string path;
  std::vector<std::string> data;  // the base64 text of picture i

 private:
  Pictures() {
    path = m_folder.file("pictures.db");
    build();
  }

  void build() {
    const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::mt19937 random(7);
    std::string text =
        "CREATE OBJECT TYPE WITH SINGLE MONAD OBJECTS [db dbname : string; editionname : "
        "string; json : string;] GO\n"
        "CREATE OBJECT TYPE WITH SINGLE MONAD OBJECTS [image imagename : string WITH INDEX; "
        "imagedata : string;] GO\n"
        "CREATE OBJECT FROM MONADS = {1} [db dbname := \"latin\";] GO\n"
        "CREATE OBJECTS WITH OBJECT TYPE [image]\n";
    for (int32_t i = 0; i < kPictures; ++i) {
      std::string picture(kPictureBytes, 'A');
      for (char& c : picture) c = kBase64[random() % 64];
      text += "CREATE OBJECT FROM MONADS = {" + std::to_string(i + 2) + "} [imagename := \"" +
              pictureName(i) + "\"; imagedata := \"" + picture + "\";]\n";
      data.push_back(picture);
    }
    text += "GO\n";
    SQLite3StrataDB db("strata", kKey);
    if (!db.createDatabase(path, kKey)) throw std::runtime_error(db.errorMessage());
    SiftExecEnv env(&db, nullptr);
    bool compiler_ok = false;
    if (!siftExecuteString(&env, text, compiler_ok, false, false, nullptr) || !compiler_ok) {
      throw std::runtime_error("building the pictures failed:\n" + env.m_pError->getError());
    }
  }

  TempFolder m_folder;
};

// The picture of name through the front door, as the application asks for it.
size_t frontDoor(StratosEnv& stratos, const std::string& name) {
  bool compiler_ok = false;
  stratos.executeQuery("SELECT ALL OBJECTS WHERE [image imagename=" + siftQuoteString(name) +
                           " GET imagedata]GO",
                       compiler_ok, false, false);
  std::unique_ptr<Sheaf> sheaf(stratos.releaseSheaf());
  if (!compiler_ok || sheaf == nullptr || !sheaf->hasStraws()) {
    throw std::runtime_error("no picture " + name);
  }
  return sheaf->const_iterator().next()->const_iterator().next()->getFeatureAsString(0).size();
}

// The same through SQLite: the SELECT text with the name as an SQL literal.
size_t plainSQLite(sqlite3* handle, const std::string& name) {
  const std::string sql =
      "SELECT object_id_d, first_monad, stf_imagedata FROM image_objects WHERE stf_imagename = '" +
      name + "'";
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &select, nullptr) != SQLITE_OK) {
    throw std::runtime_error(std::string("prepare failed: ") + sqlite3_errmsg(handle));
  }
  size_t size = 0;
  if (sqlite3_step(select) == SQLITE_ROW) {
    size = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 2)),
                       static_cast<size_t>(sqlite3_column_bytes(select, 2)))
               .size();
  }
  sqlite3_finalize(select);
  if (size == 0) throw std::runtime_error("no picture " + name);
  return size;
}

sqlite3* openKeyed(const std::string& path) {
  sqlite3* handle = nullptr;
  if (pagecodec::sqlite3_open_keyed(path.c_str(), kKey.data(), static_cast<int>(kKey.size()),
                                    &handle) != SQLITE_OK ||
      pagecodec::sqlite3_key(handle, kKey.data(), static_cast<int>(kKey.size())) != SQLITE_OK) {
    throw std::runtime_error("opening the pictures failed");
  }
  return handle;
}

void BM_FrontDoorOverSQLite(benchmark::State& state) {
  const Pictures& pictures = Pictures::get();
  StratosEnv stratos(kOKConsole, kCSUTF8, "", "", kKey, pictures.path, kSQLite3);
  sqlite3* handle = openKeyed(pictures.path);
  std::vector<int32_t> order(kPictures);
  for (int32_t i = 0; i < kPictures; ++i) order[static_cast<size_t>(i)] = i;
  std::mt19937 random(11);
  // Both give every picture's text.
  for (int32_t i : order) {
    if (frontDoor(stratos, pictureName(i)) != pictures.data[static_cast<size_t>(i)].size() ||
        plainSQLite(handle, pictureName(i)) != kPictureBytes) {
      failBenchmark(state, "the front door and SQLite disagree");
      return;
    }
  }
  if (checksOnly(state)) {
    sqlite3_close(handle);
    return;
  }
  double front = 0;
  double plain = 0;
  std::vector<double> ratios;
  bool front_first = false;
  size_t bytes = 0;
  for (auto _ : state) {
    std::shuffle(order.begin(), order.end(), random);
    double front_run = 0;
    double plain_run = 0;
    auto runFront = [&] {
      const double start = cpuSeconds();
      for (int32_t i : order) bytes += frontDoor(stratos, pictureName(i));
      front_run = cpuSeconds() - start;
    };
    auto runPlain = [&] {
      const double start = cpuSeconds();
      for (int32_t i : order) bytes += plainSQLite(handle, pictureName(i));
      plain_run = cpuSeconds() - start;
    };
    if (front_first) runFront();
    runPlain();
    if (!front_first) runFront();
    front += front_run;
    plain += plain_run;
    ratios.push_back(front_run / plain_run);
    front_first = !front_first;
  }
  benchmark::DoNotOptimize(bytes);
  sqlite3_close(handle);
  std::sort(ratios.begin(), ratios.end());
  const double queries = static_cast<double>(state.iterations()) * kPictures;
  state.counters["front_door_us"] = 1e6 * front / queries;
  state.counters["sqlite_us"] = 1e6 * plain / queries;
  state.counters["ratio"] = front / plain;
  state.counters["ratio_median"] = ratios[ratios.size() / 2];
}

BENCHMARK(BM_FrontDoorOverSQLite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
