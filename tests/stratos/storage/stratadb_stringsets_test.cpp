// String sets: the table of a FROM SET feature with its index, finding and adding
// strings through the cache, loading whole sets, and the SQL text of a value.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "objecttypes_testing.h"
#include "stratos/storage/monads.h"
#include "thrown_text.h"

namespace {

// Exercises string sets, where a feature's strings live once each in a table of their own and
// objects refer to them by id. Each test starts with a type word whose feature surface has the set
// table word_stf_surface_set. The tests change that table with plain SQL behind the layer's back
// and then ask the layer, so the answer shows whether it came from the table or from the cache. A
// last fixture calls the base class's way of adding a string, which draws its ids differently.
class StringSets : public ObjectTypesTest {
 protected:
  void SetUp() override {
    ObjectTypesTest::SetUp();
    word =
        createType("word", {FeatureInfo("surface", "", kFeatureKindString | kFeatureFromSet, "")});
  }

  // getID_DFromStringSet for the feature surface of word.
  std::string idOf(const std::string& text, bool create) {
    // The start value is no id, so a call that succeeds without writing its result shows up in the
    // comparison.
    std::string id_text = "unset";
    // The call takes the string twice, once as an escaped SQL literal and once as plain text; both
    // must come from the same string.
    EXPECT_TRUE(db.getID_DFromStringSet("word", word, "stf_surface", db.escapeStringForSQL(text),
                                        text, create, id_text))
        << db.errorMessage();
    return id_text;
  }

