// GET AGGREGATE FEATURES: the aggregates and constraints are resolved on the object
// type, every feature they read is requested from an object block of the statement's
// own, the storage layer fills that block's fetch, and every fetched object that lies
// within the IN set and satisfies the constraints is fed to the aggregates.
#include "sift_aggregate_statements.h"

#include <cstdint>
#include <limits>
#include <list>
#include <set>
#include <vector>

#include "sift_statement_clauses.h"
#include "sift_statement_support.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_query.h"
#include "stratos/query/sift_result.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

namespace {

// Whether the range first..last lies within one range of set, looked up from hint
// (SetOfMonads::rangeReaching), which follows the ranges asked about along set.
bool rangeWithin(monad_m first, monad_m last, const SetOfMonads& set, SOMConstIterator& hint) {
  const SOMConstIterator at = set.rangeReaching(first, hint);
  return at.hasNext() && at.current().first() <= first && last <= at.current().last();
}

// Whether the monads of object lie within set; monads receives them when they are
// not one range.
bool liesWithin(const InstObject& object, const SetOfMonads& set, SOMConstIterator& hint,
                SetOfMonads& monads) {
  if (object.isSingleRange()) {
    return rangeWithin(object.first(), object.last(), set, hint);
  }
  object.getMonads(monads);
  for (SOMConstIterator ranges = monads.const_iterator(); ranges.hasNext();) {
    const MonadSetElement& range = ranges.next();
    if (!rangeWithin(range.first(), range.last(), set, hint)) {
      return false;
    }
  }
  return true;
}

}  // namespace

GetAggregateFeaturesStatement::GetAggregateFeaturesStatement(
    SiftExecEnv* env, AggregateFeature* aggregates, SiftMonadSetElement* in_monad_set,
    std::string* monad_feature_name, std::string* object_type_name, FFeatures* constraints)
    : ObjectTypeStatement(env, object_type_name), m_pAggregates(aggregates),
      m_pInMonadSet(in_monad_set), m_pMonadFeatureName(monad_feature_name),
      m_pConstraints(constraints) {}

GetAggregateFeaturesStatement::~GetAggregateFeaturesStatement() = default;

void GetAggregateFeaturesStatement::weed(bool& ok) {
  SiftMonadSetElement::weed(m_pInMonadSet.get(), m_pEnv, true, ok);
  if (ok && m_pConstraints) {
    m_pConstraints->weed(m_pEnv, ok, 0);
  }
  if (ok && m_pAggregates) {
    m_pAggregates->weed(m_pEnv, ok);
  }
}

bool GetAggregateFeaturesStatement::symbol(bool& ok) {
  const std::string& name = *m_pObjectTypeName;
  if (!symbolObjectTypeExists(ok)) {
    return false;
  }
  if (!ok) {
    return true;
  }
  if (m_pAggregates) {
    if (!m_pAggregates->symbol(m_pEnv, name, m_object_type_id, ok)) {
      return false;
    }
    if (!ok) {
      return true;
    }
  }
  // Every feature that an aggregate or a constraint reads, requested once.
  std::set<std::string> feature_names;
  for (AggregateFeature* aggregate = m_pAggregates.get(); aggregate != nullptr;
       aggregate = aggregate->getNext()) {
    if (aggregate->hasFeatureRequest()) {
      feature_names.insert(str_tolower(aggregate->getFeatureName()));
    }
    if (aggregate->hasFeatureComparison()) {
      aggregate->getFeatureComparison()->collectFeatureName(feature_names);
    }
  }
  if (m_pConstraints) {
    if (!m_pConstraints->symbol(m_pEnv, name, m_object_type_id, ok)) {
      return false;
    }
    if (!ok) {
      return true;
    }
    m_pConstraints->collectFeatureNames(feature_names);
  }
  for (const std::string& feature_name : feature_names) {
    m_pFeatures.reset(
        new FeatureRequest(new std::string(feature_name), nullptr, m_pFeatures.release()));
  }
  std::vector<std::string> readable_names;
  if (m_pFeatures) {
    m_pFeatures->setIndexes(0);
    if (!m_pFeatures->symbol(m_pEnv, m_object_type_id, ok)) {
      return false;
    }
    if (!ok) {
      return true;
    }
    m_pFeatures->getHumanReadableNames(readable_names);
  }
  for (AggregateFeature* aggregate = m_pAggregates.get(); aggregate != nullptr;
       aggregate = aggregate->getNext()) {
    if (aggregate->hasFeatureComparison()) {
      aggregate->getFeatureComparison()->lookupFeatureIndex(readable_names, ok);
      if (!ok) {
        appendError(m_pEnv, "Symbol checking failed on one of the Aggregate Features.\n");
        return true;
      }
    }
  }
  if (m_pConstraints) {
    m_pConstraints->lookupFeatureIndexes(readable_names, ok);
    if (!ok) {
      appendError(m_pEnv, "Symbol checking failed on the Object Block's feature constraints.\n");
      return true;
    }
  }
  m_pObjectBlock.reset(new ObjectBlock(
      new std::string(name), new std::string(), new std::string(), kRetrieve, kNoFirstLast,
      new MonadSetRelationClause(kPartOf, new std::string(*m_pMonadFeatureName), kSubstrate),
      m_pConstraints.release(), m_pFeatures ? new FeatureRequest(*m_pFeatures) : nullptr,
      nullptr, false));
  if (!m_pObjectBlock->symbol(m_pEnv, true, ok)) {
    return false;
  }
  if (!ok) {
    return true;
  }
  if (!checkMonadFeature(m_pEnv, *m_pMonadFeatureName, name, m_object_type_id)) {
    return false;
  }
  ok = true;
  return true;
}

