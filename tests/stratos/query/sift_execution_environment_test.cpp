// The execution environment: the node table, the clean between statements, the
// hook's clean, the all-monads set and the error text.
#include "stratos/query/sift_execution_environment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "stratos/query/sift_query.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/sqlite3stratadb.h"
#include "temp_folder.h"
#include "thrown_text.h"

namespace {

// Both tests of a bad node number compare against this whole text, so a change of wording in the
// environment has to be made here too.
const char kOutOfRange[] =
    "SiftExecEnv::getNodeFromNodeNumber() called with node_number out of range.";

// Counts how often the environment cleans it.
class CountingHook : public SiftHook {
 public:
  bool mayStart(bool&) override { return true; }
  void queryEnded(bool) override {}
  bool mayContinue(StrawList&) override { return true; }
  bool mayShowResult() override { return true; }
  void clean() override { ++cleans; }

  int cleans = 0;
};

// Sets a flag when deleted.
class WatchedStatement : public Statement {
 public:
  WatchedStatement(SiftExecEnv* env, bool* deleted) : Statement(env), m_deleted(deleted) {}
  ~WatchedStatement() override { *m_deleted = true; }

 private:
  // Points at a flag in the test body, which must still exist when the environment deletes the
  // statement.
  bool* m_deleted;
};

// Goes into m_pScanner, so the flag shows that deletion by the environment reaches this
// destructor.
class WatchedScanner : public SiftScannerBase {
 public:
  explicit WatchedScanner(bool* deleted) : m_deleted(deleted) {}
  ~WatchedScanner() override { *m_deleted = true; }

 private:
  bool* m_deleted;
};

}  // namespace

TEST(SiftExecEnv, StartsReadyWithNothingHeld) {
  SiftExecEnv env(nullptr, nullptr);
  EXPECT_TRUE(env.m_bContinue);
  EXPECT_EQ(env.m_pHook, nullptr);
  EXPECT_EQ(env.m_pStatement, nullptr);
  EXPECT_EQ(env.m_pScanner, nullptr);
  EXPECT_EQ(env.m_stage, kStageNone);
  EXPECT_FALSE(env.m_bQuit);
  EXPECT_FALSE(env.m_bSyntaxError);
  EXPECT_TRUE(env.m_all_m_1.isEmpty());
  EXPECT_EQ(env.m_pError->getError(), "");
  EXPECT_EQ(env.m_arena.chunkSize(), 524288);
  EXPECT_EQ(env.getNodeCount(), 0);
}

TEST(SiftExecEnv, NodesAreNumberedInOrderAndLookedUpByNumber) {
  SiftExecEnv env(nullptr, nullptr);
  // The nodes are locals, so the table must hold them as plain pointers and leave their lifetime
  // to the test.
  QueryNode a(kQNBlockString2), b(kQNObjectBlockBase), c(kQNFFeatures);
  env.addNode(&a);
  env.addNode(&b);
  env.addNode(&c);
  EXPECT_EQ(a.getNodeNumber(), 0);
  EXPECT_EQ(b.getNodeNumber(), 1);
  EXPECT_EQ(c.getNodeNumber(), 2);
  EXPECT_EQ(env.getNodeFromNodeNumber(0), &a);
  EXPECT_EQ(env.getNodeFromNodeNumber(2), &c);
  // With three nodes the valid numbers are 0 to 2: 3 is the first past the end, and -1 checks the
  // lower bound.
  for (int32_t n : {3, -1}) {
    EXPECT_THAT(thrownText([&] { env.getNodeFromNodeNumber(n); }),
                IsThrowText("StratosException", "sift_execution_environment", kOutOfRange))
        << n;
  }
}

TEST(SiftExecEnv, CleanRestartsTheNodeNumbers) {
  SiftExecEnv env(nullptr, nullptr);
  QueryNode a(kQNBlockString2), b(kQNFFeatures);
  env.addNode(&a);
  env.addNode(&b);
  env.clean();
  EXPECT_EQ(env.getNodeCount(), 0);
  EXPECT_THAT(thrownText([&] { env.getNodeFromNodeNumber(0); }),
              IsThrowText("StratosException", "sift_execution_environment", kOutOfRange));
  // b had number 1 before the clean; adding it again overwrites that with 0.
  env.addNode(&b);
  EXPECT_EQ(b.getNodeNumber(), 0);
  EXPECT_EQ(env.getNodeFromNodeNumber(0), &b);
}

