// The statements on whole databases (CREATE, INITIALIZE, USE, DROP DATABASE and
// VACUUM), the explicit transaction statements (BEGIN, COMMIT and ABORT
// TRANSACTION) and the statements that create and drop the indices on the objects
// tables of object types (CREATE and DROP INDEXES).
//
// Each hands its arguments to one operation of the storage layer. A key given
// WITH KEY goes to the storage layer unchanged; no statement prints or examines it.
// Only the transaction statements make a result table: one bool column with one
// row, "true" when the operation did what it was asked.
#ifndef SIFT_DATABASE_STATEMENTS_H_
#define SIFT_DATABASE_STATEMENTS_H_

#include <memory>
#include <string>

#include "sift_object_type_statements.h"
#include "stratos/query/sift_statement.h"

// A statement about one named database (a file name for SQLite 3).
class DatabaseStatement : public Statement {
 public:
  // Takes over database_name.
  DatabaseStatement(SiftExecEnv* env, std::string* database_name);
  ~DatabaseStatement() override;

  // The backend must accept the name.
  bool symbol(bool& ok) override;

 protected:
  std::unique_ptr<std::string> m_pDatabaseName;
};

// A database statement with an optional WITH KEY clause.
class WithKeyDatabaseStatement : public DatabaseStatement {
 public:
  // Takes over both texts; key is the empty text when no key was written.
  WithKeyDatabaseStatement(SiftExecEnv* env, std::string* database_name, std::string* key);
  ~WithKeyDatabaseStatement() override;

 protected:
  std::unique_ptr<std::string> m_pKey;
};

class CreateDatabaseStatement : public WithKeyDatabaseStatement {
 public:
  // Takes over the texts; encoding is the empty text when none was written, which
  // means the backend's default character set.
  CreateDatabaseStatement(SiftExecEnv* env, std::string* database_name, std::string* key,
                          std::string* encoding);
  ~CreateDatabaseStatement() override;

  bool exec() override;

 private:
  std::unique_ptr<std::string> m_pEncoding;
};

class InitializeDatabaseStatement : public WithKeyDatabaseStatement {
 public:
  using WithKeyDatabaseStatement::WithKeyDatabaseStatement;
  bool exec() override;
};

class UseStatement : public WithKeyDatabaseStatement {
 public:
  using WithKeyDatabaseStatement::WithKeyDatabaseStatement;
  bool exec() override;
};

// Removes the database file and its journal.
class DropDatabaseStatement : public DatabaseStatement {
 public:
  using DatabaseStatement::DatabaseStatement;
  bool exec() override;
};

class VacuumDatabaseStatement : public Statement {
 public:
  VacuumDatabaseStatement(SiftExecEnv* env, bool analyze);
  bool exec() override;

 private:
  bool m_analyze;
};

// A refused begin (one runs already), commit or abort (none runs) is no error: the
// result row reads "false".
class BeginTransactionStatement : public Statement {
 public:
  using Statement::Statement;
  bool exec() override;
};

class CommitTransactionStatement : public Statement {
 public:
  using Statement::Statement;
  bool exec() override;
};

class AbortTransactionStatement : public Statement {
 public:
  using Statement::Statement;
  bool exec() override;
};

// CREATE INDEXES ON OBJECT TYPE [name] or [ALL].
class CreateIndexesStatement : public ObjectTypesStatement {
 public:
  using ObjectTypesStatement::ObjectTypesStatement;
  bool execOneObjectType(const ObjectTypeInfo& object_type) override;
};

// DROP INDEXES ON OBJECT TYPE [name] or [ALL].
class DropIndexesStatement : public ObjectTypesStatement {
 public:
  using ObjectTypesStatement::ObjectTypesStatement;
  bool execOneObjectType(const ObjectTypeInfo& object_type) override;
};

#endif  // SIFT_DATABASE_STATEMENTS_H_
