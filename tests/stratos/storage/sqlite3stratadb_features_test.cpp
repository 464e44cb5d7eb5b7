// Adding a feature to an objects table that holds objects and dropping one by
// rebuilding the table with its indices, as the SQLite 3 backend does, through the
// storage layer's addFeature and dropFeature.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "objecttypes_testing.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// A type word with three objects, for adding and dropping features.
class ChangingFeatures : public ObjectTypesTest {
 protected:
  // Each test starts from this same state: an enum whose id lands in pos, the type word with four
  // features, and three objects put straight into its tables. Tests that count rows or compare
  // values rely on exactly these three objects with id_ds 1 to 3.
  void SetUp() override {
    ObjectTypesTest::SetUp();
    ASSERT_TRUE(db.createEnum("part_of_speech", pos)) << db.errorMessage();
    ASSERT_TRUE(db.CreateEnumConst(pos, "part_of_speech", EnumConstInfo("noun", 1, true)));
    ASSERT_TRUE(db.CreateEnumConst(pos, "part_of_speech", EnumConstInfo("verb", 2, false)));
    // The features are picked to get in each other's way. The names a and ab share a beginning, so
    // an index matched by prefix alone would be confused. The feature surface has both a set table
    // and an index, and span takes two columns, stf_span and first_monad_stf_span.
    word = createType(
        "word",
        {FeatureInfo("a", "", kFeatureKindInteger | kFeatureWithIndex, "0"),
         FeatureInfo("ab", "", kFeatureKindInteger | kFeatureWithIndex, "0"),
         FeatureInfo("surface", "", kFeatureKindString | kFeatureFromSet | kFeatureWithIndex, ""),
         FeatureInfo("span", "", kFeatureKindSetOfMonads, " { 1 } ")});
    // The values go in by position: object_id_d, first_monad, last_monad, monads, then the
    // features in the order of createType, with span filling the last two. A change to the feature
    // list above must be matched here. Objects 1 and 3 share set row 1, 'amo', and object 2 points
    // at row 2, 'amas'.
    exec(
        "INSERT INTO word_stf_surface_set VALUES (1, 'amo'); "
        "INSERT INTO word_stf_surface_set VALUES (2, 'amas'); "
        "INSERT INTO word_objects VALUES (1, 1, 1, 'B', 10, 11, 1, 'B', 1); "
        "INSERT INTO word_objects VALUES (2, 2, 4, 'Cz2', 20, 21, 2, 'C', 2); "
        "INSERT INTO word_objects VALUES (3, 5, 5, 'F', 30, 31, 1, 'F', 5)");
    // Error texts pile up in the local error, and later tests check how it begins, so they must
    // start with it empty.
    db.clearLocalError();
  }

  // The values of a column of every object, in id_d order.
  Rows column(const std::string& name) {
    // The name goes into the SQL as it stands, so callers pass the full column name with its stf_
    // prefix, not the feature name.
    return rows("SELECT " + name + " FROM word_objects ORDER BY object_id_d", 1);
  }

  // The type handed to the storage layer comes from a lookup and so is the stored one, not one the
  // test repeats. A missing feature only marks the test as failed; the drop is still tried, and
  // its result is returned.
  bool dropFeature(const std::string& name) {
    Lookup found = lookUp(db, name, word);
    EXPECT_TRUE(found.exists) << name;
    return db.dropFeature("word", name, found.type, word);
  }

  id_d pos = 0;
  id_d word = 0;
};

