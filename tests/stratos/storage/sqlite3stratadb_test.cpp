// The SQLite 3 backend: opening, creating and dropping files, the key handed
// through, string quoting and the backend's values and compaction.
#include "stratos/storage/sqlite3stratadb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "stratadb_testing.h"

namespace {

const char kOpenFailure[] =
    "SQLite3StrataDB::useDatabase: Either an error or occurred, or database does not exist.  "
    "If the latter, use CREATE DATABASE first.\n";

using SQLite3Backend = FreshDatabase;

TEST_F(SQLite3Backend, OpeningReadsTheSchemaVersionAndWritesWithoutSync) {
  ASSERT_TRUE(db.setSchemaVersion(11));
  TestSQLite3DB other(path, testKey());
  EXPECT_EQ(other.getLocalError(), "\n");
  EXPECT_EQ(other.getSchemaVersionInUse(), 11);
  EXPECT_EQ(selectAll(other.connection(), "PRAGMA synchronous", 1), (Rows{{"0"}}));
  EXPECT_TRUE(other.connectionOk());
}

TEST_F(SQLite3Backend, MissingFileIsNotCreatedByOpening) {
  const std::string missing = folder.file("missing.db");
  TestSQLite3DB other(missing, testKey());
  EXPECT_EQ(other.getLocalError(), std::string(kOpenFailure) + "\n");
  EXPECT_FALSE(std::filesystem::exists(missing));

  ASSERT_TRUE(other.createDatabase(missing, testKey())) << other.errorMessage();
  bool initialized = false;
  EXPECT_TRUE(other.dbIsInitialized(initialized));
  EXPECT_TRUE(initialized);
}

TEST_F(SQLite3Backend, CreateDatabaseRefusesOtherCharsetsBeforeTouchingAFile) {
  const std::string other = folder.file("latin1.db");
  EXPECT_FALSE(db.createDatabase(other, kCSISO_8859_1, testKey()));
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::createDatabase: Cannot use this charset with this backend.\n\n");
  EXPECT_FALSE(std::filesystem::exists(other));
}

// DROP DATABASE deletes a database file, keyed or plain, with the journal beside it
// when that is the database's own; a file that is no database, a directory, or a
// journal of another file under the database's name is refused, nothing deleted.
TEST_F(SQLite3Backend, DropDatabaseDeletesOnlyADatabaseAndItsOwnJournal) {
  // The journal of the database db is open on, as it stands during a write.
  const auto journalOf = [](TestSQLite3DB& of, const std::string& file) {
    EXPECT_TRUE(of.beginTransaction());
    EXPECT_TRUE(of.createMonadSetFromRange("s", 1, 2)) << of.errorMessage();
    std::ifstream in(file + "-journal", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(of.abortTransaction());
    EXPECT_FALSE(bytes.empty());
    return bytes;
  };
  const std::string keyed_journal = journalOf(db, path);
  const std::string plain = folder.file("plain.db");
  ASSERT_TRUE(db.createDatabase(plain, "")) << db.errorMessage();
  const std::string plain_journal = journalOf(db, plain);
  ASSERT_TRUE(db.useDatabase("strata", ""));
  const std::string notes = folder.file("notes.txt");
  std::ofstream(notes) << "not a database";
  const std::string directory = folder.file("directory");
  std::filesystem::create_directory(directory);

  const struct {
    std::string name;
    std::string journal;  // written beside name first; empty for none
    bool dropped;
  } cases[] = {
      {notes, "", false},
      {directory, "", false},
      {path, "left behind", false},
      {path, plain_journal, false},
      {plain, keyed_journal, false},
      {path, keyed_journal, true},
      {plain, "", true},
  };
  for (const auto& c : cases) {
    const std::string journal = c.name + "-journal";
    if (!c.journal.empty()) {
      std::ofstream(journal, std::ios::binary) << c.journal;
    }
    db.clearLocalError();
    EXPECT_EQ(db.dropDatabase(c.name), c.dropped) << c.name << db.errorMessage();
    EXPECT_EQ(std::filesystem::exists(c.name), !c.dropped) << c.name;
    EXPECT_EQ(std::filesystem::exists(journal), !c.dropped && !c.journal.empty()) << c.name;
    std::filesystem::remove(journal);
  }
  db.clearLocalError();
  EXPECT_FALSE(db.dropDatabase(notes));
  EXPECT_EQ(db.getLocalError(), "SQLite3StrataDB::dropDatabase: '" + notes +
                                    "' is not a database file; nothing was deleted.\n\n");

  // The layer is left in the empty context.
  id_d id = 0;
  EXPECT_FALSE(db.getNextObjectID_D(id));
  db.clearLocalError();
  EXPECT_FALSE(db.dropDatabase(path));
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::dropDatabase: database name did not exist.\n"
            "Could not switch database context to '" +
                path + "'\n\n");
}

// A database that a connection holds in a transaction, writing (its journal beside
// it) or reading, is in use: DROP DATABASE says so and deletes nothing. Once the
// transaction has ended the database goes.
TEST_F(SQLite3Backend, DropDatabaseLeavesADatabaseInUse) {
  const std::string journal = path + "-journal";
  TestSQLite3DB other(path, testKey());
  for (bool writing : {true, false}) {
    ASSERT_TRUE(other.beginTransaction());
    bool initialized = false;
    ASSERT_TRUE(writing ? other.createMonadSetFromRange("s", 1, 2)
                        : other.dbIsInitialized(initialized))
        << other.errorMessage();
    db.clearLocalError();
    EXPECT_FALSE(db.dropDatabase(path)) << writing;
    EXPECT_EQ(db.getLocalError(), "SQLite3StrataDB::dropDatabase: '" + path +
                                      "' is in use: a connection is reading or writing it; "
                                      "nothing was deleted.\n\n");
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::exists(journal), writing);
    ASSERT_TRUE(other.abortTransaction());
  }
  EXPECT_TRUE(db.dropDatabase(path)) << db.errorMessage();
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SQLite3Backend, KeyIsNeededAndNeverShown) {
  // Another key of an accepted form reads noise; a key of no accepted form is refused.
  for (const std::string& key : {std::string("0th3rK3"), std::string("not a key form")}) {
    TestSQLite3DB other(path, key);
    EXPECT_NE(other.getLocalError(), "\n");
    EXPECT_EQ(other.errorMessage().find(key), std::string::npos) << other.errorMessage();
  }
  // Without the key the file is no database.
  TestSQLite3DB plain(path, "");
  EXPECT_NE(plain.getLocalError(), "\n");
}

