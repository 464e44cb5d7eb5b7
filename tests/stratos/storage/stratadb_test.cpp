// The storage layer's frame: a layer without connection, the base values, the
// error texts, the enumeration cache rows, and transactions that the layer's own
// operations begin and the caller's rollbacks, which empty every cache.
#include "stratadb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "stratadb_internal.h"
#include "stratadb_testing.h"
#include "thrown_text.h"

namespace {

TEST(StrataDBFrame, WithoutConnectionEveryDatabaseOperationFailsSilently) {
  TestBaseDB db;
  id_d id = 7;
  int32_t number = 7;
  bool flag = true;
  std::string text = "kept";
  SetOfMonads monads(3, 4);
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
  EXPECT_EQ(db.getLocalError(), "\n");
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
  EXPECT_EQ(db.getLocalError(), "first;second\n\nengine text");
  conn->setRemoteError("remote text");
  EXPECT_EQ(db.errorMessage(),
            "Remote error message:\n"
            "remote text\n"
            "---------------------\n"
            "Local error message:\n"
            "first;second\n\nengine text\n"
            "---------------------\n");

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

class FrameTransactions : public ::testing::Test {
 protected:
  FrameTransactions()
      : conn(new ScriptedConnection()), db(std::unique_ptr<StrataConnection>(conn)) {}

  // Fills the two enumeration caches, so that a test can see them emptied.
  void fillCaches() {
    db.addEnumToCache(65536, "colour");
    ASSERT_TRUE(db.addEnumConstToCache(65536, "colour", "red", 1, false));
  }
  bool cachesEmpty() {
    return tableRows(db.enumCache(), 2).empty() &&
           db.enumConstCache().find(65536, "red") == nullptr;
  }

  ScriptedConnection* conn;  // owned by db
  TestBaseDB db;
};

TEST_F(FrameTransactions, LocalTransactionCommitsWhatItBegan) {
  {
    LocalTransaction transaction(&db);
    EXPECT_TRUE(transaction.began());
    EXPECT_TRUE(transaction.commit("Place"));
  }
  EXPECT_EQ(conn->statements(), (Statements{"BEGIN", "COMMIT"}));
  EXPECT_EQ(db.getLocalError(), "\n");
}

TEST_F(FrameTransactions, LocalTransactionAbortsUnlessCommittedAndEmptiesTheCaches) {
  fillCaches();
  {
    LocalTransaction transaction(&db);
    EXPECT_TRUE(transaction.began());
  }
  EXPECT_EQ(conn->statements(), (Statements{"BEGIN", "ROLLBACK"}));
  EXPECT_TRUE(cachesEmpty());
}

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
  EXPECT_FALSE(db.abortTransaction());
  EXPECT_TRUE(cachesEmpty());
  EXPECT_EQ(conn->statements(), (Statements{"BEGIN", "ROLLBACK"}));
}

}  // namespace
