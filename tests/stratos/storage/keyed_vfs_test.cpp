// The file-system layers: keyed database files as they lie on disk, their
// journals, the keys that open them and the keys and opens they refuse.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "recording_vfs.h"
#include "stratos/storage/page_transform.h"
#include "stratos/storage/sqlite3conn.h"
#include "temp_folder.h"

namespace {

const std::string kKey = "Inflect";
// The same seven bytes in the 21-character form.
const std::string kShortKey = "0x6c666e49 0x00746365";
// Seven bytes holding a zero byte, as raw keys may.
const std::string kOtherKey("Ov\0id\x01z", 7);

// The schedule of kKey in the 87-character form.
const char* const kGoldenSchedule =
    "0x0e52b9c5 0xef00ed19 0x21cda889 0xd54cbfb7 0x69213075 0xfbefc595 0x1edf08cd 0x51913def";

// A text that must never be found in the bytes of a keyed file.
const std::string kSecret = "ARCANUM-ZQXJ-";

const char* const kMissingKeyText = "the database file is keyed and no key was given";
const char* const kWrongKeyText = "the key does not match the database file";

struct Row {
  int32_t id;
  std::string text;
  std::string blob;
  bool operator==(const Row& other) const {
    return id == other.id && text == other.text && blob == other.blob;
  }
};

// Failures show a row by its id.
void PrintTo(const Row& row, std::ostream* out) { *out << "row " << row.id; }

std::vector<Row> makeRows(int count, int first_id) {
  std::vector<Row> rows;
  for (int i = 0; i < count; ++i) {
    const int32_t id = first_id + i;
    const std::string blob = std::string("\0\x01", 2) + kSecret + std::string(1, '\0') +
                             std::to_string(id);
    rows.push_back({id, kSecret + std::to_string(id) + std::string(150, 'a' + id % 26), blob});
  }
  return rows;
}

std::string hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

bool insertRows(SQLite3StrataConnection& c, const std::vector<Row>& rows) {
  std::string sql;
  for (const Row& row : rows) {
    sql += "INSERT INTO t VALUES (" + std::to_string(row.id) + ", '" + row.text + "', x'" +
           hex(row.blob) + "');\n";
  }
  return c.execCommand(sql);
}

// Creates the table and stores rows, in one transaction.
void createFile(const std::string& path, const std::string& key, const std::vector<Row>& rows) {
  SQLite3StrataConnection c("", "");
  ASSERT_TRUE(c.useDatabase(path, key, true)) << c.getErrorMessage();
  ASSERT_TRUE(c.beginTransaction());
  ASSERT_TRUE(c.execCommand("CREATE TABLE t (id INTEGER PRIMARY KEY, txt TEXT, data BLOB)"))
      << c.getErrorMessage();
  ASSERT_TRUE(insertRows(c, rows)) << c.getErrorMessage();
  ASSERT_TRUE(c.commitTransaction()) << c.getErrorMessage();
}

// Every row of t in id order; false with the connection's text on a failure.
bool readRows(SQLite3StrataConnection& c, std::vector<Row>& rows) {
  rows.clear();
  if (!c.execSelect("SELECT id, txt, data FROM t ORDER BY id")) return false;
  bool more = c.hasRow();
  while (more) {
    Row row;
    if (!c.accessTuple(0, row.id) || !c.accessTuple(1, row.text) || !c.accessTuple(2, row.blob)) {
      return false;
    }
    rows.push_back(row);
    if (!c.getNextTuple(more)) return false;
  }
  c.finalize();
  return true;
}

std::vector<Row> readFile(const std::string& path, const std::string& key) {
  SQLite3StrataConnection c(path, key);
  std::vector<Row> rows;
  EXPECT_TRUE(readRows(c, rows)) << c.getErrorMessage();
  return rows;
}

// What PRAGMA integrity_check answers for path opened with key, or the failure.
std::string integrity(const std::string& path, const std::string& key) {
  SQLite3StrataConnection c(path, key);
  std::string answer;
  if (!c.execSelect("PRAGMA integrity_check") || !c.accessTuple(0, answer)) {
    return "failed: " + c.getErrorMessage();
  }
  c.finalize();
  return answer;
}

// Overwrites the bytes of path at offset.
void writeBytes(const std::string& path, size_t offset, const std::string& bytes) {
  std::string content = readFileBytes(path);
  ASSERT_LE(offset + bytes.size(), content.size());
  content.replace(offset, bytes.size(), bytes);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// Copies a database file and its journal, when there is one, to to_path.
void copyWithJournal(const std::string& from_path, const std::string& to_path) {
  std::filesystem::copy_file(from_path, to_path,
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(to_path + "-journal");
  if (std::filesystem::exists(from_path + "-journal")) {
    std::filesystem::copy_file(from_path + "-journal", to_path + "-journal");
  }
}

bool holdsSecret(const std::string& path) {
  return readFileBytes(path).find(kSecret) != std::string::npos;
}

class KeyedFile : public ::testing::Test {
 protected:
  TempFolder folder;
  const std::string path = folder.file("keyed.db");
  const std::string journal = path + "-journal";
};

TEST_F(KeyedFile, StoresNothingPlainAndReadsBackWithItsKey) {
  const std::vector<Row> rows = makeRows(200, 1);
  createFile(path, kKey, rows);

  const std::string bytes = readFileBytes(path);
  ASSERT_GT(bytes.size(), 4096u * 4);
  EXPECT_EQ(bytes[60], 1);
  EXPECT_EQ(bytes.compare(0, 16, std::string("SQLite format 3\0", 16)), 0);
  EXPECT_FALSE(holdsSecret(path));
  EXPECT_EQ(readFile(path, kKey), rows);
}

TEST_F(KeyedFile, OpenTransactionLeavesNoPlainPageInTheJournal) {
  const std::vector<Row> rows = makeRows(200, 1);
  createFile(path, kKey, rows);

  SQLite3StrataConnection c(path, kKey);
  ASSERT_TRUE(c.beginTransaction());
  ASSERT_TRUE(c.execCommand("UPDATE t SET txt = 'changed', data = NULL")) << c.getErrorMessage();
  const std::string journal_bytes = readFileBytes(journal);
  EXPECT_GT(journal_bytes.size(), 4096u * 4);
  EXPECT_EQ(journal_bytes.find(kSecret), std::string::npos);
  ASSERT_TRUE(c.abortTransaction()) << c.getErrorMessage();

  std::vector<Row> read;
  ASSERT_TRUE(readRows(c, read)) << c.getErrorMessage();
  EXPECT_EQ(read, rows);
}

TEST_F(KeyedFile, SavepointRollbackReadsTheJournalBack) {
  const std::vector<Row> rows = makeRows(200, 1);
  createFile(path, kKey, rows);

  SQLite3StrataConnection c(path, kKey);
  ASSERT_TRUE(c.execCommand("PRAGMA cache_size = 5"));
  ASSERT_TRUE(c.beginTransaction());
  ASSERT_TRUE(c.execCommand("SAVEPOINT s; UPDATE t SET txt = 'changed'; ROLLBACK TO s"))
      << c.getErrorMessage();
  ASSERT_TRUE(c.commitTransaction()) << c.getErrorMessage();
  EXPECT_EQ(readFile(path, kKey), rows);
  EXPECT_FALSE(holdsSecret(path));
}

TEST_F(KeyedFile, CommandLineToolCannotReadIt) {
  createFile(path, kKey, makeRows(50, 1));
  const std::string command = "sqlite3 '" + path + "' 'SELECT txt FROM t' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0) output.append(buffer, n);
  const int status = pclose(pipe);
  EXPECT_EQ(output.find(kSecret), std::string::npos) << output;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << output;
}

TEST_F(KeyedFile, AnotherKeyOrNoKeyIsRefusedAtOpenAndWritesNothing) {
  const std::vector<Row> rows = makeRows(200, 1);
  createFile(path, kKey, rows);
  const std::string bytes = readFileBytes(path);

  const struct {
    std::string key;
    const char* text;
  } cases[] = {{kOtherKey, kWrongKeyText}, {"", kMissingKeyText}};
  for (const auto& c : cases) {
    SQLite3StrataConnection conn("", "");
    EXPECT_FALSE(conn.useDatabase(path, c.key, false));
    EXPECT_EQ(conn.getErrorMessage(), c.text);
    EXPECT_FALSE(conn.execCommand("CREATE TABLE u (a)"));
  }
  // A plain connection cannot attach it either.
  SQLite3StrataConnection plain("", "");
  ASSERT_TRUE(plain.useDatabase(folder.file("plain.db"), "", true));
  EXPECT_FALSE(plain.execCommand("ATTACH '" + path + "' AS k"));
  EXPECT_EQ(plain.getErrorMessage(), kMissingKeyText);

  EXPECT_TRUE(readFileBytes(path) == bytes);
  EXPECT_EQ(readFile(path, kKey), rows);
}

// Connections opened on an empty file cannot tell its key yet: once one of them has
// written it, the others' page 1 shows a record they refuse, before they write.
TEST_F(KeyedFile, WritersWithAnotherKeyOrNoneAreRefusedOnceTheFileIsWritten) {
  SQLite3StrataConnection writer("", "");
  SQLite3StrataConnection other("", "");
  SQLite3StrataConnection plain("", "");
  ASSERT_TRUE(writer.useDatabase(path, kKey, true));
  ASSERT_TRUE(other.useDatabase(path, kOtherKey, true)) << other.getErrorMessage();
  ASSERT_TRUE(plain.useDatabase(path, "", true)) << plain.getErrorMessage();

  const std::vector<Row> rows = makeRows(50, 1);
  ASSERT_TRUE(writer.execCommand("CREATE TABLE t (id INTEGER PRIMARY KEY, txt TEXT, data BLOB)"));
  ASSERT_TRUE(insertRows(writer, rows));
  EXPECT_FALSE(other.execCommand("CREATE TABLE u (a)"));
  EXPECT_EQ(other.getErrorMessage(), kWrongKeyText);
  EXPECT_FALSE(plain.execCommand("CREATE TABLE u (a)"));
  EXPECT_EQ(plain.getErrorMessage(), kMissingKeyText);

  // Nor can an open connection be given another key.
  sqlite3* db = nullptr;
  ASSERT_EQ(pagecodec::sqlite3_open_keyed(path.c_str(), kKey.data(), 7, &db), SQLITE_OK);
  EXPECT_EQ(pagecodec::sqlite3_key(db, kOtherKey.data(), 7), pagecodec::kWrongKey);
  EXPECT_EQ(pagecodec::sqlite3_key(db, kShortKey.data(), 21), SQLITE_OK);  // the same key
  EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE v (a)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  EXPECT_EQ(readFile(path, kKey), rows);
  EXPECT_EQ(integrity(path, kKey), "ok");
}

// Keyed files written before page 1 carried a check record still open with their
// key (which then cannot be checked); the next write adds the record.
TEST_F(KeyedFile, FileWithoutACheckRecordOpensWithAKey) {
  const std::vector<Row> rows = makeRows(20, 1);
  createFile(path, kKey, rows);
  writeBytes(path, 72, std::string(16, '\0'));
  EXPECT_EQ(readFile(path, kKey), rows);
  EXPECT_EQ(SQLite3StrataConnection(path, "").getErrorMessage(), kMissingKeyText);

  {
    SQLite3StrataConnection c(path, kKey);
    ASSERT_TRUE(c.execCommand("DELETE FROM t WHERE id = 1"));
  }
  EXPECT_NE(readFileBytes(path).substr(72, 16), std::string(16, '\0'));
  EXPECT_EQ(SQLite3StrataConnection(path, kOtherKey).getErrorMessage(), kWrongKeyText);
}

// Nobody may believe a plain file's data scrambled: a key for it is refused, and
// the file stays as it was.
TEST_F(KeyedFile, PlainFileOpenedWithAKeyIsRefused) {
  const std::vector<Row> rows = makeRows(20, 1);
  createFile(path, "", rows);
  const std::string before = readFileBytes(path);
  for (const std::string& key : {kKey, kShortKey}) {
    SQLite3StrataConnection c(path, key);
    EXPECT_EQ(c.getErrorMessage(), "the database file is not keyed");
    EXPECT_FALSE(c.execCommand("DELETE FROM t"));
  }
  EXPECT_EQ(readFileBytes(path), before);
  EXPECT_EQ(readFile(path, ""), rows);
}

TEST_F(KeyedFile, VacuumKeepsItReadable) {
  const std::vector<Row> rows = makeRows(200, 1);
  createFile(path, kKey, rows);
  {
    SQLite3StrataConnection c(path, kKey);
    ASSERT_TRUE(c.execCommand("DELETE FROM t WHERE id > 100"));
    ASSERT_TRUE(c.vacuum(true)) << c.getErrorMessage();
  }
  EXPECT_FALSE(holdsSecret(path));
  EXPECT_EQ(readFileBytes(path)[60], 1);
  EXPECT_EQ(readFile(path, kKey), std::vector<Row>(rows.begin(), rows.begin() + 100));
}

TEST_F(KeyedFile, TwoKeysOpenAtOnceKeepBothFilesIntact) {
  const std::string other_path = folder.file("other.db");
  const std::vector<Row> rows = makeRows(100, 1);
  const std::vector<Row> other_rows = makeRows(100, 1000);
  createFile(path, kKey, rows);
  createFile(other_path, kOtherKey, other_rows);

  std::vector<Row> all = rows;
  std::vector<Row> other_all = other_rows;
  {
    SQLite3StrataConnection a(path, kKey);
    SQLite3StrataConnection b(other_path, kOtherKey);
    // A tiny cache makes every round read and write pages through the file.
    ASSERT_TRUE(a.execCommand("PRAGMA cache_size = 2"));
    ASSERT_TRUE(b.execCommand("PRAGMA cache_size = 2"));
    for (int round = 0; round < 3; ++round) {
      const std::vector<Row> more = makeRows(30, 200 + 100 * round);
      const std::vector<Row> other_more = makeRows(30, 2000 + 100 * round);
      ASSERT_TRUE(insertRows(a, more)) << a.getErrorMessage();
      ASSERT_TRUE(insertRows(b, other_more)) << b.getErrorMessage();
      all.insert(all.end(), more.begin(), more.end());
      other_all.insert(other_all.end(), other_more.begin(), other_more.end());
      std::vector<Row> read;
      ASSERT_TRUE(readRows(a, read)) << a.getErrorMessage();
      EXPECT_EQ(read, all);
      ASSERT_TRUE(readRows(b, read)) << b.getErrorMessage();
      EXPECT_EQ(read, other_all);
    }
    // A plain database opened beside them changes nothing either.
    createFile(folder.file("plain.db"), "", makeRows(5, 1));
    std::vector<Row> read;
    ASSERT_TRUE(readRows(a, read)) << a.getErrorMessage();
    EXPECT_EQ(read, all);
  }
  EXPECT_EQ(readFile(path, kKey), all);
  EXPECT_EQ(readFile(other_path, kOtherKey), other_all);
}

TEST_F(KeyedFile, KilledWriterLeavesAHotJournalThatIsRolledBack) {
  const std::vector<Row> rows = makeRows(200, 1);
  createFile(path, kKey, rows);
  const std::string committed = readFileBytes(path);

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The writer: a transaction big enough to spill pages into the file, then death.
    SQLite3StrataConnection c(path, kKey);
    bool ok = c.execCommand("PRAGMA cache_size = 5") && c.beginTransaction() &&
              c.execCommand("UPDATE t SET txt = 'changed'; DELETE FROM t WHERE id % 3 = 0") &&
              insertRows(c, makeRows(100, 500));
    if (!ok) _exit(1);
    kill(getpid(), SIGKILL);
    _exit(2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

  const std::string hot = readFileBytes(journal);
  ASSERT_GT(hot.size(), 4096u);
  EXPECT_EQ(hot.find(kSecret), std::string::npos);
  EXPECT_TRUE(readFileBytes(path) != committed);  // the writer had spilled pages

  // Another key or none must not play the journal back: that would write noise,
  // or leave the writer's pages, and delete the journal.
  const std::string spilled = readFileBytes(path);
  for (const std::string& key : {kOtherKey, std::string()}) {
    SQLite3StrataConnection c(path, key);
    EXPECT_EQ(c.getErrorMessage(), key.empty() ? kMissingKeyText : kWrongKeyText);
    std::vector<Row> read;
    EXPECT_FALSE(readRows(c, read));
  }
  EXPECT_TRUE(readFileBytes(journal) == hot);  // still there, untouched
  EXPECT_TRUE(readFileBytes(path) == spilled);

  EXPECT_EQ(readFile(path, kKey), rows);
  EXPECT_FALSE(std::filesystem::exists(journal));
  EXPECT_TRUE(readFileBytes(path) == committed);
}

// A journal left by a crash whose header is torn or zeroed is handled as SQLite
// handles it for a plain file: only a whole header of another key refuses. The
// writer's transaction either stayed in its cache (the journal holds only what
// SQLite never plays back) or spilled pages into the file (the journal is hot).
TEST_F(KeyedFile, TornOrZeroedJournalHeaderIsHandledAsForAPlainFile) {
  const std::vector<Row> rows = makeRows(200, 1);
  const struct {
    const char* damage;
    size_t offset;
    std::string bytes;
    bool with_spilled_pages;
  } cases[] = {
      {"check record torn", 68, std::string(12, '\0'), false},
      {"check record torn", 68, std::string(12, '\0'), true},
      {"check record garbage", 64, std::string(16, '\xa5'), false},
      {"check record garbage", 64, std::string(16, '\xa5'), true},
      {"header zeroed", 0, std::string(28, '\0'), false},
  };
  for (const std::string& key : {kKey, std::string()}) {
    const std::string original = folder.file(key.empty() ? "plain.db" : "original.db");
    createFile(original, key, rows);
    for (const auto& c : cases) {
      const std::string label = std::string(key.empty() ? "plain, " : "keyed, ") + c.damage +
                                (c.with_spilled_pages ? ", pages spilled" : "");
      SQLite3StrataConnection writer(original, key);
      if (c.with_spilled_pages) {
        ASSERT_TRUE(writer.execCommand("PRAGMA cache_size = 5"));
      }
      ASSERT_TRUE(writer.beginTransaction());
      ASSERT_TRUE(writer.execCommand("UPDATE t SET txt = 'changed'")) << label;
      copyWithJournal(original, path);
      ASSERT_TRUE(writer.abortTransaction());

      ASSERT_TRUE(std::filesystem::exists(journal)) << label;
      writeBytes(journal, c.offset, c.bytes);
      EXPECT_EQ(readFile(path, key), rows) << label;
      EXPECT_EQ(integrity(path, key), "ok") << label;
    }
  }
}

// Power lost while the commit writes page 1 (torn, its marker lost): the journal
// tells the file's key, and the rollback restores page 1 with the rest.
TEST_F(KeyedFile, TornPageOneWithAHotJournalRollsBack) {
  const std::vector<Row> rows = makeRows(200, 1);
  const recording_vfs::Tear tears[] = {{0, true}, {20, true}, {80, true}, {2048, false}};
  for (const std::string& key : {kKey, std::string()}) {
    const std::string original = folder.file("original.db");
    std::filesystem::remove(original);
    createFile(original, key, rows);
    const std::string work = folder.file("work");
    std::filesystem::create_directory(work);
    std::filesystem::copy_file(original, work + "/keyed.db",
                               std::filesystem::copy_options::overwrite_existing);
    recording_vfs::start(work);
    {
      SQLite3StrataConnection writer(work + "/keyed.db", key);
      ASSERT_TRUE(writer.beginTransaction());
      ASSERT_TRUE(writer.execCommand("UPDATE t SET txt = 'changed'"));
      ASSERT_TRUE(insertRows(writer, makeRows(100, 1000)));
      ASSERT_TRUE(writer.commitTransaction());
    }
    const std::vector<recording_vfs::Change> changes = recording_vfs::stop();
    size_t page_one = changes.size();
    for (size_t i = 0; i < changes.size(); ++i) {
      if (changes[i].name == "keyed.db" && changes[i].offset == 0) page_one = i;
    }
    ASSERT_LT(page_one, changes.size());

    for (const recording_vfs::Tear& tear : tears) {
      std::filesystem::copy_file(original, path,
                                 std::filesystem::copy_options::overwrite_existing);
      recording_vfs::replay(folder.path().string(), changes, page_one, tear);
      ASSERT_TRUE(std::filesystem::exists(journal));
      EXPECT_EQ(readFile(path, key), rows) << key.size() << " " << tear.kept;
      EXPECT_EQ(integrity(path, key), "ok") << key.size() << " " << tear.kept;
    }
  }
}

// The keystream of a page depends on the page size: a keyed file keeps its page
// size (VACUUM refuses another one and leaves the file as it was), while a new file
// takes the page size set before its first page is written.
TEST_F(KeyedFile, PageSizeIsSetOnlyBeforeTheFirstPage) {
  const std::vector<Row> rows = makeRows(200, 1);
  createFile(path, kKey, rows);
  for (const char* size : {"8192", "1024"}) {
    SQLite3StrataConnection c(path, kKey);
    ASSERT_TRUE(c.execCommand(std::string("PRAGMA page_size = ") + size));
    EXPECT_FALSE(c.vacuum(false));
    EXPECT_EQ(c.getErrorMessage(),
              "SQLite3StrataConnection::vacuum: VACUUM failed.\n"
              "the page size of a keyed database file cannot be changed");
  }
  EXPECT_EQ(readFile(path, kKey), rows);
  EXPECT_EQ(integrity(path, kKey), "ok");
  EXPECT_EQ(readFileBytes(path).substr(16, 2), std::string("\x10\x00", 2));

  const std::string fresh = folder.file("fresh.db");
  {
    SQLite3StrataConnection c("", "");
    ASSERT_TRUE(c.useDatabase(fresh, kKey, true));
    ASSERT_TRUE(c.execCommand("PRAGMA page_size = 8192"));
    ASSERT_TRUE(c.execCommand("CREATE TABLE t (id INTEGER PRIMARY KEY, txt TEXT, data BLOB)"));
    ASSERT_TRUE(insertRows(c, rows)) << c.getErrorMessage();
  }
  EXPECT_EQ(readFile(fresh, kKey), rows);
  EXPECT_EQ(readFileBytes(fresh).substr(16, 2), std::string("\x20\x00", 2));
  EXPECT_FALSE(holdsSecret(fresh));
}

TEST_F(KeyedFile, FileShorterThanAPageFailsAsADamagedPlainFileDoes) {
  const std::string plain_path = folder.file("plain.db");
  createFile(path, kKey, makeRows(20, 1));
  createFile(plain_path, "", makeRows(20, 1));
  const std::string keyed_bytes = readFileBytes(path);
  const std::string plain_bytes = readFileBytes(plain_path);
  for (size_t length : {30, 100, 300, 4000}) {
    const std::string keyed_cut = folder.file("keyed-cut.db");
    const std::string plain_cut = folder.file("plain-cut.db");
    std::ofstream(keyed_cut, std::ios::binary | std::ios::trunc) << keyed_bytes.substr(0, length);
    std::ofstream(plain_cut, std::ios::binary | std::ios::trunc) << plain_bytes.substr(0, length);
    SQLite3StrataConnection keyed(keyed_cut, kKey);
    SQLite3StrataConnection plain(plain_cut, "");
    std::vector<Row> read;
    EXPECT_FALSE(readRows(keyed, read)) << length;
    EXPECT_FALSE(readRows(plain, read)) << length;
    EXPECT_EQ(plain.getErrorMessage(), "database disk image is malformed") << length;
    EXPECT_EQ(keyed.getErrorMessage(), plain.getErrorMessage()) << length;
  }
}

TEST_F(KeyedFile, KeyTextsFromTheCodecOpenTheFile) {
  sqlite3* db = nullptr;
  ASSERT_EQ(pagecodec::sqlite3_open_keyed(path.c_str(), kKey.data(), 7, &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t (id INTEGER PRIMARY KEY, txt TEXT, data BLOB)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  void* text = nullptr;
  int length = 0;
  pagecodec::sqlite3CodecGetKey(db, 0, &text, &length);
  ASSERT_EQ(length, 87);
  const std::string key_text(static_cast<const char*>(text), 87);
  sqlite3_free(text);
  EXPECT_EQ(key_text, kGoldenSchedule);
  sqlite3_close(db);

  const std::vector<Row> rows = makeRows(30, 1);
  {
    SQLite3StrataConnection c(path, key_text);
    ASSERT_TRUE(insertRows(c, rows)) << c.getErrorMessage();
  }
  EXPECT_EQ(readFile(path, kShortKey), rows);
  EXPECT_EQ(readFile(path, kKey), rows);
}

TEST_F(KeyedFile, KeysOfAnotherLengthAreRefusedWithoutShowingThem) {
  for (const std::string& key : {std::string("Inflec"), std::string("Inflecta"),
                                 std::string(87, 'x'), std::string(21, 'z')}) {
    SQLite3StrataConnection c("", "");
    EXPECT_FALSE(c.useDatabase(path, key, true));
    EXPECT_EQ(c.getErrorMessage(),
              "the key must be 7 bytes, the 21-character text of two hexadecimal words or the "
              "87-character text of a key schedule");
    EXPECT_FALSE(c.execCommand("CREATE TABLE t (a)"));
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(KeyedFile, OpensNoFileBesideItsJournal) {
  createFile(path, kKey, makeRows(20, 1));
  SQLite3StrataConnection c(path, kKey);
  EXPECT_FALSE(c.execCommand("PRAGMA journal_mode = WAL"));
  EXPECT_EQ(c.getErrorMessage(), "not authorized");
  c.clearError();
  ASSERT_TRUE(c.execCommand("PRAGMA locking_mode = EXCLUSIVE"));
  EXPECT_FALSE(c.execCommand("PRAGMA journal_mode = wal"));
  c.clearError();
  EXPECT_FALSE(c.execCommand("ATTACH '" + folder.file("attached.db") + "' AS a"));
  EXPECT_FALSE(c.execCommand("VACUUM INTO '" + folder.file("copy.db") + "'"));
  // Temporary tables and big sorts stay in memory.
  ASSERT_TRUE(c.execCommand("CREATE TEMP TABLE x AS SELECT * FROM t; "
                            "CREATE TEMP TABLE y AS SELECT * FROM t ORDER BY txt DESC"))
      << c.getErrorMessage();
  ASSERT_TRUE(c.execCommand("PRAGMA locking_mode = NORMAL; SELECT 1"));

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"keyed.db"});
}

}  // namespace
