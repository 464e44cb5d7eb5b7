// Named monad sets: a set stored under a lower-cased name one row per range, found
// again without regard to case, listed and dropped; the statements and their
// transaction; and the two checks of inserting monads, which change nothing.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stratadb_testing.h"

namespace {

// Fixture whose helpers hand the layer outputs that already hold something, so a call that returns
// true without writing its result is caught by the comparison in the test.
class MonadSets : public FreshDatabase {
 protected:
  Rows rows(const std::string& sql, int columns) {
    return selectAll(db.connection(), sql, columns);
  }

  // Whether name is stored, and its monads.
  std::pair<bool, SetOfMonads> lookUp(const std::string& name) {
    bool exists = false;
    // Monads no test stores: if a lookup of a missing name left its argument alone, 900 and 901
    // would show.
    SetOfMonads monads(900, 901);
    EXPECT_TRUE(db.monadSetExists(name, exists, monads)) << db.errorMessage();
    return {exists, monads};
  }

  std::list<std::string> names() {
    // The preset entry shows that the list is replaced, not appended to. Sorting frees the
    // expected lists from the order in which the rows arrive.
    std::list<std::string> names = {"left over"};
    EXPECT_TRUE(db.selectMonadSets(names)) << db.errorMessage();
    names.sort();
    return names;
  }
};

TEST_F(MonadSets, StoredOneRowPerRangeAndFoundWithoutRegardToCase) {
  const SetOfMonads set = setOf({{1, 3}, {7, 7}});
  ASSERT_TRUE(db.createMonadSet("MySet", set)) << db.errorMessage();
  EXPECT_EQ(rows("SELECT monad_set_id, monad_set_name FROM monad_sets", 2), (Rows{{"1", "myset"}}));
  EXPECT_EQ(rows("SELECT * FROM monad_sets_monads ORDER BY mse_first", 3),
            (Rows{{"1", "1", "3"}, {"1", "7", "7"}}));
  for (const char* name : {"MYSET", "myset", "mySet"}) {
    EXPECT_EQ(lookUp(name), std::make_pair(true, set)) << name;
  }
  // A name that is not stored: no set, and the given set is emptied.
  EXPECT_EQ(lookUp("other"), std::make_pair(false, SetOfMonads()));

  // Ids come from the sequence of other ids and are never reused.
  ASSERT_TRUE(db.dropMonadSet("myset"));
  // The table is empty again after the drop, yet the new set gets id 2. That (2, 4, 4) is the
  // single row left also shows that the drop took the two range rows of id 1.
  ASSERT_TRUE(db.createMonadSet("MySet", setOf({{4, 4}})));
  EXPECT_EQ(rows("SELECT * FROM monad_sets_monads", 3), (Rows{{"2", "4", "4"}}));
}

TEST_F(MonadSets, ListedAndDropped) {
  EXPECT_EQ(names(), std::list<std::string>());
  ASSERT_TRUE(db.createMonadSet("A", setOf({{1, 1}})));
  // A range costs one row whatever its length, so 10 to 1000000 is one row. With one range in 'A',
  // two here and none in 'Empty', the count below is 1 + 2 + 0 = 3.
  ASSERT_TRUE(db.createMonadSet("b", setOf({{2, 3}, {10, 1000000}})));
  // An empty set has its name row but no range rows. Existence must therefore be read from
  // monad_sets, or this set would look missing.
  ASSERT_TRUE(db.createMonadSet("Empty", SetOfMonads()));
  EXPECT_EQ(names(), (std::list<std::string>{"a", "b", "empty"}));
  EXPECT_EQ(lookUp("empty"), std::make_pair(true, SetOfMonads()));
  EXPECT_EQ(rows("SELECT count(*) FROM monad_sets_monads", 1), (Rows{{"3"}}));

  ASSERT_TRUE(db.dropMonadSet("B")) << db.errorMessage();
  EXPECT_EQ(names(), (std::list<std::string>{"a", "empty"}));
  EXPECT_EQ(lookUp("b").first, false);
  EXPECT_EQ(rows("SELECT monad_set_id, mse_first FROM monad_sets_monads", 2), (Rows{{"1", "1"}}));
  // A name that is not stored is dropped without change.
  ASSERT_TRUE(db.dropMonadSet("nothing"));
  EXPECT_EQ(names(), (std::list<std::string>{"a", "empty"}));
  // The error text ends in a newline of its own, so a lone newline means that nothing was
  // reported: dropping an unknown name counts as success.
  EXPECT_EQ(db.getLocalError(), "\n");
}

TEST_F(MonadSets, NamesWithQuotesAreStoredAsGiven) {
  // Put into a statement without doubling the quotes, the second name would turn a condition into
  // one that is true for every row, and the third would end the statement and start another.
  for (const std::string name :
       {"O'Brien's set", "x') OR ('1'='1", "a'; DROP TABLE monad_sets; --"}) {
    ASSERT_TRUE(db.createMonadSet(name, setOf({{5, 6}}))) << db.errorMessage();
    EXPECT_EQ(lookUp(name), std::make_pair(true, setOf({{5, 6}}))) << name;
  }
  EXPECT_EQ(lookUp("x").first, false);
  EXPECT_EQ(names(), (std::list<std::string>{"a'; drop table monad_sets; --", "o'brien's set",
                                             "x') or ('1'='1"}));
  ASSERT_TRUE(db.dropMonadSet("O'BRIEN'S SET"));
  EXPECT_EQ(names().size(), 2u);
}

TEST_F(MonadSets, FromOneRange) {
  ASSERT_TRUE(db.createMonadSetFromRange("R", 10, 20));
  EXPECT_EQ(lookUp("r"), std::make_pair(true, setOf({{10, 20}})));
  // A reversed range is refused with an exception, not with false, and the list that follows shows
  // that no name row was left behind.
  EXPECT_THROW(db.createMonadSetFromRange("S", 10, 9), BadMonadsException);
  EXPECT_EQ(names(), std::list<std::string>{"r"});
}

TEST_F(MonadSets, InsertingMonadsOnlyChecksItsArguments) {
  EXPECT_FALSE(db.insertMonadRange(5, 4));
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::insertMonadRange: last monad given was smaller than first failed.\n\n");
  for (const char* name : {"Word", "phrase"}) {
    id_d type_id = 0;
    ASSERT_TRUE(db.createObjectType(name, {}, kSingleRangeObjects, kNonUniqueMonads, type_id));
    ASSERT_TRUE(db.createObject(type_id, name, type_id, setOf({{3, 8}}), kSingleRangeObjects, {}))
        << db.errorMessage();
  }
  // One snapshot of the ranges of both objects and of the monad bounds. The 0 pads the bounds to
  // the two columns that UNION ALL needs.
  const std::string everything =
      "SELECT first_monad, last_monad FROM word_objects UNION ALL "
      "SELECT first_monad, last_monad FROM phrase_objects UNION ALL "
      "SELECT min_m, 0 FROM min_m UNION ALL SELECT max_m, 0 FROM max_m";
  const Rows before = rows(everything, 2);
  db.clearLocalError();
  // Monads 4 and 5 lie inside both objects, which cover 3 to 8, so a shift of their ends or of the
  // bounds would show against the snapshot.
  EXPECT_TRUE(db.insertMonadRange(4, 5)) << db.errorMessage();
  EXPECT_TRUE(db.insertMonads("WORD", 4, 4));
  EXPECT_EQ(rows(everything, 2), before);

  // Both failures add to the same text, in the order of the calls. The second has a good range and
  // fails on the unknown type, quoted as the caller wrote it.
  EXPECT_FALSE(db.insertMonads("word", 4, 3));
  EXPECT_FALSE(db.insertMonads("Nothing", 1, 2));
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::insertMonads: last monad given was smaller than first failed.\n"
            "StrataDB::insertMonads: getting range type of object type Nothing failed.\n\n");
}

