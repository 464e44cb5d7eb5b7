// Objects by monads: the objects of a type that have monads in a set (asked in
// pieces of 200 ranges, each object reported once with its first monad in the
// set), that start at a monad, or that lie within the ranges of a set.
#include <gtest/gtest.h>

#include <list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "stratadb_internal.h"
#include "stratadb_testing.h"

namespace {

// Records the size of every piece the table form asks for, and can fail one.
class PieceDB : public TestSQLite3DB {
 public:
  using TestSQLite3DB::TestSQLite3DB;

  // The table form calls this once per piece. The override only counts the ranges and then hands
  // the piece on to the real query, with the same set of seen ids.
  bool getObjectsHavingMonadsInMonadSet(std::string object_type_name, const SetOfMonads& monads,
                                        std::set<id_d>& seen, eObjectRangeType range_type,
                                        Table& result) override {
    int ranges = 0;
    for (SOMConstIterator it = monads.const_iterator(); it.hasNext(); it.next()) {
      ++ranges;
    }
    // Recorded before the check for failure, so the size of the list is the number of the current
    // piece, counted from 1.
    pieces.push_back(ranges);
    if (static_cast<int>(pieces.size()) == failing_piece) {
      // A row is left behind before failing, so that a test can see whether the caller drops
      // partial results.
      result.append("partial");
      return false;
    }
    return TestSQLite3DB::getObjectsHavingMonadsInMonadSet(object_type_name, monads, seen,
                                                           range_type, result);
  }

  std::vector<int> pieces;
  int failing_piece = 0;  // counted from 1; 0 for none
};

class ByMonads : public FreshDatabaseOf<PieceDB> {
 protected:
  // An objects table of the range type's columns holding the objects given.
  void addObjects(const std::string& type, eObjectRangeType range_type,
                  const std::vector<std::pair<id_d, SetOfMonads>>& objects) {
    // The INSERT statements below name no columns, so the order of id, first monad, last monad and
    // monads here must match theirs.
    std::string sql = "CREATE TABLE " + type + "_objects (object_id_d INTEGER PRIMARY KEY, " +
                      "first_monad INT NOT NULL" +
                      (range_type != kSingleMonadObjects ? ", last_monad INT NOT NULL" : "") +
                      (range_type == kMultipleRangeObjects ? ", monads TEXT NOT NULL" : "") + ");";
    for (const auto& object : objects) {
      const SetOfMonads& m = object.second;
      sql += "INSERT INTO " + type + "_objects VALUES (" + std::to_string(object.first) + ", " +
             std::to_string(m.first()) +
             (range_type != kSingleMonadObjects ? ", " + std::to_string(m.last()) : "") +
             (range_type == kMultipleRangeObjects ? ", '" + m.toCompactString() + "'" : "") + ");";
    }
    ASSERT_TRUE(db.connection().execCommand(sql)) << db.connection().getErrorMessage();
  }

  // Each row has three columns: the type name as the caller wrote it, the first monad that lies in
  // the set, and the object id.
  Rows having(const std::string& type, const SetOfMonads& monads, eObjectRangeType range_type) {
    Table result;
    EXPECT_TRUE(db.getObjectsHavingMonadsIn(type, monads, range_type, result)) << db.errorMessage();
    return tableRows(result, 3);
  }

