// The SQLite 3 backend's id sequences, which never hand out an id_d twice nor
// go down, and the monad index of an object type.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "stratadb_testing.h"
#include "stratos/storage/sqlite3stratadb.h"

namespace {

using SQLite3Sequences = FreshDatabase;

// Each pair is a sequence number and the value expected from it. Drawing from 1 and 2 between
// draws from 0 must not disturb the count of 0, which goes on from 2 to 3.
TEST_F(SQLite3Sequences, IdSequencesCountOnIndependently) {
  const std::vector<std::pair<int, id_d>> draws = {{0, 1}, {0, 2}, {1, 1}, {2, 1}, {0, 3}};
  for (const auto& draw : draws) {
    id_d id = 0;
    ASSERT_TRUE(db.getNextID(draw.first, id)) << db.errorMessage();
    EXPECT_EQ(id, draw.second) << "sequence " << draw.first;
  }
  id_d id = 0;
  // The number becomes part of the table name, so a sequence without a table fails in the UPDATE
  // itself.
  EXPECT_FALSE(db.getNextID(3, id));
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::getNextID: Query '\nUPDATE sequence_3 SET sequence_value = "
            "sequence_value + 1;\n' failed.\n\nno such table: sequence_3");
}

TEST_F(SQLite3Sequences, ObjectIdSequenceIsRaisedButNeverLowered) {
  // The table stores the last value given out, not the next one. Asking for 1 as the next id_d
  // needs a stored 0, which is already there, so nothing changes.
  ASSERT_TRUE(db.setNextObjectID_DIfNotHigher(1));
  EXPECT_EQ(selectAll(db.connection(), "SELECT sequence_value FROM sequence_0", 1), (Rows{{"0"}}));
  for (int i = 0; i < 5; ++i) {
    id_d id = 0;
    ASSERT_TRUE(db.getNextObjectID_D(id));
  }
  // After five draws the table holds 5. Raising the next id_d to 100 stores 99, and the draw that
  // follows adds one and returns 100.
  ASSERT_TRUE(db.setNextObjectID_DIfNotHigher(100));
  id_d id = 0;
  ASSERT_TRUE(db.getNextObjectID_D(id));
  EXPECT_EQ(id, 100);
  // The sequence now stands at 100, above the 49 that this call would need, so it is left alone
  // and the next draw gives 101.
  ASSERT_TRUE(db.setNextObjectID_DIfNotHigher(50));
  ASSERT_TRUE(db.getNextObjectID_D(id));
  EXPECT_EQ(id, 101);
}

// The limit is checked on both sides: the last value that fits is still given out, and the draw
// after it fails without changing the caller's id or the stored value.
TEST_F(SQLite3Sequences, ASequenceAtTheLargestIdDGivesNoMore) {
  // This stores 2147483646, so that exactly one more draw fits.
  ASSERT_TRUE(db.setNextObjectID_DIfNotHigher(INT32_MAX));
  id_d id = 0;
  ASSERT_TRUE(db.getNextObjectID_D(id));
  EXPECT_EQ(id, INT32_MAX);
  // The next value no longer fits 32 bits: it is refused, and the draw taken back.
  EXPECT_FALSE(db.getNextObjectID_D(id));
  EXPECT_EQ(id, INT32_MAX);
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::getNextID: sequence_0 stands at 2147483647; it has no id_d left "
            "to give.\n\n");
  EXPECT_EQ(selectAll(db.connection(), "SELECT sequence_value FROM sequence_0", 1),
            (Rows{{"2147483647"}}));
  // Inside the caller's transaction too, which this call cannot abort.
  ASSERT_TRUE(db.beginTransaction());
  // The increment comes before the value is read, so a refused draw has to be undone even where no
  // abort of its own is possible. Otherwise the caller's commit would keep 2147483648.
  EXPECT_FALSE(db.getNextObjectID_D(id));
  EXPECT_EQ(selectAll(db.connection(), "SELECT sequence_value FROM sequence_0", 1),
            (Rows{{"2147483647"}}));
  ASSERT_TRUE(db.commitTransaction());
  // A sequence beyond every id_d is not lowered again.
  ASSERT_TRUE(db.connection().execCommand("UPDATE sequence_0 SET sequence_value = 4294967296"));
  // The stored 4294967296 is 2 to the power of 32. Cut down to 32 bits it would read as 0, seem
  // lower than the 9 wanted here, and be overwritten, so the comparison has to use the full width.
  ASSERT_TRUE(db.setNextObjectID_DIfNotHigher(10));
  EXPECT_EQ(selectAll(db.connection(), "SELECT sequence_value FROM sequence_0", 1),
            (Rows{{"4294967296"}}));
  // The next value, 4294967297, would likewise turn into 1 if it were cut down, an id_d long since
  // given out.
  EXPECT_FALSE(db.getNextObjectID_D(id));
}

