// A statement prepared on a raw SQLite handle, for benchmarks whose hand-written
// side reads the database file directly.
#ifndef PREPARED_STATEMENT_H_
#define PREPARED_STATEMENT_H_

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>

class Prepared {
 public:
  Prepared(sqlite3* handle, const std::string& sql) {
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &m_statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error("prepare failed: " + std::string(sqlite3_errmsg(handle)) + "\n" +
                               sql);
    }
  }
  ~Prepared() { sqlite3_finalize(m_statement); }
  Prepared(const Prepared&) = delete;
  Prepared& operator=(const Prepared&) = delete;

  sqlite3_stmt* get() const { return m_statement; }
  bool step() { return sqlite3_step(m_statement) == SQLITE_ROW; }
  int32_t column(int i) const { return sqlite3_column_int(m_statement, i); }

 private:
  sqlite3_stmt* m_statement = nullptr;
};

#endif  // PREPARED_STATEMENT_H_
