// The storage layer's frame: a layer without connection, the base values, the
// error texts, the enumeration cache rows, transactions that the layer's own
// operations begin and the caller's rollbacks, which empty every cache, and the
// caches of a layer whose file another connection changes.
#include "stratos/storage/stratadb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "stratadb_internal.h"
#include "stratadb_testing.h"
#include "stratos/storage/inst.h"
#include "thrown_text.h"

namespace {

// Tests the parts of the storage layer that do not depend on one kind of object: behaviour without
// a connection, base class answers, error texts, transactions and the validity of caches. The
// first groups run on a base layer, with a scripted connection where statements must be recorded
// or refused. The later ones use real files, and TwoConnections opens one file through two layers.
// There one layer learns something, the other changes it, and the first must then act on what the
// file holds now.
TEST(StrataDBFrame, WithoutConnectionEveryDatabaseOperationFailsSilently) {
  TestBaseDB db;
  id_d id = 7;
  int32_t number = 7;
  bool flag = true;
  std::string text = "kept";
  SetOfMonads monads(3, 4);
  // The operations share their output variables by reference, so one check after the loop shows
  // whether any of them wrote to id, number or monads.
  const std::vector<std::pair<const char*, std::function<bool()>>> operations = {
      {"getNextObjectID_D", [&] { return db.getNextObjectID_D(id); }},
      {"getNextTypeID", [&] { return db.getNextTypeID(id); }},
      {"getNextOtherID", [&] { return db.getNextOtherID(id); }},
      {"initializeDatabase", [&] { return db.initializeDatabase("x", "k"); }},
      {"dropDatabase", [&] { return db.dropDatabase("x"); }},
      {"useDatabase", [&] { return db.useDatabase("x", "k"); }},
      {"dbIsInitialized", [&] { return db.dbIsInitialized(flag); }},
      {"getSchemaVersion", [&] { return db.getSchemaVersion(number); }},
      {"setSchemaVersion", [&] { return db.setSchemaVersion(11); }},
      {"createSchemaVersionTable", [&] { return db.createSchemaVersionTable(12); }},
      {"tableExists", [&] { return db.tableExists("object_types", flag); }},
      {"createMin_max_m_table", [&] { return db.createMin_max_m_table(); }},
      {"getMin_m", [&] { return db.getMin_m(number); }},
      {"setMax_m", [&] { return db.setMax_m(5, true); }},
      {"getAll_m_1", [&] { return db.getAll_m_1(monads); }},
      {"setMin_max_m_fromObjectTypes", [&] { return db.setMin_max_m_fromObjectTypes(false); }},
      {"beginTransaction", [&] { return db.beginTransaction(); }},
      {"commitTransaction", [&] { return db.commitTransaction(); }},
      {"abortTransaction", [&] { return db.abortTransaction(); }},
      {"connectionOk", [&] { return db.connectionOk(); }},
  };
  for (const auto& operation : operations) {
    EXPECT_FALSE(operation.second()) << operation.first;
  }
  EXPECT_EQ(id, 7);
  EXPECT_EQ(number, 7);
  EXPECT_EQ(monads, SetOfMonads(3, 4));
  // The lone newline is the separator getLocalError puts after the local text, so this means that
  // nothing was reported.
  EXPECT_EQ(db.getLocalError(), "\n");
  // Without a connection the message is wholly empty; with one, the headings appear even when
  // there is no error, as a later test shows.
  EXPECT_EQ(db.errorMessage(), "");
}

TEST(StrataDBFrame, BaseClassValues) {
  TestBaseDB db;
  EXPECT_EQ(db.getDefaultCharset(), kCSISO_8859_1);
  for (eCharset charset : {kCSASCII, kCSISO_8859_1, kCSUTF8, kCSISO_8859_16}) {
    EXPECT_TRUE(db.canUseCharset(charset));
  }
  EXPECT_EQ(db.getMaxStringSetJoins(), 0);
  EXPECT_EQ(db.getEmptyString(10), "");
  EXPECT_EQ(db.getMaxIdentifierLength(), 63);
  EXPECT_EQ(db.getSchemaVersionInUse(), 12);
  EXPECT_EQ(thrownText([&] { db.escapeStringForSQL("a"); }),
            "StratosException:stratadb:11594:StrataDB::escapeStringForSQL() should be "
            "overridden in descendant class, and not called directly!");

  // What the base class answers for the operations that only a backend can do.
  id_d id = 5;
  // The base class refuses these without a message and leaves id as it was.
  EXPECT_FALSE(db.getNextID(0, id));
  EXPECT_FALSE(db.setNextObjectID_DIfNotHigher(10));
  EXPECT_FALSE(db.vacuum(true));
  EXPECT_FALSE(db.createSequenceTables());
  EXPECT_FALSE(db.createDatabase("x", kCSUTF8, "k"));
  EXPECT_FALSE(db.createDatabase("x", "k"));
  EXPECT_EQ(id, 5);
  EXPECT_EQ(db.getLocalError(), "\n");
}

TEST(StrataDBFrame, ErrorMessageJoinsRemoteAndLocalParts) {
  // The layer owns the connection; the plain pointer is kept to script it and is valid as long as
  // db lives.
  auto* conn = new ScriptedConnection();
  TestBaseDB db{std::unique_ptr<StrataConnection>(conn)};
  EXPECT_EQ(db.errorMessage(),
            "Remote error message:\n"
            "---------------------\n"
            "Local error message:\n"
            "\n\n"
            "---------------------\n");

  db.appendLocalError("first;");
  db.appendLocalError("second\n");
  conn->appendError("engine text");
  // Local parts are joined just as they were given, with no separator between them. Then come one
  // newline and the connection's own error text.
  EXPECT_EQ(db.getLocalError(), "first;second\n\nengine text");
  conn->setRemoteError("remote text");
  EXPECT_EQ(db.errorMessage(),
            "Remote error message:\n"
            "remote text\n"
            "---------------------\n"
            "Local error message:\n"
            "first;second\n\nengine text\n"
            "---------------------\n");

  // Clearing the layer's text also clears the text kept by the connection.
  db.clearLocalError();
  EXPECT_EQ(db.getLocalError(), "\n");
  EXPECT_EQ(conn->getErrorMessage(), "");
}

TEST(StrataDBFrame, EnumerationCacheRows) {
  TestBaseDB db;
  db.addEnumToCache(65536, "colour");
  db.addEnumToCache(131072, "Number");
  EXPECT_EQ(tableRows(db.enumCache(), 2),
            (std::vector<std::vector<std::string>>{{"65536", "colour"}, {"131072", "Number"}}));
}

TEST(StrataDBFrame, EnumerationConstantsAreCachedUnderTheMaskedId) {
  TestBaseDB db;
  // Bits outside 0x7FFF0000, as a feature type code carries them, are dropped.
  EXPECT_TRUE(db.addEnumConstToCache(static_cast<id_d>(0x80010104), "colour", "red", 1, true));
  const EnumConstInfo* red = db.enumConstCache().find(0x00010000, "red");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->getValue(), 1);
  EXPECT_TRUE(red->getIsDefault());
  // A value the enumeration has cached already is refused.
  EXPECT_FALSE(db.addEnumConstToCache(0x00010000, "colour", "green", 1, false));
  EXPECT_EQ(db.enumConstCache().find(0x00010000, "green"), nullptr);
}

