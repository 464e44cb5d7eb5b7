// Objects: creating one object with its monads and feature values (the exact
// statement, and the values read back), changing and dropping objects with the
// monad bounds and the largest object length following, dropping the objects
// within a set of monads, whether an id_d names an object, and reading monads back.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "objecttypes_testing.h"
#include "stratos/storage/sqlite3conn.h"

namespace {

// The same helper serves types and objects: the text is the default value when a type is created
// and the value to store when an object is created or updated.
FeatureInfo value(const std::string& name, FEATURE_TYPE type, const std::string& text) {
  return FeatureInfo(name, "", type, text);
}

// Fixture for objects in a real database file. createWord() gives the type for tests of feature
// values; createRanges() lays out plain objects by id_d and range for the tests of bounds, lengths
// and lookups.
class Objects : public ObjectTypesTest {
 protected:
  // The type word over several ranges with a feature of every kind.
  id_d createWord() {
    return createType("Word", wordFeatures(), kMultipleRangeObjects, kNonUniqueMonads);
  }

  // The order matters: tests replace entries by position, the first being 'freq' and the third
  // 'lemma'. The texts are valid values as well as defaults, so the list can be given to
  // createObject() as it is.
  std::list<FeatureInfo> wordFeatures() const {
    return {value("freq", kFeatureKindInteger, "0"),
            value("surface", kFeatureKindString, ""),
            value("lemma", kFeatureKindString | kFeatureFromSet, ""),
            value("parts", kFeatureKindSetOfMonads, " { } "),
            value("case", m_case_type, "0"),
            value("nums", kFeatureKindListOfInteger, ""),
            value("refs", kFeatureKindListOfID_D, "")};
  }

  // Starts from an empty set, because getSOMForObject() adds to the set it is given.
  SetOfMonads monadsOf(const std::string& type, id_d id, eObjectRangeType range_type) {
    SetOfMonads monads;
    EXPECT_TRUE(db.getSOMForObject(type, id, range_type, monads)) << db.errorMessage();
    return monads;
  }

  // A type of single ranges without features, with objects over the ranges given.
  void createRanges(const std::string& type,
                    const std::vector<std::pair<id_d, std::pair<monad_m, monad_m>>>& objects) {
    createType(type, {}, kSingleRangeObjects, kNonUniqueMonads);
    for (const auto& object : objects) {
      // ASSERT_TRUE leaves just this helper, so the calling test goes on after a failure. Type id
      // 0 will do here, as the objects have no features.
      ASSERT_TRUE(db.createObject(object.first, type, 0,
                                  setOf({{object.second.first, object.second.second}}),
                                  kSingleRangeObjects, {}))
          << db.errorMessage();
    }
  }

