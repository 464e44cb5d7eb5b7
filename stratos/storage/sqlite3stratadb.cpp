// The SQLite 3 backend: construction, opening, creating and dropping database
// files, string quoting, the character set and compaction.
#include "stratos/storage/sqlite3stratadb.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "stratadb_internal.h"
#include "stratos/storage/conn.h"
#include "stratos/storage/page_transform.h"
#include "stratos/storage/sqlite3conn.h"

namespace {

const char kUseDatabasePlace[] = "SQLite3StrataDB::useDatabase";

}  // namespace

SQLite3StrataDB::SQLite3StrataDB(std::string database_name, std::string key) : StrataDB(kSQLite3) {
  m_max_identifier_length = 1024;
  // The connection opens nothing: useDatabase opens the file, once.
  m_pConn.reset(new SQLite3StrataConnection("strata", ""));
  SQLite3StrataDB::useDatabase(database_name, key, false);
}

SQLite3StrataDB::SQLite3StrataDB(std::unique_ptr<StrataConnection> connection,
                                 std::string database_name, std::string key)
    : StrataDB(kSQLite3) {
  m_max_identifier_length = 1024;
  m_pConn = std::move(connection);
  SQLite3StrataDB::useDatabase(database_name, key, false);
}

SQLite3StrataDB::~SQLite3StrataDB() = default;

bool SQLite3StrataDB::useDatabase(const std::string& name, const std::string& key, bool create) {
  if (!m_pConn) {
    return false;
  }
  // Whatever the outcome, the caches must not outlive the database they describe.
  clearCaches();
  if (!m_pConn->useDatabase(name, key, create)) {
    appendLocalError(std::string(kUseDatabasePlace) +
                     ": Either an error or occurred, or database does not exist.  "
                     "If the latter, use CREATE DATABASE first.\n");
    return false;
  }
  {
    // One operation, which the opening's own reads join: there is no cache yet,
    // and the opening fills none.
    LayerOp op(this, kUseDatabasePlace, LayerOp::kNoCachesToCheck);
    if (strcmp_nocase(name, "strata") != 0 && !op.runCommand("PRAGMA synchronous = OFF")) {
      return false;
    }
    if (!StrataDB::useDatabase(name, key, create)) {
      return false;
    }
  }
  return m_pConn->connectionOk();
}

bool SQLite3StrataDB::createDatabase(const std::string& name, eCharset charset,
                                     const std::string& key) {
  static const char kPlace[] = "SQLite3StrataDB::createDatabase";
  LayerOp op(this, kPlace);
  if (!canUseCharset(charset)) {
    appendLocalError(std::string(kPlace) + ": Cannot use this charset with this backend.\n");
    return false;
  }
  if (!useDatabase(name, key, true)) {
    return false;
  }
  bool initialized = false;
  if (!dbIsInitialized(initialized)) {
    return false;
  }
  if (initialized) {
    appendLocalError(std::string(kPlace) + ": Database was initialized already\n");
    return false;
  }
  return StrataDB::initializeDatabase(name, key);
}

bool SQLite3StrataDB::dropDatabase(const std::string& name) {
  static const char kPlace[] = "SQLite3StrataDB::dropDatabase";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  if (!sqliteFileExists(name.c_str())) {
    appendLocalError(std::string(kPlace) + ": database name did not exist.\n" +
                     "Could not switch database context to '" + name + "'\n");
    return false;
  }
  // Only a database file goes, with its journal when one is left beside it; a file
  // of another kind, or a journal of another file under its name, stops the drop
  // before anything is deleted.
  std::error_code error;
  if (!std::filesystem::is_regular_file(name, error) || !pagecodec::isDatabaseFile(name)) {
    appendLocalError(std::string(kPlace) + ": '" + name +
                     "' is not a database file; nothing was deleted.\n");
    return false;
  }
  const std::string journal = name + "-journal";
  const bool has_journal =
      std::filesystem::exists(std::filesystem::symlink_status(journal, error));
  if (has_journal && (!std::filesystem::is_regular_file(journal, error) ||
                      !pagecodec::isJournalOf(name, journal))) {
    appendLocalError(std::string(kPlace) + ": '" + journal +
                     "' is not the journal of the database file '" + name +
                     "'; nothing was deleted.\n");
    return false;
  }
  if (!useDatabase("strata", "", false)) {
    op.appendStepFailed("useDatabase 'strata'");
    return false;
  }
  if (std::remove(name.c_str()) != 0) {
    appendLocalError("Could not remove file '" + name + "'.");
    return false;
  }
  if (has_journal) {
    std::remove(journal.c_str());
  }
  return true;
}

bool SQLite3StrataDB::canBeDatabaseName(const std::string&, bool& result) {
  result = true;
  return true;
}

bool SQLite3StrataDB::vacuum(bool analyze) {
  if (!m_pConn) {
    return false;
  }
  return m_pConn->vacuum(analyze);
}

eCharset SQLite3StrataDB::getDefaultCharset() { return kCSUTF8; }

bool SQLite3StrataDB::canUseCharset(eCharset charset) { return charset == kCSUTF8; }

std::string SQLite3StrataDB::escapeStringForSQL(const std::string& text) {
  std::string literal;
  literal.reserve(text.size() * 2 + 3);
  literal += '\'';
  for (char c : text) {
    if (c == '\'') {
      literal += "''";
    } else {
      literal += c;
    }
  }
  literal += '\'';
  return literal;
}

int32_t SQLite3StrataDB::getMaxStringSetJoins() { return 0; }
