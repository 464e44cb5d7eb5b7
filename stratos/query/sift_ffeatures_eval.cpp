// Feature-constraint evaluation: a comparison of a feature value with a value, a
// list or an object reference usage; the OR / AND / NOT tree over the current object
// of a retrieved-feature map (retrieval) or over an InstObject (GET AGGREGATE
// FEATURES); and the combinations of matched objects that give usages outside their
// declaring blocks their values.
//
// Evaluation allocates nothing per object except for list comparisons: the right-
// hand value is made once and kept in the Value, a regular expression is compiled
// once by the weed stage. OR and AND chains are walked from the operand written
// last to the first (the direction their links run), which gives the same answer
// as written order since comparisons do not change anything the others read.
#include "sift_ffeatures_eval.h"

#include "sift_object.h"
#include "sift_regex.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/enum_const_cache.h"
#include "stratos/storage/general_paths.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/string_func.h"
#include "stratos/storage/string_list.h"

namespace {

const char kSource[] = "sift_query";

bool isEmptyList(const StrataValue& value) {
  const IntegerList* list = value.getIntegerList();
  return list == nullptr || list->isEmpty();
}

// The value that map holds at index for its current object.
const StrataValue& currentValue(const SiftObject& map, int32_t index) {
  const std::vector<std::unique_ptr<StrataValue>>& values = map.getValues();
  if (index < 0 || static_cast<size_t>(index) >= values.size() ||
      !values[static_cast<size_t>(index)]) {
    STRATOS_THROW(StratosException, kSource,
                  "No current value for feature index " + long2string(index) + ".");
  }
  return *values[static_cast<size_t>(index)];
}

// The factor under its NOTs, and whether an odd number of them negates it.
FFactor* innermost(FFactor* factor, bool& negated) {
  negated = false;
  while (factor->getNegated() != nullptr) {
    negated = !negated;
    factor = factor->getNegated();
  }
  return factor;
}

// The tree's levels, with value_of(index) giving the feature value at index of the
// object under test.
template <class ValueOf>
bool evaluateFactor(SiftExecEnv* env, FFactor* factor, const ObjRefCombination* combination,
                    const ValueOf& value_of);

template <class ValueOf>
bool evaluateTerm(SiftExecEnv* env, FTerm* term, const ObjRefCombination* combination,
                  const ValueOf& value_of) {
  for (; term != nullptr; term = term->getLeft()) {
    if (!evaluateFactor(env, term->getFactor(), combination, value_of)) {
      return false;
    }
  }
  return true;
}

template <class ValueOf>
bool evaluateTree(SiftExecEnv* env, FFeatures* tree, const ObjRefCombination* combination,
                  const ValueOf& value_of) {
  for (; tree != nullptr; tree = tree->getLeft()) {
    if (evaluateTerm(env, tree->getTerm(), combination, value_of)) {
      return true;
    }
  }
  return false;
}

template <class ValueOf>
bool evaluateFactor(SiftExecEnv* env, FFactor* factor, const ObjRefCombination* combination,
                    const ValueOf& value_of) {
  bool negated = false;
  factor = innermost(factor, negated);
  bool result = false;
  if (factor->getBracketed() != nullptr) {
    // As deep as the query's brackets are nested.
    result = evaluateTree(env, factor->getBracketed(), combination, value_of);
  } else {
    FeatureComparison& comparison = *factor->getComparison();
    result = comparison.compare(env, value_of(comparison.getFeatureIndex()), combination);
  }
  return result != negated;
}

// The values of an InstObject, and of the object a retrieved-feature map points at.
struct ObjectValues {
  const InstObject& object;
  const StrataValue& operator()(int32_t index) const { return *object.getFeature(index); }
};
struct MapValues {
  const SiftObject& map;
  const StrataValue& operator()(int32_t index) const { return currentValue(map, index); }
};

}  // namespace

// ---- Comparisons ----

