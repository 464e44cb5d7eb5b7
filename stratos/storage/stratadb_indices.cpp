// The storage layer: indices. Each objects table carries one index on whichever of
// object_id_d and first_monad its key leaves uncovered, and one per feature declared
// WITH INDEX; string-set tables are indexed on their strings. Stored databases
// carry the index names made here, and dropping finds the indices by them.
#include <iostream>

#include "stratadb_internal.h"
#include "stratos/storage/conn.h"

namespace {

// The name and column of the index that covers what the key of <type>_objects leaves out.
void mainIndex(const std::string& type, eMonadUniqueness uniqueness, std::string& index_name,
               std::string& column) {
  // Unique first monads put first_monad in the key, which leaves object_id_d to be indexed: type
  // word gives wordo_id_d_i. With kNonUniqueMonads it is the other way round, giving wordo_fm_i on
  // first_monad. The type must come in lower case, since the name is built from it as it stands. A
  // value outside the three falls through to the throw.
  switch (uniqueness) {
    case kUniqueFirstMonads:
    case kUniqueFirstAndLastMonads:
      index_name = type + "o_id_d_i";
      column = "object_id_d";
      return;
    case kNonUniqueMonads:
      index_name = type + "o_fm_i";
      column = "first_monad";
      return;
  }
  STRATOS_THROW(StratosException, "stratadb", "Unknown monad uniqueness type");
}

// Enumeration-typed features carry their enumeration's id above bit 15 and get no
// index, whatever their WITH INDEX bit says.
bool hasFeatureIndex(const FeatureInfo& feature) {
  // Creating and dropping both ask here, so they go over the same features. An enumeration with id
  // 1 has 65536 in its type, which makes typeIDOf nonzero and rules the index out before the bit
  // is looked at.
  const FEATURE_TYPE type = feature.getRetrievedType();
  return typeIDOf(type) == 0 && (type & kFeatureWithIndex) != 0;
}

}  // namespace

// For the type Word the table is word_objects and the index is word_, the encoded feature name and
// _i. These are the full names; createIndex and dropIndex shorten them when they build their SQL.
void getFeatureIndexName(const std::string& object_type_name, const std::string& feature_name,
                         std::string& table_name, std::string& index_name) {
  const std::string type = str_tolower(object_type_name);
  table_name = type + "_objects";
  index_name = type + "_" + encodeFeatureName(feature_name) + "_i";
}

// Only the names are passed on; the number paired with each column has no effect on the index.
bool StrataDB::createIndex(const std::string& index_name, const std::string& table_name,
                           const std::list<std::pair<std::string, uint32_t>>& columns) {
  std::list<std::string> names;
  for (const auto& column : columns) {
    names.push_back(column.first);
  }
  return createIndex(index_name, table_name, names);
}

// The names go into the statement unquoted, so the index, the table and each column must pass
// requireIdentifier before any SQL is run.
bool StrataDB::createIndex(const std::string& index_name, const std::string& table_name,
                           const std::list<std::string>& columns) {
  static const char kPlace[] = "StrataDB::createIndex";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  if (!op.requireIdentifier(index_name) || !op.requireIdentifier(table_name)) {
    return false;
  }
  std::string column_list;
  for (const std::string& column : columns) {
    if (!op.requireIdentifier(column)) {
      return false;
    }
    // The separator goes before every column but the first: a and b give "a, b".
    column_list += (column_list.empty() ? "" : ", ") + column;
  }
  // dropIndex has to shorten the index name with the same function, or it would not find what was
  // made here.
  std::string sql = "CREATE INDEX " + getShortName(index_name) + "\n" + "ON " +
                    shortenName(table_name, false) + "\n" + "(" + column_list + ")\n";
  return op.runCommand(sql);
}

// The table name is ignored, as the statement names the index alone.
bool StrataDB::dropIndex(const std::string& index_name, const std::string&) {
  if (!m_pConn) {
    return false;
  }
  if (!LayerOp(this, "StrataDB::dropIndex").requireIdentifier(index_name)) {
    return false;
  }
  return m_pConn->execStatement("DROP INDEX " + getShortName(index_name) + "\n");
}

