// Bulk object creation in the SQLite 3 backend: every row written through one
// prepared INSERT, with the monad bounds, the largest object length and the id_d
// sequence brought up to date once per call.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "object_list.h"
#include "objecttypes_testing.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/string_list.h"
#include "thrown_text.h"

namespace {

// Drives bulk creation against tables that can be queried, so the tests judge a call by the rows,
// monad bounds, largest length and next id_d it leaves behind, not by the statements it ran.
class SQLiteBulk : public ObjectTypesTest {
 protected:
  // Draws from the object id_d sequence, so asking also advances it: two calls with nothing in
  // between return n and n + 1. A failed draw is reported through EXPECT and does not stop the
  // test; the caller then normally sees 0.
  id_d nextObjectID() {
    id_d id = 0;
    EXPECT_TRUE(db.getNextObjectID_D(id));
    return id;
  }

  // The type word of single monads with an integer, an enumeration and a FROM SET
  // string.
  id_d createWord() {
    // 7 << 16 is 458752, whose low sixteen bits are zero, so the OR leaves the bits of the kind
    // constant there untouched.
    return createType("Word",
                      {FeatureInfo("freq", "", kFeatureKindInteger, "0"),
                       FeatureInfo("case", "", (7 << 16) | kFeatureKindEnum, "0"),
                       FeatureInfo("surface", "", kFeatureKindString | kFeatureFromSet, "")},
                      kSingleMonadObjects, kUniqueFirstMonads);
  }
};

// The caller opens and commits the transaction here, so the call has to work inside one that is
// already open.
TEST_F(SQLiteBulk, TwentyFiveThousandObjectsInOneTransaction) {
  const id_d type_id = createWord();
  // The same three features in the same order as in createWord(). Each object's values are matched
  // to this list by position, so a change in one place needs the same change in the other.
  const std::list<FeatureInfo> features = {
      FeatureInfo("freq", "", kFeatureKindInteger, "0"),
      FeatureInfo("case", "", (7 << 16) | kFeatureKindEnum, "0"),
      FeatureInfo("surface", "", kFeatureKindString | kFeatureFromSet, "")};
  ObjectList objects;
  for (id_d i = 1; i <= 25000; ++i) {
    // The id_d runs 1000 ahead of the monad, so a mix-up of the two columns would show. The
    // remainders keep the expected values computable and limit the surfaces to fifty strings,
    // form0 to form49.
    objects.add(
        i + 1000, setOf({{i, i}}),
        {integer(i % 97), StrataValue(kEVEnum, i % 6), text("form" + std::to_string(i % 50))});
  }
  int32_t count = 0;
  ASSERT_TRUE(db.beginTransaction());
  ASSERT_TRUE(
      db.createObjects("WORD", type_id, features, objects.list(), kSingleMonadObjects, count))
      << db.errorMessage();
  ASSERT_TRUE(db.commitTransaction());
  EXPECT_EQ(count, 25000);
  // The type name is passed as WORD, yet the rows are looked for in word_objects. The id_ds run
  // from 1 + 1000 to 25000 + 1000.
  EXPECT_EQ(rows("SELECT count(*), min(object_id_d), max(object_id_d) FROM word_objects", 3),
            (Rows{{"25000", "1001", "26000"}}));
  // Monad 24999 gives 24999 % 97 = 70, 24999 % 6 = 3 and 24999 % 50 = 49. The join turns the
  // stored id_d of the surface back into its string, which also proves that the reference points
  // at the right row.
  EXPECT_EQ(rows("SELECT object_id_d, first_monad, stf_freq, stf_case, string_value "
                 "FROM word_objects JOIN word_stf_surface_set ON stf_surface = id_d "
                 "WHERE first_monad IN (1, 24999) ORDER BY first_monad",
                 5),
            (Rows{{"1001", "1", "1", "1", "form1"}, {"25999", "24999", "70", "3", "form49"}}));
  // The strings of the set count from 1 in the order they first came.
  EXPECT_EQ(rows("SELECT count(*), min(id_d), max(id_d) FROM word_stf_surface_set", 3),
            (Rows{{"50", "1", "50"}}));
  // The loop starts at i = 1, so form1 is met first and gets 1, while form0 does not appear until
  // i = 50 and gets 50.
  EXPECT_EQ(rows("SELECT string_value FROM word_stf_surface_set WHERE id_d IN (1, 50)", 1),
            (Rows{{"form1"}, {"form0"}}));
  EXPECT_EQ(bounds(), std::make_pair(1, 25000));
  EXPECT_EQ(largestLength("word", kSingleMonadObjects), 1);
  // The sequence was moved past the largest id_d of the call, 26000, so an object created later
  // cannot collide with one of these.
  EXPECT_EQ(nextObjectID(), 26001);
}

TEST_F(SQLiteBulk, IdDsMonadsAndLengths) {
  const id_d type_id = createType("phrase", {}, kMultipleRangeObjects, kNonUniqueMonads);
  ObjectList objects;
  objects.add(5, setOf({{3, 3}, {5, 5}, {9, 9}}));
  // The largest id_d stands in the middle of the list, so taking the last one, 17, for the
  // sequence would be caught below.
  objects.add(900, setOf({{20, 21}}));
  objects.add(17, setOf({{12, 12}}));
  int32_t count = 0;
  ASSERT_TRUE(db.createObjects("phrase", type_id, {}, objects.list(), kMultipleRangeObjects, count))
      << db.errorMessage();
  EXPECT_EQ(rows("SELECT object_id_d, first_monad, last_monad, monads FROM phrase_objects "
                 "ORDER BY object_id_d",
                 4),
            (Rows{{"5", "3", "9", setOf({{3, 3}, {5, 5}, {9, 9}}).toCompactString()},
                  {"17", "12", "12", setOf({{12, 12}}).toCompactString()},
                  {"900", "20", "21", setOf({{20, 21}}).toCompactString()}}));
  // The length is measured from first to last monad with gaps included: 9 - 3 + 1 = 7 for the
  // first object, although it holds only three monads. The others measure 2 and 1.
  EXPECT_EQ(largestLength("phrase", kMultipleRangeObjects), 7);
  // The bounds span the whole call: 3 comes from the first object and 21 from the second, so
  // neither the first nor the last object alone would give them.
  EXPECT_EQ(bounds(), std::make_pair(3, 21));
  EXPECT_EQ(nextObjectID(), 901);

  // A sequence already past the id_ds stays where it is.
  ObjectList more;
  more.add(7, setOf({{1, 1}}));
  more.add(12, setOf({{2, 2}}));
  ASSERT_TRUE(db.createObjects("phrase", type_id, {}, more.list(), kMultipleRangeObjects, count));
  // The count is added to, not reset: 3 from the first call plus 2 from this one.
  EXPECT_EQ(count, 5);
  // The earlier draw left the sequence at 901. Setting it back to 12 would hand out id_ds that end
  // up at 900 again, which is already stored.
  EXPECT_EQ(nextObjectID(), 902);
}

// One object with ordinary values and one with empty or null ones, so that each kind of feature is
// also seen at its edge.
TEST_F(SQLiteBulk, ValuesOfEveryKind) {
  const std::list<FeatureInfo> features = {
      FeatureInfo("surface", "", kFeatureKindString, ""),
      FeatureInfo("lemma", "", kFeatureKindASCII | kFeatureFromSet, ""),
      FeatureInfo("parts", "", kFeatureKindSetOfMonads, " { } "),
      FeatureInfo("refs", "", kFeatureKindListOfID_D, ""),
      FeatureInfo("nums", "", kFeatureKindListOfInteger, ""),
      FeatureInfo("self_ref", "", kFeatureKindID_D, "0")};
  const id_d type_id = createType("word", features, kSingleRangeObjects, kNonUniqueMonads);
  IntegerList* refs = new IntegerList(" 4 8 ", " ");
  ObjectList objects;
  objects.add(1, setOf({{1, 2}}),
              {text("it's"), text("amo"), StrataValue(setOf({{10, 12}, {15, 15}})),
               StrataValue(kEVListOfID_D, refs), StrataValue(kEVListOfInteger, new IntegerList()),
               StrataValue(kEVID_D, 1)});
  // The null list pointers are legal input here: they are stored as an empty string, just like the
  // empty list of the first object.
  objects.add(
      2, setOf({{3, 3}}),
      {text(""), text("sum"), StrataValue(SetOfMonads()),
       StrataValue(kEVListOfID_D, static_cast<IntegerList*>(nullptr)),
       StrataValue(kEVListOfInteger, static_cast<IntegerList*>(nullptr)), StrataValue(kEVID_D, 0)});
  int32_t count = 0;
  ASSERT_TRUE(
      db.createObjects("word", type_id, features, objects.list(), kSingleRangeObjects, count))
      << db.errorMessage();
  // A set of monads fills two columns, the compact string and its first monad: {10-12, 15} gives
  // 10. An empty set has no first monad, so 2100000000 stands there beside an empty string. The
  // apostrophe in it's comes back single, not doubled.
  EXPECT_EQ(rows("SELECT object_id_d, first_monad, last_monad, stf_surface, stf_lemma, stf_parts, "
                 "first_monad_stf_parts, stf_refs, stf_nums, stf_self_ref FROM word_objects "
                 "ORDER BY object_id_d",
                 10),
            (Rows{{"1", "1", "2", "it's", "1", setOf({{10, 12}, {15, 15}}).toCompactString(), "10",
                   " 4 8 ", "", "1"},
                  {"2", "3", "3", "", "2", "", "2100000000", "", "", "0"}}));
  EXPECT_EQ(rows("SELECT * FROM word_stf_lemma_set ORDER BY id_d", 2),
            (Rows{{"1", "amo"}, {"2", "sum"}}));

  // A list feature whose value is no list is a broken invariant.
  ObjectList wrong;
  // The integer 4 stands in fourth place, where the feature refs expects a list of id_ds.
  wrong.add(3, setOf({{4, 4}}),
            {text(""), text("amo"), StrataValue(SetOfMonads()), integer(4),
             StrataValue(kEVListOfInteger, static_cast<IntegerList*>(nullptr)), integer(0)});
  EXPECT_EQ(thrownText([&] {
              db.createObjects("word", type_id, features, wrong.list(), kSingleRangeObjects, count);
            }),
            "StratosException:sqlite3stratadb:1595:pValue's getKind() is neither "
            "kEVListOfInteger nor kEVListOfID_D");
  // The two objects stored earlier are still the whole count, since the exception came before the
  // third was counted.
  EXPECT_EQ(count, 2);
}

TEST_F(SQLiteBulk, AtTheLargestIdDTheSequenceEnds) {
  const id_d type_id = createType("word", {}, kSingleMonadObjects, kUniqueFirstMonads);
  ObjectList objects;
  // INT32_MAX is 2147483647, the last value the sequence can take. Storing the object is still
  // allowed; only the next draw must fail, as one more would overflow.
  objects.add(INT32_MAX, setOf({{1, 1}}));
  int32_t count = 0;
  ASSERT_TRUE(db.createObjects("word", type_id, {}, objects.list(), kSingleMonadObjects, count))
      << db.errorMessage();
  id_d id = 0;
  EXPECT_FALSE(db.getNextObjectID_D(id));
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::getNextID: sequence_0 stands at 2147483647; it has no id_d left "
            "to give.\n\n");
  // The refused draw leaves the stored value as it was, neither wrapped nor advanced.
  EXPECT_EQ(rows("SELECT sequence_value FROM sequence_0", 1), (Rows{{"2147483647"}}));
}