// Runs the layer over a scripted connection that records its statements, so a test can compare the
// exact sequence sent. The caches are filled by hand and inspected afterwards to see which events
// empty them.
class FrameTransactions : public ::testing::Test {
 protected:
  FrameTransactions()
      : conn(new ScriptedConnection()), db(std::unique_ptr<StrataConnection>(conn)) {}

  // Fills the two enumeration caches, so that a test can see them emptied.
  void fillCaches() {
    db.addEnumToCache(65536, "colour");
    // A cached value is refused a second time, so filling again succeeds only after the constant
    // cache was emptied.
    ASSERT_TRUE(db.addEnumConstToCache(65536, "colour", "red", 1, false));
  }
  bool cachesEmpty() {
    return tableRows(db.enumCache(), 2).empty() &&
           db.enumConstCache().find(65536, "red") == nullptr;
  }

  // Must stay declared before db: members are initialised in the order of declaration, and db is
  // built from this pointer.
  ScriptedConnection* conn;  // owned by db
  TestBaseDB db;
};

// The inner block makes the destructor run before the statements are compared. After a successful
// commit it must not add a ROLLBACK.
TEST_F(FrameTransactions, LocalTransactionCommitsWhatItBegan) {
  {
    LocalTransaction transaction(&db);
    EXPECT_TRUE(transaction.began());
    EXPECT_TRUE(transaction.commit("Place"));
  }
  EXPECT_EQ(conn->statements(), (Statements{"BEGIN", "COMMIT"}));
  EXPECT_EQ(db.getLocalError(), "\n");
}