namespace {

bool isNumber(eEVkind kind) { return kind == kEVInt || kind == kEVEnum || kind == kEVID_D; }

bool isOrdering(eComparisonOp op) {
  return op == kEqual || op == kLessThan || op == kGreaterThan || op == kNotEqual ||
         op == kLessThanOrEqual || op == kGreaterThanOrEqual;
}

// Whether the right-hand side is a number the query gives (an integer or an
// enumeration constant), not a list.
bool isConstantNumber(FeatureComparison& comparison) {
  Value* value = comparison.getValue();
  return value != nullptr && comparison.getEnumConstList() == nullptr &&
         comparison.getIntegerList() == nullptr &&
         (value->getKind() == kValInteger || value->getKind() == kValEnumConst) &&
         isNumber(value->getStrataValue()->getKind());
}

}  // namespace

NumberTest numberTestOf(FFeatures* tree) {
  NumberTest test;
  if (tree == nullptr || generalPathsOnly() || tree->getLeft() != nullptr ||
      tree->getTerm()->getLeft() != nullptr) {
    return test;
  }
  const FFactor* factor = tree->getTerm()->getFactor();
  if (factor->getNegated() != nullptr || factor->getBracketed() != nullptr ||
      factor->getComparison() == nullptr) {
    return test;
  }
  FeatureComparison& comparison = *factor->getComparison();
  if (!isOrdering(comparison.getComparisonOp()) || !isConstantNumber(comparison) ||
      comparison.getFeatureIndex() < 0) {
    return test;
  }
  test.index = comparison.getFeatureIndex();
  test.op = comparison.getComparisonOp();
  test.number = comparison.getValue()->getStrataValue()->getInt();
  return test;
}

bool FeatureComparison::compare(SiftExecEnv* env, const StrataValue& feature_value,
                                const ObjRefCombination* combination) {
  if (m_number_form == kNumberFormUnknown) {
    settleNumberForm();
  }
  if (m_number_form == kNumberFormConstant && isNumber(feature_value.getKind()) &&
      !generalPathsOnly()) {
    return numbersStandIn(feature_value.getInt(), m_number, m_op);
  }
  return compareAnyForm(env, feature_value, combination);
}

void FeatureComparison::settleNumberForm() {
  m_number_form =
      isOrdering(m_op) && isConstantNumber(*this) ? kNumberFormConstant : kNumberFormOther;
  if (m_number_form == kNumberFormConstant) {
    m_number = m_pValue->getStrataValue()->getInt();
  }
}

bool FeatureComparison::compareAnyForm(SiftExecEnv*, const StrataValue& feature_value,
                                       const ObjRefCombination* combination) {
  auto withValue = [&]() {
    if (!m_pValue) {
      STRATOS_THROW(StratosException, kSource, "No value to compare with in feature_comparison.");
    }
    switch (m_pValue->getKind()) {
      case kValEnumConst:
      case kValInteger:
      case kValString:
        return feature_value.compare(*m_pValue->getStrataValue(), m_op);
      case kValObjectReferenceUsage: {
        const StrataValue* right = m_pValue->getObjectReferenceUsageValue(combination);
        if (right == nullptr) {
          STRATOS_THROW(StratosException, kSource, "pRightValue was 0!");
        }
        return feature_value.compare(*right, m_op);
      }
    }
    STRATOS_THROW(StratosException, kSource, "Unknown eValueKind");
  };
  switch (m_op) {
    case kEqual: {
      // A list given in the query is compared with the whole list of the feature.
      if (m_pEnumConstList || m_pIntegerList) {
        if (m_pEnumConstList ? m_enum_constants.empty() : m_pIntegerList->isEmpty()) {
          return isEmptyList(feature_value);
        }
        IntegerList* list = new IntegerList();
        if (m_pEnumConstList) {
          for (const EnumConstInfo& constant : m_enum_constants) {
            list->append(constant.getValue());
          }
        } else {
          list->appendAll(*m_pIntegerList);
        }
        return feature_value.compare(StrataValue(kEVListOfInteger, list), kEqual);
      }
      return withValue();
    }
    case kLessThan:
    case kGreaterThan:
    case kNotEqual:
    case kLessThanOrEqual:
    case kGreaterThanOrEqual:
    case kHas:
      return withValue();
    case kIn:
      if (m_pEnumConstList) {
        return m_pEnumConstCache->find(typeIDOf(m_feature_info.getType()),
                                       feature_value.getInt()) != nullptr;
      }
      if (m_pIntegerList) {
        // Whole numbers between blanks: 2 is not in " 1 12 ".
        return m_integer_list_text.find(" " + feature_value.toString() + " ") != std::string::npos;
      }
      if (m_pValue && m_pValue->getKind() == kValObjectReferenceUsage) {
        return withValue();
      }
      STRATOS_THROW(StratosException, kSource,
                    "It was neither an explicit enum-list, nor an explicit integer-list, so we "
                    "don't know how to solve it");
    case kTilde:
    case kNotTilde: {
      if (!m_pRegex) {
        STRATOS_THROW(StratosException, kSource, "The regular expression was not compiled.");
      }
      const bool match = m_pRegex->matches(feature_value.getString());
      return m_op == kTilde ? match : !match;
    }
  }
  STRATOS_THROW(StratosException, kSource, "Unknown operator kind");
}

