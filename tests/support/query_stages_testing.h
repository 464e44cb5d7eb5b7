// Test helpers for the compile stages of query trees: the query tests' database with
// one more enumeration and object type, and a run of the stages weed, symbol and
// type over a tree that reports how far it got and the exact error text.
//
// Added to the database of query_testing.h: the enumeration gender (masculine 1
// default, feminine 2) and the object type clause (multiple range) with span (set
// of monads), lemma (string FROM SET), gender (gender), parent (id_d) and the
// integers a, b and c.
#ifndef QUERY_STAGES_TESTING_H_
#define QUERY_STAGES_TESTING_H_

#include <gtest/gtest.h>

#include <string>

#include "query_testing.h"
#include "stratos/query/sift_query.h"

// DB is SQLite3StrataDB or a class derived from it.
template <class DB>
class StagesDatabaseOf : public QueryDatabaseOf<DB> {
 protected:
  using QueryDatabaseOf<DB>::db;
  using QueryDatabaseOf<DB>::env;
  using QueryDatabaseOf<DB>::errors;

  void SetUp() override {
    QueryDatabaseOf<DB>::SetUp();
    ASSERT_TRUE(db.createEnum("gender", gender)) << db.errorMessage();
    for (const EnumConstInfo& constant :
         {EnumConstInfo("masculine", 1, true), EnumConstInfo("feminine", 2, false)}) {
      ASSERT_TRUE(db.CreateEnumConst(gender, "gender", constant)) << db.errorMessage();
    }
    ASSERT_TRUE(db.createObjectType(
        "clause",
        {FeatureInfo("span", "", kFeatureKindSetOfMonads, " { 1 } "),
         FeatureInfo("lemma", "", kFeatureKindString | kFeatureFromSet, ""),
         FeatureInfo("gender", "", gender | kFeatureKindEnum, "1"),
         FeatureInfo("parent", "", kFeatureKindID_D, "0"), FeatureInfo("a", "", 0, "0"),
         FeatureInfo("b", "", 0, "0"), FeatureInfo("c", "", 0, "0")},
        kMultipleRangeObjects, kNonUniqueMonads, clause))
        << db.errorMessage();
    db.clearLocalError();
  }

  // Runs weed, symbol and type over tree, as a fresh statement would, and stops at
  // the first stage that fails: "passed", "<stage> failed:\n" followed by the error
  // text, or "<stage> failed with a database error:\n" followed by it.
  std::string compile(Topograph& tree) {
    env.clean();
    env.m_pError->clearError();
    bool ok = true;
    tree.weed(&env, ok);
    if (!ok) {
      return "weed failed:\n" + errors();
    }
    const bool symbol_db_ok = tree.symbol(&env, ok);
    if (!symbol_db_ok || !ok) {
      return std::string(symbol_db_ok ? "symbol failed:\n"
                                      : "symbol failed with a database error:\n") +
             errors();
    }
    const bool type_db_ok = tree.type(&env, kMultipleRangeObjects, ok);
    if (!type_db_ok || !ok) {
      return std::string(type_db_ok ? "type failed:\n" : "type failed with a database error:\n") +
             errors();
    }
    return "passed";
  }

  id_d gender = 0;
  id_d clause = 0;
};

typedef StagesDatabaseOf<SQLite3StrataDB> StagesDatabase;

#endif  // QUERY_STAGES_TESTING_H_
