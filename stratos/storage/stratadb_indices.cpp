// The storage layer: indices on object types. Not built yet: every operation fails.
#include "stratadb.h"

bool StrataDB::createIndex(const std::string&, const std::string&, const std::list<std::pair<std::string, uint32_t>>&) {
  return notBuiltYet("StrataDB::createIndex");
}

bool StrataDB::createIndex(const std::string&, const std::string&, const std::list<std::string>&) {
  return notBuiltYet("StrataDB::createIndex");
}

bool StrataDB::createIndicesOnOTObjects(const std::string&) {
  return notBuiltYet("StrataDB::createIndicesOnOTObjects");
}

bool StrataDB::createMonadIndexOnOTObjects(const std::string&, int) {
  return notBuiltYet("StrataDB::createMonadIndexOnOTObjects");
}

bool StrataDB::dropIndex(const std::string&, const std::string&) {
  return notBuiltYet("StrataDB::dropIndex");
}

bool StrataDB::dropIndicesOnOTObjects(const std::string&) {
  return notBuiltYet("StrataDB::dropIndicesOnOTObjects");
}

bool StrataDB::dropMonadIndexOnOTObjects(const std::string&) {
  return notBuiltYet("StrataDB::dropMonadIndexOnOTObjects");
}