bool FFeatures::compare(SiftExecEnv* env, const InstObject& object) {
  // A single comparison, the commonest constraint, without the walk.
  const FFactor* factor = m_left == nullptr && m_pTerm->getLeft() == nullptr
                              ? m_pTerm->getFactor()
                              : nullptr;
  if (factor != nullptr && factor->getComparison() != nullptr && factor->getNegated() == nullptr &&
      factor->getBracketed() == nullptr) {
    FeatureComparison& comparison = *factor->getComparison();
    return comparison.compare(env, *object.getFeature(comparison.getFeatureIndex()), nullptr);
  }
  return evaluateTree(env, this, nullptr, ObjectValues{object});
}

// ---- Values ----

StrataValue* Value::getStrataValue() {
  if (!m_strataValue) {
    switch (m_kind) {
      case kValString:
        // It reads the written text, which the value keeps.
        m_strataValue.emplace(StrataValue::SharedText{}, m_pString.get());
        break;
      case kValEnumConst:
        m_strataValue.emplace(kEVEnum, m_enum_value);
        break;
      case kValInteger:
        m_strataValue.emplace(kEVInt, m_integer);
        break;
      case kValObjectReferenceUsage:
        STRATOS_THROW(StratosException, kSource, "Unknown value string");
    }
  }
  return &*m_strataValue;
}

StrataValue* Value::makeStrataValue() const {
  switch (m_kind) {
    case kValEnumConst:
      return new StrataValue(kEVEnum, m_enum_value);
    case kValInteger:
      return new StrataValue(kEVInt, m_integer);
    case kValString:
      return new StrataValue(*m_pString);
    case kValObjectReferenceUsage:
      STRATOS_THROW(StratosException, kSource,
                    "value kind was kValObjectReferenceUsage, which it shouldn't be");
  }
  STRATOS_THROW(StratosException, kSource, "Unknown value kind");
}

std::string Value::getAsString(SiftExecEnv*, const ObjRefCombination* combination) const {
  switch (m_kind) {
    case kValEnumConst:
      return long2string(m_enum_value);
    case kValInteger:
      return long2string(m_integer);
    case kValString:
      return *m_pString;
    case kValObjectReferenceUsage: {
      const StrataValue* value = getObjectReferenceUsageValue(combination);
      return value != nullptr ? value->toString() : std::string();
    }
  }
  return std::string();
}

