// A large result printed through the library's front door, StratosEnv::executeQuery
// with its result printed, beside a hand-written floor that prints the same bytes:
// the same SQL through SQLite opened as the library opens its own connection, the
// rows kept in plain vectors and the document written by hand into the same kind of
// sink. The bytes are compared once before timing (a difference stops the benchmark).
//
// The corpus: 1,000,000 single-monad words, each with a part of speech (an
// enumeration, a quarter of them nouns) and a lemma (a string FROM SET, 20,000
// lemmas), written once per process through the storage layer's bulk creation into a
// temporary folder. The query [word pos=noun GET lemma] prints about 55 MB as compact
// JSON and about 60 MB as compact XML.
//
// BM_FrontDoorPrint: each iteration is one round in which both sides run once,
// alternating which goes first; times are the thread's CPU time. The engine's side
// is the whole call as a caller pays for it: executeQuery (parse, stages,
// retrieval, the envelope and the printed result) and the sheaf released and
// deleted. "ratio_median" is the median of the rounds' ratios (engine over hand),
// "engine_ms" and "hand_ms" each side's median.
//
// BM_FrontDoorPrintPeak: the peak memory of a process that runs the query and
// prints the result, over that of one that runs it and prints only the count of its
// matches (each a child forked from the same state, its peak counted from its start):
// "peak_over_count_mb", and "output_mb" the size printed.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <list>
#include <memory>
#include <new>
#include <random>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "bulk_objects.h"
#include "child_process.h"
#include "stratos/language/sift_execute.h"
#include "stratos/language/stratos_environment.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/backend_kind.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/sqlite3stratadb.h"
#include "stratos/storage/strata_value.h"
#include "lemma_straws.h"
#include "prepared_statement.h"
#include "print_sink.h"
#include "raw_connection.h"
#include "temp_folder.h"
#include "thread_clock.h"

namespace {

constexpr int32_t kWords = 1000000;
constexpr int32_t kLemmas = 20000;
constexpr int32_t kNoun = 1;
constexpr int32_t kPartsOfSpeech = 4;  // one word in four a noun
constexpr int kRounds = 7;

const char kSchema[] =
    "CREATE ENUMERATION part_of_speech = { DEFAULT noun = 1, verb = 2, adjective = 3, "
    "adverb = 4 } GO\n"
    "CREATE OBJECT TYPE WITH SINGLE MONAD OBJECTS HAVING UNIQUE FIRST MONADS [word "
    "pos : part_of_speech; lemma : string FROM SET WITH INDEX;] GO\n";

const char kQuery[] = "SELECT ALL OBJECTS WHERE [word pos=noun GET lemma] GO";

void check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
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
    check(db.createDatabase(path, ""), "createDatabase: " + db.errorMessage());
    {
      SiftExecEnv env(&db, nullptr);
      bool compiler_ok = false;
      check(siftExecuteString(&env, kSchema, compiler_ok, false, false, nullptr) && compiler_ok,
            "schema: " + env.m_pError->getError() + db.errorMessage());
    }
    bool exists = false;
    id_d word = 0;
    eObjectRangeType range_type = kSingleMonadObjects;
    eMonadUniqueness uniqueness = kNonUniqueMonads;
    check(db.objectTypeExists("word", exists, word, range_type, uniqueness) && exists, "word");
    std::list<FeatureInfo> all;
    check(db.getFeaturesForObjectType(word, all), "getFeaturesForObjectType");
    std::list<FeatureInfo> features;
    for (const FeatureInfo& feature : all) {
      if (!feature.getIsComputed()) features.push_back(feature);
    }
    std::mt19937 random(2026);
    BulkObjects words(features.size() * kWords);
    for (int32_t monad = 1; monad <= kWords; ++monad) {
      const int32_t pos = 1 + static_cast<int32_t>(random() % kPartsOfSpeech);
      const int32_t lemma = 1 + static_cast<int32_t>(random() % kLemmas);
      StrataValue* values = words.value(features.size() * static_cast<size_t>(monad - 1));
      StrataValue* v = values;
      for (const FeatureInfo& feature : features) {
        if (feature.getName() == "pos") {
          new (v++) StrataValue(kEVEnum, pos);
        } else {
          new (v++) StrataValue("lemma" + std::to_string(lemma));
        }
      }
      words.add(new InstObject(monad, monad, monad, values, static_cast<int32_t>(features.size())));
    }
    int32_t count = 0;
    check(db.beginTransaction(), "begin");
    check(db.createObjects("word", word, features, words.list(), kSingleMonadObjects, count),
          "createObjects word: " + db.errorMessage());
    check(db.commitTransaction(), "commit");
  }

  TempFolder m_folder;
};