TEST_F(SQLiteBulk, ACallThatFailsPartWayStoresNothing) {
  const id_d type_id =
      createType("word", {FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet, "")},
                 kSingleRangeObjects, kNonUniqueMonads);
  ObjectList objects;
  objects.add(1, setOf({{1, 4}}), {text("amo")});
  objects.add(2, setOf({{5, 9}}), {text("video")});
  objects.add(1, setOf({{10, 10}}), {text("sum")});  // object_id_d is the key
  // Starting from 3 rather than 0 shows that a failed call gives back the caller's own count
  // instead of clearing it.
  int32_t count = 3;
  EXPECT_FALSE(db.createObjects(
      "word", type_id, {FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet, "")},
      objects.list(), kSingleRangeObjects, count));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(rows("SELECT object_id_d FROM word_objects", 1), Rows{});
  // The strings go into their set table while the objects are written, so the rollback has to
  // cover that table as well as word_objects.
  EXPECT_EQ(rows("SELECT string_value FROM word_stf_lemma_set", 1), Rows{});
  // A minimum above the maximum means that no monad has been stored yet; any first object would
  // then replace both.
  EXPECT_EQ(bounds(), std::make_pair(MAX_MONAD, 0));
  EXPECT_EQ(largestLength("word", kSingleRangeObjects), 0);
  // No transaction was open before the call, so the call began one itself and has to end it on the
  // failing path too.
  EXPECT_TRUE(noTransactionOpen());
  // The strings of the call are no longer taken for stored ones.
  ObjectList again;
  again.add(3, setOf({{1, 1}}), {text("video")});
  ASSERT_TRUE(db.createObjects("word", type_id,
                               {FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet, "")},
                               again.list(), kSingleRangeObjects, count))
      << db.errorMessage();
  // If the id_d given to video in the failed call were still remembered, the new object would
  // refer to a row that was rolled back, and this join would return nothing.
  EXPECT_EQ(rows("SELECT O.object_id_d, S.string_value FROM word_objects O, word_stf_lemma_set S "
                 "WHERE S.id_d = O.stf_lemma",
                 2),
            (Rows{{"3", "video"}}));
}

