// The storage layer: retrieval of objects into instances. Not built yet: every operation fails.
#include "stratadb.h"

bool StrataDB::getObjectsHavingMonadsIn(std::string, id_d, eObjectRangeType, const SetOfMonads&, const SetOfMonads&, const std::string&, StrataFFeatures*, const std::list<FeatureInfo>&, const std::string&, Inst*) {
  return notBuiltYet("StrataDB::getObjectsHavingMonadsIn");
}

bool StrataDB::getInst(const std::string&, id_d, monad_m, monad_m, const SetOfMonads&, const std::string&, const std::list<FeatureInfo>&, const std::string&, eObjectRangeType, int, Inst*) {
  return notBuiltYet("StrataDB::getInst");
}

bool StrataDB::getInst(const std::string&, id_d, const SetOfMonads&, const SetOfMonads&, const std::string&, StrataFFeatures*, const std::list<FeatureInfo>&, const std::string&, int, Inst*) {
  return notBuiltYet("StrataDB::getInst");
}

bool StrataDB::getFeatureVectors(const std::list<FeatureInfo>&, const std::string&, id_d, eObjectRangeType, std::string&, std::vector<FEATURE_TYPE>&, std::vector<std::string>&, std::vector<StringSetCache*>&, std::string&) {
  return notBuiltYet("StrataDB::getFeatureVectors");
}

bool StrataDB::getFeatureValues(int, eObjectRangeType, int, const std::list<FeatureInfo>&, const std::vector<FEATURE_TYPE>&, const std::vector<std::string>&, const std::vector<StringSetCache*>&, StrataValue*) {
  return notBuiltYet("StrataDB::getFeatureValues");
}
