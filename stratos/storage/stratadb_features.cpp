// The storage layer: the feature catalogue and cache; declaring and dropping features. Not built yet: every operation fails.
#include "stratadb.h"

bool StrataDB::createFeature(const std::string&, id_d, const FeatureInfo&) {
  return notBuiltYet("StrataDB::createFeature");
}

bool StrataDB::addFeature(const std::string&, id_d, const FeatureInfo&) {
  return notBuiltYet("StrataDB::addFeature");
}

bool StrataDB::dropFeature(const std::string&, const std::string&, FEATURE_TYPE, id_d) {
  return notBuiltYet("StrataDB::dropFeature");
}

bool StrataDB::addFeatureToOT_objects(const std::string&, id_d, eObjectRangeType, eMonadUniqueness, const FeatureInfo&) {
  return notBuiltYet("StrataDB::addFeatureToOT_objects");
}

bool StrataDB::dropFeatureFromOT_objects(const std::string&, const std::string&, eObjectRangeType, eMonadUniqueness, id_d) {
  return notBuiltYet("StrataDB::dropFeatureFromOT_objects");
}

bool StrataDB::featureExists(const std::string&, id_d, bool&, FEATURE_TYPE&, std::string&, bool&) {
  return notBuiltYet("StrataDB::featureExists");
}

bool StrataDB::getFeaturesForObjectType(id_d, std::list<FeatureInfo>&) {
  return notBuiltYet("StrataDB::getFeaturesForObjectType");
}
