// The storage layer: object types. Not built yet: every operation fails.
#include "stratadb.h"

bool StrataDB::createObjectType(const std::string&, const std::list<FeatureInfo>&, eObjectRangeType, eMonadUniqueness, id_d&) {
  return notBuiltYet("StrataDB::createObjectType");
}

bool StrataDB::createObjectTypeOT_objects(const std::string&, eObjectRangeType, eMonadUniqueness, const std::list<FeatureInfo>&) {
  return notBuiltYet("StrataDB::createObjectTypeOT_objects");
}

bool StrataDB::dropObjectType(const std::string&, id_d) {
  return notBuiltYet("StrataDB::dropObjectType");
}

bool StrataDB::objectTypeExists(id_d, bool&, std::string&, eObjectRangeType&, eMonadUniqueness&) {
  return notBuiltYet("StrataDB::objectTypeExists");
}

bool StrataDB::objectTypeExists(const std::string&, bool&, id_d&, eObjectRangeType&, eMonadUniqueness&) {
  return notBuiltYet("StrataDB::objectTypeExists");
}

bool StrataDB::getLargestObjectLength(const std::string&, eObjectRangeType, int32_t&) {
  return notBuiltYet("StrataDB::getLargestObjectLength");
}

bool StrataDB::getLargestObjectLengthFromOT_objects(const std::string&, eObjectRangeType, int32_t&) {
  return notBuiltYet("StrataDB::getLargestObjectLengthFromOT_objects");
}

bool StrataDB::setLargestObjectLength(const std::string&, int32_t, eObjectRangeType, bool) {
  return notBuiltYet("StrataDB::setLargestObjectLength");
}

bool StrataDB::getObjectTypes(std::list<std::string>&) {
  return notBuiltYet("StrataDB::getObjectTypes");
}

bool StrataDB::getObjectTypesUsingEnumeration(id_d, std::list<std::string>&) {
  return notBuiltYet("StrataDB::getObjectTypesUsingEnumeration");
}
