// The storage layer: objects by monads. Not built yet: every operation fails.
#include "stratadb.h"

bool StrataDB::getObjectsHavingMonadsIn(std::string, const SetOfMonads&, eObjectRangeType, Table&) {
  return notBuiltYet("StrataDB::getObjectsHavingMonadsIn");
}

bool StrataDB::getObjectsHavingMonadsInMonadSet(std::string, const SetOfMonads&, std::set<id_d>&, eObjectRangeType, Table&) {
  return notBuiltYet("StrataDB::getObjectsHavingMonadsInMonadSet");
}

bool StrataDB::getObjectsStartingAtSm(const std::string&, monad_m, std::list<id_d>&) {
  return notBuiltYet("StrataDB::getObjectsStartingAtSm");
}

bool StrataDB::getObjectsWithinMonads(const SetOfMonads&, const std::string&, eObjectRangeType, std::list<id_d>&) {
  return notBuiltYet("StrataDB::getObjectsWithinMonads");
}
