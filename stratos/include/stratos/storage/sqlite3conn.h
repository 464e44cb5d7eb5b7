// SQLite3StrataConnection: the connection over the SQLite 3 library.
//
// It opens one database file, plainly or, with a key, through the page transform
// (page_transform.h). A database that another process keeps locked is retried
// with short growing pauses for about five seconds before the call fails.
//
// Preparing a statement costs SQLite more than running a small one, so the
// connection keeps what it prepares for SELECTs and transactions. The numbers and
// quoted strings that stand right of a comparison in a SELECT are bound as
// parameters, so that SELECTs that differ only in such values share one statement
// (a lookup of a lemma, of an object's monads). A statement kept is reset and
// holds nothing open between uses, is never in two uses at once, and is
// finalized when the database closes; SQLite prepares it anew after a change of
// the schema.
#ifndef SQLITE3CONN_H_
#define SQLITE3CONN_H_

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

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
  bool inTransaction() const override;
  bool getNextTuple(bool& more) override;
  bool hasRow() override;
  bool accessTuple(int column, std::string& value) override;
  bool accessTuple(int column, int32_t& value) override;
  bool accessTuple(int column, bool& value) override;
  bool accessTuples(int first_column, int count, int32_t* values) override;
  bool accessTupleRows(int count, int32_t* values, int max_rows, int& rows) override;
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

  // Outside a transaction, reading holds a read transaction open without BEGIN
  // and COMMIT: a PRAGMA data_version stepped to its row and reset only by
  // endReading keeps the file's state for every statement run meanwhile, and its
  // row is the version. inTransaction answers true while it is held; a
  // transaction begun meanwhile runs within it. A second beginReading while one
  // is held begins nothing.
  bool beginReading(int64_t& version, bool& version_known) override;
  bool endReading() override;

 private:
  // The end of a step of the current statement that gave rc, other than a row
  // at once: a busy database waited for, the row or the end noted in more and
  // m_bHasRow, a failure given as false with its text.
  bool afterStep(int rc, bool& more);
  // accessTupleRows for rows of count columns, which is kColumns where that is
  // not 0: a count known when compiled reads each column without a loop.
  template <int kColumns>
  bool readIntegerRows(int count, int32_t* values, int max_rows, int& rows);
  // A literal of a SELECT that is bound as a parameter: a number, or the text
  // between quotes at [begin, end) of the SELECT, its quotes doubled when doubled.
  struct Literal {
    bool text;
    bool doubled;
    size_t begin;
    size_t end;
    int64_t number;
  };
  // A prepared SELECT kept for its next use, under its text with "?" for its
  // literals.
  struct Kept {
    std::string shape;
    sqlite3_stmt* statement;
  };
  // How many SELECTs are kept at most; the one least recently used goes first.
  static constexpr size_t kKeptSelects = 48;
  // Longer texts are prepared for one use: they are seldom run twice.
  static constexpr size_t kLongestKeptText = 4096;

  // Copies sql into shape with each number and quoted string right of a
  // comparison replaced by "?", listing them in literals. False when sql is no
  // SELECT or holds what the copy might read otherwise than SQLite (parameters
  // of its own, a zero byte, an open quote): it is then prepared as it is.
  // plain_head is the text before the first byte that matters (a quote, a
  // comparison, ...) of a SELECT lifted before: a SELECT that begins with it, as
  // one run again with other values does, is read from there on.
  static bool liftLiterals(const std::string& sql, std::string& plain_head, std::string& shape,
                           std::vector<Literal>& literals);
  // Makes the kept statement of m_shape, or else a new one kept from now on, the
  // current statement with the literals of sql bound. The engine's code or
  // kMoreThanOneStatement.
  int prepareShape(const std::string& sql);
  // Moves the kept statement of m_shape to the end of m_kept, as the one used
  // last; false when none is kept.
  bool useKept();
  // Resets the current statement, the last of m_kept, for its next use; finalizes
  // and drops it when its last run failed.
  void resetCurrent();

  // The transaction steps, each prepared once.
  enum eTransactionStep { kBegin = 0, kCommit = 1, kRollback = 2 };
  // Runs the step; on failure appends the engine's text. The engine's code.
  int runTransactionStep(eTransactionStep step);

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
  // Owned: the PRAGMA data_version that beginReading holds on its row, or null.
  sqlite3_stmt* m_pReading;
  bool m_reading;  // m_pReading stands on its row
  // Owned: the statements of selectPairsAside by their text, reset after each use.
  std::map<std::string, sqlite3_stmt*> m_aside;
  bool m_bTransactionInProgress;
  bool m_bHasRow;
  // The ticket of the prepared command that m_pStmt holds; 0 when m_pStmt is
  // no prepared command.
  uint64_t m_prepared_ticket;
  uint64_t m_last_ticket;  // the last ticket handed out
  // Owned: SELECTs kept for their next use, the most recently used last.
  std::vector<Kept> m_kept;
  // Whether m_pStmt is the last of m_kept, to be reset rather than finalized.
  bool m_keep_current;
  // Scratch of execSelect, kept for its capacity, and what liftLiterals knows
  // of the SELECTs before.
  std::string m_shape;
  std::string m_plain_head;
  std::vector<Literal> m_literals;
  sqlite3_stmt* m_transaction_steps[3];  // owned; each null until first run
};

// Whether path exists, asked through the library's default file-system layer;
// false when the layer cannot answer.
bool sqliteFileExists(const char* path);

#endif  // SQLITE3CONN_H_