  id_d word = 0;
};

TEST_F(StringSets, TableAndIndexComeAndGoTogether) {
  // Type and feature names are folded to lower case for the table name, so Word and Lemma give
  // word_stf_lemma_set, and WORD and LEMMA below drop the same table.
  ASSERT_TRUE(db.createStringSetTable("Word", "Lemma")) << db.errorMessage();
  EXPECT_EQ(
      "CREATE TABLE word_stf_lemma_set (\n  id_d INTEGER PRIMARY KEY NOT NULL,\n"
      "  string_value TEXT NOT NULL\n)",
      createText("word_stf_lemma_set"));
  EXPECT_EQ((std::vector<std::string>{"word_stf_lemma_set_i"}), indicesOn("word_stf_lemma_set"));

  // The second creation fails because the lower-case spelling names the table that is there
  // already.
  EXPECT_FALSE(db.createStringSetTable("word", "lemma"));
  EXPECT_THAT(db.getLocalError(),
              ::testing::StartsWith("StrataDB::createStringSetTable: Query '\nCREATE TABLE "
                                    "word_stf_lemma_set (\n"));

  ASSERT_TRUE(db.dropStringSetTable("WORD", "LEMMA"));
  EXPECT_FALSE(tableThere("word_stf_lemma_set"));
  EXPECT_TRUE(indicesOn("word_stf_lemma_set").empty());
}

// Names go into the SQL text unquoted, so each of the three operations must check its names before
// it builds a statement.
TEST_F(StringSets, NamesThatAreNoIdentifiersRunNoSQL) {
  EXPECT_FALSE(db.createStringSetTable("word", "x_set (a INT); DROP TABLE features; --"));
  EXPECT_FALSE(db.dropStringSetTable("word; DROP TABLE features", "surface"));
  std::string id_text;
  EXPECT_FALSE(
      db.getID_DFromStringSet("word", word, "stf_surface_set; --", "'a'", "a", true, id_text));
  // The refusals pile up in the order of the calls, each ending in a newline. The last newline is
  // the one getLocalError adds after the local text.
  EXPECT_EQ(
      "StrataDB::createStringSetTable: 'x_set (a INT); DROP TABLE features; --' is not a "
      "name that a table, column or index can carry.\n"
      "StrataDB::dropStringSetTable: 'word; DROP TABLE features' is not a name that a "
      "table, column or index can carry.\n"
      "StrataDB::getID_DFromStringSet: 'stf_surface_set; --' is not a name that a table, "
      "column or index can carry.\n\n",
      db.getLocalError());
  EXPECT_TRUE(tableThere("features"));
}

TEST_F(StringSets, AStringIsStoredOnceAndAnsweredFromTheCache) {
  EXPECT_EQ("1", idOf("amo", true));
  EXPECT_EQ("2", idOf("O'Brien", true));
  // Gone from the table, still known: the cache answers.
  exec("DELETE FROM word_stf_surface_set");
  // Even with create set, a cached string is answered without an insert, which is why the table is
  // still empty at the end.
  EXPECT_EQ("1", idOf("amo", true));
  EXPECT_EQ("2", idOf("O'Brien", false));
  EXPECT_TRUE(rows("SELECT id_d FROM word_stf_surface_set", 1).empty());
}

TEST_F(StringSets, StoredStringsAreFoundAndTheirQuotesKept) {
  EXPECT_EQ("1", idOf("O'Brien", true));
  EXPECT_EQ((Rows{{"1", "O'Brien"}}),
            rows("SELECT id_d, string_value FROM word_stf_surface_set", 2));

  // This row is written past the layer, so the first lookup has to find it in the table.
  exec("INSERT INTO word_stf_surface_set VALUES (40, 'amas')");
  EXPECT_EQ("40", idOf("amas", false));
  id_d id = 0;
  // The lookup that found the row has also put it into the cache, under the plain text.
  EXPECT_TRUE(db.getID_DFromStringSetCache(word, "stf_surface", "amas", id));
  EXPECT_EQ(40, id);
  // A new string takes the next row id of the table itself.
  EXPECT_EQ("41", idOf("amat", true));
  EXPECT_EQ((Rows{{"41", "amat"}}),
            rows("SELECT id_d, string_value FROM word_stf_surface_set WHERE id_d = 41", 2));
}

TEST_F(StringSets, AbsentStringWithoutCreateIsZeroAndAddsNothing) {
  EXPECT_EQ("0", idOf("amat", false));
  EXPECT_TRUE(rows("SELECT id_d FROM word_stf_surface_set", 1).empty());
  id_d id = 0;
  // A miss is not remembered as an entry, so a string added later can still be found.
  EXPECT_FALSE(db.getID_DFromStringSetCache(word, "stf_surface", "amat", id));
}

// A loaded set counts as complete and is not read again. Adding a single string takes that mark
// away, and the next load then reads the table once more.
TEST_F(StringSets, LoadReadsTheTableAgainOnlyAfterASingleAddition) {
  exec(
      "INSERT INTO word_stf_surface_set VALUES (5, 'b'); "
      "INSERT INTO word_stf_surface_set VALUES (3, 'a')");
  ASSERT_TRUE(db.loadStringSetIntoCache("Word", word, "Surface")) << db.errorMessage();
  std::string text;
  EXPECT_TRUE(db.getStringFromStringSetCache(word, "stf_surface", 3, text));
  EXPECT_EQ("a", text);

  exec("INSERT INTO word_stf_surface_set VALUES (9, 'c')");
  ASSERT_TRUE(db.loadStringSetIntoCache("word", word, "surface"));
  // Row 9 came after the first load, and the second load did not look at the table, so it stays
  // unknown.
  EXPECT_FALSE(db.getStringFromStringSetCache(word, "stf_surface", 9, text));

  // String 7 goes into the cache alone and has no row in the table.
  db.addStringToStringSetCache(word, "stf_surface", 7, "x");
  ASSERT_TRUE(db.loadStringSetIntoCache("word", word, "surface"));
  EXPECT_TRUE(db.getStringFromStringSetCache(word, "stf_surface", 9, text));
  EXPECT_EQ("c", text);

  SetOfMonads ids;
  db.getStringSetIDs("word", word, "stf_surface", ids);
  // Loading again adds to what is cached and does not replace it: 3, 5 and 9 come from the table,
  // while 7 is kept although the table lacks it.
  EXPECT_EQ(" { 3, 5, 7, 9 } ", ids.toString());
}

TEST_F(StringSets, AnEmptySetLoadsComplete) {
  ASSERT_TRUE(db.loadStringSetIntoCache("word", word, "surface"));
  // With the table gone, the second load can succeed only if the empty set was marked as loaded
  // the first time.
  exec("DROP TABLE word_stf_surface_set");
  EXPECT_TRUE(db.loadStringSetIntoCache("word", word, "surface")) << db.errorMessage();
}

// The rows go in as 5, 3, 9 and must come out as 3, 5, 9, that is a, b, c.
TEST_F(StringSets, StringsAreListedInAscendingIdOrder) {
  exec(
      "INSERT INTO word_stf_surface_set VALUES (5, 'b'); "
      "INSERT INTO word_stf_surface_set VALUES (3, 'a'); "
      "INSERT INTO word_stf_surface_set VALUES (9, 'c')");
  Table strings;
  strings.appendHeader("string", kTCString, "");
  ASSERT_TRUE(db.getStringSetStrings("word", word, "surface", &strings));
  EXPECT_EQ((Rows{{"a"}, {"b"}, {"c"}}), tableRows(strings, 1));

  // Clears earlier messages, so that the text checked below belongs to the failing call.
  db.clearLocalError();
  Table none;
  EXPECT_FALSE(db.getStringSetStrings("word", word, "lemma", &none));
  EXPECT_THAT(db.getLocalError(),
              ::testing::HasSubstr("StrataDB::getStringSetStrings: loading all strings into "
                                   "cache. failed.\n"));
}

// A value from a set becomes the id of its string; other text is quoted with inner quotes doubled,
// and numbers and enumeration values stay bare. Lists keep their spaces, while a set of monads is
// rewritten in a compact form.
TEST_F(StringSets, ValuesBecomeTheirSQLText) {
  struct Case {
    FEATURE_TYPE type;
    std::string value;
    std::string sql;
  } cases[] = {
      {kFeatureKindString | kFeatureFromSet, "amo", "1"},
      {kFeatureKindASCII | kFeatureFromSet | kFeatureWithIndex, "amo", "1"},
      {kFeatureKindString, "O'Brien", "'O''Brien'"},
      {kFeatureKindASCII, "", "''"},
      {kFeatureKindListOfInteger, " 1 2 ", "' 1 2 '"},
      {0x20000 | kFeatureKindListOfEnum, " 3 ", "' 3 '"},
      {kFeatureKindSetOfMonads, " { 1-3 } ", "'1z2'"},
      {kFeatureKindInteger, "-42", "-42"},
      {kFeatureKindID_D, "7", "7"},
      {0x20000 | kFeatureKindEnum, "3", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(c.sql, db.getID_DFromStringSetWithCache("word", word, true,
                                                      FeatureInfo("surface", "", c.type, c.value)));
  }
  // Without create, an absent string gives "0" and adds no row.
  EXPECT_EQ("0", db.getID_DFromStringSetWithCache(
                     "word", word, false,
                     FeatureInfo("surface", "", kFeatureKindString | kFeatureFromSet, "amas")));
  // Both cases with amo share one row, and amas has left none.
  EXPECT_EQ((Rows{{"amo"}}), rows("SELECT string_value FROM word_stf_surface_set", 1));
}

TEST_F(StringSets, ValuesThatCannotBeWrittenThrow) {
  // The type word has no feature lemma and so no set table for it; the failed lookup must throw,
  // since no id could be written.
  EXPECT_EQ("Could not get ID_D from set in object type 'word' and from feature 'lemma'.",
            thrownText([&] {
              db.getID_DFromStringSetWithCache(
                  "word", word, true,
                  FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet, "a"));
            }));
  // Integers are written without quotes, so any text that is not a number would become part of the
  // statement itself.
  EXPECT_EQ(
      "The value '1; DROP TABLE features' of feature 'n' in object type 'word' is not an "
      "integer.",
      thrownText([&] {
        db.getID_DFromStringSetWithCache(
            "word", word, true,
            FeatureInfo("n", "", kFeatureKindInteger, "1; DROP TABLE features"));
      }));
  EXPECT_TRUE(tableThere("features"));
}

// The base class's form of adding a string, which the SQLite 3 backend replaces.
class BaseFormDB : public ObjectTypesDB {
 public:
  using ObjectTypesDB::ObjectTypesDB;

