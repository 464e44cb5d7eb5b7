// The storage layer: names in the database and feature type codes. Long table and
// index names are shortened to the backend's limit; feature names become column
// names; a FEATURE_TYPE maps to its text, to a result table's column type and to a
// value kind; object type flags decode into range type and monad uniqueness.
#include "strata_utils.h"
#include "stratadb.h"
#include "stratos_exception.h"

namespace {

// A shortened name ends in the checksum of the whole name between these salts.
// They are part of the file format: names already written into files depend on them.
const char kShorteningSalt1[] = "Qv7Lm2Rx9T";
const char kShorteningSalt2[] = "Wp4Hd8Ns1K";

// The kinds of FEATURE_TYPE, in its low byte.
enum eFeatureKind : int32_t {
  kFKInteger = 0,
  kFKString = 1,
  kFKAscii = 2,
  kFKID_D = 3,
  kFKEnum = 4,
  kFKSetOfMonads = 5,
  kFKListOfInteger = 8,
  kFKListOfID_D = 11,
  kFKListOfEnum = 12
};

int32_t featureKind(FEATURE_TYPE type) { return type & 0xFF; }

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

std::string StrataDB::objectsTableName(const std::string& object_type_name, bool reading) {
  return shortenName(str_tolower(object_type_name) + "_objects", reading);
}

std::string StrataDB::getShortName(const std::string& name) {
  if (name.size() <= static_cast<size_t>(m_max_identifier_length)) {
    return name;
  }
  return shortenName(name, false);
}

bool StrataDB::featureTypeToString(FEATURE_TYPE type, std::string& text) {
  switch (featureKind(type)) {
    case kFKInteger:
      text = "integer";
      return true;
    case kFKString:
      text = "string";
      return true;
    case kFKAscii:
      text = "ascii";
      return true;
    case kFKID_D:
      text = "id_d";
      return true;
    case kFKSetOfMonads:
      text = "set of monads";
      return true;
    case kFKListOfInteger:
      text = "list of integer";
      return true;
    case kFKListOfID_D:
      text = "list of id_d";
      return true;
    case kFKEnum:
    case kFKListOfEnum: {
      bool exists = false;
      std::string enum_name;
      if (!enumExists(type, exists, enum_name) || !exists) {
        return false;
      }
      text = featureKind(type) == kFKEnum ? enum_name : "list of " + enum_name;
      return true;
    }
    default:
      STRATOS_THROW_AT(StratosException, "stratadb", 10428, "Unknown FEATURE_TYPE");
  }
}

bool StrataDB::featureTypeToTableColumnType(FEATURE_TYPE type, eTCType& column_type,
                                            std::string& enum_name) {
  switch (featureKind(type)) {
    case kFKInteger:
      column_type = kTCInteger;
      return true;
    case kFKString:
    case kFKAscii:
      column_type = kTCString;
      return true;
    case kFKID_D:
      column_type = kTCID_D;
      return true;
    case kFKSetOfMonads:
      column_type = kTCSetOfMonads;
      return true;
    case kFKListOfInteger:
      column_type = kTCListOfInteger;
      return true;
    case kFKListOfID_D:
      column_type = kTCListOfID_D;
      return true;
    case kFKEnum:
    case kFKListOfEnum: {
      column_type = featureKind(type) == kFKEnum ? kTCEnum : kTCListOfEnum;
      bool exists = false;
      return enumExists(type, exists, enum_name) && exists;
    }
    default:
      STRATOS_THROW_AT(StratosException, "stratadb", 10510, "Unknown FEATURE_TYPE");
  }
}

eEVkind StrataDB::featureTypeToEVkind(FEATURE_TYPE type) {
  switch (featureKind(type)) {
    case kFKInteger:
      return kEVInt;
    case kFKString:
    case kFKAscii:
      return kEVString;
    case kFKID_D:
      return kEVID_D;
    case kFKEnum:
      return kEVEnum;
    case kFKSetOfMonads:
      return kEVSetOfMonads;
    case kFKListOfInteger:
    case kFKListOfEnum:
      return kEVListOfInteger;
    case kFKListOfID_D:
      return kEVListOfID_D;
    default:
      STRATOS_THROW_AT(StratosException, "stratadb", 11509, "Unknown FEATURE_TYPE.");
  }
}

std::string encodeFeatureName(const std::string& feature_name) {
  std::string lowered;
  str_tolower_copy(feature_name, lowered);
  return "stf_" + lowered;
}

std::string encodeFeatureNameForPrequeryString(const std::string& feature_name,
                                               const std::string& parameter_name,
                                               FEATURE_TYPE feature_type) {
  const FeatureInfo feature(feature_name, parameter_name, feature_type, "");
  switch (feature.getComputedKind()) {
    case kCFKNone:
      return "OS." + encodeFeatureName(feature.getRetrievedFeatureName());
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
  switch (flags & 7) {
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
  switch (flags & 0x78) {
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
