// The storage layer: named monad sets. Not built yet: every operation fails.
#include "stratadb.h"

bool StrataDB::createMonadSetFromRange(const std::string&, monad_m, monad_m) {
  return notBuiltYet("StrataDB::createMonadSetFromRange");
}

bool StrataDB::insertMonadRange(monad_m, monad_m) {
  return notBuiltYet("StrataDB::insertMonadRange");
}

bool StrataDB::insertMonads(const std::string&, monad_m, monad_m) {
  return notBuiltYet("StrataDB::insertMonads");
}

bool StrataDB::selectMonadSets(std::list<std::string>&) {
  return notBuiltYet("StrataDB::selectMonadSets");
}

bool StrataDB::monadSetExists(const std::string&, bool&, SetOfMonads&) {
  return notBuiltYet("StrataDB::monadSetExists");
}

bool StrataDB::createMonadSet(const std::string&, const SetOfMonads&) {
  return notBuiltYet("StrataDB::createMonadSet");
}

bool StrataDB::dropMonadSet(const std::string&) {
  return notBuiltYet("StrataDB::dropMonadSet");
}