// The cases run one after another on the same table without a reset, so each addition meets the
// columns of those before it, and the index check at the end covers all seven together.
TEST_F(ChangingFeatures, AddedFeatureGivesEveryObjectItsDefault) {
  struct Case {
    FeatureInfo feature;
    Rows values;  // of the column, and of the first-monad column for a set of monads
  } cases[] = {
      {FeatureInfo("n", "", kFeatureKindInteger, "-7"), {{"-7"}, {"-7"}, {"-7"}}},
      {FeatureInfo("parent", "", kFeatureKindID_D | kFeatureWithIndex, "0"), {{"0"}, {"0"}, {"0"}}},
      {FeatureInfo("quote", "", kFeatureKindString, "it's"), {{"it's"}, {"it's"}, {"it's"}}},
      {FeatureInfo("tags", "", pos | kFeatureKindListOfEnum, ""), {{""}, {""}, {""}}},
      {FeatureInfo("pos", "", pos | kFeatureKindEnum, "verb"), {{"2"}, {"2"}, {"2"}}},
      {FeatureInfo("extent", "", kFeatureKindSetOfMonads, " { 1-3 } "),
       {{"1z2", "1"}, {"1z2", "1"}, {"1z2", "1"}}},
      {FeatureInfo("nothing", "", kFeatureKindSetOfMonads, " { } "),
       {{"", "2100000000"}, {"", "2100000000"}, {"", "2100000000"}}},
  };
  for (const Case& c : cases) {
    const std::string& name = c.feature.getName();
    SCOPED_TRACE(name);
    // The type is called Word here and word in the set-up, so this also shows that the name is
    // matched without regard to case.
    ASSERT_TRUE(db.addFeature("Word", word, c.feature)) << db.errorMessage();
    // A set of monads is the one kind here that fills two columns, and both must get a value in
    // the existing objects. The default { 1-3 } gives the text 1z2 and first monad 1; the empty
    // set has no first monad and gives 2100000000 instead.
    const std::string columns = featureKind(c.feature.getType()) == kFeatureKindSetOfMonads
                                    ? "stf_" + name + ", first_monad_stf_" + name
                                    : "stf_" + name;
    EXPECT_EQ(c.values, rows("SELECT " + columns + " FROM word_objects ORDER BY object_id_d",
                             featureKind(c.feature.getType()) == kFeatureKindSetOfMonads ? 2 : 1));
    // The catalogue keeps the default as it was given, while the column may hold a translated
    // value: for pos it is the name verb here, but 2 in word_objects. The type is stored with its
    // flags, WITH INDEX included, even though no index is made.
    EXPECT_EQ(
        (Rows{{std::to_string(c.feature.getType()), c.feature.getDefaultValue()}}),
        rows("SELECT feature_type_id, default_value FROM features WHERE feature_name = 'stf_" +
                 name + "'",
             2));
  }
  // WITH INDEX makes no index when a feature is added.
  EXPECT_EQ((std::vector<std::string>{"word_stf_a_i", "word_stf_ab_i", "word_stf_surface_i",
                                      "wordo_fm_i"}),
            indicesOn("word_objects"));
  EXPECT_THAT(createText("word_objects"), HasSubstr("stf_n INT NOT NULL  DEFAULT -7"));

  // The cache answers for the new features.
  exec("DELETE FROM features");
  // With the features table emptied just before, a lookup that went to the table would find
  // nothing. This has to stay after the checks that read that table.
  const Lookup quote = lookUp(db, "quote", word);
  EXPECT_TRUE(quote.exists);
  EXPECT_EQ("it's", quote.default_value);
  EXPECT_TRUE(noTransactionOpen());
}

// For a feature stored from a set, the objects hold an id and the string sits in a table of its
// own, so adding one must create that table, enter the default and point every object at it.
TEST_F(ChangingFeatures, AddedFromSetFeatureHoldsTheIdOfItsDefault) {
  ASSERT_TRUE(db.addFeature("word", word,
                            FeatureInfo("lemma", "", kFeatureKindASCII | kFeatureFromSet, "am'o")))
      << db.errorMessage();
  // The join compares strings and leaves the id itself open. An object whose id had no row in the
  // set would drop out of the result, so three rows also prove that no id dangles. The apostrophe
  // in the default checks the quoting.
  EXPECT_EQ((Rows{{"am'o"}, {"am'o"}, {"am'o"}}),
            rows("SELECT S.string_value FROM word_objects O JOIN word_stf_lemma_set S "
                 "ON S.id_d = O.stf_lemma ORDER BY O.object_id_d",
                 1));

  // Dropped and added again with another default: a new set, and no id of the old.
  ASSERT_TRUE(dropFeature("lemma")) << db.errorMessage();
  ASSERT_TRUE(db.addFeature("word", word,
                            FeatureInfo("lemma", "", kFeatureKindASCII | kFeatureFromSet, "amat")))
      << db.errorMessage();
  EXPECT_EQ((Rows{{"amat"}, {"amat"}, {"amat"}}),
            rows("SELECT S.string_value FROM word_objects O JOIN word_stf_lemma_set S "
                 "ON S.id_d = O.stf_lemma ORDER BY O.object_id_d",
                 1));
  // Had the old set table survived the drop, am'o would still be in it beside amat.
  EXPECT_EQ((Rows{{"amat"}}), rows("SELECT string_value FROM word_stf_lemma_set", 1));
}

