// SQLite3StrataConnection: the connection over the SQLite 3 library.
//
// It opens one database file, plainly or, with a key, through the page transform
// (page_transform.h). A database that another process keeps locked is retried
// with short growing pauses for about five seconds before the call fails.
#ifndef SQLITE3CONN_H_
#define SQLITE3CONN_H_

#include <cstdint>
#include <map>
#include <string>

#include "stratos/common/stratos_types.h"
#include "stratos/storage/conn.h"

struct sqlite3;
struct sqlite3_stmt;

class SQLite3StrataConnection : public StrataConnection {
 public:
  // Opens name with key, create false; an empty name stands for "strata", which
  // opens nothing. A failure stays in the error text. The key is a secret: the
  // connection keeps no copy and never writes it into a text.
  SQLite3StrataConnection(const std::string& name, const std::string& key);
  // Commits a running transaction, then closes the database.
  ~SQLite3StrataConnection() override;

  bool connectionOk() override;
  bool execSelect(const std::string& sql) override;
  bool execCommand(const std::string& sql) override;
  bool execStatement(const std::string& sql) override;
  bool getRemoteErrorMessage(std::string& text) override;
  bool beginTransaction() override;
  bool commitTransaction() override;
  bool abortTransaction() override;
  bool getNextTuple(bool& more) override;
  bool hasRow() override;
  bool accessTuple(int column, std::string& value) override;
  bool accessTuple(int column, int32_t& value) override;
  bool accessTuple(int column, bool& value) override;
  bool accessTuples(int first_column, int count, int32_t* values) override;
  void finalize() override;
  bool prepareCommand(const std::string& sql, uint64_t& ticket) override;
  bool isPrepared(uint64_t ticket) const override;
  bool bindInt(int index, int32_t value) override;
  bool bindText(int index, const std::string& value) override;
  bool bindInts(int first_index, int count, const int32_t* values) override;
  bool runPrepared() override;
  bool canSelectAside() const override;
  bool selectPairsAside(const std::string& sql, const int32_t* key,
                        const std::function<bool(int32_t, const std::string&)>& row) override;

  // Commits a running transaction and closes the open file, then opens name: the
  // name "strata" (any case) opens nothing and succeeds; with create false a
  // missing file fails without error text; an empty key opens the file plainly. A
  // keyed file opened without a key or with another key fails with a text that
  // says so, and nothing of it is read, written or rolled back.
  bool useDatabase(const std::string& name, const std::string& key, bool create) override;

  // VACUUM, then ANALYZE when analyze is true.
  bool vacuum(bool analyze) override;

  // The low 32 bits of the row id of the last successful INSERT; without a
  // database id becomes 0 and the answer is false.
  bool getLastInsertRowID(id_d& id) override;

  // PRAGMA data_version, asked through a statement of its own.
  bool getDataVersion(int64_t& version) override;

 private:
  // Runs every statement of sql in turn; the result code of the first failure.
  int runStatements(const char* sql);
  // What prepareOne answers for a text of more statements than one.
  static constexpr int kMoreThanOneStatement = -1;

  // Prepares sql as *statement, null for a text of blanks and comments. Answers
  // SQLITE_OK, the engine's code, or kMoreThanOneStatement for a text that holds a
  // second statement, which is then not run (caller names the operation in the
  // error text appended).
  int prepareOne(const char* caller, const std::string& sql, sqlite3_stmt** statement);
  // Prepares and runs sql, one statement; the engine's code or kMoreThanOneStatement.
  int runCommand(const std::string& sql);
  // The engine's text for rc, unless prepareOne has told already.
  void appendEngineError(int rc);
  void closeDatabase();

  sqlite3* m_pDB;            // owned; null when no database is open
  sqlite3_stmt* m_pStmt;     // owned; the current statement or null
  sqlite3_stmt* m_pVersion;  // owned; PRAGMA data_version once asked, or null
  // Owned: the statements of selectPairsAside by their text, reset after each use.
  std::map<std::string, sqlite3_stmt*> m_aside;
  bool m_bTransactionInProgress;
  bool m_bHasRow;
  // The ticket of the prepared command that m_pStmt holds; 0 when m_pStmt is
  // no prepared command.
  uint64_t m_prepared_ticket;
  uint64_t m_last_ticket;  // the last ticket handed out
};

// Whether path exists, asked through the library's default file-system layer;
// false when the layer cannot answer.
bool sqliteFileExists(const char* path);

#endif  // SQLITE3CONN_H_
