// SELECT OBJECTS AT, SELECT OBJECTS HAVING MONADS IN and GET OBJECTS HAVING MONADS IN:
// each checks its names and written set, then asks the storage layer once. The last
// hands the storage layer's fetch to its flat sheaf, which makes the matched objects
// as the printer walks them.
#include "sift_objects_by_monads_statements.h"

#include <list>
#include <vector>

#include "sift_statement_clauses.h"
#include "sift_statement_support.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_query.h"
#include "stratos/query/sift_result.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

// Accepts the name of a feature that can supply an object's monads. False covers both a lookup
// that failed and a feature that doesn't fit; only the unfit feature gets an error text here.
// GetObjectsHavingMonadsInStatement::symbol passes the false straight on.
bool checkMonadFeature(SiftExecEnv* env, const std::string& feature_name,
                       const std::string& object_type_name, id_d object_type_id) {
  // The built-in name passes in any case, so "monads" and "MONADS" both return here without asking
  // the database. Any other name must be found on the object type and be a set of monads.
  if (strcmp_nocase(feature_name, "monads") == 0) {
    return true;
  }
  bool exists = false;
  FEATURE_TYPE type = 0;
  std::string default_value;
  bool computed = false;
  if (!env->m_pDB->featureExists(feature_name, object_type_id, exists, type, default_value,
                                 computed)) {
    return false;
  }
  if (!exists) {
    appendError(env, "Monad feature " + feature_name + " does not exist on object type " +
                         object_type_name);
    return false;
  }
  if (featureKind(type) != kFeatureKindSetOfMonads) {
    appendError(env, "Feature " + feature_name + " on object type " + object_type_name +
                         " is not of type set of monads.");
    return false;
  }
  return true;
}

// ---- SELECT OBJECTS AT ----

SelectObjectsAtStatement::SelectObjectsAtStatement(SiftExecEnv* env, monad_m monad,
                                                   std::string* object_type_name)
    : Statement(env), m_monad(monad), m_pObjectTypeName(object_type_name),
      m_object_type_id(NIL) {}

SelectObjectsAtStatement::~SelectObjectsAtStatement() = default;

// Two answers come back: the return value is false only when the lookup itself fails, while a
// missing type returns true with ok false and an error text.
bool SelectObjectsAtStatement::symbol(bool& ok) {
  eObjectRangeType range_type = kMultipleRangeObjects;
  eMonadUniquenessType uniqueness = kNonUniqueMonads;
  if (!m_pEnv->m_pDB->objectTypeExists(*m_pObjectTypeName, ok, m_object_type_id, range_type,
                                       uniqueness)) {
    return false;
  }
  if (!ok) {
    appendError(m_pEnv, "Object type name '" + *m_pObjectTypeName + "' does not exist.\n");
  }
  return true;
}

// The table is made only after the fetch has succeeded, so a failure returns with no new result
// set. When no object starts at m_monad, the result is a table with its column and no rows.
bool SelectObjectsAtStatement::exec() {
  std::list<id_d> id_ds;
  if (!m_pEnv->m_pDB->getObjectsStartingAtSm(*m_pObjectTypeName, m_monad, id_ds)) {
    return false;
  }
  m_pResult = newResultTable({{"id_d", kTCID_D}});
  for (id_d id : id_ds) {
    m_pResult->appendRow({id_d2string(id)});
  }
  return true;
}

// ---- SELECT OBJECTS HAVING MONADS IN ----

SelectObjectsHavingMonadsInStatement::SelectObjectsHavingMonadsInStatement(
    SiftExecEnv* env, SiftMonadSetElement* monads, const std::string& object_type_name)
    : ObjectTypesStatement(env, object_type_name), m_pWrittenMonads(monads) {}

SelectObjectsHavingMonadsInStatement::~SelectObjectsHavingMonadsInStatement() = default;

void SelectObjectsHavingMonadsInStatement::weed(bool& ok) {
  SiftMonadSetElement::weed(m_pWrittenMonads.get(), m_pEnv, true, ok);
}

