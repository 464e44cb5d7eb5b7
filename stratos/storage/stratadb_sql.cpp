// SQL pieces shared by the object-type, feature and string-set operations.
#include "stratadb_sql.h"

#include "stratadb.h"
#include "stratos_exception.h"
#include "string_func.h"

bool hasStringSetTable(FEATURE_TYPE type) {
  const FEATURE_TYPE kind = type & 0xFF;
  return (kind == kFeatureKindString || kind == kFeatureKindASCII) && (type & kFeatureFromSet) != 0;
}

std::string featureSQLType(FEATURE_TYPE type) {
  switch (type & 0xFF) {
    case kFeatureKindInteger:
    case kFeatureKindID_D:
    case kFeatureKindEnum:
      return "INT";
    case kFeatureKindString:
    case kFeatureKindASCII:
      return (type & kFeatureFromSet) != 0 ? "INT" : "TEXT";
    case kFeatureKindSetOfMonads:
    case kFeatureKindListOfInteger:
    case kFeatureKindListOfID_D:
    case kFeatureKindListOfEnum:
      return "TEXT";
    default:
      STRATOS_THROW(StratosException, "stratadb", "Unknown FEATURE_TYPE");
  }
}

std::string featureColumnDeclaration(const FeatureInfo& feature) {
  return "    " + encodeFeatureName(feature.getRetrievedFeatureName()) + " " +
         featureSQLType(feature.getRetrievedType()) + " NOT NULL ";
}

bool isIntegerText(const std::string& text) {
  size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  if (start == text.size()) {
    return false;
  }
  return text.find_first_not_of("0123456789", start) == std::string::npos;
}
