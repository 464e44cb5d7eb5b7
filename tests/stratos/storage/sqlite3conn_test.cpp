// The SQLite 3 connection: opening, statements and rows, column reads,
// transactions, error texts and the wait for a locked database.
#include "stratos/storage/sqlite3conn.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "stratos/common/stratos_exception.h"
#include "temp_folder.h"

namespace {

// Gives each test its own folder, file and open connection. The order of the members matters: path
// is made from folder, and since members are destroyed in reverse, conn closes the file before
// folder goes away.
class Connection : public ::testing::Test {
 protected:
  // A connection on a new plain file in the test's folder.
  void SetUp() override {
    // The file is opened here and not in the constructor of conn, so that a failure stops the test
    // and shows the engine's text.
    ASSERT_TRUE(conn.useDatabase(path, "", true)) << conn.getErrorMessage();
  }

  // The first column of the first row of sql, read as text.
  std::string selectText(SQLite3StrataConnection& c, const std::string& sql) {
    std::string value;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns a
    // string. After a failure the value stays empty and the caller's comparison fails as well.
    EXPECT_TRUE(c.execSelect(sql)) << c.getErrorMessage();
    EXPECT_TRUE(c.hasRow());
    EXPECT_TRUE(c.accessTuple(0, value));
    // Ends the statement, so that no SELECT is left open that could hold a lock on the file or
    // block a later VACUUM.
    c.finalize();
    return value;
  }