class ScriptedMonadSets : public ScriptedDatabase {
 protected:
  // The statements except those of the id sequences.
  Statements statements() const {
    Statements result;
    for (const std::string& statement : conn->statements()) {
      // Drawing an id sends statements to the sequence tables. Leaving them out keeps the expected
      // lists to the monad set's own statements and the transaction around them.
      if (statement.find("sequence_") == std::string::npos) {
        result.push_back(statement);
      }
    }
    return result;
  }
};

TEST_F(ScriptedMonadSets, CreationIsOneTransaction) {
  conn->answer("FROM sequence_2", {{"5"}});
  ASSERT_TRUE(db.createMonadSet("MySet", setOf({{1, 3}, {7, 7}}))) << db.errorMessage();
  EXPECT_EQ(statements(),
            (Statements{"BEGIN",
                        "INSERT INTO monad_sets (monad_set_id, monad_set_name) VALUES (5,'myset')",
                        "INSERT INTO monad_sets_monads (monad_set_id, mse_first, mse_last) "
                        "VALUES (5,1, 3)",
                        "INSERT INTO monad_sets_monads (monad_set_id, mse_first, mse_last) "
                        "VALUES (5,7, 7)",
                        "COMMIT"}));
}

TEST_F(ScriptedMonadSets, FailedCreationIsRolledBack) {
  conn->answer("FROM sequence_2", {{"5"}});
  // Refuses the second range row, after the name and the first range went through, so the rollback
  // has something to undo.
  conn->refuse("VALUES (5,7, 7)", "disk full");
  EXPECT_FALSE(db.createMonadSet("s", setOf({{1, 3}, {7, 7}})));
  EXPECT_EQ(statements().back(), "ROLLBACK");
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::createMonadSet: Query '\nINSERT INTO monad_sets_monads (monad_set_id, "
            "mse_first, mse_last) VALUES (5,7, 7)\n' failed.\n\ndisk full");
  EXPECT_FALSE(conn->inTransaction());

  // Inside a caller's transaction the caller aborts.
  db.clearLocalError();
  conn->clearRecord();
  conn->refuse("UPDATE sequence_2", "locked");
  ASSERT_TRUE(db.beginTransaction());
  // The call fails while drawing the id, before any row is written. It returns false but leaves
  // the transaction to whoever began it.
  EXPECT_FALSE(db.createMonadSet("s", SetOfMonads()));
  EXPECT_TRUE(conn->inTransaction());
  EXPECT_NE(db.getLocalError().find("StrataDB::createMonadSet: getNextOtherID failed.\n"),
            std::string::npos);
}

