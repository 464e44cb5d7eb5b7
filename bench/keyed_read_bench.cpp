// Reading every row of a keyed database of about 50 MB against the same rows in a
// plain file, both through the connection, in one run; reports both times and the
// ratio keyed / plain.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench_checks.h"
#include "stratos/storage/sqlite3conn.h"
#include "temp_folder.h"

namespace {

const std::string kKey("Bench01", 7);
constexpr int kRows = 50000;
constexpr int kTextLength = 1000;
constexpr int kRowsPerBatch = 500;

// Fills a new file with kRows rows of about kTextLength bytes each.
void buildFile(const std::string& path, const std::string& key) {
  SQLite3StrataConnection c("", "");
  bool ok = c.useDatabase(path, key, true) && c.execCommand("PRAGMA synchronous = OFF") &&
            c.beginTransaction() &&
            c.execCommand("CREATE TABLE t (id INTEGER PRIMARY KEY, txt TEXT, num INTEGER)");
  uint32_t seed = 12345;
  for (int first = 0; ok && first < kRows; first += kRowsPerBatch) {
    std::string sql;
    for (int id = first; id < first + kRowsPerBatch; ++id) {
      std::string text(kTextLength, ' ');
      for (char& ch : text) {
        seed = seed * 1664525u + 1013904223u;
        ch = static_cast<char>('a' + (seed >> 24) % 26);
      }
      sql += "INSERT INTO t VALUES (" + std::to_string(id) + ", '" + text + "', " +
             std::to_string(seed >> 8) + ");\n";
    }
    ok = c.execCommand(sql);
  }
  ok = ok && c.commitTransaction();
  if (!ok) throw std::runtime_error("building " + path + " failed: " + c.getErrorMessage());
}

// The two files, built on first use in a temporary folder that goes at exit.
class BenchFiles {
 public:
  static const BenchFiles& get() {
    static BenchFiles files;
    return files;
  }

  std::string plain;
  std::string keyed;

 private:
  BenchFiles() {
    plain = m_folder.file("plain.db");
    keyed = m_folder.file("keyed.db");
    buildFile(plain, "");
    buildFile(keyed, kKey);
  }

  TempFolder m_folder;
};

// Opens the file and reads every column of every row; the number of bytes read.
int64_t readAll(const std::string& path, const std::string& key) {
  SQLite3StrataConnection c(path, key);
  if (!c.execSelect("SELECT id, txt, num FROM t")) {
    throw std::runtime_error("reading " + path + " failed: " + c.getErrorMessage());
  }
  int64_t bytes = 0;
  std::string text;
  int32_t number = 0;
  bool more = c.hasRow();
  while (more) {
    c.accessTuple(0, number);
    c.accessTuple(1, text);
    c.accessTuple(2, number);
    bytes += static_cast<int64_t>(text.size()) + 8;
    c.getNextTuple(more);
  }
  c.finalize();
  return bytes;
}

double secondsOf(const std::string& path, const std::string& key, int64_t& bytes) {
  const auto start = std::chrono::steady_clock::now();
  bytes = readAll(path, key);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReadPlain(benchmark::State& state) {
  const BenchFiles& files = BenchFiles::get();
  int64_t bytes = 0;
  for (auto _ : state) benchmark::DoNotOptimize(bytes = readAll(files.plain, ""));
  state.SetBytesProcessed(bytes * state.iterations());
}

void BM_ReadKeyed(benchmark::State& state) {
  const BenchFiles& files = BenchFiles::get();
  int64_t bytes = 0;
  for (auto _ : state) benchmark::DoNotOptimize(bytes = readAll(files.keyed, kKey));
  state.SetBytesProcessed(bytes * state.iterations());
}

// Both files read side by side in every iteration, alternating which goes first.
void BM_KeyedOverPlain(benchmark::State& state) {
  const BenchFiles& files = BenchFiles::get();
  double plain = 0;
  double keyed = 0;
  int64_t plain_bytes = 0;
  int64_t keyed_bytes = 0;
  bool keyed_first = false;
  for (auto _ : state) {
    if (keyed_first) keyed += secondsOf(files.keyed, kKey, keyed_bytes);
    plain += secondsOf(files.plain, "", plain_bytes);
    if (!keyed_first) keyed += secondsOf(files.keyed, kKey, keyed_bytes);
    keyed_first = !keyed_first;
  }
  if (plain_bytes != keyed_bytes) failBenchmark(state, "the two files read differently");
  const double n = static_cast<double>(state.iterations());
  state.counters["plain_ms"] = 1000 * plain / n;
  state.counters["keyed_ms"] = 1000 * keyed / n;
  state.counters["ratio"] = keyed / plain;
  state.counters["file_MB"] =
      static_cast<double>(std::filesystem::file_size(files.keyed)) / (1024.0 * 1024.0);
}

BENCHMARK(BM_ReadPlain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadKeyed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeyedOverPlain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
