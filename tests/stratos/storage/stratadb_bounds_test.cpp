// Monad bounds: the one-row tables min_m and max_m, widening and forcing them, the
// set of all monads, and recomputing the bounds from the objects of every type.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "objecttypes_testing.h"
#include "stratadb_testing.h"

namespace {

// Answers the object-type lookups from a list, so that the bounds can be computed
// over objects tables that a test writes itself.
class BoundsDB : public TestSQLite3DB {
 public:
  using StrataDB::objectTypeExists;
  using TestSQLite3DB::TestSQLite3DB;

  // An unlisted name is an answer and not an error: the call returns true with result false and
  // leaves the other outputs as they were. The name is lowered before the comparison, so entries
  // of types must be in lower case to be found.
  bool objectTypeExists(const std::string& name, bool& result, id_d& object_type_id,
                        eObjectRangeType& range_type, eMonadUniqueness& uniqueness) override {
    result = false;
    for (const auto& type : types) {
      if (type.first == str_tolower(name)) {
        result = true;
        // Each listed type answers with this same id, so nothing in these tests can tell two types
        // apart by id.
        object_type_id = 65536;
        range_type = type.second;
        uniqueness = kNonUniqueMonads;
      }
    }
    return true;
  }

  // Appends in the order in which the types were added and does not clear the list. The verbose
  // test relies on that order for its expected text.
  bool getObjectTypes(std::list<std::string>& names) override {
    for (const auto& type : types) {
      names.push_back(type.first);
    }
    return true;
  }