// The cases fail at different stages: an unknown type, an enum constant that does not exist, a
// default that is not an integer, and a name already taken. After each one the table and the
// catalogue must be as before.
TEST_F(ChangingFeatures, FailedAdditionChangesNothing) {
  const std::string before = createText("word_objects");
  struct Case {
    std::string type;
    FeatureInfo feature;
    std::string text;
  } cases[] = {
      {"ghost", FeatureInfo("n", "", kFeatureKindInteger, "0"),
       "StrataDB::addFeature: : object type ghost did not exist failed.\n"},
      {"word", FeatureInfo("pos", "", pos | kFeatureKindEnum, "adverb"),
       "SQLite3StrataDB::addFeatureToOT_objects: Enum constant with name 'adverb' did not "
       "exist.\nStrataDB::addFeature: addFeatureToOT_objects failed.\n"},
      {"word", FeatureInfo("n", "", kFeatureKindInteger, "0 NOT NULL, x INT"),
       "SQLite3StrataDB::addFeatureToOT_objects: The default value '0 NOT NULL, x INT' is not "
       "an integer.\nStrataDB::addFeature: addFeatureToOT_objects failed.\n"},
      {"word", FeatureInfo("a", "", kFeatureKindInteger, "0"),
       "StrataDB::createFeature: Query '\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The local error accumulates, so without this the second case would find the first one's text
    // at the beginning.
    db.clearLocalError();
    EXPECT_FALSE(db.addFeature(c.type, word, c.feature));
    EXPECT_THAT(db.getLocalError(), StartsWith(c.text));
    EXPECT_EQ(before, createText("word_objects"));
    // Five rows are the four features of the set-up plus self, which every later listing of this
    // type also shows. A sixth would mean that a failed addition had left its catalogue row
    // behind.
    EXPECT_EQ((Rows{{"5"}}), rows("SELECT COUNT(*) FROM features", 1));
    // A transaction left open by one failure would swallow the next case and hide what it does by
    // itself.
    EXPECT_TRUE(noTransactionOpen());
  }
}

// The table is rebuilt twice, first without an integer column and then without a feature that has
// a set table, and what remains is compared after each step.
TEST_F(ChangingFeatures, DroppedFeatureTakesItsColumnsSetRowAndIndexOnly) {
  // Read before the drop, this is all nine columns except stf_a, in table order. It can therefore
  // be compared later with a plain SELECT *, which checks the order of the rebuilt columns as well
  // as their values.
  const Rows kept = rows(
      "SELECT object_id_d, first_monad, last_monad, monads, stf_ab, "
      "stf_surface, stf_span, first_monad_stf_span FROM word_objects "
      "ORDER BY object_id_d",
      8);
  ASSERT_TRUE(dropFeature("A")) << db.errorMessage();
  EXPECT_EQ(
      "CREATE TABLE word_objects (\n"
      "    object_id_d INTEGER PRIMARY KEY NOT NULL,\n"
      "    first_monad INT NOT NULL,\n"
      "    last_monad INT NOT NULL,\n"
      "    monads TEXT NOT NULL,\n"
      "    stf_ab INT NOT NULL ,\n"
      "    stf_surface INT NOT NULL ,\n"
      "    stf_span TEXT NOT NULL ,\n"
      "    first_monad_stf_span INT NOT NULL\n"
      ")",
      createText("word_objects"));
  EXPECT_EQ(kept, rows("SELECT * FROM word_objects ORDER BY object_id_d", 8));
  // The index on stf_ab stays although its column's name begins like stf_a.
  EXPECT_EQ((std::vector<std::string>{"word_stf_ab_i", "word_stf_surface_i", "wordo_fm_i"}),
            indicesOn("word_objects"));
  // The rebuild must not leave its helper table behind, where it would stand in the way of a later
  // one.
  EXPECT_FALSE(tableThere("word_objects_backup"));

  ASSERT_TRUE(dropFeature("SURFACE")) << db.errorMessage();
  EXPECT_FALSE(tableThere("word_stf_surface_set"));
  EXPECT_EQ((std::vector<std::string>{"word_stf_ab_i", "wordo_fm_i"}), indicesOn("word_objects"));
  EXPECT_EQ((Rows{{"stf_ab"}, {"stf_self"}, {"stf_span"}}),
            rows("SELECT feature_name FROM features ORDER BY feature_name", 1));
  const std::string id = std::to_string(word);
  Rows cached;
  for (const auto& row : db.featureCacheRows()) {
    // The cache covers other object types too, so only rows with the id_d of word are kept. Its
    // names come without the stf_ prefix that the features table uses.
    if (row[0] == id) cached.push_back({row[0], row[1]});
  }
  EXPECT_EQ((Rows{{id, "ab"}, {id, "span"}, {id, "self"}}), cached);
  EXPECT_FALSE(lookUp(db, "surface", word).exists);
  EXPECT_EQ((Rows{{"11", "B", "1"}, {"21", "C", "2"}, {"31", "F", "5"}}),
            rows("SELECT stf_ab, stf_span, first_monad_stf_span FROM word_objects "
                 "ORDER BY object_id_d",
                 3));
  EXPECT_TRUE(noTransactionOpen());
}

// The primary key depends on the range type and uniqueness: object_id_d for word, both monads for
// pair, and first_monad alone for token. A rebuild that wrote one fixed key would lose the
// uniqueness of the monads.
TEST_F(ChangingFeatures, RebuildKeepsTheKeyOfEveryRangeType) {
  createType("pair",
             {FeatureInfo("x", "", kFeatureKindInteger | kFeatureWithIndex, "0"),
              FeatureInfo("y", "", kFeatureKindString, "")},
             kSingleRangeObjects, kUniqueFirstAndLastMonads);
  const id_d token = createType("token",
                                {FeatureInfo("x", "", kFeatureKindInteger, "0"),
                                 FeatureInfo("y", "", kFeatureKindListOfID_D, "")},
                                kSingleMonadObjects, kUniqueFirstMonads);
  // Again by position: pair has first_monad 3, last_monad 4, x 7 and y 'a', while token has no
  // last_monad, so its 7 is x and ' 1 ' is y.
  exec(
      "INSERT INTO pair_objects VALUES (1, 3, 4, 7, 'a'); "
      "INSERT INTO token_objects VALUES (2, 3, 7, ' 1 ')");
  bool exists = false;
  id_d pair = 0;
  eObjectRangeType range_type;
  eMonadUniqueness uniqueness;
  ASSERT_TRUE(db.objectTypeExists("pair", exists, pair, range_type, uniqueness));

  ASSERT_TRUE(db.dropFeature("pair", "y", kFeatureKindString, pair)) << db.errorMessage();
  // Here the dropped column stands before one that stays, so y has to move up without taking the
  // value of x.
  ASSERT_TRUE(db.dropFeature("token", "x", kFeatureKindInteger, token)) << db.errorMessage();
  EXPECT_EQ(
      "CREATE TABLE pair_objects (\n    object_id_d INT NOT NULL,\n"
      "    first_monad INT NOT NULL,\n    last_monad INT NOT NULL,\n"
      "    stf_x INT NOT NULL ,\n    PRIMARY KEY (first_monad, last_monad)\n)",
      createText("pair_objects"));
  // Since object_id_d is not the key of this table, it has an index of its own, which must come
  // back together with the one on stf_x.
  EXPECT_EQ((std::vector<std::string>{"pair_stf_x_i", "pairo_id_d_i"}), indicesOn("pair_objects"));
  EXPECT_EQ((Rows{{"1", "3", "4", "7"}}), rows("SELECT * FROM pair_objects", 4));
  EXPECT_EQ(
      "CREATE TABLE token_objects (\n    object_id_d INT NOT NULL,\n"
      "    first_monad INTEGER PRIMARY KEY NOT NULL,\n    stf_y TEXT NOT NULL \n)",
      createText("token_objects"));
  EXPECT_EQ((Rows{{"2", "3", " 1 "}}), rows("SELECT * FROM token_objects", 3));
}

// When a transaction is already open, the drop joins it and neither commits nor aborts it. The
// abort must then bring back the set table, the column and the catalogue entry, and the lookup
// must find the feature again.
TEST_F(ChangingFeatures, DropInsideAnotherTransactionIsTheCallersToUndo) {
  ASSERT_TRUE(db.beginTransaction());
  ASSERT_TRUE(dropFeature("surface")) << db.errorMessage();
  EXPECT_FALSE(noTransactionOpen());
  ASSERT_TRUE(db.abortTransaction());
  EXPECT_TRUE(tableThere("word_stf_surface_set"));
  EXPECT_EQ((Rows{{"1"}, {"2"}, {"1"}}), column("stf_surface"));
  EXPECT_TRUE(lookUp(db, "surface", word).exists);
}

TEST_F(ChangingFeatures, IndexOfAnUnexpectedShapeStopsTheRebuild) {
  // The rebuild has to recreate the indices that stay. This one has a WHERE clause, and it stops
  // the drop of a although it lies on stf_ab.
  exec("CREATE INDEX partial ON word_objects (stf_ab) WHERE stf_ab > 0");
  EXPECT_FALSE(dropFeature("a"));
  EXPECT_THAT(db.getLocalError(),
              StartsWith("SQLite3StrataDB::dropFeatureFromOT_objects: getting indices from object "
                         "type name 'word' failed.\nStrataDB::dropFeature: "
                         "dropFeatureFromOT_objects failed.\n"));
  EXPECT_EQ((Rows{{"10"}, {"20"}, {"30"}}), column("stf_a"));
  EXPECT_FALSE(tableThere("word_objects_backup"));
  EXPECT_TRUE(noTransactionOpen());
}

// A rebuild writes the names of the features that stay into new SQL, and those names come from the
// database file. One that is not an identifier must be refused before a statement is built from
// it.
TEST(CraftedCatalogue, AFeatureNameThatIsNoIdentifierStopsTheRebuildBeforeAnySQL) {
  // A plain file, whose connection would attach another file if asked to.
  TempFolder folder;
  const std::string path = folder.file("crafted.db");
  // Column declarations are written in lower case, and so is the path in them.
  const std::filesystem::path chosen = str_tolower(folder.path().string()) + "-chosen";
  // The folder must exist, otherwise the missing file checked at the end could be explained by a
  // missing folder.
  std::filesystem::create_directories(chosen);
  const std::string attached = (chosen / "chosen.db").string();
  ObjectTypesDB db(checkedConnection(), "strata", "");
  ASSERT_TRUE(db.createDatabase(path, "")) << db.errorMessage();
  id_d word = 0;
  ASSERT_TRUE(db.createObjectType("word", {FeatureInfo("a", "", kFeatureKindInteger, "0")},
                                  kSingleMonadObjects, kNonUniqueMonads, word));
  ASSERT_TRUE(db.createObject(1, "word", word, SetOfMonads(1, 1), kSingleMonadObjects,
                              {FeatureInfo("a", "", kFeatureKindInteger, "5")}));
  // The text starts with the stf_ prefix, so it passes for a stored feature name; the rest would
  // close a CREATE TABLE and go on with statements of its own. The error below quotes it from its
  // fifth character, without the prefix.
  const std::string crafted =
      "stf_b INT NOT NULL);ATTACH DATABASE '" + attached + "' AS chosen;COMMIT;CREATE TABLE x (y";
  ASSERT_TRUE(db.connection().execCommand("INSERT INTO features VALUES (" + std::to_string(word) +
                                          ", " + db.escapeStringForSQL(crafted) +
                                          ", 0, '0', 'N')"));
  // A second database object on the same file reads the catalogue with the added row, independent
  // of anything the first one has cached.
  TestSQLite3DB reader(checkedConnection(), "strata", "");
  ASSERT_TRUE(reader.useDatabase(path, ""));

  // The feature to drop, a, is an ordinary one. The refusal is due to the other feature, which the
  // rebuild would have carried over.
  EXPECT_FALSE(reader.dropFeature("word", "a", kFeatureKindInteger, word));
  EXPECT_EQ(reader.getLocalError(),
            "SQLite3StrataDB::dropFeatureFromOT_objects: '" + crafted.substr(4) +
                "' is not a name that a table, column or index can carry.\n"
                "StrataDB::dropFeature: dropFeatureFromOT_objects failed.\n\n");
  EXPECT_FALSE(std::filesystem::exists(attached));
  EXPECT_EQ(selectAll(reader.connection(), "SELECT object_id_d, stf_a FROM word_objects", 2),
            (Rows{{"1", "5"}}));
  EXPECT_EQ(selectAll(reader.connection(),
                      "SELECT name FROM sqlite_master WHERE name LIKE '%backup%' OR name = 'x'", 1),
            Rows{});
  // This folder lies beside the temporary one, not inside it, so it is removed by hand.
  std::filesystem::remove_all(chosen);
}

}  // namespace
