// The SQLite 3 backend: opening, creating and dropping files, the key handed
// through, string quoting and the backend's values, compaction, the id sequences
// and the monad index.
#include "sqlite3stratadb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

TEST_F(SQLite3Backend, DropDatabaseRemovesFileAndJournal) {
  ASSERT_TRUE(db.useDatabase("strata", ""));
  const std::string journal = path + "-journal";
  std::ofstream(journal) << "left behind";
  ASSERT_TRUE(db.useDatabase(path, testKey())) << db.errorMessage();

  ASSERT_TRUE(db.dropDatabase(path)) << db.errorMessage();
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(journal));
  // The layer is left in the empty context.
  id_d id = 0;
  EXPECT_FALSE(db.getNextObjectID_D(id));

  db.clearLocalError();
  EXPECT_FALSE(db.dropDatabase(path));
  EXPECT_EQ(db.getLocalError(), "SQLite3StrataDB::dropDatabase: database name did not exist.\n"
                                "Could not switch database context to '" + path + "'\n\n");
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

TEST_F(SQLite3Backend, IdSequencesCountOnIndependently) {
  const std::vector<std::pair<int, id_d>> draws = {{0, 1}, {0, 2}, {1, 1}, {2, 1}, {0, 3}};
  for (const auto& draw : draws) {
    id_d id = 0;
    ASSERT_TRUE(db.getNextID(draw.first, id)) << db.errorMessage();
    EXPECT_EQ(id, draw.second) << "sequence " << draw.first;
  }
  id_d id = 0;
  EXPECT_FALSE(db.getNextID(3, id));
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::getNextID: Query '\nUPDATE sequence_3 SET sequence_value = "
            "sequence_value + 1;\n' failed.\n\nno such table: sequence_3");
}

TEST_F(SQLite3Backend, ObjectIdSequenceIsRaisedButNeverLowered) {
  ASSERT_TRUE(db.setNextObjectID_DIfNotHigher(1));
  EXPECT_EQ(selectAll(db.connection(), "SELECT sequence_value FROM sequence_0", 1),
            (Rows{{"0"}}));
  for (int i = 0; i < 5; ++i) {
    id_d id = 0;
    ASSERT_TRUE(db.getNextObjectID_D(id));
  }
  ASSERT_TRUE(db.setNextObjectID_DIfNotHigher(100));
  id_d id = 0;
  ASSERT_TRUE(db.getNextObjectID_D(id));
  EXPECT_EQ(id, 100);
  ASSERT_TRUE(db.setNextObjectID_DIfNotHigher(50));
  ASSERT_TRUE(db.getNextObjectID_D(id));
  EXPECT_EQ(id, 101);
}

TEST_F(SQLite3Backend, ASequenceAtTheLargestIdDGivesNoMore) {
  ASSERT_TRUE(db.setNextObjectID_DIfNotHigher(INT32_MAX));
  id_d id = 0;
  ASSERT_TRUE(db.getNextObjectID_D(id));
  EXPECT_EQ(id, INT32_MAX);
  // The next value no longer fits 32 bits: it is refused, and the draw taken back.
  EXPECT_FALSE(db.getNextObjectID_D(id));
  EXPECT_EQ(id, INT32_MAX);
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::getNextID: sequence_0 stands at 2147483648; it has no id_d left "
            "to give.\n\n");
  EXPECT_EQ(selectAll(db.connection(), "SELECT sequence_value FROM sequence_0", 1),
            (Rows{{"2147483647"}}));
  // A sequence beyond every id_d is not lowered again.
  ASSERT_TRUE(db.connection().execCommand("UPDATE sequence_0 SET sequence_value = 4294967296"));
  ASSERT_TRUE(db.setNextObjectID_DIfNotHigher(10));
  EXPECT_EQ(selectAll(db.connection(), "SELECT sequence_value FROM sequence_0", 1),
            (Rows{{"4294967296"}}));
  EXPECT_FALSE(db.getNextObjectID_D(id));
}

// Answers the object-type lookup for the monad index from a list of types.
class MonadIndexDB : public TestSQLite3DB {
 public:
  using TestSQLite3DB::TestSQLite3DB;
  using StrataDB::objectTypeExists;

  bool objectTypeExists(const std::string& name, bool& result, id_d& object_type_id,
                        eObjectRangeType& range_type, eMonadUniqueness& uniqueness) override {
    const auto found = types.find(str_tolower(name));
    result = found != types.end();
    if (result) {
      object_type_id = 65536;
      range_type = found->second;
      uniqueness = kNonUniqueMonads;
    }
    return true;
  }

  std::map<std::string, eObjectRangeType> types;
};

