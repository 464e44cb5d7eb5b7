// Database lifecycle and catalogue: the catalogue a new database holds (its stored
// CREATE texts are part of the file format), initialisation as one unit, the
// schema version, tables that exist or not, and drawing ids.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "stratadb_testing.h"

namespace {

// Every table of a new database with its CREATE text, in the order of creation.
const std::vector<std::pair<std::string, std::string>>& expectedCatalogue() {
  // The order is compared with the database's own, and a later test picks object_types by its
  // index 6, so a new table must not be put in carelessly. The spacing, such as the two blanks
  // after VARCHAR(512), is part of the compared text.
  static const std::vector<std::pair<std::string, std::string>> catalogue = {
      {"schema_version",
       "CREATE TABLE schema_version (\n    dummy_id INTEGER PRIMARY KEY NOT NULL,\n"
       "    schema_version INT NOT NULL\n)"},
      {"sequence_0", "CREATE TABLE sequence_0 (\n   sequence_value INTEGER PRIMARY KEY\n)"},
      {"sequence_1", "CREATE TABLE sequence_1 (\n   sequence_value INTEGER PRIMARY KEY\n)"},
      {"sequence_2", "CREATE TABLE sequence_2 (\n   sequence_value INTEGER PRIMARY KEY\n)"},
      {"enumerations",
       "CREATE TABLE enumerations (\n    enum_id INTEGER PRIMARY KEY NOT NULL,\n"
       "    enum_name VARCHAR(512)  NOT NULL\n)"},
      {"enumeration_constants",
       "CREATE TABLE enumeration_constants (\n    enum_id INT NOT NULL,\n"
       "    enum_value_name VARCHAR(512)  NOT NULL,\n    value INT NOT NULL,\n"
       "    is_default CHAR(1) NOT NULL,\n    PRIMARY KEY (enum_id, enum_value_name)\n)"},
      {"object_types",
       "CREATE TABLE object_types (\n    object_type_id INTEGER PRIMARY KEY NOT NULL,\n"
       "    object_type_name VARCHAR(512)  NOT NULL,\n"
       "    object_type_flags INT NOT NULL DEFAULT 0,\n"
       "    largest_object_length INT NOT NULL DEFAULT 0\n)"},
      {"features",
       "CREATE TABLE features (\n    object_type_id INT NOT NULL,\n"
       "    feature_name VARCHAR(512)  NOT NULL,\n    feature_type_id INT NOT NULL,\n"
       "    default_value TEXT NOT NULL,\n    computed CHAR(1) NOT NULL DEFAULT 'N',\n"
       "    PRIMARY KEY (object_type_id, feature_name)\n)"},
      {"max_m",
       "CREATE TABLE max_m (\n    dummy_id INTEGER PRIMARY KEY NOT NULL,\n"
       "    max_m    INT NOT NULL\n)"},
      {"min_m",
       "CREATE TABLE min_m (\n    dummy_id INTEGER PRIMARY KEY NOT NULL,\n"
       "    min_m    INT NOT NULL\n)"},
      {"monad_sets",
       "CREATE TABLE monad_sets (\n   monad_set_id INTEGER PRIMARY KEY NOT NULL,\n"
       "   monad_set_name VARCHAR(512)  NOT NULL\n)"},
      {"monad_sets_monads",
       "CREATE TABLE monad_sets_monads (\n   monad_set_id INT NOT NULL,\n"
       "   mse_first INT NOT NULL,\n   mse_last INT NOT NULL,\n"
       "   PRIMARY KEY (monad_set_id, mse_first)\n)"},
  };
  return catalogue;
}

// The tables, their CREATE texts and their rows, in a form that compares whole.
Rows catalogueState(StrataConnection& conn) {
  // SQLite keeps the text of each CREATE statement in sqlite_master, so this row set changes if a
  // table is added, dropped or declared differently.
  Rows state = selectAll(conn, "SELECT name, sql FROM sqlite_master ORDER BY rowid", 2);
  for (const auto& table : expectedCatalogue()) {
    // Six is above the five columns of features, the widest table, so a change in any column
    // shows.
    for (const auto& row : selectAll(conn, "SELECT * FROM " + table.first, 6)) {
      // The table's name goes in front because several tables hold equal rows, such as the three
      // sequences with their 0.
      std::vector<std::string> line = {table.first};
      line.insert(line.end(), row.begin(), row.end());
      state.push_back(line);
    }
  }
  return state;
}

using Catalogue = FreshDatabase;

TEST_F(Catalogue, NewDatabaseHoldsExactlyTheCatalogue) {
  // Ordering by rowid gives the order of creation in a database from which nothing has been
  // dropped.
  Rows tables =
      selectAll(db.connection(),
                "SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY rowid", 2);
  Rows expected;
  for (const auto& table : expectedCatalogue()) {
    expected.push_back({table.first, table.second});
  }
  EXPECT_EQ(tables, expected);
  // The only other entries are the indices of the composite keys.
  EXPECT_EQ(
      selectAll(db.connection(),
                "SELECT tbl_name, sql FROM sqlite_master WHERE type != 'table' "
                "ORDER BY rowid",
                2),
      (Rows{
          {"enumeration_constants", "NULL"}, {"features", "NULL"}, {"monad_sets_monads", "NULL"}}));

  // Sequences start at 0 so that the first id drawn is 1. The minimum of 2100000000 above the
  // maximum of 0 stands for a database without monads.
  const std::vector<std::pair<std::string, Rows>> contents = {
      {"schema_version", {{"0", "12"}}},
      {"sequence_0", {{"0"}}},
      {"sequence_1", {{"0"}}},
      {"sequence_2", {{"0"}}},
      {"max_m", {{"0", "0"}}},
      {"min_m", {{"0", "2100000000"}}},
      {"enumerations", {}},
      {"enumeration_constants", {}},
      {"object_types", {}},
      {"features", {}},
      {"monad_sets", {}},
      {"monad_sets_monads", {}},
  };
  for (const auto& table : contents) {
    // A table that should be empty offers no row to take the width from, so one column is read;
    // any row at all would then fail the comparison.
    const int columns = table.second.empty() ? 1 : static_cast<int>(table.second[0].size());
    EXPECT_EQ(selectAll(db.connection(), "SELECT * FROM " + table.first, columns), table.second)
        << table.first;
  }
  EXPECT_EQ(db.getSchemaVersionInUse(), 12);
  bool initialized = false;
  EXPECT_TRUE(db.dbIsInitialized(initialized));
  EXPECT_TRUE(initialized);
}

TEST_F(Catalogue, SecondInitialisationFailsAndChangesNothing) {
  // The state is taken before both attempts and compared after them, so neither may alter a table
  // or a row.
  const Rows before = catalogueState(db.connection());
  EXPECT_FALSE(db.createDatabase(path, testKey()));
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::createDatabase: Database was initialized already\n\n");
  // The error text is collected across calls, so it is cleared to see the second message alone.
  // The two methods make the check separately, each under its own name.
  db.clearLocalError();
  EXPECT_FALSE(db.initializeDatabase(path, testKey()));
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::initializeDatabase: Database was initialized already\n\n");
  EXPECT_EQ(catalogueState(db.connection()), before);
}

TEST_F(Catalogue, IdSequencesStartAtOneAndTypeIdsAreShifted) {
  id_d id = 0;
  // Type ids are the sequence value moved up by 16 bits: 1 gives 65536 and 2 gives 131072, which
  // leaves the low 16 bits free.
  ASSERT_TRUE(db.getNextTypeID(id));
  EXPECT_EQ(id, 65536);
  ASSERT_TRUE(db.getNextTypeID(id));
  EXPECT_EQ(id, 131072);
  // The three sequences are independent: two type ids have been drawn, and the first object id is
  // still 1.
  ASSERT_TRUE(db.getNextObjectID_D(id));
  EXPECT_EQ(id, 1);
  ASSERT_TRUE(db.getNextOtherID(id));
  EXPECT_EQ(id, 1);
  ASSERT_TRUE(db.getNextObjectID_D(id));
  EXPECT_EQ(id, 2);
}

TEST_F(Catalogue, TableExistsAnswersForEmptyAndMissingTables) {
  bool exists = false;
  // This table has no rows and the next one has one. Existence must not depend on whether the
  // probe finds a row.
  EXPECT_TRUE(db.tableExists("enumerations", exists));
  EXPECT_TRUE(exists);
  EXPECT_TRUE(db.tableExists("schema_version", exists));
  EXPECT_TRUE(exists);
  // A missing table is a valid answer, so the call returns true and reports the absence through
  // exists.
  EXPECT_TRUE(db.tableExists("no_such_table", exists));
  EXPECT_FALSE(exists);
  // The layer adds no message of its own; what follows the newline is the database's text from the
  // failed probe.
  EXPECT_EQ(db.getLocalError(), "\nno such table: no_such_table");
}

TEST_F(Catalogue, SchemaVersionIsWrittenAndReadBackOnOpening) {
  // Only the stored row changes. The version in use stays at 12 in memory until the database is
  // opened again.
  ASSERT_TRUE(db.setSchemaVersion(11));
  EXPECT_EQ(db.getSchemaVersionInUse(), 12);
  int32_t version = 0;
  ASSERT_TRUE(db.getSchemaVersion(version));
  EXPECT_EQ(version, 11);
  // Opening reads the stored 11 into the version in use.
  ASSERT_TRUE(db.useDatabase(path, testKey()));
  EXPECT_EQ(db.getSchemaVersionInUse(), 11);
  // The default database reads nothing.
  ASSERT_TRUE(db.useDatabase("STRATA", ""));
  // The version in use goes back to 12 although the file still holds 11, since no read takes
  // place.
  EXPECT_EQ(db.getSchemaVersionInUse(), 12);
}

TEST_F(Catalogue, DatabaseWithoutCatalogueIsNotInitialized) {
  const std::string other = folder.file("bare.db");
  // The third argument lets a file be opened that has no catalogue yet; without it, the read of
  // the schema version would make the call fail.
  ASSERT_TRUE(db.useDatabase(other, testKey(), true)) << db.errorMessage();
  bool initialized = true;
  // Starting from true shows that the answer was written. Having no catalogue is not an error, so
  // the call itself succeeds.
  EXPECT_TRUE(db.dbIsInitialized(initialized));
  EXPECT_FALSE(initialized);
  // Opening it without the flag reads the schema version, which is not there.
  ASSERT_TRUE(db.connection().execCommand("CREATE TABLE t (a)"));
  db.clearLocalError();
  EXPECT_FALSE(db.useDatabase(other, testKey()));
  // The layer's own message comes first and the database's text follows after the blank line.
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::getSchemaVersion: Query '\nSELECT schema_version\nFROM schema_version\n"
            "WHERE dummy_id = 0\n' failed.\n\nno such table: schema_version");
}