  std::vector<std::pair<std::string, eObjectRangeType>> types;
};

class Bounds : public FreshDatabaseOf<BoundsDB> {
 protected:
  // An objects table holding one object per range.
  void addType(const std::string& name, eObjectRangeType range_type,
               const std::vector<std::pair<monad_m, monad_m>>& objects) {
    // The entry in the list and the table belong together: the list makes the type known, the
    // table gives it objects. NullExtremesLeaveTheBoundsAlone adds only the entry, because its
    // connection is scripted.
    db.types.emplace_back(name, range_type);
    // A single-monad table has no last_monad column, so the second number of each pair is ignored
    // for such types; the tests pass 0 there.
    const bool single = range_type == kSingleMonadObjects;
    std::string sql = "CREATE TABLE " + name + "_objects (object_id_d INTEGER PRIMARY KEY, " +
                      "first_monad INT NOT NULL" + (single ? "" : ", last_monad INT NOT NULL") +
                      ");";
    for (const auto& object : objects) {
      sql += "INSERT INTO " + name + "_objects (first_monad" + (single ? "" : ", last_monad") +
             ") VALUES (" + std::to_string(object.first) +
             (single ? "" : ", " + std::to_string(object.second)) + ");";
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(db.connection().execCommand(sql)) << db.connection().getErrorMessage();
  }

  std::pair<monad_m, monad_m> bounds() { return storedBounds(db); }
};

TEST_F(Bounds, NewDatabaseHasNoObjectsAndNoMonads) {
  // The minimum stands at its highest value and the maximum at 0. A minimum above the maximum
  // means that there are no monads, and the first widening replaces both.
  EXPECT_EQ(bounds(), std::make_pair(MAX_MONAD, 0));
  // The set starts with monads in it, so an empty result shows that the call cleared it.
  SetOfMonads all_m_1(1, 5);
  ASSERT_TRUE(db.getAll_m_1(all_m_1));
  EXPECT_TRUE(all_m_1.isEmpty());
}

TEST_F(Bounds, BoundsWidenUnlessForced) {
  // Without force, a bound moves only outwards: 5 is below MAX_MONAD and 9 is above 0, so both are
  // taken.
  ASSERT_TRUE(db.setMin_m(5, false));
  ASSERT_TRUE(db.setMax_m(9, false));
  EXPECT_EQ(bounds(), std::make_pair(5, 9));
  SetOfMonads all_m_1;
  ASSERT_TRUE(db.getAll_m_1(all_m_1));
  EXPECT_EQ(all_m_1, SetOfMonads(5, 9));

  // A maximum of 3 or a minimum of 7 would narrow 5-9. Both calls succeed and change nothing.
  ASSERT_TRUE(db.setMax_m(3, false));
  ASSERT_TRUE(db.setMin_m(7, false));
  EXPECT_EQ(bounds(), std::make_pair(5, 9));
  // Force writes 3 although it is below 9, which leaves the minimum of 5 above the maximum for a
  // moment. The unforced 2 then widens downwards and gives 2-3.
  ASSERT_TRUE(db.setMax_m(3, true));
  ASSERT_TRUE(db.setMin_m(2, false));
  EXPECT_EQ(bounds(), std::make_pair(2, 3));
}

// Whatever the set given held before, it becomes the one range of the bounds.
TEST_F(Bounds, AllMonadsReplaceWhatTheSetHeld) {
  ASSERT_TRUE(db.setMin_m(5, false));
  ASSERT_TRUE(db.setMax_m(9, false));
  SetOfMonads gaps(5, 6);
  gaps.add(8, 9);
  // The sets are empty, already right, split by a gap at 7, short at the end and short at the
  // start, so each needs a different change to become 5-9.
  for (const SetOfMonads& before :
       {SetOfMonads(), SetOfMonads(5, 9), gaps, SetOfMonads(5, 8), SetOfMonads(6, 9)}) {
    SetOfMonads all_m_1 = before;
    ASSERT_TRUE(db.getAll_m_1(all_m_1));
    EXPECT_EQ(all_m_1, SetOfMonads(5, 9)) << before.toString();
  }
}

TEST_F(Bounds, RecomputedFromEveryObjectType) {
  // The rows are out of order on purpose: the lowest first monad, 10, is in the second row and the
  // highest last monad, 20, in the first.
  addType("word", kSingleRangeObjects, {{12, 20}, {10, 11}});
  addType("empty", kMultipleRangeObjects, {});
  addType("token", kSingleMonadObjects, {{40, 0}, {15, 0}});
  // The stored bounds 1-100 are wider than the objects. Widening alone could not bring them in, so
  // 10-40 below shows that the bounds are reset before the types are read.
  ASSERT_TRUE(db.setMin_m(1, false));
  ASSERT_TRUE(db.setMax_m(100, false));

  testing::internal::CaptureStderr();
  ASSERT_TRUE(db.setMin_max_m_fromObjectTypes(false));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(bounds(), std::make_pair(10, 40));  // the single-monad type's 40 counts as a last

  // A type without objects leaves the bounds alone.
  ASSERT_TRUE(db.setMin_max_m_fromObjectType("EMPTY", false));
  EXPECT_EQ(bounds(), std::make_pair(10, 40));
}

// Both types start at 3, and the longer phrase sets the upper bound to 8.
TEST_F(Bounds, VerboseRecomputationNamesTheTypes) {
  addType("word", kSingleRangeObjects, {{3, 4}});
  addType("phrase", kSingleRangeObjects, {{3, 8}});
  testing::internal::CaptureStderr();
  ASSERT_TRUE(db.setMin_max_m_fromObjectTypes(true));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "\nSetting min_m/max_m from object types...\nword, phrase... Done!\n");
  EXPECT_EQ(bounds(), std::make_pair(3, 8));
}

TEST_F(Bounds, DatabaseWithoutObjectsEndsEmpty) {
  // No type is listed, so after the reset nothing widens the bounds again and the 5-9 written here
  // is lost.
  ASSERT_TRUE(db.setMin_m(5, false));
  ASSERT_TRUE(db.setMax_m(9, false));
  ASSERT_TRUE(db.setMin_max_m_fromObjectTypes(false));
  EXPECT_EQ(bounds(), std::make_pair(MAX_MONAD, 0));
}

TEST_F(Bounds, MissingTypeIsAFailedStep) {
  db.clearLocalError();
  // The lookup itself succeeds with result false, yet the step counts as failed. The message keeps
  // the name as the caller wrote it.
  EXPECT_FALSE(db.setMin_max_m_fromObjectType("Nothing", false));
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::setMin_max_m_fromObjectType: getting range type of object type Nothing "
            "failed.\n\n");
}

typedef ScriptedLayer<BoundsDB> BoundsFailures;

