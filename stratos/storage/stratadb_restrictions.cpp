// The storage layer: the factories of database-side feature restrictions, the SQL
// form of each comparison operator and which comparisons SQL can answer.
#include "stratos/common/stratos_exception.h"
#include "stratos/storage/strata_ffeatures.h"
#include "stratos/storage/stratadb.h"

// Creates the nodes of a feature restriction and decides which comparisons SQL can answer.
// Comparisons are wrapped in factors, factors are chained into terms and terms into whole
// restrictions, where each new link takes the previous one. The nodes come from new and are handed
// out as raw pointers. The factories that take an operator first ask hasSQLForm and may return
// null, so their result must be tested before it goes into a factor.
StrataComparison* StrataDB::newStrataComparison(const std::string& feature_name,
                                                const std::string& parameter_name,
                                                FEATURE_TYPE feature_type,
                                                const std::string& object_type_name,
                                                id_d object_type_id, IntegerList* values) {
  return new StrataComparison(feature_name, parameter_name, feature_type, object_type_name,
                              object_type_id, values);
}

StrataComparison* StrataDB::newStrataComparison(const std::string& feature_name,
                                                const std::string& parameter_name,
                                                FEATURE_TYPE feature_type,
                                                const std::string& object_type_name,
                                                id_d object_type_id,
                                                const std::list<EnumConstInfo>& constants) {
  return new StrataComparison(feature_name, parameter_name, feature_type, object_type_name,
                              object_type_id, constants);
}

// Takes charge of value even when it refuses: without an SQL form the value is deleted and null
// returned. The caller must not use or delete value after a null result.
StrataComparison* StrataDB::newStrataComparison(const std::string& feature_name,
                                                const std::string& parameter_name,
                                                FEATURE_TYPE feature_type,
                                                const std::string& object_type_name,
                                                id_d object_type_id, eComparisonOp op,
                                                StrataValue* value) {
  if (!StrataComparison::hasSQLForm(feature_type, op)) {
    delete value;
    return nullptr;
  }
  return new StrataComparison(feature_name, parameter_name, feature_type, object_type_name,
                              object_type_id, op, value);
}

// The variant for a text the caller shares. Unlike the overload with a StrataValue, a refusal
// leaves the text alone, so it remains the caller's.
StrataComparison* StrataDB::newStrataTextComparison(const std::string& feature_name,
                                                    const std::string& parameter_name,
                                                    FEATURE_TYPE feature_type,
                                                    const std::string& object_type_name,
                                                    id_d object_type_id, eComparisonOp op,
                                                    const std::string* text) {
  if (!StrataComparison::hasSQLForm(feature_type, op)) {
    return nullptr;
  }
  return new StrataComparison(feature_name, parameter_name, feature_type, object_type_name,
                              object_type_id, op, StrataValue::SharedText{}, text);
}

StrataFFactor* StrataDB::newStrataFFactor(StrataComparison* comparison) {
  return new StrataFFactor(comparison);
}

StrataFFactor* StrataDB::newStrataFFactor(StrataFFeatures* features) {
  return new StrataFFactor(features);
}

// Wraps another factor to negate it; the other two overloads wrap a single comparison or a nested
// restriction.
StrataFFactor* StrataDB::newStrataFFactor(StrataFFactor* negated) {
  return new StrataFFactor(negated);
}

StrataFTerm* StrataDB::newStrataFTerm(StrataFTerm* previous, StrataFFactor* factor) {
  return new StrataFTerm(previous, factor);
}

StrataFFeatures* StrataDB::newStrataFFeatures(StrataFFeatures* previous, StrataFTerm* term) {
  return new StrataFFeatures(previous, term);
}

// Gives only the operator, not the operand, whose form must suit it: IN needs a list in
// parentheses and LIKE a pattern. Operators without an entry, such as kTilde, throw, so callers
// should ask canPrequeryComparison first.
std::string StrataDB::eComparisonOp2SQLString(eComparisonOp op) {
  switch (op) {
    case kEqual:
      return "=";
    case kLessThan:
      return "<";
    case kGreaterThan:
      return ">";
    case kNotEqual:
      return "<>";
    case kLessThanOrEqual:
      return "<=";
    case kGreaterThanOrEqual:
      return ">=";
    case kIn:
      return "IN";
    case kHas:
      // Lists are stored as TEXT, so membership is tested by matching a pattern against that text.
      return "LIKE";
    default:
      break;
  }
  STRATOS_THROW_AT(StratosException, "stratadb", 11410,
                   "Error: eComparisonOp2SQLString: eComparisonOp does not have a counterpart "
                   "in SQL!");
}

// Answers from operator and value kind alone. False is a normal answer, meaning that the
// comparison cannot be put to the database; only an operator unknown to the switch throws.
bool StrataDB::canPrequeryComparison(eComparisonOp op, eEVkind kind) {
  switch (op) {
    case kEqual:
    case kLessThan:
    case kGreaterThan:
    case kNotEqual:
    case kLessThanOrEqual:
    case kGreaterThanOrEqual:
      return true;
    case kTilde:
    case kNotTilde:
      // The tilde operators have no counterpart in eComparisonOp2SQLString, which would throw for
      // them.
      return false;
    case kIn:
      // The kinds accepted here are those whose columns hold plain integers, so IN can compare
      // them with a list of numbers.
      return kind == kEVInt || kind == kEVEnum || kind == kEVID_D;
    case kHas:
      return kind == kEVListOfInteger || kind == kEVListOfID_D;
    default:
      break;
  }
  STRATOS_THROW_AT(StratosException, "stratadb", 11463, "Unknown eComparisonOp");
}
