// The packed-table backends: every operation that needs the backend says that it
// is not present and fails; the others give their fixed answers; nothing touches
// a file.
#include "stratos/storage/pktstratadb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "stratadb_testing.h"
#include "stratos/storage/infos.h"
#include "stratos/storage/string_list.h"

namespace {

// Follows the class and operation name in the local error. The comparison below adds one more
// newline, so a whole message ends in two.
const char kNotPresent[] = ": The packed-table backend is not present in this program.\n";

// Arguments for the operations below, which read or write them.
struct Arguments {
  // Serves as an output, for instance in objectTypeExists, and as the text handed to
  // createObjectsAppendSeparator. What an operation leaves in it is not checked.
  std::string text;
  id_d id = 0;
  int32_t number = 0;
  // enumConstExists and featureExists get this one variable for two of their arguments. That does
  // no harm here, since only the return value and the message are looked at.
  bool flag = false;
  eObjectRangeType range_type = kSingleRangeObjects;
  eMonadUniqueness uniqueness = kNonUniqueMonads;
  FEATURE_TYPE type = 0;
  // An empty set is enough, because the expected answer does not depend on the monads.
  SetOfMonads monads;
  std::list<std::string> names;
  std::list<id_d> ids;
  std::list<FeatureInfo> features;
  std::list<EnumConstInfo> constants;
  std::set<id_d> seen;
  // Some operations take the table by reference and others, such as getStringSetStrings and
  // getMonadsFromID_Ds, by pointer.
  Table table;
  FeatureInfo feature{"gender", "", 1, ""};
  EnumConstInfo constant{"red", 1, false};
};

// Every operation that answers with the not-present line, by the name in that line.
std::vector<std::pair<std::string, std::function<bool()>>> failingOperations(StrataDB& db,
                                                                             Arguments& a) {
  // The lambdas refer to db and a, which outlive them.
  return {
      {"createDatabase", [&] { return db.createDatabase("x.db", "key"); }},
      {"createDatabase", [&] { return db.createDatabase("x.db", kCSUTF8, "key"); }},
      {"initializeDatabase", [&] { return db.initializeDatabase("x.db", "key"); }},
      {"dropDatabase", [&] { return db.dropDatabase("x.db"); }},
      {"useDatabase", [&] { return db.useDatabase("x.db", "key"); }},
      {"useDatabase", [&] { return db.useDatabase("x.db", "key", true); }},
      {"dbIsInitialized", [&] { return db.dbIsInitialized(a.flag); }},
      {"getSchemaVersion", [&] { return db.getSchemaVersion(a.number); }},
      {"setSchemaVersion", [&] { return db.setSchemaVersion(12); }},
      {"createSchemaVersionTable", [&] { return db.createSchemaVersionTable(12); }},
      {"createObjectType",
       [&] {
         // The range type is a constant here, while createObjectTypeOT_objects below gets the
         // variable; both hold kSingleRangeObjects, unless an earlier operation wrote to the
         // shared arguments.
         return db.createObjectType("word", a.features, kSingleRangeObjects, a.uniqueness, a.id);
       }},
      {"createObjectTypeOT_objects",
       [&] {
         return db.createObjectTypeOT_objects("word", a.range_type, a.uniqueness, a.features);
       }},
      {"dropObjectType", [&] { return db.dropObjectType("word", 65536); }},
      {"objectTypeExists",
       [&] { return db.objectTypeExists(65536, a.flag, a.text, a.range_type, a.uniqueness); }},
      {"objectTypeExists",
       [&] { return db.objectTypeExists("word", a.flag, a.id, a.range_type, a.uniqueness); }},
      {"getLargestObjectLength",
       [&] { return db.getLargestObjectLength("word", a.range_type, a.number); }},
      {"getLargestObjectLengthFromOT_objects",
       [&] { return db.getLargestObjectLengthFromOT_objects("word", a.range_type, a.number); }},
      {"setLargestObjectLength",
       [&] { return db.setLargestObjectLength("word", 3, a.range_type, false); }},
      {"createEnum", [&] { return db.createEnum("colour", a.id); }},
      {"dropEnum", [&] { return db.dropEnum(65536); }},
      {"enumExists", [&] { return db.enumExists(65536, a.flag, a.text); }},
      {"enumExists", [&] { return db.enumExists("colour", a.flag, a.id); }},
      {"getDefault", [&] { return db.getDefault(65536, a.flag, a.text); }},
      {"CreateEnumConst", [&] { return db.CreateEnumConst(65536, "colour", a.constant); }},
      {"enumConstExists", [&] { return db.enumConstExists(1, 65536, a.flag, a.text, a.flag); }},
      {"enumConstExists",
       [&] { return db.enumConstExists("red", 65536, a.flag, a.number, a.flag); }},
      {"getEnumConstNameFromValue", [&] { return db.getEnumConstNameFromValue(1, "c", a.text); }},
      {"dropEnumConst", [&] { return db.dropEnumConst(65536, "red", 1); }},
      {"updateEnumConst", [&] { return db.updateEnumConst("red", 65536, 1, 2); }},
      {"setDefaultEnumConst", [&] { return db.setDefaultEnumConst(65536, "red"); }},
      {"createFeature", [&] { return db.createFeature("word", 65536, a.feature); }},
      {"addFeature", [&] { return db.addFeature("word", 65536, a.feature); }},
      {"dropFeature", [&] { return db.dropFeature("word", "gender", 1, 65536); }},
      {"addFeatureToOT_objects",
       [&] {
         return db.addFeatureToOT_objects("word", 65536, a.range_type, a.uniqueness, a.feature);
       }},
      {"dropFeatureFromOT_objects",
       [&] {
         return db.dropFeatureFromOT_objects("word", "gender", a.range_type, a.uniqueness, 65536);
       }},
      {"featureExists",
       [&] { return db.featureExists("gender", 65536, a.flag, a.type, a.text, a.flag); }},
      {"loadStringSetIntoCache", [&] { return db.loadStringSetIntoCache("word", 65536, "g"); }},
      {"getID_DFromStringSet",
       [&] { return db.getID_DFromStringSet("word", 65536, "stf_g", "'a'", "a", true, a.text); }},
      {"createStringSetTable", [&] { return db.createStringSetTable("word", "g"); }},
      {"dropStringSetTable", [&] { return db.dropStringSetTable("word", "g"); }},
      {"addStringToStringSetTable",
       [&] { return db.addStringToStringSetTable("word", "stf_g", "'a'", a.id); }},
      {"createIndicesOnStringSetTable",
       [&] { return db.createIndicesOnStringSetTable("word", "g"); }},
      {"dropIndicesOnStringSetTable", [&] { return db.dropIndicesOnStringSetTable("word", "g"); }},
      {"getStringSetStrings", [&] { return db.getStringSetStrings("word", 65536, "g", &a.table); }},
      {"createMonadSetFromRange", [&] { return db.createMonadSetFromRange("m", 1, 2); }},
      {"tableExists", [&] { return db.tableExists("object_types", a.flag); }},
      {"createMin_max_m_table", [&] { return db.createMin_max_m_table(); }},
      {"setMin_max_m_fromObjectTypes", [&] { return db.setMin_max_m_fromObjectTypes(false); }},
      {"setMin_max_m_fromObjectType", [&] { return db.setMin_max_m_fromObjectType("w", false); }},
      {"setMax_m", [&] { return db.setMax_m(1, true); }},
      {"setMin_m", [&] { return db.setMin_m(1, true); }},
      {"getMin_m", [&] { return db.getMin_m(a.number); }},
      {"getMax_m", [&] { return db.getMax_m(a.number); }},
      {"getAll_m_1", [&] { return db.getAll_m_1(a.monads); }},
      {"getObjectsHavingMonadsIn",
       [&] { return db.getObjectsHavingMonadsIn("word", a.monads, a.range_type, a.table); }},
      {"getObjectsHavingMonadsInMonadSet",
       [&] {
         // a.seen is shared like the other arguments and is not emptied between operations, so an
         // operation that filled it would hand its content on to later ones.
         return db.getObjectsHavingMonadsInMonadSet("word", a.monads, a.seen, a.range_type,
                                                    a.table);
       }},
      {"getObjectsStartingAtSm", [&] { return db.getObjectsStartingAtSm("word", 1, a.ids); }},
      {"getSOMForObject", [&] { return db.getSOMForObject("word", 1, a.range_type, a.monads); }},
      {"getMonadsFromID_D", [&] { return db.getMonadsFromID_D(1, 65536, a.monads); }},
      {"getMonadsFromID_Ds",
       [&] { return db.getMonadsFromID_Ds(a.monads, "word", a.range_type, &a.table); }},
      {"getObjectTypes", [&] { return db.getObjectTypes(a.names); }},
      {"getFeaturesForObjectType", [&] { return db.getFeaturesForObjectType(65536, a.features); }},
      {"getEnumerations", [&] { return db.getEnumerations(a.names); }},
      {"getEnumConstants", [&] { return db.getEnumConstants(65536, a.constants); }},
      {"loadEnumConstantsIntoCache", [&] { return db.loadEnumConstantsIntoCache(65536); }},
      {"getObjectTypesUsingEnumeration",
       [&] { return db.getObjectTypesUsingEnumeration(65536, a.names); }},
      {"getObjectsWithinMonads",
       [&] { return db.getObjectsWithinMonads(a.monads, "word", a.range_type, a.ids); }},
      {"objectID_DExistsInType", [&] { return db.objectID_DExistsInType(1, "word", a.flag); }},
      {"objectID_DExists", [&] { return db.objectID_DExists(1, a.flag, a.id); }},
      {"createObject",
       [&] { return db.createObject(1, "word", 65536, a.monads, a.range_type, a.features); }},
      {"updateObject", [&] { return db.updateObject(1, "word", 65536, a.features); }},
      {"dropObject", [&] { return db.dropObject(1, 65536, "word", a.range_type); }},
      {"dropObjectsInMonads",
       [&] { return db.dropObjectsInMonads(a.monads, "word", 65536, a.range_type, a.ids); }},
      {"createObjects",
       [&] {
         // The list of objects is an empty temporary, so the refusal must come even when there is
         // nothing to create.
         return db.createObjects("word", 65536, a.features, std::list<InstObject*>(), a.range_type,
                                 a.number);
       }},
      {"createObjectsAppendObject",
       [&] {
         // The third argument is a null pointer, which works only as long as the operation answers
         // without reading through it. A backend that does real work would need an object here.
         db.createObjectsAppendObject("word", 65536, nullptr, a.monads, a.features, a.range_type,
                                      a.text);
         // The call above is made for its message alone. The lambda returns false itself to
         // satisfy the loop's EXPECT_FALSE, so the comparison of the message is the whole check
         // for this operation.
         return false;
       }},
      {"createObjectsFlushBatch",
       [&] { return db.createObjectsFlushBatch("word", "", a.range_type, a.features); }},
      {"createObjectsAppendSeparator",
       [&] {
         db.createObjectsAppendSeparator(a.text);
         // A fixed answer again, as for createObjectsAppendObject: only the message shows that the
         // operation refused.
         return false;
       }},
      {"insertMonadRange", [&] { return db.insertMonadRange(1, 2); }},
      {"insertMonads", [&] { return db.insertMonads("word", 1, 2); }},
      {"selectMonadSets", [&] { return db.selectMonadSets(a.names); }},
      {"monadSetExists", [&] { return db.monadSetExists("m", a.flag, a.monads); }},
      {"createMonadSet", [&] { return db.createMonadSet("m", a.monads); }},
      {"dropMonadSet", [&] { return db.dropMonadSet("m"); }},
      {"createIndex",
       [&] {
         // The list type is spelled out to pick the overload that takes a number with each column
         // name. The entry after this one picks the overload with names only, and both must report
         // the same operation name.
         return db.createIndex("i", "t", std::list<std::pair<std::string, uint32_t>>{{"a", 0}});
       }},
      {"createIndex", [&] { return db.createIndex("i", "t", std::list<std::string>{"a"}); }},
      {"createIndicesOnOTObjects", [&] { return db.createIndicesOnOTObjects("word"); }},
      {"dropIndex", [&] { return db.dropIndex("i", "t"); }},
      {"dropIndicesOnOTObjects", [&] { return db.dropIndicesOnOTObjects("word"); }},
  };
}

TEST(PackedTableBackends, EveryOperationThatNeedsTheBackendSaysItIsNotPresent) {
  TempFolder folder;
  // Both backends get this path, and the last check of the test is that no file came to be there.
  const std::string path = folder.file("packed.db");
  PKTStrataDB pkt(path, testKey());
  PKT2StrataDB pkt2(path, testKey());
  EXPECT_EQ(pkt.getBackendKind(), kPKT);
  EXPECT_EQ(pkt2.getBackendKind(), kPKT2);
  // The casts give both elements the same type, which the braced list needs. From here on the
  // calls go through the StrataDB interface.
  for (StrataDB* db : {static_cast<StrataDB*>(&pkt), static_cast<StrataDB*>(&pkt2)}) {
    // Tells the two objects apart by address, because the message begins with the name of the
    // class that answered.
    const std::string name = db == &pkt ? "PKTStrataDB" : "PKT2StrataDB";
    // Declared before the list of operations, whose lambdas hold references to it, and made anew
    // for each backend so that nothing carries over from the first to the second.
    Arguments arguments;
    // The vector is a temporary that the loop keeps alive until it ends. Each operation is called
    // once, in the order of the list.
    for (const auto& operation : failingOperations(*db, arguments)) {
      // Without this the messages of earlier operations would still be in the local error, and the
      // exact comparison below would fail from the second operation on.
      db->clearLocalError();
      EXPECT_FALSE(operation.second()) << operation.first;
      // The whole text is compared, so a second message or a wrong name fails too. For dropEnum of
      // the first backend it is "PKTStrataDB::dropEnum", then kNotPresent, then a newline.
      // Overloads share one name and are told apart only by their place in the list.
      EXPECT_EQ(db->getLocalError(), name + "::" + operation.first + kNotPresent + "\n");
    }
    // This is another source than the local error, which at this point still holds the message of
    // the last operation.
    EXPECT_EQ(db->errorMessage(), "");  // there is no connection to report on
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(PackedTableBackends, FixedAnswers) {
  PKTStrataDB db("packed.db", testKey());
  // A value other than zero, so that the check after the calls can tell an id left alone from one
  // that was reset.
  id_d id = 9;
  EXPECT_FALSE(db.getNextObjectID_D(id));
  EXPECT_FALSE(db.getNextTypeID(id));
  EXPECT_FALSE(db.getNextOtherID(id));
  EXPECT_FALSE(db.getNextID(0, id));
  EXPECT_FALSE(db.setNextObjectID_DIfNotHigher(5));
  EXPECT_EQ(id, 9);
  // Starts as true because the call has to do two things: return false and also write false to the
  // result.
  bool result = true;
  EXPECT_FALSE(db.canBeDatabaseName("packed", result));
  EXPECT_FALSE(result);

  // These succeed without doing anything that needs a backend. The order is of no importance:
  // abortTransaction answers true here although the transaction was just committed.
  EXPECT_TRUE(db.beginTransaction());
  EXPECT_TRUE(db.commitTransaction());
  EXPECT_TRUE(db.abortTransaction());
  EXPECT_TRUE(db.vacuum(true));
  // An empty feature list is accepted, and unlocking answers true as well, so code that brackets
  // its work with the two calls gets past both.
  EXPECT_TRUE(db.lockTablesForCreateObjects("word", std::list<FeatureInfo>()));
  EXPECT_TRUE(db.unlockTablesForCreateObjects("word"));
  EXPECT_TRUE(db.createMonadIndexOnOTObjects("word", 0));
  EXPECT_TRUE(db.dropMonadIndexOnOTObjects("word"));
  EXPECT_TRUE(db.createSequenceTables());

  // A bare nullptr would fit all three overloads and not compile, so each cast names the one
  // meant. Callers get a null pointer from each of them.
  EXPECT_EQ(db.newStrataFFactor(static_cast<StrataComparison*>(nullptr)), nullptr);
  EXPECT_EQ(db.newStrataFFactor(static_cast<StrataFFeatures*>(nullptr)), nullptr);
  EXPECT_EQ(db.newStrataFFactor(static_cast<StrataFFactor*>(nullptr)), nullptr);
  EXPECT_EQ(db.newStrataFTerm(nullptr, nullptr), nullptr);
  EXPECT_EQ(db.newStrataFFeatures(nullptr, nullptr), nullptr);

  EXPECT_EQ(db.getDefaultCharset(), kCSISO_8859_1);
  // The quote comes back single. A backend that escapes for SQL would double it to O''Brien, so
  // this answer is not fit to be put between quotes in a statement.
  EXPECT_EQ(db.escapeStringForSQL("O'Brien"), "O'Brien");
  EXPECT_EQ(db.getMaxStringSetJoins(), 0);
  EXPECT_EQ(db.featureTypeToEVkind(8), kEVListOfInteger);
  EXPECT_FALSE(db.connectionOk());
  // After all the calls above, the local error holds one newline and no text: none of the fixed
  // answers reports the backend as not present.
  EXPECT_EQ(db.getLocalError(), "\n");
}

TEST(PackedTableBackends, FeatureValuesFailWithoutTheBackend) {
  PKTStrataDB db("packed.db", testKey());
  // The list is built from text, with the second argument as the separator. getFeaturesExec is
  // given it by pointer, beside the monads.
  IntegerList batch(" 1 2 ", " ");
  const std::list<FeatureInfo> features = {FeatureInfo("gender", "", 1, "")};
  StringRows rows;
  // The two feature readers are not in the list of failing operations above. Here only their
  // return value and the rows are checked, not a message.
  EXPECT_FALSE(db.getFeaturesExec("word", 65536, kSingleRangeObjects, features,
                                  SetOfMonads(1, 5), &batch, rows));
  EXPECT_FALSE(
      db.getFeatures("word", 65536, kSingleRangeObjects, features, SetOfMonads(1, 2), rows));
  // Both calls got the same rows, so one check covers them: a failed read must not leave partial
  // rows behind.
  EXPECT_TRUE(rows.empty());
}

}  // namespace
