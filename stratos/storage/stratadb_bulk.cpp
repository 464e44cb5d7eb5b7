// The storage layer: bulk object creation. Not built yet: every operation fails.
#include "stratadb.h"

bool StrataDB::createObjects(const std::string&, id_d, const std::list<FeatureInfo>&, const std::list<InstObject*>&, eObjectRangeType, int32_t&) {
  return notBuiltYet("StrataDB::createObjects");
}

bool StrataDB::lockTablesForCreateObjects(const std::string&, const std::list<FeatureInfo>&) {
  return notBuiltYet("StrataDB::lockTablesForCreateObjects");
}

bool StrataDB::unlockTablesForCreateObjects(const std::string&) {
  return notBuiltYet("StrataDB::unlockTablesForCreateObjects");
}

void StrataDB::createObjectsAppendObject(std::string, id_d, const InstObject*, const SetOfMonads&, const std::list<FeatureInfo>&, eObjectRangeType, std::string&) {
  notBuiltYet("StrataDB::createObjectsAppendObject");
}

bool StrataDB::createObjectsFlushBatch(const std::string&, const std::string&, eObjectRangeType, const std::list<FeatureInfo>&) {
  return notBuiltYet("StrataDB::createObjectsFlushBatch");
}

void StrataDB::createObjectsAppendSeparator(std::string&) {
  notBuiltYet("StrataDB::createObjectsAppendSeparator");
}
