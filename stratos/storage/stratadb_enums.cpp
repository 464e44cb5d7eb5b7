// The storage layer: enumerations and their constants. Not built yet: every operation fails.
#include "stratadb.h"

bool StrataDB::createEnum(const std::string&, id_d&) {
  return notBuiltYet("StrataDB::createEnum");
}

bool StrataDB::dropEnum(id_d) {
  return notBuiltYet("StrataDB::dropEnum");
}

bool StrataDB::enumExists(id_d, bool&, std::string&) {
  return notBuiltYet("StrataDB::enumExists");
}

bool StrataDB::enumExists(const std::string&, bool&, id_d&) {
  return notBuiltYet("StrataDB::enumExists");
}

bool StrataDB::getDefault(id_d, bool&, std::string&) {
  return notBuiltYet("StrataDB::getDefault");
}

bool StrataDB::CreateEnumConst(id_d, const std::string&, const EnumConstInfo&) {
  return notBuiltYet("StrataDB::CreateEnumConst");
}

bool StrataDB::enumConstExists(int32_t, id_d, bool&, std::string&, bool&) {
  return notBuiltYet("StrataDB::enumConstExists");
}

bool StrataDB::enumConstExists(const std::string&, id_d, bool&, int32_t&, bool&) {
  return notBuiltYet("StrataDB::enumConstExists");
}

bool StrataDB::getEnumConstNameFromValue(int32_t, const std::string&, std::string&) {
  return notBuiltYet("StrataDB::getEnumConstNameFromValue");
}

bool StrataDB::dropEnumConst(id_d, const std::string&, int32_t) {
  return notBuiltYet("StrataDB::dropEnumConst");
}

bool StrataDB::updateEnumConst(const std::string&, id_d, int32_t, int32_t) {
  return notBuiltYet("StrataDB::updateEnumConst");
}

bool StrataDB::setDefaultEnumConst(id_d, const std::string&) {
  return notBuiltYet("StrataDB::setDefaultEnumConst");
}

bool StrataDB::getEnumerations(std::list<std::string>&) {
  return notBuiltYet("StrataDB::getEnumerations");
}

bool StrataDB::getEnumConstants(id_d, std::list<EnumConstInfo>&) {
  return notBuiltYet("StrataDB::getEnumConstants");
}

bool StrataDB::loadEnumConstantsIntoCache(id_d) {
  return notBuiltYet("StrataDB::loadEnumConstantsIntoCache");
}
