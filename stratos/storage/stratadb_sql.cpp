// SQL pieces shared by the object-type, feature and string-set operations.
#include "stratadb_sql.h"

#include "stratos/common/stratos_exception.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

// Turns feature descriptions into column declarations and checks numbers bound for SQL.
// objectsTableColumns walks the features and calls featureColumnDeclaration, which takes its type
// from featureSQLType. Strings declared FROM SET become INT, because their column holds the id_d
// of the string and not its text.
std::string featureSQLType(FEATURE_TYPE type) {
  switch (featureKind(type)) {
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

std::string objectsTableColumns(eObjectRangeType range_type,
                                const std::list<FeatureInfo>& features) {
  std::string columns;
  if (range_type != kSingleMonadObjects) {
    columns += ",\n    last_monad INT NOT NULL";
  }
  if (range_type == kMultipleRangeObjects) {
    columns += ",\n    monads TEXT NOT NULL";
  }
  // Columns follow the order of the list. A set of monads yields two columns, its text and the
  // integer first monad.
  for (const FeatureInfo& feature : features) {
    if (feature.getIsComputed()) {
      continue;
    }
    columns += ",\n" + featureColumnDeclaration(feature);
    if (featureKind(feature.getRetrievedType()) == kFeatureKindSetOfMonads) {
      columns += ",\n    first_monad_" + encodeFeatureName(feature.getRetrievedFeatureName()) +
                 " INT NOT NULL";
    }
  }
  return columns;
}

std::string stringSetTableName(const std::string& object_type_name,
                               const std::string& column_name) {
  return object_type_name + "_" + column_name + "_set";
}

bool parseSQLInteger(const std::string& text, int32_t& value) {
  size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  const bool negative = i == 1;
  if (i == text.size()) {
    return false;
  }
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') {
      return false;
    }
    magnitude = magnitude * 10 + (c - '0');
    // One more than INT32_MAX is let through, as -2147483648 needs that magnitude. Checking after
    // each digit also keeps the 64-bit product from overflowing, however long the text is.
    if (magnitude > static_cast<int64_t>(INT32_MAX) + 1) {
      return false;
    }
  }
  const int64_t result = negative ? -magnitude : magnitude;
  // Rejects 2147483648 without a minus sign, which the check in the loop still allowed.
  if (result > INT32_MAX) {
    return false;
  }
  value = static_cast<int32_t>(result);
  return true;
}
