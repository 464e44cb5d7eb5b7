// Test helpers for the storage layer: the tests' own page key, layers that open
// their connection to the tests (a fresh SQLite file through a checked connection,
// or a ScriptedConnection), reading whole result sets as texts, sets of monads from
// ranges, and the monad bounds as the layer reads them.
#ifndef STRATADB_TESTING_H_
#define STRATADB_TESTING_H_

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "checked_connection.h"
#include "scripted_connection.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/storage/conn.h"
#include "stratos/storage/enum_const_cache.h"
#include "stratos/storage/monads.h"
#include "stratos/storage/sqlite3conn.h"
#include "stratos/storage/sqlite3stratadb.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/table.h"
#include "temp_folder.h"

// The page key of the storage tests' files: seven raw bytes.
inline const std::string& testKey() {
  static const std::string key = "Fr4m3T7";
  return key;
}

// Rows of cells as texts, and statements as a ScriptedConnection records them.
typedef std::vector<std::vector<std::string>> Rows;
typedef std::vector<std::string> Statements;

// Every row of a SELECT, each cell as text ("NULL" for a NULL).
inline Rows selectAll(StrataConnection& conn, const std::string& sql, int columns) {
  Rows rows;
  EXPECT_TRUE(conn.execSelect(sql)) << sql << "\n" << conn.getErrorMessage();
  bool more = conn.hasRow();
  while (more) {
    std::vector<std::string> row;
    for (int column = 0; column < columns; ++column) {
      std::string cell;
      try {
        EXPECT_TRUE(conn.accessTuple(column, cell));
      } catch (const StrataNULLValueException&) {
        cell = "NULL";
      }
      row.push_back(cell);
    }
    rows.push_back(row);
    EXPECT_TRUE(conn.getNextTuple(more));
  }
  conn.finalize();
  return rows;
}

// The rows of a table of texts, as the caches keep them.
inline Rows tableRows(Table& table, int columns) {
  Rows rows;
  TableIterator it = table.iterator();
  while (it.hasNext()) {
    std::vector<std::string> row;
    for (int column = 1; column <= columns; ++column) {
      row.push_back(it.getColumn(column));
    }
    rows.push_back(row);
    it.next();
  }
  return rows;
}

// The set of monads of the ranges given as (first, last).
inline SetOfMonads setOf(const std::vector<std::pair<monad_m, monad_m>>& ranges) {
  SetOfMonads set;
  for (const auto& range : ranges) {
    set.add(range.first, range.second);
  }
  return set;
}

// min_m and max_m as db reads them; a failed read fails the test.
inline std::pair<monad_m, monad_m> storedBounds(StrataDB& db) {
  monad_m min_m = -1;
  monad_m max_m = -1;
  EXPECT_TRUE(db.getMin_m(min_m));
  EXPECT_TRUE(db.getMax_m(max_m));
  return {min_m, max_m};
}

// The SQLite 3 backend with its connection and caches in reach of the tests.
class TestSQLite3DB : public SQLite3StrataDB {
 public:
  using SQLite3StrataDB::SQLite3StrataDB;

  StrataConnection& connection() { return *m_pConn; }
  Table& enumCache() { return *m_pEnumCache; }
  EnumConstCache& enumConstCache() { return *m_pEnumConstCache; }
};

// The base layer over a scripted connection (or none), for the base class's own
// forms of the operations that every backend overrides.
class TestBaseDB : public StrataDB {
 public:
  explicit TestBaseDB(std::unique_ptr<StrataConnection> connection = nullptr) : StrataDB(kSQLite3) {
    m_pConn = std::move(connection);
  }

  Table& enumCache() { return *m_pEnumCache; }
  EnumConstCache& enumConstCache() { return *m_pEnumConstCache; }
};

// A connection to SQLite files whose statements are checked against the storage
// layer's rule of one statement at a time (checked_connection.h).
inline std::unique_ptr<StrataConnection> checkedConnection() {
  return std::unique_ptr<StrataConnection>(new CheckedConnection(
      std::unique_ptr<StrataConnection>(new SQLite3StrataConnection("strata", testKey()))));
}

// A new, initialised database file in a fresh temporary folder, opened with the
// tests' key by a layer of class DB (TestSQLite3DB or derived from it) over a
// checked connection.
template <class DB>
class FreshDatabaseOf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db.createDatabase(path, testKey())) << db.errorMessage();
    db.clearLocalError();
  }

  TempFolder folder;
  const std::string path = folder.file("fresh.db");
  DB db{checkedConnection(), "strata", testKey()};
};

typedef FreshDatabaseOf<TestSQLite3DB> FreshDatabase;

// A layer of class DB (TestSQLite3DB or derived from it) over a scripted
// connection, opened on the name "strata" so that opening ran no statement.
template <class DB>
class ScriptedLayer : public ::testing::Test {
 protected:
  ScriptedLayer()
      : conn(new ScriptedConnection()),
        db(std::unique_ptr<StrataConnection>(conn), "strata", testKey()) {}

  ScriptedConnection* conn;  // owned by db
  DB db;
};

typedef ScriptedLayer<TestSQLite3DB> ScriptedDatabase;

#endif  // STRATADB_TESTING_H_