// Turns the written set into m_monads, which execOneObjectType hands to the storage layer, so this
// must run before exec.
bool SelectObjectsHavingMonadsInStatement::monads(bool& ok) {
  m_pWrittenMonads->addToSetOfMonads(m_monads);
  ok = true;
  return true;
}

bool SelectObjectsHavingMonadsInStatement::exec() {
  // The table has to exist before the base class runs the types, because execOneObjectType writes
  // its rows through m_pResult.
  m_pResult = newResultTable(
      {{"object_type_name", kTCString}, {"monad_m", kTCMonad_m}, {"id_d", kTCID_D}});
  return ObjectTypesStatement::exec();
}

// The types share one table, each adding its rows to those of the types before it.
bool SelectObjectsHavingMonadsInStatement::execOneObjectType(const ObjectTypeInfo& object_type) {
  if (!m_pEnv->m_pDB->getObjectsHavingMonadsIn(object_type.getName(), m_monads,
                                               object_type.getRangeType(), *m_pResult)) {
    // Drops the rows of the earlier types as well, so a failed statement leaves no partial answer.
    m_pResult->clear();
    return false;
  }
  return true;
}

// ---- GET OBJECTS HAVING MONADS IN ----

GetObjectsHavingMonadsInStatement::GetObjectsHavingMonadsInStatement(
    SiftExecEnv* env, SiftMonadSetElement* monads, std::string* object_type_name,
    std::string* monad_feature_name, bool get_all)
    : ObjectTypeStatement(env, object_type_name), m_pWrittenMonads(monads), m_get_all(get_all),
      m_pObjectBlock(nullptr), m_pMonadFeatureName(monad_feature_name) {}

// Delegates with get_all at its default of false, so symbol keeps the chain built here instead of
// adding every feature of the type. The written list is only needed to build that chain and is
// deleted when the constructor ends.
GetObjectsHavingMonadsInStatement::GetObjectsHavingMonadsInStatement(
    SiftExecEnv* env, SiftMonadSetElement* monads, std::string* object_type_name,
    std::string* monad_feature_name, FeatureListItem* features)
    : GetObjectsHavingMonadsInStatement(env, monads, object_type_name, monad_feature_name) {
  std::unique_ptr<FeatureListItem> list(features);
  m_pFeatures.reset(makeFeatureRequestChain(list.get()));
}

GetObjectsHavingMonadsInStatement::~GetObjectsHavingMonadsInStatement() = default;

void GetObjectsHavingMonadsInStatement::weed(bool& ok) {
  SiftMonadSetElement::weed(m_pWrittenMonads.get(), m_pEnv, true, ok);
  // The features are looked at only if the set passed, so their check cannot replace an ok that is
  // already false.
  if (ok && m_pFeatures) {
    m_pFeatures->weed(m_pEnv, ok);
  }
}

