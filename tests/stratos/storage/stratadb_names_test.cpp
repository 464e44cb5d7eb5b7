// Names in the database and feature type codes: identifier shortening at the base
// and SQLite limits (its checksums are part of the file format), column names,
// type codes to texts, column types and value kinds, and object type flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stratadb_testing.h"
#include "thrown_text.h"

namespace {

// The base limit is 63: a name of that length stays, a longer one becomes its first 54 characters,
// an underscore and eight hexadecimal digits, 54 + 1 + 8 = 63. The last two cases share their
// first 54 characters and are told apart by the checksum alone.
TEST(Names, ShorteningAtTheBaseLimit) {
  TestBaseDB db;
  const std::string a54(54, 'a');
  struct Case {
    std::string name;
    std::string shortened;
  };
  // The checksums are golden values: names already written into files use them.
  const std::vector<Case> cases = {
      {std::string(63, 'a'), std::string(63, 'a')},
      {std::string(64, 'a'), a54 + "_36d263bc"},
      {a54 + std::string(10, 'b'), a54 + "_94530d56"},
      {a54 + std::string(10, 'c'), a54 + "_43032acf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(db.shortenName(c.name, false), c.shortened);
    EXPECT_EQ(db.getShortName(c.name), c.shortened);
    EXPECT_LE(c.shortened.size(), 63u);
  }
}

TEST(Names, ShorteningAtTheSQLiteLimit) {
  auto* conn = new ScriptedConnection();
  TestSQLite3DB db(std::unique_ptr<StrataConnection>(conn), "strata", testKey());
  EXPECT_EQ(db.getMaxIdentifierLength(), 1024);
  const std::string longest(1024, 'w');
  EXPECT_EQ(db.shortenName(longest, true), longest);
  // 1015 + 1 + 8 = 1024, so the result fills the limit exactly.
  EXPECT_EQ(db.getShortName(std::string(1025, 'w')), std::string(1015, 'w') + "_0c585626");
  // A name within the limit needs no look at the database, even in reading mode, and getShortName
  // sends no statement either.
  EXPECT_EQ(conn->statements(), Statements());
}

TEST(Names, ReadingModeKeepsATableWrittenUnderTheCutName) {
  auto* conn = new ScriptedConnection();
  TestBaseDB db{std::unique_ptr<StrataConnection>(conn)};
  const std::string name = std::string(60, 'x') + "_objects";
  // The name has 68 characters; its first 63 end in '_ob'. The other candidate is the checksum
  // form, whose eight digits start at position 55, after 54 characters and the underscore.
  const std::string cut = name.substr(0, 63);
  const std::string shortened = std::string(54, 'x') + "_" + db.getShortName(name).substr(55);
  // The probe reads one row from the cut name. Its success means that such a table exists, and the
  // long name is then kept as it is; a refusal leads to the checksum form.
  conn->answer("FROM " + cut + "\n", {{"1"}}, 1);
  EXPECT_EQ(db.shortenName(name, true), name);
  conn->refuse("FROM " + cut + "\n", "no such table", 1);
  EXPECT_EQ(db.shortenName(name, true), shortened);
  EXPECT_EQ(conn->statements(), (Statements{"SELECT *\nFROM " + cut + "\nLIMIT 1",
                                            "SELECT *\nFROM " + cut + "\nLIMIT 1"}));
  // When the test itself fails, the long name stays.
  conn->setConnectionOk(false);
  EXPECT_EQ(db.shortenName(name, true), name);
  // Without reading mode no probe is made, so the state of the connection does not matter.
  EXPECT_EQ(db.shortenName(name, false), shortened);
}

TEST(Names, FeatureColumnNames) {
  EXPECT_EQ(encodeFeatureName("Gender"), "stf_gender");
  EXPECT_EQ(encodeFeatureName("surface_UTF8"), "stf_surface_utf8");
  EXPECT_EQ(encodeFeatureNameForPrequeryString("Lemma", "", 1), "OS.stf_lemma");
  EXPECT_EQ(encodeFeatureNameForPrequeryString("self", "", 3), "OS.object_id_d");
  for (const char* computed : {"first_monad", "last_monad", "monad_count", "monad_set_length"}) {
    EXPECT_EQ(thrownText([&] { encodeFeatureNameForPrequeryString(computed, "monads", 0); }),
              "StratosException:stratadb:10321:Error in "
              "StrataDB::encodeFeatureNameForPrequeryString: Attempting to pre-query a computed "
              "feature which cannot be pre-queried.\n")
        << computed;
  }
}

TEST(Names, FeatureTypeMappings) {
  TestBaseDB db;
  struct Case {
    FEATURE_TYPE type;
    std::string text;
    eTCType column_type;
    eEVkind kind;
  };
  // The flags WITH INDEX (0x100) and FROM SET (0x200) do not change the kind.
  const std::vector<Case> cases = {
      {0, "integer", kTCInteger, kEVInt},
      {0x100, "integer", kTCInteger, kEVInt},
      {1, "string", kTCString, kEVString},
      {0x301, "string", kTCString, kEVString},
      {0x202, "ascii", kTCString, kEVString},
      {3, "id_d", kTCID_D, kEVID_D},
      {5, "set of monads", kTCSetOfMonads, kEVSetOfMonads},
      {8, "list of integer", kTCListOfInteger, kEVListOfInteger},
      {11, "list of id_d", kTCListOfID_D, kEVListOfID_D},
  };
  for (const Case& c : cases) {
    std::string text;
    // Preset to a type that no case expects, so an output left unwritten would fail. enum_name
    // must stay as it is for kinds that are not enumerations.
    eTCType column_type = kTCBool;
    std::string enum_name = "untouched";
    EXPECT_TRUE(db.featureTypeToString(c.type, text));
    EXPECT_EQ(text, c.text);
    EXPECT_TRUE(db.featureTypeToTableColumnType(c.type, column_type, enum_name));
    EXPECT_EQ(column_type, c.column_type) << c.type;
    EXPECT_EQ(enum_name, "untouched");
    EXPECT_EQ(db.featureTypeToEVkind(c.type), c.kind) << c.type;
  }
  // The bits from 0x10000 up carry the enumeration's id and the low byte the kind. No enumeration
  // was created here: the kind is found without a lookup, and a list of enumeration constants
  // counts as a list of integers.
  EXPECT_EQ(db.featureTypeToEVkind(4 | 0x10000), kEVEnum);
  EXPECT_EQ(db.featureTypeToEVkind(12 | 0x10000), kEVListOfInteger);

  // 0x106 is the unknown kind 6 with the index flag, which must not hide it.
  for (FEATURE_TYPE unknown : {6, 7, 9, 10, 13, 0xFF, 0x106}) {
    std::string text;
    eTCType column_type = kTCBool;
    EXPECT_EQ(thrownText([&] { db.featureTypeToString(unknown, text); }),
              "StratosException:stratadb:10428:Unknown FEATURE_TYPE");
    EXPECT_EQ(thrownText([&] { db.featureTypeToTableColumnType(unknown, column_type, text); }),
              "StratosException:stratadb:10510:Unknown FEATURE_TYPE");
    EXPECT_EQ(thrownText([&] { db.featureTypeToEVkind(unknown); }),
              "StratosException:stratadb:11509:Unknown FEATURE_TYPE.");
  }
}

using EnumerationTypeNames = FreshDatabase;

TEST_F(EnumerationTypeNames, EnumerationKindsAreNamedAfterTheirEnumeration) {
  id_d colour = NIL;
  ASSERT_TRUE(db.createEnum("colour", colour));
  std::string text;
  // Joining by OR works as long as the id leaves the low bits to the kind and the flags. The index
  // flag 0x100 does not change the name.
  ASSERT_TRUE(db.featureTypeToString(colour | 4 | 0x100, text));
  EXPECT_EQ(text, "colour");
  ASSERT_TRUE(db.featureTypeToString(colour | 12, text));
  EXPECT_EQ(text, "list of colour");

  eTCType column_type = kTCBool;
  std::string enum_name;
  ASSERT_TRUE(db.featureTypeToTableColumnType(colour | 12, column_type, enum_name));
  EXPECT_EQ(column_type, kTCListOfEnum);
  EXPECT_EQ(enum_name, "colour");
  ASSERT_TRUE(db.featureTypeToTableColumnType(colour | 4, column_type, enum_name));
  EXPECT_EQ(column_type, kTCEnum);

  // An enumeration that does not exist names nothing.
  text = "kept";
  // 0x0005 in the upper half is the id; 4 and 0xC (12) are the kinds. An unknown enumeration gives
  // false, leaves the text alone and reports no error.
  EXPECT_FALSE(db.featureTypeToString(0x00050004, text));
  EXPECT_FALSE(db.featureTypeToString(0x0005000C, text));
  EXPECT_EQ(text, "kept");
  EXPECT_FALSE(db.featureTypeToTableColumnType(0x0005000C, column_type, enum_name));
  EXPECT_EQ(db.getLocalError(), "\n");
}

TEST(Names, ObjectTypeFlags) {
  struct Case {
    int32_t flags;
    eObjectRangeType range_type;
    eMonadUniqueness uniqueness;
  };
  // The lowest bits select the range type and the bits from 0x08 the uniqueness: 0x0A is 0x08 + 2,
  // 0x11 is 0x10 + 1. 0x80 belongs to neither and is ignored.
  const std::vector<Case> cases = {
      {0x00, kMultipleRangeObjects, kNonUniqueMonads},
      {0x0A, kSingleMonadObjects, kUniqueFirstMonads},
      {0x11, kSingleRangeObjects, kUniqueFirstAndLastMonads},
      {0x80, kMultipleRangeObjects, kNonUniqueMonads},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(getRangeTypeFromFlags(c.flags), c.range_type) << c.flags;
    EXPECT_EQ(getUniquenessFromFlags(c.flags), c.uniqueness) << c.flags;
  }
  for (int32_t flags : {3, 7, 0x0B}) {
    EXPECT_EQ(thrownText([&] { getRangeTypeFromFlags(flags); }),
              "StratosException:stratadb:109:Unknown OT range");
  }
  // 0x08 and 0x10 are each valid alone, but both together, 0x18, are no uniqueness.
  for (int32_t flags : {0x18, 0x20, 0x78}) {
    EXPECT_EQ(thrownText([&] { getUniquenessFromFlags(flags); }),
              "StratosException:stratadb:137:Unknown monad uniqueness");
  }
}

}  // namespace
