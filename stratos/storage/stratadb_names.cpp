// The storage layer: names in the database and feature type codes. Long table and
// index names are shortened to the backend's limit; feature names become column
// names; a FEATURE_TYPE maps to its text, to a result table's column type and to a
// value kind; object type flags decode into range type and monad uniqueness.
#include <cstring>

#include "stratadb_internal.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/storage/infos.h"
#include "stratos/storage/strata_utils.h"
#include "stratos/storage/string_func.h"

namespace {

// A shortened name ends in the checksum of the whole name between these salts.
// They are part of the file format: names already written into files depend on them.
const char kShorteningSalt1[] = "Qv7Lm2Rx9T";
const char kShorteningSalt2[] = "Wp4Hd8Ns1K";

}  // namespace

std::string StrataDB::shortenName(const std::string& name, bool reading) {
  const size_t limit = static_cast<size_t>(m_max_identifier_length);
  if (name.size() <= limit) {
    return name;
  }
  if (reading) {
    // A table written under the name cut to the limit is used as it is.
    bool exists = false;
    if (!tableExists(name.substr(0, limit), exists) || exists) {
      return name;
    }
  }
  const std::string salted = kShorteningSalt1 + name + kShorteningSalt2;
  const uint32_t checksum = crc32(reinterpret_cast<const unsigned char*>(salted.data()),
                                  static_cast<int32_t>(salted.size()));
  return name.substr(0, limit - 9) + "_" + long2hex(checksum);
}

std::string StrataDB::getShortName(const std::string& name) {
  if (name.size() <= static_cast<size_t>(m_max_identifier_length)) {
    return name;
  }
  return shortenName(name, false);
}

bool StrataDB::featureTypeToString(FEATURE_TYPE type, std::string& text) {
  switch (featureKind(type)) {
    case kFeatureKindInteger:
      text = "integer";
      return true;
    case kFeatureKindString:
      text = "string";
      return true;
    case kFeatureKindASCII:
      text = "ascii";
      return true;
    case kFeatureKindID_D:
      text = "id_d";
      return true;
    case kFeatureKindSetOfMonads:
      text = "set of monads";
      return true;
    case kFeatureKindListOfInteger:
      text = "list of integer";
      return true;
    case kFeatureKindListOfID_D:
      text = "list of id_d";
      return true;
    case kFeatureKindEnum:
    case kFeatureKindListOfEnum: {
      bool exists = false;
      std::string enum_name;
      if (!enumExists(type, exists, enum_name) || !exists) {
        return false;
      }
      text = featureKind(type) == kFeatureKindEnum ? enum_name : "list of " + enum_name;
      return true;
    }
    default:
      STRATOS_THROW_AT(StratosException, "stratadb", 10428, "Unknown FEATURE_TYPE");
  }
}

bool StrataDB::featureTypeToTableColumnType(FEATURE_TYPE type, eTCType& column_type,
                                            std::string& enum_name) {
  switch (featureKind(type)) {
    case kFeatureKindInteger:
      column_type = kTCInteger;
      return true;
    case kFeatureKindString:
    case kFeatureKindASCII:
      column_type = kTCString;
      return true;
    case kFeatureKindID_D:
      column_type = kTCID_D;
      return true;
    case kFeatureKindSetOfMonads:
      column_type = kTCSetOfMonads;
      return true;
    case kFeatureKindListOfInteger:
      column_type = kTCListOfInteger;
      return true;
    case kFeatureKindListOfID_D:
      column_type = kTCListOfID_D;
      return true;
    case kFeatureKindEnum:
    case kFeatureKindListOfEnum: {
      column_type = featureKind(type) == kFeatureKindEnum ? kTCEnum : kTCListOfEnum;
      bool exists = false;
      return enumExists(type, exists, enum_name) && exists;
    }
    default:
      STRATOS_THROW_AT(StratosException, "stratadb", 10510, "Unknown FEATURE_TYPE");
  }
}

eEVkind StrataDB::featureTypeToEVkind(FEATURE_TYPE type) {
  switch (featureKind(type)) {
    case kFeatureKindInteger:
      return kEVInt;
    case kFeatureKindString:
    case kFeatureKindASCII:
      return kEVString;
    case kFeatureKindID_D:
      return kEVID_D;
    case kFeatureKindEnum:
      return kEVEnum;
    case kFeatureKindSetOfMonads:
      return kEVSetOfMonads;
    case kFeatureKindListOfInteger:
    case kFeatureKindListOfEnum:
      return kEVListOfInteger;
    case kFeatureKindListOfID_D:
      return kEVListOfID_D;
    default:
      STRATOS_THROW_AT(StratosException, "stratadb", 11509, "Unknown FEATURE_TYPE.");
  }
}

namespace {

// prefix, then "stf_" and the lower-cased feature name: made in one allocation, as
// names are made for every statement.
std::string columnNameAfter(const char* prefix, const std::string& feature_name) {
  const size_t length = std::strlen(prefix);
  std::string encoded;
  encoded.reserve(length + 4 + feature_name.size());
  encoded.append(prefix, length).append("stf_", 4);
  str_append_lower(feature_name, encoded);
  return encoded;
}

}  // namespace

std::string encodeFeatureName(const std::string& feature_name) {
  return columnNameAfter("", feature_name);
}

std::string encodeFeatureNameForPrequeryString(const std::string& feature_name,
                                               const std::string& /*parameter_name*/,
                                               FEATURE_TYPE /*feature_type*/) {
  switch (getComputedFeatureKind(feature_name)) {
    case kCFKNone:  // a stored feature is retrieved under its own name
      return columnNameAfter("OS.", feature_name);
    case kCFKSelf:
      return "OS.object_id_d";
    case kCFKFirstMonad:
    case kCFKLastMonad:
    case kCFKMonadCount:
    case kCFKMonadSetLength:
      STRATOS_THROW_AT(StratosException, "stratadb", 10321,
                       "Error in StrataDB::encodeFeatureNameForPrequeryString: Attempting to "
                       "pre-query a computed feature which cannot be pre-queried.\n");
  }
  return std::string();
}

eObjectRangeType getRangeTypeFromFlags(int32_t flags) {
  switch (flags & kRangeTypeFlagsMask) {
    case kMultipleRangeObjects:
      return kMultipleRangeObjects;
    case kSingleRangeObjects:
      return kSingleRangeObjects;
    case kSingleMonadObjects:
      return kSingleMonadObjects;
    default:
      STRATOS_THROW_AT(StratosException, "stratadb", 109, "Unknown OT range");
  }
}

eMonadUniqueness getUniquenessFromFlags(int32_t flags) {
  switch (flags & kUniquenessFlagsMask) {
    case 0:
      return kNonUniqueMonads;
    case 8:
      return kUniqueFirstMonads;
    case 16:
      return kUniqueFirstAndLastMonads;
    default:
      STRATOS_THROW_AT(StratosException, "stratadb", 137, "Unknown monad uniqueness");
  }
}