// The error paths, through a scripted connection.
class CatalogueFailures : public ScriptedDatabase {
 protected:
  // The statements of initializeDatabase from BEGIN on, for a connection on which
  // object_types cannot be selected from.
  void scriptUninitialized() { conn->refuse("FROM object_types", "no such table"); }
};

TEST_F(CatalogueFailures, RefusedStatementRollsInitialisationBack) {
  // The refused probe of object_types makes the database look uninitialised; otherwise the call
  // would stop before creating any table.
  scriptUninitialized();
  conn->refuse("CREATE TABLE object_types", "disk I/O error");
  EXPECT_FALSE(db.initializeDatabase("file.db", testKey()));
  const Statements& statements = conn->statements();
  // The checks below index from the end, so a shorter record has to stop the test here.
  ASSERT_GE(statements.size(), 3u);
  // The refused CREATE is the last statement before the rollback, so nothing more is tried after
  // the failure. The 25 is the length of the text compared.
  EXPECT_EQ(statements[statements.size() - 2].substr(0, 25), "CREATE TABLE object_types");
  EXPECT_EQ(statements.back(), "ROLLBACK");
  // The connection's messages are joined without a separator: first the one from the probe, then
  // the one from the refused CREATE.
  EXPECT_EQ(db.getLocalError(), "StrataDB::initializeDatabase: Query '\n" +
                                    expectedCatalogue()[6].second +
                                    "\n' failed.\n\nno such tabledisk I/O error");
}

