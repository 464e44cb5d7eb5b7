// StratosEnv: the library's front door. One object stands for one open database: it
// builds the storage backend, the output writer that prints results on the standard
// output stream, and the execution environment every statement runs in; it runs
// Sift texts through the pipeline and hands the sheaf of the last statement over.
//
// Calling order: construct, optionally connectionOk, then any number of
// executeQuery (or executeStream) calls, each optionally followed by releaseSheaf,
// then destroy. One caller at a time.
#ifndef STRATOS_ENVIRONMENT_H_
#define STRATOS_ENVIRONMENT_H_

#include <cstdint>
#include <istream>
#include <memory>
#include <string>

#include "stratos/storage/backend_kind.h"
#include "stratos/storage/strata_output.h"
#include "stratos/storage/string_func.h"

class Sheaf;
class SiftExecEnv;
class StrataDB;

class StratosEnv {
 public:
  // Builds the backend of the given kind (an eBackendKind) on the database name with
  // the password as its key, then the writer (charset, standard output, indent 3),
  // then the environment. Host and user are accepted for server backends, which this
  // library lacks. Only SQLite 3 works; the packed-table kinds fail every operation
  // that needs data. Throws StratosException for the PostgreSQL, MySQL and SQLite 2
  // kinds and for a kind outside them, before anything is built. Whether the
  // database could be opened shows in connectionOk and the first statement.
  StratosEnv(eOutputKind output_kind, eCharset charset, std::string host, std::string user,
             std::string password, std::string database_name, int32_t backend_kind);
  // Deletes the writer (which flushes its stream), the backend, then the environment
  // with any statement and result not released.
  virtual ~StratosEnv();
  StratosEnv(const StratosEnv&) = delete;
  StratosEnv& operator=(const StratosEnv&) = delete;

  bool connectionOk();

  // Runs every statement of query. True when no statement had a database error and,
  // when printing, the whole printout was written; bCompilerOK becomes true when none
  // had a compiler error. bPrintResult prints the result envelope, a document of its
  // own, on the standard output stream and flushes it (false with std::cout failed:
  // the output could not be written); bReportError writes a failing statement's
  // error block on the standard error stream when the output kind is console text.
  // A library exception from a statement reaches the caller.
  bool executeQuery(const std::string& query, bool& bCompilerOK, bool bPrintResult,
                    bool bReportError);
  // The same for the statements read from input, which must outlive the call: only
  // the statement being run is held, not the whole text. An input that fails before
  // its end runs the statements read whole before, then fails the run with an error
  // that says so, the printout whole; a stream set to throw then throws to the
  // caller.
  bool executeStream(std::istream& input, bool& bCompilerOK, bool bPrintResult,
                     bool bReportError);

  // Hands over the sheaf of the last statement run, or null when it left none (no
  // statement, no result, a table or a flat sheaf). The statement and its result
  // are deleted either way. Caller owns the result.
  Sheaf* releaseSheaf();

  // The name of the constant of the enumeration whose value is value; bDBOK receives
  // the backend's success. Empty when there is none.
  virtual std::string getEnumConstNameFromValue(int32_t value, const std::string& enum_name,
                                                bool& bDBOK);

 private:
  // Declared so that they go in the order the destructor promises.
  std::unique_ptr<SiftExecEnv> m_pEnv;
  std::unique_ptr<StrataDB> m_pDB;        // reached through the environment too
  std::unique_ptr<StrataOutput> m_pOut;  // reached through the environment too
};

#endif  // STRATOS_ENVIRONMENT_H_
