// Features: looking them up (the built-in monads, the computed monad features and
// declared features) through the feature cache and the catalogue, and declaring
// features.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "objecttypes_testing.h"
#include "thrown_text.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Tests feature lookup and feature changes at two levels. The scripted tests run the layer over a
// connection that records its statements and returns prepared rows, which shows when the catalogue
// is read and when the cache answers. The others work on a real SQLite database and compare table
// definitions, rows, indices and the cache after features are created, added or dropped. A lookup
// first settles the built-in names, then asks the cache and the catalogue, so tests of the cache
// empty the features table to make sure that no row there can answer. Changes are also checked for
// the transaction state they leave behind.
typedef ObjectTypesTest Features;

// What featureExists answers.
struct Lookup {
  bool ok = false;
  bool exists = false;
  // The type -1 and the text "unset" are marks that a lookup should overwrite only when it finds
  // the feature; the tests of missing features rely on seeing them again.
  FEATURE_TYPE type = -1;
  std::string default_value = "unset";
  bool computed = false;
};

// The fields are passed by reference, so whatever featureExists leaves alone keeps its starting
// value.
Lookup lookUp(StrataDB& db, const std::string& name, id_d object_type_id) {
  Lookup found;
  found.ok = db.featureExists(name, object_type_id, found.exists, found.type, found.default_value,
                              found.computed);
  return found;
}

std::vector<std::string> namesOf(const std::list<FeatureInfo>& features) {
  std::vector<std::string> names;
  for (const FeatureInfo& feature : features) {
    names.push_back(feature.getName());
  }
  return names;
}

// The layer over a scripted connection, so that the statements it runs are seen.
typedef ScriptedLayer<ObjectTypesDB> ScriptedFeatures;

TEST_F(ScriptedFeatures, MonadsIsAnsweredWithoutSQLForAnyType) {
  // No answer is scripted for this type id, and the empty statement record shows that the type
  // itself is not checked either.
  const Lookup found = lookUp(db, "MONADS", 999 << 16);
  EXPECT_TRUE(found.ok);
  EXPECT_TRUE(found.exists);
  EXPECT_EQ(kSetOfMonads, found.type);
  EXPECT_EQ(" { 1 } ", found.default_value);
  EXPECT_FALSE(found.computed);
  EXPECT_TRUE(conn->statements().empty());
}

TEST_F(ScriptedFeatures, ComputedMonadFeaturesOfMonadsNeedNoSQL) {
  for (const char* name :
       {"first_monad", "Last_Monad(MONADS)", "monad_count()", "monad_set_length(monads)"}) {
    SCOPED_TRACE(name);
    // Case does not matter, and a missing parameter, an empty one and "monads" all mean the monads
    // of the object. Only then can the answer be given without looking up a parameter.
    const Lookup found = lookUp(db, name, 999 << 16);
    EXPECT_TRUE(found.ok);
    EXPECT_TRUE(found.exists);
    EXPECT_EQ(kInteger, found.type);
    EXPECT_EQ("1", found.default_value);
    EXPECT_TRUE(found.computed);
  }
  EXPECT_TRUE(conn->statements().empty());
}