TEST_F(CatalogueFailures, FailedStepsAreNamedAndRolledBack) {
  struct Case {
    std::string refused;
    std::string text;
  };
  // Each case expects two lines: the message of the helper that met the refusal, then the one with
  // which initializeDatabase names the step.
  const std::vector<Case> cases = {
      {"INSERT INTO schema_version",
       "StrataDB::createSchemaVersionTable: Query '\nINSERT INTO schema_version "
       "(dummy_id, schema_version)\nVALUES ( 0, 12 )\n' failed.\n"
       "StrataDB::initializeDatabase: createSchemaVersionTable failed.\n"},
      {"CREATE TABLE sequence_1",
       "SQLite3StrataDB::createSequenceTables118: Query '\nCREATE TABLE sequence_1 (\n"
       "   sequence_value INTEGER PRIMARY KEY\n)\n' failed.\n"
       "StrataDB::initializeDatabase: createSequenceTables failed.\n"},
      {"INSERT INTO sequence_2",
       "SQLite3StrataDB::CreateSequenceTables: Query '\nINSERT INTO sequence_2 "
       "(sequence_value)\nVALUES ( 0 )\n' failed.\n"
       "StrataDB::initializeDatabase: createSequenceTables failed.\n"},
      {"INSERT INTO min_m",
       "StrataDB::createMin_max_m_table: Query '\nINSERT INTO min_m (dummy_id, min_m)\n"
       "VALUES ( 0 , 2100000000 )\n' failed.\n"
       "StrataDB::initializeDatabase: Creating min_m/max_m table failed.\n"},
  };
  for (const Case& c : cases) {
    // The database object owns the connection, and the plain pointer is valid only while db lives.
    // A new pair for each case keeps refusals and messages from carrying over.
    auto* conn = new ScriptedConnection();
    TestSQLite3DB db(std::unique_ptr<StrataConnection>(conn), "strata", testKey());
    // An empty message from the connection leaves only the layer's own lines in the expected text.
    conn->refuse("FROM object_types", "");
    conn->refuse(c.refused, "");
    EXPECT_FALSE(db.initializeDatabase("file.db", testKey()));
    EXPECT_EQ(db.getLocalError(), c.text + "\n") << c.refused;
    EXPECT_EQ(conn->statements().back(), "ROLLBACK") << c.refused;
    // Besides the ROLLBACK being sent, the connection must know that the transaction has ended.
    EXPECT_FALSE(conn->inTransaction());
  }
}