// Answers the object-type lookup for the monad index from a list of types.
class MonadIndexDB : public TestSQLite3DB {
 public:
  using StrataDB::objectTypeExists;
  using TestSQLite3DB::TestSQLite3DB;

  // An unknown type is not an error here: the call returns true with result false and leaves the
  // other outputs as they were. Callers must look at result before using them.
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

  // The keys must be in lower case, because the lookup lowers the name it is asked for but not the
  // keys.
  std::map<std::string, eObjectRangeType> types;
};

using SQLite3MonadIndex = FreshDatabaseOf<MonadIndexDB>;

TEST_F(SQLite3MonadIndex, BuiltFromTheObjectsTable) {
  db.types = {{"word", kSingleRangeObjects}, {"token", kSingleMonadObjects}};
  // The tables are made by hand with just the columns needed here, as the type lookup is answered
  // from the list above. The token table has no last_monad, which its range type must account for.
  ASSERT_TRUE(db.connection().execCommand(
      "CREATE TABLE word_objects (object_id_d INTEGER PRIMARY KEY, first_monad INT, "
      "last_monad INT); INSERT INTO word_objects VALUES (7, 3, 5), (9, 10, 12);"
      "CREATE TABLE token_objects (object_id_d INTEGER PRIMARY KEY, first_monad INT);"
      "INSERT INTO token_objects VALUES (4, 8);"));

  const Rows words = {{"7", "3", "5"}, {"9", "10", "12"}};
  for (int round = 0; round < 2; ++round) {  // the second round replaces the index
    ASSERT_TRUE(db.createMonadIndexOnOTObjects("Word", 0)) << db.errorMessage();
    // The casts turn the stored coordinates into plain integers, so the comparison does not depend
    // on how the index represents numbers.
    EXPECT_EQ(selectAll(db.connection(),
                        "SELECT id, CAST(first_monad AS INT), CAST(last_monad AS INT) "
                        "FROM word_monad_index ORDER BY id",
                        3),
              words);
  }
  // For a type of single monads, first_monad serves as both ends: the object at monad 8 is indexed
  // as 8 to 8.
  ASSERT_TRUE(db.createMonadIndexOnOTObjects("token", 0)) << db.errorMessage();
  EXPECT_EQ(selectAll(db.connection(),
                      "SELECT id, CAST(first_monad AS INT), CAST(last_monad AS INT) "
                      "FROM token_monad_index",
                      3),
            (Rows{{"4", "8", "8"}}));

  ASSERT_TRUE(db.dropMonadIndexOnOTObjects("word")) << db.errorMessage();
  db.clearLocalError();
  // The first drop removed the table, so the second reaches the database and fails there. The
  // message shows the lowered name although Word was passed.
  EXPECT_FALSE(db.dropMonadIndexOnOTObjects("Word"));
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::dropMonadIndexOnOTObjects: Query '\nDROP TABLE word_monad_index\n"
            "' failed.\n\nno such table: word_monad_index");

  db.clearLocalError();
  // The lookup succeeds but reports that phrase does not exist, and that has to count as a failure
  // before any table is touched.
  EXPECT_FALSE(db.createMonadIndexOnOTObjects("phrase", 0));
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::createMonadIndexOnOTObjects: getting range type of object type "
            "phrase failed.\n\n");
}