// std::cout writes into sink while it lives.
class CoutTo {
 public:
  explicit CoutTo(std::streambuf* sink) : m_old(std::cout.rdbuf(sink)) {}
  ~CoutTo() { std::cout.rdbuf(m_old); }
  CoutTo(const CoutTo&) = delete;
  CoutTo& operator=(const CoutTo&) = delete;

 private:
  std::streambuf* m_old;
};

// ---------------------------------------------------------------------------
// The hand-written side

void readRows(sqlite3* handle, LemmaRows& rows) {
  readLemmaSet(handle, rows);
  Prepared words(handle,
                 "SELECT object_id_d, first_monad, stf_lemma FROM word_objects WHERE stf_pos = " +
                     std::to_string(kNoun) + " ORDER BY first_monad");
  while (words.step()) {
    rows.words.push_back(LemmaRow{words.column(0), words.column(1), words.column(2)});
  }
}

// The envelope of compact XML up to the first result: the declaration and the
// document type, as the front door writes them.
const char kXMLHead[] =
    "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?><!DOCTYPE sift_results [\n";

// The whole document the front door prints for the query, written by hand in pieces
// of about 64 KB; xml_head is the fixed text before the first result (the
// document type, which the floor takes as given).
void printByHand(const LemmaRows& rows, bool json, const std::string& xml_head,
                 std::streambuf& sink) {
  std::string out;
  out.reserve(1 << 17);
  const auto flush = [&] {
    sink.sputn(out.data(), static_cast<std::streamsize>(out.size()));
    out.clear();
  };
  if (json) {
    out += "{\"sift_results\":[{\"status_success\":true,\"sheaf\":{\"straws\":[";
  } else {
    out += xml_head;
    out += "<sift_result><sift_progress>\n</sift_progress><status success=\"true\"/><sheaf>";
  }
  appendLemmaStraws(rows, json, out, flush);
  out += json ? "]}}]}\n" : "</sheaf></sift_result>\n</sift_results>\n";
  flush();
  sink.pubsync();
}

double handRound(sqlite3* handle, bool json, const std::string& xml_head, std::streambuf& sink) {
  const double start = cpuSeconds();
  std::unique_ptr<LemmaRows> rows(new LemmaRows);
  readRows(handle, *rows);
  printByHand(*rows, json, xml_head, sink);
  rows.reset();
  return cpuSeconds() - start;
}

// ---------------------------------------------------------------------------
// The engine's side