TEST_F(CatalogueFailures, FailedCommitIsNotRolledBack) {
  scriptUninitialized();
  conn->refuse("COMMIT", "");
  EXPECT_FALSE(db.initializeDatabase("file.db", testKey()));
  // COMMIT is the last statement sent, so a failed commit is reported without a ROLLBACK after it.
  EXPECT_EQ(conn->statements().back(), "COMMIT");
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::initializeDatabase: commitTransaction failed.\n\nno such table");
}

TEST_F(CatalogueFailures, InitialisationOpensTheFileToCreateIt) {
  // The connection is told to refuse the opening, which comes before the check of the catalogue
  // and before the transaction.
  conn->setUseDatabaseResult(false);
  EXPECT_FALSE(db.initializeDatabase("file.db", testKey()));
  EXPECT_EQ(conn->openedNames().back(), "file.db");
  EXPECT_EQ(conn->givenKeys().back(), testKey());
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::useDatabase: Either an error or occurred, or database does not "
            "exist.  If the latter, use CREATE DATABASE first.\n"
            "StrataDB::initializeDatabase: useDatabase failed.\n\n");
  // With no database open there is nothing to roll back, and not even a BEGIN has been sent.
  EXPECT_EQ(conn->statements(), Statements());
}

TEST_F(CatalogueFailures, SchemaVersionReadFailures) {
  // The same text serves as the pattern for the scripted connection and as part of the expected
  // message.
  const std::string sql = "SELECT schema_version\nFROM schema_version\nWHERE dummy_id = 0";
  struct Case {
    std::function<void(ScriptedConnection&)> script;
    std::string text;
  };
  // The three cases are a refused query, a null value and an answer without rows, each with its
  // own message.
  const std::vector<Case> cases = {
      {[&](ScriptedConnection& c) { c.refuse(sql, ""); },
       "StrataDB::getSchemaVersion: Query '\n" + sql + "\n' failed.\n"},
      {[&](ScriptedConnection& c) { c.answer(sql, {{std::nullopt}}); },
       "StrataDB::getSchemaVersion: NULL VALUE EXCEPTION.\n"},
      {[&](ScriptedConnection& c) { c.answer(sql, {}); },
       "StrataDB::getSchemaVersion: accessTuple() failed.\n"},
  };
  for (const Case& c : cases) {
    auto* conn = new ScriptedConnection();
    TestSQLite3DB db(std::unique_ptr<StrataConnection>(conn), "strata", testKey());
    c.script(*conn);
    // The 99 must still be there after a failure, so a failed read cannot pass for a version.
    int32_t version = 99;
    EXPECT_FALSE(db.getSchemaVersion(version));
    EXPECT_EQ(version, 99);
    EXPECT_EQ(db.getLocalError(), c.text + "\n");
  }
}