TEST_F(ScriptedMonadSets, DroppingLooksUpBeforeItsTransaction) {
  // With no answer scripted the SELECT yields no row; the call succeeds without a BEGIN.
  ASSERT_TRUE(db.dropMonadSet("Missing"));
  EXPECT_EQ(statements(),
            Statements{"SELECT monad_set_id FROM monad_sets WHERE monad_set_name = 'missing'"});

  conn->clearRecord();
  conn->answer("FROM monad_sets WHERE", {{"12"}});
  ASSERT_TRUE(db.dropMonadSet("Found"));
  EXPECT_EQ(statements(),
            (Statements{"SELECT monad_set_id FROM monad_sets WHERE monad_set_name = 'found'",
                        "BEGIN", "DELETE\nFROM monad_sets_monads\nWHERE monad_set_id = 12",
                        "DELETE\nFROM monad_sets\nWHERE monad_set_id = 12", "COMMIT"}));
}

TEST(ScriptedMonadSetReads, NullCellsAndFailedStepsAreReported) {
  std::list<std::string> names;
  bool exists = false;
  SetOfMonads monads;
  auto nullText = [](const std::string& place) { return place + ": NULL VALUE EXCEPTION.\n\n"; };
  {
    // The layer owns the connection; the raw pointer is for scripting and is valid only while the
    // layer lives. Each block builds a new pair, so no scripted answer carries over to the next.
    ScriptedConnection* scripted = new ScriptedConnection();
    TestSQLite3DB layer(std::unique_ptr<StrataConnection>(scripted), "strata", testKey());
    // A row whose id cell is NULL is an error, unlike no row at all, which means that the name is
    // not stored.
    scripted->answer("FROM monad_sets WHERE", {{std::nullopt}});
    EXPECT_FALSE(layer.dropMonadSet("s"));
    EXPECT_EQ(layer.getLocalError(), nullText("StrataDB::dropMonadSet"));
    EXPECT_FALSE(layer.monadSetExists("s", exists, monads));
  }
  {
    ScriptedConnection* scripted = new ScriptedConnection();
    TestSQLite3DB layer(std::unique_ptr<StrataConnection>(scripted), "strata", testKey());
    scripted->answer("FROM monad_sets WHERE", {{"3"}});
    scripted->answer("FROM monad_sets_monads", {{"1", "2"}, {"5", std::nullopt}});
    EXPECT_FALSE(layer.monadSetExists("s", exists, monads));
    EXPECT_EQ(layer.getLocalError(), nullText("StrataDB::monadSetExists"));
    EXPECT_EQ(monads, setOf({{1, 2}}));  // what was read before the failure
  }
  {
    ScriptedConnection* scripted = new ScriptedConnection();
    TestSQLite3DB layer(std::unique_ptr<StrataConnection>(scripted), "strata", testKey());
    // Both rows are delivered and the step after them fails. The names read so far stay in the
    // list, so a caller must go by the returned false.
    scripted->failStepAfter("FROM monad_sets", {{"a"}, {"b"}});
    EXPECT_FALSE(layer.selectMonadSets(names));
    EXPECT_EQ(layer.getLocalError(), "StrataDB::selectMonadSets: getNextTuple() failed.\n\n");
    EXPECT_EQ(names, (std::list<std::string>{"a", "b"}));
  }
}

}  // namespace
