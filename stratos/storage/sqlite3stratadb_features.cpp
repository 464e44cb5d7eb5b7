// The SQLite 3 backend: adding a feature's columns to an objects table that may
// hold objects, and dropping them by rebuilding the table with its indices. Not
// built yet: every operation fails.
#include "sqlite3stratadb.h"

bool SQLite3StrataDB::addFeatureToOT_objects(const std::string&, id_d, eObjectRangeType,
                                             eMonadUniqueness, const FeatureInfo&) {
  return notBuiltYet("SQLite3StrataDB::addFeatureToOT_objects");
}

bool SQLite3StrataDB::dropFeatureFromOT_objects(const std::string&, const std::string&,
                                                eObjectRangeType, eMonadUniqueness, id_d) {
  return notBuiltYet("SQLite3StrataDB::dropFeatureFromOT_objects");
}

bool SQLite3StrataDB::getIndices(const std::string&, IndexMap&) {
  return notBuiltYet("SQLite3StrataDB::getIndices");
}

bool SQLite3StrataDB::createIndicesFromIndexMap(const std::string&, const IndexMap&) {
  return notBuiltYet("SQLite3StrataDB::createIndicesFromIndexMap");
}
