// The SQLite 3 connection: opening files, statements, column reads, transactions.
#include "stratos/storage/sqlite3conn.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "stratos/common/stratos_exception.h"
#include "stratos/storage/page_transform.h"
#include "stratos/storage/strata_utils.h"
#include "stratos/storage/string_func.h"

namespace {

// Paces the retries of a call that SQLite answers with SQLITE_BUSY: pauses grow
// from 1 ms to 50 ms, and after about five seconds in all the call gives up.
class BusyWait {
 public:
  BusyWait() : m_started(false), m_pause(1) {}

  // Pauses and answers true, or answers false when the time is up. The clock is
  // first read here, so that the calls that never meet a busy database (every
  // step of a long SELECT) do not pay for it.
  bool pause() {
    const Clock::time_point now = Clock::now();
    if (!m_started) {
      m_started = true;
      m_deadline = now + std::chrono::seconds(5);
    }
    if (now >= m_deadline) return false;
    std::this_thread::sleep_for(std::min<Clock::duration>(m_pause, m_deadline - now));
    m_pause = std::min(m_pause * 2, std::chrono::milliseconds(50));
    return true;
  }

 private:
  using Clock = std::chrono::steady_clock;
  bool m_started;
  Clock::time_point m_deadline;
  std::chrono::milliseconds m_pause;
};

// The library's text for the last failure on db; the file-system layers' own
// refusals (a missing or wrong key, a page size a keyed file cannot take) have
// texts of their own.
const char* libraryError(sqlite3* db) {
  const char* ours = pagecodec::errorText(sqlite3_extended_errcode(db));
  return ours != nullptr ? ours : sqlite3_errmsg(db);
}

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Whether c may stand in a name or a number as SQLite reads them.
bool isWordByte(unsigned char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$' ||
         c >= 0x80;
}

bool isComparison(const char* op, size_t length) {
  static const char* const kComparisons[] = {"=", "==", "<>", "!=", "<", "<=", ">", ">="};
  for (const char* comparison : kComparisons) {
    if (std::strlen(comparison) == length && std::memcmp(comparison, op, length) == 0) return true;
  }
  return false;
}

// The end of the quoted name or text that opens at sql[begin]: the index of its
// closing quote, or npos when it stays open. A quote doubled inside stands for
// itself; doubled tells whether there is one.
size_t quoteEnd(const std::string& sql, size_t begin, bool& doubled) {
  const char close = sql[begin] == '[' ? ']' : sql[begin];
  doubled = false;
  for (size_t i = begin + 1; i < sql.size(); ++i) {
    if (sql[i] != close) continue;
    if (close != ']' && i + 1 < sql.size() && sql[i + 1] == close) {
      doubled = true;
      ++i;
      continue;
    }
    return i;
  }
  return std::string::npos;
}

// The most literals that one SELECT binds; further ones stay in its text.
constexpr size_t kMostLiterals = 64;

// The bytes that liftLiterals looks at: quotes, comment starts, comparison
// operators and the marks of parameters.
struct Marks {
  bool marked[256];
  Marks() : marked() {
    for (unsigned char c : std::string("'\"`[-/=<>!?:@$#")) marked[c] = true;
  }
  bool operator[](unsigned char c) const { return marked[c]; }
};
const Marks kMarks;

// Past the blank or comment at sql[i]; i itself when there is none there.
size_t afterComment(const std::string& sql, size_t i) {
  const char c = sql[i];
  if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') return i + 1;
  if (i + 1 >= sql.size()) return i;
  if (c == '-' && sql[i + 1] == '-') return std::min(sql.find('\n', i), sql.size());
  if (c == '/' && sql[i + 1] == '*') {
    const size_t close = sql.find("*/", i + 2);
    return close == std::string::npos ? sql.size() : close + 2;
  }
  return i;
}

}  // namespace

SQLite3StrataConnection::SQLite3StrataConnection(const std::string& name, const std::string& key)
    : m_pDB(nullptr),
      m_pStmt(nullptr),
      m_pVersion(nullptr),
      m_pReading(nullptr),
      m_reading(false),
      m_bTransactionInProgress(false),
      m_bHasRow(false),
      m_prepared_ticket(0),
      m_last_ticket(0),
      m_keep_current(false),
      m_transaction_steps{nullptr, nullptr, nullptr} {
  m_kept.reserve(kKeptSelects + 1);
  useDatabase(name.empty() ? std::string("strata") : name, key, false);
}

