// CREATE OBJECTS by Sift text: one statement that creates 1,000,000 single-monad
// word objects (a string, a FROM SET string, an enumeration constant and an
// integer each), run by stratos_run on a new database of the schema, beside the
// same objects written by the storage layer's createObjects in one transaction on
// another such database. The Sift side's time covers the whole run of stratos_run
// (reading, splitting, scanning and parsing the script, the statement's checks,
// the writing and the freeing); the storage side's covers making the objects in
// memory, createObjects with its transaction and destroying the objects.
//
// Counters: "storage_seconds" and "sift_seconds", each side's mean time; "ratio",
// the Sift side's time over the storage side's, and "cpu_ratio", the same of their
// processor times (user and system), which the machine's load disturbs less;
// "objects_per_second" of the Sift side; "script_mb", "peak_rss_mb" (stratos_run's
// peak resident memory) and "peak_per_script" (the one over the other).
//
// The statement's parse alone: the same script naming an object type that does not
// exist, so that the statement stops at its first check after the parse. Run by
// siftExecuteString on the script's text in a child process of the benchmark, its
// processor time is splitting, scanning and parsing the script (and the weeding
// before that check) and freeing what the parse built; beside it a plain read
// loop of the same file, alternating which goes first. Run by stratos_run, its
// processor time less that on a script of one such object (starting, opening the
// database) adds reading the file. Counters: "parse_ms_per_mb", "read_ms_per_mb"
// and "run_parse_ms_per_mb" (medians), "ratio_median" (the median of the rounds'
// ratios, parse over read) and "parse_peak_per_script" (stratos_run's peak
// resident memory on that script over the script's size).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "stratos/language/sift_execute.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/sqlite3stratadb.h"
#include "stratos/storage/strata_value.h"
#include "child_process.h"
#include "temp_folder.h"

extern char** environ;

namespace {

constexpr int32_t kObjects = 1000000;
constexpr int32_t kLemmas = 1000;
const char* const kConstants[] = {"noun", "verb", "adjective", "adverb", "pronoun"};
constexpr int32_t kConstantCount = 5;

const char kSchema[] =
    "CREATE ENUMERATION part_of_speech = { noun = 1, DEFAULT verb = 2, adjective = 3, "
    "adverb = 4, pronoun = 5 } GO\n"
    "CREATE OBJECT TYPE WITH SINGLE MONAD OBJECTS [word surface : string; "
    "lemma : string FROM SET WITH INDEX; pos : part_of_speech; frequency : integer;] GO\n";

// Object i (from 1) stands at monad i.
std::string surfaceOf(int32_t i) { return "form" + std::to_string(i); }
std::string lemmaOf(int32_t i) { return "lemma" + std::to_string(i % kLemmas); }
int32_t posOf(int32_t i) { return i % kConstantCount; }  // index into kConstants
int32_t frequencyOf(int32_t i) { return i % 997; }

void check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

// A folder of the benchmark's own, removed at exit.
TempFolder& folder() {
  static TempFolder instance;
  return instance;
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  check(static_cast<bool>(out), "cannot write " + path);
}

// The one CREATE OBJECTS statement of count objects of type_name; returns the
// script's size.
size_t writeScript(const std::string& path, const std::string& type_name = "word",
                   int32_t count = kObjects) {
  std::string text = "CREATE OBJECTS WITH OBJECT TYPE [" + type_name + "]\n";
  for (int32_t i = 1; i <= count; ++i) {
    text += "CREATE OBJECT FROM MONADS = {" + std::to_string(i) + "} [surface := \"" +
            surfaceOf(i) + "\"; lemma := \"" + lemmaOf(i) + "\"; pos := " + kConstants[posOf(i)] +
            "; frequency := " + std::to_string(frequencyOf(i)) + ";]\n";
  }
  text += "GO\n";
  writeFile(path, text);
  return text.size();
}

struct RunOutcome {
  double seconds;
  double cpu_seconds;  // user and system time
  int64_t peak_bytes;
};

double cpuSeconds(const timeval& user, const timeval& system) {
  return static_cast<double>(user.tv_sec + system.tv_sec) +
         static_cast<double>(user.tv_usec + system.tv_usec) / 1e6;
}

// The processor time this process has used so far.
double processCpuSeconds() {
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  return cpuSeconds(usage.ru_utime, usage.ru_stime);
}

// Runs stratos_run with the script on the database, which it creates first when
// create is set, its output thrown away; its wall and processor time and peak
// resident memory. The run must succeed, or fail when should_fail is set: its
// output is then compact JSON, so that no error block repeats the statement's
// whole text on the error stream.
RunOutcome runStratosRun(const std::string& database, const std::string& script, bool create,
                         bool should_fail = false) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> words = {STRATOS_RUN, database, script};
  if (create) {
    words.insert(words.begin() + 1, "--create");
  }
  if (should_fail) {
    words.insert(words.begin() + 1, {"--output", "cjson"});
  }
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(&word[0]);
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  check(posix_spawn(&pid, STRATOS_RUN, &actions, nullptr, argv.data(), environ) == 0,
        "cannot start stratos_run");
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  struct rusage usage {};
  check(wait4(pid, &status, 0, &usage) == pid, "wait4");
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  check(WIFEXITED(status) && (WEXITSTATUS(status) == 0) != should_fail,
        std::string("stratos_run ") + (should_fail ? "did not fail" : "failed") + " on " + script);
  return {seconds, cpuSeconds(usage.ru_utime, usage.ru_stime),
          static_cast<int64_t>(usage.ru_maxrss) * 1024};
}

