// The transaction of one statement: statements whose storage work must be atomic
// begin one, and commit or abort it only when their own begin started it; inside a
// transaction that the user opened with BEGIN TRANSACTION they leave both to the
// user. The guard aborts a transaction it began and did not end when it goes out
// of scope, so that a statement which leaves early, or through an exception, never
// leaves it open for the statements after it.
//
// A statement that only reads runs in a read transaction of the same kind, so that
// its reads see one state of the file and the file is locked and checked once, not
// once per read; that guard ends it by committing.
#ifndef SIFT_STATEMENT_TRANSACTION_H_
#define SIFT_STATEMENT_TRANSACTION_H_

#include "stratos/storage/stratadb.h"

class StatementTransaction {
 public:
  // Begins a transaction unless one runs already or the backend has none; the
  // statement goes on either way. db is not owned and must outlive the guard.
  explicit StatementTransaction(StrataDB* db)
      : m_db(db), m_began(db->beginTransaction()), m_open(m_began) {}
  ~StatementTransaction() { abort(); }
  StatementTransaction(const StatementTransaction&) = delete;
  StatementTransaction& operator=(const StatementTransaction&) = delete;

  bool began() const { return m_began; }
  // Commits the transaction this guard began; true when it began none. A failed
  // commit is not followed by an abort: the backend reports what became of it.
  bool commit() {
    if (!m_open) {
      return true;
    }
    m_open = false;
    return m_db->commitTransaction();
  }
  // Aborts the transaction this guard began, if it is still open.
  void abort() {
    if (m_open) {
      m_open = false;
      m_db->abortTransaction();
    }
  }

 private:
  StrataDB* m_db;
  bool m_began;
  bool m_open;
};

class ReadTransaction {
 public:
  // Begins a transaction unless one runs already or the backend has none. db is not
  // owned and must outlive the guard.
  explicit ReadTransaction(StrataDB* db) : m_db(db), m_began(db->beginReadTransaction()) {}
  // Ends the transaction it began; one that cannot be committed is aborted.
  ~ReadTransaction() {
    if (m_began && !m_db->endReadTransaction()) {
      m_db->abortTransaction();
    }
  }
  ReadTransaction(const ReadTransaction&) = delete;
  ReadTransaction& operator=(const ReadTransaction&) = delete;

 private:
  StrataDB* m_db;
  bool m_began;
};

#endif  // SIFT_STATEMENT_TRANSACTION_H_
