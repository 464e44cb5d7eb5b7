// The page transform: key forms and derivation (locked by golden values), the page
// callback, and keyed database files as they lie on disk.
#include "page_transform.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "sqlite3conn.h"
#include "temp_folder.h"

using pagecodec::Codec;
using pagecodec::KeySchedule;

namespace {

const unsigned char kKeyBytes[7] = {'I', 'n', 'f', 'l', 'e', 'c', 't'};
const std::string kKey(reinterpret_cast<const char*>(kKeyBytes), 7);
// The same seven bytes in the 21-character form.
const std::string kShortKey = "0x6c666e49 0x00746365";
// Seven bytes holding a zero byte, as raw keys may.
const std::string kOtherKey("Ov\0id\x01z", 7);

// The derivation's golden values: keyed files written today must stay readable.
const char* const kGoldenSchedule =
    "0x0e52b9c5 0xef00ed19 0x21cda889 0xd54cbfb7 0x69213075 0xfbefc595 0x1edf08cd 0x51913def";

// A text that must never be found in the bytes of a keyed file.
const std::string kSecret = "ARCANUM-ZQXJ-";

std::vector<unsigned char> patternPage(int size, unsigned char seed) {
  std::vector<unsigned char> page(static_cast<size_t>(size));
  for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<unsigned char>(seed + i * 7);
  return page;
}

TEST(PageTransformKeys, GoldenScheduleAndKeystreamStarts) {
  const KeySchedule schedule = pagecodec::codecSetKey(kKeyBytes);
  EXPECT_EQ(pagecodec::scheduleText(schedule), kGoldenSchedule);

  const struct {
    uint32_t page;
    uint32_t start;
    int pair;
  } cases[] = {{1, 0x01fce552u, 0}, {2, 0x04f8d29eu, 0}, {12345, 0xea7df399u, 3}};
  for (const auto& c : cases) {
    uint32_t start = 0;
    int pair = -1;
    pagecodec::codecPageStart(c.page, start, pair);
    EXPECT_EQ(start, c.start) << c.page;
    EXPECT_EQ(pair, c.pair) << c.page;
  }

  // A zero page encodes to its keystream: the start, then the pair's generator
  // one step per word; bytes past the last whole word stay as they are.
  Codec codec(schedule);
  for (int size : {512, 46}) {
    std::vector<unsigned char> zero(static_cast<size_t>(size), 0);
    const unsigned char* out = static_cast<const unsigned char*>(pagecodec::codecTransformPage(
        &codec, zero.data(), 12345, pagecodec::kEncodeForDatabase, size));
    uint32_t state = 0xea7df399u;
    for (int i = 0; i < size / 4; ++i) {
      const uint32_t word = out[4 * i] | (out[4 * i + 1] << 8) | (out[4 * i + 2] << 16) |
                            (static_cast<uint32_t>(out[4 * i + 3]) << 24);
      ASSERT_EQ(word, state) << size << " " << i;
      state = state * schedule.words[6] + schedule.words[7];
    }
    for (int i = size / 4 * 4; i < size; ++i) EXPECT_EQ(out[i], 0) << i;
  }
}

TEST(PageTransformKeys, DerivedSchedulesDriveFullPeriodGenerators) {
  for (const std::string& key : {kKey, kOtherKey, std::string(7, '\0'), std::string(7, '\xff')}) {
    KeySchedule schedule;
    ASSERT_TRUE(pagecodec::scheduleFromKey(key.data(), 7, schedule));
    for (int pair = 0; pair < 4; ++pair) {
      EXPECT_EQ(schedule.words[2 * pair] % 4, 1u);
      EXPECT_EQ(schedule.words[2 * pair + 1] % 2, 1u);
    }
    for (int i = 0; i < 8; ++i) {
      for (int j = i + 2; j < 8; j += 2) EXPECT_NE(schedule.words[i], schedule.words[j]);
    }
  }
}

TEST(PageTransformKeys, TextFormsGiveTheSameSchedule) {
  KeySchedule from_bytes;
  ASSERT_TRUE(pagecodec::scheduleFromKey(kKey.data(), 7, from_bytes));
  const std::string text = pagecodec::scheduleText(from_bytes);
  ASSERT_EQ(text.size(), 87u);

  KeySchedule from_text;
  ASSERT_TRUE(pagecodec::scheduleFromKey(text.data(), 87, from_text));
  EXPECT_EQ(from_text, from_bytes);

  KeySchedule from_short;
  ASSERT_TRUE(pagecodec::scheduleFromKey(kShortKey.data(), 21, from_short));
  EXPECT_EQ(from_short, from_bytes);

  KeySchedule other;
  ASSERT_TRUE(pagecodec::scheduleFromKey(kOtherKey.data(), 7, other));
  EXPECT_NE(other, from_bytes);
}

TEST(PageTransformKeys, RefusedKeysLeaveTheScheduleAlone) {
  const std::string good = pagecodec::scheduleText(pagecodec::codecSetKey(kKeyBytes));
  std::string bad_word = good;
  bad_word[13] = 'g';
  std::string even_addend = good;
  even_addend[20] = '8';  // addend 0 ends in 9, now 8
  const std::string no_key =
      "0x00000000 0x00000001 0x00000005 0x00000001 0x00000005 0x00000001 0x00000005 0x00000001";
  const std::string refused[] = {
      "",          std::string(kKey, 0, 6), kKey + "x", kShortKey.substr(1), kShortKey + " ",
      "0x6c666e49 zz00746365", good.substr(1), good + " ", bad_word, even_addend, no_key};
  for (const std::string& key : refused) {
    KeySchedule schedule;
    schedule.words[0] = 0x12345679;
    EXPECT_FALSE(pagecodec::scheduleFromKey(key.data(), static_cast<int>(key.size()), schedule))
        << key.size();
    EXPECT_EQ(schedule.words[0], 0x12345679u);
  }
}

TEST(PageTransformPages, EncodeWritesTheSideBufferAndDecodeRestores) {
  Codec codec(pagecodec::codecSetKey(kKeyBytes));
  std::vector<unsigned char> page = patternPage(4096, 3);
  const std::vector<unsigned char> original = page;

  void* out = pagecodec::codecTransformPage(&codec, page.data(), 7, pagecodec::kEncodeForJournal,
                                            4096);
  ASSERT_NE(out, nullptr);
  EXPECT_NE(out, page.data());
  EXPECT_EQ(page, original);
  std::vector<unsigned char> stored(static_cast<unsigned char*>(out),
                                    static_cast<unsigned char*>(out) + 4096);
  EXPECT_NE(stored, original);

  EXPECT_EQ(pagecodec::codecTransformPage(&codec, stored.data(), 7, pagecodec::kDecodePage, 4096),
            stored.data());
  EXPECT_EQ(stored, original);
}

TEST(PageTransformPages, KeystreamDependsOnPageNumberAndKey) {
  Codec codec(pagecodec::codecSetKey(kKeyBytes));
  KeySchedule other;
  ASSERT_TRUE(pagecodec::scheduleFromKey(kOtherKey.data(), 7, other));
  Codec other_codec(other);
  const std::vector<unsigned char> page = patternPage(1024, 9);

  auto encode = [&page](Codec& c, uint32_t page_number) {
    std::vector<unsigned char> copy = page;
    const unsigned char* out = static_cast<const unsigned char*>(pagecodec::codecTransformPage(
        &c, copy.data(), page_number, pagecodec::kEncodeForDatabase, 1024));
    return std::vector<unsigned char>(out, out + 1024);
  };
  EXPECT_NE(encode(codec, 2), encode(codec, 3));
  EXPECT_EQ(encode(codec, 2), encode(codec, 2));
  EXPECT_NE(encode(codec, 2), encode(other_codec, 2));
}

TEST(PageTransformPages, PageOneStaysPlainWithItsMarker) {
  Codec codec(pagecodec::codecSetKey(kKeyBytes));
  std::vector<unsigned char> page = patternPage(4096, 0);
  page[60] = 0;
  const std::vector<unsigned char> original = page;

  const unsigned char* out = static_cast<const unsigned char*>(pagecodec::codecTransformPage(
      &codec, page.data(), 1, pagecodec::kEncodeForDatabase, 4096));
  std::vector<unsigned char> expected = original;
  expected[60] = 1;
  EXPECT_EQ(std::vector<unsigned char>(out, out + 4096), expected);
  EXPECT_EQ(page, original);

  EXPECT_EQ(pagecodec::codecTransformPage(&codec, page.data(), 1, pagecodec::kDecodePage, 4096),
            page.data());
  EXPECT_EQ(page, expected);
}

// ---------------------------------------------------------------------------
// Keyed files written through the connection.

struct Row {
  int32_t id;
  std::string text;
  std::string blob;
  bool operator==(const Row& other) const {
    return id == other.id && text == other.text && blob == other.blob;
  }
};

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

TEST_F(KeyedFile, AnotherKeyFailsWithAnError) {
  createFile(path, kKey, makeRows(200, 1));
  SQLite3StrataConnection c(path, kOtherKey);
  std::vector<Row> rows;
  EXPECT_FALSE(readRows(c, rows));
  EXPECT_EQ(c.getErrorMessage(), "database disk image is malformed");
}

TEST_F(KeyedFile, PlainFileOpenedWithAKeyStaysPlain) {
  const std::vector<Row> first = makeRows(20, 1);
  createFile(path, "", first);
  {
    SQLite3StrataConnection c(path, kKey);
    std::vector<Row> read;
    ASSERT_TRUE(readRows(c, read)) << c.getErrorMessage();
    EXPECT_EQ(read, first);
    ASSERT_TRUE(insertRows(c, makeRows(20, 100))) << c.getErrorMessage();
  }
  EXPECT_NE(readFileBytes(path)[60], 1);
  std::vector<Row> all = first;
  for (const Row& row : makeRows(20, 100)) all.push_back(row);
  EXPECT_EQ(readFile(path, ""), all);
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

  // Another key must not play the journal back: that would write noise.
  {
    SQLite3StrataConnection c(path, kOtherKey);
    std::vector<Row> read;
    EXPECT_FALSE(readRows(c, read));
    EXPECT_EQ(c.getErrorMessage(), "file is not a database");
  }
  EXPECT_TRUE(readFileBytes(journal) == hot);  // still there, untouched

  EXPECT_EQ(readFile(path, kKey), rows);
  EXPECT_FALSE(std::filesystem::exists(journal));
  EXPECT_TRUE(readFileBytes(path) == committed);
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
  for (const std::string& key : {std::string("Inflec"), std::string("Inflecta")}) {
    SQLite3StrataConnection c("", "");
    EXPECT_FALSE(c.useDatabase(path, key, true));
    EXPECT_EQ(c.getErrorMessage(), "out of memory");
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