TEST_F(SQLite3Backend, VacuumAndAnalyze) {
  EXPECT_TRUE(db.vacuum(true)) << db.errorMessage();
  EXPECT_TRUE(db.vacuum(false)) << db.errorMessage();
}

using SQLite3BackendScripted = ScriptedDatabase;

TEST_F(SQLite3BackendScripted, ReadyConnectionIsOpenedWithTheKeyUnchanged) {
  auto* conn = new ScriptedConnection();
  conn->answer("FROM schema_version", {{"12"}});
  TestSQLite3DB db(std::unique_ptr<StrataConnection>(conn), "file.db", testKey());
  EXPECT_EQ(conn->openedNames(), Statements{"file.db"});
  EXPECT_EQ(conn->givenKeys(), Statements{testKey()});
  EXPECT_EQ(conn->statements(),
            (Statements{"PRAGMA synchronous = OFF",
                        "SELECT schema_version\nFROM schema_version\nWHERE dummy_id = 0"}));
  EXPECT_EQ(db.getLocalError(), "\n");
}

TEST_F(SQLite3BackendScripted, DefaultDatabaseRunsNothing) {
  EXPECT_TRUE(db.useDatabase("STRATA", ""));
  EXPECT_EQ(conn->statements(), Statements());
  EXPECT_EQ(conn->openedNames(), (Statements{"strata", "STRATA"}));
  EXPECT_EQ(db.getSchemaVersionInUse(), 12);
}

TEST_F(SQLite3BackendScripted, OpeningFailures) {
  conn->refuse("PRAGMA", "disk I/O error", 1);
  EXPECT_FALSE(db.useDatabase("file.db", testKey()));
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::useDatabase: Query '\nPRAGMA synchronous = OFF\n' failed.\n\n"
            "disk I/O error");

  // A failed open leaves no cache of the database that was open before.
  db.addEnumToCache(65536, "colour");
  conn->setUseDatabaseResult(false);
  db.clearLocalError();
  EXPECT_FALSE(db.useDatabase("file.db", testKey()));
  EXPECT_EQ(db.getLocalError(), std::string(kOpenFailure) + "\n");
  EXPECT_EQ(tableRows(db.enumCache(), 2), Rows());
}

TEST_F(SQLite3BackendScripted, BackendValues) {
  EXPECT_EQ(db.getBackendKind(), kSQLite3);
  EXPECT_EQ(db.getDefaultCharset(), kCSUTF8);
  EXPECT_TRUE(db.canUseCharset(kCSUTF8));
  for (eCharset charset : {kCSASCII, kCSISO_8859_1, kCSISO_8859_8, kCSISO_8859_15}) {
    EXPECT_FALSE(db.canUseCharset(charset));
  }
  EXPECT_EQ(db.getMaxStringSetJoins(), 0);
  for (const std::string name : {"", "a name with blanks", "1abc", "/tmp/x.db"}) {
    bool result = false;
    EXPECT_TRUE(db.canBeDatabaseName(name, result));
    EXPECT_TRUE(result) << name;
  }

  const std::vector<std::pair<std::string, std::string>> literals = {
      {"O'Brien", "'O''Brien'"},
      {"'''", "''''''''"},
      {"", "''"},
      {"back\\slash \"quoted\"", "'back\\slash \"quoted\"'"},
      {std::string("nul\0byte", 8), std::string("'nul\0byte'", 10)},
      {"\xc3\xa6gis", "'\xc3\xa6gis'"},
  };
  for (const auto& literal : literals) {
    EXPECT_EQ(db.escapeStringForSQL(literal.first), literal.second);
  }
}

TEST_F(SQLite3BackendScripted, VacuumRunsOnTheConnection) {
  EXPECT_TRUE(db.vacuum(true));
  EXPECT_TRUE(db.vacuum(false));
  EXPECT_EQ(conn->statements(), (Statements{"VACUUM", "ANALYZE", "VACUUM"}));
  conn->refuse("ANALYZE", "");
  EXPECT_FALSE(db.vacuum(true));
}

}  // namespace
