// Features: looking them up (the built-in monads, the computed monad features and
// declared features) through the feature cache and the catalogue, and declaring
// features. Adding and dropping them on an objects table with objects is tested
// with the SQLite 3 backend's column changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "objecttypes_testing.h"
#include "thrown_text.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

typedef ObjectTypesTest Features;

std::vector<std::string> namesOf(const std::list<FeatureInfo>& features) {
  std::vector<std::string> names;
  for (const FeatureInfo& feature : features) {
    names.push_back(feature.getName());
  }
  return names;
}

// The layer over a scripted connection, so that the statements it runs are seen.
typedef ScriptedLayer<ObjectTypesDB> ScriptedFeatures;

// No answer is scripted and 999 << 16 (65470464) is the id of no declared type, so the result can
// come from neither the catalogue nor the type. The upper-case spelling must be accepted as well.
TEST_F(ScriptedFeatures, MonadsIsAnsweredWithoutSQLForAnyType) {
  const Lookup found = lookUp(db, "MONADS", 999 << 16);
  EXPECT_TRUE(found.ok);
  EXPECT_TRUE(found.exists);
  EXPECT_EQ(kFeatureKindSetOfMonads, found.type);
  EXPECT_EQ(" { 1 } ", found.default_value);
  EXPECT_FALSE(found.computed);
  EXPECT_TRUE(conn->statements().empty());
}

// Each function is taken of monads when its parentheses are absent, are empty or name monads. The
// default is "1" throughout because the default set { 1 } has 1 as its first monad, last monad,
// count and length.
TEST_F(ScriptedFeatures, ComputedMonadFeaturesOfMonadsNeedNoSQL) {
  for (const char* name :
       {"first_monad", "Last_Monad(MONADS)", "monad_count()", "monad_set_length(monads)"}) {
    SCOPED_TRACE(name);
    const Lookup found = lookUp(db, name, 999 << 16);
    EXPECT_TRUE(found.ok);
    EXPECT_TRUE(found.exists);
    EXPECT_EQ(kFeatureKindInteger, found.type);
    EXPECT_EQ("1", found.default_value);
    EXPECT_TRUE(found.computed);
  }
  EXPECT_TRUE(conn->statements().empty());
}

// A first lookup runs two statements: one for the feature asked about, then one for the whole
// type, whose rows fill the cache. Names carry the prefix stf_ in the catalogue and lose it in the
// cache.
TEST_F(ScriptedFeatures, CatalogueIsReadOnceThenTheCacheAnswers) {
  conn->answer("AND feature_name = 'stf_gender'", {{"131076", "m", "N"}});
  conn->answer(
      "ORDER BY feature_type_id",
      {{"stf_n", "0", "0", "N"}, {"stf_self", "3", "0", "Y"}, {"stf_gender", "131076", "m", "N"}});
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
            db.featureCacheRows());

  conn->clearRecord();
  const Lookup n = lookUp(db, "N", 65536);
  EXPECT_TRUE(n.exists);
  EXPECT_EQ(kFeatureKindInteger, n.type);
  const Lookup self = lookUp(db, "self", 65536);
  EXPECT_TRUE(self.computed);
  // The list is appended to, not replaced, so "kept" must stay in front of the three cached
  // features.
  std::list<FeatureInfo> features{FeatureInfo("kept", "", kFeatureKindInteger, "0")};
  ASSERT_TRUE(db.getFeaturesForObjectType(65536, features));
  EXPECT_EQ((std::vector<std::string>{"kept", "n", "self", "gender"}), namesOf(features));
  EXPECT_EQ(131076, features.back().getType());
  EXPECT_TRUE(conn->statements().empty());
}

