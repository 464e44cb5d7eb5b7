// The storage layer: database lifecycle, the catalogue schema and the id sequences. Not built yet: every operation fails.
#include "stratadb.h"

bool StrataDB::getNextObjectID_D(id_d&) {
  return notBuiltYet("StrataDB::getNextObjectID_D");
}

bool StrataDB::getNextTypeID(id_d&) {
  return notBuiltYet("StrataDB::getNextTypeID");
}

bool StrataDB::getNextOtherID(id_d&) {
  return notBuiltYet("StrataDB::getNextOtherID");
}

bool StrataDB::setNextObjectID_DIfNotHigher(id_d) {
  return notBuiltYet("StrataDB::setNextObjectID_DIfNotHigher");
}

bool StrataDB::getNextID(int, id_d&) {
  return notBuiltYet("StrataDB::getNextID");
}

bool StrataDB::createDatabase(const std::string&, const std::string&) {
  return notBuiltYet("StrataDB::createDatabase");
}

bool StrataDB::createDatabase(const std::string&, eCharset, const std::string&) {
  return notBuiltYet("StrataDB::createDatabase");
}

bool StrataDB::initializeDatabase(const std::string&, const std::string&) {
  return notBuiltYet("StrataDB::initializeDatabase");
}

bool StrataDB::dropDatabase(const std::string&) {
  return notBuiltYet("StrataDB::dropDatabase");
}

bool StrataDB::canBeDatabaseName(const std::string&, bool&) {
  return notBuiltYet("StrataDB::canBeDatabaseName");
}

bool StrataDB::useDatabase(const std::string&, const std::string&) {
  return notBuiltYet("StrataDB::useDatabase");
}

bool StrataDB::useDatabase(const std::string&, const std::string&, bool) {
  return notBuiltYet("StrataDB::useDatabase");
}

bool StrataDB::dbIsInitialized(bool&) {
  return notBuiltYet("StrataDB::dbIsInitialized");
}

bool StrataDB::getSchemaVersion(int32_t&) {
  return notBuiltYet("StrataDB::getSchemaVersion");
}

bool StrataDB::setSchemaVersion(int32_t) {
  return notBuiltYet("StrataDB::setSchemaVersion");
}

bool StrataDB::createSchemaVersionTable(int32_t) {
  return notBuiltYet("StrataDB::createSchemaVersionTable");
}

bool StrataDB::tableExists(std::string, bool&) {
  return notBuiltYet("StrataDB::tableExists");
}

bool StrataDB::vacuum(bool) {
  return notBuiltYet("StrataDB::vacuum");
}

bool StrataDB::createSequenceTables() {
  return notBuiltYet("StrataDB::createSequenceTables");
}