// The error paths, through a scripted connection.
using SQLite3SequencesScripted = ScriptedDatabase;

// The cases follow a draw step by step: the UPDATE is refused, the SELECT is refused, the value is
// NULL, and there is no row at all.
TEST_F(SQLite3SequencesScripted, SequenceFailuresAbortTheirOwnTransaction) {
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
    // The database takes ownership of the connection in the next line. The plain pointer is kept
    // to script it and to read its record, and is valid only while this round's db lives.
    auto* conn = new ScriptedConnection();
    TestSQLite3DB db(std::unique_ptr<StrataConnection>(conn), "strata", testKey());
    c.script(*conn);
    // A value that no script supplies, so the check after the call shows that a failed draw leaves
    // the output untouched.
    id_d id = 42;
    EXPECT_FALSE(db.getNextObjectID_D(id));
    EXPECT_EQ(id, 42);
    EXPECT_EQ(db.getLocalError(), c.text + "\n");
    EXPECT_EQ(conn->statements().back(), "ROLLBACK");
  }
}

// Both calls get as far as their COMMIT: the draw reads 5, and the raise finds 5 below the 9 it
// needs. The two messages stand one after the other because the local error is not cleared in
// between.
TEST_F(SQLite3SequencesScripted, SequenceCommitFailureIsNotRolledBack) {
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

TEST_F(SQLite3SequencesScripted, RaisingTheSequenceInsideTheCallersTransaction) {
  const std::string select = "SELECT sequence_value FROM sequence_0;";
  // The empty answer holds for one SELECT only; those after it get the row with 5.
  conn->answer(select, {}, 1);
  conn->answer(select, {{"5"}});
  ASSERT_TRUE(db.beginTransaction());
  EXPECT_FALSE(db.setNextObjectID_DIfNotHigher(100));
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::setNextObjectID_DIfNotHigher: there were no results.\n\n");
  EXPECT_TRUE(db.setNextObjectID_DIfNotHigher(100));
  // To give 6 next, the table must hold 5, which the script still answers, so no second UPDATE
  // follows.
  EXPECT_TRUE(db.setNextObjectID_DIfNotHigher(6));
  // One BEGIN, from the test itself, and no COMMIT or ROLLBACK: inside an open transaction the
  // calls leave its end to the caller, even after the first one failed.
  EXPECT_EQ(conn->statements(), (Statements{"BEGIN", select, select,
                                            "UPDATE sequence_0 SET sequence_value = 99;", select}));
  EXPECT_TRUE(conn->inTransaction());
}

TEST_F(SQLite3SequencesScripted, SequenceTablesInATransactionOfTheirOwn) {
  ASSERT_TRUE(db.createSequenceTables());
  // Besides BEGIN and COMMIT there are six statements, for the sequences 0, 1 and 2.
  EXPECT_EQ(conn->statements().size(), 8u);
  EXPECT_EQ(conn->statements().front(), "BEGIN");
  EXPECT_EQ(conn->statements().back(), "COMMIT");

  // With the record emptied, the last statement checked below can only come from the second
  // attempt.
  conn->clearRecord();
  conn->refuse("INSERT INTO sequence_0", "");
  EXPECT_FALSE(db.createSequenceTables());
  EXPECT_EQ(conn->statements().back(), "ROLLBACK");
  // The start value is 0 because a draw adds one before it reads, which makes 1 the first id_d
  // given out.
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::createSequenceTables118: Query '\nINSERT INTO sequence_0 "
            "(sequence_value)\nVALUES ( 0 )\n' failed.\n\n");
}

// The name is lowered first and then checked, as the first message shows. The empty statement list
// proves that the refusal comes before a transaction is begun or a type looked up.
TEST_F(SQLite3SequencesScripted, MonadIndexNeedsAnIdentifier) {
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