// Returns false for a database error and true with ok false for a compile error. The steps build
// on each other: the type comes first because the features are looked up by m_object_type_id, and
// the feature chain must be complete before the object block copies it.
bool GetObjectsHavingMonadsInStatement::symbol(bool& ok) {
  const std::string& name = *m_pObjectTypeName;
  if (!symbolObjectTypeExists(ok)) {
    appendError(m_pEnv, "Database error checking existence of object type '" + name + "'.\n");
    return false;
  }
  if (!ok) {
    appendError(m_pEnv, "Compiler error checking existence of object type '" + name + "'.\n");
    return true;
  }
  if (m_get_all) {
    std::list<FeatureInfo> features;
    if (!m_pEnv->m_pDB->getFeaturesForObjectType(m_object_type_id, features)) {
      appendError(m_pEnv, "Database error getting features for object type '" + name + "'.\n");
      return false;
    }
    for (const FeatureInfo& feature : features) {
      // Each new request takes the chain so far as its tail. Features listed as a, b, c therefore
      // end as c, b, a. The release also empties m_pFeatures, so reset does not delete the chain
      // that the new request now holds.
      m_pFeatures.reset(new FeatureRequest(new std::string(feature.getRetrievedFeatureName()),
                                           new std::string(feature.getParameterName()),
                                           m_pFeatures.release()));
    }
  }
  if (m_pFeatures) {
    // Numbering waits until the chain is complete, since GET ALL puts new requests at its head.
    m_pFeatures->setIndexes(0);
    if (!m_pFeatures->symbol(m_pEnv, m_object_type_id, ok)) {
      appendError(m_pEnv, "Database error checking existence of features\non object type '" +
                              name + "'.\n");
      return false;
    }
    if (!ok) {
      appendError(m_pEnv, "Compiler error checking existence of features\non object type '" +
                              name + "'.\n");
      return true;
    }
  }
  // The block gets its own copy of the chain; m_pFeatures stays with the statement, which still
  // needs it in type and exec.
  m_pObjectBlock = new ObjectBlockBase(new std::string(name), nullptr, kRetrieve,
                                       m_pFeatures ? new FeatureRequest(*m_pFeatures) : nullptr,
                                       false);
  // The environment gets the block before the block is checked, so the early returns below need
  // not free it. The statement keeps a bare pointer for exec.
  m_pEnv->setOBBVec(new ObjectBlockVector{m_pObjectBlock});
  if (!m_pObjectBlock->symbol(m_pEnv, ok)) {
    appendError(m_pEnv, "Database error symbol checking object block base for [" + name + "].\n");
    return false;
  }
  if (!ok) {
    appendError(m_pEnv, "Compiler error symbol checking object block base for [" + name + "].\n");
    return true;
  }
  if (!checkMonadFeature(m_pEnv, *m_pMonadFeatureName, name, m_object_type_id)) {
    return false;
  }
  ok = true;
  return true;
}

// Without features there is nothing to check, and ok stays true.
bool GetObjectsHavingMonadsInStatement::type(bool& ok) {
  ok = true;
  return !m_pFeatures || m_pFeatures->type(m_pEnv, ok);
}

bool GetObjectsHavingMonadsInStatement::monads(bool& ok) {
  m_pWrittenMonads->addToSetOfMonads(m_monads);
  ok = true;
  return true;
}

// Fetches once into an Inst and wraps that in a flat sheaf. It relies on symbol for the type id,
// the feature chain and the object block, and on monads for the set.
bool GetObjectsHavingMonadsInStatement::exec() {
  const FlatObjectTypes object_types{{m_object_type_id, *m_pObjectTypeName}};
  std::vector<std::string> names;
  std::list<FeatureInfo> features;
  // Names and feature infos come from the same chain: the names go to the Inst, the infos to the
  // fetch. Without features both stay empty.
  if (m_pFeatures) {
    m_pFeatures->getHumanReadableNames(names);
    m_pFeatures->getFeatureInfos(features);
  }
  std::unique_ptr<Inst> inst(new Inst(names));
  // Must precede the fetch, which is given m_all_m_1.
  if (!m_pEnv->updateAll_m_1()) {
    return false;
  }
  bool fetched = false;
  try {
    fetched = m_pEnv->m_pDB->getObjectsHavingMonadsIn(
        *m_pObjectTypeName, m_object_type_id, m_object_range_type, m_monads, m_pEnv->m_all_m_1,
        "", nullptr, features, *m_pMonadFeatureName, inst.get());
  } catch (const BadMonadsException&) {
    // No monads to read from: one empty flat straw.
    m_pResult = new SiftResult(new Sheaf(false), m_pEnv);
    // This path counts as success, unlike the failed fetch below, which also sets a result but
    // returns false.
    m_pResult->flattenSheaf(object_types);
    return true;
  }
  if (!fetched) {
    m_pResult = new SiftResult(new Sheaf(true), m_pEnv);
    m_pResult->flattenSheaf(object_types);
    return false;
  }
  std::unique_ptr<FlatSheaf> flat_sheaf(new FlatSheaf(object_types));
  // The straw takes over the Inst here; on the earlier returns the unique_ptr still owns it and
  // frees it.
  flat_sheaf->replaceFlatStraw(
      m_object_type_id, new FlatStraw(*m_pObjectTypeName, inst.release(), m_pObjectBlock));
  m_pResult = new SiftResult(flat_sheaf.release(), m_pEnv);
  return true;
}
