// Feature values of objects by id_d: rows of texts fetched in batches of twenty
// id_ds, enumeration values by their constant names, and the failure texts.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "checked_connection.h"
#include "stratadb_testing.h"
#include "stratos/storage/sqlite3conn.h"

namespace {

typedef ScriptedConnection::Rows Rows;
typedef std::vector<std::string> Texts;
// One inner list for each object: its id_d, then the feature values in the order in which the
// features were asked for.
typedef std::list<std::list<std::string>> Result;

FeatureInfo feature(const std::string& name, FEATURE_TYPE type) {
  return FeatureInfo(name, "", type, "");
}

// The IN lists of the retrievals the connection was given.
Texts inLists(const ScriptedConnection& conn) {
  Texts out;
  for (const std::string& sql : conn.statements()) {
    // These ten characters mark a retrieval of features. The query that finds out which objects
    // exist begins with "SELECT object_id_d" and is passed over.
    if (sql.compare(0, 10, "SELECT OS.") == 0) {
      size_t open = sql.find("IN  (");
      // The five characters of "IN  (", with its two spaces, are skipped, and the text up to the
      // closing bracket is kept: "IN  (3,1999999)" gives "3,1999999".
      out.push_back(sql.substr(open + 5, sql.find(')', open) - open - 5));
    }
  }
  return out;
}

// Written as the retrievals write it, with commas and no spaces: idList(1, 3) is "1,2,3". A first
// above the last gives an empty text.
std::string idList(int32_t first, int32_t last) {
  std::string text;
  for (int32_t id = first; id <= last; ++id) {
    text += (text.empty() ? "" : ",") + std::to_string(id);
  }
  return text;
}

// Scripts the answers that the tests share: monads from 1 to 1000 and a row for object type 65536.
// Each test adds which objects exist and what the retrievals return.
class ScriptedFeatureValues : public ScriptedDatabase {
 protected:
  ScriptedFeatureValues() {
    conn->answer("SELECT min_m", Rows{{"1"}});
    conn->answer("SELECT max_m", Rows{{"1000"}});
    conn->answer("SELECT object_type_id", Rows{{"65536", "1", "0"}});
  }
};

TEST_F(ScriptedFeatureValues, WithoutFeaturesEveryIdGetsARowAndNoStatementRuns) {
  // The stale row shows that the result is cleared at the start and not appended to.
  Result result{{"stale"}};
  // The id_ds travel in a SetOfMonads, used here simply as a set of integers. With no feature to
  // fetch, their existence is not checked either.
  ASSERT_TRUE(db.getFeatures("word", 65536, kSingleRangeObjects, {}, SetOfMonads(5, 7), result));
  EXPECT_EQ(result, (Result{{"5"}, {"6"}, {"7"}}));
  EXPECT_TRUE(conn->statements().empty());
}

// The id_ds of the ranges given that the objects table answers to have.
Rows existing(const std::vector<std::pair<id_d, id_d>>& ranges) {
  Rows rows;
  for (const auto& range : ranges) {
    for (id_d id = range.first; id <= range.second; ++id) {
      rows.push_back({std::to_string(id)});
    }
  }
  return rows;
}

TEST_F(ScriptedFeatureValues, IdsGoInBatchesOfTwentyInOneStatementEach) {
  // This answer serves one use, for the first call; the next rule serves the second call, which
  // asks for 40 id_ds.
  conn->answer("SELECT object_id_d\nFROM word_objects", existing({{1, 40}, {50, 54}}), 1);
  conn->answer("SELECT object_id_d\nFROM word_objects", existing({{1, 40}}), 1);
  // Object 3 with first monad 30, last monad 31 and value 7. The rule is used up by the first
  // batch, so the later retrievals contribute no rows.
  conn->answer("SELECT OS.", Rows{{"3", "30", "31", "7"}}, 1);
  Result result;
  SetOfMonads ids(1, 40);
  ids.add(50, 54);
  ASSERT_TRUE(db.getFeatures("Word", 65536, kSingleRangeObjects, {feature("case", 0)}, ids, result))
      << db.errorMessage();
  // 45 id_ds make batches of 20, 20 and 5, and the last one is sent although it is not full.
  EXPECT_EQ(inLists(*conn), (Texts{idList(1, 20), idList(21, 40), idList(50, 54)}));
  // The whole database is the window: the restriction alone makes the WHERE.
  EXPECT_EQ(conn->statements()[conn->statements().size() - 1],
            "SELECT OS.object_id_d, OS.first_monad, OS.last_monad, OS.stf_case\n"
            "FROM word_objects OS\n"
            "WHERE  (OS.object_id_d IN  (50,51,52,53,54))");
  // The monads are fetched but are not part of the result.
  EXPECT_EQ(result, (Result{{"3", "7"}}));

  conn->clearRecord();
  ASSERT_TRUE(db.getFeatures("word", 65536, kSingleRangeObjects, {feature("case", 0)},
                             SetOfMonads(1, 40), result));
  // Forty id_ds fill exactly two batches, and no empty third one follows.
  EXPECT_EQ(inLists(*conn).size(), 2u);
  EXPECT_TRUE(result.empty());
}

TEST_F(ScriptedFeatureValues, OnlyTheObjectsThatExistAreAskedFor) {
  conn->answer("SELECT object_id_d\nFROM word_objects", Rows{{"3"}, {"1999999"}});
  conn->answer("SELECT OS.", Rows{{"3", "30", "31", "7"}, {"1999999", "40", "41", "8"}});
  Result result;
  ASSERT_TRUE(db.getFeatures("word", 65536, kSingleRangeObjects, {feature("case", 0)},
                             SetOfMonads(1, 2000000), result))
      << db.errorMessage();
  // Id_d 3 lies in the first batch of twenty and 1999999 in the last of 100000, yet both fit in
  // one retrieval because nothing exists in between.
  EXPECT_EQ(inLists(*conn), Texts{"3,1999999"});
  EXPECT_EQ(result, (Result{{"3", "7"}, {"1999999", "8"}}));
  // Guards against work that grows with the id_ds asked for instead of with the objects that
  // exist.
  EXPECT_LT(conn->statements().size(), 10u);
}

TEST_F(ScriptedFeatureValues, RowsComeByTheBatchesOfTwentyOfTheIdsAskedFor) {
  // A batch is twenty of the id_ds asked, whether or not they exist; within it, rows
  // come by first monad, then id_d. Only the existing ones are fetched, a batch
  // never split between two retrievals.
  const struct {
    SetOfMonads asked;
    std::vector<std::pair<id_d, monad_m>> objects;  // id_d and its monad
    Texts in_lists;
    Texts rows;  // the id_ds of the rows
  } cases[] = {
      {SetOfMonads(1, 21), {{1, 2}, {21, 1}}, {"1,21"}, {"1", "21"}},
      {SetOfMonads(1, 60),
       {{5, 2}, {21, 121}, {22, 122}, {23, 123}, {24, 124}, {25, 125}, {26, 126}, {27, 127},
        {28, 128}, {29, 129}, {30, 130}, {31, 131}, {32, 132}, {33, 133}, {34, 134}, {35, 135},
        {36, 136}, {37, 137}, {38, 138}, {39, 139}, {40, 1}},
       {"5", idList(21, 40)},
       {"5", "40", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "32", "33",
        "34", "35", "36", "37", "38", "39"}},
      // Twenty waiting of two batches go out together when the next id_d begins a
      // third: their rows are put back in batch order.
      {SetOfMonads(1, 60),
       {{11, 101}, {12, 102}, {13, 103}, {14, 104}, {15, 105}, {16, 106}, {17, 107},
        {18, 108}, {19, 109}, {20, 110}, {21, 1}, {22, 2}, {23, 3}, {24, 4}, {25, 5}, {26, 6},
        {27, 7}, {28, 8}, {29, 9}, {30, 10}, {41, 5}},
       {idList(11, 30), "41"},
       {"11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24",
        "25", "26", "27", "28", "29", "30", "41"}},
  };
  for (const auto& c : cases) {
    // The cases share one connection, so the statements of the case before must be forgotten
    // before the IN lists are compared.
    conn->clearRecord();
    Rows existing_ids;
    for (const auto& object : c.objects) {
      existing_ids.push_back({std::to_string(object.first)});
    }
    conn->answer("SELECT object_id_d\nFROM word_objects", existing_ids, 1);
    // Each retrieval answers the objects of its own IN list.
    for (const std::string& in_list : c.in_lists) {
      Rows rows;
      for (const auto& object : c.objects) {
        // The commas around both texts make whole numbers match: ",1," is not found in ",21,",
        // though "1" is found in "21".
        if (("," + in_list + ",").find("," + std::to_string(object.first) + ",") !=
            std::string::npos) {
          const std::string monad = std::to_string(object.second);
          rows.push_back({std::to_string(object.first), monad, monad, "0"});
        }
      }
      // The rule is tied to one exact IN list, so a different split of the id_ds would not get
      // these rows.
      conn->answer("IN  (" + in_list + ")", rows, 1);
    }
    Result result;
    ASSERT_TRUE(
        db.getFeatures("word", 65536, kSingleRangeObjects, {feature("case", 0)}, c.asked, result))
        << db.errorMessage();
    EXPECT_EQ(inLists(*conn), c.in_lists);
    Texts rows;
    for (const std::list<std::string>& row : result) {
      rows.push_back(row.front());
    }
    // In the first case object 21 is at monad 1 and object 1 at monad 2. By monad 21 would lead,
    // but it belongs to the second batch, so 1 comes first.
    EXPECT_EQ(rows, c.rows);
  }
}

TEST_F(ScriptedFeatureValues, AnEmptyIdSetStillLoadsConstantsAndBoundsButSendsNoBatch) {
  conn->answer("FROM enumerations", Rows{{"part_of_speech"}});
  conn->answer("FROM enumeration_constants", Rows{{"noun", "1", "Y"}});
  Result result{{"stale"}};
  // The type holds enumeration id 0x20000, which is 131072, together with low bits. It is the id
  // that makes the call load constants.
  ASSERT_TRUE(db.getFeatures("word", 65536, kSingleRangeObjects, {feature("pos", 0x20000 | 4)},
                             SetOfMonads(), result))
      << db.errorMessage();
  EXPECT_TRUE(result.empty());
  EXPECT_TRUE(inLists(*conn).empty());
  bool constants = false;
  bool bounds = false;
  for (const std::string& sql : conn->statements()) {
    constants = constants || sql.find("FROM enumeration_constants") != std::string::npos;
    bounds = bounds || sql.find("SELECT max_m") != std::string::npos;
  }
  // The constants and the bounds are loaded before the id_ds are looked at, so an empty set does
  // not spare those statements, and a failure in them would still surface.
  EXPECT_TRUE(constants);
  EXPECT_TRUE(bounds);
}

TEST_F(ScriptedFeatureValues, AFailingBatchKeepsTheRowsOfTheEarlierOnes) {
  conn->answer("SELECT object_id_d\nFROM word_objects", existing({{1, 30}}));
  // Thirty objects make two batches: this answers the first one once, and the refusal below then
  // meets the second.
  conn->answer("SELECT OS.", Rows{{"3", "30", "31", "7"}}, 1);
  conn->refuse("SELECT OS.");
  Result result;
  EXPECT_FALSE(db.getFeatures("word", 65536, kSingleRangeObjects, {feature("case", 0)},
                              SetOfMonads(1, 30), result));
  // The result is filled batch by batch and not emptied on failure, so a caller must go by the
  // return value and not by whether there are rows.
  EXPECT_EQ(result, (Result{{"3", "7"}}));
  const std::string sql =
      "SELECT OS.object_id_d, OS.first_monad, OS.last_monad, OS.stf_case\n"
      "FROM word_objects OS\n"
      "WHERE  (OS.object_id_d IN  (" +
      idList(21, 30) + "))";
  EXPECT_EQ(db.getLocalError(), "StrataDB::getInst: Query '\n" + sql +
                                    "\n' failed.\n"
                                    "StrataDB::getFeaturesExec: quering the DB. failed.\n"
                                    "StrataDB::getFeatures: getting features. failed.\n\n"
                                    "scripted refusal");
}

// A plain TEST, since each case needs a connection and a database with rules and caches of their
// own.
TEST(FeatureValues, FailedLookupsBeforeTheBatchesHaveTheirOwnTexts) {
  struct Case {
    std::string refused;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"FROM enumerations",
       "StrataDB::enumExists: Query '\nSELECT enum_name\nFROM enumerations\nWHERE enum_id = "
       "131072\n' failed.\n"
       "loadEnumConstantsIntoCache: Getting enumeration name. failed.\n"
       "getFeatures: Loading enumeration constants into cache failed.\n"},
      {"SELECT max_m",
       "StrataDB::getMax_m: Query '\nSELECT max_m\nFROM max_m\nWHERE dummy_id = 0\n' failed.\n"
       "StrataDB::getAll_m_1: Getting max_m failed.\n"
       "getFeatures: Loading all_m_1 failed.\n"},
  };
  for (const Case& c : cases) {
    // The database takes ownership through the unique_ptr. The raw pointer is kept for scripting
    // and inspection and is valid only while db lives, that is, within one pass.
    ScriptedConnection* conn = new ScriptedConnection();
    TestSQLite3DB db(std::unique_ptr<StrataConnection>(conn), "strata", testKey());
    // Set before the answers, because in the first case the refusal and the answer below share the
    // same text and the refusal has to win.
    conn->refuse(c.refused, "");
    conn->answer("FROM enumerations", Rows{{"part_of_speech"}});
    conn->answer("SELECT min_m", Rows{{"1"}});
    Result result{{"stale"}};
    EXPECT_FALSE(db.getFeatures("word", 65536, kSingleRangeObjects, {feature("pos", 0x20000 | 4)},
                                SetOfMonads(1, 2), result));
    EXPECT_EQ(db.getLocalError(), c.text + "\n") << c.refused;
    // The old rows are gone even though the call failed before any batch was sent.
    EXPECT_TRUE(result.empty());
    EXPECT_TRUE(inLists(*conn).empty());
  }
}