TEST_F(ScriptedFeatures, CatalogueIsReadOnceThenTheCacheAnswers) {
  // Two answers are needed because the first lookup of a type runs two statements: one for the
  // feature asked for, then one that loads all features of the type into the cache.
  conn->answer("AND feature_name = 'stf_gender'", {{"131076", "m", "N"}});
  conn->answer(
      "ORDER BY feature_type_id",
      {{"stf_n", "0", "0", "N"}, {"stf_self", "3", "0", "Y"}, {"stf_gender", "131076", "m", "N"}});
  // The name is put in lower case and given the prefix stf_ before it reaches the catalogue, so
  // "Gender" is searched as 'stf_gender'.
  const Lookup gender = lookUp(db, "Gender", 65536);
  EXPECT_TRUE(gender.ok);
  EXPECT_TRUE(gender.exists);
  EXPECT_EQ(131076, gender.type);
  EXPECT_EQ("m", gender.default_value);
  EXPECT_FALSE(gender.computed);
  EXPECT_EQ((std::vector<std::string>{"SELECT feature_type_id, default_value, computed\n"
                                      "FROM features\n"
                                      "WHERE object_type_id = 65536\n"
                                      "      AND feature_name = 'stf_gender'",
                                      "SELECT feature_name, feature_type_id, default_value, "
                                      "computed\nFROM features\nWHERE object_type_id = 65536\n"
                                      "ORDER BY feature_type_id"}),
            conn->statements());
  // The integer type 0 is kept as "nil".
  EXPECT_EQ((Rows{{"65536", "n", "nil", "0", "0"},
                  {"65536", "self", "3", "0", "1"},
                  {"65536", "gender", "131076", "m", "0"}}),
            tableRows(db.featureCache(), 5));

  // The record is cleared so that the last check covers only the lookups from here on.
  conn->clearRecord();
  const Lookup n = lookUp(db, "N", 65536);
  EXPECT_TRUE(n.exists);
  // The "nil" in the cache is turned back into type 0 on the way out.
  EXPECT_EQ(kInteger, n.type);
  const Lookup self = lookUp(db, "self", 65536);
  EXPECT_TRUE(self.computed);
  // One entry is already in the list, to show that getFeaturesForObjectType appends and does not
  // clear what the caller passed.
  std::list<FeatureInfo> features{FeatureInfo("kept", "", kInteger, "0")};
  ASSERT_TRUE(db.getFeaturesForObjectType(65536, features));
  EXPECT_EQ((std::vector<std::string>{"kept", "n", "self", "gender"}), namesOf(features));
  EXPECT_EQ(131076, features.back().getType());
  EXPECT_TRUE(conn->statements().empty());
}

TEST_F(ScriptedFeatures, MissingFeatureStillLoadsTheType) {
  conn->answer("ORDER BY feature_type_id", {{"stf_self", "3", "0", "Y"}});
  // "foo" is no computed monad feature, so the whole text with its parentheses is searched as an
  // ordinary name.
  const Lookup found = lookUp(db, "foo(bar)", 65536);
  EXPECT_TRUE(found.ok);
  EXPECT_FALSE(found.exists);
  // A missing feature is a successful lookup: ok is true, and type and default keep their starting
  // marks.
  EXPECT_EQ(-1, found.type);
  EXPECT_EQ("unset", found.default_value);
  ASSERT_EQ(2u, conn->statements().size());
  EXPECT_THAT(conn->statements()[0], HasSubstr("AND feature_name = 'stf_foo(bar)'"));
  // The second statement ran although the first found nothing, so the cache now holds the other
  // features of the type.
  EXPECT_EQ((Rows{{"65536", "self", "3", "0", "1"}}), tableRows(db.featureCache(), 5));
}

