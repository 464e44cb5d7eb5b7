// The storage layer: the monad bounds min_m and max_m. Not built yet: every operation fails.
#include "stratadb.h"

bool StrataDB::createMin_max_m_table() {
  return notBuiltYet("StrataDB::createMin_max_m_table");
}

bool StrataDB::setMin_max_m_fromObjectTypes(bool) {
  return notBuiltYet("StrataDB::setMin_max_m_fromObjectTypes");
}

bool StrataDB::setMin_max_m_fromObjectType(const std::string&, bool) {
  return notBuiltYet("StrataDB::setMin_max_m_fromObjectType");
}

bool StrataDB::setMax_m(monad_m, bool) {
  return notBuiltYet("StrataDB::setMax_m");
}

bool StrataDB::setMin_m(monad_m, bool) {
  return notBuiltYet("StrataDB::setMin_m");
}

bool StrataDB::getMin_m(monad_m&) {
  return notBuiltYet("StrataDB::getMin_m");
}

bool StrataDB::getMax_m(monad_m&) {
  return notBuiltYet("StrataDB::getMax_m");
}

bool StrataDB::getAll_m_1(SetOfMonads&) {
  return notBuiltYet("StrataDB::getAll_m_1");
}
