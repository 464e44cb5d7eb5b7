// Test helpers for object types, features, string sets, indices and objects: a new
// database in a fresh temporary folder, the layer's feature and object-type caches
// in reach, plain SQL on the layer's own connection, the schema as sqlite_master
// holds it, and the monad bounds and largest object lengths as the layer reads them.
#ifndef OBJECTTYPES_TESTING_H_
#define OBJECTTYPES_TESTING_H_

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>
#include <vector>

#include "stratadb_internal.h"
#include "stratadb_testing.h"

// What featureExists answers.
struct Lookup {
  bool ok = false;
  bool exists = false;
  FEATURE_TYPE type = -1;
  std::string default_value = "unset";
  bool computed = false;
};

inline Lookup lookUp(StrataDB& db, const std::string& name, id_d object_type_id) {
  Lookup found;
  found.ok = db.featureExists(name, object_type_id, found.exists, found.type, found.default_value,
                              found.computed);
  return found;
}

class ObjectTypesDB : public TestSQLite3DB {
 public:
  using TestSQLite3DB::TestSQLite3DB;

  // The feature cache as the rows of texts of a table: the type id, the name, the
  // type ("nil" for 0), the default and "1" or "0" for computed, the types in
  // ascending id and each type's features in the order they came.
  Rows featureCacheRows() const {
    Rows rows;
    for (id_d type_id : m_pFeatureCache->typeIDs()) {
      for (const CachedFeature& feature : *m_pFeatureCache->featuresOf(type_id)) {
        rows.push_back({id_d2string(type_id), feature.name, id_d2string(feature.type),
                        feature.default_value, feature.is_computed ? "1" : "0"});
      }
    }
    return rows;
  }
  std::map<std::string, ObjectTypeCacheEntry>& objectTypeCache() { return m_ObjectTypeCache; }
};

// A new database opened through DB: ObjectTypesDB or a class derived from it.
template <class DB>
class ObjectTypesFixture : public FreshDatabaseOf<DB> {
 protected:
  using FreshDatabaseOf<DB>::db;
  using FreshDatabaseOf<DB>::folder;
  using FreshDatabaseOf<DB>::path;

  // Runs statements that return no rows on the layer's connection.
  void exec(const std::string& sql) {
    ASSERT_TRUE(db.connection().execCommand(sql)) << sql << "\n" << db.errorMessage();
  }

  Rows rows(const std::string& sql, int columns) {
    return selectAll(db.connection(), sql, columns);
  }

  // The CREATE text of a table or index; "" when there is none.
  std::string createText(const std::string& name) {
    Rows found = rows("SELECT sql FROM sqlite_master WHERE name = '" + name + "'", 1);
    return found.empty() ? std::string() : found[0][0];
  }

  // The names of the indices on a table that have a CREATE text, in name order.
  std::vector<std::string> indicesOn(const std::string& table) {
    std::vector<std::string> names;
    for (const auto& row : rows("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                "sql IS NOT NULL AND tbl_name = '" +
                                    table + "' ORDER BY name",
                                1)) {
      names.push_back(row[0]);
    }
    return names;
  }

  bool tableThere(const std::string& name) {
    return !rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name = '" + name + "'", 1)
                .empty();
  }

  // Creates an object type and answers its id; fails the test on failure.
  id_d createType(const std::string& name, const std::list<FeatureInfo>& features,
                  eObjectRangeType range_type = kMultipleRangeObjects,
                  eMonadUniqueness uniqueness = kNonUniqueMonads) {
    id_d id = 0;
    EXPECT_TRUE(db.createObjectType(name, features, range_type, uniqueness, id))
        << db.errorMessage();
    return id;
  }

  std::pair<monad_m, monad_m> bounds() { return storedBounds(db); }

  int32_t largestLength(const std::string& type, eObjectRangeType range_type) {
    int32_t length = -1;
    EXPECT_TRUE(db.getLargestObjectLength(type, range_type, length));
    return length;
  }

  // Whether the layer's connection could begin a transaction now, that is whether
  // none is left running; the transaction begun here is aborted again.
  bool noTransactionOpen() {
    if (!db.connection().beginTransaction()) {
      return false;
    }
    db.connection().abortTransaction();
    return true;
  }
};

typedef ObjectTypesFixture<ObjectTypesDB> ObjectTypesTest;

#endif  // OBJECTTYPES_TESTING_H_
