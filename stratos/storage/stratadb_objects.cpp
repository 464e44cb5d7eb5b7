// The storage layer: objects. Not built yet: every operation fails.
#include "stratadb.h"

bool StrataDB::getSOMForObject(const std::string&, id_d, eObjectRangeType, SetOfMonads&) {
  return notBuiltYet("StrataDB::getSOMForObject");
}

bool StrataDB::getMonadsFromID_D(id_d, id_d, SetOfMonads&) {
  return notBuiltYet("StrataDB::getMonadsFromID_D");
}

bool StrataDB::getMonadsFromID_Ds(const SetOfMonads&, const std::string&, eObjectRangeType, Table*) {
  return notBuiltYet("StrataDB::getMonadsFromID_Ds");
}

bool StrataDB::objectID_DExistsInType(id_d, const std::string&, bool&) {
  return notBuiltYet("StrataDB::objectID_DExistsInType");
}

bool StrataDB::objectID_DExists(id_d, bool&, id_d&) {
  return notBuiltYet("StrataDB::objectID_DExists");
}

bool StrataDB::createObject(id_d, const std::string&, id_d, const SetOfMonads&, eObjectRangeType, const std::list<FeatureInfo>&) {
  return notBuiltYet("StrataDB::createObject");
}

bool StrataDB::updateObject(id_d, const std::string&, id_d, const std::list<FeatureInfo>&) {
  return notBuiltYet("StrataDB::updateObject");
}

bool StrataDB::dropObject(id_d, id_d, const std::string&, eObjectRangeType) {
  return notBuiltYet("StrataDB::dropObject");
}

bool StrataDB::dropObjectsInMonads(const SetOfMonads&, const std::string&, id_d, eObjectRangeType, std::list<id_d>&) {
  return notBuiltYet("StrataDB::dropObjectsInMonads");
}