TEST_F(SQLiteBulk, AStringWithAZeroByteIsRefusedAsInSingleCreation) {
  const std::list<FeatureInfo> features{
      FeatureInfo("surface", "", kFeatureKindString, ""),
      FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet, "")};
  const id_d type_id = createType("word", features, kSingleMonadObjects, kNonUniqueMonads);
  // The length has to be given: built from the literal alone, the string would end at the zero
  // byte and be just "a".
  const std::string zero("a\0b", 3);
  // The first pass puts the zero byte in surface, which is stored in the object's row, the second
  // in lemma, which goes through the string set. Both paths have to refuse it.
  for (size_t column = 0; column < 2; ++column) {
    SCOPED_TRACE(column);
    ObjectList objects;
    // A valid object comes first, so the empty tables at the end show that it was taken back as
    // well.
    objects.add(1, setOf({{1, 1}}), {text("x"), text("y")});
    objects.add(2, setOf({{2, 2}}),
                {text(column == 0 ? zero : "x"), text(column == 1 ? zero : "y")});
    int32_t count = 0;
    // Error messages pile up from call to call, so the first pass has to be cleared away before
    // the text is compared again.
    db.clearLocalError();
    EXPECT_FALSE(
        db.createObjects("word", type_id, features, objects.list(), kSingleMonadObjects, count));
    const std::string feature = column == 0 ? "surface" : "lemma";
    EXPECT_EQ(db.getLocalError(),
              "SQLite3StrataDB::createObjects: The value of feature '" + feature +
                  "' holds a zero byte, which no stored string can hold.\n"
                  "SQLite3StrataDB::createObjects: creating data in OT_objects failed.\n\n");
    EXPECT_EQ(rows("SELECT object_id_d FROM word_objects", 1), Rows{});
    EXPECT_EQ(rows("SELECT string_value FROM word_stf_lemma_set", 1), Rows{});
  }
}

