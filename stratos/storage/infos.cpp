// Catalogue records: the computed-feature rules of FeatureInfo.
#include "stratos/storage/infos.h"

#include <cstring>

#include "stratos/common/stratos_exception.h"
#include "stratos/storage/monads.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/string_func.h"

namespace {

// Recognises feature names whose values are computed rather than stored, and derives what to fetch
// and how to convert it. The FeatureInfo constructor classifies the name once, and the later
// methods branch on that stored kind. For a computed feature the visible type can differ from the
// retrieved type: the monad features fetch a set of monads and present an integer.
// changeIntoComputedValue makes that last step on the fetched value, in place.
constexpr FEATURE_TYPE kFeatureTypeInteger = 0;
constexpr FEATURE_TYPE kFeatureTypeID_D = 3;
constexpr FEATURE_TYPE kFeatureTypeSetOfMonads = 5;

}  // namespace

namespace {

// Whether name equals the lower-case word of the same length, without regard to case.
bool sameWordNoCase(const std::string& name, const char* word) {
  // Only name's length bounds the loop, so the caller must have matched the lengths first, as the
  // switch on size below does. Only A to Z are folded; other bytes must match exactly.
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
    if (c != word[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace

// A name such as "Last_Monad" has 10 characters and is compared with one word only. A further
// computed name needs its test under the case for its own length.
eComputedFeatureKind getComputedFeatureKind(const std::string& feature_name) {
  // Asked for every FeatureInfo made and on the way to every constraint's SQL: the
  // length alone rules out most names.
  switch (feature_name.size()) {
    case 4:
      return sameWordNoCase(feature_name, "self") ? kCFKSelf : kCFKNone;
    case 10:
      return sameWordNoCase(feature_name, "last_monad") ? kCFKLastMonad : kCFKNone;
    case 11:
      if (sameWordNoCase(feature_name, "first_monad")) {
        return kCFKFirstMonad;
      }
      return sameWordNoCase(feature_name, "monad_count") ? kCFKMonadCount : kCFKNone;
    case 16:
      return sameWordNoCase(feature_name, "monad_set_length") ? kCFKMonadSetLength : kCFKNone;
    default:
      return kCFKNone;
  }
}

FeatureInfo::FeatureInfo(const std::string& name, const std::string& parameter_name,
                         FEATURE_TYPE type, const std::string& default_value)
    : m_name(name), m_parameter_name(parameter_name), m_default_value(default_value), m_type(type),
      m_retrieved_type(type), m_retrieved_feature_name(name),
      m_computed_kind(getComputedFeatureKind(name)) {
  // The members start out as for a stored feature, and a computed kind then overrides the type
  // passed in. "monad_count" with an empty parameter becomes an integer feature that retrieves
  // "monads" as a set of monads.
  switch (m_computed_kind) {
    case kCFKNone:
      break;
    case kCFKSelf:
      m_type = kFeatureTypeID_D;
      m_retrieved_type = kFeatureTypeID_D;
      m_retrieved_feature_name = "self";
      break;
    // Every kind other than none and self lands here, so a new kind would be treated as computed
    // from a set of monads.
    default:
      m_type = kFeatureTypeInteger;
      m_retrieved_type = kFeatureTypeSetOfMonads;
      if (m_parameter_name.empty()) {
        m_parameter_name = "monads";
      }
      m_retrieved_feature_name = m_parameter_name;
      break;
  }
}

std::string FeatureInfo::getHumanReadableFeatureName() const {
  switch (m_computed_kind) {
    case kCFKNone:
      return m_name;
    case kCFKSelf:
      return "self";
    case kCFKFirstMonad:
    case kCFKLastMonad:
    case kCFKMonadCount:
    case kCFKMonadSetLength:
      // Gives, for example, "first_monad(monads)", with the name in the case it was given.
      return m_name + "(" + m_parameter_name + ")";
    default:
      STRATOS_THROW(StratosException, "infos",
                    "Unimplemented eComputedFeatureKind in "
                    "FeatureInfo::getHumanReadableFeatureName().");
  }
}

// Stored features pass through unchanged, and self is only checked to be an integer. The other
// kinds replace the set with an integer, so calling this a second time on the same value throws.
void FeatureInfo::changeIntoComputedValue(StrataValue& value) const {
  if (m_computed_kind == kCFKNone) {
    return;
  }
  if (m_computed_kind == kCFKSelf) {
    if (value.getKind() != kEVInt) {
      STRATOS_THROW_AT(StratosException, "infos", 170,
                       "ERROR: FeatureInfo::changeIntoComputedValue() called with left value\n"
                       "which is not an integer, but " +
                           long2string(value.getKind()) + "\n");
    }
    return;
  }
  if (value.getKind() != kEVSetOfMonads) {
    STRATOS_THROW_AT(StratosException, "infos", 177,
                     "ERROR: FeatureInfo::changeIntoComputedValue() called with left value\n"
                     "which is not a set of monads.\n");
  }
  SetOfMonads som = value.getSOM();
  int32_t result = 0;
  switch (m_computed_kind) {
    case kCFKFirstMonad:
      result = som.first();
      break;
    case kCFKLastMonad:
      result = som.last();
      break;
    case kCFKMonadCount:
      result = som.getCardinality();
      break;
    default:  // kCFKMonadSetLength
      // The length spans gaps: for the ranges 1-3 and 7-9 it is 9 - 1 + 1 = 9. The subtraction is
      // done in 64 bits, so it cannot overflow before the result is narrowed.
      result = static_cast<int32_t>(static_cast<int64_t>(som.last()) - som.first() + 1);
      break;
  }
  value = StrataValue(kEVInt, result);
}