// Over a real database whose statements are checked against the one-statement rule.
class RealFeatureValues : public FreshDatabase {
 protected:
  // The order matters: the enumeration must exist before the object type whose features carry its
  // id, and the type before its objects.
  void SetUp() override {
    FreshDatabase::SetUp();
    ASSERT_TRUE(db.createEnum("part_of_speech", pos)) << db.errorMessage();
    for (const EnumConstInfo& constant :
         {EnumConstInfo("noun", 1, true), EnumConstInfo("verb", 2, false),
          EnumConstInfo("adverb", 3, false)}) {
      ASSERT_TRUE(db.CreateEnumConst(pos, "part_of_speech", constant)) << db.errorMessage();
    }
    const std::list<FeatureInfo> declared{
        FeatureInfo("pos", "", pos | 4, "noun"), FeatureInfo("tags", "", pos | 12, ""),
        FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet, ""),
        FeatureInfo("count", "", 0, "0")};
    ASSERT_TRUE(db.createObjectType("word", declared, kSingleMonadObjects, kNonUniqueMonads, word))
        << db.errorMessage();
    ASSERT_TRUE(db.createObjectType("phrase", {}, kSingleRangeObjects, kNonUniqueMonads, phrase))
        << db.errorMessage();
    // An object of another type, whose id_d the test asks for among the words.
    ASSERT_TRUE(db.createObject(500, "phrase", phrase, SetOfMonads(1, 3), kSingleRangeObjects, {}))
        << db.errorMessage();
    // Objects 1 to 45 at monads 45 down to 1, so that monad order and id order differ.
    for (id_d id = 1; id <= 45; ++id) {
      // A list is stored as numbers with a space around each. Even id_ds get verb and adverb, odd
      // ones an empty list.
      const std::string tags = id % 2 == 0 ? " 2 3 " : "";
      // One monad for each word: object 1 is at monad 45 and object 45 at monad 1.
      ASSERT_TRUE(db.createObject(id, "word", word, SetOfMonads(46 - id, 46 - id),
                                  kSingleMonadObjects,
                                  {FeatureInfo("pos", "", pos | 4, std::to_string(1 + id % 3)),
                                   FeatureInfo("tags", "", pos | 12, tags),
                                   FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet,
                                               "lemma" + std::to_string(id % 4)),
                                   FeatureInfo("count", "", 0, std::to_string(-id))}))
          << db.errorMessage();
    }
  }

  id_d pos = 0;
  id_d word = 0;
  id_d phrase = 0;
};