// Leaving the block without a commit rolls back. The caches go too, since they may hold things
// read or written inside the transaction that the file no longer has.
TEST_F(FrameTransactions, LocalTransactionAbortsUnlessCommittedAndEmptiesTheCaches) {
  fillCaches();
  {
    LocalTransaction transaction(&db);
    EXPECT_TRUE(transaction.began());
  }
  EXPECT_EQ(conn->statements(), (Statements{"BEGIN", "ROLLBACK"}));
  EXPECT_TRUE(cachesEmpty());
}

// Inside a transaction that is already open, a local one is a mere bystander: commit reports
// success without sending COMMIT, and the destructor neither rolls back nor empties the caches.
// The caller still decides how the whole ends.
TEST_F(FrameTransactions, InsideTheCallersTransactionNothingIsBegunOrEnded) {
  ASSERT_TRUE(db.beginTransaction());
  fillCaches();
  {
    LocalTransaction committed(&db);
    EXPECT_FALSE(committed.began());
    EXPECT_TRUE(committed.commit("Place"));
  }
  { LocalTransaction aborted(&db); }
  EXPECT_EQ(conn->statements(), (Statements{"BEGIN"}));
  EXPECT_TRUE(conn->inTransaction());
  EXPECT_FALSE(cachesEmpty());
}

// A refused COMMIT makes commit return false, and the destructor sends no ROLLBACK after it. The
// message names the place handed to commit, followed by the connection's own text.
TEST_F(FrameTransactions, FailedCommitIsReportedAndNotAborted) {
  conn->refuse("COMMIT", "disk full");
  {
    LocalTransaction transaction(&db);
    EXPECT_FALSE(transaction.commit("StrataDB::someOperation"));
  }
  EXPECT_EQ(conn->statements(), (Statements{"BEGIN", "COMMIT"}));
  EXPECT_EQ(db.getLocalError(), "StrataDB::someOperation: commitTransaction failed.\n\ndisk full");
}

TEST_F(FrameTransactions, CallersRollbackEmptiesTheCaches) {
  ASSERT_TRUE(db.beginTransaction());
  fillCaches();
  EXPECT_TRUE(db.abortTransaction());
  EXPECT_TRUE(cachesEmpty());
  // Even a rollback the connection refuses leaves no cache behind.
  fillCaches();
  // No transaction is open any more, so this rollback is refused and is not among the recorded
  // statements. The caches are emptied all the same.
  EXPECT_FALSE(db.abortTransaction());
  EXPECT_TRUE(cachesEmpty());
  EXPECT_EQ(conn->statements(), (Statements{"BEGIN", "ROLLBACK"}));
}

