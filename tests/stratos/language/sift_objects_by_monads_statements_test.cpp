// SELECT OBJECTS AT, SELECT OBJECTS HAVING MONADS IN and GET OBJECTS HAVING MONADS IN
// when the storage layer fails their fetch: a database error, and what is left as
// the result. What they answer is shown by the scripts under sift_select/.
#include "sift_objects_by_monads_statements.h"

#include <gtest/gtest.h>

#include <string>

#include "query_testing.h"
#include "stratos/language/sift_execute.h"
#include "stratos/query/sift_result.h"
#include "stratos/query/sift_statement.h"

namespace {

class FailingFetchDB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;

  bool getObjectsStartingAtSm(const std::string&, monad_m, std::list<id_d>&) override {
    return false;
  }
  bool getObjectsHavingMonadsIn(std::string name, const SetOfMonads& monads,
                                eObjectRangeType range_type, Table& result) override {
    // The first type's rows are in when the second type fails.
    return SQLite3StrataDB::getObjectsHavingMonadsIn(name, monads, range_type, result) &&
           name != "phrase";
  }
  bool getObjectsHavingMonadsIn(std::string, id_d, eObjectRangeType, const SetOfMonads&,
                                const SetOfMonads&, const std::string&, StrataFFeatures*,
                                const std::list<FeatureInfo>&, const std::string&,
                                Inst*) override {
    return false;
  }
};

class ObjectsByMonadsFailures : public QueryDatabaseOf<FailingFetchDB> {
 protected:
  // The result of text (one statement), which must fail with a database error.
  SiftResult* failedResult(const std::string& text) {
    bool compiler_ok = false;
    EXPECT_FALSE(siftExecuteString(&env, text, compiler_ok, false, false, nullptr)) << text;
    EXPECT_TRUE(compiler_ok) << errors();
    return env.m_pStatement->getResult();
  }
};

}  // namespace

TEST_F(ObjectsByMonadsFailures, FetchesThatFail) {
  EXPECT_EQ(failedResult("SELECT OBJECTS AT MONAD = 1 [word] GO"), nullptr);

  SiftResult* table = failedResult("SELECT OBJECTS HAVING MONADS IN {1-4} [ALL] GO");
  ASSERT_NE(table, nullptr);
  EXPECT_FALSE(table->iterator().hasNext());

  SiftResult* flat = failedResult("GET OBJECTS HAVING MONADS IN {1-4} [word GET surface] GO");
  ASSERT_NE(flat, nullptr);
  ASSERT_NE(flat->getFlatSheaf(), nullptr);
  EXPECT_TRUE(flat->getFlatSheaf()->isFail());
}