TEST_F(ScriptedFeatures, ReadFailuresAreReported) {
  struct Case {
    const char* name;
    void (*script)(ScriptedConnection&);
    const char* text;
  } cases[] = {
      {"refused", [](ScriptedConnection& c) { c.refuse("ORDER BY"); },
       "StrataDB::getFeaturesForObjectType: Query '\nSELECT feature_name, feature_type_id, "
       "default_value, computed\nFROM features\nWHERE object_type_id = 65536\nORDER BY "
       "feature_type_id\n' failed.\n"},
      {"null",
       [](ScriptedConnection& c) {
         c.answer("ORDER BY", {{"stf_a", std::nullopt, "", "N"}});
       },
       "StrataDB::getFeaturesForObjectType: NULL VALUE EXCEPTION.\n"},
      {"short row",
       [](ScriptedConnection& c) {
         c.answer("ORDER BY", {{"stf_a", "0"}});
       },
       "StrataDB::getFeaturesForObjectType: accessTuple() failed.\n"},
      {"step",
       [](ScriptedConnection& c) {
         c.failStepAfter("ORDER BY", {{"stf_a", "0", "", "N"}});
       },
       "StrataDB::getFeaturesForObjectType: getNextTuple() failed.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The layer takes ownership of the connection. The raw pointer is kept for scripting and
    // inspection and must not be used after the layer is gone, which is why both live inside the
    // loop body.
    auto* scripted = new ScriptedConnection();
    ObjectTypesDB layer(std::unique_ptr<StrataConnection>(scripted), "strata", testKey());
    c.script(*scripted);
    std::list<FeatureInfo> features;
    EXPECT_FALSE(layer.getFeaturesForObjectType(65536, features));
    EXPECT_THAT(layer.getLocalError(), StartsWith(c.text));
    // Whichever step failed, no row may stay open on the connection, or the next statement would
    // start on an unfinished one.
    EXPECT_FALSE(scripted->hasRow());
  }

  // The same null now sits in the query for a single feature, which featureExists reads itself and
  // reports under its own name.
  conn->answer("AND feature_name", {{"0", std::nullopt, "N"}});
  EXPECT_FALSE(lookUp(db, "a", 65536).ok);
  EXPECT_THAT(db.getLocalError(), StartsWith("StrataDB::featureExists: NULL VALUE EXCEPTION.\n"));
}

TEST_F(Features, ComputedMonadFeaturesNeedASetOfMonadsParameter) {
  // The type of f carries an extra flag, so the parameter check has to compare the kind of the
  // type and not the whole number.
  const id_d word = createType("word", {FeatureInfo("f", "", kSetOfMonads | kWithIndex, " { 1 } "),
                                        FeatureInfo("g", "", kInteger, "0")});
  for (const char* name : {"first_monad(f)", "monad_count(F)", "MONAD_SET_LENGTH(f)"}) {
    SCOPED_TRACE(name);
    const Lookup found = lookUp(db, name, word);
    EXPECT_TRUE(found.exists);
    EXPECT_EQ(kInteger, found.type);
    EXPECT_EQ("1", found.default_value);
    EXPECT_TRUE(found.computed);
  }
  // The error text ends with a newline of its own, so a lone newline means that nothing was
  // reported. The messages below end in two for the same reason.
  EXPECT_EQ("\n", db.getLocalError());

  // g exists but is an integer, h does not exist; both give the same message. The call itself
  // still succeeds and only exists is false, so a caller has to look at both results.
  for (const char* name : {"last_monad(g)", "last_monad(h)"}) {
    SCOPED_TRACE(name);
    db.clearLocalError();
    const Lookup found = lookUp(db, name, word);
    EXPECT_TRUE(found.ok);
    EXPECT_FALSE(found.exists);
    EXPECT_EQ("StrataDB::featureExists: parameter1 of " + std::string(name) +
                  " did not exist, or was not a set of monads.\n\n",
              db.getLocalError());
  }
}

TEST_F(Features, MalformedNamesThrow) {
  // A second pair of parentheses after a computed name throws, unlike "foo(bar)" above, which is
  // merely not found.
  EXPECT_EQ("StratosException:stratadb:3538:Unknown feature name structure: first_monad(a)(b)",
            thrownText([&] { lookUp(db, "first_monad(a)(b)", 65536); }));
  // These names have nothing outside or between the parentheses, so splitting them yields no part
  // that could be a name.
  for (const char* name : {"", "()", ")("}) {
    SCOPED_TRACE(name);
    EXPECT_EQ("StratosException:stratadb:3528:Unknown result from split_string.",
              thrownText([&] { lookUp(db, name, 65536); }));
  }
}

TEST_F(Features, TypeWithoutSuchIdHasNoFeatures) {
  std::list<FeatureInfo> features{FeatureInfo("kept", "", kInteger, "0")};
  // An unknown type is no failure: the call returns true and leaves the list as it was.
  ASSERT_TRUE(db.getFeaturesForObjectType(12 << 16, features));
  EXPECT_EQ((std::vector<std::string>{"kept"}), namesOf(features));
}

TEST_F(Features, AddingToTheCacheIgnoresCase) {
  db.addFeatureToCache(65536, "Gender", 4, "m", false);
  // This differs from the first call only in case, so it is ignored as a whole: the spelling,
  // type, default and computed flag of the first call stay. Under another type id the same name is
  // a row of its own.
  db.addFeatureToCache(65536, "gender", 0, "f", true);
  db.addFeatureToCache(131072, "gender", 0, "f", true);
  EXPECT_EQ((Rows{{"65536", "Gender", "4", "m", "0"}, {"131072", "gender", "nil", "f", "1"}}),
            tableRows(db.featureCache(), 5));
}

TEST_F(Features, CreateFeatureWritesTheRowTheSetAndTheCache) {
  const id_d word = createType("word", {});
  db.clearLocalError();
  ASSERT_TRUE(db.createFeature("Word", word, FeatureInfo("Quote", "", kString, "it's")));
  ASSERT_TRUE(db.createFeature("word", word, FeatureInfo("head", "", kAscii | kFromSet, "a")));
  // The from-set flag matters only for strings. For this integer it is kept in the catalogue,
  // giving type 512, but no set table is made; for head it gives 514 and a table.
  ASSERT_TRUE(db.createFeature("word", word, FeatureInfo("n", "", kInteger | kFromSet, "0")));
  EXPECT_EQ((Rows{{"stf_head", "514", "a", "N"},
                  {"stf_n", "512", "0", "N"},
                  {"stf_quote", "1", "it's", "N"},
                  {"stf_self", "3", "0", "Y"}}),
            rows("SELECT feature_name, feature_type_id, default_value, computed FROM features "
                 "ORDER BY feature_name",
                 4));
  EXPECT_TRUE(tableThere("word_stf_head_set"));
  EXPECT_FALSE(tableThere("word_stf_n_set"));
  EXPECT_FALSE(tableThere("word_stf_quote_set"));

  // The second "head" has another type and default, yet the name alone makes the insert fail.
  EXPECT_FALSE(db.createFeature("word", word, FeatureInfo("head", "", kAscii, "b")));
  EXPECT_THAT(db.getLocalError(), StartsWith("StrataDB::createFeature: Query '\nINSERT INTO "
                                             "features (\n"));

  // The cache answers without the catalogue.
  exec("DELETE FROM features");
  const Lookup quote = lookUp(db, "QUOTE", word);
  EXPECT_TRUE(quote.exists);
  EXPECT_EQ("it's", quote.default_value);
}

// A type word with three objects, for adding and dropping features.
class ChangingFeatures : public ObjectTypesTest {
 protected:
  void SetUp() override {
    // The base class opens the database, so it has to run before the enumeration and the type are
    // created.
    ObjectTypesTest::SetUp();
    ASSERT_TRUE(db.createEnum("part_of_speech", pos)) << db.errorMessage();
    ASSERT_TRUE(db.CreateEnumConst(pos, "part_of_speech", EnumConstInfo("noun", 1, true)));
    ASSERT_TRUE(db.CreateEnumConst(pos, "part_of_speech", EnumConstInfo("verb", 2, false)));
    // The name a is a prefix of ab on purpose: dropping a must not touch the column or index of
    // ab.
    word = createType("word", {FeatureInfo("a", "", kInteger | kWithIndex, "0"),
                               FeatureInfo("ab", "", kInteger | kWithIndex, "0"),
                               FeatureInfo("surface", "", kString | kFromSet | kWithIndex, ""),
                               FeatureInfo("span", "", kSetOfMonads, " { 1 } ")});
    // The values follow the table's column order: id, first monad, last monad, monads, a, ab, the
    // id of the surface in its set table, span and the first monad of span. Objects 1 and 3 share
    // surface 1, 'amo'.
    exec(
        "INSERT INTO word_stf_surface_set VALUES (1, 'amo'); "
        "INSERT INTO word_stf_surface_set VALUES (2, 'amas'); "
        "INSERT INTO word_objects VALUES (1, 1, 1, 'B', 10, 11, 1, 'B', 1); "
        "INSERT INTO word_objects VALUES (2, 2, 4, 'Cz2', 20, 21, 2, 'C', 2); "
        "INSERT INTO word_objects VALUES (3, 5, 5, 'F', 30, 31, 1, 'F', 5)");
    // Later tests compare the start of the error text, so messages from the setup must not remain
    // in it.
    db.clearLocalError();
  }

  // The values of a column of every object, in id_d order.
  Rows column(const std::string& name) {
    return rows("SELECT " + name + " FROM word_objects ORDER BY object_id_d", 1);
  }

  bool dropFeature(const std::string& name) {
    // The drop needs the type as it was declared, flags included, so it is taken from the
    // catalogue or the cache and not repeated by each test.
    Lookup found = lookUp(db, name, word);
    EXPECT_TRUE(found.exists) << name;
    return db.dropFeature("word", name, found.type, word);
  }

  id_d pos = 0;
  id_d word = 0;
};

TEST_F(ChangingFeatures, AddedFeatureGivesEveryObjectItsDefault) {
  struct Case {
    FeatureInfo feature;
    Rows values;  // of the column, and of the first-monad column for a set of monads
  } cases[] = {
      {FeatureInfo("n", "", kInteger, "-7"), {{"-7"}, {"-7"}, {"-7"}}},
      {FeatureInfo("parent", "", kIdD | kWithIndex, "0"), {{"0"}, {"0"}, {"0"}}},
      {FeatureInfo("quote", "", kString, "it's"), {{"it's"}, {"it's"}, {"it's"}}},
      {FeatureInfo("tags", "", pos | kListOfEnum, ""), {{""}, {""}, {""}}},
      {FeatureInfo("pos", "", pos | kEnum, "verb"), {{"2"}, {"2"}, {"2"}}},
      {FeatureInfo("extent", "", kSetOfMonads, " { 1-3 } "),
       {{"1z2", "1"}, {"1z2", "1"}, {"1z2", "1"}}},
      {FeatureInfo("nothing", "", kSetOfMonads, " { } "),
       {{"", "2100000000"}, {"", "2100000000"}, {"", "2100000000"}}},
  };
  // The column holds the converted default: "verb" becomes its value 2, and { 1-3 } becomes "1z2"
  // with 1 in a second column for its first monad. The empty set has no first monad and gets
  // 2100000000 there.
  for (const Case& c : cases) {
    const std::string& name = c.feature.getName();
    SCOPED_TRACE(name);
    ASSERT_TRUE(db.addFeature("Word", word, c.feature)) << db.errorMessage();
    // The low byte gives the kind of the type; flags such as the from-set flag (512) and the id of
    // an enumeration lie above it.
    const std::string columns = (c.feature.getType() & 0xFF) == kSetOfMonads
                                    ? "stf_" + name + ", first_monad_stf_" + name
                                    : "stf_" + name;
    EXPECT_EQ(c.values, rows("SELECT " + columns + " FROM word_objects ORDER BY object_id_d",
                             (c.feature.getType() & 0xFF) == kSetOfMonads ? 2 : 1));
    // The catalogue keeps the default as it was declared, "verb" and not 2, and the type with its
    // flags, even where no index was made.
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
  // An integer default is written into the column definition itself, which is why its text has to
  // be checked, as FailedAdditionChangesNothing shows.
  EXPECT_THAT(createText("word_objects"), HasSubstr("stf_n INT NOT NULL  DEFAULT -7"));

  // The cache answers for the new features.
  exec("DELETE FROM features");
  const Lookup quote = lookUp(db, "quote", word);
  EXPECT_TRUE(quote.exists);
  EXPECT_EQ("it's", quote.default_value);
  EXPECT_TRUE(noTransactionOpen());
}

TEST_F(ChangingFeatures, AddedFromSetFeatureHoldsTheIdOfItsDefault) {
  // The default contains a quote, which has to come through both the insert into the set table and
  // the search for its id.
  ASSERT_TRUE(db.addFeature("word", word, FeatureInfo("lemma", "", kAscii | kFromSet, "am'o")))
      << db.errorMessage();
  // The join turns the ids in the column back into strings; without a matching id in the set table
  // the rows would be missing.
  EXPECT_EQ((Rows{{"am'o"}, {"am'o"}, {"am'o"}}),
            rows("SELECT S.string_value FROM word_objects O JOIN word_stf_lemma_set S "
                 "ON S.id_d = O.stf_lemma ORDER BY O.object_id_d",
                 1));

  // Dropped and added again with another default: a new set, and no id of the old.
  ASSERT_TRUE(dropFeature("lemma")) << db.errorMessage();
  ASSERT_TRUE(db.addFeature("word", word, FeatureInfo("lemma", "", kAscii | kFromSet, "amat")))
      << db.errorMessage();
  EXPECT_EQ((Rows{{"amat"}, {"amat"}, {"amat"}}),
            rows("SELECT S.string_value FROM word_objects O JOIN word_stf_lemma_set S "
                 "ON S.id_d = O.stf_lemma ORDER BY O.object_id_d",
                 1));
  // A single row shows that the old set table went with the drop and was not reused.
  EXPECT_EQ((Rows{{"amat"}}), rows("SELECT string_value FROM word_stf_lemma_set", 1));
}

TEST_F(ChangingFeatures, FailedAdditionChangesNothing) {
  // The table definition is compared as text, since an added column would show there even if the
  // rows looked the same.
  const std::string before = createText("word_objects");
  struct Case {
    std::string type;
    FeatureInfo feature;
    std::string text;
  } cases[] = {
      {"ghost", FeatureInfo("n", "", kInteger, "0"),
       "StrataDB::addFeature: : object type ghost did not exist failed.\n"},
      {"word", FeatureInfo("pos", "", pos | kEnum, "adverb"),
       "SQLite3StrataDB::addFeatureToOT_objects: Enum constant with name 'adverb' did not "
       "exist.\nStrataDB::addFeature: addFeatureToOT_objects failed.\n"},
      {"word", FeatureInfo("n", "", kInteger, "0 NOT NULL, x INT"),
       "SQLite3StrataDB::addFeatureToOT_objects: The default value '0 NOT NULL, x INT' is not "
       "an integer.\nStrataDB::addFeature: addFeatureToOT_objects failed.\n"},
      {"word", FeatureInfo("a", "", kInteger, "0"), "StrataDB::createFeature: Query '\n"},
  };
  // The cases fail at different stages: at the type name, at converting an enumeration default, at
  // checking an integer default and at the catalogue insert, because a is already declared. The
  // third text would declare a further column x if it went into the definition as it stands.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    db.clearLocalError();
    EXPECT_FALSE(db.addFeature(c.type, word, c.feature));
    EXPECT_THAT(db.getLocalError(), StartsWith(c.text));
    EXPECT_EQ(before, createText("word_objects"));
    // Five rows are there from the setup: a, ab, surface, span and self.
    EXPECT_EQ((Rows{{"5"}}), rows("SELECT COUNT(*) FROM features", 1));
    EXPECT_TRUE(noTransactionOpen());
  }
}

TEST_F(ChangingFeatures, DroppedFeatureTakesItsColumnsSetRowAndIndexOnly) {
  // The columns are listed in the table's order without stf_a, so that they can be compared with
  // SELECT * after the drop.
  const Rows kept = rows(
      "SELECT object_id_d, first_monad, last_monad, monads, stf_ab, "
      "stf_surface, stf_span, first_monad_stf_span FROM word_objects "
      "ORDER BY object_id_d",
      8);
  // The name is given in upper case; the column, the index and the catalogue row are still found.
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
  // The rebuild goes through a backup table, which must be gone afterwards, or it would be in the
  // way of the next drop.
  EXPECT_FALSE(tableThere("word_objects_backup"));

  ASSERT_TRUE(dropFeature("SURFACE")) << db.errorMessage();
  EXPECT_FALSE(tableThere("word_stf_surface_set"));
  EXPECT_EQ((std::vector<std::string>{"word_stf_ab_i", "wordo_fm_i"}), indicesOn("word_objects"));
  EXPECT_EQ((Rows{{"stf_ab"}, {"stf_self"}, {"stf_span"}}),
            rows("SELECT feature_name FROM features ORDER BY feature_name", 1));
  const std::string id = std::to_string(word);
  Rows cached;
  // The cache may hold rows of several types, so only those of word are picked out; comparing them
  // also checks that surface left the cache.
  for (const auto& row : tableRows(db.featureCache(), 2)) {
    if (row[0] == id) cached.push_back(row);
  }
  EXPECT_EQ((Rows{{id, "ab"}, {id, "span"}, {id, "self"}}), cached);
  EXPECT_FALSE(lookUp(db, "surface", word).exists);
  // Two rebuilds later each object still has its own remaining values, and none has slipped into a
  // neighbouring column.
  EXPECT_EQ((Rows{{"11", "B", "1"}, {"21", "C", "2"}, {"31", "F", "5"}}),
            rows("SELECT stf_ab, stf_span, first_monad_stf_span FROM word_objects "
                 "ORDER BY object_id_d",
                 3));
  EXPECT_TRUE(noTransactionOpen());
}

TEST_F(ChangingFeatures, RebuildKeepsTheKeyOfEveryRangeType) {
  // The range type decides the key: this table is keyed by first and last monad together and has a
  // separate index on the object id, while token has no last_monad column and is keyed by
  // first_monad. A rebuild has to reproduce both forms.
  createType("pair",
             {FeatureInfo("x", "", kInteger | kWithIndex, "0"), FeatureInfo("y", "", kString, "")},
             kSingleRangeObjects, kUniqueFirstAndLastMonads);
  const id_d token = createType(
      "token", {FeatureInfo("x", "", kInteger, "0"), FeatureInfo("y", "", kListOfIdD, "")},
      kSingleMonadObjects, kUniqueFirstMonads);
  // In column order, pair gets id 1, monads 3 to 4, x 7 and y 'a'; token gets id 2, monad 3, x 7
  // and y ' 1 '.
  exec(
      "INSERT INTO pair_objects VALUES (1, 3, 4, 7, 'a'); "
      "INSERT INTO token_objects VALUES (2, 3, 7, ' 1 ')");
  bool exists = false;
  id_d pair = 0;
  eObjectRangeType range_type;
  eMonadUniqueness uniqueness;
  // The id of pair was not kept when it was created, so it is read back by name.
  ASSERT_TRUE(db.objectTypeExists("pair", exists, pair, range_type, uniqueness));

  ASSERT_TRUE(db.dropFeature("pair", "y", kString, pair)) << db.errorMessage();
  ASSERT_TRUE(db.dropFeature("token", "x", kInteger, token)) << db.errorMessage();
  EXPECT_EQ(
      "CREATE TABLE pair_objects (\n    object_id_d INT NOT NULL,\n"
      "    first_monad INT NOT NULL,\n    last_monad INT NOT NULL,\n"
      "    stf_x INT NOT NULL ,\n    PRIMARY KEY (first_monad, last_monad)\n)",
      createText("pair_objects"));
  // Both indices are back after the rebuild: the one on the feature that stays and the one on the
  // object id.
  EXPECT_EQ((std::vector<std::string>{"pair_stf_x_i", "pairo_id_d_i"}), indicesOn("pair_objects"));
  EXPECT_EQ((Rows{{"1", "3", "4", "7"}}), rows("SELECT * FROM pair_objects", 4));
  EXPECT_EQ(
      "CREATE TABLE token_objects (\n    object_id_d INT NOT NULL,\n"
      "    first_monad INTEGER PRIMARY KEY NOT NULL,\n    stf_y TEXT NOT NULL \n)",
      createText("token_objects"));
  EXPECT_EQ((Rows{{"2", "3", " 1 "}}), rows("SELECT * FROM token_objects", 3));
}

TEST_F(ChangingFeatures, DropInsideAnotherTransactionIsTheCallersToUndo) {
  ASSERT_TRUE(db.beginTransaction());
  ASSERT_TRUE(dropFeature("surface")) << db.errorMessage();
  // The drop runs inside the caller's transaction and must not commit it, or the abort below would
  // have nothing to undo.
  EXPECT_FALSE(noTransactionOpen());
  ASSERT_TRUE(db.abortTransaction());
  EXPECT_TRUE(tableThere("word_stf_surface_set"));
  EXPECT_EQ((Rows{{"1"}, {"2"}, {"1"}}), column("stf_surface"));
  // The lookup also recovers: the drop took surface out of the cache, and the restored catalogue
  // row is found again.
  EXPECT_TRUE(lookUp(db, "surface", word).exists);
}

TEST_F(ChangingFeatures, IndexOfAnUnexpectedShapeStopsTheRebuild) {
  // The rebuild has to create the table's indices anew, and one with a WHERE clause is not of the
  // form it can read. It stops the drop even though it lies on stf_ab and not on the dropped
  // column.
  exec("CREATE INDEX partial ON word_objects (stf_ab) WHERE stf_ab > 0");
  EXPECT_FALSE(dropFeature("a"));
  EXPECT_THAT(db.getLocalError(),
              StartsWith("SQLite3StrataDB::dropFeatureFromOT_objects: getting indices from object "
                         "type name 'word' failed.\nStrataDB::dropFeature: "
                         "dropFeatureFromOT_objects failed.\n"));
  // The values, the missing backup table and the closed transaction together show that the failed
  // drop left nothing half done.
  EXPECT_EQ((Rows{{"10"}, {"20"}, {"30"}}), column("stf_a"));
  EXPECT_FALSE(tableThere("word_objects_backup"));
  EXPECT_TRUE(noTransactionOpen());
}

}  // namespace