// Before an operation the layer compares the connection's data version with the one it last saw. A
// different number means that another connection has committed, and everything cached is dropped.
TEST_F(FrameTransactions, CachesGoWhenAnotherConnectionHasCommitted) {
  conn->answer("SELECT min_m", ScriptedConnection::Rows{{"1"}});
  conn->answer("SELECT max_m", ScriptedConnection::Rows{{"5"}});
  conn->setDataVersion(1);
  fillCaches();
  monad_m m = 0;
  ASSERT_TRUE(db.getMin_m(m));  // finds the caches current from now on
  ASSERT_TRUE(db.getMin_m(m));
  EXPECT_FALSE(cachesEmpty());
  // Stands for a commit by another connection: the version seen so far was 1.
  conn->setDataVersion(2);
  SetOfMonads all_m;
  ASSERT_TRUE(db.getAll_m_1(all_m));
  EXPECT_TRUE(cachesEmpty());
  // The outermost operation asks, its nested ones do not; a transaction asks as
  // it begins.
  EXPECT_EQ(conn->dataVersionQuestions(), 3);
  ASSERT_TRUE(db.beginTransaction());
  EXPECT_EQ(conn->dataVersionQuestions(), 4);
}

// A transaction the layer begins finds the caches current once: no other
// connection can commit until it ends. The monad bounds are kept as read or
// written until another connection commits or a rollback comes.
TEST_F(FrameTransactions, BoundsAreKeptWhileNoOtherConnectionCommits) {
  // The full texts are spelled out because the recorded statements are compared exactly, while the
  // scripted answers are chosen by the beginning of the query.
  const std::string min_m = "SELECT min_m\nFROM min_m\nWHERE dummy_id = 0";
  const std::string max_m = "SELECT max_m\nFROM max_m\nWHERE dummy_id = 0";
  conn->answer("SELECT min_m", ScriptedConnection::Rows{{"1"}});
  conn->answer("SELECT max_m", ScriptedConnection::Rows{{"5"}});
  conn->setDataVersion(1);
  SetOfMonads all_m;
  ASSERT_TRUE(db.beginTransaction());
  ASSERT_TRUE(db.getAll_m_1(all_m));
  ASSERT_TRUE(db.getAll_m_1(all_m));
  // The question was asked when the transaction began; neither read inside it asks again.
  EXPECT_EQ(conn->dataVersionQuestions(), 1);
  ASSERT_TRUE(db.commitTransaction());
  ASSERT_TRUE(db.getAll_m_1(all_m));
  // After the commit others may write again, so the next read asks once more. The version is still
  // 1, so the bounds come from the cache.
  EXPECT_EQ(conn->dataVersionQuestions(), 2);
  EXPECT_EQ(all_m, SetOfMonads(1, 5));
  // Three reads of the bounds have led to one SELECT for each of them.
  EXPECT_EQ(conn->statements(), (Statements{"BEGIN", min_m, max_m, "COMMIT"}));

  conn->clearRecord();
  ASSERT_TRUE(db.setMax_m(9, true));
  ASSERT_TRUE(db.getAll_m_1(all_m));
  // The script would still answer 5 for the upper bound, so 9 shows that the written value was
  // kept and no SELECT was sent.
  EXPECT_EQ(all_m, SetOfMonads(1, 9));
  EXPECT_EQ(conn->statements(), (Statements{"UPDATE max_m\nSET max_m = 9\nWHERE dummy_id = 0"}));

  // Two events must make the layer forget its bounds: a changed data version and a rollback.
  for (const std::function<void()>& change :
       std::vector<std::function<void()>>{[&] { conn->setDataVersion(2); },
                                          [&] {
                                            ASSERT_TRUE(db.beginTransaction());
                                            // The new lower bound 0 is undone by the rollback; a
                                            // bound kept from here would give 0 to 5 instead of 1
                                            // to 5.
                                            ASSERT_TRUE(db.setMin_m(0, true));
                                            ASSERT_TRUE(db.abortTransaction());
                                          }}) {
    change();
    // The record is cleared after the change, so the statements of the rollback case do not count
    // and only the fresh reads remain.
    conn->clearRecord();
    ASSERT_TRUE(db.getAll_m_1(all_m));
    EXPECT_EQ(all_m, SetOfMonads(1, 5));
    EXPECT_EQ(conn->statements(), (Statements{min_m, max_m}));
  }
}

