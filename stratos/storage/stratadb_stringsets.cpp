// The storage layer: string-set tables and their caches. Not built yet: every operation fails.
#include "stratadb.h"

void StrataDB::addStringToStringSetCache(id_d, const std::string&, id_d, const std::string&) {
  notBuiltYet("StrataDB::addStringToStringSetCache");
}

bool StrataDB::getStringFromStringSetCache(id_d, const std::string&, id_d, std::string&) {
  return notBuiltYet("StrataDB::getStringFromStringSetCache");
}

bool StrataDB::getID_DFromStringSetCache(id_d, const std::string&, const std::string&, id_d&) {
  return notBuiltYet("StrataDB::getID_DFromStringSetCache");
}

bool StrataDB::loadStringSetIntoCache(const std::string&, id_d, const std::string&) {
  return notBuiltYet("StrataDB::loadStringSetIntoCache");
}

void StrataDB::getStringSetIDs(const std::string&, id_d, const std::string&, SetOfMonads&) {
  notBuiltYet("StrataDB::getStringSetIDs");
}

bool StrataDB::getID_DFromStringSet(const std::string&, id_d, const std::string&, const std::string&, const std::string&, bool, std::string&) {
  return notBuiltYet("StrataDB::getID_DFromStringSet");
}

bool StrataDB::createStringSetTable(const std::string&, const std::string&) {
  return notBuiltYet("StrataDB::createStringSetTable");
}

bool StrataDB::dropStringSetTable(const std::string&, const std::string&) {
  return notBuiltYet("StrataDB::dropStringSetTable");
}

bool StrataDB::addStringToStringSetTable(const std::string&, const std::string&, const std::string&, id_d&) {
  return notBuiltYet("StrataDB::addStringToStringSetTable");
}

bool StrataDB::createIndicesOnStringSetTable(const std::string&, const std::string&) {
  return notBuiltYet("StrataDB::createIndicesOnStringSetTable");
}

bool StrataDB::dropIndicesOnStringSetTable(const std::string&, const std::string&) {
  return notBuiltYet("StrataDB::dropIndicesOnStringSetTable");
}

bool StrataDB::getStringSetStrings(const std::string&, id_d, const std::string&, Table*) {
  return notBuiltYet("StrataDB::getStringSetStrings");
}

std::string StrataDB::getID_DFromStringSetWithCache(const std::string&, id_d, bool, const FeatureInfo&) {
  STRATOS_THROW(StratosException, "stratadb", "StrataDB::getID_DFromStringSetWithCache: not built yet.");
}
