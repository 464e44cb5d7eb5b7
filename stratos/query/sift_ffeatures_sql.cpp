// The database-side form of an object block's feature constraints: the part of the
// constraint tree that SQL can answer, made through the storage layer's factories,
// and the pre-query constraints (its SQL text) that narrow what is fetched for the
// block. The form selects a superset of the objects that satisfy the whole tree,
// also under negation, and retrieval tests the comparisons in memory, except where
// the form is known to select exactly those objects (isExactInDatabaseForm) and
// the block's objects were fetched by it alone.
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_query.h"
#include "stratos/storage/strata_ffeatures.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"
#include "stratos/storage/walk_stack.h"

namespace {

StrataFFeatures* makeFeatures(StrataDB* db, FFeatures& tree, bool positive);

// NOT inverts the polarity of what it covers.
StrataFFactor* makeFactor(StrataDB* db, FFactor* factor, bool positive) {
  int32_t negations = 0;
  for (; factor->getNegated() != nullptr; factor = factor->getNegated()) {
    ++negations;
  }
  const bool inner_positive = (negations % 2 == 0) == positive;
  StrataFFactor* made = nullptr;
  if (factor->getBracketed() != nullptr) {
    StrataFFeatures* features = makeFeatures(db, *factor->getBracketed(), inner_positive);
    made = features != nullptr ? db->newStrataFFactor(features) : nullptr;
  } else {
    StrataComparison* comparison =
        factor->getComparison()->makeStrataComparison(db, inner_positive);
    made = comparison != nullptr ? db->newStrataFFactor(comparison) : nullptr;
  }
  for (; made != nullptr && negations > 0; --negations) {
    made = db->newStrataFFactor(made);
  }
  return made;
}

// AND: under positive polarity a conjunct without a form is left out (the rest
// still narrows); under negation it leaves the whole AND without one.
StrataFTerm* makeTerm(StrataDB* db, FTerm& term, bool positive) {
  // The chain leads from the factor written last: popped, they come in written order.
  WalkStack<FFactor*, 4> factors;
  for (FTerm* link = &term; link != nullptr; link = link->getLeft()) {
    factors.push(link->getFactor());
  }
  std::unique_ptr<StrataFTerm> made;
  while (!factors.empty()) {
    StrataFFactor* conjunct = makeFactor(db, factors.pop(), positive);
    if (conjunct == nullptr) {
      if (!positive) {
        return nullptr;
      }
      continue;
    }
    made.reset(db->newStrataFTerm(made.release(), conjunct));
  }
  return made.release();
}

// OR: the reverse of AND.
StrataFFeatures* makeFeatures(StrataDB* db, FFeatures& tree, bool positive) {
  WalkStack<FTerm*, 4> terms;
  for (FFeatures* link = &tree; link != nullptr; link = link->getLeft()) {
    terms.push(link->getTerm());
  }
  std::unique_ptr<StrataFFeatures> made;
  while (!terms.empty()) {
    StrataFTerm* alternative = makeTerm(db, *terms.pop(), positive);
    if (alternative == nullptr) {
      if (positive) {
        return nullptr;
      }
      continue;
    }
    made.reset(db->newStrataFFeatures(made.release(), alternative));
  }
  return made.release();
}

bool isNumberKind(FEATURE_TYPE type) {
  const FEATURE_TYPE kind = featureKind(type);
  return kind == kFeatureKindInteger || kind == kFeatureKindEnum || kind == kFeatureKindID_D;
}

// Whether the comparison was converted under positive polarity into SQL that holds
// for exactly the values for which compare does: a stored number column against a
// number (every operator that orders compares integers alike on both sides) or
// against a list of numbers by IN.
bool comparisonIsExact(const FeatureComparison& comparison) {
  if (!comparison.getConvertedToDatabaseForm() || !comparison.getConvertedPolarity()) {
    return false;
  }
  const FeatureInfo& info = comparison.getFeatureInfo();
  if (info.getIsComputed() || !isNumberKind(info.getType())) {
    return false;
  }
  const Value* value = comparison.getValue();
  switch (comparison.getComparisonOp()) {
    case kEqual:
    case kLessThan:
    case kGreaterThan:
    case kNotEqual:
    case kLessThanOrEqual:
    case kGreaterThanOrEqual:
      return value != nullptr &&
             (value->getKind() == kValInteger || value->getKind() == kValEnumConst);
    case kIn:
      return value == nullptr &&
             (comparison.getEnumConstList() != nullptr || comparison.getIntegerList() != nullptr);
    default:
      return false;
  }
}

// The walk of isExactInDatabaseForm; as deep as the brackets are nested. Every
// factor must be exact, so the chains are walked in the order they are linked.
bool treeIsExact(const FFeatures& tree) {
  for (const FFeatures* node = &tree; node != nullptr; node = node->getLeft()) {
    for (const FTerm* term = node->getTerm(); term != nullptr; term = term->getLeft()) {
      const FFactor* factor = term->getFactor();
      if (factor->getNegated() != nullptr) {
        return false;
      }
      const bool exact = factor->getBracketed() != nullptr
                             ? treeIsExact(*factor->getBracketed())
                             : comparisonIsExact(*factor->getComparison());
      if (!exact) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

StrataComparison* FeatureComparison::makeStrataComparison(StrataDB* db, bool positive) {
  StrataComparison* made = nullptr;
  const FEATURE_TYPE type = m_feature_info.getType();
  const bool stored =
      !m_feature_info.getIsComputed() || strcmp_nocase(*m_pFeatureName, "self") == 0;
  if (stored && db->canPrequeryComparison(m_op, db->featureTypeToEVkind(type))) {
    if (m_pValue && m_pValue->getKind() != kValObjectReferenceUsage) {
      // Null where SQL cannot order the column as the strings are ordered (FROM SET).
      // A written string is read where the value keeps it: FFeatures drops its
      // database-side form before the comparisons.
      made = m_pValue->getKind() == kValString
                 ? db->newStrataTextComparison(*m_pFeatureName, m_parameter, type,
                                               m_object_type_name, m_object_type_id, m_op,
                                               &m_pValue->getString())
                 : db->newStrataComparison(*m_pFeatureName, m_parameter, type,
                                           m_object_type_name, m_object_type_id, m_op,
                                           m_pValue->makeStrataValue());
    } else if (m_pEnumConstList && m_op == kIn && !m_enum_constants.empty()) {
      made = db->newStrataComparison(*m_pFeatureName, m_parameter, type, m_object_type_name,
                                     m_object_type_id, m_enum_constants);
    } else if (m_pIntegerList && m_op == kIn && !m_pIntegerList->isEmpty()) {
      made = db->newStrataComparison(*m_pFeatureName, m_parameter, type, m_object_type_name,
                                     m_object_type_id, m_pIntegerList.get());
    }
  }
  setConvertedToDatabaseForm(made != nullptr, positive);
  return made;
}

StrataFFeatures* FFeatures::makeStrataFFeatures(StrataDB* db, bool positive) {
  return makeFeatures(db, *this, positive);
}

bool FFeatures::isExactInDatabaseForm() const {
  return m_pStrataFFeatures != nullptr && treeIsExact(*this);
}

StrataFFeatures* ObjectBlock::getStrataFFeatures(StrataDB* db) {
  if (!m_pConstraints || !m_may_be_prequeried) {
    return nullptr;
  }
  if (m_pConstraints->getStrataFFeatures() == nullptr) {
    m_pConstraints->setStrataFFeatures(m_pConstraints->makeStrataFFeatures(db, true));
  }
  return m_pConstraints->getStrataFFeatures();
}

const std::string& ObjectBlock::getPrequeryConstraints() const {
  static const std::string kNone;
  return m_pPrequeryConstraints != nullptr ? *m_pPrequeryConstraints : kNone;
}

bool ObjectBlock::makeConstraintText(StrataDB* db) {
  try {
    StrataFFeatures* features = getStrataFFeatures(db);
    m_pPrequeryConstraints = features != nullptr ? &features->getConstraints(db) : nullptr;
  } catch (const StratosException&) {
    return false;
  }
  return true;
}
