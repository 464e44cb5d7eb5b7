// StrataConnection: the abstract SQL connection under the storage layer.
//
// One open database, at most one prepared statement with its current row, typed
// reads of that row's columns, lookups beside that statement, transactions, and
// an error text that only grows until it is cleared; the storage layer folds that
// text into its own reports.
#ifndef CONN_H_
#define CONN_H_

#include <cstdint>
#include <functional>
#include <string>

#include "stratos/common/stratos_types.h"

class StrataConnection {
 public:
  StrataConnection();
  virtual ~StrataConnection();
  StrataConnection(const StrataConnection&) = delete;
  StrataConnection& operator=(const StrataConnection&) = delete;

  virtual bool connectionOk() = 0;
  // Prepares sql, one statement, as the current statement and steps to its first
  // row; hasRow() then tells whether there is one. A text that holds a second
  // statement is refused.
  virtual bool execSelect(const std::string& sql) = 0;
  // Runs sql, which returns no rows, statement by statement.
  virtual bool execCommand(const std::string& sql) = 0;
  // Runs sql, one statement that returns no rows; a text that holds a second
  // statement is refused before anything of it runs. The storage layer runs its
  // commands through this: a name that came from a file can then never add a
  // statement of its own.
  virtual bool execStatement(const std::string& sql) = 0;
  // The database's own error for the remote part of the storage layer's report;
  // false when the connection has none.
  virtual bool getRemoteErrorMessage(std::string& text) = 0;
  virtual bool beginTransaction() = 0;
  virtual bool commitTransaction() = 0;
  virtual bool abortTransaction() = 0;
  // Whether the transaction that beginTransaction began still runs, the database
  // not having ended it on its own after a failure. The base class answers false.
  virtual bool inTransaction() const;
  // Steps the current statement; more is true while it stands on a row.
  virtual bool getNextTuple(bool& more) = 0;
  virtual bool hasRow() = 0;
  // Column reads of the current row, columns counted from 0; false without a row.
  // A NULL column throws StrataNULLValueException.
  virtual bool accessTuple(int column, std::string& value) = 0;
  virtual bool accessTuple(int column, int32_t& value) = 0;
  virtual bool accessTuple(int column, bool& value) = 0;
  // Reads count integer columns of the current row, from first_column on, into
  // values, as accessTuple reads each. The base class asks accessTuple for each.
  virtual bool accessTuples(int first_column, int count, int32_t* values);
  // Reads rows from the current one on, count integer columns of each from column
  // 0, into values one row after another, moving on past each, until max_rows
  // are read or no row is left; rows is set to how many were read. A row with a
  // NULL column is left as the current row when rows were read before it, and
  // throws StrataNULLValueException when it is the first. False when the row after
  // one read cannot be fetched (rows counts that one too). The base class reads
  // each row with accessTuples and moves on with getNextTuple.
  virtual bool accessTupleRows(int count, int32_t* values, int max_rows, int& rows);
  // Destroys the current statement, if any.
  virtual void finalize() = 0;

  // Commits a running transaction and closes the open database, then opens name
  // with key (passed through unchanged); with create false a missing database
  // fails. The base class opens nothing and answers false.
  virtual bool useDatabase(const std::string& name, const std::string& key, bool create);
  // Compacts the database, then analyses it when analyze is true. The base class
  // answers false.
  virtual bool vacuum(bool analyze);
  // The row id of the last successful INSERT; false when there is none to give.
  // The base class always answers false.
  virtual bool getLastInsertRowID(id_d& id);
  // A number that differs from the one given before whenever another connection
  // has committed a change to the open database in between (changes made through
  // this connection leave it alone). Asking disturbs no current statement and
  // adds no error text. False when the connection cannot tell now; the base class
  // always answers false.
  virtual bool getDataVersion(int64_t& version);
  // A transaction that only reads: the reads until endReading see one state of
  // the file, whose data version (as getDataVersion tells it) goes into version;
  // version_known tells whether the connection could tell. False, beginning
  // nothing, where beginTransaction would be refused. The base class begins a
  // transaction and asks getDataVersion; its endReading commits.
  virtual bool beginReading(int64_t& version, bool& version_known);
  // Ends what beginReading began; false when it could not be committed, which
  // leaves it for abortTransaction.
  virtual bool endReading();

  // Lookups beside the current statement, which they neither end nor disturb: the
  // storage layer makes them while the rows of a SELECT are read, and that
  // SELECT's rows can be read on afterwards. canSelectAside tells whether the
  // connection has them; the base class has none.
  virtual bool canSelectAside() const;
  // Reads the rows of sql, one SELECT of an integer column and a text column,
  // beside the current statement; with key not null, key is bound to its one
  // parameter. Each row goes to row, which stops the reading by answering false.
  // A NULL column throws StrataNULLValueException. The statement of each text is
  // prepared once and kept until the database closes; it holds nothing open
  // between calls. False, with error text, when sql fails; the base class reads
  // nothing and answers false without text.
  virtual bool selectPairsAside(const std::string& sql, const int32_t* key,
                                const std::function<bool(int32_t, const std::string&)>& row);

  // A command prepared once and run again and again with new parameters, for
  // writing many rows. It is the connection's one current statement: any other
  // statement and finalize() end it, and it must then be prepared anew.
  // prepareCommand makes sql the current statement without running it and sets
  // ticket to a number that names this preparation and no other.
  virtual bool prepareCommand(const std::string& sql, uint64_t& ticket) = 0;
  // Whether the command prepared under ticket is still the current statement.
  virtual bool isPrepared(uint64_t ticket) const = 0;
  // Parameters of the prepared command, counted from 1; they keep their values
  // from run to run until bound anew. False without a prepared command.
  virtual bool bindInt(int index, int32_t value) = 0;
  virtual bool bindText(int index, const std::string& value) = 0;
  // Binds count integers to the parameters from first_index on, as bindInt binds
  // each. The base class asks bindInt for each.
  virtual bool bindInts(int first_index, int count, const int32_t* values);
  // Runs the prepared command once and makes it ready for the next run.
  virtual bool runPrepared() = 0;

  // The connection's own error text: appended unchanged, emptied, copied.
  void appendError(const std::string& text) { m_error_message += text; }
  void clearError() { m_error_message.clear(); }
  std::string getErrorMessage() const { return m_error_message; }

 private:
  std::string m_error_message;
};

#endif  // CONN_H_
