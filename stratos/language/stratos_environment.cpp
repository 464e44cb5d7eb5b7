// The front door: the backend by kind, the writer and the environment, and the runs
// of Sift texts.
#include "stratos/language/stratos_environment.h"

#include <iostream>
#include <utility>

#include "stratos/common/stratos_exception.h"
#include "stratos/language/sift_execute.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_result.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/pktstratadb.h"
#include "stratos/storage/sqlite3stratadb.h"
#include "stratos/storage/stratadb.h"

namespace {

// Standard indentation of the printed results.
constexpr int32_t kIndentStep = 3;

// The backend of kind over the database name and key; throws for the kinds that
// this library does not have.
std::unique_ptr<StrataDB> makeBackend(int32_t kind, std::string database_name,
                                      std::string key) {
  switch (kind) {
    case kPostgreSQL:
      throw StratosException(
          "PostgreSQL support not compiled in. Cannot make a PostgreSQL connection.");
    case kMySQL:
      throw StratosException("MySQL support not compiled in. Cannot make a MySQL connection.");
    case kSQLite2:
      throw StratosException("SQLite 2.X.X is no longer supported.");
    case kSQLite3:
      return std::unique_ptr<StrataDB>(
          new SQLite3StrataDB(std::move(database_name), std::move(key)));
    case kPKT:
      return std::unique_ptr<StrataDB>(new PKTStrataDB(std::move(database_name), std::move(key)));
    case kPKT2:
      return std::unique_ptr<StrataDB>(new PKT2StrataDB(std::move(database_name), std::move(key)));
    default:
      STRATOS_THROW(StratosException, "stratos_environment", "Unknown backend");
  }
}

}  // namespace

// Host and user are ignored, and the password reaches the backend as its key. For a kind that
// makeBackend refuses, its exception leaves the constructor before the output and the execution
// environment are made.
StratosEnv::StratosEnv(eOutputKind output_kind, eCharset charset, std::string /*host*/,
                       std::string /*user*/, std::string password, std::string database_name,
                       int32_t backend_kind) {
  m_pDB = makeBackend(backend_kind, std::move(database_name), std::move(password));
  m_pOut.reset(new StrataOutput(charset, &std::cout, output_kind, kIndentStep));
  // Made last because it is given plain pointers to the backend and the output, which stay in
  // their own members here and so must exist first.
  m_pEnv.reset(new SiftExecEnv(m_pDB.get(), m_pOut.get()));
}

StratosEnv::~StratosEnv() = default;

bool StratosEnv::connectionOk() { return m_pDB->connectionOk(); }

bool StratosEnv::executeQuery(const std::string& query, bool& bCompilerOK, bool bPrintResult,
                              bool bReportError) {
  return siftExecuteString(m_pEnv.get(), query, bCompilerOK, bPrintResult, bReportError, nullptr);
}

bool StratosEnv::executeStream(std::istream& input, bool& bCompilerOK, bool bPrintResult,
                               bool bReportError) {
  return siftExecuteStream(m_pEnv.get(), input, bCompilerOK, bPrintResult, bReportError, nullptr);
}

// Hands the sheaf of the last statement to the caller, who must delete it. The statement is moved
// out of the environment, so a second call with no run in between returns null.
Sheaf* StratosEnv::releaseSheaf() {
  std::unique_ptr<Statement> statement = std::move(m_pEnv->m_pStatement);
  if (statement == nullptr) {
    return nullptr;
  }
  // For a moment both this pointer and the statement own the result; clearing the statement's flag
  // before the reset keeps it from being deleted twice.
  std::unique_ptr<SiftResult> result(statement->getResult());
  statement->setOwnsResult(false);
  statement.reset();
  // A result of another kind is freed on this return, so it is lost to the caller too.
  if (result == nullptr || !result->isSheaf()) {
    return nullptr;
  }
  // Without this the result, deleted on return, would take the sheaf with it. The pointer is read
  // before that deletion.
  result->setOwnsSheaf(false);
  return result->getSheaf();
}

std::string StratosEnv::getEnumConstNameFromValue(int32_t value, const std::string& enum_name,
                                                  bool& bDBOK) {
  // Stays empty unless the backend fills it, so callers must look at bDBOK before they use the
  // returned name.
  std::string name;
  bDBOK = m_pDB->getEnumConstNameFromValue(value, enum_name, name);
  return name;
}