TEST_F(FrameTransactions, CachesGoWhenTheDataVersionCannotBeHadAnyMore) {
  conn->answer("SELECT min_m", ScriptedConnection::Rows{{"1"}});
  monad_m m = 0;
  fillCaches();
  ASSERT_TRUE(db.getMin_m(m));  // a connection that cannot tell leaves the caches alone
  EXPECT_FALSE(cachesEmpty());
  conn->setDataVersion(1);
  ASSERT_TRUE(db.getMin_m(m));
  // From here the layer can no longer learn whether another connection has committed, so it must
  // not go on trusting its caches.
  conn->loseDataVersion();
  ASSERT_TRUE(db.getMin_m(m));
  EXPECT_TRUE(cachesEmpty());
}

// Two layers writing one file, each over its own checked connection: what one
// commits, the other's caches must not hide or overwrite.
class TwoConnections : public FreshDatabase {
 protected:
  void SetUp() override {
    FreshDatabase::SetUp();
    // The second layer joins the database that db uses and does not create one of its own, hence
    // useDatabase after the base SetUp.
    ASSERT_TRUE(other.useDatabase(path, testKey())) << other.errorMessage();
  }

  // The id of an object type as layer finds it; 0 when it does not.
  static id_d typeID(StrataDB& layer, const std::string& name) {
    bool exists = false;
    id_d id = 0;
    eObjectRangeType range_type;
    eMonadUniqueness uniqueness;
    EXPECT_TRUE(layer.objectTypeExists(name, exists, id, range_type, uniqueness))
        << layer.errorMessage();
    return exists ? id : 0;
  }

  // The values of the FROM SET feature lemma of every object of word, read by db.
  std::vector<std::string> lemmas() {
    const std::list<FeatureInfo> features{
        FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet, "")};
    Inst inst(features);
    SetOfMonads all_m;
    EXPECT_TRUE(db.getAll_m_1(all_m));
    // The type id is looked up on each call, since the other layer may have dropped the type and
    // created it under a new id.
    EXPECT_TRUE(db.getInst("word", typeID(db, "word"), all_m, all_m, "", nullptr, features,
                           "monads", 0, &inst))
        << db.errorMessage();
    std::vector<std::string> values;
    for (SkipListConstIterator it = inst.getData()->getSkipList().begin(); it.hasNext();) {
      values.push_back(it.next()->getFeature(0)->toString());
    }
    return values;
  }

  TestSQLite3DB other{checkedConnection(), "strata", testKey()};
};

using FrameOnAFile = FreshDatabase;

TEST_F(FrameOnAFile, TheLayersCommandsAreOneStatementEach) {
  // The text is refused as a whole: not even the first CREATE TABLE runs, as the check for table a
  // shows.
  EXPECT_FALSE(
      LayerOp(&db, "StrataDB::someOperation").runCommand("CREATE TABLE a (x); CREATE TABLE b (x)"));
  EXPECT_EQ(db.getLocalError(),
            "StrataDB::someOperation: Query '\nCREATE TABLE a (x); CREATE TABLE b (x)\n' "
            "failed.\n\nexecStatement: the text holds more than one statement.");
  bool exists = true;
  ASSERT_TRUE(db.tableExists("a", exists));
  EXPECT_FALSE(exists);
}