TEST_F(BoundsFailures, ReadFailuresOfTheBounds) {
  const std::string sql = "SELECT min_m\nFROM min_m\nWHERE dummy_id = 0";
  // Each entry serves one call, and they are used in this order: a null value, no row, a refused
  // query. The texts in the loop follow the same order.
  conn->answer(sql, {{std::nullopt}}, 1);
  conn->answer(sql, {}, 1);
  conn->refuse(sql, "", 1);
  // The 77 must survive all three failures, so a caller's variable is not overwritten by a failed
  // read.
  monad_m m = 77;
  for (const char* text : {"StrataDB::getMin_m: NULL VALUE EXCEPTION.\n",
                           "StrataDB::getMin_m: accessTuple() failed.\n",
                           "StrataDB::getMin_m: Query '\nSELECT min_m\nFROM min_m\n"
                           "WHERE dummy_id = 0\n' failed.\n"}) {
    db.clearLocalError();
    EXPECT_FALSE(db.getMin_m(m));
    EXPECT_EQ(m, 77);
    EXPECT_EQ(db.getLocalError(), std::string(text) + "\n");
  }

  // These entries have no call count, so both calls below meet the refusal. The minimum is
  // answered, which leaves max_m as the only cause of failure.
  conn->refuse("FROM max_m", "");
  conn->answer("FROM min_m", {{"1"}});
  SetOfMonads all_m_1;
  db.clearLocalError();
  // Force does not skip the read of the current maximum, so a failed read stops the write.
  EXPECT_FALSE(db.setMax_m(5, true));
  EXPECT_FALSE(db.getAll_m_1(all_m_1));
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::getMax_m: Query '\nSELECT max_m\nFROM max_m\nWHERE dummy_id = 0\n' "
            "failed.\nStrataDB::setMax_m: Getting current max_m failed.\n"
            "StrataDB::getMax_m: Query '\nSELECT max_m\nFROM max_m\nWHERE dummy_id = 0\n' "
            "failed.\nStrataDB::getAll_m_1: Getting max_m failed.\n\n");
}

TEST_F(BoundsFailures, NullExtremesLeaveTheBoundsAlone) {
  db.types.emplace_back("word", kSingleRangeObjects);
  // The probe for one row succeeds, so the extremes are asked for; they then come back null.
  conn->answer("SELECT object_id_d\nFROM word_objects\nLIMIT 1", {{"1"}});
  conn->answer("SELECT MIN(first_monad), MAX(last_monad)\nFROM word_objects",
               {{std::nullopt, std::nullopt}});
  EXPECT_TRUE(db.setMin_max_m_fromObjectType("word", false));
  // The two reads are the whole record: no UPDATE follows null extremes.
  EXPECT_EQ(conn->statements(),
            (Statements{"SELECT object_id_d\nFROM word_objects\nLIMIT 1",
                        "SELECT MIN(first_monad), MAX(last_monad)\nFROM word_objects"}));
  EXPECT_EQ(db.getLocalError(), "\n");
}

TEST_F(BoundsFailures, FailedRecomputationIsReportedOnTheErrorStream) {
  // No type is listed, so the refused UPDATE belongs to the reset. Its failure reaches the error
  // stream although verbose is false.
  conn->refuse("UPDATE min_m", "");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(db.setMin_max_m_fromObjectTypes(false));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "FAILURE: Could not set min_m unconditionally!\n");
}

// The bounds over object types made by the layer itself, with objects written in
// plain SQL.
typedef ObjectTypesTest BoundsOfObjectTypes;

TEST_F(BoundsOfObjectTypes, FollowTheObjectsOfEveryType) {
  createType("word", {FeatureInfo("surface", "", kFeatureKindString | kFeatureFromSet, "")},
             kSingleRangeObjects, kUniqueFirstAndLastMonads);
  // The id is kept because dropObjectType needs it together with the name.
  const id_d token = createType("token", {}, kSingleMonadObjects, kUniqueFirstMonads);
  createType("phrase", {FeatureInfo("extent", "", kFeatureKindSetOfMonads, " { 1 } ")});
  // The values follow the column order of the tables: object id, first monad, last monad where the
  // type has one, then the features. The closing 0 in the word rows fills the column of surface.
  exec(
      "INSERT INTO word_objects VALUES (1, 12, 20, 0); INSERT INTO word_objects VALUES (2, 10, "
      "11, 0); INSERT INTO token_objects VALUES (3, 40); INSERT INTO token_objects VALUES (4, 15)");

  ASSERT_TRUE(db.setMin_max_m_fromObjectTypes(false)) << db.errorMessage();
  SetOfMonads all_m_1;
  ASSERT_TRUE(db.getAll_m_1(all_m_1));
  EXPECT_EQ(SetOfMonads(10, 40), all_m_1);

  // Dropping the type takes its monads 15 and 40 out of the count, so the upper bound falls back
  // to the 20 of word.
  ASSERT_TRUE(db.dropObjectType("token", token));
  ASSERT_TRUE(db.setMin_max_m_fromObjectTypes(false));
  ASSERT_TRUE(db.getAll_m_1(all_m_1));
  EXPECT_EQ(SetOfMonads(10, 20), all_m_1);

  // The types stay and only their objects are gone, which must give the same empty set as a new
  // database.
  exec("DELETE FROM word_objects");
  ASSERT_TRUE(db.setMin_max_m_fromObjectTypes(false));
  ASSERT_TRUE(db.getAll_m_1(all_m_1));
  EXPECT_TRUE(all_m_1.isEmpty());
}

}  // namespace