SQLite3StrataConnection::~SQLite3StrataConnection() {
  if (m_bTransactionInProgress) commitTransaction();
  finalize();
  closeDatabase();
}

void SQLite3StrataConnection::closeDatabase() {
  if (m_pVersion != nullptr) {
    sqlite3_finalize(m_pVersion);
    m_pVersion = nullptr;
  }
  sqlite3_finalize(m_pReading);
  m_pReading = nullptr;
  m_reading = false;
  for (const auto& aside : m_aside) {
    sqlite3_finalize(aside.second);
  }
  m_aside.clear();
  for (Kept& kept : m_kept) {
    sqlite3_finalize(kept.statement);
  }
  m_kept.clear();
  for (sqlite3_stmt*& step : m_transaction_steps) {
    sqlite3_finalize(step);
    step = nullptr;
  }
  if (m_pDB != nullptr) {
    sqlite3_close(m_pDB);
    m_pDB = nullptr;
  }
  m_bTransactionInProgress = false;
}

bool SQLite3StrataConnection::useDatabase(const std::string& name, const std::string& key,
                                          bool create) {
  if (m_bTransactionInProgress) commitTransaction();
  finalize();
  closeDatabase();
  if (strcmp_nocase(name, "strata") == 0) return true;
  if (!create && !sqliteFileExists(name.c_str())) return false;

  int rc = SQLITE_OK;
  if (key.empty()) {
    rc = pagecodec::sqlite3_open_keyed(name.c_str(), nullptr, 0, &m_pDB);
  } else {
    const int length = static_cast<int>(key.size());
    rc = pagecodec::sqlite3_open_keyed(name.c_str(), key.data(), length, &m_pDB);
    if (rc == SQLITE_OK) rc = pagecodec::sqlite3_key(m_pDB, key.data(), length);
  }
  if (m_pDB == nullptr && rc == SQLITE_OK) {
    appendError("SQLite3StrataConnection::useDatabase: m_pDB was NULL.");
    return false;
  }
  if (rc == SQLITE_OK) return true;
  // The file-system layers' refusals (a key in no accepted form among them) have
  // texts of their own; their other failures set no message of the connection, so
  // their code speaks.
  if (pagecodec::errorText(rc) != nullptr) {
    appendError(pagecodec::errorText(rc));
  } else if (m_pDB == nullptr || sqlite3_errcode(m_pDB) == SQLITE_OK) {
    appendError(m_pDB == nullptr ? sqlite3_errmsg(nullptr) : sqlite3_errstr(rc));
  } else {
    appendError(libraryError(m_pDB));
  }
  closeDatabase();
  return false;
}

bool SQLite3StrataConnection::connectionOk() { return true; }

int SQLite3StrataConnection::prepareOne(const char* caller, const std::string& sql,
                                        sqlite3_stmt** statement) {
  *statement = nullptr;
  const char* const end = sql.c_str() + sql.size();
  const char* tail = nullptr;
  int rc = SQLITE_OK;
  BusyWait wait;
  do {
    rc = sqlite3_prepare_v2(m_pDB, sql.c_str(), static_cast<int>(sql.size()), statement, &tail);
  } while (rc == SQLITE_BUSY && wait.pause());
  if (rc != SQLITE_OK) return rc;
  // What follows the statement may be blanks and comments, and nothing else: a
  // text meant as one statement never runs a second one.
  while (tail != nullptr && tail < end) {
    sqlite3_stmt* next = nullptr;
    const char* after = nullptr;
    rc = sqlite3_prepare_v2(m_pDB, tail, static_cast<int>(end - tail), &next, &after);
    if (rc != SQLITE_OK || next != nullptr || after == tail) {
      sqlite3_finalize(next);
      sqlite3_finalize(*statement);
      *statement = nullptr;
      appendError(std::string(caller) + ": the text holds more than one statement.");
      return kMoreThanOneStatement;
    }
    tail = after;
  }
  return SQLITE_OK;
}