// Runs the backend on a scripted connection that gives fixed answers and records the statements,
// so the tests can check which SQL is run, in what order and with what parameters, and can make
// chosen steps fail.
class ScriptedBulk : public ScriptedDatabase {
 protected:
  void SetUp() override {
    // These four values are read by the bookkeeping after the rows are written. They describe an
    // empty database: the minimum starts high and the maximum at 0.
    conn->answer("SELECT min_m", {{"2100000000"}});
    conn->answer("SELECT max_m", {{"0"}});
    conn->answer("SELECT largest_object_length", {{"0"}});
    conn->answer("FROM sequence_0", {{"0"}});
  }

  // The statements after BEGIN up to the first that reads a monad bound.
  Statements writing() const {
    Statements result;
    for (const std::string& statement : conn->statements()) {
      // Stopping at the first read of min_m keeps the bookkeeping out of the comparison, so a test
      // states only the lookups and inserts that store the objects.
      if (statement.find("min_m") != std::string::npos) {
        break;
      }
      if (statement != "BEGIN") {
        result.push_back(statement);
      }
    }
    return result;
  }
};

TEST_F(ScriptedBulk, OneInsertPreparedForEveryRowAndAgainAfterALookup) {
  // The script hands out this one row id for each inserted string, so amo and sum both get 4
  // below.
  conn->setLastInsertRowID(4);
  const std::list<FeatureInfo> features = {
      FeatureInfo("freq", "", kFeatureKindInteger, "0"),
      FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet, "")};
  ObjectList objects;
  objects.add(1, setOf({{1, 2}}), {integer(10), text("amo")});
  objects.add(2, setOf({{3, 3}}), {integer(-3), text("amo")});
  objects.add(3, setOf({{4, 6}}), {integer(7), text("sum")});
  int32_t count = 0;
  ASSERT_TRUE(db.createObjects("Word", 65536, features, objects.list(), kSingleRangeObjects, count))
      << db.errorMessage();
  const std::string insert =
      "INSERT INTO word_objects(object_id_d,first_monad,last_monad,stf_freq,stf_lemma)"
      "VALUES(?,?,?,?,?);";
  // The insert is listed twice for three rows. The second object's amo is already known, so no
  // lookup comes between and the prepared statement is used again; sum needs a lookup and an
  // insert of its own, after which the row statement is prepared anew.
  EXPECT_EQ(writing(), (Statements{"SELECT id_d FROM word_stf_lemma_set WHERE string_value = 'amo'",
                                   "INSERT INTO word_stf_lemma_set VALUES(NULL,'amo')", insert,
                                   "SELECT id_d FROM word_stf_lemma_set WHERE string_value = 'sum'",
                                   "INSERT INTO word_stf_lemma_set VALUES(NULL,'sum')", insert}));
  const std::vector<ScriptedConnection::PreparedRun>& runs = conn->preparedRuns();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].parameters, (Statements{"1", "1", "2", "10", "4"}));
  EXPECT_EQ(runs[1].parameters, (Statements{"2", "3", "3", "-3", "4"}));
  EXPECT_EQ(runs[2].parameters, (Statements{"3", "4", "6", "7", "4"}));
  EXPECT_EQ(count, 3);
  EXPECT_TRUE(conn->overlaps().empty());
}