TEST_F(ScriptedFeatures, TheTypesFeaturesLoadedAtOnceAnswerEveryLookup) {
  conn->answer("ORDER BY feature_type_id",
               {{"stf_self", "3", "0", "Y"}, {"stf_gender", "131076", "m", "N"}}, 1);
  ASSERT_TRUE(db.loadFeaturesIntoCache(65536)) << db.errorMessage();
  ASSERT_TRUE(db.loadFeaturesIntoCache(65536));
  EXPECT_EQ(conn->statements().size(), 1u);
  const Lookup gender = lookUp(db, "GENDER", 65536);
  EXPECT_TRUE(gender.exists);
  EXPECT_EQ(131076, gender.type);
  EXPECT_EQ(conn->statements().size(), 1u);
  // A feature the type lacks is still asked of the catalogue.
  EXPECT_FALSE(lookUp(db, "case", 65536).exists);
  // A miss on a loaded type costs one statement, not the two of a first lookup, since the type
  // need not be loaded again.
  EXPECT_EQ(conn->statements().size(), 2u);

  // Type 65537 was not loaded before, so the load has to go to the catalogue and meets the
  // refusal. The text names getFeaturesForObjectType, the method through which the load reads.
  conn->refuse("ORDER BY feature_type_id");
  EXPECT_FALSE(db.loadFeaturesIntoCache(65537));
  EXPECT_THAT(db.getLocalError(), StartsWith("StrataDB::getFeaturesForObjectType: Query"));
}

TEST_F(ScriptedFeatures, LookupsDoNotSlowDownWithTheFeaturesOfOtherTypes) {
  // 400 types of 40 features, the size of a large database: every feature is
  // added to the cache, then found again, without SQL. Each lookup goes straight
  // to its type and name; a scan of every cached feature would take seconds.
  // Processor time, not wall time: other work on the machine must not fail it.
  const std::clock_t start = std::clock();
  for (id_d type = 1; type <= 400; ++type) {
    for (int feature = 0; feature < 40; ++feature) {
      db.addFeatureToCache(type << 16, "f" + std::to_string(feature), kFeatureKindInteger, "0",
                           false);
    }
  }
  for (id_d type = 1; type <= 400; ++type) {
    for (int feature = 0; feature < 40; ++feature) {
      // The capital F makes each lookup depend on case folding. A scan would compare each of the
      // 16,000 lookups with 8,000 entries on average, about 128 million comparisons.
      ASSERT_TRUE(lookUp(db, "F" + std::to_string(feature), type << 16).exists);
    }
    std::list<FeatureInfo> features;
    ASSERT_TRUE(db.getFeaturesForObjectType(type << 16, features));
    ASSERT_EQ(features.size(), 40u);
  }
  const double took = double(std::clock() - start) / CLOCKS_PER_SEC;
  EXPECT_LT(took, 2.0);
  EXPECT_TRUE(conn->statements().empty());
}

// A name with parentheses whose function is unknown is looked up as it stands, parentheses
// included. Its absence is no error: ok stays true, exists is false, and the second statement
// still loads the type, so that self is cached.
TEST_F(ScriptedFeatures, MissingFeatureStillLoadsTheType) {
  conn->answer("ORDER BY feature_type_id", {{"stf_self", "3", "0", "Y"}});
  const Lookup found = lookUp(db, "foo(bar)", 65536);
  EXPECT_TRUE(found.ok);
  EXPECT_FALSE(found.exists);
  EXPECT_EQ(-1, found.type);
  EXPECT_EQ("unset", found.default_value);
  ASSERT_EQ(2u, conn->statements().size());
  EXPECT_THAT(conn->statements()[0], HasSubstr("AND feature_name = 'stf_foo(bar)'"));
  EXPECT_EQ((Rows{{"65536", "self", "3", "0", "1"}}), db.featureCacheRows());
}

// The four scripts break the read at different points: the statement itself, a NULL feature type,
// a row with two of its four columns, and the step to the next row after a good one.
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
    auto* scripted = new ScriptedConnection();
    ObjectTypesDB layer(std::unique_ptr<StrataConnection>(scripted), "strata", testKey());
    c.script(*scripted);
    std::list<FeatureInfo> features;
    EXPECT_FALSE(layer.getFeaturesForObjectType(65536, features));
    EXPECT_THAT(layer.getLocalError(), StartsWith(c.text));
    // A failed read must also close its statement, or the connection would still stand on a row
    // when the next one is run.
    EXPECT_FALSE(scripted->hasRow());
  }

  conn->answer("AND feature_name", {{"0", std::nullopt, "N"}});
  EXPECT_FALSE(lookUp(db, "a", 65536).ok);
  EXPECT_THAT(db.getLocalError(), StartsWith("StrataDB::featureExists: NULL VALUE EXCEPTION.\n"));
}