  std::list<id_d> within(const std::string& type, const SetOfMonads& monads,
                         eObjectRangeType range_type) {
    // The 99 must vanish in every use, since getObjectsWithinMonads replaces the list and does not
    // add to it.
    std::list<id_d> ids = {99};
    EXPECT_TRUE(db.getObjectsWithinMonads(monads, type, range_type, ids)) << db.errorMessage();
    return ids;
  }
};

TEST_F(ByMonads, HavingMonadsInGivesTheFirstMonadThatLiesInTheSet) {
  // Object 4 is inserted first, so rows in id order cannot be a mere effect of the order of
  // insertion.
  addObjects("word", kSingleRangeObjects,
             {{4, setOf({{30, 40}})},
              {1, setOf({{3, 9}})},
              {2, setOf({{10, 12}})},
              {3, setOf({{20, 20}})}});
  // Object 1 covers 3-9 and shares 5 and 6 with the set; the row gives 5, not the object's own
  // first monad 3.
  EXPECT_EQ(having("Word", setOf({{5, 6}}), kSingleRangeObjects), (Rows{{"Word", "5", "1"}}));
  // Object 1 meets the set at its last monad, object 2 at its first and object 4 in its middle.
  // Object 3 at 20 lies between the outer bounds 9 and 35 but in neither range.
  EXPECT_EQ(having("word", setOf({{9, 10}, {35, 35}}), kSingleRangeObjects),
            (Rows{{"word", "9", "1"}, {"word", "10", "2"}, {"word", "35", "4"}}));
  // Objects 3 and 4 lie between the outer bounds 13 and 50 but in the gap 20-40, so a test of the
  // bounds alone would report them.
  EXPECT_EQ(having("word", setOf({{13, 19}, {41, 50}}), kSingleRangeObjects), Rows());

  // Rows go after those the table has; an empty set asks nothing.
  Table result;
  result.append("earlier");
  ASSERT_TRUE(db.getObjectsHavingMonadsIn("word", setOf({{20, 20}}), kSingleRangeObjects, result));
  ASSERT_TRUE(db.getObjectsHavingMonadsIn("word", SetOfMonads(), kSingleRangeObjects, result));
  EXPECT_EQ(tableRows(result, 1), (Rows{{"earlier"}, {"word"}}));
  // There are four sizes, from the three calls above through having and the one on 20. The call
  // with the empty set adds none.
  EXPECT_EQ(db.pieces, (std::vector<int>{1, 2, 2, 1}));
}

TEST_F(ByMonads, ObjectsOfSeveralRangesCountOnlyTheirOwnMonads) {
  addObjects("phrase", kMultipleRangeObjects,
             {{1, setOf({{1, 2}, {8, 9}})}, {2, setOf({{4, 4}, {6, 7}})}});
  // The SQL selects object 1 by its bounds; its monads miss the set.
  EXPECT_EQ(having("phrase", setOf({{4, 5}}), kMultipleRangeObjects), (Rows{{"phrase", "4", "2"}}));
  // Object 2 holds 4 and 6-7, which fall into the gaps of the set; object 1 meets it at 9, inside
  // its second range.
  EXPECT_EQ(having("phrase", setOf({{3, 3}, {5, 5}, {9, 12}}), kMultipleRangeObjects),
            (Rows{{"phrase", "9", "1"}}));
  addObjects("token", kSingleMonadObjects, {{7, setOf({{5, 5}})}, {8, setOf({{6, 6}})}});
  EXPECT_EQ(having("token", setOf({{6, 10}}), kSingleMonadObjects), (Rows{{"token", "6", "8"}}));
}

TEST_F(ByMonads, LargeSetsAreAskedInPiecesAndEachObjectOnce) {
  std::vector<std::pair<monad_m, monad_m>> ranges;
  // The gaps keep the ranges from merging. Cut at 200, the pieces cover 1-1992, 2001-3992 and
  // 4001-4492.
  for (monad_m i = 0; i < 450; ++i) {
    ranges.emplace_back(10 * i + 1, 10 * i + 2);  // 1-2, 11-12, ..., 4491-4492
  }
  addObjects("word", kSingleRangeObjects,
             {{1, setOf({{5, 4495}})},       // reaches into all three pieces
              {2, setOf({{4002, 4010}})},    // in the third piece only
              {3, setOf({{1985, 2011}})},    // the last range of the first piece and later
              {4, setOf({{4493, 4500}})}});  // after the last range
  // Object 1 starts at 5 and first meets 11. Object 3 meets 1991 in the first piece and 2001 in
  // the second, but only the first is reported. Rows come piece by piece, so object 3 stands
  // before object 2.
  EXPECT_EQ(having("word", setOf(ranges), kSingleRangeObjects),
            (Rows{{"word", "11", "1"}, {"word", "1991", "3"}, {"word", "4002", "2"}}));
  EXPECT_EQ(db.pieces, (std::vector<int>{200, 200, 50}));
}

TEST_F(ByMonads, AFailingPieceLeavesTheResultWithoutRows) {
  // The object lies in the first piece, so a row for it has been found by the time the second
  // piece fails.
  addObjects("word", kSingleMonadObjects, {{1, setOf({{1, 1}})}});
  std::vector<std::pair<monad_m, monad_m>> ranges;
  for (monad_m i = 0; i < 250; ++i) {
    // Single odd monads from 1 to 499 do not touch, so they stay 250 ranges and need pieces of 200
    // and 50.
    ranges.emplace_back(2 * i + 1, 2 * i + 1);
  }
  db.failing_piece = 2;
  Table result;
  result.append("earlier");
  EXPECT_FALSE(db.getObjectsHavingMonadsIn("word", setOf(ranges), kSingleMonadObjects, result));
  // The failure clears the whole table, including the row that the caller had put there earlier.
  EXPECT_EQ(tableRows(result, 3), Rows());
}

TEST_F(ByMonads, StartingAtAppendsAndWithinStartsAfresh) {
  addObjects(
      "word", kSingleRangeObjects,
      {{1, setOf({{1, 5}})}, {2, setOf({{1, 1}})}, {3, setOf({{3, 9}})}, {4, setOf({{9, 9}})}});
  std::list<id_d> ids = {99};
  // Only the first monad counts, so objects 1 and 2 match whatever their ends are, and the 99
  // already in the list is kept.
  ASSERT_TRUE(db.getObjectsStartingAtSm("WORD", 1, ids));
  // The statement has no ORDER BY, so the ids are sorted before they are compared.
  ids.sort();
  EXPECT_EQ(ids, (std::list<id_d>{1, 2, 99}));

  // Object 3 covers 3-9: it starts in the first range and ends in the second, but it lies whole in
  // neither and is left out.
  std::list<id_d> found = within("word", setOf({{1, 5}, {9, 9}}), kSingleRangeObjects);
  found.sort();
  EXPECT_EQ(found, (std::list<id_d>{1, 2, 4}));
  // An empty set contains no object. The call still succeeds and still empties the list.
  EXPECT_EQ(within("word", SetOfMonads(), kSingleRangeObjects), std::list<id_d>());
}

TEST(WithinMonadsCondition, OneClausePerRangeByRangeType) {
  struct Case {
    SetOfMonads monads;
    eObjectRangeType range_type;
    std::string condition;
  };
  // A single-monad table has only first_monad to test. A type of several ranges gets an upper
  // limit on first_monad as well, although the one on last_monad already implies it.
  const std::vector<Case> cases = {
      {setOf({{4, 4}}), kSingleMonadObjects, "((first_monad>=4 AND first_monad<=4))"},
      {setOf({{1, 5}, {9, 9}}), kSingleRangeObjects,
       "((first_monad>=1 AND last_monad<=5) OR (first_monad>=9 AND last_monad<=9))"},
      {setOf({{1, 5}}), kMultipleRangeObjects,
       "((first_monad>=1 AND first_monad<=5 AND last_monad<=5))"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(makeWithinMonadsCondition(c.monads, c.range_type), c.condition);
  }
}

class ScriptedByMonads : public ScriptedDatabase {};

TEST_F(ScriptedByMonads, StatementTexts) {
  Table result;
  // With two ranges, the outer bounds 10 and 20 come first and then a clause for each range. With
  // one range, the bounds say everything and the clauses are left out.
  ASSERT_TRUE(db.getObjectsHavingMonadsIn("Word", setOf({{10, 12}, {20, 20}}), kSingleRangeObjects,
                                          result));
  ASSERT_TRUE(
      db.getObjectsHavingMonadsIn("word", setOf({{10, 12}}), kMultipleRangeObjects, result));
  ASSERT_TRUE(db.getObjectsHavingMonadsIn("word", setOf({{7, 8}}), kSingleMonadObjects, result));
  std::list<id_d> ids;
  ASSERT_TRUE(db.getObjectsStartingAtSm("Word", 17, ids));
  ASSERT_TRUE(db.getObjectsWithinMonads(setOf({{1, 5}, {9, 9}}), "Word", kSingleRangeObjects, ids));
  // Texts are compared whole, so the leading space and the extra parentheses of the last statement
  // count. Only the type of several ranges selects the monads column, which it needs to check for
  // gaps.
  EXPECT_EQ(conn->statements(),
            (Statements{
                "SELECT object_id_d, first_monad, last_monad\nFROM word_objects\n"
                "WHERE first_monad <= 20 AND last_monad >= 10 AND (\n"
                "(first_monad <= 12 AND last_monad >= 10) OR "
                "(first_monad <= 20 AND last_monad >= 20))\nORDER BY object_id_d",
                "SELECT object_id_d, first_monad, last_monad, monads\nFROM word_objects\n"
                "WHERE first_monad <= 12 AND last_monad >= 10\nORDER BY object_id_d",
                "SELECT object_id_d, first_monad\nFROM word_objects\n"
                "WHERE first_monad <= 8 AND first_monad >= 7\nORDER BY object_id_d",
                "SELECT object_id_d\nFROM word_objects\nWHERE first_monad = 17",
                " SELECT object_id_d\nFROM word_objects\nWHERE (((first_monad>=1 AND "
                "last_monad<=5) OR (first_monad>=9 AND last_monad<=9)))",
            }));
}

TEST_F(ScriptedByMonads, NamesThatAreNoIdentifiersRunNoStatement) {
  // Table names are built into the SQL text, so a name with a semicolon and spaces has to be
  // refused before a statement is formed.
  const std::string name = "word_objects; DROP TABLE object_types; --";
  Table result;
  std::list<id_d> ids;
  EXPECT_FALSE(db.getObjectsHavingMonadsIn(name, setOf({{1, 1}}), kSingleRangeObjects, result));
  EXPECT_FALSE(db.getObjectsStartingAtSm(name, 1, ids));
  EXPECT_FALSE(db.getObjectsWithinMonads(setOf({{1, 1}}), name, kSingleRangeObjects, ids));
  EXPECT_EQ(conn->statements(), Statements());
  const std::string text =
      "'" + name + "' is not a name that a table, column or index can carry.\n";
  EXPECT_EQ(db.getLocalError(), "StrataDB::getObjectsHavingMonadsInMonadSet: " + text +
                                    "StrataDB::getObjectsStartingAtSm: " + text +
                                    "StrataDB::getObjectsWithinMonads: " + text + "\n");
}

TEST_F(ScriptedByMonads, FailedReadsAreReported) {
  // Three kinds of failing read: a null id in the second row, a step that fails after one row, and
  // a second row that lacks its monad column.
  conn->answer("first_monad = 3", {{"1"}, {std::nullopt}});
  conn->failStepAfter("first_monad>=1", {{"4"}});
  conn->answer("first_monad <= 2", {{"1", "1"}, {"2"}});
  std::list<id_d> ids;
  EXPECT_FALSE(db.getObjectsStartingAtSm("word", 3, ids));
  // The id read before the null stays in the list, so after a failure the caller may hold part of
  // the answer.
  EXPECT_EQ(ids, std::list<id_d>{1});
  EXPECT_FALSE(db.getObjectsWithinMonads(setOf({{1, 2}}), "word", kSingleMonadObjects, ids));
  // The 1 of the call before is gone because the list is emptied first; the 4 was read before the
  // step failed.
  EXPECT_EQ(ids, std::list<id_d>{4});
  Table result;
  EXPECT_FALSE(db.getObjectsHavingMonadsIn("word", setOf({{1, 2}}), kSingleMonadObjects, result));
  // The table form behaves differently from the lists: the good first row is dropped too when a
  // later one fails.
  EXPECT_EQ(tableRows(result, 3), Rows());
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::getObjectsStartingAtSm: NULL VALUE EXCEPTION.\n"
            "StrataDB::getObjectsWithinMonads: getNextTuple() failed.\n"
            "StrataDB::getObjectsHavingMonadsInMonadSet: accessTuple() failed.\n\n");
}

}  // namespace
