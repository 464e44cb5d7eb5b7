// Object types: the objects table and catalogue rows a new type gets (their texts
// are part of the file format), finding types by name and id, dropping them, the
// largest object length, and the listings of types.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "objecttypes_testing.h"
#include "thrown_text.h"

namespace {

// The tests below create, look up and drop object types through the fixture's `db`, then read the
// stored tables, indices and catalogue rows back with plain SQL, so that what the layer answers
// and what the file holds are checked separately. Where the layer's own cache could hide a wrong
// file, a second layer is opened on the same path. Most tests need an empty catalogue at the
// start, since they expect id 65536 or a sequence value of 0. TEST_F takes the suite name from the
// fixture's class name, hence the alias.
typedef ObjectTypesTest ObjectTypes;

// An enumeration's type id; the type itself need not exist for a declaration.
constexpr FEATURE_TYPE kPartOfSpeech = 0x20000;

// The order here becomes the order of the columns in the objects table. "Surface" is capitalised
// because the stored names must come out in lower case, and the spaces in " { 1 } " must survive
// into the catalogue unchanged.
std::list<FeatureInfo> everyKind() {
  return {FeatureInfo("Surface", "", kFeatureKindString | kFeatureFromSet | kFeatureWithIndex, ""),
          FeatureInfo("pos", "", kPartOfSpeech | kFeatureKindEnum | kFeatureWithIndex, "noun"),
          FeatureInfo("counts", "", kFeatureKindListOfInteger, ""),
          FeatureInfo("extent", "", kFeatureKindSetOfMonads, " { 1 } ")};
}

// The texts are compared byte for byte, odd spacing such as "NOT NULL ," included, because SQLite
// keeps the CREATE statement in sqlite_master. A change of blanks alone therefore fails this test.
TEST_F(ObjectTypes, TypeWithEveryKindOfFeatureGetsTheStoredLayout) {
  const id_d id = createType("Word", everyKind());
  EXPECT_EQ(65536, id);

  // A string feature drawn from a set is an INT column here, and the strings themselves live in
  // the set table under their own ids. A set of monads takes two columns, its text and the first
  // monad of the set.
  EXPECT_EQ(
      "CREATE TABLE word_objects (\n"
      "    object_id_d INTEGER PRIMARY KEY NOT NULL,\n"
      "    first_monad INT NOT NULL,\n"
      "    last_monad INT NOT NULL,\n"
      "    monads TEXT NOT NULL,\n"
      "    stf_surface INT NOT NULL ,\n"
      "    stf_pos INT NOT NULL ,\n"
      "    stf_counts TEXT NOT NULL ,\n"
      "    stf_extent TEXT NOT NULL ,\n"
      "    first_monad_stf_extent INT NOT NULL\n"
      ")",
      createText("word_objects"));
  EXPECT_EQ(
      "CREATE TABLE word_stf_surface_set (\n"
      "  id_d INTEGER PRIMARY KEY NOT NULL,\n"
      "  string_value TEXT NOT NULL\n"
      ")",
      createText("word_stf_surface_set"));
  // The enumeration feature is declared WITH INDEX but gets none.
  EXPECT_EQ((std::vector<std::string>{"word_stf_surface_i", "wordo_fm_i"}),
            indicesOn("word_objects"));
  EXPECT_EQ("CREATE INDEX wordo_fm_i\nON word_objects\n(first_monad)\n", createText("wordo_fm_i"));
  EXPECT_EQ("CREATE INDEX word_stf_surface_i\nON word_objects\n(stf_surface)\n",
            createText("word_stf_surface_i"));
  // Finding an object by a string from a set takes two steps, from string to id and from id to
  // object, and each step has its index: this one on the strings, the one above on the ids in the
  // objects table.
  EXPECT_EQ("CREATE INDEX word_stf_surface_set_i\nON word_stf_surface_set\n(string_value)\n",
            createText("word_stf_surface_set_i"));

  EXPECT_EQ((Rows{{"65536", "word", "0", "0"}}),
            rows("SELECT object_type_id, object_type_name, object_type_flags, "
                 "largest_object_length FROM object_types",
                 4));
  // The stored type is the OR of the declared bits. For stf_surface 769 is 512 + 256 + 1, and for
  // stf_pos 131332 is 0x20000 + 256 + 4; the shared 256 is the WITH INDEX flag, kept for stf_pos
  // although no index is made. stf_self was not declared: it is added as a computed feature and
  // has a catalogue row but no column.
  EXPECT_EQ((Rows{{"65536", "stf_counts", "8", "", "N"},
                  {"65536", "stf_extent", "5", " { 1 } ", "N"},
                  {"65536", "stf_pos", "131332", "noun", "N"},
                  {"65536", "stf_self", "3", "0", "Y"},
                  {"65536", "stf_surface", "769", "", "N"}}),
            rows("SELECT object_type_id, feature_name, feature_type_id, default_value, computed "
                 "FROM features ORDER BY feature_name",
                 5));
  // Nothing else beside the catalogue.
  EXPECT_EQ((Rows{{"word_objects"},
                  {"word_stf_surface_i"},
                  {"word_stf_surface_set"},
                  {"word_stf_surface_set_i"},
                  {"wordo_fm_i"}}),
            rows("SELECT name FROM sqlite_master WHERE name LIKE 'word%' ORDER BY name", 1));
}

// Without unique monads the object id is the primary key and the main index is on first_monad.
// With unique monads the key moves to the monads, and the main index has to serve lookups by id
// instead.
TEST_F(ObjectTypes, RangeTypeAndUniquenessSetKeyColumnsFlagsAndMainIndex) {
  struct Case {
    eObjectRangeType range_type;
    eMonadUniqueness uniqueness;
    // INT and INTEGER are not interchangeable in these texts: in SQLite only a column declared
    // INTEGER PRIMARY KEY becomes an alias of the rowid.
    const char* columns;
    // The flags add a range part (0 multiple range, 1 single range, 2 single monad) to a
    // uniqueness part (0 none, 8 first monad, 16 first and last). Single range with unique first
    // and last monads gives 1 + 16 = 17.
    const char* flags;
    const char* main_index;
  } cases[] = {
      {kMultipleRangeObjects, kNonUniqueMonads,
       "    object_id_d INTEGER PRIMARY KEY NOT NULL,\n    first_monad INT NOT NULL,\n"
       "    last_monad INT NOT NULL,\n    monads TEXT NOT NULL",
       "0", "o_fm_i"},
      {kMultipleRangeObjects, kUniqueFirstMonads,
       "    object_id_d INT NOT NULL,\n    first_monad INTEGER PRIMARY KEY NOT NULL,\n"
       "    last_monad INT NOT NULL,\n    monads TEXT NOT NULL",
       "8", "o_id_d_i"},
      {kSingleRangeObjects, kUniqueFirstAndLastMonads,
       "    object_id_d INT NOT NULL,\n    first_monad INT NOT NULL,\n"
       "    last_monad INT NOT NULL,\n    PRIMARY KEY (first_monad, last_monad)",
       "17", "o_id_d_i"},
      {kSingleMonadObjects, kUniqueFirstAndLastMonads,
       "    object_id_d INT NOT NULL,\n    first_monad INTEGER PRIMARY KEY NOT NULL", "10",
       "o_id_d_i"},
      {kSingleMonadObjects, kNonUniqueMonads,
       "    object_id_d INTEGER PRIMARY KEY NOT NULL,\n    first_monad INT NOT NULL", "2",
       "o_fm_i"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // All the cases share one database, so each needs a type name of its own, t0 to t4.
    const std::string name = "t" + std::to_string(n++);
    SCOPED_TRACE(name);
    createType(name, {}, c.range_type, c.uniqueness);
    EXPECT_EQ("CREATE TABLE " + name + "_objects (\n" + c.columns + "\n)",
              createText(name + "_objects"));
    EXPECT_EQ(
        (Rows{{c.flags}}),
        rows("SELECT object_type_flags FROM object_types WHERE object_type_name = '" + name + "'",
             1));
    EXPECT_EQ((std::vector<std::string>{name + c.main_index}), indicesOn(name + "_objects"));

    bool exists = false;
    id_d id = 0;
    eObjectRangeType range_type = kMultipleRangeObjects;
    eMonadUniqueness uniqueness = kNonUniqueMonads;
    ASSERT_TRUE(db.objectTypeExists(name, exists, id, range_type, uniqueness));
    EXPECT_EQ(c.range_type, range_type);
    // An object of one monad has the same first and last monad, so uniqueness of both says no more
    // than uniqueness of the first. The type is stored that way, with flags 2 + 8 = 10 and not 18,
    // and the declared value is not what comes back.
    EXPECT_EQ(c.range_type == kSingleMonadObjects && c.uniqueness == kUniqueFirstAndLastMonads
                  ? kUniqueFirstMonads
                  : c.uniqueness,
              uniqueness);
  }
}

TEST_F(ObjectTypes, FoundByNameInAnyCaseAndById) {
  const id_d id = createType("Word", {}, kSingleRangeObjects, kUniqueFirstMonads);

  // A second layer on the same file has to read the catalogue.
  ObjectTypesDB reader{path, testKey()};
  for (ObjectTypesDB* layer : {&db, &reader}) {
    bool exists = false;
    id_d found_id = 0;
    eObjectRangeType range_type = kMultipleRangeObjects;
    eMonadUniqueness uniqueness = kNonUniqueMonads;
    ASSERT_TRUE(layer->objectTypeExists("WORD", exists, found_id, range_type, uniqueness))
        << layer->errorMessage();
    EXPECT_TRUE(exists);
    EXPECT_EQ(id, found_id);
    EXPECT_EQ(kSingleRangeObjects, range_type);
    EXPECT_EQ(kUniqueFirstMonads, uniqueness);

    std::string name;
    // Reset so that the lookup by id has to set it again; otherwise the result of the lookup by
    // name would satisfy the check.
    exists = false;
    ASSERT_TRUE(layer->objectTypeExists(id, exists, name, range_type, uniqueness));
    EXPECT_TRUE(exists);
    EXPECT_EQ("word", name);
  }
  // The count has to be checked before the entry is read, since operator[] on a map inserts an
  // empty entry for a key that is not there. The key is the lower-case name, although the lookup
  // was for "WORD".
  EXPECT_EQ(1u, reader.objectTypeCache().count("word"));
  EXPECT_EQ(id, reader.objectTypeCache()["word"].object_type_id);
}

// A missing type is an answer and not an error: the call returns true and sets only `exists`. The
// outputs start at values that a reset to defaults would change, so any write to them shows.
TEST_F(ObjectTypes, MissingTypeIsReportedWithoutTouchingTheOutputs) {
  bool exists = true;
  id_d id = 7;
  eObjectRangeType range_type = kSingleRangeObjects;
  eMonadUniqueness uniqueness = kUniqueFirstMonads;
  ASSERT_TRUE(db.objectTypeExists("phrase", exists, id, range_type, uniqueness));
  EXPECT_FALSE(exists);
  EXPECT_EQ(7, id);
  EXPECT_EQ(kSingleRangeObjects, range_type);
  EXPECT_EQ(kUniqueFirstMonads, uniqueness);

  std::string name = "kept";
  exists = true;
  // 65536 is the id the first type would get, but none has been created yet.
  ASSERT_TRUE(db.objectTypeExists(65536, exists, name, range_type, uniqueness));
  EXPECT_FALSE(exists);
  EXPECT_EQ("kept", name);

  // Unlike objectTypeExists, this call has no way to say "not there" and so returns false for a
  // missing type. The failed lookups must not leave an entry in the cache either.
  EXPECT_FALSE(db.getOTObjectRangeType("phrase", range_type));
  EXPECT_EQ("\n", db.getLocalError());
  EXPECT_TRUE(db.objectTypeCache().empty());
}

TEST_F(ObjectTypes, NamesThatAreNoIdentifiersRunNoSQL) {
  struct Case {
    std::string type;
    std::string feature;
    // The name that the message must quote: the type's in the first and third case, the feature's
    // in the second, where the type name is valid. "f INT, g" would otherwise read as two columns.
    std::string offending;
  } cases[] = {
      {"word_objects (x INT); DROP TABLE features; --", "f",
       "word_objects (x INT); DROP TABLE features; --"},
      {"word", "f INT, g", "f INT, g"},
      {"1word", "f", "1word"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offending);
    // The whole error text is compared below, so nothing from the previous case may remain in it.
    db.clearLocalError();
    id_d id = 0;
    EXPECT_FALSE(db.createObjectType(c.type, {FeatureInfo(c.feature, "", kFeatureKindInteger, "0")},
                                     kMultipleRangeObjects, kNonUniqueMonads, id));
    EXPECT_EQ("StrataDB::createObjectType: '" + c.offending +
                  "' is not a name that a table, column or index can carry.\n\n",
              db.getLocalError());
  }
  EXPECT_TRUE(rows("SELECT * FROM object_types", 1).empty());
  // A refused name must not use up an id either: the sequence still stands at its starting value.
  EXPECT_EQ((Rows{{"0"}}), rows("SELECT sequence_value FROM sequence_1", 1));
  EXPECT_TRUE(tableThere("features"));
}

TEST_F(ObjectTypes, CodesOutsideTheirEnumerationsThrow) {
  id_d id = 0;
  EXPECT_THAT(thrownText([&] {
                db.createObjectType("word", {}, kMultipleRangeObjects,
                                    static_cast<eMonadUniqueness>(2), id);
              }),
              IsThrowText("StratosException", "stratadb", "Unknown monad uniqueness type"));
  EXPECT_THAT(thrownText([&] {
                db.createObjectType("word", {}, static_cast<eObjectRangeType>(3), kNonUniqueMonads,
                                    id);
              }),
              IsThrowText("StratosException", "stratadb", "Unknown object range type"));
  // An exception skips the ordinary return path, so this checks that neither call left a
  // transaction open behind it.
  EXPECT_TRUE(noTransactionOpen());
  EXPECT_TRUE(rows("SELECT * FROM object_types", 1).empty());
}

TEST_F(ObjectTypes, FailedCreationTakesBackEverything) {
  // With the table name already taken, CREATE TABLE for the objects fails in the middle of the
  // creation, which is what forces the rollback.
  exec("CREATE TABLE clash_objects (x INT)");
  id_d id = 0;
  EXPECT_FALSE(db.createObjectType("clash",
                                   {FeatureInfo("f", "", kFeatureKindString | kFeatureFromSet, "")},
                                   kMultipleRangeObjects, kNonUniqueMonads, id));
  // The error text builds up from the inside out: the failed step reports its query, and
  // createObjectType then adds which step failed. Both parts must be present.
  EXPECT_NE(std::string::npos,
            db.getLocalError().find("StrataDB::createObjectTypeOT_objects: Query '\nCREATE TABLE "
                                    "clash_objects (\n"));
  EXPECT_NE(std::string::npos,
            db.getLocalError().find(
                "StrataDB::createObjectType: StrataDB::createObjectTypeOT_objects failed.\n"));
  EXPECT_TRUE(rows("SELECT * FROM object_types", 1).empty());
  // The id drawn for the type goes back with the rest, so the sequence reads 0 again.
  EXPECT_EQ((Rows{{"0"}}), rows("SELECT sequence_value FROM sequence_1", 1));
  EXPECT_TRUE(db.objectTypeCache().empty());
  EXPECT_TRUE(noTransactionOpen());
}

TEST_F(ObjectTypes, DroppingTakesTableCatalogueRowsStringSetsAndIndices) {
  const id_d word = createType("word", everyKind());
  const id_d phrase =
      createType("phrase", {FeatureInfo("head", "", kFeatureKindASCII | kFeatureFromSet, "")});
  ASSERT_TRUE(db.dropObjectType("Word", word)) << db.errorMessage();

  // The pattern matches the objects table, the string set and their indices alike, since all their
  // names begin with the type's name. Anything left over would make the later creation of the same
  // type collide.
  EXPECT_TRUE(rows("SELECT name FROM sqlite_master WHERE name LIKE 'word%'", 1).empty());
  EXPECT_EQ((Rows{{"phrase"}}), rows("SELECT object_type_name FROM object_types", 1));
  EXPECT_EQ((Rows{{"stf_head"}, {"stf_self"}}),
            rows("SELECT feature_name FROM features ORDER BY feature_name", 1));
  // The other type's string set has to survive, as does its catalogue row above.
  EXPECT_TRUE(tableThere("phrase_stf_head_set"));
  EXPECT_EQ(0u, db.objectTypeCache().count("word"));
  bool exists = true;
  FEATURE_TYPE type = 0;
  std::string default_value;
  bool computed = false;
  // Asked with the old id, the layer must also have forgotten the feature; `exists` starts as true
  // so that the answer has to be written.
  ASSERT_TRUE(db.featureExists("surface", word, exists, type, default_value, computed));
  EXPECT_FALSE(exists);

  // The same type again, with the same string set.
  const id_d again = createType("word", everyKind());
  // The id of a dropped type is not handed out again, so an old id cannot come to mean the new
  // type.
  EXPECT_NE(word, again);
  EXPECT_NE(phrase, again);
  EXPECT_TRUE(tableThere("word_stf_surface_set"));
  EXPECT_EQ((std::vector<std::string>{"word_stf_surface_i", "wordo_fm_i"}),
            indicesOn("word_objects"));
}

TEST_F(ObjectTypes, DroppingAMissingTypeFailsAndLeavesNoTransaction) {
  // Dropping asks for the range type first, and for a type that is not in the catalogue it stops
  // at that step.
  EXPECT_FALSE(db.dropObjectType("ghost", 65536));
  EXPECT_EQ("StrataDB::dropObjectType: getting range type of object type ghost failed.\n\n",
            db.getLocalError());
  EXPECT_TRUE(noTransactionOpen());
}

TEST_F(ObjectTypes, LargestObjectLengthOnlyGrowsUnlessForced) {
  createType("word", {}, kSingleRangeObjects, kNonUniqueMonads);
  // Starts at -1 so that the 0 expected for a type without objects must really be written.
  int32_t length = -1;
  ASSERT_TRUE(db.getLargestObjectLength("word", kSingleRangeObjects, length));
  EXPECT_EQ(0, length);
  ASSERT_TRUE(db.getLargestObjectLengthFromOT_objects("word", kSingleRangeObjects, length));
  EXPECT_EQ(0, length);

  exec("INSERT INTO word_objects VALUES (1, 3, 9); INSERT INTO word_objects VALUES (2, 4, 5)");
  ASSERT_TRUE(db.getLargestObjectLengthFromOT_objects("word", kSingleRangeObjects, length));
  // The length counts both ends: monads 3 to 9 give 9 - 3 + 1 = 7, and 4 to 5 give 2, so the
  // largest is 7.
  EXPECT_EQ(7, length);

  ASSERT_TRUE(db.setLargestObjectLength("word", 7, kSingleRangeObjects, false));
  // Offering a smaller length without force succeeds but changes nothing; a caller cannot tell
  // from the return value whether the length was stored.
  ASSERT_TRUE(db.setLargestObjectLength("word", 5, kSingleRangeObjects, false));
  ASSERT_TRUE(db.getLargestObjectLength("word", kSingleRangeObjects, length));
  EXPECT_EQ(7, length);
  EXPECT_EQ((Rows{{"7"}}), rows("SELECT largest_object_length FROM object_types", 1));

  // Only force can lower the value. The catalogue row and the cached value must both follow, or
  // this layer and a newly opened one would disagree.
  ASSERT_TRUE(db.setLargestObjectLength("WORD", 5, kSingleRangeObjects, true));
  ASSERT_TRUE(db.getLargestObjectLength("word", kSingleRangeObjects, length));
  EXPECT_EQ(5, length);
  EXPECT_EQ((Rows{{"5"}}), rows("SELECT largest_object_length FROM object_types", 1));
  EXPECT_EQ(5, db.objectTypeCache()["word"].largest_object_length);

  // A layer without the cache entry reads the catalogue.
  ObjectTypesDB reader{path, testKey()};
  ASSERT_TRUE(reader.getLargestObjectLength("word", kSingleRangeObjects, length));
  EXPECT_EQ(5, length);
  EXPECT_TRUE(noTransactionOpen());
}

TEST_F(ObjectTypes, SingleMonadObjectsAreOneMonadLong) {
  createType("token", {}, kSingleMonadObjects, kNonUniqueMonads);
  // Such a table has no last_monad column, so the length cannot come from a subtraction; it is 1
  // once there is an object.
  exec("INSERT INTO token_objects VALUES (1, 3)");
  int32_t length = 0;
  ASSERT_TRUE(db.getLargestObjectLengthFromOT_objects("token", kSingleMonadObjects, length));
  EXPECT_EQ(1, length);
}

TEST_F(ObjectTypes, OlderSchemaComputesTheLengthFromTheObjects) {
  createType("word", {}, kSingleRangeObjects, kNonUniqueMonads);
  exec("INSERT INTO word_objects VALUES (1, 3, 12)");
  // Only the version number changes. The table was created with the length column, which lets the
  // end of the test look at that column and find it still 0.
  ASSERT_TRUE(db.setSchemaVersion(11));

  ObjectTypesDB reader{path, testKey()};
  ASSERT_EQ(11, reader.getSchemaVersionInUse());
  bool exists = false;
  id_d id = 0;
  eObjectRangeType range_type = kMultipleRangeObjects;
  eMonadUniqueness uniqueness = kNonUniqueMonads;
  ASSERT_TRUE(reader.objectTypeExists("word", exists, id, range_type, uniqueness))
      << reader.errorMessage();
  EXPECT_TRUE(exists);
  // 12 - 3 + 1 = 10, computed from the objects; the stored column holds 0 and is not consulted.
  EXPECT_EQ(10, reader.objectTypeCache()["word"].largest_object_length);
  // Nothing is written to the column that such a schema lacks.
  ASSERT_TRUE(reader.setLargestObjectLength("word", 20, kSingleRangeObjects, true));
  EXPECT_EQ((Rows{{"0"}}), rows("SELECT largest_object_length FROM object_types", 1));
}

TEST_F(ObjectTypes, ListingsAppendToTheList) {
  createType("word", {FeatureInfo("pos", "", kPartOfSpeech | kFeatureKindEnum, "noun")});
  createType("phrase", {FeatureInfo("tags", "", kPartOfSpeech | kFeatureKindListOfEnum, "")});
  createType("clause", {FeatureInfo("kind", "", 0x30000 | kFeatureKindEnum, "main"),
                        FeatureInfo("n", "", kPartOfSpeech | kFeatureKindInteger, "0")});
  createType("lemma", {FeatureInfo("pos", "", kPartOfSpeech | kFeatureKindEnum | kFeatureWithIndex,
                                   "noun")});

  std::list<std::string> names{"kept"};
  ASSERT_TRUE(db.getObjectTypes(names));
  // "kept" stays in front and the types follow in the order of their creation, which is not
  // alphabetical.
  EXPECT_EQ((std::list<std::string>{"kept", "word", "phrase", "clause", "lemma"}), names);

  // "clause" must stay out on two counts: its enumeration feature uses another enumeration,
  // 0x30000, and its feature `n` carries the right type bits but is an integer.
  names = {"kept"};
  // Any id whose type bits are the enumeration's will do; the feature's flags
  // do not matter.
  ASSERT_TRUE(db.getObjectTypesUsingEnumeration(kPartOfSpeech | kFeatureKindListOfEnum, names));
  // Sorting leaves the order in which this listing appends unchecked.
  names.sort();
  EXPECT_EQ((std::list<std::string>{"kept", "lemma", "phrase", "word"}), names);
}

typedef ScriptedLayer<ObjectTypesDB> ScriptedObjectTypes;

// Here the connection is scripted and records the statements, so the test fixes the SQL itself and
// not only its effect.
TEST_F(ScriptedObjectTypes, ARaisedLargestLengthIsComparedWithTheStoredOneAForcedOneIsNot) {
  conn->answer("SELECT largest_object_length", ScriptedConnection::Rows{{"3"}});
  ASSERT_TRUE(db.setLargestObjectLength("Word", 7, kSingleRangeObjects, false));
  ASSERT_TRUE(db.setLargestObjectLength("Word", 2, kSingleRangeObjects, true));
  // Without force the stored 3 is read first, and as 7 is larger the UPDATE follows, with a
  // condition that still keeps the row from being lowered. With force there is neither SELECT nor
  // condition, so 2 replaces the larger value. Each call runs in a transaction of its own.
  EXPECT_EQ(conn->statements(),
            (Statements{"BEGIN",
                        "SELECT largest_object_length\nFROM object_types\n"
                        "WHERE object_type_name = 'word'",
                        "UPDATE object_types\nSET largest_object_length = 7\n"
                        "WHERE object_type_name = 'word'\n      AND largest_object_length < 7",
                        "COMMIT", "BEGIN",
                        "UPDATE object_types\nSET largest_object_length = 2\n"
                        "WHERE object_type_name = 'word'",
                        "COMMIT"}));
}

}  // namespace
