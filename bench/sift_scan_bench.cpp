// Splitting a Sift script of about 100 MB into statements and scanning every
// statement into terminals, against one plain read loop over the same file that
// touches every byte, in one run; reports the times and the ratios
// (split and scan) / (plain read) and (split alone) / (plain read). Each statement
// is handled as the pipeline handles it (copied out of its piece with " GO"
// behind it), and each terminal gets a record of its own, as the token pump hands
// one to the parser for every terminal.
//
// The script is what a database build feeds the library: CREATE OBJECTS statements
// of a hundred objects with string, integer and monad features, a comment and a
// query between them.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "stratos/language/sift_gq_scanner.h"
#include "stratos/language/sift_scanner.h"
#include "stratos/storage/bigstring.h"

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
    // As the token pump and the parser do: a new record for every terminal, freed
    // once the terminal has been used.
    SiftScanner scanner(text);
    for (;;) {
      Token* token = newToken();
      int32_t terminal = scanner.scan(token);
      deleteToken(token);
      if (terminal == kSiftEnd) {
        break;
      }
      ++terminals;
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

// The three over the same file in every round, in turns so that none always runs
// first; each kind's best round counts, which is the least disturbed by whatever
// else the machine runs.
void BM_SplitAndScanOverPlainRead(benchmark::State& state) {
  const std::string& path = ScriptFile::get().path();
  double best[3] = {1e9, 1e9, 1e9};  // plain read, split alone, split and scan
  int64_t bytes = 0;
  int64_t terminals = 0;
  int64_t round = 0;
  for (auto _ : state) {
    for (int64_t i = 0; i < 3; ++i) {
      int64_t kind = (round + i) % 3;
      int64_t result = 0;
      double seconds = secondsOf(
          [&] { return kind == 0 ? plainRead(path) : splitAndScan(path, kind == 2); }, result);
      best[kind] = std::min(best[kind], seconds);
      if (kind == 0) {
        bytes = result;
      } else if (kind == 2) {
        terminals = result;
      }
    }
    ++round;
  }
  state.counters["plain_ms"] = 1000 * best[0];
  state.counters["split_ms"] = 1000 * best[1];
  state.counters["scan_ms"] = 1000 * best[2];
  state.counters["split_ratio"] = best[1] / best[0];
  state.counters["ratio"] = best[2] / best[0];
  state.counters["script_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
  state.counters["terminals"] = static_cast<double>(terminals);
}

}  // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SplitAndScan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SplitAndScanOverPlainRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(9);