  // An enumeration's type id with the kind; the enumeration itself plays no part.
  const FEATURE_TYPE m_case_type = (7 << 16) | kFeatureKindEnum;
};

TEST_F(Objects, CreatedObjectReadsBackWithItsMonadsAndFeatures) {
  const id_d type_id = createWord();
  // 'first_monad' is a computed feature: the 99 given for it is dropped and the column gets 1, the
  // first monad of the object.
  std::list<FeatureInfo> features = {value("freq", kFeatureKindInteger, "-12"),
                                     value("surface", kFeatureKindString, "it's"),
                                     value("lemma", kFeatureKindString | kFeatureFromSet, "amo"),
                                     value("parts", kFeatureKindSetOfMonads, " { 10-12, 15 } "),
                                     value("first_monad", kFeatureKindInteger, "99"),
                                     value("case", m_case_type, "3"),
                                     value("nums", kFeatureKindListOfInteger, " 1 2 "),
                                     value("refs", kFeatureKindListOfID_D, "")};
  ASSERT_TRUE(
      db.createObject(9, "WORD", type_id, setOf({{1, 2}, {5, 5}}), kMultipleRangeObjects, features))
      << db.errorMessage();
  // A second object with the same string shares its string-set row.
  features.front() = value("freq", kFeatureKindInteger, "7");
  ASSERT_TRUE(
      db.createObject(10, "word", type_id, setOf({{3, 3}}), kMultipleRangeObjects, features))
      << db.errorMessage();

  // The columns hold derived forms: last_monad 5 is the end of the last range, stf_lemma is the id
  // of 'amo' in the string set, and first_monad_stf_parts 10 is the first monad of { 10-12, 15 }.
  // Lists of integers keep their text, spaces included.
  EXPECT_EQ(rows("SELECT object_id_d, first_monad, last_monad, monads, stf_freq, stf_surface, "
                 "stf_lemma, stf_parts, first_monad_stf_parts, stf_case, stf_nums, stf_refs "
                 "FROM word_objects ORDER BY object_id_d",
                 12),
            (Rows{{"9", "1", "5", setOf({{1, 2}, {5, 5}}).toCompactString(), "-12", "it's", "1",
                   setOf({{10, 12}, {15, 15}}).toCompactString(), "10", "3", " 1 2 ", ""},
                  {"10", "3", "3", setOf({{3, 3}}).toCompactString(), "7", "it's", "1",
                   setOf({{10, 12}, {15, 15}}).toCompactString(), "10", "3", " 1 2 ", ""}}));
  EXPECT_EQ(rows("SELECT * FROM word_stf_lemma_set", 2), (Rows{{"1", "amo"}}));
  EXPECT_EQ(monadsOf("Word", 9, kMultipleRangeObjects), setOf({{1, 2}, {5, 5}}));
  EXPECT_EQ(bounds(), std::make_pair(1, 5));
  // The length runs from the first monad to the last, gap included: 5 - 1 + 1 = 5, though the
  // object has three monads.
  EXPECT_EQ(largestLength("word", kMultipleRangeObjects), 5);
  EXPECT_TRUE(noTransactionOpen());

  // An empty set of monads as a feature value has the first monad 2100000000.
  features.front() = value("freq", kFeatureKindInteger, "1");
  features.push_back(value("self", kFeatureKindID_D, "0"));  // computed: no column
  *std::next(features.begin(), 3) = value("parts", kFeatureKindSetOfMonads, " { } ");
  ASSERT_TRUE(
      db.createObject(11, "word", type_id, setOf({{30, 30}}), kMultipleRangeObjects, features))
      << db.errorMessage();
  EXPECT_EQ(rows("SELECT stf_parts, first_monad_stf_parts FROM word_objects "
                 "WHERE object_id_d = 11",
                 2),
            (Rows{{"", "2100000000"}}));
  EXPECT_EQ(bounds(), std::make_pair(1, 30));
}

TEST_F(Objects, MonadsReadBackByRangeType) {
  createRanges("phrase", {{1, {4, 8}}});
  createType("token", {}, kSingleMonadObjects, kUniqueFirstMonads);
  ASSERT_TRUE(db.createObject(2, "token", 0, setOf({{6, 6}}), kSingleMonadObjects, {}));

  // Monad 1 is there beforehand and must still be there at the end, as the calls add to the set.
  // The union of 1, 4 to 8 (twice), 6 and nothing is { 1, 4-8 }.
  SetOfMonads monads = setOf({{1, 1}});
  ASSERT_TRUE(db.getSOMForObject("PHRASE", 1, kSingleRangeObjects, monads));
  ASSERT_TRUE(db.getSOMForObject("phrase", 1, kSingleRangeObjects, monads));
  ASSERT_TRUE(db.getSOMForObject("token", 2, kSingleMonadObjects, monads));
  ASSERT_TRUE(db.getSOMForObject("token", 77, kSingleMonadObjects, monads));  // no such object
  EXPECT_EQ(monads, setOf({{1, 1}, {4, 8}}));

  bool exists = false;
  ASSERT_TRUE(db.objectID_DExistsInType(2, "Token", exists));
  EXPECT_TRUE(exists);
  ASSERT_TRUE(db.objectID_DExistsInType(1, "token", exists));
  EXPECT_FALSE(exists);
}

TEST_F(Objects, IdDsAreFoundInWhicheverTypeHoldsThem) {
  createRanges("phrase", {{1, {4, 8}}});
  createRanges("clause", {{2, {1, 9}}});
  bool exists = false;
  id_d type_id = 0;
  ASSERT_TRUE(db.objectID_DExists(2, exists, type_id)) << db.errorMessage();
  EXPECT_TRUE(exists);
  bool found = false;
  std::string name;
  eObjectRangeType range_type = kSingleMonadObjects;
  eMonadUniqueness uniqueness = kUniqueFirstMonads;
  ASSERT_TRUE(db.objectTypeExists(type_id, found, name, range_type, uniqueness));
  EXPECT_EQ(name, "clause");
  ASSERT_TRUE(db.objectID_DExists(3, exists, type_id));
  EXPECT_FALSE(exists);

  // By the id of the type.
  SetOfMonads monads;
  db.clearLocalError();
  // type_id still holds the id of 'clause': the search for 3, which found nothing, did not
  // overwrite it.
  ASSERT_TRUE(db.getMonadsFromID_D(2, type_id, monads));
  EXPECT_EQ(monads, setOf({{1, 9}}));
  // An unknown type is not a failure: the call returns true, leaves the monads from before and
  // adds a note to the error text.
  ASSERT_TRUE(db.getMonadsFromID_D(5, 12345, monads));
  EXPECT_EQ(monads, setOf({{1, 9}}));
  EXPECT_EQ(db.getLocalError(),
            "getMonadsFromID_D: Object type for object with object id_d 5 does not exist.\n\n\n");
}

// Id_ds are the caller's only when no object of any type has one of them: then the
// object id_d sequence is raised past the largest, never lowered, and the largest
// id_d leaves none to draw.
TEST_F(Objects, ClaimedIdDsAreFreeInEveryTypeAndPassTheSequence) {
  // In use are 4 and 9 in 'phrase' and 7 in 'token', so a claim has to look in both tables.
  createRanges("phrase", {{4, {4, 8}}, {9, {1, 2}}});
  createType("token", {}, kSingleMonadObjects, kUniqueFirstMonads);
  ASSERT_TRUE(db.createObject(7, "token", 0, setOf({{6, 6}}), kSingleMonadObjects, {}));
  const struct {
    std::vector<id_d> ids;
    id_d in_use;  // the smallest in use, or NIL
    const char* sequence;  // after the claim
  } cases[] = {
      {{9, 20}, 9, "0"},
      {{1, 7, 9}, 7, "0"},
      {{5, 6, 8}, NIL, "8"},
      {{3}, NIL, "8"},
      {{7}, 7, "8"},
      {{INT32_MAX}, NIL, "2147483647"},
  };
  // The cases build on each other through the sequence. { 9, 20 } meets 9 and leaves it at 0,
  // although 20 is free; { 5, 6, 8 } is free and raises it to 8; { 3 } is free too but below 8, so
  // 8 stays.
  for (const auto& c : cases) {
    // Preset to a value other than NIL, so that a free claim has to write NIL.
    id_d in_use = 1;
    ASSERT_TRUE(db.claimObjectID_Ds(c.ids, in_use)) << db.errorMessage();
    EXPECT_EQ(in_use, c.in_use) << c.ids.front();
    EXPECT_EQ(rows("SELECT sequence_value FROM sequence_0", 1), (Rows{{c.sequence}}))
        << c.ids.front();
  }
  id_d next = NIL;
  EXPECT_FALSE(db.getNextObjectID_D(next));
}

TEST_F(Objects, MonadsOfManyObjectsOneRowPerRange) {
  createType("phrase", {}, kMultipleRangeObjects, kNonUniqueMonads);
  ASSERT_TRUE(db.createObject(3, "phrase", 0, setOf({{1, 2}, {6, 9}}), kMultipleRangeObjects, {}));
  ASSERT_TRUE(db.createObject(4, "phrase", 0, setOf({{4, 4}}), kMultipleRangeObjects, {}));
  ASSERT_TRUE(db.createObject(8, "phrase", 0, setOf({{5, 5}}), kMultipleRangeObjects, {}));
  Table table;
  // The id_ds are asked for as ranges too: 1 to 4 and 6 to 9. Those without an object, such as 1
  // and 7, give no row, and object 3 gives two because it has two ranges.
  ASSERT_TRUE(
      db.getMonadsFromID_Ds(setOf({{1, 4}, {6, 9}}), "Phrase", kMultipleRangeObjects, &table))
      << db.errorMessage();
  EXPECT_EQ(tableRows(table, 3),
            (Rows{{"3", "1", "2"}, {"3", "6", "9"}, {"4", "4", "4"}, {"8", "5", "5"}}));
}

// Whatever runs the id_ds asked for come in, SQLite finds the objects by the key:
// no statement that GET MONADS or GET FEATURES sends reads the whole objects table
// (a SCAN in its query plan). Ranges joined by OR were read so, once per 200.
TEST_F(Objects, ByIdDsTheKeyFindsTheObjects) {
  const id_d type_id =
      createType("word", {value("freq", kFeatureKindInteger, "0")}, kSingleMonadObjects);
  // One transaction for all 150 objects; otherwise each createObject() would commit on its own,
  // which is slow in a file.
  ASSERT_TRUE(db.connection().beginTransaction());
  for (id_d id = 1; id <= 150; ++id) {
    ASSERT_TRUE(db.createObject(id, "word", type_id, setOf({{id, id}}), kSingleMonadObjects,
                                {value("freq", kFeatureKindInteger, std::to_string(id))}))
        << db.errorMessage();
  }
  ASSERT_TRUE(db.connection().commitTransaction());
  const struct {
    const char* what;
    SetOfMonads ids;
  } cases[] = {
      {"runs of two to five", setOf({{3, 4}, {10, 12}, {20, 24}, {30, 31}, {40, 44}})},
      {"single id_ds", setOf({{5, 5}, {7, 7}, {90, 90}})},
      {"one long range", setOf({{1, 140}})},
      {"runs and long ranges", setOf({{2, 3}, {10, 100}, {120, 122}, {149, 260}})},
  };
  // The cast is unchecked and relies on the fixture opening its database through a
  // CheckedConnection, which records the SELECTs sent.
  CheckedConnection& conn = static_cast<CheckedConnection&>(db.connection());
  for (const auto& c : cases) {
    std::vector<std::string> expected;
    for (SOMConstMonadIterator it(c.ids); it.hasNext();) {
      const id_d id = it.next();
      // Objects end at 150, while the last case asks up to 260; the id_ds beyond must give no row.
      // The iterator climbs, so the comparison also demands rows in the order of id_d.
      if (id <= 150) {
        expected.push_back(std::to_string(id));
      }
    }
    conn.clearSelects();
    Table table;
    ASSERT_TRUE(db.getMonadsFromID_Ds(c.ids, "word", kSingleMonadObjects, &table))
        << db.errorMessage();
    std::list<std::list<std::string>> features;
    ASSERT_TRUE(db.getFeatures("word", type_id, kSingleMonadObjects,
                               {value("freq", kFeatureKindInteger, "")}, c.ids, features))
        << db.errorMessage();
    std::vector<std::string> monads_ids;
    for (const std::vector<std::string>& row : tableRows(table, 3)) {
      monads_ids.push_back(row[0]);
    }
    std::vector<std::string> feature_ids;
    for (const std::list<std::string>& row : features) {
      feature_ids.push_back(row.front());
      EXPECT_EQ(row.back(), row.front()) << c.what;
    }
    EXPECT_EQ(monads_ids, expected) << c.what;
    EXPECT_EQ(feature_ids, expected) << c.what;
    // Copied before the plans are asked for, so the loop does not depend on what the connection
    // records meanwhile.
    const std::vector<std::string> selects = conn.selects();
    int read = 0;
    for (const std::string& sql : selects) {
      if (sql.find("FROM word_objects") == std::string::npos) {
        continue;
      }
      ++read;
      // The fourth column of EXPLAIN QUERY PLAN describes the step; SQLite begins it with SCAN for
      // a walk through a whole table and with SEARCH for a lookup by key or index.
      for (const std::vector<std::string>& step : rows("EXPLAIN QUERY PLAN " + sql, 4)) {
        EXPECT_NE(step[3].compare(0, 4, "SCAN"), 0) << c.what << ": " << step[3] << "\n" << sql;
      }
    }
    // One statement at least for the monads and one for the features; without this the loop would
    // pass if it matched nothing.
    EXPECT_GE(read, 2) << c.what;
  }
}

TEST_F(Objects, UpdatedFeaturesReadBack) {
  const id_d type_id = createWord();
  std::list<FeatureInfo> features = wordFeatures();
  ASSERT_TRUE(
      db.createObject(1, "word", type_id, setOf({{1, 1}}), kMultipleRangeObjects, features));
  // 'parts' carries its first monad along: { 7, 9-10 } must also set first_monad_stf_parts to 7.
  // The new string 'sum' gets a row in the string set, and the object stores its id, 2.
  ASSERT_TRUE(db.updateObject(1, "Word", type_id,
                              {value("lemma", kFeatureKindString | kFeatureFromSet, "sum"),
                               value("parts", kFeatureKindSetOfMonads, " { 7, 9-10 } "),
                               value("freq", kFeatureKindInteger, "41")}))
      << db.errorMessage();
  ASSERT_TRUE(
      db.updateObject(2, "word", type_id, {value("freq", kFeatureKindInteger, "5")}));  // no object
  EXPECT_EQ(
      rows("SELECT stf_freq, stf_lemma, stf_parts, first_monad_stf_parts FROM word_objects", 4),
      (Rows{{"41", "2", setOf({{7, 7}, {9, 10}}).toCompactString(), "7"}}));
  // The row of the empty string, stored at creation, stays although no object refers to it any
  // more.
  EXPECT_EQ(rows("SELECT * FROM word_stf_lemma_set ORDER BY id_d", 2),
            (Rows{{"1", ""}, {"2", "sum"}}));
}

TEST_F(Objects, DroppingAnObjectRecomputesBoundsOnlyWhereItLay) {
  // The objects are 3, 9 and 4 monads long (13 - 5 + 1 = 9 for the second), leaving gaps at 4 and
  // from 14 to 19, so the bounds jump when an outer object goes.
  createRanges("word", {{1, {1, 3}}, {2, {5, 13}}, {3, {20, 23}}});
  EXPECT_EQ(bounds(), std::make_pair(1, 23));
  EXPECT_EQ(largestLength("word", kSingleRangeObjects), 9);

  // An object on the last monad: max_m is recomputed; the length of 4 leaves 9.
  ASSERT_TRUE(db.dropObject(3, 0, "Word", kSingleRangeObjects)) << db.errorMessage();
  EXPECT_EQ(bounds(), std::make_pair(1, 13));
  EXPECT_EQ(largestLength("word", kSingleRangeObjects), 9);
  // The longest object: its length stays as an upper bound.
  ASSERT_TRUE(db.dropObject(2, 0, "word", kSingleRangeObjects));
  EXPECT_EQ(bounds(), std::make_pair(1, 3));
  EXPECT_EQ(largestLength("word", kSingleRangeObjects), 9);
  // A missing object: nothing to drop.
  ASSERT_TRUE(db.dropObject(17, 0, "word", kSingleRangeObjects));
  EXPECT_EQ(rows("SELECT object_id_d FROM word_objects", 1), (Rows{{"1"}}));
  ASSERT_TRUE(db.dropObject(1, 0, "word", kSingleRangeObjects));
  // With no objects left the bounds are crossed, the lower at its maximum and the upper at 0, so
  // that the next object created replaces both.
  EXPECT_EQ(bounds(), std::make_pair(MAX_MONAD, 0));
  EXPECT_TRUE(noTransactionOpen());
}

TEST_F(Objects, DroppingWithinMonadsDropsExactlyTheObjectsListed) {
  createRanges("word", {{1, {1, 3}}, {2, {2, 12}}, {3, {5, 6}}, {4, {8, 9}}, {5, {30, 31}}});
  createRanges("other", {{6, {40, 41}}});
  // Monad 7 is missing from the set, which settles object 2: it runs from 2 to 12 across the gap
  // and is not within. Objects 1, 3 and 4 each fit in one range, and object 5 lies outside.
  const SetOfMonads within = setOf({{1, 6}, {8, 12}});
  std::list<id_d> listed;
  ASSERT_TRUE(db.getObjectsWithinMonads(within, "word", kSingleRangeObjects, listed));
  listed.sort();
  EXPECT_EQ(listed, (std::list<id_d>{1, 3, 4}));

  std::list<id_d> dropped;
  testing::internal::CaptureStderr();
  // The call must drop the same objects that getObjectsWithinMonads() listed. It writes its
  // progress to stderr, which is captured so that the trace can be checked; a capture has to be
  // fetched before the next one starts.
  ASSERT_TRUE(db.dropObjectsInMonads(within, "Word", 0, kSingleRangeObjects, dropped))
      << db.errorMessage();
  const std::string trace = testing::internal::GetCapturedStderr();
  dropped.sort();
  EXPECT_EQ(dropped, listed);
  EXPECT_EQ(trace.substr(0, 13), "OT_objects...");
  EXPECT_EQ(trace.substr(trace.size() - 2), "!\n");
  EXPECT_EQ(rows("SELECT object_id_d FROM word_objects ORDER BY object_id_d", 1),
            (Rows{{"2"}, {"5"}}));
  // The bounds and the largest length follow what is left.
  EXPECT_EQ(bounds(), std::make_pair(2, 41));
  EXPECT_EQ(largestLength("word", kSingleRangeObjects), 11);

  // Nothing within, an empty set, a type without objects: no statement, no trace.
  createType("empty", {}, kSingleRangeObjects, kNonUniqueMonads);
  testing::internal::CaptureStderr();
  for (const auto& call : std::vector<std::pair<std::string, SetOfMonads>>{
           {"word", setOf({{13, 29}})}, {"word", SetOfMonads()}, {"empty", setOf({{1, 50}})}}) {
    // Preset so that an id_d added by mistake shows: the call may empty the list or leave it, but
    // may not add to it.
    dropped = {77};
    ASSERT_TRUE(db.dropObjectsInMonads(call.second, call.first, 0, kSingleRangeObjects, dropped));
    EXPECT_TRUE(dropped.empty() || dropped == std::list<id_d>{77});
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  testing::internal::CaptureStderr();
  ASSERT_TRUE(db.dropObjectsInMonads(setOf({{1, 100}}), "word", 0, kSingleRangeObjects, dropped));
  testing::internal::GetCapturedStderr();
  // No word is left, and the length goes back to 0, where dropObject() keeps the old length as an
  // upper bound. The object of 'other' at 40 and 41 is untouched by a drop in 'word'.
  EXPECT_EQ(largestLength("word", kSingleRangeObjects), 0);
  EXPECT_EQ(bounds(), std::make_pair(40, 41));
}

TEST_F(Objects, WithinASetOfManyRangesEveryObjectIsFoundAndDropped) {
  // More ranges than one statement may compare with.
  std::vector<std::pair<id_d, std::pair<monad_m, monad_m>>> objects;
  SetOfMonads within;
  // Even monads are not adjacent, so they stay 1200 ranges of one monad each. Each hundredth gets
  // an object whose id_d is m: object 100 lies on monad 200.
  for (monad_m m = 1; m <= 1200; ++m) {
    within.add(2 * m, 2 * m);
    if (m % 100 == 0) objects.push_back({m, {2 * m, 2 * m}});
  }
  // Monad 2401 is not in the set, so this object has to survive the drop.
  objects.push_back({9999, {2 * 1200 + 1, 2 * 1200 + 1}});
  createRanges("word", objects);
  std::list<id_d> listed;
  ASSERT_TRUE(db.getObjectsWithinMonads(within, "word", kSingleRangeObjects, listed))
      << db.errorMessage();
  listed.sort();
  const std::list<id_d> expected{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
  EXPECT_EQ(listed, expected);
  std::list<id_d> dropped;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(db.dropObjectsInMonads(within, "word", 0, kSingleRangeObjects, dropped))
      << db.errorMessage();
  testing::internal::GetCapturedStderr();
  dropped.sort();
  EXPECT_EQ(dropped, expected);
  EXPECT_EQ(rows("SELECT object_id_d FROM word_objects", 1), (Rows{{"9999"}}));
}

TEST_F(Objects, AStringWithAZeroByteIsRefusedBeforeAnyStatement) {
  const id_d type_id = createWord();
  // The length is given because a string built from the literal alone would end at the zero byte.
  const std::string zero("a\0b", 3);
  // 'surface' is stored in the objects table and 'lemma' through its string set; the check has to
  // come before either.
  for (const char* name : {"surface", "lemma"}) {
    SCOPED_TRACE(name);
    std::list<FeatureInfo> values;
    for (const FeatureInfo& feature : wordFeatures()) {
      // Puts the zero byte into one feature and leaves the others at their defaults, so the
      // message can name just that one.
      values.push_back(value(feature.getName(), feature.getType(),
                             feature.getName() == name ? zero : feature.getDefaultValue()));
    }
    db.clearLocalError();
    EXPECT_FALSE(
        db.createObject(1, "word", type_id, setOf({{1, 1}}), kMultipleRangeObjects, values));
    const std::string text = "The value of feature '" + std::string(name) +
                             "' holds a zero byte, which no stored string can hold.\n\n";
    EXPECT_EQ(db.getLocalError(), "StrataDB::createObject: " + text);
    db.clearLocalError();
    EXPECT_FALSE(db.updateObject(
        1, "word", type_id,
        {value(name, name[0] == 's' ? kFeatureKindString : kFeatureKindString | kFeatureFromSet,
               zero)}));
    EXPECT_EQ(db.getLocalError(), "StrataDB::updateObject: " + text);
  }
  EXPECT_EQ(rows("SELECT object_id_d FROM word_objects", 1), Rows{});
  EXPECT_EQ(rows("SELECT string_value FROM word_stf_lemma_set", 1), Rows{});
}

TEST_F(Objects, FailedStringSetLookupTakesBackTheWholeCall) {
  const id_d type_id = createWord();
  createRanges("phrase", {});
  // Removes the string set behind the layer's back, so the lookup of 'amo' fails after
  // createObject() has begun its transaction.
  exec("DROP TABLE word_stf_lemma_set");
  std::list<FeatureInfo> features = wordFeatures();
  *std::next(features.begin(), 2) = value("lemma", kFeatureKindString | kFeatureFromSet, "amo");
  EXPECT_FALSE(
      db.createObject(1, "word", type_id, setOf({{1, 1}}), kMultipleRangeObjects, features));
  const std::string error = db.getLocalError();
  EXPECT_NE(error.find("StrataDB::createObject: Could not get ID_D from set in object type "
                       "'word' and from feature 'lemma'. failed.\n"),
            std::string::npos)
      << error;
  EXPECT_TRUE(noTransactionOpen());

  // Later work is committed at once: another connection sees it.
  ASSERT_TRUE(db.createObject(2, "phrase", 0, setOf({{4, 5}}), kSingleRangeObjects, {}));
  // A second connection to the file sees committed work alone. Had the failed call left its
  // transaction open, object 2 would be missing here.
  SQLite3StrataConnection other(path, testKey());
  EXPECT_EQ(selectAll(other, "SELECT object_id_d FROM phrase_objects", 1), (Rows{{"2"}}));
  EXPECT_EQ(selectAll(other, "SELECT count(*) FROM word_objects", 1), (Rows{{"0"}}));
}

class ScriptedObjects : public ScriptedDatabase {
 protected:
  // Answers the reads of the monad bounds and of the largest object length.
  void answerBounds() {
    // The answers of a database without objects: lowest monad at its maximum, highest at 0, length
    // 0. Any object created then moves all three.
    conn->answer("SELECT min_m", {{"2100000000"}});
    conn->answer("SELECT max_m", {{"0"}});
    conn->answer("SELECT largest_object_length", {{"0"}});
  }
};

TEST_F(ScriptedObjects, CreateObjectIssuesExactlyTheStatementOfTheExample) {
  answerBounds();
  // A type of single monads has no last_monad or monads column, so the INSERT names first_monad
  // alone.
  ASSERT_TRUE(db.createObject(7, "Word", 65536, setOf({{3, 3}}), kSingleMonadObjects, {}))
      << db.errorMessage();
  const Statements& statements = conn->statements();
  ASSERT_GE(statements.size(), 3u);
  EXPECT_EQ(statements[0], "BEGIN");
  EXPECT_EQ(statements[1], "INSERT INTO word_objects (object_id_d, first_monad)\nVALUES ( 7,3)\n");
  EXPECT_EQ(statements.back(), "COMMIT");
}

TEST_F(ScriptedObjects, EveryKindOfValueInTheStatement) {
  answerBounds();
  // The string set lookup for 'amo' yields id 4, which ends up as the last value of the INSERT.
  conn->answer("_set WHERE", {{"4"}});
  const std::list<FeatureInfo> features = {
      value("Freq", kFeatureKindInteger, "12"),
      value("surface", kFeatureKindString, "it's"),
      value("parts", kFeatureKindSetOfMonads, " { 10-12 } "),
      value("monad_count", kFeatureKindInteger, "1"),
      value("case", 131072 | kFeatureKindEnum, "3"),
      value("nums", kFeatureKindListOfInteger, " 1 2 "),
      value("lemma", kFeatureKindASCII | kFeatureFromSet, "amo")};
  ASSERT_TRUE(
      db.createObject(9, "word", 65536, setOf({{1, 2}, {5, 5}}), kMultipleRangeObjects, features))
      << db.errorMessage();
  // Index 2, after BEGIN and the string set lookup. The computed 'monad_count' is left out, the
  // quote inside the string is doubled, numbers go bare, and a set of monads fills two columns.
  EXPECT_EQ(conn->statements()[2],
            "INSERT INTO word_objects (object_id_d, first_monad,last_monad,monads,stf_freq,"
            "stf_surface,stf_parts,first_monad_stf_parts,stf_case,stf_nums,stf_lemma)\n"
            "VALUES ( 9,1,5,'" +
                setOf({{1, 2}, {5, 5}}).toCompactString() + "',12,'it''s','" +
                setOf({{10, 12}}).toCompactString() + "',10,3,' 1 2 ',4)\n");

  conn->clearRecord();
  // No string set is involved and the object's own monads do not change, so one UPDATE is the
  // whole exchange, without BEGIN, COMMIT or new bounds.
  ASSERT_TRUE(db.updateObject(9, "Word", 65536,
                              {value("freq", kFeatureKindInteger, "-3"),
                               value("parts", kFeatureKindSetOfMonads, " { 10-12 } "),
                               value("self", kFeatureKindID_D, "9")}));
  EXPECT_EQ(conn->statements(),
            Statements{"UPDATE word_objects\nSET stf_freq = -3,\nstf_parts = '" +
                       setOf({{10, 12}}).toCompactString() +
                       "',first_monad_stf_parts=10,\nstf_self = 9\nWHERE object_id_d = 9"});
}

TEST_F(ScriptedObjects, TextsFromOutsideNeverChangeTheStatement) {
  struct Case {
    std::string type;
    FeatureInfo feature;
    std::string text;
  };
  // These values go into the statement without quotes, so they must be integers in full: trailing
  // text, an empty text and a number beyond the range of an id_d are refused. Names of types and
  // features are checked likewise, as they become parts of table and column names.
  const std::vector<Case> cases = {
      {"word", value("freq", kFeatureKindInteger, "1); DROP TABLE word_objects; --"),
       ": The value '1); DROP TABLE word_objects; --' of feature 'freq' is not an integer.\n"},
      {"word", value("case", 131072 | kFeatureKindEnum, "3 OR 1=1"),
       ": The value '3 OR 1=1' of feature 'case' is not an integer.\n"},
      {"word", value("ref", kFeatureKindID_D, "99999999999"),
       ": The value '99999999999' of feature 'ref' is not an integer.\n"},
      {"word", value("freq", kFeatureKindInteger, ""),
       ": The value '' of feature 'freq' is not an integer.\n"},
      {"word", value("x=1,stf_y", kFeatureKindInteger, "1"),
       ": 'x=1,stf_y' is not a name that a table, column or index can carry.\n"},
      {"word_objects; --", value("freq", kFeatureKindInteger, "1"),
       ": 'word_objects; --' is not a name that a table, column or index can carry.\n"},
  };
  for (const Case& c : cases) {
    db.clearLocalError();
    EXPECT_FALSE(
        db.createObject(1, c.type, 65536, setOf({{1, 1}}), kSingleMonadObjects, {c.feature}));
    EXPECT_FALSE(db.updateObject(1, c.type, 65536, {c.feature}));
    // Create and update report the same text after their own names; nothing, not even BEGIN, has
    // been sent by then.
    EXPECT_EQ(db.getLocalError(),
              "StrataDB::createObject" + c.text + "StrataDB::updateObject" + c.text + "\n");
  }
  EXPECT_EQ(conn->statements(), Statements());
  // Kind 6 is unknown, which raises an exception where bad values give false.
  EXPECT_THROW(db.createObject(1, "word", 65536, setOf({{1, 1}}), kSingleMonadObjects,
                               {value("odd", 6, "1")}),
               StratosException);
  EXPECT_EQ(conn->statements(), Statements());
}

TEST_F(ScriptedObjects, StringSetFailureAbortsTheTransactionTheCallBegan) {
  conn->refuse("_set WHERE", "no such table");
  EXPECT_FALSE(db.createObject(1, "word", 65536, setOf({{1, 1}}), kSingleMonadObjects,
                               {value("lemma", kFeatureKindString | kFeatureFromSet, "amo")}));
  EXPECT_EQ(conn->statements().front(), "BEGIN");
  EXPECT_EQ(conn->statements().back(), "ROLLBACK");
  EXPECT_FALSE(conn->inTransaction());

  // Inside the caller's transaction the caller decides.
  ASSERT_TRUE(db.beginTransaction());
  // Leaves the caller's BEGIN out of the record, so the loop checks what the failing call itself
  // sent.
  conn->clearRecord();
  EXPECT_FALSE(db.createObject(1, "word", 65536, setOf({{1, 1}}), kSingleMonadObjects,
                               {value("lemma", kFeatureKindString | kFeatureFromSet, "amo")}));
  EXPECT_TRUE(conn->inTransaction());
  for (const std::string& statement : conn->statements()) {
    EXPECT_NE(statement, "ROLLBACK");
  }
}

TEST_F(ScriptedObjects, FailedStepsAreNamedAndRolledBack) {
  struct Case {
    std::string refused;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"INSERT INTO word_objects", "StrataDB::createObject: Query '\n"},
      {"UPDATE min_m", "StrataDB::createObject: Setting min_m failed.\n"},
      {"UPDATE max_m", "StrataDB::createObject: Setting max_m failed.\n"},
      {"UPDATE object_types",
       "StrataDB::createObject: Setting object type's largest object length failed.\n"},
  };
  for (const Case& c : cases) {
    ScriptedConnection* scripted = new ScriptedConnection();
    TestSQLite3DB layer(std::unique_ptr<StrataConnection>(scripted), "strata", testKey());
    scripted->answer("SELECT min_m", {{"2100000000"}});
    scripted->answer("SELECT max_m", {{"0"}});
    scripted->answer("SELECT largest_object_length", {{"0"}});
    scripted->refuse(c.refused);
    // Monads 3 and 4 change all three stored values: 3 is below 2100000000, 4 is above 0 and the
    // length 2 is above 0. Each refused UPDATE is therefore reached.
    EXPECT_FALSE(layer.createObject(7, "word", 65536, setOf({{3, 4}}), kSingleRangeObjects, {}));
    EXPECT_NE(layer.getLocalError().find(c.text), std::string::npos) << layer.getLocalError();
    EXPECT_EQ(scripted->statements().back(), "ROLLBACK") << c.refused;
  }
}

// The id_ds go as lists of numbers, a long range as a range of its own, so that
// SQLite finds each by the key (see ByIdDsTheKeyFindsTheObjects).
TEST_F(ScriptedObjects, MonadsOfManyIdDsAreAskedTwoHundredRangesAtATime) {
  SetOfMonads ids;
  for (id_d id = 1; id <= 201; ++id) {
    // Even numbers do not merge, so these are 201 ranges: 200 go into the first statement and the
    // last, 402, into a second.
    ids.add(2 * id);
  }
  Table table;
  ASSERT_TRUE(db.getMonadsFromID_Ds(ids, "word", kSingleRangeObjects, &table));
  // { 4 } and { 5-9 } touch and become one range, written out as six numbers.
  ASSERT_TRUE(db.getMonadsFromID_Ds(setOf({{4, 4}, {5, 9}}), "word", kSingleMonadObjects, &table));
  ASSERT_TRUE(db.getMonadsFromID_Ds(SetOfMonads(), "word", kSingleMonadObjects, &table));
  // The limit between the two forms: 64 id_ds are listed one by one, while the 65 from 70 to 134
  // go as a range with a statement of its own, which splits the set into three statements.
  ASSERT_TRUE(db.getMonadsFromID_Ds(setOf({{1, 64}, {70, 134}, {200, 200}}), "word",
                                    kSingleMonadObjects, &table));
  const Statements& statements = conn->statements();
  // 2 + 1 + 0 + 3: the empty set sends nothing.
  ASSERT_EQ(statements.size(), 6u);
  std::string even;
  for (id_d id = 1; id <= 200; ++id) {
    even += std::to_string(2 * id) + (id < 200 ? "," : "");
  }
  std::string sixty_four;
  for (id_d id = 1; id <= 64; ++id) {
    sixty_four += std::to_string(id) + (id < 64 ? "," : "");
  }
  const std::string range_head = "SELECT object_id_d, first_monad, last_monad\nFROM word_objects\n";
  const std::string single_head = "SELECT object_id_d, first_monad\nFROM word_objects\n";
  EXPECT_EQ(statements[0],
            range_head + "WHERE object_id_d IN (" + even + ")\nORDER BY object_id_d");
  EXPECT_EQ(statements[1], range_head + "WHERE object_id_d IN (402)\nORDER BY object_id_d");
  EXPECT_EQ(statements[2],
            single_head + "WHERE object_id_d IN (4,5,6,7,8,9)\nORDER BY object_id_d");
  EXPECT_EQ(statements[3],
            single_head + "WHERE object_id_d IN (" + sixty_four + ")\nORDER BY object_id_d");
  EXPECT_EQ(statements[4],
            single_head + "WHERE object_id_d>=70 AND object_id_d<=134\nORDER BY object_id_d");
  EXPECT_EQ(statements[5], single_head + "WHERE object_id_d IN (200)\nORDER BY object_id_d");
}

}  // namespace