bool GetAggregateFeaturesStatement::type(bool& ok) {
  ok = true;
  if (m_pFeatures) {
    if (!m_pFeatures->type(m_pEnv, ok)) {
      return false;
    }
    if (!ok) {
      return true;
    }
  }
  if (m_pAggregates) {
    if (!m_pAggregates->type(m_pEnv, ok)) {
      return false;
    }
    if (!ok) {
      return true;
    }
  }
  if (m_pObjectBlock) {
    if (!m_pObjectBlock->type(m_pEnv, ok)) {
      return false;
    }
    if (!ok) {
      return true;
    }
  }
  ok = true;
  return true;
}

bool GetAggregateFeaturesStatement::monads(bool& ok) {
  m_pInMonadSet->addToSetOfMonads(m_monads);
  ok = true;
  return true;
}

bool GetAggregateFeaturesStatement::exec() {
  StrataDB* db = m_pEnv->m_pDB;
  std::vector<std::string> names;
  std::list<FeatureInfo> features;
  if (m_pFeatures) {
    m_pFeatures->getHumanReadableNames(names);
    m_pFeatures->getFeatureInfos(features);
  }
  const std::string prequery_constraints = m_pObjectBlock->getPrequeryConstraints();
  StrataFFeatures* restriction = m_pObjectBlock->getStrataFFeatures(db);
  if (!m_pEnv->updateAll_m_1()) {
    return false;
  }
  const SetOfMonads& all_m_1 = m_pEnv->m_all_m_1;
  std::unique_ptr<Inst> inst(new Inst(names));
  try {
    if (!db->getInst(*m_pObjectTypeName, m_object_type_id, m_monads, all_m_1,
                     prequery_constraints, restriction, features, *m_pMonadFeatureName,
                     kPartOf, inst.get())) {
      m_pResult = new SiftResult();
      return false;
    }
  } catch (const BadMonadsException&) {
    m_pResult = new SiftResult();
    return true;
  }
  m_pResult = new SiftResult();
  for (AggregateFeature* aggregate = m_pAggregates.get(); aggregate != nullptr;
       aggregate = aggregate->getNext()) {
    const std::string feature_name = aggregate->getFeatureName();
    int32_t index = -1;
    if (!feature_name.empty()) {
      index = m_pFeatures ? m_pFeatures->getIndexOfFeature(feature_name) : -1;
      if (index < 0) {
        return false;
      }
    }
    aggregate->setFeatureIndex(index);
  }
  FFeatures* constraints = m_pObjectBlock->getFeatureConstraints();
  if (constraints != nullptr) {
    bool found = true;
    constraints->lookupFeatureIndexes(names, found);
  }
  // The storage layer fetches by the IN set's first and last monad only, and not
  // even by those when they lie near the ends of the database: the objects it gives
  // may reach past the set or lie in its gaps. Each one is tested against the set
  // itself, by the monads of the monad feature it was fetched by, which may lie
  // outside the database's monads (so no window of those serves).
  SOMConstIterator hint;
  SetOfMonads monads;
  inst->getData()->getSkipList().forEachObject([&](const InstObject& object) {
    if (!liesWithin(object, m_monads, hint, monads)) {
      return;
    }
    if (constraints != nullptr && !constraints->compare(m_pEnv, object)) {
      return;
    }
    if (m_pAggregates) {
      m_pAggregates->exec(m_pEnv, object);
    }
  });
  int32_t column = 1;
  std::list<std::string> row;
  for (AggregateFeature* aggregate = m_pAggregates.get(); aggregate != nullptr;
       aggregate = aggregate->getNext()) {
    const int64_t value = aggregate->getValue();
    if (value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
      // A column holds 32-bit integers; a sum that does not fit is no answer.
      delete m_pResult;
      m_pResult = new SiftResult();
      appendError(m_pEnv, "The SUM of " + aggregate->getFeatureName() + " is " +
                              std::to_string(value) +
                              ", which lies outside the integers a column holds (-2147483648 "
                              "to 2147483647).\n");
      return false;
    }
    m_pResult->appendHeader("Column" + std::to_string(column++), kTCInteger, "");
    row.push_back(long2string(static_cast<int32_t>(value)));
  }
  m_pResult->appendRow(row);
  return true;
}