// The objects as the storage layer takes them, in the order of the type's stored
// features; values lie in one block that the objects do not own.
class Objects {
 public:
  explicit Objects(const std::list<FeatureInfo>& features)
      : m_count(static_cast<int32_t>(features.size())),
        m_values(new Slot[static_cast<size_t>(m_count) * kObjects]) {
    StrataValue* values = reinterpret_cast<StrataValue*>(m_values.get());
    m_objects.reserve(kObjects);
    for (int32_t i = 1; i <= kObjects; ++i) {
      StrataValue* v = values + static_cast<size_t>(m_count) * (i - 1);
      for (const FeatureInfo& feature : features) {
        const std::string& name = feature.getName();
        if (name == "surface") {
          new (v++) StrataValue(surfaceOf(i));
        } else if (name == "lemma") {
          new (v++) StrataValue(lemmaOf(i));
        } else if (name == "pos") {
          new (v++) StrataValue(kEVEnum, posOf(i) + 1);
        } else {
          new (v++) StrataValue(kEVInt, frequencyOf(i));
        }
      }
      m_objects.emplace_back(new InstObject(i, i, i, v - m_count, m_count));
      m_list.push_back(m_objects.back().get());
    }
  }

  const std::list<InstObject*>& list() const { return m_list; }

 private:
  struct alignas(StrataValue) Slot {
    unsigned char bytes[sizeof(StrataValue)];
  };

  int32_t m_count;
  std::unique_ptr<Slot[]> m_values;  // outlives the objects, which destroy the values
  std::vector<std::unique_ptr<InstObject>> m_objects;
  std::list<InstObject*> m_list;
};

// One round of the storage side on a new database of the schema: the objects made
// as a program makes them for the storage layer, written by createObjects in one
// transaction, and destroyed; the wall and processor time of that.
RunOutcome storageRound(const std::string& path, const std::string& schema) {
  runStratosRun(path, schema, true);
  std::unique_ptr<SQLite3StrataDB> db(new SQLite3StrataDB(path, ""));
  bool exists = false;
  id_d type_id = NIL;
  eObjectRangeType range_type = kSingleMonadObjects;
  eMonadUniqueness uniqueness = kNonUniqueMonads;
  check(db->objectTypeExists("word", exists, type_id, range_type, uniqueness) && exists,
        "objectTypeExists: " + db->errorMessage());
  std::list<FeatureInfo> stored;
  check(db->getFeaturesForObjectType(type_id, stored), "getFeaturesForObjectType");
  std::list<FeatureInfo> features;
  for (const FeatureInfo& feature : stored) {
    if (!feature.getIsComputed()) features.push_back(feature);
  }

  const auto start = std::chrono::steady_clock::now();
  const double cpu_start = processCpuSeconds();
  std::unique_ptr<Objects> objects(new Objects(features));
  int32_t count = 0;
  check(db->beginTransaction(), "beginTransaction");
  check(db->createObjects("word", type_id, features, objects->list(), range_type, count) &&
            count == kObjects,
        "createObjects: " + db->errorMessage());
  check(db->commitTransaction(), "commitTransaction");
  objects.reset();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpu_seconds = processCpuSeconds() - cpu_start;
  db.reset();
  std::remove(path.c_str());
  return {seconds, cpu_seconds, 0};
}

