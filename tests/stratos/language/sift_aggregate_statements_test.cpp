// GET AGGREGATE FEATURES when the storage layer fails its fetch: a database error
// and an empty table. What it answers is shown by sift_select/aggregates.sift.
#include "sift_aggregate_statements.h"

#include <gtest/gtest.h>

#include <string>

#include "query_testing.h"
#include "stratos/language/sift_execute.h"
#include "stratos/query/sift_result.h"
#include "stratos/query/sift_statement.h"

namespace {

class FailingInstDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;

  bool getInst(const std::string&, id_d, const SetOfMonads&, const SetOfMonads&,
               const std::string&, StrataFFeatures*, const std::list<FeatureInfo>&,
               const std::string&, int, Inst*) override {
    return false;
  }
};

typedef QueryDatabaseOf<FailingInstDB> AggregateFailures;

}  // namespace

TEST_F(AggregateFailures, AFetchThatFailsLeavesAnEmptyTable) {
  bool compiler_ok = false;
  EXPECT_FALSE(siftExecuteString(&env, "GET AGGREGATE FEATURES COUNT(*) FROM OBJECTS [word] GO",
                                 compiler_ok, false, false, nullptr));
  EXPECT_TRUE(compiler_ok) << errors();
  SiftResult* result = env.m_pStatement->getResult();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->isSheaf());
  EXPECT_FALSE(result->iterator().hasNext());
}
