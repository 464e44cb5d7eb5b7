// The storage layer: identifier shortening and feature type mapping. Not built yet: every operation fails.
#include "stratadb.h"

eEVkind StrataDB::featureTypeToEVkind(FEATURE_TYPE) {
  STRATOS_THROW(StratosException, "stratadb", "StrataDB::featureTypeToEVkind: not built yet.");
}