TEST_F(RealFeatureValues, EnumerationsArePrintedByConstantNameAndBatchesComeInIdOrder) {
  // The order of this list, not that of the declaration, is what the columns of each row are
  // checked against.
  const std::list<FeatureInfo> features{
      FeatureInfo("pos", "", pos | 4, ""), FeatureInfo("tags", "", pos | 12, ""),
      FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet, ""),
      FeatureInfo("count", "", 0, "")};
  Result result;
  SetOfMonads ids(1, 45);
  ids.add(500);  // a phrase, not a word
  ids.add(900);  // no object
  ASSERT_TRUE(db.getFeatures("Word", word, kSingleMonadObjects, features, ids, result))
      << db.errorMessage();
  // One row for each word. The phrase 500 and the unused 900 are left out without an error.
  ASSERT_EQ(result.size(), 45u);
  // Within a batch, objects come in monad order: ids 20 down to 1 first.
  EXPECT_EQ(result.front(),
            (std::list<std::string>{"20", "adverb", " verb adverb ", "lemma0", "-20"}));
  // For 19 the constant is 1 + 19 % 3 = 2, verb, and 19 % 4 gives lemma3. Its empty list is
  // printed as two spaces, not as an empty text.
  std::list<std::string> nineteenth{"19", "verb", "  ", "lemma3", "-19"};
  EXPECT_EQ(*std::next(result.begin()), nineteenth);
  // The last batch holds the words 41 to 45 at monads 5 down to 1, so 41 closes the result.
  EXPECT_EQ(result.back().front(), "41");
}

}  // namespace