  TempFolder folder;
  const std::string path = folder.file("plain.db");
  // Empty names open nothing yet; SetUp makes the actual choice of file.
  SQLite3StrataConnection conn{"", ""};
};

TEST(ConnectionWithoutDatabase, StrataOpensNothing) {
  TempFolder folder;
  SQLite3StrataConnection empty("", "");
  SQLite3StrataConnection named(folder.file("x.db"), "");  // missing, create false
  // Both connections must behave alike from here on, whether they were made without a name or with
  // a file that could not be opened.
  for (SQLite3StrataConnection* c : {&empty, &named}) {
    // The name stands for no database at all. Choosing it succeeds and connectionOk is true, yet
    // every statement after it returns false without a text. Other tests below use it in lower
    // case.
    EXPECT_TRUE(c->useDatabase("STRATA", "", false));
    EXPECT_TRUE(c->connectionOk());
    EXPECT_FALSE(c->execSelect("SELECT 1"));
    EXPECT_FALSE(c->execCommand("CREATE TABLE t (a)"));
    EXPECT_FALSE(c->beginTransaction());
    EXPECT_FALSE(c->commitTransaction());
    EXPECT_FALSE(c->vacuum(false));
    EXPECT_FALSE(c->hasRow());
    // Set to true so that the false written by a getNextTuple without a statement can be seen.
    bool more = true;
    EXPECT_FALSE(c->getNextTuple(more));
    EXPECT_FALSE(more);
    EXPECT_EQ(c->getErrorMessage(), "");
  }
  EXPECT_FALSE(std::filesystem::exists(folder.file("x.db")));
  EXPECT_FALSE(std::filesystem::exists(folder.file("strata")));
}

TEST(ConnectionWithoutDatabase, MissingFileFailsSilentlyUnlessCreated) {
  TempFolder folder;
  const std::string path = folder.file("new.db");
  SQLite3StrataConnection c("", "");
  // A mark in the error text: if the failed open added anything or cleared the text, the
  // comparisons below would notice.
  c.appendError("before;");
  EXPECT_FALSE(c.useDatabase(path, "", false));
  EXPECT_EQ(c.getErrorMessage(), "before;");
  EXPECT_FALSE(sqliteFileExists(path.c_str()));

  EXPECT_TRUE(c.useDatabase(path, "", true));
  // SQLite may put off making a new file until something is written to it, so a table is created
  // before the test asks whether the file exists.
  EXPECT_TRUE(c.execCommand("CREATE TABLE t (a)"));
  EXPECT_TRUE(sqliteFileExists(path.c_str()));
  // The same call that failed at the start succeeds now, because the file exists and create is no
  // longer needed.
  EXPECT_TRUE(c.useDatabase(path, "", false));
  EXPECT_EQ(c.getErrorMessage(), "before;");
}

// An open that the engine refuses leaves its text and no database behind, with a
// key as without one.
TEST(ConnectionWithoutDatabase, RefusedOpenLeavesTheEnginesText) {
  TempFolder folder;
  // The folder in the path does not exist, and SQLite creates files but not folders, so the open
  // fails although create is true.
  const std::string path = folder.file("missing-folder/new.db");
  for (const std::string& key : {std::string(), std::string("Inflect")}) {
    SQLite3StrataConnection c("", "");
    EXPECT_FALSE(c.useDatabase(path, key, true));
    EXPECT_EQ(c.getErrorMessage(), "unable to open database file") << key;
    c.clearError();
    // With no database left behind, statements fail without adding a text, just as on a connection
    // that never had one.
    EXPECT_FALSE(c.execCommand("CREATE TABLE t (a)"));
    EXPECT_FALSE(c.beginTransaction());
    EXPECT_EQ(c.getErrorMessage(), "") << key;
  }
}

TEST_F(Connection, ColumnReadsByStoredType) {
  ASSERT_TRUE(conn.execCommand(
      "CREATE TABLE v (txt, blob, num, flag);"
      "INSERT INTO v VALUES (CAST(x'61626300646566' AS TEXT), x'61626300646566', 0, 'Y');"
      "INSERT INTO v VALUES ('', x'', -7, 'N');"
      "INSERT INTO v VALUES (NULL, NULL, NULL, 'y');"
      "INSERT INTO v VALUES (42, 'x', 4294967298, '');"))
      << conn.getErrorMessage();
  // Ordered by rowid to read the rows in the order they were inserted, which the numbered checks
  // below rely on.
  ASSERT_TRUE(conn.execSelect("SELECT txt, blob, num, flag FROM v ORDER BY rowid"));

  std::string text;
  // The starting values differ from those of the first row, so a read that returned true without
  // writing would be caught.
  int32_t number = 99;
  bool flag = false;
  // Row 1: text cut at its zero byte, BLOB whole, integer 0, Y.
  ASSERT_TRUE(conn.accessTuple(0, text));
  EXPECT_EQ(text, "abc");
  ASSERT_TRUE(conn.accessTuple(1, text));
  // The length is given because a plain literal would end at the zero byte. The same seven bytes
  // read from the text column gave only the three before it.
  EXPECT_EQ(text, std::string("abc\0def", 7));
  ASSERT_TRUE(conn.accessTuple(2, number));
  // A stored 0 must be told apart from NULL, for which the engine's integer read also gives 0.
  EXPECT_EQ(number, 0);
  ASSERT_TRUE(conn.accessTuple(3, flag));
  EXPECT_TRUE(flag);

  // Row 2: empty text and BLOB, N.
  bool more = false;
  ASSERT_TRUE(conn.getNextTuple(more));
  ASSERT_TRUE(more);
  ASSERT_TRUE(conn.accessTuple(0, text));
  EXPECT_EQ(text, "");
  ASSERT_TRUE(conn.accessTuple(1, text));
  EXPECT_EQ(text, "");
  ASSERT_TRUE(conn.accessTuple(2, number));
  EXPECT_EQ(number, -7);
  ASSERT_TRUE(conn.accessTuple(3, flag));
  EXPECT_FALSE(flag);

  // Row 3: NULLs throw, lower-case y is false.
  ASSERT_TRUE(conn.getNextTuple(more));
  EXPECT_THROW(conn.accessTuple(0, text), StrataNULLValueException);
  EXPECT_THROW(conn.accessTuple(1, text), StrataNULLValueException);
  EXPECT_THROW(conn.accessTuple(2, number), StrataNULLValueException);
  // Turned to true first, so that the false below is known to come from the read. Only the capital
  // Y counts as true.
  flag = true;
  ASSERT_TRUE(conn.accessTuple(3, flag));
  EXPECT_FALSE(flag);

  // Row 4: a number read as text, the low 32 bits of a wide integer, an empty flag.
  ASSERT_TRUE(conn.getNextTuple(more));
  ASSERT_TRUE(conn.accessTuple(0, text));
  EXPECT_EQ(text, "42");
  ASSERT_TRUE(conn.accessTuple(2, number));
  // 4294967298 is 2^32 + 2, so cutting it to 32 bits leaves 2. No error tells the caller that the
  // value was too wide.
  EXPECT_EQ(number, 2);
  // An empty flag is treated like a NULL, although the column holds a string. The text column of
  // row 2 was empty too and was read without an exception.
  EXPECT_THROW(conn.accessTuple(3, flag), StrataNULLValueException);
  // The read is repeated because EXPECT_THROW does not hand over the exception, whose text is
  // compared here.
  try {
    conn.accessTuple(3, flag);
  } catch (const StrataNULLValueException& e) {
    EXPECT_EQ(e.what(),
              "A StrataNULLValueException occurred: A NULL value was received from the backend.");
  }

  // Past the end: no row, and the reads leave their values alone.
  ASSERT_TRUE(conn.getNextTuple(more));
  // Reaching the end is a success: getNextTuple returns true and tells the end through more. It
  // returns false when there is no statement to step.
  EXPECT_FALSE(more);
  EXPECT_FALSE(conn.hasRow());
  text = "kept";
  // Without a row the read returns false instead of throwing, so callers have to check the result
  // before using the value.
  EXPECT_FALSE(conn.accessTuple(0, text));
  EXPECT_EQ(text, "kept");
  EXPECT_FALSE(conn.accessTuple(2, number));
  EXPECT_EQ(number, 2);
  EXPECT_EQ(conn.getErrorMessage(), "");
}

TEST_F(Connection, SelectsWithoutRowsOrWithoutStatement) {
  ASSERT_TRUE(conn.execCommand("CREATE TABLE t (a)"));
  // An empty result is not a failure. Only hasRow tells that there is nothing to read.
  EXPECT_TRUE(conn.execSelect("SELECT a FROM t"));
  EXPECT_FALSE(conn.hasRow());

  // A text without any statement returns false but adds no error text, so a caller cannot rely on
  // the message to notice it.
  EXPECT_FALSE(conn.execSelect("/* only a comment */"));
  EXPECT_FALSE(conn.execSelect("   "));
  EXPECT_EQ(conn.getErrorMessage(), "");
  bool more = true;
  EXPECT_FALSE(conn.getNextTuple(more));
  EXPECT_FALSE(more);
}

TEST_F(Connection, FailuresAppendTheEnginesText) {
  // This failure and the two after it are not cleared in between, to show that the texts add up.
  EXPECT_FALSE(conn.execSelect("SELEC 1"));
  EXPECT_FALSE(conn.execCommand("INSERT INTO missing VALUES (1)"));
  ASSERT_TRUE(conn.execCommand("CREATE TABLE u (a UNIQUE); INSERT INTO u VALUES (1)"));
  EXPECT_FALSE(conn.execCommand("INSERT INTO u VALUES (1)"));
  // The texts follow each other without a separator, in the order of the failures. A caller who
  // wants one message has to clear the error first.
  EXPECT_EQ(conn.getErrorMessage(),
            "near \"SELEC\": syntax error"
            "no such table: missing"
            "UNIQUE constraint failed: u.a");
  conn.clearError();
  EXPECT_EQ(conn.getErrorMessage(), "");
  std::string remote = "unchanged";
  // There is no remote side to ask, so the call returns false and leaves the string as it was.
  EXPECT_FALSE(conn.getRemoteErrorMessage(remote));
  EXPECT_EQ(remote, "unchanged");
}

TEST_F(Connection, CommandTextsRunEveryStatementOnce) {
  ASSERT_TRUE(conn.execCommand("CREATE TABLE t (a); INSERT INTO t VALUES (1);\n"
                               "-- a comment\nINSERT INTO t VALUES (2); SELECT * FROM t;"))
      << conn.getErrorMessage();
  // The result 1,2 shows that both INSERTs ran once, also the one after the comment, and that the
  // closing SELECT, whose rows nobody reads, did no harm.
  EXPECT_EQ(selectText(conn, "SELECT group_concat(a) FROM t"), "1,2");
  id_d id = 0;
  conn.getLastInsertRowID(id);
  // The table has no key of its own, so the engine numbers its rows 1 and 2, and the last one
  // inserted is 2.
  EXPECT_EQ(id, 2);
}

TEST_F(Connection, Transactions) {
  ASSERT_TRUE(conn.execCommand("CREATE TABLE t (a)"));
  // Nothing was begun yet, so both calls refuse by themselves. The messages carry their own names
  // and do not come from the engine.
  EXPECT_FALSE(conn.commitTransaction());
  EXPECT_FALSE(conn.abortTransaction());
  EXPECT_EQ(conn.getErrorMessage(),
            "commitTransaction: No transaction in progress."
            "abortTransaction: No transaction in progress.");
  conn.clearError();

  ASSERT_TRUE(conn.beginTransaction());
  // Refused without a text, as the empty message at the end of the test shows, and the running
  // transaction goes on.
  EXPECT_FALSE(conn.beginTransaction());  // one is running already
  ASSERT_TRUE(conn.execCommand("INSERT INTO t VALUES (1)"));
  ASSERT_TRUE(conn.abortTransaction());
  // The row inserted before abortTransaction is gone, while the table, created before the
  // transaction began, is still there.
  EXPECT_EQ(selectText(conn, "SELECT count(*) FROM t"), "0");

  ASSERT_TRUE(conn.beginTransaction());
  ASSERT_TRUE(conn.execCommand("INSERT INTO t VALUES (1)"));
  ASSERT_TRUE(conn.commitTransaction());
  EXPECT_EQ(selectText(conn, "SELECT count(*) FROM t"), "1");
  EXPECT_EQ(conn.getErrorMessage(), "");
}

// What inTransaction tells follows the database, which may end a transaction on
// its own.
TEST_F(Connection, InTransactionFollowsTheDatabase) {
  EXPECT_FALSE(conn.inTransaction());
  ASSERT_TRUE(conn.beginTransaction());
  EXPECT_TRUE(conn.inTransaction());
  ASSERT_TRUE(conn.commitTransaction());
  EXPECT_FALSE(conn.inTransaction());
  ASSERT_TRUE(conn.beginTransaction());
  // Ends the transaction through a plain statement, past the connection's own commit and abort. A
  // flag kept by beginTransaction alone would now be wrong.
  ASSERT_TRUE(conn.execCommand("ROLLBACK"));
  EXPECT_FALSE(conn.inTransaction());
}

TEST_F(Connection, FailedBeginLeavesNoTransactionBehind) {
  // Begun as plain text, so the connection's own beginTransaction goes through to the engine, and
  // the refusal carries the engine's words. In the test above, the second beginTransaction was
  // refused without any.
  ASSERT_TRUE(conn.execCommand("BEGIN"));
  EXPECT_FALSE(conn.beginTransaction());
  EXPECT_EQ(conn.getErrorMessage(), "cannot start a transaction within a transaction");
  conn.clearError();
  // A failed begin must not be remembered as a success: commitTransaction finds nothing that
  // beginTransaction started, even though the BEGIN sent as text is still open.
  EXPECT_FALSE(conn.commitTransaction());
  EXPECT_EQ(conn.getErrorMessage(), "commitTransaction: No transaction in progress.");
}

TEST_F(Connection, ClosingOrSwitchingCommitsARunningTransaction) {
  ASSERT_TRUE(conn.execCommand("CREATE TABLE t (a)"));
  {
    // The connection lives only in this block. It is destroyed with its transaction still open,
    // and the row must be committed by that.
    SQLite3StrataConnection writer(path, "");
    ASSERT_TRUE(writer.beginTransaction());
    ASSERT_TRUE(writer.execCommand("INSERT INTO t VALUES (1)"));
  }
  ASSERT_TRUE(conn.beginTransaction());
  ASSERT_TRUE(conn.execCommand("INSERT INTO t VALUES (2)"));
  // Switching to another file closes the first one, again with a transaction open. Row 2 must
  // survive it as row 1 survived the destructor.
  ASSERT_TRUE(conn.useDatabase(folder.file("other.db"), "", true));
  ASSERT_TRUE(conn.useDatabase(path, "", false));
  EXPECT_EQ(selectText(conn, "SELECT group_concat(a) FROM t"), "1,2");
  // The transaction does not carry over: after the switches there is none in progress.
  EXPECT_FALSE(conn.commitTransaction());
}

TEST_F(Connection, Vacuum) {
  ASSERT_TRUE(conn.execCommand("CREATE TABLE t (a); INSERT INTO t VALUES (1)"));
  // With true, statistics are collected after the compaction as well. ANALYZE creates the table
  // sqlite_stat1, which the query below looks for.
  EXPECT_TRUE(conn.vacuum(true));
  EXPECT_EQ(selectText(conn, "SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'"),
            "1");  // ANALYZE ran
  ASSERT_TRUE(conn.beginTransaction());
  // SQLite cannot compact a file within a transaction. The message begins with the connection's
  // own line, followed by the engine's text.
  EXPECT_FALSE(conn.vacuum(false));
  EXPECT_EQ(conn.getErrorMessage(),
            "SQLite3StrataConnection::vacuum: VACUUM failed.\n"
            "cannot VACUUM from within a transaction");
}

TEST_F(Connection, LockedDatabaseIsWaitedForAboutFiveSeconds) {
  ASSERT_TRUE(conn.execCommand("CREATE TABLE t (a)"));
  // A plain handle of the engine, so that the lock is held by someone other than the connection
  // under test.
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  // A lock released after a short while is waited through.
  std::thread release([holder] {
    // Well below the five seconds, so the INSERT finds the file locked at first and has to get
    // through by waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  });
  EXPECT_TRUE(conn.execCommand("INSERT INTO t VALUES (1)")) << conn.getErrorMessage();
  // Joined before holder is used again, so that the COMMIT of the other thread is finished when
  // the next BEGIN is sent.
  release.join();

  // A lock that stays makes the call fail after about five seconds.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const auto start = std::chrono::steady_clock::now();
  // An exclusive lock keeps readers out too, so even a SELECT waits and then fails.
  EXPECT_FALSE(conn.execSelect("SELECT a FROM t"));
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The lower bound shows that the call did wait; the upper one leaves room for a slow machine but
  // not for a second round of waiting.
  EXPECT_GE(seconds, 4.5);
  EXPECT_LT(seconds, 7.0);
  EXPECT_EQ(conn.getErrorMessage(), "database is locked");
  // The exclusive transaction is still open here; closing the handle rolls it back.
  sqlite3_close(holder);
}

TEST_F(Connection, PreparedCommandRunsOnceForEveryRow) {
  ASSERT_TRUE(conn.execCommand("CREATE TABLE t (a INT, b TEXT)"));
  // Zero is never a valid ticket: isPrepared(0) is false below, and a failed prepareCommand sets
  // the ticket to 0.
  uint64_t ticket = 0;
  ASSERT_TRUE(conn.prepareCommand("INSERT INTO t VALUES (?, ?)", ticket));
  EXPECT_TRUE(conn.isPrepared(ticket));
  for (int32_t a : {1, 2, 3}) {
    ASSERT_TRUE(conn.bindInt(1, a));
    // Four bytes with a quote and a zero byte among them. Bound values are no part of the SQL
    // text, so they need no escaping and are not cut.
    ASSERT_TRUE(conn.bindText(2, std::string("x'\0y", 4)));
    ASSERT_TRUE(conn.runPrepared()) << conn.getErrorMessage();
  }
  // Parameters keep their values from run to run.
  ASSERT_TRUE(conn.bindInt(1, 4));
  ASSERT_TRUE(conn.runPrepared());
  EXPECT_EQ(selectText(conn, "SELECT group_concat(a) FROM t"), "1,2,3,4");
  // Measured as a BLOB because length() of a text counts only up to the first zero byte and would
  // give 2 here instead of 4.
  EXPECT_EQ(selectText(conn, "SELECT count(*) FROM t WHERE length(CAST(b AS BLOB)) = 4"), "4");

  // Any other statement ends the prepared command; a new one gets a new ticket.
  EXPECT_FALSE(conn.isPrepared(ticket));
  // Binding and running after the end of the command fail without a text. The two selectText calls
  // above ended it, since a connection has one current statement.
  EXPECT_FALSE(conn.bindInt(1, 5));
  EXPECT_FALSE(conn.runPrepared());
  uint64_t second = 0;
  ASSERT_TRUE(conn.prepareCommand("INSERT INTO t (a) VALUES (?)", second));
  // A fresh ticket lets a caller who kept the old one notice that the current command is no longer
  // its own.
  EXPECT_NE(second, ticket);
  EXPECT_FALSE(conn.isPrepared(ticket));
  conn.finalize();
  EXPECT_FALSE(conn.isPrepared(second));
  EXPECT_FALSE(conn.isPrepared(0));
  EXPECT_EQ(conn.getErrorMessage(), "");
}

TEST_F(Connection, PreparedCommandFailuresAppendTheEnginesText) {
  ASSERT_TRUE(conn.execCommand("CREATE TABLE t (a INT PRIMARY KEY)"));
  // Starts at 7 so that the 0 written by the failed call can be seen.
  uint64_t ticket = 7;
  EXPECT_FALSE(conn.prepareCommand("INSERT INTO missing VALUES (?)", ticket));
  EXPECT_EQ(ticket, 0u);
  EXPECT_EQ(conn.getErrorMessage(), "no such table: missing");
  conn.clearError();

  ASSERT_TRUE(conn.prepareCommand("INSERT INTO t VALUES (?)", ticket));
  // Parameters are counted from 1 and this command has just one, so 2 is out of range.
  EXPECT_FALSE(conn.bindInt(2, 1));
  EXPECT_EQ(conn.getErrorMessage(), "column index out of range");
  conn.clearError();
  ASSERT_TRUE(conn.bindInt(1, 1));
  ASSERT_TRUE(conn.runPrepared());
  // The parameter still holds 1 from the run before, so the same key is inserted twice and the
  // constraint refuses it.
  EXPECT_FALSE(conn.runPrepared());
  EXPECT_EQ(conn.getErrorMessage(), "UNIQUE constraint failed: t.a");
  // The command stays prepared after a refused run.
  ASSERT_TRUE(conn.isPrepared(ticket));
  ASSERT_TRUE(conn.bindInt(1, 2));
  EXPECT_TRUE(conn.runPrepared());
  EXPECT_EQ(selectText(conn, "SELECT count(*) FROM t"), "2");
}

TEST_F(Connection, DataVersionChangesWithAnotherConnectionsCommitsOnly) {
  ASSERT_TRUE(conn.execCommand("CREATE TABLE t (a)"));
  SQLite3StrataConnection other("", "");
  ASSERT_TRUE(other.useDatabase(path, "", false));
  int64_t first = 0;
  ASSERT_TRUE(conn.getDataVersion(first));
  ASSERT_TRUE(conn.execCommand("INSERT INTO t VALUES (1)"));
  int64_t version = 0;
  ASSERT_TRUE(conn.getDataVersion(version));
  // A connection's own commits leave the number as it is, so a change can be taken as a sign that
  // somebody else wrote to the file.
  EXPECT_EQ(version, first);
  // Written before the SELECT below starts: a SELECT standing on a row holds a read lock that
  // could keep this commit waiting.
  ASSERT_TRUE(other.execCommand("INSERT INTO t VALUES (2)"));
  // Asked while a SELECT stands on a row, which goes on undisturbed.
  ASSERT_TRUE(conn.execSelect("SELECT a FROM t ORDER BY a"));
  ASSERT_TRUE(conn.getDataVersion(version));
  EXPECT_NE(version, first);
  bool more = false;
  // The second row is still there to be read, so asking for the version did not take the place of
  // the current statement.
  ASSERT_TRUE(conn.getNextTuple(more));
  EXPECT_TRUE(more);
  conn.finalize();
  EXPECT_EQ(conn.getErrorMessage(), "");
  // Nothing to tell without a database.
  ASSERT_TRUE(conn.useDatabase("strata", "", false));
  EXPECT_FALSE(conn.getDataVersion(version));
}

// Reading holds one state of the file without BEGIN: a transaction begun meanwhile
// runs within it, a second reading begins nothing, and its end lets another
// connection write at once.
TEST_F(Connection, ReadingHoldsTheFileUntilItEnds) {
  ASSERT_TRUE(conn.execCommand("CREATE TABLE t (a); INSERT INTO t VALUES (1)"));
  SQLite3StrataConnection other("", "");
  ASSERT_TRUE(other.useDatabase(path, "", false));
  int64_t version = 0;
  int64_t asked = 0;
  bool known = false;
  // Gives the version together with the hold on the file. known tells whether version holds a
  // value that can be used.
  ASSERT_TRUE(conn.beginReading(version, known));
  EXPECT_TRUE(known);
  EXPECT_TRUE(conn.inTransaction());
  ASSERT_TRUE(conn.getDataVersion(asked));
  EXPECT_EQ(asked, version);
  // False means that this call began nothing, so its caller must not call endReading. It leaves no
  // error text, as the end of the test shows.
  EXPECT_FALSE(conn.beginReading(asked, known));
  EXPECT_EQ(selectText(conn, "SELECT count(*) FROM t"), "1");
  ASSERT_TRUE(conn.beginTransaction());
  ASSERT_TRUE(conn.execCommand("INSERT INTO t VALUES (2)"));
  // The commit ends the transaction but not the reading, which still has to be ended by itself.
  ASSERT_TRUE(conn.commitTransaction());
  ASSERT_TRUE(conn.endReading());
  EXPECT_FALSE(conn.inTransaction());
  // If the reading still held the file, this INSERT would wait for the lock and then fail.
  ASSERT_TRUE(other.execCommand("INSERT INTO t VALUES (3)")) << other.getErrorMessage();
  ASSERT_TRUE(conn.beginReading(asked, known));
  // Row 3 was committed by the other connection, so the version taken with the new reading differs
  // from the first one.
  EXPECT_NE(asked, version);
  EXPECT_EQ(selectText(conn, "SELECT group_concat(a) FROM t"), "1,2,3");
  ASSERT_TRUE(conn.endReading());
  // Within a transaction, reading begins nothing.
  ASSERT_TRUE(conn.beginTransaction());
  EXPECT_FALSE(conn.beginReading(asked, known));
  ASSERT_TRUE(conn.commitTransaction());
  EXPECT_EQ(conn.getErrorMessage(), "");
}

TEST_F(Connection, LookupsAsideLeaveTheCurrentSelectAndTheFileAlone) {
  ASSERT_TRUE(conn.execCommand(
      "CREATE TABLE t (a); INSERT INTO t VALUES (1); INSERT INTO t VALUES (2); "
      "CREATE TABLE s (id INTEGER PRIMARY KEY, text TEXT); "
      "INSERT INTO s VALUES (3, 'tres'); INSERT INTO s VALUES (4, 'quattuor')"));
  EXPECT_TRUE(conn.canSelectAside());
  typedef std::vector<std::pair<int32_t, std::string>> Pairs;
  Pairs read;
  // Called for each pair read; true asks for the next one and false stops the reading.
  auto keep = [&read](int32_t id, const std::string& text) {
    read.emplace_back(id, text);
    return true;
  };
  const std::string by_id = "SELECT id, text FROM s WHERE id = ?";
  ASSERT_TRUE(conn.execSelect("SELECT a FROM t ORDER BY a"));
  // The parameter is passed as a pointer so that nullptr can say that the text has none.
  const int32_t four = 4;
  const int32_t five = 5;
  ASSERT_TRUE(conn.selectPairsAside(by_id, &four, keep)) << conn.getErrorMessage();
  // Finding no row is a success: the call returns true and the callback is not run.
  ASSERT_TRUE(conn.selectPairsAside(by_id, &five, keep));  // no row
  ASSERT_TRUE(conn.selectPairsAside("SELECT id, text FROM s ORDER BY id", nullptr, keep));
  // A reading stopped early; a NULL throws.
  ASSERT_TRUE(conn.selectPairsAside("SELECT id, text FROM s ORDER BY id DESC", nullptr,
                                    [&read](int32_t id, const std::string& text) {
                                      read.emplace_back(id, text);
                                      return false;
                                    }));
  // The exception leaves the method in the middle of a reading. The steps below show that the
  // connection can still be used after it.
  EXPECT_THROW(conn.selectPairsAside("SELECT id, NULL FROM s", nullptr, keep),
               StrataNULLValueException);
  // One pair for id 4, none for 5, then 3 and 4 in order, and a last 4 from the descending reading
  // that stopped after its first row.
  EXPECT_EQ(read, (Pairs{{4, "quattuor"}, {3, "tres"}, {4, "quattuor"}, {4, "quattuor"}}));
  // The SELECT reads on to its end.
  std::vector<int32_t> rows;
  // hasRow looks at the row the SELECT already stood on before the readings aside, so the loop has
  // to see 1 first and then 2.
  for (bool more = conn.hasRow(); more;) {
    int32_t a = 0;
    ASSERT_TRUE(conn.accessTuple(0, a));
    rows.push_back(a);
    ASSERT_TRUE(conn.getNextTuple(more));
  }
  EXPECT_EQ(rows, (std::vector<int32_t>{1, 2}));
  conn.finalize();
  EXPECT_EQ(conn.getErrorMessage(), "");

  // The statements kept hold nothing open: another connection writes, and this one
  // changes its tables and compacts its file; a kept statement then reads anew.
  SQLite3StrataConnection other("", "");
  ASSERT_TRUE(other.useDatabase(path, "", false));
  ASSERT_TRUE(other.execCommand("INSERT INTO s VALUES (5, 'quinque')"));
  // SQLite refuses to drop a table or to compact the file while a statement is still being read,
  // so this and the VACUUM below check that the kept ones were reset.
  ASSERT_TRUE(conn.execCommand("DROP TABLE s; CREATE TABLE s (id INTEGER PRIMARY KEY, text)"))
      << conn.getErrorMessage();
  ASSERT_TRUE(conn.execCommand("INSERT INTO s VALUES (5, 'V')"));
  EXPECT_TRUE(conn.vacuum(false)) << conn.getErrorMessage();
  read.clear();
  // The text is the one used before the table was replaced. The answer V comes from the new table,
  // not quinque from the old one.
  ASSERT_TRUE(conn.selectPairsAside(by_id, &five, keep)) << conn.getErrorMessage();
  EXPECT_EQ(read, (Pairs{{5, "V"}}));

  // A failing text leaves the engine's text; without a database nothing is read.
  EXPECT_FALSE(conn.selectPairsAside("SELECT id, text FROM nowhere", nullptr, keep));
  EXPECT_EQ(conn.getErrorMessage(), "no such table: nowhere");
  ASSERT_TRUE(conn.useDatabase("strata", "", false));
  EXPECT_FALSE(conn.selectPairsAside(by_id, &five, keep));
}

TEST_F(Connection, IntegerColumnsReadAtOnce) {
  ASSERT_TRUE(conn.execCommand("CREATE TABLE t (a, b, c)"));
  ASSERT_TRUE(conn.execCommand("INSERT INTO t VALUES (7, 0, -3)"));
  ASSERT_TRUE(conn.execCommand("INSERT INTO t VALUES (1, NULL, 2)"));
  int32_t values[3] = {9, 9, 9};
  // Without a row the call returns false and does not throw, as with a single column.
  EXPECT_FALSE(conn.accessTuples(0, 3, values));  // no row yet
  // The descending order puts the row without a NULL first and the one with it second.
  ASSERT_TRUE(conn.execSelect("SELECT a, b, c FROM t ORDER BY a DESC"));
  ASSERT_TRUE(conn.accessTuples(0, 3, values));
  EXPECT_EQ(std::vector<int32_t>(values, values + 3), (std::vector<int32_t>{7, 0, -3}));
  // The arguments are the first column and the number of columns. The value of column 2 lands in
  // values[0], because the array is filled from its start.
  ASSERT_TRUE(conn.accessTuples(2, 1, values));
  EXPECT_EQ(values[0], -3);
  bool more = false;
  ASSERT_TRUE(conn.getNextTuple(more));
  // One NULL among the columns is enough to throw, here the b of the second row.
  EXPECT_THROW(conn.accessTuples(0, 3, values), StrataNULLValueException);
  conn.finalize();
}

TEST_F(Connection, IntegerRowsReadManyAtATimeStopBeforeANull) {
  ASSERT_TRUE(conn.execCommand("CREATE TABLE t (a, b)"));
  for (const char* row : {"(1, 2)", "(3, 0)", "(5, 6)", "(7, NULL)", "(9, 10)"}) {
    ASSERT_TRUE(conn.execCommand(std::string("INSERT INTO t VALUES ") + row));
  }
  // Rows of every width that rows are read in: a repeated, then b.
  for (int width : {2, 3, 4, 6}) {
    SCOPED_TRACE(width);
    std::string columns;
    // Adds a once less than the width, and b follows as the last column: width 3 reads a, a, b.
    for (int i = 1; i < width; ++i) {
      columns += "a, ";
    }
    const auto row = [width](int32_t a, int32_t b) {
      std::vector<int32_t> values(static_cast<size_t>(width - 1), a);
      values.push_back(b);
      return values;
    };
    const auto join = [](std::vector<int32_t> first, const std::vector<int32_t>& second) {
      first.insert(first.end(), second.begin(), second.end());
      return first;
    };
    ASSERT_TRUE(conn.execSelect("SELECT " + columns + "b FROM t ORDER BY a"));
    // Room for the largest call below: three rows of six columns.
    int32_t values[18] = {};
    int rows = -1;
    // Two rows at most, then the one before the NULL, which stops a call that read
    // rows before it and throws in the call it comes first in.
    const std::vector<std::vector<int32_t>> reads = {join(row(1, 2), row(3, 0)), row(5, 6)};
    for (const std::vector<int32_t>& read : reads) {
      // Reads the current row and those after it, up to the number given, and moves on past what
      // it read. rows tells how many there were.
      ASSERT_TRUE(conn.accessTupleRows(width, values, 2, rows));
      EXPECT_EQ(std::vector<int32_t>(values, values + width * rows), read);
      // After two rows the statement stands on (5, 6), and after the next call on the row with the
      // NULL, not yet read.
      EXPECT_TRUE(conn.hasRow());
    }
    EXPECT_THROW(conn.accessTupleRows(width, values, 2, rows), StrataNULLValueException);
    bool more = false;
    // The call that threw did not pass the row with the NULL. It has to be stepped over by hand
    // before reading can go on.
    ASSERT_TRUE(conn.getNextTuple(more));
    // Three rows are asked for and one is left, so the call returns that one and the SELECT is
    // then at its end.
    ASSERT_TRUE(conn.accessTupleRows(width, values, 3, rows));
    EXPECT_EQ(std::vector<int32_t>(values, values + width * rows), row(9, 10));
    EXPECT_FALSE(conn.hasRow());
    // At the end the call still succeeds, with 0 rows, so a loop can stop on rows alone.
    ASSERT_TRUE(conn.accessTupleRows(width, values, 3, rows));
    EXPECT_EQ(rows, 0);
    conn.finalize();
  }
}

TEST_F(Connection, StatementsAndSelectsRunOneStatementOnly) {
  ASSERT_TRUE(conn.execCommand("CREATE TABLE t (a)"));
  // What follows the one statement may be blanks, semicolons and comments.
  EXPECT_TRUE(conn.execStatement("INSERT INTO t VALUES (1); -- one row\n;  "))
      << conn.getErrorMessage();
  // The whole text is refused before anything runs: row 2 must be missing at the end of the test,
  // and the table must still exist.
  EXPECT_FALSE(conn.execStatement("INSERT INTO t VALUES (2); DROP TABLE t"));
  EXPECT_EQ(conn.getErrorMessage(), "execStatement: the text holds more than one statement.");
  conn.clearError();
  EXPECT_FALSE(conn.execSelect("SELECT a FROM t; DELETE FROM t"));
  EXPECT_EQ(conn.getErrorMessage(), "execSelect: the text holds more than one statement.");
  conn.clearError();
  uint64_t ticket = 0;
  EXPECT_FALSE(conn.prepareCommand("INSERT INTO t VALUES (?); DELETE FROM t", ticket));
  EXPECT_EQ(conn.getErrorMessage(), "prepareCommand: the text holds more than one statement.");
  conn.clearError();
  // The rest is not valid SQL, yet the complaint is about a second statement and not about syntax,
  // and row 3 is not inserted either.
  EXPECT_FALSE(conn.execStatement("INSERT INTO t VALUES (3); SELEC"));
  EXPECT_EQ(conn.getErrorMessage(), "execStatement: the text holds more than one statement.");
  conn.clearError();
  EXPECT_FALSE(conn.execStatement("INSERT INTO nowhere VALUES (4)"));
  EXPECT_EQ(conn.getErrorMessage(), "no such table: nowhere");
  EXPECT_EQ(selectText(conn, "SELECT group_concat(a) FROM t"), "1");
}

// The first column of each row of sql as text ("NULL" for a NULL), each row
// followed by "|"; or "error: " and the engine's text.
std::string rowsOf(SQLite3StrataConnection& c, const std::string& sql) {
  // Errors add up on a connection, so the text is cleared first; what is returned then belongs to
  // this query alone.
  c.clearError();
  std::string rows;
  bool ok = c.execSelect(sql);
  for (bool more = ok && c.hasRow(); more;) {
    std::string value;
    try {
      c.accessTuple(0, value);
    } catch (const StrataNULLValueException&) {
      value = "NULL";
    }
    rows += value + "|";
    // A failure while stepping sets ok to false, and the rows gathered so far are given up for the
    // error text.
    ok = c.getNextTuple(more);
  }
  c.finalize();
  return ok ? rows : "error: " + c.getErrorMessage();
}

// The same as SQLite itself reads sql, on a handle of its own.
std::string rowsOf(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
  std::string rows;
  // The loop starts with the SQLITE_OK of a successful prepare and goes on with SQLITE_ROW. If the
  // prepare failed, it is skipped and the error is returned.
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW) break;
    const unsigned char* text = sqlite3_column_text(statement, 0);
    // The text is taken as a C string and so ends at a zero byte, as accessTuple does for text.
    // Otherwise the two versions could differ for the same row.
    rows += (text == nullptr ? std::string("NULL") : reinterpret_cast<const char*>(text)) + "|";
  }
  // Copied before the statement is finalized, as another call on the handle may replace the
  // message.
  const std::string error = sqlite3_errmsg(db);
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? rows : "error: " + error;
}

// The numbers and quoted strings right of a comparison are bound as parameters
// of a statement kept for the next SELECT of the same shape; every SELECT reads
// what SQLite reads from its text as written, kept statement or not.
TEST_F(Connection, KeptSelectsReadWhatTheirTextSays) {
  ASSERT_TRUE(conn.execCommand(
      "CREATE TABLE t (id INTEGER PRIMARY KEY, a INT, s TEXT);"
      "INSERT INTO t VALUES (1, 5, 'it''s'), (2, -5, '5'), (3, 500, 'a=1'), (4, 0, 'x')"));
  // Reads the same file through the engine alone, which gives the expected answer for each text.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
  // Several texts differ only in their value, such as a = 5 and a = 500, and must not get each
  // other's rows. Others differ in kind: 5 and '5' have to be bound as a number and as a string.
  // The last ones fail, and then the error texts are compared.
  const std::string texts[] = {
      "SELECT id FROM t WHERE a = 5",
      // The same beginning as the text before, then a comment, a word or the end.
      "SELECT id FROM t WHERE a /* = 5 */ = 500",
      "SELECT id FROM t WHERE a -- = 5\n = -5",
      "SELECT id FROM t WHERE a IS 5",
      "SELECT id FROM t WHERE a ",
      "SELECT id FROM t WHERE a = 500",
      "SELECT id FROM t WHERE a=-5",
      "select id from t where a<5 order by id",
      "SELECT id FROM t WHERE a >= -5 AND a<=5 ORDER BY 1",
      "SELECT id FROM t WHERE a >= 0 AND a<=600 ORDER BY 1",
      "SELECT id FROM t WHERE s = 'it''s'",
      "SELECT id FROM t WHERE s = 'x'",
      "SELECT id FROM t WHERE s = '5'",
      "SELECT id FROM t WHERE s = 5",
      "SELECT id FROM t WHERE a = '5'",
      "SELECT id FROM t WHERE a = 5.0",
      "SELECT id FROM t WHERE a = 0x1F4",
      "SELECT id FROM t WHERE a = 5e2",
      "SELECT id FROM t WHERE a = 3 - 8",
      "SELECT id FROM t WHERE a = -5 * -1",
      "SELECT id FROM t WHERE a > 99999999999999999999",
      "SELECT id FROM t WHERE a <> 5 ORDER BY id LIMIT 2 OFFSET 1",
      "SELECT id FROM t WHERE a IN (5, 500) ORDER BY id",
      "SELECT id FROM t WHERE s = 'a=1' OR \"a\" = 0 ORDER BY id",
      "SELECT id FROM t WHERE [a] == 500 -- AND a = 'comment'\n",
      "SELECT id FROM t /* s = 'x' */ WHERE s != 'x' ORDER BY id",
      "  SELECT id FROM t WHERE s = 'X' COLLATE NOCASE",
      "SELECT a = 5 FROM t ORDER BY id",
      "SELECT count(*) FROM t WHERE s = 'it''s' AND a = 5",
      "SELECT group_concat(id) FROM t WHERE s > '4'",
      "SELECT id FROM t WHERE a = 5 UNION SELECT id FROM t WHERE a = 500 ORDER BY 1",
      "SELECT id FROM t WHERE id = ? OR a = 0",
      "WITH w AS (SELECT 5 AS v) SELECT id FROM t, w WHERE a = v",
      "SELECT id FROM t WHERE s = 'x",
      std::string("SELECT id FROM t WHERE s = 'x\0y'", 32),
      "SELECT id FROM t WHERE b = 5",
      "SELECT id FROM t WHERE a = 5 5",
  };
  // In the first round many shapes are new; in the second, those still kept are run again with
  // their values bound anew.
  for (int round = 0; round < 2; ++round) {
    for (const std::string& text : texts) {
      EXPECT_EQ(rowsOf(conn, text), rowsOf(raw, text)) << text;
    }
  }
  sqlite3_close(raw);
}

// A kept statement is in one use at a time: running its shape anew starts it
// over, and the same text read aside meanwhile is a statement of its own.
TEST_F(Connection, KeptSelectsAreInOneUseAtATime) {
  ASSERT_TRUE(conn.execCommand(
      "CREATE TABLE s (id INTEGER PRIMARY KEY, text TEXT);"
      "INSERT INTO s VALUES (3, 'tres'), (4, 'quattuor'), (5, 'quinque')"));
  ASSERT_TRUE(conn.execSelect("SELECT id, text FROM s WHERE id >= 3 ORDER BY id"));
  bool more = false;
  ASSERT_TRUE(conn.getNextTuple(more));  // on 4
  std::vector<std::pair<int32_t, std::string>> aside;
  const int32_t five = 5;
  // With its value replaced by a parameter, the current SELECT has this same text. If both shared
  // one statement, this reading would move the SELECT away from its row.
  ASSERT_TRUE(conn.selectPairsAside("SELECT id, text FROM s WHERE id >= ? ORDER BY id", &five,
                                    [&aside](int32_t id, const std::string& text) {
                                      aside.emplace_back(id, text);
                                      return true;
                                    }));
  EXPECT_EQ(aside, (std::vector<std::pair<int32_t, std::string>>{{5, "quinque"}}));
  int32_t id = 0;
  ASSERT_TRUE(conn.accessTuple(0, id));
  EXPECT_EQ(id, 4);
  // The same shape as the SELECT still open on 4, now with 4 as its value. It has to start from
  // its first row again, so it gives 4 and not 5.
  ASSERT_TRUE(conn.execSelect("SELECT id, text FROM s WHERE id >= 4 ORDER BY id"));
  ASSERT_TRUE(conn.accessTuple(0, id));
  EXPECT_EQ(id, 4);
  ASSERT_TRUE(conn.getNextTuple(more));
  ASSERT_TRUE(conn.accessTuple(0, id));
  EXPECT_EQ(id, 5);
  conn.finalize();
  EXPECT_EQ(conn.getErrorMessage(), "");
}

// A kept statement follows the schema, changed here or by another connection: it
// fails as a new one would while its table is missing and reads the new table.
TEST_F(Connection, KeptSelectsFollowTheSchema) {
  ASSERT_TRUE(conn.execCommand("CREATE TABLE t (a, b); INSERT INTO t VALUES (1, 'one')"));
  const std::string select = "SELECT * FROM t WHERE a = 1";
  EXPECT_EQ(rowsOf(conn, select), "1|");
  ASSERT_TRUE(conn.execCommand("DROP TABLE t"));
  EXPECT_EQ(rowsOf(conn, select), "error: no such table: t");
  // The columns have changed places, so the first column is now b. A statement that still used the
  // old layout would return 1 instead of uno.
  ASSERT_TRUE(conn.execCommand("CREATE TABLE t (b, a); INSERT INTO t VALUES ('uno', 1)"));
  EXPECT_EQ(rowsOf(conn, select), "uno|");
  SQLite3StrataConnection other("", "");
  ASSERT_TRUE(other.useDatabase(path, "", false));
  // The change comes from another connection, so this one can learn of it only from the file.
  ASSERT_TRUE(other.execCommand("ALTER TABLE t ADD COLUMN c; DROP TABLE t; "
                                "CREATE TABLE t (c, a); INSERT INTO t VALUES ('I', 1)"))
      << other.getErrorMessage();
  EXPECT_EQ(rowsOf(conn, select), "I|");
  EXPECT_TRUE(conn.vacuum(false)) << conn.getErrorMessage();
  // The shape is the kept one with another value. No row has a = 2, so the result is empty, which
  // also differs from an error text.
  EXPECT_EQ(rowsOf(conn, "SELECT * FROM t WHERE a = 2"), "");
}

// A SELECT whose run failed is not kept, and its text runs again as new.
TEST_F(Connection, FailedKeptSelectRunsAgain) {
  ASSERT_TRUE(conn.execCommand("CREATE TABLE t (id INTEGER PRIMARY KEY, v INT);"
                               "INSERT INTO t VALUES (1, -9223372036854775808), (2, -5)"));
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(rowsOf(conn, "SELECT abs(v) FROM t WHERE id = 2"), "5|");
    // The lowest 64-bit integer has no positive counterpart, since the highest is
    // 9223372036854775807, so abs() fails. The shape is that of the line above, which had just run
    // without trouble.
    EXPECT_EQ(rowsOf(conn, "SELECT abs(v) FROM t WHERE id = 1"), "error: integer overflow");
  }
  // The failed run came last, so this shows that the shape works again after it with a value that
  // does not fail.
  EXPECT_EQ(rowsOf(conn, "SELECT abs(v) FROM t WHERE id = 2"), "5|");
}

