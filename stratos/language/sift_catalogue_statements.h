// The catalogue SELECT statements: the object types, the features of an object
// type, the enumerations, the constants of an enumeration, the object types that
// use an enumeration, the smallest and the largest monad in use, and the names of
// the stored monad sets. Each asks the storage layer once and answers with a result
// table, one row per entry in the order the storage layer gives them.
#ifndef SIFT_CATALOGUE_STATEMENTS_H_
#define SIFT_CATALOGUE_STATEMENTS_H_

#include <string>

#include "sift_enumeration_statements.h"
#include "sift_object_type_statements.h"
#include "stratos/query/sift_statement.h"

// SELECT OBJECT TYPES: "object type".
class SelectObjectTypesStatement : public Statement {
 public:
  using Statement::Statement;
  bool exec() override;
};

// SELECT FEATURES FROM [name]: "feature name", "type", "default" (between single
// quotes in console output) and "computed".
class SelectFeaturesStatement : public ObjectTypeStatement {
 public:
  // Takes over object_type_name.
  using ObjectTypeStatement::ObjectTypeStatement;
  // The object type must exist.
  bool symbol(bool& ok) override;
  bool exec() override;
};

// SELECT ENUMERATIONS: "enum name".
class SelectEnumerationsStatement : public Statement {
 public:
  using Statement::Statement;
  bool exec() override;
};

// SELECT ENUMERATION CONSTANTS FROM name: "enum const", "value", "default".
class SelectEnumerationConstantsStatement : public EnumerationStatement {
 public:
  // Takes over enum_name.
  using EnumerationStatement::EnumerationStatement;
  // The enumeration must exist.
  bool symbol(bool& ok) override;
  bool exec() override;
};

// SELECT OBJECT TYPES USING ENUMERATION name: "object type name".
class SelectObjectTypesUsingEnumerationStatement : public EnumerationStatement {
 public:
  // Takes over enum_name.
  using EnumerationStatement::EnumerationStatement;
  // The enumeration must exist.
  bool symbol(bool& ok) override;
  bool exec() override;
};

// SELECT MIN_M: one row, "min_m".
class SelectMinMStatement : public Statement {
 public:
  using Statement::Statement;
  bool exec() override;
};

// SELECT MAX_M: one row, "max_m".
class SelectMaxMStatement : public Statement {
 public:
  using Statement::Statement;
  bool exec() override;
};

// SELECT MONAD SETS: "monad_set_name".
class SelectMonadSetsStatement : public Statement {
 public:
  using Statement::Statement;
  bool exec() override;
};

#endif  // SIFT_CATALOGUE_STATEMENTS_H_
