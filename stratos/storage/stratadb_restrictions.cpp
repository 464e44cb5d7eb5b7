// The storage layer: database-side feature restrictions. Not built yet: every operation fails.
#include "stratadb.h"

StrataComparison* StrataDB::newStrataComparison(const std::string&, const std::string&, FEATURE_TYPE, const std::string&, id_d, IntegerList*) {
  STRATOS_THROW(StratosException, "stratadb", "StrataDB::newStrataComparison: not built yet.");
}

StrataComparison* StrataDB::newStrataComparison(const std::string&, const std::string&, FEATURE_TYPE, const std::string&, id_d, const std::list<EnumConstInfo>&) {
  STRATOS_THROW(StratosException, "stratadb", "StrataDB::newStrataComparison: not built yet.");
}

StrataComparison* StrataDB::newStrataComparison(const std::string&, const std::string&, FEATURE_TYPE, const std::string&, id_d, eComparisonOp, StrataValue*) {
  STRATOS_THROW(StratosException, "stratadb", "StrataDB::newStrataComparison: not built yet.");
}

StrataFFactor* StrataDB::newStrataFFactor(StrataComparison*) {
  STRATOS_THROW(StratosException, "stratadb", "StrataDB::newStrataFFactor: not built yet.");
}

StrataFFactor* StrataDB::newStrataFFactor(StrataFFeatures*) {
  STRATOS_THROW(StratosException, "stratadb", "StrataDB::newStrataFFactor: not built yet.");
}

StrataFFactor* StrataDB::newStrataFFactor(StrataFFactor*) {
  STRATOS_THROW(StratosException, "stratadb", "StrataDB::newStrataFFactor: not built yet.");
}

StrataFTerm* StrataDB::newStrataFTerm(StrataFTerm*, StrataFFactor*) {
  STRATOS_THROW(StratosException, "stratadb", "StrataDB::newStrataFTerm: not built yet.");
}

StrataFFeatures* StrataDB::newStrataFFeatures(StrataFFeatures*, StrataFTerm*) {
  STRATOS_THROW(StratosException, "stratadb", "StrataDB::newStrataFFeatures: not built yet.");
}

std::string StrataDB::eComparisonOp2SQLString(eComparisonOp) {
  STRATOS_THROW(StratosException, "stratadb", "StrataDB::eComparisonOp2SQLString: not built yet.");
}

bool StrataDB::canPrequeryComparison(eComparisonOp, eEVkind) {
  return notBuiltYet("StrataDB::canPrequeryComparison");
}
