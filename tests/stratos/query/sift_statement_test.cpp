// The Statement base: its stages succeed, and it owns its result until told not to.
#include "stratos/query/sift_statement.h"

#include <gtest/gtest.h>

#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_result.h"

namespace {

// Lets the test hand the statement a result, as exec does.
class ResultStatement : public Statement {
 public:
  ResultStatement(SiftExecEnv* env, SiftResult* result) : Statement(env) { m_pResult = result; }
};

}  // namespace

TEST(Statement, BaseStagesSucceed) {
  SiftExecEnv env(nullptr, nullptr);
  Statement statement(&env);
  bool ok = false;
  statement.weed(ok);
  EXPECT_TRUE(ok);
  for (bool (Statement::*stage)(bool&) : {&Statement::symbol, &Statement::type,
                                          &Statement::monads}) {
    ok = false;
    EXPECT_TRUE((statement.*stage)(ok));
    EXPECT_TRUE(ok);
  }
  EXPECT_TRUE(statement.exec());
  EXPECT_EQ(statement.getResult(), nullptr);
}

// Under the leak checker: an owned result is freed with the statement; a released
// one outlives it and is freed here, once.
TEST(Statement, OwnsItsResultUntilReleased) {
  SiftExecEnv env(nullptr, nullptr);
  { ResultStatement owning(&env, new SiftResult()); }

  SiftResult* result = new SiftResult();
  {
    ResultStatement releasing(&env, result);
    EXPECT_EQ(releasing.getResult(), result);
    releasing.setOwnsResult(false);
  }
  result->appendHeader("still", kTCString, "");
  delete result;
}