TEST(SiftExecEnv, CleanDiscardsTheStatementsStateAndKeepsTheRest) {
  SiftExecEnv env(nullptr, nullptr);
  CountingHook hook;
  env.m_pHook = &hook;
  bool statement_deleted = false;
  bool scanner_deleted = false;
  env.m_pStatement.reset(new WatchedStatement(&env, &statement_deleted));
  env.m_pScanner.reset(new WatchedScanner(&scanner_deleted));
  // Each of these fields gets a value other than its starting one, so that a missing reset shows.
  env.m_bContinue = false;
  env.m_stage = kStageExec;
  env.m_bQuit = true;
  env.m_bSyntaxError = true;
  env.m_objectReferences["w"] = 3;
  env.m_all_m_1.add(1, 10);
  env.m_pError->appendError("kept\n");
  // 600000 is more than the chunk size of 524288, so the request outgrows an ordinary chunk; after
  // the clean there must still be a single chunk with nothing used.
  env.m_arena.allocate(600000);

  env.clean();
  EXPECT_TRUE(statement_deleted);
  EXPECT_TRUE(scanner_deleted);
  EXPECT_EQ(env.m_pStatement, nullptr);
  EXPECT_EQ(env.m_pScanner, nullptr);
  EXPECT_TRUE(env.m_bContinue);
  EXPECT_EQ(env.m_stage, kStageNone);
  EXPECT_FALSE(env.m_bQuit);
  EXPECT_TRUE(env.m_objectReferences.empty());
  EXPECT_EQ(env.m_arena.firstChunk()->used, 0);
  EXPECT_EQ(env.m_arena.firstChunk()->next, nullptr);
  EXPECT_EQ(hook.cleans, 1);
  // Left alone.
  EXPECT_TRUE(env.m_bSyntaxError);
  EXPECT_EQ(env.m_all_m_1.toString(), " { 1-10 } ");
  EXPECT_EQ(env.m_pError->getError(), "kept\n");
  EXPECT_EQ(env.m_pHook, &hook);

  env.clean();  // finds nothing to delete
  EXPECT_EQ(hook.cleans, 2);
  // The hook is declared after env and so is destroyed first. env's destructor cleans the hook it
  // still holds, and without this line it would call an object that is gone.
  env.m_pHook = nullptr;
}

TEST(SiftExecEnv, DestructionCleansAndDeletesTheStatement) {
  CountingHook hook;
  bool statement_deleted = false;
  {
    // The inner scope ends env's life while the hook and the flag, declared outside, can still be
    // read.
    SiftExecEnv env(nullptr, nullptr);
    env.m_pHook = &hook;
    env.m_pStatement.reset(new WatchedStatement(&env, &statement_deleted));
  }
  EXPECT_TRUE(statement_deleted);
  EXPECT_EQ(hook.cleans, 1);
}

TEST(SiftExecEnv, WithoutABackendTheAllMonadsSetIsEmptied) {
  SiftExecEnv env(nullptr, nullptr);
  // Stale contents: without a database the update must still report success and drop 5-7.
  env.m_all_m_1.add(5, 7);
  EXPECT_TRUE(env.updateAll_m_1());
  EXPECT_TRUE(env.m_all_m_1.isEmpty());
}

TEST(SiftExecEnv, TheAllMonadsSetComesFromTheBackend) {
  TempFolder folder;
  SQLite3StrataDB db("strata", "QryKey7");
  ASSERT_TRUE(db.createDatabase(folder.file("env.db"), "QryKey7")) << db.errorMessage();
  id_d type_id = 0;
  ASSERT_TRUE(db.createObjectType("word", {}, kSingleRangeObjects, kNonUniqueMonads, type_id));
  ASSERT_TRUE(db.createObject(1, "word", type_id, SetOfMonads(3, 4), kSingleRangeObjects, {}));
  ASSERT_TRUE(db.createObject(2, "word", type_id, SetOfMonads(9, 9), kSingleRangeObjects, {}));

  SiftExecEnv env(&db, nullptr);
  ASSERT_TRUE(env.updateAll_m_1()) << db.errorMessage();
  // The objects cover 3-4 and 9, but the set is the unbroken range from the lowest monad to the
  // highest, so 5 to 8 belong to it too.
  EXPECT_EQ(env.m_all_m_1.toString(), " { 3-9 } ");
}

TEST(SiftError, AppendsAndPrependsWithoutSeparators) {
  SiftError error;
  EXPECT_EQ(error.getError(), "");
  error.appendError("check failed\n");
  // Goes in front of "check failed\n". The newlines come from the callers, which is why "more"
  // lands directly after the last one.
  error.prependError("Weeding failed with compiler error\n");
  error.appendError("more");
  EXPECT_EQ(error.getError(), "Weeding failed with compiler error\ncheck failed\nmore");
  error.clearError();
  EXPECT_EQ(error.getError(), "");
}