TEST(SQLite3MonadIndex, BuiltFromTheObjectsTable) {
  TempFolder folder;
  const std::string path = folder.file("index.db");
  MonadIndexDB db("strata", testKey());
  ASSERT_TRUE(db.createDatabase(path, testKey())) << db.errorMessage();
  db.types = {{"word", kSingleRangeObjects}, {"token", kSingleMonadObjects}};
  ASSERT_TRUE(db.connection().execCommand(
      "CREATE TABLE word_objects (object_id_d INTEGER PRIMARY KEY, first_monad INT, "
      "last_monad INT); INSERT INTO word_objects VALUES (7, 3, 5), (9, 10, 12);"
      "CREATE TABLE token_objects (object_id_d INTEGER PRIMARY KEY, first_monad INT);"
      "INSERT INTO token_objects VALUES (4, 8);"));

  const Rows words = {{"7", "3", "5"}, {"9", "10", "12"}};
  for (int round = 0; round < 2; ++round) {  // the second round replaces the index
    ASSERT_TRUE(db.createMonadIndexOnOTObjects("Word", 0)) << db.errorMessage();
    EXPECT_EQ(selectAll(db.connection(),
                        "SELECT id, CAST(first_monad AS INT), CAST(last_monad AS INT) "
                        "FROM word_monad_index ORDER BY id",
                        3),
              words);
  }
  ASSERT_TRUE(db.createMonadIndexOnOTObjects("token", 0)) << db.errorMessage();
  EXPECT_EQ(selectAll(db.connection(),
                      "SELECT id, CAST(first_monad AS INT), CAST(last_monad AS INT) "
                      "FROM token_monad_index",
                      3),
            (Rows{{"4", "8", "8"}}));

  ASSERT_TRUE(db.dropMonadIndexOnOTObjects("word")) << db.errorMessage();
  db.clearLocalError();
  EXPECT_FALSE(db.dropMonadIndexOnOTObjects("Word"));
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::dropMonadIndexOnOTObjects: Query '\nDROP TABLE word_monad_index\n"
            "' failed.\n\nno such table: word_monad_index");

  db.clearLocalError();
  EXPECT_FALSE(db.createMonadIndexOnOTObjects("phrase", 0));
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::createMonadIndexOnOTObjects: getting range type of object type "
            "phrase failed.\n\n");
}

// The error paths, through a scripted connection.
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

TEST_F(SQLite3BackendScripted, SequenceFailuresAbortTheirOwnTransaction) {
  const std::string select = "SELECT sequence_value FROM sequence_0;";
  struct Case {
    std::function<void(ScriptedConnection&)> script;
    std::string text;
  };
  const std::vector<Case> cases = {
      {[&](ScriptedConnection& c) { c.refuse("UPDATE", ""); },
       "SQLite3StrataDB::getNextID: Query '\nUPDATE sequence_0 SET sequence_value = "
       "sequence_value + 1;\n' failed.\n"},
      {[&](ScriptedConnection& c) { c.refuse(select, ""); },
       "SQLite3StrataDB::getNextID: Query '\n" + select + "\n' failed.\n"},
      {[&](ScriptedConnection& c) { c.answer(select, {{std::nullopt}}); },
       "SQLite3StrataDB::getNextID: NULL VALUE EXCEPTION.\n"},
      {[&](ScriptedConnection& c) { c.answer(select, {}); },
       "SQLite3StrataDB::getNextID: accessTuple() failed.\n"},
  };
  for (const Case& c : cases) {
    auto* conn = new ScriptedConnection();
    TestSQLite3DB db(std::unique_ptr<StrataConnection>(conn), "strata", testKey());
    c.script(*conn);
    id_d id = 42;
    EXPECT_FALSE(db.getNextObjectID_D(id));
    EXPECT_EQ(id, 42);
    EXPECT_EQ(db.getLocalError(), c.text + "\n");
    EXPECT_EQ(conn->statements().back(), "ROLLBACK");
  }
}

TEST_F(SQLite3BackendScripted, SequenceCommitFailureIsNotRolledBack) {
  conn->answer("SELECT sequence_value", {{"5"}});
  conn->refuse("COMMIT", "");
  id_d id = 0;
  EXPECT_FALSE(db.getNextObjectID_D(id));
  EXPECT_FALSE(db.setNextObjectID_DIfNotHigher(10));
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::getNextID: commitTransaction failed.\n"
            "SQLite3StrataDB::setNextObjectID_DIfNotHigher: commitTransaction failed.\n\n");
  for (const std::string& statement : conn->statements()) {
    EXPECT_NE(statement, "ROLLBACK");
  }
}

TEST_F(SQLite3BackendScripted, RaisingTheSequenceInsideTheCallersTransaction) {
  const std::string select = "SELECT sequence_value FROM sequence_0;";
  conn->answer(select, {}, 1);
  conn->answer(select, {{"5"}});
  ASSERT_TRUE(db.beginTransaction());
  EXPECT_FALSE(db.setNextObjectID_DIfNotHigher(100));
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::setNextObjectID_DIfNotHigher: there were no results.\n\n");
  EXPECT_TRUE(db.setNextObjectID_DIfNotHigher(100));
  EXPECT_TRUE(db.setNextObjectID_DIfNotHigher(6));
  EXPECT_EQ(conn->statements(),
            (Statements{"BEGIN", select, select, "UPDATE sequence_0 SET sequence_value = 99;",
                        select}));
  EXPECT_TRUE(conn->inTransaction());
}

TEST_F(SQLite3BackendScripted, SequenceTablesInATransactionOfTheirOwn) {
  ASSERT_TRUE(db.createSequenceTables());
  EXPECT_EQ(conn->statements().size(), 8u);
  EXPECT_EQ(conn->statements().front(), "BEGIN");
  EXPECT_EQ(conn->statements().back(), "COMMIT");

  conn->clearRecord();
  conn->refuse("INSERT INTO sequence_0", "");
  EXPECT_FALSE(db.createSequenceTables());
  EXPECT_EQ(conn->statements().back(), "ROLLBACK");
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::createSequenceTables118: Query '\nINSERT INTO sequence_0 "
            "(sequence_value)\nVALUES ( 0 )\n' failed.\n\n");
}

TEST_F(SQLite3BackendScripted, MonadIndexNeedsAnIdentifier) {
  EXPECT_FALSE(db.dropMonadIndexOnOTObjects("word; DROP TABLE features"));
  EXPECT_FALSE(db.createMonadIndexOnOTObjects("word index", 0));
  EXPECT_EQ(conn->statements(), Statements());
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::dropMonadIndexOnOTObjects: 'word; drop table features' is not a "
            "name that a table, column or index can carry.\n"
            "SQLite3StrataDB::createMonadIndexOnOTObjects: 'word index' is not a name that a "
            "table, column or index can carry.\n\n");
}

}  // namespace