// The two sides alternate, a round of each per iteration, so that a change in the
// machine's load touches both alike. The iteration's time is the Sift side's.
void BM_CreateObjects(benchmark::State& state) {
  const std::string schema = folder().file("schema.sift");
  writeFile(schema, kSchema);
  const std::string script = folder().file("create_objects.sift");
  const size_t script_bytes = writeScript(script);
  int rounds = 0;
  RunOutcome storage{0, 0, 0};
  RunOutcome sift{0, 0, 0};
  for (auto _ : state) {
    const RunOutcome plain = storageRound(folder().file("storage.db"), schema);
    storage.seconds += plain.seconds;
    storage.cpu_seconds += plain.cpu_seconds;
    const std::string path = folder().file("sift.db");
    runStratosRun(path, schema, true);
    const RunOutcome text = runStratosRun(path, script, false);
    std::remove(path.c_str());
    state.SetIterationTime(text.seconds);
    sift.seconds += text.seconds;
    sift.cpu_seconds += text.cpu_seconds;
    sift.peak_bytes = std::max(sift.peak_bytes, text.peak_bytes);
    ++rounds;
  }
  state.counters["objects_per_second"] =
      benchmark::Counter(kObjects, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["storage_seconds"] = storage.seconds / rounds;
  state.counters["sift_seconds"] = sift.seconds / rounds;
  state.counters["ratio"] = sift.seconds / storage.seconds;
  state.counters["cpu_ratio"] = sift.cpu_seconds / storage.cpu_seconds;
  state.counters["script_mb"] = static_cast<double>(script_bytes) / 1e6;
  state.counters["peak_rss_mb"] = static_cast<double>(sift.peak_bytes) / 1e6;
  state.counters["peak_per_script"] =
      static_cast<double>(sift.peak_bytes) / static_cast<double>(script_bytes);
  std::remove(script.c_str());
}

// The thread's processor time.
double threadCpuSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Reads the file in blocks of 64 KB and counts its lines; the processor time.
double readLoop(const std::string& path, int64_t& lines) {
  const double start = threadCpuSeconds();
  const int fd = open(path.c_str(), O_RDONLY);
  check(fd >= 0, "cannot open " + path);
  std::vector<char> block(1 << 16);
  lines = 0;
  for (;;) {
    const ssize_t n = read(fd, block.data(), block.size());
    check(n >= 0, "cannot read " + path);
    if (n == 0) break;
    lines += std::count(block.data(), block.data() + n, '\n');
  }
  close(fd);
  return threadCpuSeconds() - start;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The statement that fails after its parse, run on text in a child process of
// this one, with its free memory handed back first, so that the parse starts on
// a heap as bare as a fresh program's (on a heap that an earlier parse left, it
// runs several times faster than any program that runs a script ever sees); the
// child's processor time for it.
double parseInChild(const std::string& database, const std::string& text) {
  const std::string bytes = outputOfChild([&](int fd) {
    malloc_trim(0);
    SQLite3StrataDB db(database, "");
    SiftExecEnv env(&db, nullptr);
    const double start = threadCpuSeconds();
    bool compiler_ok = true;
    siftExecuteString(&env, text, compiler_ok, false, false, nullptr);
    env.m_pStatement.reset();
    const double seconds = threadCpuSeconds() - start;
    // The statement must stop at the missing object type.
    return !compiler_ok && env.m_pError->getError().find("does not exist") != std::string::npos &&
           writeAll(fd, &seconds, sizeof seconds);
  });
  double seconds = -1;
  check(bytes.size() == sizeof seconds, "the parse in the child process failed");
  std::memcpy(&seconds, bytes.data(), sizeof seconds);
  return seconds;
}

// The statement's parse alone beside a plain read loop of the same file, one round
// of each per iteration, alternating which goes first; then the same by stratos_run.
void BM_ParseCreateObjects(benchmark::State& state) {
  const std::string schema = folder().file("schema.sift");
  writeFile(schema, kSchema);
  const std::string database = folder().file("parse.db");
  runStratosRun(database, schema, true);
  const std::string script = folder().file("parse_only.sift");
  const size_t script_bytes = writeScript(script, "no_such_type");
  const std::string small = folder().file("parse_one.sift");
  writeScript(small, "no_such_type", 1);
  const double mb = static_cast<double>(script_bytes) / 1e6;
  std::vector<double> parse;
  std::vector<double> plain;
  std::vector<double> ratios;
  std::vector<double> run_parse;
  int64_t peak = 0;
  int64_t lines = 0;
  bool parse_first = false;
  for (auto _ : state) {
    double read_seconds = 0;
    double parse_seconds = 0;
    {
      const std::string text = readFileBytes(script);
      if (!parse_first) read_seconds = readLoop(script, lines);
      parse_seconds = parseInChild(database, text);
      if (parse_first) read_seconds = readLoop(script, lines);
    }
    state.SetIterationTime(parse_seconds);
    parse.push_back(1000 * parse_seconds / mb);
    plain.push_back(1000 * read_seconds / mb);
    ratios.push_back(parse_seconds / read_seconds);
    const RunOutcome base = runStratosRun(database, small, false, true);
    const RunOutcome run = runStratosRun(database, script, false, true);
    run_parse.push_back(1000 * (run.cpu_seconds - base.cpu_seconds) / mb);
    peak = std::max(peak, run.peak_bytes);
    parse_first = !parse_first;
  }
  check(lines == kObjects + 2, "the read loop counted the wrong number of lines");
  state.counters["script_mb"] = mb;
  state.counters["parse_ms_per_mb"] = median(parse);
  state.counters["read_ms_per_mb"] = median(plain);
  state.counters["ratio_median"] = median(ratios);
  state.counters["run_parse_ms_per_mb"] = median(run_parse);
  state.counters["parse_peak_per_script"] =
      static_cast<double>(peak) / static_cast<double>(script_bytes);
  std::remove(script.c_str());
  std::remove(database.c_str());
}

}  // namespace

BENCHMARK(BM_CreateObjects)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_ParseCreateObjects)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
