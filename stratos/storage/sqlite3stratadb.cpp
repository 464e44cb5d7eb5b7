// The SQLite 3 backend: construction, opening, creating and dropping database
// files, string quoting, the character set and compaction.
#include "stratos/storage/sqlite3stratadb.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "stratadb_internal.h"
#include "stratos/storage/conn.h"
#include "stratos/storage/page_transform.h"
#include "stratos/storage/sqlite3conn.h"

namespace {

const char kUseDatabasePlace[] = "SQLite3StrataDB::useDatabase";

// A database file held as its writer holds it to commit: while the lock is held no
// other connection reads or writes the file, and none holds it now. It is taken
// through the engine's own file layer, whose locks meet those of every connection
// to the file, of this process too; it reads nothing and plays no journal back.
class ExclusiveFileLock {
 public:
  enum eOutcome { kHeld, kInUse, kFailed };

  explicit ExclusiveFileLock(const std::string& path) : m_vfs(sqlite3_vfs_find(nullptr)) {
    if (m_vfs == nullptr) {
      return;
    }
    m_path.assign(static_cast<size_t>(m_vfs->mxPathname) + 1, '\0');
    if (m_vfs->xFullPathname(m_vfs, path.c_str(), m_vfs->mxPathname + 1, &m_path[0]) !=
        SQLITE_OK) {
      return;
    }
    m_file.reset(static_cast<sqlite3_file*>(std::calloc(1, static_cast<size_t>(m_vfs->szOsFile))));
    if (!m_file) {
      return;
    }
    int flags = 0;
    const int rc = m_vfs->xOpen(m_vfs, m_path.c_str(), m_file.get(),
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_MAIN_DB, &flags);
    if (rc != SQLITE_OK) {
      if (m_file->pMethods == nullptr) {
        m_file.reset();
      }
      return;
    }
    for (int level : {SQLITE_LOCK_SHARED, SQLITE_LOCK_RESERVED, SQLITE_LOCK_EXCLUSIVE}) {
      const int locked = m_file->pMethods->xLock(m_file.get(), level);
      if (locked != SQLITE_OK) {
        m_outcome = (locked & 0xFF) == SQLITE_BUSY ? kInUse : kFailed;
        return;
      }
    }
    m_outcome = kHeld;
  }
  ~ExclusiveFileLock() {
    if (m_file && m_file->pMethods != nullptr) {
      m_file->pMethods->xUnlock(m_file.get(), SQLITE_LOCK_NONE);
      m_file->pMethods->xClose(m_file.get());
    }
  }
  ExclusiveFileLock(const ExclusiveFileLock&) = delete;
  ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

  eOutcome outcome() const { return m_outcome; }

 private:
  struct Free {
    void operator()(sqlite3_file* file) const { std::free(file); }
  };
  sqlite3_vfs* m_vfs;
  std::string m_path;  // the file's full name, which the open file keeps using
  std::unique_ptr<sqlite3_file, Free> m_file;
  eOutcome m_outcome = kFailed;
};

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
  // A journal beside a file in use is the journal of a transaction under way: the
  // file is held until it has gone, so that no connection starts one meanwhile.
  const ExclusiveFileLock lock(name);
  if (lock.outcome() != ExclusiveFileLock::kHeld) {
    appendLocalError(std::string(kPlace) + ": '" + name +
                     (lock.outcome() == ExclusiveFileLock::kInUse
                          ? "' is in use: a connection is reading or writing it"
                          : "' could not be locked for deleting") +
                     "; nothing was deleted.\n");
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
