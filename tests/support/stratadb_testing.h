// Test helpers for the storage layer: the tests' own page key, layers that open
// their connection to the tests (over a real SQLite file or a ScriptedConnection),
// and reading whole result sets as texts.
#ifndef STRATADB_TESTING_H_
#define STRATADB_TESTING_H_

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "conn.h"
#include "enum_const_cache.h"
#include "scripted_connection.h"
#include "sqlite3stratadb.h"
#include "stratadb.h"
#include "stratos_exception.h"
#include "table.h"
#include "temp_folder.h"

// The page key of the storage tests' files: seven raw bytes.
inline const std::string& testKey() {
  static const std::string key = "Fr4m3T7";
  return key;
}

// Every row of a SELECT, each cell as text ("NULL" for a NULL).
inline std::vector<std::vector<std::string>> selectAll(StrataConnection& conn,
                                                        const std::string& sql, int columns) {
  std::vector<std::vector<std::string>> rows;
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
inline std::vector<std::vector<std::string>> tableRows(Table& table, int columns) {
  std::vector<std::vector<std::string>> rows;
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
  explicit TestBaseDB(std::unique_ptr<StrataConnection> connection = nullptr)
      : StrataDB(kSQLite3) {
    m_pConn = std::move(connection);
  }

  Table& enumCache() { return *m_pEnumCache; }
  EnumConstCache& enumConstCache() { return *m_pEnumConstCache; }
};

// A new, initialised database file in a fresh temporary folder, opened with the
// tests' key.
class FreshDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db.createDatabase(path, testKey())) << db.errorMessage();
    db.clearLocalError();
  }

  TempFolder folder;
  const std::string path = folder.file("fresh.db");
  TestSQLite3DB db{"strata", testKey()};
};

// The SQLite 3 backend over a scripted connection, opened on the name "strata" so
// that opening ran no statement.
class ScriptedDatabase : public ::testing::Test {
 protected:
  ScriptedDatabase()
      : conn(new ScriptedConnection()),
        db(std::unique_ptr<StrataConnection>(conn), "strata", testKey()) {}

  ScriptedConnection* conn;  // owned by db
  TestSQLite3DB db;
};

#endif  // STRATADB_TESTING_H_