const StrataValue* Value::getObjectReferenceUsageValue(const ObjRefCombination* combination) const {
  const ObjectReferenceUsage& usage = *getObjectReferenceUsage();
  if (usage.isInsideDeclaringBlock()) {
    // The declaring block is testing its candidate object at this moment.
    const ObjectBlock* declaring = static_cast<const ObjectBlock*>(usage.getDeclaringBlock());
    return &currentValue(*declaring->getSiftObject(), usage.getIndexInDeclaringBlockFeatures());
  }
  const size_t position = static_cast<size_t>(usage.getIndexInDeclaringBlocks());
  if (combination == nullptr || position >= combination->size()) {
    return nullptr;
  }
  return (*combination)[position]->getStrataValue(usage.getIndexInDeclaringBlockRequests());
}

// ---- The tree in retrieval ----

bool R_ffeatures(SiftExecEnv* env, SiftObject& map, FFeatures* tree) {
  if (tree == nullptr) {
    return true;
  }
  if (tree->getOutsideUsages().empty()) {
    return R_ffeatures_or(env, map, nullptr, tree);
  }
  const ObjRefComboList combinations = R_objref_combinations(env, tree);
  for (const ObjRefCombination& combination : combinations) {
    if (R_ffeatures_or(env, map, &combination, tree)) {
      return true;
    }
  }
  return false;
}

bool R_ffeatures_or(SiftExecEnv* env, SiftObject& map, const ObjRefCombination* combination,
                    FFeatures* tree) {
  return evaluateTree(env, tree, combination, MapValues{map});
}

bool R_fterm(SiftExecEnv* env, SiftObject& map, const ObjRefCombination* combination, FTerm* term) {
  return evaluateTerm(env, term, combination, MapValues{map});
}

bool R_ffactor(SiftExecEnv* env, SiftObject& map, const ObjRefCombination* combination,
               FFactor* factor) {
  return evaluateFactor(env, factor, combination, MapValues{map});
}

// ---- Combinations ----

ObjRefComboList R_objref_combinations(SiftExecEnv*, FFeatures* tree) {
  ObjRefComboList combinations;
  for (const BlockString2* element : tree->getDeclaringElements()) {
    const Straw* straw = element->getCurrentStraw();
    if (straw == nullptr) {
      continue;
    }
    LListConstIterator<MatchedObject> objects = straw->const_iterator();
    while (objects.hasNext()) {
      combinations = R_objref_cross(combinations, R_objref_candidates(objects.next(), tree));
    }
  }
  return combinations;
}

ObjRefComboList R_objref_candidates(const MatchedObject* m, FFeatures* tree) {
  ObjRefComboList own;
  const ObjectBlockBase* block = m->getObjectBlock();
  const std::vector<bool>& declaring = tree->getDeclaringBitmap();
  if (block != nullptr && !m->isGapOrEmpty()) {
    const size_t node = static_cast<size_t>(block->getNodeNumber());
    if (node < declaring.size() && declaring[node]) {
      own.push_back(ObjRefCombination{m});
    }
  }
  if (m->sheafIsEmpty()) {
    return own;
  }
  // The inner sheaf lies as deep as the query's blocks are nested.
  ObjRefComboList combinations;
  LListConstIterator<Straw> straws = m->getSheaf()->const_iterator();
  while (straws.hasNext()) {
    LListConstIterator<MatchedObject> objects = straws.next()->const_iterator();
    while (objects.hasNext()) {
      combinations.splice(combinations.end(),
                          R_objref_cross(own, R_objref_candidates(objects.next(), tree)));
    }
  }
  return combinations;
}

ObjRefComboList R_objref_cross(const ObjRefComboList& a, const ObjRefComboList& b) {
  ObjRefComboList crossed;
  if (a.empty() || b.empty()) {
    for (const ObjRefCombination& combination : a.empty() ? b : a) {
      if (!combination.empty()) {
        crossed.push_back(combination);
      }
    }
    return crossed;
  }
  for (const ObjRefCombination& x : a) {
    for (const ObjRefCombination& y : b) {
      if (!y.empty()) {
        ObjRefCombination joined(x);
        joined.insert(joined.end(), y.begin(), y.end());
        crossed.push_back(std::move(joined));
      }
    }
  }
  return crossed;
}