// Closing finalizes what is kept: the database closes, and another connection
// can then take the file for itself at once.
TEST_F(Connection, ClosingFinalizesKeptStatements) {
  ASSERT_TRUE(conn.execCommand("CREATE TABLE t (a); INSERT INTO t VALUES (1)"));
  ASSERT_TRUE(conn.beginTransaction());
  for (int a = 0; a < 100; ++a) {  // more shapes than are kept
    // The digits left of = 1 run from one to sixty places and are part of the shape. Only a single
    // 1 equals 1, which is so for a = 0 and a = 60. The table holds 1: it equals a for a = 1 and
    // is below a for a = 60, so these two count one row.
    EXPECT_EQ(rowsOf(conn, "SELECT count(*) FROM t WHERE a = " + std::to_string(a) +
                               " OR a < " + std::to_string(a) + " AND " +
                               std::string(static_cast<size_t>(a % 60) + 1, '1') + " = 1"),
              a == 1 || a == 60 ? "1|" : "0|");
  }
  ASSERT_TRUE(conn.commitTransaction());
  // Left standing on its row on purpose, so that the switch has to end a SELECT in use as well as
  // the kept statements.
  ASSERT_TRUE(conn.execSelect("SELECT a FROM t WHERE a = 1"));
  ASSERT_TRUE(conn.useDatabase(folder.file("other.db"), "", true));
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
  // A plain handle does not wait for locks unless told to, so any lock still held on the file
  // would make this fail at once.
  EXPECT_EQ(sqlite3_exec(raw, "BEGIN EXCLUSIVE; DROP TABLE t; COMMIT", nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(raw);
  sqlite3_close(raw);
  EXPECT_EQ(conn.getErrorMessage(), "");
}

}  // namespace
