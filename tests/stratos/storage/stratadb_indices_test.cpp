// Indices: the general create and drop operations, and creating and dropping all
// indices of an object type by the names that stored databases carry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "objecttypes_testing.h"

namespace {

using ::testing::StartsWith;

typedef ObjectTypesTest Indices;

// The number paired with each column is a length; both 20 and 0 disappear from the statement. The
// second CREATE fails in SQLite, whose message follows the layer's own text after a newline.
TEST_F(Indices, CreateIndexJoinsItsColumnsAndLeavesTheLengthOut) {
  exec("CREATE TABLE pairs (a INT, b INT)");
  ASSERT_TRUE(db.createIndex("pairs_i", "pairs",
                             std::list<std::pair<std::string, uint32_t>>{{"a", 20}, {"b", 0}}));
  EXPECT_EQ("CREATE INDEX pairs_i\nON pairs\n(a, b)\n", createText("pairs_i"));

  EXPECT_FALSE(db.createIndex("pairs_i", "pairs", std::list<std::string>{"a"}));
  EXPECT_THAT(db.getLocalError(),
              StartsWith("StrataDB::createIndex: Query '\nCREATE INDEX pairs_i\nON pairs\n(a)\n"
                         "\n' failed.\n\nindex pairs_i already exists"));

  EXPECT_TRUE(db.dropIndex("pairs_i", "pairs"));
  EXPECT_TRUE(indicesOn("pairs").empty());
  db.clearLocalError();
  // The layer adds no text of its own to a failed drop, so the result starts with the newline that
  // separates its texts from SQLite's.
  EXPECT_FALSE(db.dropIndex("pairs_i", "pairs"));
  EXPECT_THAT(db.getLocalError(), StartsWith("\nno such index: pairs_i"));
}

// Of 1030 characters the first 1015 stay, then an underscore and eight more characters bring the
// name to 1024. dropIndex() must shorten the same way, or the long name would not find its index.
// A name of exactly 1024 characters is left alone.
TEST_F(Indices, NamesLongerThanTheLimitAreShortened) {
  exec("CREATE TABLE pairs (a INT)");
  const std::string long_name(1030, 'i');
  ASSERT_TRUE(db.createIndex(long_name, "pairs", std::list<std::string>{"a"}));
  const std::vector<std::string> names = indicesOn("pairs");
  ASSERT_EQ(1u, names.size());
  EXPECT_EQ(1024u, names[0].size());
  EXPECT_EQ(std::string(1015, 'i') + "_", names[0].substr(0, 1016));
  EXPECT_TRUE(db.dropIndex(long_name, "pairs"));
  EXPECT_TRUE(indicesOn("pairs").empty());

  const std::string at_limit(1024, 'j');
  ASSERT_TRUE(db.createIndex(at_limit, "pairs", std::list<std::string>{"a"}));
  EXPECT_EQ((std::vector<std::string>{at_limit}), indicesOn("pairs"));
}

// A bad name is refused before a statement is run, be it a column or the index, on creation or on
// drop. The three texts accumulate in the order of the calls, and no SQLite text follows them.
TEST_F(Indices, NamesThatAreNoIdentifiersRunNoSQL) {
  exec("CREATE TABLE pairs (a INT)");
  EXPECT_FALSE(db.createIndex("i", "pairs", std::list<std::string>{"a); DROP TABLE pairs; --"}));
  EXPECT_FALSE(db.createIndex("i ON pairs (a); --", "pairs", std::list<std::string>{"a"}));
  EXPECT_FALSE(db.dropIndex("i; DROP TABLE pairs", "pairs"));
  EXPECT_EQ(
      "StrataDB::createIndex: 'a); DROP TABLE pairs; --' is not a name that a table, "
      "column or index can carry.\n"
      "StrataDB::createIndex: 'i ON pairs (a); --' is not a name that a table, column or "
      "index can carry.\n"
      "StrataDB::dropIndex: 'i; DROP TABLE pairs' is not a name that a table, column or "
      "index can carry.\n\n",
      db.getLocalError());
  EXPECT_TRUE(tableThere("pairs"));
  EXPECT_TRUE(indicesOn("pairs").empty());
}

// gender carries the index flag but its type has bits from 0x20000 up, so it gets no index, and
// plain lacks the flag. With unique first and last monads the list has wordo_id_d_i and no
// wordo_fm_i, unlike the type of the next test.
TEST_F(Indices, FeatureIndicesOnlyForWithIndexBelowTheEnumerationBits) {
  createType(
      "word",
      {FeatureInfo("lemma", "", kFeatureKindString | kFeatureWithIndex, ""),
       FeatureInfo("surface", "", kFeatureKindString | kFeatureFromSet | kFeatureWithIndex, ""),
       FeatureInfo("n", "", kFeatureKindInteger | kFeatureWithIndex, "0"),
       FeatureInfo("parent", "", kFeatureKindID_D | kFeatureWithIndex, "0"),
       FeatureInfo("gender", "", 0x20000 | kFeatureKindEnum | kFeatureWithIndex, "m"),
       FeatureInfo("plain", "", kFeatureKindString, "")},
      kSingleRangeObjects, kUniqueFirstAndLastMonads);
  EXPECT_EQ((std::vector<std::string>{"word_stf_lemma_i", "word_stf_n_i", "word_stf_parent_i",
                                      "word_stf_surface_i", "wordo_id_d_i"}),
            indicesOn("word_objects"));

  std::string table;
  std::string index;
  getFeatureIndexName("Word", "Surface", table, index);
  EXPECT_EQ("word_objects", table);
  EXPECT_EQ("word_stf_surface_i", index);
}

// The progress lines repeat the name as the caller spelt it, so Word and word differ there though
// both reach the same table. Creation restores the feature index and the monad index.
TEST_F(Indices, DroppedAndCreatedAgainByObjectType) {
  createType("word", {FeatureInfo("lemma", "", kFeatureKindString | kFeatureWithIndex, "")});
  testing::internal::CaptureStderr();
  ASSERT_TRUE(db.dropIndicesOnObjectType("Word"));
  EXPECT_TRUE(indicesOn("word_objects").empty());
  // Nothing left to drop is no failure; the missing monad index is noted.
  ASSERT_TRUE(db.dropIndicesOnObjectType("word"));
  ASSERT_TRUE(db.createIndicesOnObjectType("word"));
  EXPECT_EQ(
      "Dropping indices on Word_objects...!\nDropping indices on word_objects...!\n"
      "Creating indices on word_objects...!\n",
      testing::internal::GetCapturedStderr());
  EXPECT_EQ((std::vector<std::string>{"word_stf_lemma_i", "wordo_fm_i"}),
            indicesOn("word_objects"));
  EXPECT_NE(std::string::npos,
            db.getLocalError().find("StrataDB::dropIndicesOnOTObjects: Dropping monad index on "
                                    "OT_objects. failed.\n"));
}

// The monad index comes first and its failure ends the work, so no text mentions the feature
// index. The call still returns true; a caller has to read the local error to notice.
TEST_F(Indices, CreatingExistingIndicesStopsAtTheMainIndexButSucceeds) {
  createType("word", {FeatureInfo("lemma", "", kFeatureKindString | kFeatureWithIndex, "")});
  testing::internal::CaptureStderr();
  EXPECT_TRUE(db.createIndicesOnObjectType("word"));
  testing::internal::GetCapturedStderr();
  EXPECT_THAT(db.getLocalError(),
              StartsWith("StrataDB::createIndex: Query '\nCREATE INDEX wordo_fm_i\nON "
                         "word_objects\n(first_monad)\n\n' failed.\n\n"));
  EXPECT_EQ(std::string::npos, db.getLocalError().find("word_stf_lemma_i"));
}

// The range type is looked up before the progress line is printed, which is why stderr stays empty
// for a type that does not exist.
TEST_F(Indices, MissingTypeIsReported) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(db.createIndicesOnObjectType("ghost"));
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_EQ(
      "StrataDB::createIndicesOnObjectType: getting range type of object type ghost "
      "failed.\n\n",
      db.getLocalError());
  db.clearLocalError();
  EXPECT_FALSE(db.dropIndicesOnOTObjects("ghost"));
  EXPECT_EQ("StrataDB::dropIndicesOnOTObjects: finding object type ghost failed.\n\n",
            db.getLocalError());
}

}  // namespace
