// Keyed database files under power loss and killed writers, with plain files as
// the reference: after every crash the file, opened with its key, passes SQLite's
// integrity check and holds exactly the transactions that were committed.
//
// Each run writes a random workload (commits, rollbacks, VACUUM, transactions
// large enough to spill pages before their commit) under the recording layer.
// Power loss: the files are rebuilt as they stood at random moments of that
// workload, the last write torn. Killed writer: a child process writes the same
// workload and dies just before a random change reaches the disk.
//
// CI runs a short form. INFLECTA_CRASH_RUNS=<runs> sets the number of runs (each
// run: four power losses and one killed writer per kind of file), and
// INFLECTA_CRASH_SEED=<seed> the first run's seed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "recording_vfs.h"
#include "stratos/storage/sqlite3conn.h"
#include "temp_folder.h"

namespace {

using recording_vfs::Change;
using Rows = std::map<int32_t, std::string>;

const std::string kKey("Crash07", 7);
const std::string kOtherKey("Crash08", 7);
constexpr int kPowerLossesPerRun = 4;

unsigned setting(const char* name, unsigned fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? static_cast<unsigned>(std::stoul(value)) : fallback;
}

struct Transaction {
  enum Kind { kCommit, kRollback, kVacuum } kind;
  std::vector<std::string> statements;
};

// A workload and the rows it leaves: after[i] once its first i transactions ended.
struct Workload {
  std::vector<Transaction> transactions;
  std::vector<Rows> after;
};

std::string randomText(std::mt19937& rng, int32_t id) {
  const int length = rng() % 10 == 0 ? 3000 + static_cast<int>(rng() % 6000)
                                     : 20 + static_cast<int>(rng() % 1500);
  std::string text = "r" + std::to_string(id) + "-";
  while (static_cast<int>(text.size()) < length) text += static_cast<char>('a' + rng() % 26);
  return text;
}

int32_t anyId(std::mt19937& rng, const Rows& rows) {
  auto it = rows.begin();
  std::advance(it, rng() % rows.size());
  return it->first;
}

Workload makeWorkload(unsigned seed, const Rows& base) {
  std::mt19937 rng(seed);
  Workload w;
  Rows rows = base;
  w.after.push_back(rows);
  int32_t next_id = rows.empty() ? 1 : rows.rbegin()->first + 1;
  const int count = 3 + static_cast<int>(rng() % 4);
  for (int t = 0; t < count; ++t) {
    Transaction tx;
    const unsigned kind = rng() % 10;
    tx.kind = kind == 0 ? Transaction::kVacuum
                        : kind <= 2 ? Transaction::kRollback : Transaction::kCommit;
    Rows changed = rows;
    if (tx.kind != Transaction::kVacuum) {
      const int ops = rng() % 5 == 0 ? 150 : 1 + static_cast<int>(rng() % 40);
      for (int i = 0; i < ops; ++i) {
        const unsigned op = rng() % 20;
        if (op < 8 || changed.size() < 10) {
          const int32_t id = next_id++;
          changed[id] = randomText(rng, id);
          tx.statements.push_back("INSERT INTO t VALUES (" + std::to_string(id) + ", '" +
                                  changed[id] + "')");
        } else if (op < 15) {
          const int32_t id = anyId(rng, changed);
          changed[id] = randomText(rng, id);
          tx.statements.push_back("UPDATE t SET txt = '" + changed[id] +
                                  "' WHERE id = " + std::to_string(id));
        } else {
          const int32_t id = anyId(rng, changed);
          changed.erase(id);
          tx.statements.push_back("DELETE FROM t WHERE id = " + std::to_string(id));
        }
      }
    }
    if (tx.kind == Transaction::kCommit) rows = changed;
    w.transactions.push_back(tx);
    w.after.push_back(rows);
  }
  return w;
}

// Runs the workload with a small page cache, so that large transactions write
// pages into the file before they end; false when a step fails.
bool runWorkload(const std::string& path, const std::string& key, const Workload& w) {
  SQLite3StrataConnection c(path, key);
  if (!c.execCommand("PRAGMA cache_size = 10")) return false;
  for (const Transaction& tx : w.transactions) {
    if (tx.kind == Transaction::kVacuum) {
      if (!c.vacuum(false)) return false;
      continue;
    }
    if (!c.beginTransaction()) return false;
    for (const std::string& statement : tx.statements) {
      if (!c.execCommand(statement)) return false;
    }
    if (!(tx.kind == Transaction::kCommit ? c.commitTransaction() : c.abortTransaction())) {
      return false;
    }
  }
  return true;
}

// Opens path with key: PRAGMA integrity_check answers "ok" and t holds exactly rows.
::testing::AssertionResult holds(const std::string& path, const std::string& key,
                                 const Rows& rows) {
  SQLite3StrataConnection c(path, key);
  std::string check;
  if (!c.execSelect("PRAGMA integrity_check") || !c.accessTuple(0, check)) {
    return ::testing::AssertionFailure() << "integrity_check failed: " << c.getErrorMessage();
  }
  c.finalize();
  if (check != "ok") return ::testing::AssertionFailure() << "integrity_check: " << check;
  Rows read;
  if (!c.execSelect("SELECT id, txt FROM t ORDER BY id")) {
    return ::testing::AssertionFailure() << "select failed: " << c.getErrorMessage();
  }
  bool more = c.hasRow();
  while (more) {
    int32_t id = 0;
    std::string text;
    if (!c.accessTuple(0, id) || !c.accessTuple(1, text) || !c.getNextTuple(more)) {
      return ::testing::AssertionFailure() << "reading failed: " << c.getErrorMessage();
    }
    read[id] = text;
  }
  c.finalize();
  if (read != rows) {
    return ::testing::AssertionFailure() << "the file holds " << read.size()
                                         << " rows, the committed transactions leave "
                                         << rows.size();
  }
  return ::testing::AssertionSuccess();
}

bool endsJournal(const Change& change) {
  const std::string suffix = "-journal";
  return change.kind == Change::kDelete && change.name.size() > suffix.size() &&
         change.name.compare(change.name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A folder that holds only a copy of the base file, under the name crash.db.
std::string freshCopy(const TempFolder& folder, const std::string& name,
                      const std::string& base) {
  const std::filesystem::path dir = folder.path() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directory(dir);
  std::filesystem::copy_file(base, dir / "crash.db");
  return dir.string();
}

class Crashes : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    key = std::string(GetParam()) == "keyed" ? kKey : std::string();
    std::mt19937 rng(1);
    SQLite3StrataConnection c("", "");
    ASSERT_TRUE(c.useDatabase(base, key, true)) << c.getErrorMessage();
    ASSERT_TRUE(c.beginTransaction());
    ASSERT_TRUE(c.execCommand("CREATE TABLE t (id INTEGER PRIMARY KEY, txt TEXT); "
                              "CREATE INDEX t_txt ON t (txt)"));
    for (int32_t id = 1; id <= 150; ++id) {
      base_rows[id] = randomText(rng, id);
      ASSERT_TRUE(c.execCommand("INSERT INTO t VALUES (" + std::to_string(id) + ", '" +
                                base_rows[id] + "')"))
          << c.getErrorMessage();
    }
    ASSERT_TRUE(c.commitTransaction());
    runs = setting("INFLECTA_CRASH_RUNS", 5);
    first_seed = setting("INFLECTA_CRASH_SEED", 1000);
  }

  TempFolder folder;
  const std::string base = folder.file("base.db");
  std::string key;
  Rows base_rows;
  unsigned runs = 0;
  unsigned first_seed = 0;
};

TEST_P(Crashes, PowerLossKeepsExactlyTheCommittedTransactions) {
  int checked = 0;
  for (unsigned seed = first_seed; seed < first_seed + runs; ++seed) {
    const Workload w = makeWorkload(seed, base_rows);
    const std::string work = freshCopy(folder, "work", base);
    recording_vfs::start(work);
    const bool ran = runWorkload(work + "/crash.db", key, w);
    const std::vector<Change> changes = recording_vfs::stop();
    ASSERT_TRUE(ran) << "seed " << seed;
    ASSERT_TRUE(holds(work + "/crash.db", key, w.after.back())) << "seed " << seed;

    // Half the losses strike a change that starts a file: page 1, a journal's header,
    // the creation or deletion of a journal, a cut in size.
    std::vector<size_t> starts;
    for (size_t i = 0; i < changes.size(); ++i) {
      if (changes[i].kind != Change::kWrite || changes[i].offset == 0) starts.push_back(i);
    }
    std::mt19937 rng(seed);
    for (int p = 0; p < kPowerLossesPerRun; ++p) {
      const size_t at = p % 2 == 0 ? rng() % changes.size() : starts[rng() % starts.size()];
      recording_vfs::Tear tear;
      const size_t size = changes[at].data.size();
      // Torn anywhere, at a sector boundary, or inside the header a write starts with.
      switch (rng() % 3) {
        case 0:
          tear.kept = rng() % (size + 1);
          break;
        case 1:
          tear.kept = 512 * (rng() % (size / 512 + 1));
          break;
        default:
          tear.kept = rng() % std::min<size_t>(size + 1, 100);
          break;
      }
      if (changes[at].kind != Change::kWrite) tear.kept = rng() % 2;
      tear.zero_rest = rng() % 2 == 0;
      const std::string lost = freshCopy(folder, "lost", base);
      recording_vfs::replay(lost, changes, at, tear);
      size_t ended = 0;
      for (size_t i = 0; i < at; ++i) ended += endsJournal(changes[i]) ? 1 : 0;
      if (endsJournal(changes[at]) && tear.kept != 0) ++ended;
      EXPECT_TRUE(holds(lost + "/crash.db", key, w.after[ended]))
          << "seed " << seed << ", power lost at change " << at << " of " << changes.size()
          << " (" << changes[at].name << " kind " << changes[at].kind << " at "
          << changes[at].offset << ", " << tear.kept << " of " << size << " bytes kept"
          << (tear.zero_rest ? ", the rest zeros" : "") << "), " << ended
          << " transactions ended";
      ++checked;
    }
  }
  std::printf("%d power losses checked\n", checked);
}

TEST_P(Crashes, KilledWriterKeepsExactlyTheCommittedTransactions) {
  // The child counts the journals it has deleted, one per transaction ended.
  void* shared = mmap(nullptr, sizeof(size_t), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  volatile size_t* ended = static_cast<size_t*>(shared);
  int killed = 0;
  for (unsigned seed = first_seed; seed < first_seed + runs; ++seed) {
    const Workload w = makeWorkload(seed, base_rows);
    // A run of the workload tells how many changes it makes.
    const std::string work = freshCopy(folder, "work", base);
    recording_vfs::start(work);
    const bool ran = runWorkload(work + "/crash.db", key, w);
    const size_t changes = recording_vfs::stop().size();
    ASSERT_TRUE(ran) << "seed " << seed;

    std::mt19937 rng(seed);
    const size_t at = rng() % changes;
    const std::string dir = freshCopy(folder, "killed", base);
    const std::string path = dir + "/crash.db";
    *ended = 0;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      recording_vfs::start(dir);
      recording_vfs::observe([ended](const Change& change) {
        if (endsJournal(change)) ++*ended;
      });
      recording_vfs::killBefore(at);
      _exit(runWorkload(path, key, w) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "seed " << seed << ": the writer was not killed (status " << status << ")";
    ++killed;

    if (!key.empty()) {
      // Without the key, or with another, the file and its journal stay as they are.
      const std::string journal = path + "-journal";
      const std::string file_bytes = readFileBytes(path);
      const std::string journal_bytes = readFileBytes(journal);
      for (const std::string& wrong : {std::string(), kOtherKey}) {
        SQLite3StrataConnection c(path, wrong);
        EXPECT_FALSE(c.execSelect("SELECT count(*) FROM t")) << "seed " << seed;
      }
      EXPECT_TRUE(readFileBytes(path) == file_bytes) << "seed " << seed;
      EXPECT_TRUE(readFileBytes(journal) == journal_bytes) << "seed " << seed;
    }
    EXPECT_TRUE(holds(path, key, w.after[*ended]))
        << "seed " << seed << ", writer killed before change " << at << " of " << changes
        << ", " << *ended << " transactions ended";
  }
  munmap(shared, sizeof(size_t));
  std::printf("%d killed writers checked\n", killed);
}

INSTANTIATE_TEST_SUITE_P(Files, Crashes, ::testing::Values("keyed", "plain"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
