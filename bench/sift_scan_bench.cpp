// Splitting a Sift script of about 100 MB into statements and scanning every
// statement into terminals, against one plain read loop over the same file that
// touches every byte, in one run; reports the times and the ratios
// (split and scan) / (plain read) and (split alone) / (plain read).
//
// The script is what a database build feeds the library: CREATE OBJECTS statements
// of a hundred objects with string, integer and monad features, a comment and a
// query between them.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "bigstring.h"
#include "sift_gq_scanner.h"
#include "sift_scanner.h"

namespace {

constexpr size_t kScriptBytes = 100u << 20;
constexpr size_t kReadBlock = 16384;

const char* const kForms[] = {"amo", "amas", "amat", "amavissemus", "laudaveratis",
                              "monuerint", "rexerunt", "audiebantur"};

std::string objectsStatement(int64_t first_monad) {
  std::string text = "CREATE OBJECTS WITH OBJECT TYPE [word]\n";
  for (int64_t i = 0; i < 100; ++i) {
    int64_t monad = first_monad + i;
    text += "CREATE OBJECT FROM MONADS = { " + std::to_string(monad) + " } WITH ID_D = " +
            std::to_string(monad + 1000000) + " [surface := \"" + kForms[monad % 8] +
            "\"; lemma := \"" + kForms[(monad / 8) % 8] + "\"; tags := 'v1spia--" +
            std::to_string(monad % 10) + "'; frequency := " + std::to_string(monad % 977) +
            ";]\n";
  }
  return text + "GO\n";
}

// The script file, written once per run in the temporary folder.
class ScriptFile {
 public:
  static const ScriptFile& get() {
    static const ScriptFile kFile;
    return kFile;
  }
  const std::string& path() const { return m_path; }

 private:
  ScriptFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sift-scan-XXXXXX").string();
    int fd = mkstemp(&pattern[0]);
    if (fd < 0) throw std::runtime_error("mkstemp failed");
    close(fd);
    m_path = pattern;
    std::ofstream out(m_path, std::ios::binary);
    size_t written = 0;
    for (int64_t monad = 1; written < kScriptBytes; monad += 100) {
      std::string text = objectsStatement(monad);
      if (monad % 1000 == 1) {
        text += "// chapter " + std::to_string(monad / 1000) +
                "\nSELECT ALL OBJECTS IN { 1 - 5000 } WHERE [word lemma = \"amo\" AND "
                "frequency > 10 /* frequent */ [word]] GO\n";
      }
      out << text;
      written += text.size();
    }
  }
  ~ScriptFile() { std::filesystem::remove(m_path); }

  std::string m_path;
};

// One plain read loop: blocks of the splitter's size, every byte added up.
int64_t plainRead(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::unique_ptr<char[]> block(new char[kReadBlock]);
  uint64_t sum = 0;
  int64_t bytes = 0;
  do {
    in.read(block.get(), kReadBlock);
    std::streamsize got = in.gcount();
    for (std::streamsize i = 0; i < got; ++i) {
      sum += static_cast<unsigned char>(block[static_cast<size_t>(i)]);
    }
    bytes += got;
  } while (in);
  benchmark::DoNotOptimize(sum);
  return bytes;
}

// Splits the file as the pipeline does and, when asked, scans every statement;
// the number of terminals.
int64_t splitAndScan(const std::string& path, bool scan = true) {
  std::ifstream in(path, std::ios::binary);
  SiftGQScanner splitter(&in);
  int64_t terminals = 0;
  do {
    std::unique_ptr<Bigstring> piece(splitter.scan());
    piece->addChars(" GO", 3);
    const std::string text = piece->toString();
    piece.reset();
    if (!scan) {
      terminals += static_cast<int64_t>(text.size());
      continue;
    }
    SiftScanner scanner(text);
    Token token;
    while (scanner.scan(&token) != kSiftEnd) {
      ++terminals;
      delete token.m_pString;
      token.m_pString = nullptr;
    }
  } while (!splitter.isAtEnd());
  return terminals;
}

template <class F>
double secondsOf(F f, int64_t& result) {
  const auto start = std::chrono::steady_clock::now();
  result = f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PlainRead(benchmark::State& state) {
  const std::string& path = ScriptFile::get().path();
  int64_t bytes = 0;
  for (auto _ : state) benchmark::DoNotOptimize(bytes = plainRead(path));
  state.SetBytesProcessed(bytes * state.iterations());
}

void BM_SplitAndScan(benchmark::State& state) {
  const std::string& path = ScriptFile::get().path();
  int64_t terminals = 0;
  for (auto _ : state) benchmark::DoNotOptimize(terminals = splitAndScan(path));
  state.SetBytesProcessed(static_cast<int64_t>(std::filesystem::file_size(path)) *
                          state.iterations());
  state.counters["terminals"] = static_cast<double>(terminals);
}

// Both over the same file in every iteration, alternating which goes first.
void BM_SplitAndScanOverPlainRead(benchmark::State& state) {
  const std::string& path = ScriptFile::get().path();
  double plain = 0;
  double split = 0;
  double scan = 0;
  int64_t bytes = 0;
  int64_t terminals = 0;
  bool scan_first = false;
  for (auto _ : state) {
    if (scan_first) scan += secondsOf([&] { return splitAndScan(path); }, terminals);
    plain += secondsOf([&] { return plainRead(path); }, bytes);
    split += secondsOf([&] { return splitAndScan(path, false); }, terminals);
    if (!scan_first) scan += secondsOf([&] { return splitAndScan(path); }, terminals);
    scan_first = !scan_first;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["plain_ms"] = 1000 * plain / n;
  state.counters["split_ms"] = 1000 * split / n;
  state.counters["scan_ms"] = 1000 * scan / n;
  state.counters["ratio"] = scan / plain;
  state.counters["split_ratio"] = split / plain;
  state.counters["script_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

}  // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SplitAndScan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SplitAndScanOverPlainRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);