// The index on the column outside the key is required: if it fails, the call ends before the
// feature indices. Those are then tried one by one.
bool StrataDB::createIndicesOnOTObjects(const std::string& object_type_name) {
  static const char kPlace[] = "StrataDB::createIndicesOnOTObjects";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  bool exists = false;
  id_d object_type_id;
  eObjectRangeType range_type;
  eMonadUniqueness uniqueness;
  if (!objectTypeExists(object_type_name, exists, object_type_id, range_type, uniqueness)) {
    return false;
  }
  if (!exists) {
    op.appendStepFailed("finding object type " + object_type_name);
    return false;
  }
  // Table and index names are built in lower case, whatever case the caller used for the type.
  const std::string type = str_tolower(object_type_name);
  std::string index_name;
  std::string column;
  mainIndex(type, uniqueness, index_name, column);
  if (!createIndex(index_name, type + "_objects", std::list<std::string>{column})) {
    return false;
  }
  std::list<FeatureInfo> features;
  if (!getFeaturesForObjectType(object_type_id, features)) {
    return false;
  }
  for (const FeatureInfo& feature : features) {
    if (!hasFeatureIndex(feature)) {
      continue;
    }
    std::string table_name;
    getFeatureIndexName(object_type_name, feature.getRetrievedFeatureName(), table_name,
                        index_name);
    // A feature index that cannot be made leaves its text and does not stop the others.
    createIndex(index_name, table_name,
                std::list<std::pair<std::string, uint32_t>>{
                    {encodeFeatureName(feature.getRetrievedFeatureName()), 0}});
  }
  return true;
}

// The range type itself is not used; asking for it ends the call before anything is printed when
// it cannot be had.
bool StrataDB::createIndicesOnObjectType(const std::string& object_type_name) {
  eObjectRangeType range_type;
  if (!getOTObjectRangeType(object_type_name, range_type)) {
    LayerOp(this, "StrataDB::createIndicesOnObjectType")
        .appendStepFailed("getting range type of object type " + object_type_name);
    return false;
  }
  // The flush shows the text before the work begins, and the mark printed afterwards ends the
  // line.
  std::cerr << "Creating indices on " << object_type_name << "_objects..." << std::flush;
  createIndicesOnOTObjects(object_type_name);
  std::cerr << "!" << std::endl;
  return true;
}

// Builds the names just as createIndicesOnOTObjects does, from mainIndex and getFeatureIndexName;
// a change of naming must reach both. True means that the type and its features could be read, not
// that each index was there to drop.
bool StrataDB::dropIndicesOnOTObjects(const std::string& object_type_name) {
  static const char kPlace[] = "StrataDB::dropIndicesOnOTObjects";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  bool exists = false;
  id_d object_type_id;
  eObjectRangeType range_type;
  eMonadUniqueness uniqueness;
  if (!objectTypeExists(object_type_name, exists, object_type_id, range_type, uniqueness)) {
    return false;
  }
  if (!exists) {
    op.appendStepFailed("finding object type " + object_type_name);
    return false;
  }
  const std::string type = str_tolower(object_type_name);
  std::string index_name;
  std::string column;
  mainIndex(type, uniqueness, index_name, column);
  // The result is not looked at, so one index that cannot be dropped does not keep the others from
  // being tried. The same goes for the feature indices below.
  dropIndex(index_name, type + "_objects");
  std::list<FeatureInfo> features;
  if (!getFeaturesForObjectType(object_type_id, features)) {
    return false;
  }
  for (const FeatureInfo& feature : features) {
    if (hasFeatureIndex(feature)) {
      std::string table_name;
      getFeatureIndexName(object_type_name, feature.getRetrievedFeatureName(), table_name,
                          index_name);
      dropIndex(index_name, table_name);
    }
  }
  // A failure here adds its text but does not change the result.
  if (!dropMonadIndexOnOTObjects(object_type_name)) {
    op.appendStepFailed("Dropping monad index on OT_objects.");
  }
  return true;
}

// The result is held until the progress line is finished, so the line is closed on failure too.
bool StrataDB::dropIndicesOnObjectType(const std::string& object_type_name) {
  std::cerr << "Dropping indices on " << object_type_name << "_objects..." << std::flush;
  bool result = dropIndicesOnOTObjects(object_type_name);
  std::cerr << "!" << std::endl;
  return result;
}

// There is no monad index at this level, and true lets callers carry on as if the step were done.
bool StrataDB::createMonadIndexOnOTObjects(const std::string&, int) { return true; }

// Nothing was made above, so there is nothing to drop; dropIndicesOnOTObjects calls this as its
// last step.
bool StrataDB::dropMonadIndexOnOTObjects(const std::string&) { return true; }
