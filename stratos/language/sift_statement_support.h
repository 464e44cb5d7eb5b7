// What the statement sources share: appending to the environment's error text, and
// making a statement's result table with its columns.
#ifndef SIFT_STATEMENT_SUPPORT_H_
#define SIFT_STATEMENT_SUPPORT_H_

#include <initializer_list>
#include <string>

#include "sift_execution_environment.h"
#include "sift_result.h"
#include "table.h"

inline void appendError(SiftExecEnv* env, const std::string& text) {
  env->m_pError->appendError(text);
}

// One column of a result table; no result column carries an enumeration name.
struct ResultColumn {
  const char* caption;
  eTCType type;
};

// A new result with these columns and no rows. Caller owns the result.
inline SiftResult* newResultTable(std::initializer_list<ResultColumn> columns) {
  SiftResult* result = new SiftResult();
  for (const ResultColumn& column : columns) {
    result->appendHeader(column.caption, column.type, "");
  }
  return result;
}

#endif  // SIFT_STATEMENT_SUPPORT_H_