// The recorded length of the longest object must only grow, whichever layer writes it. The lengths
// here are 5 from db, 100 from other (200 to 299) and then 6 from db.
TEST_F(TwoConnections, TheLargestObjectLengthIsNeverWrittenDown) {
  id_d type_id = 0;
  ASSERT_TRUE(db.createObjectType("phrase", {}, kSingleRangeObjects, kNonUniqueMonads, type_id));
  ASSERT_TRUE(db.createObject(1, "phrase", type_id, SetOfMonads(1, 5), kSingleRangeObjects, {}));
  ASSERT_TRUE(
      other.createObject(2, "phrase", type_id, SetOfMonads(200, 299), kSingleRangeObjects, {}))
      << other.errorMessage();
  // Seen from what db wrote itself, 6 is larger than 5 and would be a new maximum. Written down,
  // it would replace the 100 that other has recorded.
  ASSERT_TRUE(db.createObject(3, "phrase", type_id, SetOfMonads(10, 15), kSingleRangeObjects, {}))
      << db.errorMessage();
  EXPECT_EQ(selectAll(db.connection(), "SELECT largest_object_length FROM object_types", 1),
            (Rows{{"100"}}));
  // So the long object is found where only its end overlaps.
  Inst inst(std::list<FeatureInfo>{});
  SetOfMonads all_m;
  ASSERT_TRUE(db.getAll_m_1(all_m));
  // The object starts at 200, 90 monads before the range asked for. A search that looked back only
  // 6 monads from 290 would begin at 285 and miss it.
  ASSERT_TRUE(db.getObjectsHavingMonadsIn("phrase", type_id, kSingleRangeObjects,
                                          SetOfMonads(290, 295), all_m, "", nullptr, {}, "monads",
                                          &inst));
  ASSERT_TRUE(inst.getData()->getSkipList().begin().hasNext());
  EXPECT_EQ(inst.getData()->getSkipList().begin().current()->getID_D(), 2);
}

// A drop names both the type and its id, and the id must still be the one the name has. Otherwise
// db would delete a new type, with its objects, on the strength of an id it learned earlier.
TEST_F(TwoConnections, DroppingATypeThatWasDroppedAndCreatedAgainDropsNothing) {
  id_d old_id = 0;
  ASSERT_TRUE(db.createObjectType("word", {}, kSingleMonadObjects, kNonUniqueMonads, old_id));
  // Both layers agree on the id before other drops the type and creates it again.
  ASSERT_EQ(typeID(other, "word"), old_id);
  ASSERT_TRUE(other.dropObjectType("word", old_id)) << other.errorMessage();
  id_d new_id = 0;
  ASSERT_TRUE(other.createObjectType("word", {}, kSingleMonadObjects, kNonUniqueMonads, new_id));
  ASSERT_TRUE(other.createObject(1, "word", new_id, SetOfMonads(1, 1), kSingleMonadObjects, {}));

  EXPECT_FALSE(db.dropObjectType("word", old_id));
  EXPECT_EQ(db.getLocalError(), "StrataDB::dropObjectType: the object type word has the id " +
                                    std::to_string(new_id) + ", not " + std::to_string(old_id) +
                                    ".\n\n");
  // The object that other stored in the new type is still there, so the refused drop touched no
  // data.
  EXPECT_EQ(selectAll(db.connection(), "SELECT object_id_d FROM word_objects", 1), (Rows{{"1"}}));
  EXPECT_EQ(typeID(db, "word"), new_id);
}