TEST_F(CatalogueFailures, TypeIdsThatNoLongerFitTheirBitsAreRefused) {
  // The sequence reads 32767 on the first draw and 32768 on the second. Moved up by 16 bits, 32767
  // gives 0x7FFF0000, the last id below the sign bit of a 32-bit number.
  conn->answer("SELECT sequence_value FROM sequence_1;", {{"32767"}}, 1);
  conn->answer("SELECT sequence_value FROM sequence_1;", {{"32768"}}, 1);
  id_d id = 0;
  ASSERT_TRUE(db.getNextTypeID(id));
  EXPECT_EQ(id, 0x7FFF0000);
  EXPECT_FALSE(db.getNextTypeID(id));
  // The refused draw leaves the id of the draw before in place.
  EXPECT_EQ(id, 0x7FFF0000);
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::getNextTypeID: The type id sequence stands at 32768, outside 1 to "
            "32767; no more type ids.\n\n");
}

TEST_F(CatalogueFailures, TableExistsChecksNameAndSteps) {
  bool exists = true;
  // The name becomes part of the probe's text, so it is checked first and no statement is sent.
  EXPECT_FALSE(db.tableExists("t; DROP TABLE features", exists));
  EXPECT_EQ(conn->statements(), Statements());
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::tableExists: 't; DROP TABLE features' is not a name that a table, "
            "column or index can carry.\n\n");

  // The newline ends the name, so the entry matches table t and not one whose name merely begins
  // with t. A row was found, but the step that fails after it makes the whole call fail.
  conn->failStepAfter("FROM t\n", {{"1"}});
  EXPECT_FALSE(db.tableExists("t", exists));

  // A lost connection is reported as such, with no complaint about a query.
  conn->setConnectionOk(false);
  db.clearLocalError();
  EXPECT_FALSE(db.tableExists("t", exists));
  EXPECT_EQ(db.getLocalError(), "StrataDB::tableExists: connectionOk() failed.\n\n");
}

// The base class's own forms, which every backend of this system replaces.
TEST(CatalogueBaseForms, DropDatabaseSwitchesAwayAndDrops) {
  auto* conn = new ScriptedConnection();
  TestBaseDB db{std::unique_ptr<StrataConnection>(conn)};
  // The name is lowered and cut to 31 characters, which drops the closing word and leaves the
  // underscore before it at the end.
  EXPECT_TRUE(db.dropDatabase("My_Database_With_A_Rather_Long_Name"));
  EXPECT_EQ(conn->statements(), Statements{"DROP DATABASE my_database_with_a_rather_long_"});

  conn->clearRecord();
  // A name that is no identifier is refused before any statement is sent.
  EXPECT_FALSE(db.dropDatabase("x; DROP"));
  EXPECT_EQ(conn->statements(), Statements());

  bool result = true;
  // For a name that starts with a digit, both the return value and the result are false.
  EXPECT_FALSE(db.canBeDatabaseName("1abc", result));
  EXPECT_FALSE(result);
  // The result is false from the call before, so the true checked below must have been written by
  // this one.
  EXPECT_TRUE(db.canBeDatabaseName("abc_1", result));
  EXPECT_TRUE(result);
}

}  // namespace
