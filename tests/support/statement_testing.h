// Test helpers for statements built in code: the query tests' database with an
// environment over it, in which a statement runs through the pipeline's stages as
// the pipeline runs a parsed one, and a second connection to the same file that
// shows what the statements have committed.
#ifndef STATEMENT_TESTING_H_
#define STATEMENT_TESTING_H_

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "query_testing.h"
#include "stratos/language/sift_execute.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_result.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/sqlite3stratadb.h"
#include "stratos/storage/strata_output.h"

// The rows of a result table, cell by cell.
typedef std::vector<std::vector<std::string>> Rows;

// What running one statement came to.
struct StatementOutcome {
  bool db_ok;
  bool compiler_ok;
  int32_t stage;       // an eCompilerStage: where it stopped, or exec
  std::string errors;  // the environment's error text
};

template <class DB>
class StatementDatabaseOf : public QueryDatabaseOf<DB> {
 protected:
  // Runs statement (taken over) through weed, symbol, type, monads and exec, after
  // cleaning the environment as the pipeline does.
  StatementOutcome run(Statement* statement) {
    this->env.clean();
    this->env.m_pStatement.reset(statement);
    this->env.m_pError->clearError();
    this->db.clearLocalError();
    bool compiler_ok = true;
    bool db_ok = siftExecuteStages(&this->env, compiler_ok);
    return {db_ok, compiler_ok, this->env.m_stage, this->errors()};
  }

  // The result of the statement run last, printed in kind.
  std::string printed(eOutputKind kind) {
    std::ostringstream stream;
    {
      StrataOutput out(kCSUTF8, &stream, kind, 3);
      SiftResult* result = this->env.m_pStatement->getResult();
      EXPECT_NE(result, nullptr);
      if (result != nullptr) {
        result->out(&out);
      }
      out.flush();
    }
    return stream.str();
  }

  // The rows of the result of the statement run last.
  Rows resultRows() {
    Rows rows;
    SiftResult* result = this->env.m_pStatement->getResult();
    EXPECT_NE(result, nullptr);
    if (result != nullptr) {
      TableIterator it = result->iterator();
      while (it.hasNext()) {
        const TableRow& row = it.next();
        rows.emplace_back(row.begin(), row.end());
      }
    }
    return rows;
  }

  // A connection of its own to the database file.
  std::unique_ptr<SQLite3StrataDB> secondConnection() {
    std::unique_ptr<SQLite3StrataDB> other(new SQLite3StrataDB(this->path, queryTestKey()));
    EXPECT_TRUE(other->connectionOk());
    return other;
  }

  // The names of the features of the object type as a connection reads them.
  static std::list<std::string> featureNames(StrataDB& db, const std::string& object_type) {
    std::list<std::string> names;
    bool exists = false;
    id_d id = NIL;
    eObjectRangeType range_type;
    eMonadUniqueness uniqueness;
    EXPECT_TRUE(db.objectTypeExists(object_type, exists, id, range_type, uniqueness));
    std::list<FeatureInfo> features;
    if (exists) {
      EXPECT_TRUE(db.getFeaturesForObjectType(id, features));
    }
    for (const FeatureInfo& feature : features) {
      names.push_back(feature.getName());
    }
    return names;
  }
};

typedef StatementDatabaseOf<SQLite3StrataDB> StatementDatabase;

#endif  // STATEMENT_TESTING_H_