// db declared word with the feature a alone, and b came from the other layer. Dropping a must work
// from the columns the table has now, or b and its values would be lost with it.
TEST_F(TwoConnections, DroppingAFeatureKeepsTheColumnAnotherConnectionAdded) {
  id_d type_id = 0;
  ASSERT_TRUE(db.createObjectType("word", {FeatureInfo("a", "", kFeatureKindInteger, "0")},
                                  kSingleMonadObjects, kNonUniqueMonads, type_id));
  ASSERT_TRUE(db.createObject(1, "word", type_id, SetOfMonads(4, 4), kSingleMonadObjects,
                              {FeatureInfo("a", "", kFeatureKindInteger, "7")}));
  ASSERT_TRUE(other.addFeature("word", type_id, FeatureInfo("b", "", kFeatureKindInteger, "9")))
      << other.errorMessage();
  ASSERT_TRUE(db.dropFeature("word", "a", kFeatureKindInteger, type_id)) << db.errorMessage();
  // The object was created before b existed, so it carries the default 9, which must survive the
  // drop of a.
  EXPECT_EQ(selectAll(db.connection(), "SELECT object_id_d, stf_b FROM word_objects", 2),
            (Rows{{"1", "9"}}));
  std::list<FeatureInfo> features;
  ASSERT_TRUE(db.getFeaturesForObjectType(type_id, features));
  std::vector<std::string> names;
  for (const FeatureInfo& feature : features) {
    names.push_back(feature.getName());
  }
  // The list also holds self, which the test never declared.
  EXPECT_EQ(names, (std::vector<std::string>{"b", "self"}));
}

TEST_F(TwoConnections, EnumerationConstantsFollowAnotherConnectionsChanges) {
  id_d enum_id = 0;
  ASSERT_TRUE(db.createEnum("colour", enum_id));
  ASSERT_TRUE(db.CreateEnumConst(enum_id, "colour", EnumConstInfo("red", 1, true)));
  ASSERT_TRUE(db.CreateEnumConst(enum_id, "colour", EnumConstInfo("blue", 2, false)));
  // Moves red from value 1 to value 3 in the file, after db has itself created the constant with
  // value 1.
  ASSERT_TRUE(other.updateEnumConst("red", enum_id, 1, 3)) << other.errorMessage();
  bool exists = false;
  std::string name;
  bool is_default = false;
  // Both directions matter: the new value 3 must be found as red, and the old value 1 must no
  // longer exist for db.
  EXPECT_TRUE(db.enumConstExists(3, enum_id, exists, name, is_default)) << db.errorMessage();
  EXPECT_TRUE(exists);
  EXPECT_EQ(name, "red");
  EXPECT_TRUE(db.enumConstExists(1, enum_id, exists, name, is_default));
  EXPECT_FALSE(exists);
}

// A string id is valid only for the set table it came from. In the old set amo is the first
// string, and in the new set video is, so a remembered id for amo would now point to video.
TEST_F(TwoConnections, AStringIsStoredUnderItsOwnIdAfterTheSetWasCreatedAgain) {
  const std::list<FeatureInfo> declared{
      FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet, "")};
  // Builds the feature list for one object, the same as the declaration but with a text as its
  // value.
  auto lemma = [](const std::string& text) {
    return std::list<FeatureInfo>{
        FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet, text)};
  };
  id_d type_id = 0;
  ASSERT_TRUE(
      db.createObjectType("word", declared, kSingleMonadObjects, kNonUniqueMonads, type_id));
  ASSERT_TRUE(
      db.createObject(1, "word", type_id, SetOfMonads(1, 1), kSingleMonadObjects, lemma("amo")));
  ASSERT_TRUE(other.dropObjectType("word", type_id)) << other.errorMessage();
  // type_id is overwritten with the id of the new type, which the next call for other needs.
  ASSERT_TRUE(
      other.createObjectType("word", declared, kSingleMonadObjects, kNonUniqueMonads, type_id));
  ASSERT_TRUE(other.createObject(2, "word", type_id, SetOfMonads(2, 2), kSingleMonadObjects,
                                 lemma("video")));

  // db asks for the type's id again, because the one it was given at creation belongs to the
  // dropped type.
  ASSERT_TRUE(db.createObject(3, "word", typeID(db, "word"), SetOfMonads(3, 3), kSingleMonadObjects,
                              lemma("amo")))
      << db.errorMessage();
  // Object 1 went with the old type, which leaves object 2 at monad 2 and object 3 at monad 3.
  // With a stale id the second value would read video as well.
  EXPECT_EQ(lemmas(), (std::vector<std::string>{"video", "amo"}));
}

}  // namespace