  bool baseAddString(const std::string& type, const std::string& column, const std::string& literal,
                     id_d& id) {
    // Naming StrataDB in the call bypasses virtual dispatch; without it the backend's replacement
    // would run. The literal must already be escaped and quoted.
    return StrataDB::addStringToStringSetTable(type, column, literal, id);
  }
};

using BaseFormStringSets = ObjectTypesFixture<BaseFormDB>;

TEST_F(BaseFormStringSets, TheIdIsDrawnFromTheSequenceOfOtherIds) {
  createType("word", {FeatureInfo("surface", "", kFeatureKindString | kFeatureFromSet, "")});
  ASSERT_TRUE(db.createMonadSetFromRange("verse", 1, 2));  // draws the other id 1
  id_d id = 0;
  ASSERT_TRUE(db.baseAddString("word", "stf_surface", "'O''Brien'", id)) << db.errorMessage();
  // The monad set took id 1, so the string gets 2, although it is the first row of its own table.
  // In the SQLite 3 form the first string gets 1.
  EXPECT_EQ(2, id);
  EXPECT_EQ((Rows{{"2", "O'Brien"}}),
            rows("SELECT id_d, string_value FROM word_stf_surface_set", 2));

  // There is no table for lemma, so the insert fails. The 3 in the reported statement shows that
  // the id was drawn before the insert was tried.
  EXPECT_FALSE(db.baseAddString("word", "stf_lemma", "'amo'", id));
  EXPECT_THAT(db.getLocalError(),
              ::testing::StartsWith("StrataDB::addStringToStringSetTable: Query '\n"
                                    "INSERT INTO word_stf_lemma_set VALUES(3,'amo')\n' failed.\n"));
}

}  // namespace
