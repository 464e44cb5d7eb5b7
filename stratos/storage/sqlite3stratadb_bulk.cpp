// The SQLite 3 backend: bulk object creation, one INSERT per object, and string-set
// rows whose id_d the engine assigns. Not built yet: every operation fails.
#include "sqlite3stratadb.h"

bool SQLite3StrataDB::addStringToStringSetTable(const std::string&, const std::string&,
                                                const std::string&, id_d&) {
  return notBuiltYet("SQLite3StrataDB::addStringToStringSetTable");
}

bool SQLite3StrataDB::createObjects(const std::string&, id_d, const std::list<FeatureInfo>&,
                                    const std::list<InstObject*>&, eObjectRangeType, int32_t&) {
  return notBuiltYet("SQLite3StrataDB::createObjects");
}

bool SQLite3StrataDB::createObjectsOT_objects(const std::string&, id_d, const InstObject*,
                                              const SetOfMonads&, eObjectRangeType,
                                              const std::list<FeatureInfo>&) {
  return notBuiltYet("SQLite3StrataDB::createObjectsOT_objects");
}