int SQLite3StrataConnection::runStatements(const char* sql) {
  const char* tail = sql;
  while (tail != nullptr && *tail != '\0') {
    sqlite3_stmt* statement = nullptr;
    const char* next = nullptr;
    int rc = SQLITE_OK;
    BusyWait prepare_wait;
    do {
      rc = sqlite3_prepare_v2(m_pDB, tail, -1, &statement, &next);
    } while (rc == SQLITE_BUSY && prepare_wait.pause());
    if (rc != SQLITE_OK) return rc;
    tail = next;
    if (statement == nullptr) continue;  // blanks or a comment
    // Only the statement that met the lock is tried again, so statements of the
    // text that have run already are not run twice.
    BusyWait step_wait;
    do {
      rc = sqlite3_step(statement);
    } while (rc == SQLITE_ROW || (rc == SQLITE_BUSY && step_wait.pause()));
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return rc;
  }
  return SQLITE_OK;
}

int SQLite3StrataConnection::runCommand(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  int rc = prepareOne("execStatement", sql, &statement);
  if (rc != SQLITE_OK || statement == nullptr) return rc;  // a null one: blanks or a comment
  BusyWait wait;
  do {
    rc = sqlite3_step(statement);
  } while (rc == SQLITE_ROW || (rc == SQLITE_BUSY && wait.pause()));
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SQLite3StrataConnection::appendEngineError(int rc) {
  if (rc != kMoreThanOneStatement) appendError(libraryError(m_pDB));
}

bool SQLite3StrataConnection::execCommand(const std::string& sql) {
  if (m_pDB == nullptr) return false;
  finalize();
  if (runStatements(sql.c_str()) == SQLITE_OK) return true;
  appendError(libraryError(m_pDB));
  return false;
}

bool SQLite3StrataConnection::execStatement(const std::string& sql) {
  if (m_pDB == nullptr) return false;
  finalize();
  const int rc = runCommand(sql);
  if (rc == SQLITE_OK) return true;
  appendEngineError(rc);
  return false;
}

bool SQLite3StrataConnection::execSelect(const std::string& sql) {
  if (m_pDB == nullptr) return false;
  finalize();
  int rc = SQLITE_OK;
  if (sql.size() <= kLongestKeptText && liftLiterals(sql, m_plain_head, m_shape, m_literals)) {
    rc = prepareShape(sql);
  } else {
    rc = prepareOne("execSelect", sql, &m_pStmt);
  }
  if (rc != SQLITE_OK) {
    appendEngineError(rc);
    return false;
  }
  bool more = false;
  return getNextTuple(more);
}

bool SQLite3StrataConnection::liftLiterals(const std::string& sql, std::string& plain_head,
                                           std::string& shape, std::vector<Literal>& literals) {
  shape.clear();
  literals.clear();
  const size_t n = sql.size();
  size_t i = 0;
  while (i < n && (sql[i] == ' ' || sql[i] == '\t' || sql[i] == '\n' || sql[i] == '\r')) ++i;
  if (i == n || n - i < 7 || isWordByte(static_cast<unsigned char>(sql[i + 6])) ||
      std::memchr(sql.data(), '\0', n) != nullptr) {  // SQLite's text would end there
    return false;
  }
  for (size_t k = 0; k < 6; ++k) {
    if ((sql[i + k] | 0x20) != "select"[k]) return false;
  }
  // A text that begins as one lifted before did has no mark in that part.
  bool head_known = plain_head.size() > i && plain_head.size() <= n &&
                    std::memcmp(plain_head.data(), sql.data(), plain_head.size()) == 0;
  if (head_known) i = plain_head.size();
  size_t copied = 0;  // sql before this is in shape
  while (i < n) {
    // Only quotes, comments, comparisons and parameters matter; the rest is passed.
    const unsigned char c = static_cast<unsigned char>(sql[i]);
    if (!kMarks[c]) {
      ++i;
      continue;
    }
    if (!head_known) {
      head_known = true;
      plain_head.assign(sql, 0, i);
    }
    if (c == '-' || c == '/') {
      const size_t next = afterComment(sql, i);
      i = next == i ? i + 1 : next;
    } else if (c == '\'' || c == '"' || c == '`' || c == '[') {
      bool doubled = false;
      const size_t close = quoteEnd(sql, i, doubled);
      if (close == std::string::npos) return false;
      i = close + 1;
    } else if (c == '=' || c == '<' || c == '>' || c == '!') {
      const size_t op = i;
      while (i < n && (sql[i] == '=' || sql[i] == '<' || sql[i] == '>' || sql[i] == '!')) ++i;
      if (!isComparison(sql.data() + op, i - op)) continue;
      // The token right of the comparison, past blanks and comments.
      for (size_t next = i; i < n && (next = afterComment(sql, i)) != i;) i = next;
      if (i >= n || literals.size() >= kMostLiterals) continue;
      size_t end = i;
      Literal literal{false, false, i, i, 0};
      if (sql[i] == '\'') {
        end = quoteEnd(sql, i, literal.doubled);
        if (end == std::string::npos) return false;
        literal = Literal{true, literal.doubled, i + 1, end, 0};
        ++end;
      } else if (isDigit(sql[i]) || (sql[i] == '-' && i + 1 < n && isDigit(sql[i + 1]))) {
        const size_t digits = sql[i] == '-' ? i + 1 : i;
        end = digits;
        while (end < n && (isWordByte(static_cast<unsigned char>(sql[end])) || sql[end] == '.')) {
          ++end;
        }
        bool plain = end - digits <= 18;
        for (size_t k = digits; plain && k < end; ++k) {
          plain = isDigit(sql[k]);
          literal.number = literal.number * 10 + (sql[k] - '0');
        }
        if (!plain) {
          i = end;  // a number of another kind, in the text
          continue;
        }
        if (digits != i) literal.number = -literal.number;
      } else {
        continue;
      }
      literals.push_back(literal);
      shape.append(sql, copied, i - copied).push_back('?');
      copied = end;
      i = end;
    } else {
      return false;  // a parameter of its own
    }
  }
  shape.append(sql, copied, n - copied);
  return true;
}

int SQLite3StrataConnection::prepareShape(const std::string& sql) {
  if (!useKept()) {
    sqlite3_stmt* statement = nullptr;
    const int rc = prepareOne("execSelect", m_shape, &statement);
    if (rc == kMoreThanOneStatement) return rc;
    if (rc != SQLITE_OK || statement == nullptr) {
      // The text as written gives the engine's own words for what is wrong with it.
      return prepareOne("execSelect", sql, &m_pStmt);
    }
    if (m_kept.size() >= kKeptSelects) {
      sqlite3_finalize(m_kept.front().statement);
      m_kept.erase(m_kept.begin());
    }
    m_kept.push_back(Kept{m_shape, statement});
  }
  m_pStmt = m_kept.back().statement;
  m_keep_current = true;
  std::string unquoted;
  int index = 0;
  for (const Literal& literal : m_literals) {
    ++index;
    int rc = SQLITE_OK;
    if (!literal.text) {
      rc = sqlite3_bind_int64(m_pStmt, index, literal.number);
    } else if (!literal.doubled) {
      rc = sqlite3_bind_text(m_pStmt, index, sql.data() + literal.begin,
                             static_cast<int>(literal.end - literal.begin), SQLITE_TRANSIENT);
    } else {
      unquoted.clear();
      for (size_t k = literal.begin; k < literal.end; ++k) {
        unquoted += sql[k];
        if (sql[k] == '\'') ++k;  // the second of a doubled quote
      }
      rc = sqlite3_bind_text(m_pStmt, index, unquoted.data(), static_cast<int>(unquoted.size()),
                             SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

bool SQLite3StrataConnection::useKept() {
  for (size_t i = m_kept.size(); i-- > 0;) {
    const Kept& kept = m_kept[i];
    if (kept.shape.size() == m_shape.size() &&
        std::memcmp(kept.shape.data(), m_shape.data(), m_shape.size()) == 0) {
      const auto found = m_kept.begin() + static_cast<std::ptrdiff_t>(i);
      std::rotate(found, found + 1, m_kept.end());
      return true;
    }
  }
  return false;
}

void SQLite3StrataConnection::resetCurrent() {
  // A statement whose last run failed is not trusted with another. The values
  // bound stay until the next use binds its own.
  if (sqlite3_reset(m_pStmt) != SQLITE_OK) {
    sqlite3_finalize(m_pStmt);
    m_kept.pop_back();
  }
}

bool SQLite3StrataConnection::getRemoteErrorMessage(std::string&) { return false; }

bool SQLite3StrataConnection::getNextTuple(bool& more) {
  m_bHasRow = false;
  more = false;
  if (m_pDB == nullptr || m_pStmt == nullptr) return false;
  const int rc = sqlite3_step(m_pStmt);
  if (rc == SQLITE_ROW) {
    m_bHasRow = true;
    more = true;
    return true;
  }
  return afterStep(rc, more);
}

bool SQLite3StrataConnection::afterStep(int rc, bool& more) {
  BusyWait wait;
  while (rc == SQLITE_BUSY && wait.pause()) {
    rc = sqlite3_step(m_pStmt);
  }
  switch (rc) {
    case SQLITE_ROW:
      m_bHasRow = true;
      more = true;
      return true;
    case SQLITE_DONE:
      return true;
    case SQLITE_MISUSE:
      appendError("GetNetxTuple: result == SQLITE_MISUSE.");
      return false;
    case SQLITE_OK:
      break;
    default:
      if (rc > SQLITE_OK && rc < SQLITE_ROW) {
        appendError(libraryError(m_pDB));
        return false;
      }
      break;
  }
  STRATOS_THROW_AT(StratosException, "sqlite3conn", 135,
                   "We should not get any other return values than the above");
}

bool SQLite3StrataConnection::hasRow() { return m_bHasRow; }

bool SQLite3StrataConnection::accessTuple(int column, std::string& value) {
  if (!m_bHasRow) return false;
  const int type = sqlite3_column_type(m_pStmt, column);
  if (type == SQLITE_NULL) throw StrataNULLValueException();
  if (type == SQLITE_BLOB) {
    const void* data = sqlite3_column_blob(m_pStmt, column);
    const int length = sqlite3_column_bytes(m_pStmt, column);
    value.assign(static_cast<const char*>(data), static_cast<size_t>(length));
  } else {
    const unsigned char* text = sqlite3_column_text(m_pStmt, column);
    value.assign(text == nullptr ? "" : reinterpret_cast<const char*>(text));
  }
  return true;
}

bool SQLite3StrataConnection::accessTuple(int column, int32_t& value) {
  if (!m_bHasRow) return false;
  value = static_cast<int32_t>(sqlite3_column_int(m_pStmt, column));
  // A NULL reads as 0; only then is the column's type worth asking.
  if (value == 0 && sqlite3_column_type(m_pStmt, column) == SQLITE_NULL) {
    throw StrataNULLValueException();
  }
  return true;
}

bool SQLite3StrataConnection::accessTuples(int first_column, int count, int32_t* values) {
  if (!m_bHasRow) return false;
  for (int i = 0; i < count; ++i) {
    const int column = first_column + i;
    values[i] = static_cast<int32_t>(sqlite3_column_int(m_pStmt, column));
    if (values[i] == 0 && sqlite3_column_type(m_pStmt, column) == SQLITE_NULL) {
      throw StrataNULLValueException();
    }
  }
  return true;
}

bool SQLite3StrataConnection::accessTupleRows(int count, int32_t* values, int max_rows,
                                              int& rows) {
  // The shapes of the rows that fetches read at once: an object's id_d and monads,
  // then a feature or two.
  switch (count) {
    case 2:
      return readIntegerRows<2>(count, values, max_rows, rows);
    case 3:
      return readIntegerRows<3>(count, values, max_rows, rows);
    case 4:
      return readIntegerRows<4>(count, values, max_rows, rows);
    default:
      return readIntegerRows<0>(count, values, max_rows, rows);
  }
}

template <int kColumns>
bool SQLite3StrataConnection::readIntegerRows(int count, int32_t* values, int max_rows,
                                              int& rows) {
  const int columns = kColumns > 0 ? kColumns : count;
  sqlite3_stmt* const statement = m_pStmt;
  int read = 0;
  int32_t* row = values;
  while (m_bHasRow && read < max_rows) {
#pragma GCC unroll 4
    for (int column = 0; column < columns; ++column) {
      const int32_t value = static_cast<int32_t>(sqlite3_column_int(statement, column));
      row[column] = value;
      if (value == 0 && sqlite3_column_type(statement, column) == SQLITE_NULL) {
        rows = read;
        if (read == 0) throw StrataNULLValueException();
        return true;
      }
    }
    ++read;
    row += columns;
    // getNextTuple, with the common case at hand.
    m_bHasRow = false;
    if (m_pDB == nullptr) {
      rows = read;
      return false;
    }
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
      m_bHasRow = true;
    } else {
      bool more = false;
      if (!afterStep(rc, more)) {
        rows = read;
        return false;
      }
    }
  }
  rows = read;
  return true;
}

bool SQLite3StrataConnection::accessTuple(int column, bool& value) {
  if (!m_bHasRow) return false;
  if (sqlite3_column_type(m_pStmt, column) == SQLITE_NULL) throw StrataNULLValueException();
  const unsigned char* text = sqlite3_column_text(m_pStmt, column);
  if (text == nullptr || text[0] == '\0') throw StrataNULLValueException();
  value = char2bool(static_cast<char>(text[0]));
  return true;
}

void SQLite3StrataConnection::finalize() {
  if (m_pStmt != nullptr) {
    if (m_keep_current) {
      resetCurrent();
    } else {
      sqlite3_finalize(m_pStmt);
    }
    m_pStmt = nullptr;
  }
  m_keep_current = false;
  m_bHasRow = false;
  m_prepared_ticket = 0;
}

bool SQLite3StrataConnection::prepareCommand(const std::string& sql, uint64_t& ticket) {
  ticket = 0;
  if (m_pDB == nullptr) return false;
  finalize();
  const int rc = prepareOne("prepareCommand", sql, &m_pStmt);
  if (rc != SQLITE_OK || m_pStmt == nullptr) {
    if (rc == SQLITE_OK) {
      appendError("prepareCommand: no statement.");
    } else {
      appendEngineError(rc);
    }
    return false;
  }
  m_prepared_ticket = ++m_last_ticket;
  ticket = m_prepared_ticket;
  return true;
}

bool SQLite3StrataConnection::isPrepared(uint64_t ticket) const {
  return ticket != 0 && ticket == m_prepared_ticket;
}

bool SQLite3StrataConnection::bindInt(int index, int32_t value) {
  if (m_prepared_ticket == 0) return false;
  if (sqlite3_bind_int(m_pStmt, index, value) == SQLITE_OK) return true;
  appendError(libraryError(m_pDB));
  return false;
}

bool SQLite3StrataConnection::bindInts(int first_index, int count, const int32_t* values) {
  if (m_prepared_ticket == 0) return false;
  for (int i = 0; i < count; ++i) {
    if (sqlite3_bind_int(m_pStmt, first_index + i, values[i]) != SQLITE_OK) {
      appendError(sqlite3_errmsg(m_pDB));
      return false;
    }
  }
  return true;
}

bool SQLite3StrataConnection::bindText(int index, const std::string& value) {
  if (m_prepared_ticket == 0) return false;
  if (sqlite3_bind_text(m_pStmt, index, value.data(), static_cast<int>(value.size()),
                        SQLITE_TRANSIENT) == SQLITE_OK) {
    return true;
  }
  appendError(libraryError(m_pDB));
  return false;
}

bool SQLite3StrataConnection::runPrepared() {
  if (m_prepared_ticket == 0) return false;
  int rc = SQLITE_OK;
  BusyWait wait;
  do {
    rc = sqlite3_step(m_pStmt);
  } while (rc == SQLITE_ROW || (rc == SQLITE_BUSY && wait.pause()));
  if (rc != SQLITE_DONE) appendError(libraryError(m_pDB));
  // The reset keeps the bindings for the next run.
  sqlite3_reset(m_pStmt);
  return rc == SQLITE_DONE;
}

bool SQLite3StrataConnection::canSelectAside() const { return true; }

bool SQLite3StrataConnection::selectPairsAside(
    const std::string& sql, const int32_t* key,
    const std::function<bool(int32_t, const std::string&)>& row) {
  if (m_pDB == nullptr) return false;
  sqlite3_stmt*& statement = m_aside[sql];
  if (statement == nullptr) {
    const int rc = prepareOne("selectPairsAside", sql, &statement);
    if (rc != SQLITE_OK || statement == nullptr) {
      if (rc == SQLITE_OK) {
        appendError("selectPairsAside: no statement.");
      } else {
        appendEngineError(rc);
      }
      m_aside.erase(sql);
      return false;
    }
  }
  // The reset on every way out ends the read that the steps began, unless a
  // transaction or the current statement holds it.
  struct Reset {
    sqlite3_stmt* statement;
    ~Reset() { sqlite3_reset(statement); }
  } reset{statement};
  if (key != nullptr && sqlite3_bind_int(statement, 1, *key) != SQLITE_OK) {
    appendError(libraryError(m_pDB));
    return false;
  }
  std::string text;
  for (;;) {
    int rc = SQLITE_OK;
    BusyWait wait;
    do {
      rc = sqlite3_step(statement);
    } while (rc == SQLITE_BUSY && wait.pause());
    if (rc == SQLITE_DONE) return true;
    if (rc != SQLITE_ROW) {
      appendError(libraryError(m_pDB));
      return false;
    }
    if (sqlite3_column_type(statement, 0) == SQLITE_NULL ||
        sqlite3_column_type(statement, 1) == SQLITE_NULL) {
      throw StrataNULLValueException();
    }
    const int32_t id = static_cast<int32_t>(sqlite3_column_int(statement, 0));
    // The text as accessTuple reads it.
    if (sqlite3_column_type(statement, 1) == SQLITE_BLOB) {
      const void* data = sqlite3_column_blob(statement, 1);
      text.assign(static_cast<const char*>(data),
                  static_cast<size_t>(sqlite3_column_bytes(statement, 1)));
    } else {
      const unsigned char* bytes = sqlite3_column_text(statement, 1);
      text.assign(bytes == nullptr ? "" : reinterpret_cast<const char*>(bytes));
    }
    if (!row(id, text)) return true;
  }
}

int SQLite3StrataConnection::runTransactionStep(eTransactionStep step) {
  static const char* const kTexts[] = {"BEGIN", "COMMIT", "ROLLBACK"};
  finalize();
  sqlite3_stmt*& statement = m_transaction_steps[step];
  int rc = SQLITE_OK;
  if (statement == nullptr) {
    BusyWait wait;
    do {
      rc = sqlite3_prepare_v2(m_pDB, kTexts[step], -1, &statement, nullptr);
    } while (rc == SQLITE_BUSY && wait.pause());
  }
  if (rc == SQLITE_OK) {
    BusyWait wait;
    do {
      rc = sqlite3_step(statement);
    } while (rc == SQLITE_BUSY && wait.pause());
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (rc != SQLITE_OK) appendError(libraryError(m_pDB));
  if (statement != nullptr) sqlite3_reset(statement);
  return rc;
}

bool SQLite3StrataConnection::beginTransaction() {
  if (m_pDB == nullptr || m_bTransactionInProgress) return false;
  m_bTransactionInProgress = true;
  if (runTransactionStep(kBegin) == SQLITE_OK) return true;
  // A BEGIN that failed started nothing.
  m_bTransactionInProgress = false;
  return false;
}

bool SQLite3StrataConnection::commitTransaction() {
  if (m_pDB == nullptr) return false;
  if (!m_bTransactionInProgress) {
    appendError("commitTransaction: No transaction in progress.");
    return false;
  }
  m_bTransactionInProgress = false;
  if (runTransactionStep(kCommit) == SQLITE_OK) return true;
  // A COMMIT refused while the database stays locked leaves the transaction open.
  m_bTransactionInProgress = sqlite3_get_autocommit(m_pDB) == 0;
  return false;
}

bool SQLite3StrataConnection::abortTransaction() {
  if (m_pDB == nullptr) return false;
  if (!m_bTransactionInProgress) {
    appendError("abortTransaction: No transaction in progress.");
    return false;
  }
  m_bTransactionInProgress = false;
  if (runTransactionStep(kRollback) == SQLITE_OK) return true;
  m_bTransactionInProgress = sqlite3_get_autocommit(m_pDB) == 0;
  return false;
}

bool SQLite3StrataConnection::inTransaction() const {
  return m_pDB != nullptr &&
         (m_reading || (m_bTransactionInProgress && sqlite3_get_autocommit(m_pDB) == 0));
}

bool SQLite3StrataConnection::beginReading(int64_t& version, bool& version_known) {
  if (m_reading) return false;
  // Within a transaction begun here or by a text, BEGIN gives the answer and the
  // error text it always gave.
  if (m_pDB == nullptr || m_bTransactionInProgress || sqlite3_get_autocommit(m_pDB) == 0) {
    return StrataConnection::beginReading(version, version_known);
  }
  finalize();
  int rc = SQLITE_OK;
  if (m_pReading == nullptr) {
    BusyWait wait;
    do {
      rc = sqlite3_prepare_v2(m_pDB, "PRAGMA data_version", -1, &m_pReading, nullptr);
    } while (rc == SQLITE_BUSY && wait.pause());
  }
  if (rc == SQLITE_OK) {
    BusyWait wait;
    do {
      rc = sqlite3_step(m_pReading);
    } while (rc == SQLITE_BUSY && wait.pause());
  }
  if (rc == SQLITE_ROW) {
    version = sqlite3_column_int64(m_pReading, 0);
    version_known = true;
    m_reading = true;
    return true;
  }
  // A file that cannot be read now is met as a transaction whose version could
  // not be asked: begun, the version unknown.
  if (m_pReading != nullptr) sqlite3_reset(m_pReading);
  if (!beginTransaction()) return false;
  version_known = false;
  return true;
}

bool SQLite3StrataConnection::endReading() {
  if (!m_reading) return StrataConnection::endReading();
  finalize();
  m_reading = false;
  // Outside a transaction the reset ends the read, as COMMIT would.
  sqlite3_reset(m_pReading);
  return true;
}

bool SQLite3StrataConnection::vacuum(bool analyze) {
  if (m_pDB == nullptr) return false;
  finalize();
  if (runStatements("VACUUM") != SQLITE_OK) {
    appendError("SQLite3StrataConnection::vacuum: VACUUM failed.\n");
    appendError(libraryError(m_pDB));
    return false;
  }
  if (analyze && runStatements("ANALYZE") != SQLITE_OK) {
    appendError("SQLite3StrataConnection::vacuum: ANALYZE failed.\n");
    appendError(libraryError(m_pDB));
    return false;
  }
  return true;
}

bool SQLite3StrataConnection::getLastInsertRowID(id_d& id) {
  if (m_pDB == nullptr) {
    id = 0;
    return false;
  }
  const sqlite3_int64 row_id = sqlite3_last_insert_rowid(m_pDB);
  id = static_cast<id_d>(static_cast<uint32_t>(row_id & 0xFFFFFFFF));
  return true;
}

bool SQLite3StrataConnection::getDataVersion(int64_t& version) {
  if (m_pDB == nullptr) return false;
  int rc = SQLITE_OK;
  if (m_pVersion == nullptr) {
    BusyWait wait;
    do {
      rc = sqlite3_prepare_v2(m_pDB, "PRAGMA data_version", -1, &m_pVersion, nullptr);
    } while (rc == SQLITE_BUSY && wait.pause());
    if (rc != SQLITE_OK) return false;
  }
  BusyWait wait;
  do {
    rc = sqlite3_step(m_pVersion);
  } while (rc == SQLITE_BUSY && wait.pause());
  if (rc == SQLITE_ROW) version = sqlite3_column_int64(m_pVersion, 0);
  // The reset ends the read that the step began, unless a transaction holds it.
  sqlite3_reset(m_pVersion);
  return rc == SQLITE_ROW;
}

bool sqliteFileExists(const char* path) {
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  if (vfs == nullptr) return false;
  int exists = 0;
  if (vfs->xAccess(vfs, path, SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK) return false;
  return exists != 0;
}