TEST_F(ScriptedBulk, SingleObjectsAndSetsOfMonads) {
  ObjectList objects;
  // The quote in x'y is there to show how a bound value differs from one written into the SQL
  // text.
  objects.add(8, setOf({{1, 2}, {5, 5}}), {StrataValue(setOf({{10, 12}})), text("x'y")});
  // Calls the step for a single object directly, with the monads passed on their own beside the
  // object.
  ASSERT_TRUE(db.createObjectsOT_objects("word", 65536, objects.list().front(),
                                         setOf({{1, 2}, {5, 5}}), kMultipleRangeObjects,
                                         {FeatureInfo("parts", "", kFeatureKindSetOfMonads, ""),
                                          FeatureInfo("Surface", "", kFeatureKindString, "")}))
      << db.errorMessage();
  ASSERT_EQ(conn->preparedRuns().size(), 1u);
  // Two features give three columns, because a set of monads also stores its first monad. The
  // feature name Surface is lowered to stf_surface.
  EXPECT_EQ(conn->preparedRuns()[0].sql,
            "INSERT INTO word_objects(object_id_d,first_monad,last_monad,monads,stf_parts,"
            "first_monad_stf_parts,stf_surface)VALUES(?,?,?,?,?,?,?);");
  // {1-2, 5} gives first monad 1 and last monad 5. The quote inside x'y is not doubled, since the
  // value is bound as a parameter and never parsed as SQL.
  EXPECT_EQ(conn->preparedRuns()[0].parameters,
            (Statements{"8", "1", "5", "'" + setOf({{1, 2}, {5, 5}}).toCompactString() + "'",
                        "'" + setOf({{10, 12}}).toCompactString() + "'", "10", "'x'y'"}));
}

TEST_F(ScriptedBulk, ARefusedRowStopsTheCall) {
  // Runs are counted from 0, so the first two objects are accepted, the third is refused and the
  // fourth is never tried.
  conn->refuseRunsFrom(2, "UNIQUE constraint failed");
  ObjectList objects;
  for (id_d id = 1; id <= 4; ++id) {
    objects.add(id, setOf({{id, id}}));
  }
  int32_t count = 10;
  EXPECT_FALSE(db.createObjects("word", 65536, {}, objects.list(), kSingleMonadObjects, count));
  // The transaction the call began takes back the two objects written.
  EXPECT_EQ(count, 10);
  EXPECT_EQ(conn->preparedRuns().size(), 3u);
  EXPECT_EQ(db.getLocalError(),
            "SQLite3StrataDB::createObjectsOT_objects: Query '\n"
            "INSERT INTO word_objects(object_id_d,first_monad)VALUES(?,?);\n' failed.\n"
            "SQLite3StrataDB::createObjects: creating data in OT_objects failed.\n"
            "\nUNIQUE constraint failed");
  // The bounds are not touched after a failure.
  const std::string insert = "INSERT INTO word_objects(object_id_d,first_monad)VALUES(?,?);";
  EXPECT_EQ(conn->statements(), (Statements{"BEGIN", insert, "ROLLBACK"}));

  // In the caller's transaction the count tells what was written; the caller aborts.
  conn->clearRecord();
  // The run counter goes on across clearRecord(): the first call used runs 0 to 2, so runs 3 and 4
  // succeed here and run 5 is refused. That makes the count 10 + 2 = 12.
  conn->refuseRunsFrom(5, "UNIQUE constraint failed");
  ASSERT_TRUE(db.beginTransaction());
  EXPECT_FALSE(db.createObjects("word", 65536, {}, objects.list(), kSingleMonadObjects, count));
  EXPECT_EQ(count, 12);
  // No ROLLBACK follows, because the transaction belongs to the caller, who may have other work in
  // it.
  EXPECT_EQ(conn->statements(), (Statements{"BEGIN", insert}));
}