// The index flag on f must be masked off before its kind is compared with the set-of-monads kind,
// and F must match f.
TEST_F(Features, ComputedMonadFeaturesNeedASetOfMonadsParameter) {
  const id_d word = createType(
      "word", {FeatureInfo("f", "", kFeatureKindSetOfMonads | kFeatureWithIndex, " { 1 } "),
               FeatureInfo("g", "", kFeatureKindInteger, "0")});
  for (const char* name : {"first_monad(f)", "monad_count(F)", "MONAD_SET_LENGTH(f)"}) {
    SCOPED_TRACE(name);
    const Lookup found = lookUp(db, name, word);
    EXPECT_TRUE(found.exists);
    EXPECT_EQ(kFeatureKindInteger, found.type);
    EXPECT_EQ("1", found.default_value);
    EXPECT_TRUE(found.computed);
  }
  // A lone newline is what getLocalError() returns when neither the layer nor the connection has
  // left a text.
  EXPECT_EQ("\n", db.getLocalError());

  // g exists but is an integer, and h does not exist; both leave the same text and count as
  // absent, not as a failed lookup. Texts accumulate, so each round clears them first.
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

// A function takes at most one pair of parentheses, so a second pair is refused. The names in the
// loop hold nothing apart from parentheses, which leaves no feature name at all. Both kinds throw
// instead of returning false.
TEST_F(Features, MalformedNamesThrow) {
  EXPECT_EQ("StratosException:stratadb:3538:Unknown feature name structure: first_monad(a)(b)",
            thrownText([&] { lookUp(db, "first_monad(a)(b)", 65536); }));
  for (const char* name : {"", "()", ")("}) {
    SCOPED_TRACE(name);
    EXPECT_EQ("StratosException:stratadb:3528:Unknown result from split_string.",
              thrownText([&] { lookUp(db, name, 65536); }));
  }
}

TEST_F(Features, TypeWithoutSuchIdHasNoFeatures) {
  std::list<FeatureInfo> features{FeatureInfo("kept", "", kFeatureKindInteger, "0")};
  // 12 << 16 is the id of no type. Success with nothing appended is expected, so the result alone
  // does not reveal that the type is missing.
  ASSERT_TRUE(db.getFeaturesForObjectType(12 << 16, features));
  EXPECT_EQ((std::vector<std::string>{"kept"}), namesOf(features));
}

// The first entry for a type and name wins: adding gender after Gender changes neither the
// spelling nor the values 4 and m. The same name under type 131072 is a separate entry.
TEST_F(Features, AddingToTheCacheIgnoresCase) {
  db.addFeatureToCache(65536, "Gender", 4, "m", false);
  db.addFeatureToCache(65536, "gender", 0, "f", true);
  db.addFeatureToCache(131072, "gender", 0, "f", true);
  EXPECT_EQ((Rows{{"65536", "Gender", "4", "m", "0"}, {"131072", "gender", "nil", "f", "1"}}),
            db.featureCacheRows());
}

TEST_F(Features, CreateFeatureWritesTheRowTheSetAndTheCache) {
  const id_d word = createType("word", {});
  db.clearLocalError();
  ASSERT_TRUE(db.createFeature("Word", word, FeatureInfo("Quote", "", kFeatureKindString, "it's")));
  ASSERT_TRUE(db.createFeature("word", word,
                               FeatureInfo("head", "", kFeatureKindASCII | kFeatureFromSet, "a")));
  ASSERT_TRUE(db.createFeature("word", word,
                               FeatureInfo("n", "", kFeatureKindInteger | kFeatureFromSet, "0")));
  // Rows come sorted by name, with self written by createType(). The stored type keeps its flag:
  // 514 is 512 for FROM SET plus 2 for ASCII, and n keeps 512 though, being an integer, it gets no
  // set table.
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

  EXPECT_FALSE(db.createFeature("word", word, FeatureInfo("head", "", kFeatureKindASCII, "b")));
  EXPECT_THAT(db.getLocalError(), StartsWith("StrataDB::createFeature: Query '\nINSERT INTO "
                                             "features (\n"));

  // The cache answers without the catalogue.
  exec("DELETE FROM features");
  const Lookup quote = lookUp(db, "QUOTE", word);
  EXPECT_TRUE(quote.exists);
  EXPECT_EQ("it's", quote.default_value);
}

}  // namespace