double engineRound(StratosEnv& stratos, std::streambuf& sink) {
  const double start = cpuSeconds();
  {
    CoutTo redirected(&sink);
    bool compiler_ok = false;
    check(stratos.executeQuery(kQuery, compiler_ok, true, false) && compiler_ok, "the query");
    std::cout.flush();
  }
  delete stratos.releaseSheaf();
  return cpuSeconds() - start;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Range 0: compact JSON; 1: compact XML.
void BM_FrontDoorPrint(benchmark::State& state) {
  const bool json = state.range(0) == 0;
  state.SetLabel(std::string("[word pos=noun GET lemma] through executeQuery as ") +
                 (json ? "compact JSON" : "compact XML"));
  Corpus& corpus = Corpus::get();
  StratosEnv stratos(json ? kOKCompactJSON : kOKCompactXML, kCSUTF8, "", "", "", corpus.path,
                     kSQLite3);
  sqlite3* handle = openRaw(corpus.path);
  std::string engine_bytes;
  {
    PrintSink sink(&engine_bytes);
    engineRound(stratos, sink);
  }
  // The document type of the XML envelope is fixed text: the floor takes it from the
  // engine's document, up to its first result.
  std::string xml_head;
  if (!json) {
    const size_t end = engine_bytes.find("<sift_result>");
    check(end != std::string::npos, "no result in the XML document");
    xml_head = engine_bytes.substr(0, end);
    check(xml_head.rfind(kXMLHead, 0) == 0, "the XML document begins otherwise");
  }
  {
    std::string hand_bytes;
    PrintSink sink(&hand_bytes);
    handRound(handle, json, xml_head, sink);
    if (engine_bytes != hand_bytes) {
      const size_t at = static_cast<size_t>(
          std::mismatch(engine_bytes.begin(), engine_bytes.end(), hand_bytes.begin(),
                        hand_bytes.end())
              .first -
          engine_bytes.begin());
      const size_t from = at < 80 ? 0 : at - 80;
      throw std::runtime_error("the printed bytes differ at byte " + std::to_string(at) +
                               "\nengine: " + engine_bytes.substr(from, 160) +
                               "\nhand:   " + hand_bytes.substr(from, 160));
    }
  }
  std::vector<double> engine;
  std::vector<double> hand;
  std::vector<double> ratios;
  bool engine_first = false;
  PrintSink sink(nullptr);
  for (auto _ : state) {
    double engine_seconds = 0;
    if (engine_first) engine_seconds = engineRound(stratos, sink);
    const double hand_seconds = handRound(handle, json, xml_head, sink);
    if (!engine_first) engine_seconds = engineRound(stratos, sink);
    engine.push_back(engine_seconds);
    hand.push_back(hand_seconds);
    ratios.push_back(engine_seconds / hand_seconds);
    engine_first = !engine_first;
  }
  sqlite3_close(handle);
  state.counters["ratio_median"] = median(ratios);
  state.counters["engine_ms"] = 1000 * median(engine);
  state.counters["hand_ms"] = 1000 * median(hand);
  state.counters["output_mb"] = static_cast<double>(engine_bytes.size()) / (1 << 20);
}
BENCHMARK(BM_FrontDoorPrint)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(kRounds);

// The peak resident memory, in bytes, of a child that runs the query through the
// front door, printing the result (print) or only the count of its matches. The
// child first gives the free memory it inherited back to the system and starts its
// peak afresh, so that it cannot grow into memory the parent had freed.
int64_t childPeak(const std::string& path, bool print, int64_t& printed) {
  const std::string bytes = outputOfChild([&](int fd) {
    int64_t report[2] = {-1, 0};
    try {
      malloc_trim(0);
      std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts from here
      StratosEnv stratos(kOKCompactJSON, kCSUTF8, "", "", "", path, kSQLite3);
      PrintSink sink(nullptr);
      {
        CoutTo redirected(&sink);
        bool compiler_ok = false;
        check(stratos.executeQuery(kQuery, compiler_ok, print, false) && compiler_ok, "query");
        std::unique_ptr<Sheaf> sheaf(stratos.releaseSheaf());
        if (!print) {
          int64_t matches = 0;
          if (sheaf != nullptr) {
            for (LListConstIterator<Straw> it = sheaf->const_iterator(); it.hasNext(); it.next()) {
              ++matches;
            }
          }
          std::cout << matches << "\n";
        }
        std::cout.flush();
      }
      std::ifstream status("/proc/self/status");
      for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) report[0] = std::stoll(line.substr(6)) * 1024;
      }
      report[1] = sink.bytes();
    } catch (...) {
    }
    return report[0] >= 0 && writeAll(fd, report, sizeof report);
  });
  int64_t report[2] = {-1, 0};
  check(bytes.size() == sizeof report, "the child failed");
  std::memcpy(report, bytes.data(), sizeof report);
  printed = report[1];
  return report[0];
}

void BM_FrontDoorPrintPeak(benchmark::State& state) {
  state.SetLabel("[word pos=noun GET lemma] as compact JSON, over a count of its matches");
  const std::string path = Corpus::get().path;
  int64_t printed = 0;
  int64_t ignored = 0;
  int64_t print_peak = 0;
  int64_t count_peak = 0;
  for (auto _ : state) {
    print_peak = childPeak(path, true, printed);
    count_peak = childPeak(path, false, ignored);
  }
  state.counters["output_mb"] = static_cast<double>(printed) / (1 << 20);
  state.counters["peak_over_count_mb"] = static_cast<double>(print_peak - count_peak) / (1 << 20);
}
BENCHMARK(BM_FrontDoorPrintPeak)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
