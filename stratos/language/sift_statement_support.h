// What the statement sources share: appending to the environment's error text, the
// text that refuses an id_d in use, making a statement's result table with its
// columns, and checking the monad feature that a fetch by monads reads.
#ifndef SIFT_STATEMENT_SUPPORT_H_
#define SIFT_STATEMENT_SUPPORT_H_

#include <initializer_list>
#include <string>

#include "stratos/common/stratos_types.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_result.h"
#include "stratos/storage/string_func.h"
#include "stratos/storage/table.h"

inline void appendError(SiftExecEnv* env, const std::string& text) {
  env->m_pError->appendError(text);
}

// The text that refuses a new object an id_d that an object has already.
inline std::string objectExistsAlready(id_d object_id_d) {
  return "Object with id_d " + id_d2string(object_id_d) +
         " exists already.  Cannot create new object with same id_d.\n";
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

// Whether feature_name, the monad feature of a fetch, can be read on the object type:
// "monads" (any case) always can; otherwise the feature must exist and be a set of
// monads. A missing or mistyped feature appends its text and answers false, as a
// database error does (sift_objects_by_monads_statements.cpp).
bool checkMonadFeature(SiftExecEnv* env, const std::string& feature_name,
                       const std::string& object_type_name, id_d object_type_id);

#endif  // SIFT_STATEMENT_SUPPORT_H_