TEST_F(ScriptedBulk, NamesThatAreNoIdentifiersRunNoStatement) {
  ObjectList objects;
  objects.add(1, setOf({{1, 1}}), {integer(1)});
  int32_t count = 0;
  const std::string text = " is not a name that a table, column or index can carry.\n";
  // Table and column names cannot be bound as parameters and become part of the SQL text, so they
  // are checked first. The three calls try a bad type name, a bad feature name and a bad column
  // name.
  EXPECT_FALSE(db.createObjects("word(x)", 65536,
                                {FeatureInfo("freq", "", kFeatureKindInteger, "0")}, objects.list(),
                                kSingleMonadObjects, count));
  EXPECT_FALSE(db.createObjects("word", 65536, {FeatureInfo("a b", "", kFeatureKindInteger, "0")},
                                objects.list(), kSingleMonadObjects, count));
  id_d id = 0;
  EXPECT_FALSE(db.addStringToStringSetTable("word", "stf_x; --", "'a'", id));
  EXPECT_EQ(db.getLocalError(), "SQLite3StrataDB::createObjects: 'word(x)'" + text +
                                    "SQLite3StrataDB::createObjects: 'a b'" + text +
                                    "SQLite3StrataDB::addStringToStringSetTable: 'stf_x; --'" +
                                    text + "\n");
  // Not even BEGIN was sent, so the names are checked before a transaction is opened.
  EXPECT_EQ(conn->statements(), Statements());
  EXPECT_EQ(count, 0);
}

TEST_F(ScriptedBulk, AStringWithoutItsRowIdIsAFailure) {
  id_d id = 0;
  conn->setLastInsertRowID(5);
  ASSERT_TRUE(db.addStringToStringSetTable("word", "stf_lemma", "'amo'", id));
  EXPECT_EQ(id, 5);
  // The row id is missing in two ways, a reported 0 and a refused request. Both have to end in the
  // same error, as an object would otherwise refer to a string that does not exist.
  for (bool refuse : {false, true}) {
    conn->setLastInsertRowID(0);
    if (refuse) conn->refuseLastInsertRowID();
    db.clearLocalError();
    EXPECT_FALSE(db.addStringToStringSetTable("word", "stf_lemma", "'sum'", id));
    EXPECT_EQ(db.getLocalError(),
              "SQLite3StrataDB::addStringToStringSetTable: getLastInsertRowID failed.\n\n");
  }
  std::string id_text;
  // The refusal set in the last pass still holds, so the failure has to come up through this
  // caller too. The string is passed twice, quoted for the SQL and plain.
  EXPECT_FALSE(db.getID_DFromStringSet("word", 65536, "stf_lemma", "'sum'", "sum", true, id_text));
  // The failed string must not be in the cache, where later objects would pick up an id_d that was
  // never confirmed.
  EXPECT_FALSE(db.getID_DFromStringSetCache(65536, "stf_lemma", "sum", id));
}

TEST_F(ScriptedBulk, ANullObjectThrowsBeforeItIsWritten) {
  const std::list<InstObject*> objects = {nullptr};
  int32_t count = 0;
  // A null object is answered with an exception, unlike a refused row, which makes the call return
  // false.
  EXPECT_THROW(db.createObjects("word", 65536, {}, objects, kSingleMonadObjects, count),
               StratosException);
  EXPECT_EQ(conn->preparedRuns().size(), 0u);
}

}  // namespace
