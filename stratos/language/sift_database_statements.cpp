// CREATE, INITIALIZE, USE, DROP DATABASE and VACUUM; BEGIN, COMMIT and ABORT
// TRANSACTION; CREATE and DROP INDEXES. Thin statements: each hands its arguments
// to one storage-layer operation.
#include "sift_database_statements.h"

#include "sift_statement_support.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_result.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

namespace {

// Named as the source of the exception that the name check throws for a backend kind it does not
// list.
const char kSource[] = "sift_database_statements";

// Puts the one row of a transaction statement's table.
SiftResult* transactionTable(const char* caption, bool outcome) {
  // The outcome of the storage call becomes the single cell of the table and does not decide
  // whether the statement succeeds.
  SiftResult* result = newResultTable({{caption, kTCBool}});
  result->append(bool2string(outcome));
  return result;
}

}  // namespace

// ---- Database statements ----

DatabaseStatement::DatabaseStatement(SiftExecEnv* env, std::string* database_name)
    : Statement(env), m_pDatabaseName(database_name) {}

DatabaseStatement::~DatabaseStatement() = default;

// Gives two answers: the return value tells whether the check could be made at all, ok whether the
// name passed. A refused name therefore returns true with ok false and an explanation in the error
// text.
bool DatabaseStatement::symbol(bool& ok) {
  StrataDB* db = m_pEnv->m_pDB;
  if (!db->canBeDatabaseName(*m_pDatabaseName, ok)) {
    return false;
  }
  if (ok) {
    return true;
  }
  appendError(m_pEnv, "The database name is not a valid database name.\n");
  // Only PostgreSQL and MySQL add a hint about identifiers. The other listed backends leave it at
  // the general message, and ok stays false for all of them.
  switch (db->getBackendKind()) {
    case kPostgreSQL:
      appendError(m_pEnv, "For PostgreSQL, the database name must be an identifier.\n"
                          "See the Sift User's Guide for what this means.\n");
      break;
    case kMySQL:
      appendError(m_pEnv, "For MySQL, the database name must be an identifier.\n"
                          "See the Sift User's Guide for what this means.\n");
      break;
    case kSQLite2:
    case kSQLite3:
    case kPKT:
    case kPKT2:
      break;
    default:
      // Reached only after a name was refused, so a new backend kind without a case here throws on
      // its first bad name and not on a good one.
      STRATOS_THROW(StratosException, kSource, "Unknown backend");
  }
  return true;
}

WithKeyDatabaseStatement::WithKeyDatabaseStatement(SiftExecEnv* env, std::string* database_name,
                                                   std::string* key)
    : DatabaseStatement(env, database_name), m_pKey(key) {}

WithKeyDatabaseStatement::~WithKeyDatabaseStatement() = default;

CreateDatabaseStatement::CreateDatabaseStatement(SiftExecEnv* env, std::string* database_name,
                                                 std::string* key, std::string* encoding)
    : WithKeyDatabaseStatement(env, database_name, key), m_pEncoding(encoding) {}

CreateDatabaseStatement::~CreateDatabaseStatement() = default;

bool CreateDatabaseStatement::exec() {
  StrataDB* db = m_pEnv->m_pDB;
  // The backend's default stands unless an encoding was written; then the lookup below replaces
  // it. Both encoding checks come before createDatabase, so a refused encoding creates nothing.
  eCharset charset = db->getDefaultCharset();
  if (!m_pEncoding->empty()) {
    if (!encodingName2Charset(*m_pEncoding, charset)) {
      appendError(m_pEnv, "The encoding name '" + *m_pEncoding + "' is unknown.\n");
      return false;
    }
    if (!db->canUseCharset(charset)) {
      appendError(m_pEnv,
                  "The encoding name '" + *m_pEncoding + "' cannot be used with this backend.\n");
      return false;
    }
  }
  // An empty key, meaning that no WITH KEY was written, is passed on as it is.
  return db->createDatabase(*m_pDatabaseName, charset, *m_pKey);
}

bool InitializeDatabaseStatement::exec() {
  return m_pEnv->m_pDB->initializeDatabase(*m_pDatabaseName, *m_pKey);
}

bool UseStatement::exec() { return m_pEnv->m_pDB->useDatabase(*m_pDatabaseName, *m_pKey); }

bool DropDatabaseStatement::exec() { return m_pEnv->m_pDB->dropDatabase(*m_pDatabaseName); }

VacuumDatabaseStatement::VacuumDatabaseStatement(SiftExecEnv* env, bool analyze)
    : Statement(env), m_analyze(analyze) {}

bool VacuumDatabaseStatement::exec() { return m_pEnv->m_pDB->vacuum(m_analyze); }

// ---- Transactions ----

bool BeginTransactionStatement::exec() {
  // Returns true even when the storage layer refuses to begin, because the refusal is shown as
  // "false" in the result row. COMMIT and ABORT work the same way.
  m_pResult = transactionTable("transaction_started", m_pEnv->m_pDB->beginTransaction());
  return true;
}

bool CommitTransactionStatement::exec() {
  m_pResult = transactionTable("transaction_committed", m_pEnv->m_pDB->commitTransaction());
  return true;
}

bool AbortTransactionStatement::exec() {
  m_pResult = transactionTable("transaction_aborted", m_pEnv->m_pDB->abortTransaction());
  return true;
}

// ---- Indices ----

bool CreateIndexesStatement::execOneObjectType(const ObjectTypeInfo& object_type) {
  // Handles one object type, passing on only its name. The storage layer's answer is returned as
  // it is, with no error text added here.
  return m_pEnv->m_pDB->createIndicesOnObjectType(object_type.getName());
}

bool DropIndexesStatement::execOneObjectType(const ObjectTypeInfo& object_type) {
  return m_pEnv->m_pDB->dropIndicesOnObjectType(object_type.getName());
}
