// The storage layer: feature values of objects by id_d. Not built yet: every operation fails.
#include "stratadb.h"

bool StrataDB::getFeatures(const std::string&, id_d, eObjectRangeType, const std::list<FeatureInfo>&, const SetOfMonads&, StringRows&) {
  return notBuiltYet("StrataDB::getFeatures");
}

bool StrataDB::getFeaturesExec(const std::string&, id_d, eObjectRangeType, const std::list<FeatureInfo>&, const SetOfMonads&, IntegerList*, StringRows&) {
  return notBuiltYet("StrataDB::getFeaturesExec");
}
