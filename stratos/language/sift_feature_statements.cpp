// GET FEATURES and GET SET FROM FEATURE, and the test that tells a FROM SET string
// feature by its type code.
#include "sift_feature_statements.h"

#include "sift_statement_clauses.h"
#include "sift_statement_support.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_result.h"
#include "stratos/storage/monads.h"
#include "stratos/storage/stratadb.h"

namespace {

std::string typeDoesNotExist(const std::string& object_type_name) {
  return "Object type name '" + object_type_name + "' does not exist.\n";
}

}  // namespace

bool featureTypeIsFromSet(FEATURE_TYPE feature_type) { return isFromSetString(feature_type); }

// ---- GET FEATURES ----

GetFeaturesStatement::GetFeaturesStatement(SiftExecEnv* env, ID_D* id_ds,
                                           FeatureListItem* features,
                                           std::string* object_type_name)
    : Statement(env), m_pID_Ds(id_ds), m_pObjectTypeName(object_type_name),
      m_object_type_id(NIL), m_object_range_type(kMultipleRangeObjects) {
  // The list is owned from the first line on, so it is freed when the constructor ends, and also
  // if building the chain throws.
  std::unique_ptr<FeatureListItem> list(features);
  m_pFeatures.reset(makeFeatureRequestChain(list.get()));
}

// Defined here because the header only forward-declares ID_D and FeatureRequest, and unique_ptr
// needs the complete types to delete them.
GetFeaturesStatement::~GetFeaturesStatement() = default;

void GetFeaturesStatement::weed(bool& ok) {
  ok = true;
  if (m_pFeatures) {
    m_pFeatures->weed(m_pEnv, ok);
  }
}

// Failure has two channels: returning false means the database failed, while returning true with
// ok false means the statement itself is wrong. siftExecuteStages picks its message by this and
// stops in both cases. On success the type's id_d and range type stay in the members for exec.
bool GetFeaturesStatement::symbol(bool& ok) {
  eMonadUniquenessType uniqueness = kNonUniqueMonads;
  if (!m_pEnv->m_pDB->objectTypeExists(*m_pObjectTypeName, ok, m_object_type_id,
                                       m_object_range_type, uniqueness)) {
    return false;
  }
  // Stops before the features are looked up, since without an existing object type there is no
  // id_d to look them up on.
  if (!ok) {
    appendError(m_pEnv, typeDoesNotExist(*m_pObjectTypeName));
    return true;
  }
  return !m_pFeatures || m_pFeatures->symbol(m_pEnv, m_object_type_id, ok);
}

bool GetFeaturesStatement::type(bool& ok) {
  ok = true;
  return !m_pFeatures || m_pFeatures->type(m_pEnv, ok);
}

// Relies on symbol having filled in the object type's id_d and range type. The heading "id_d"
// comes first and the requests add theirs behind it, so each row must hold its values in that
// order.
bool GetFeaturesStatement::exec() {
  m_pResult = newResultTable({{"id_d", kTCID_D}});
  std::list<FeatureInfo> features;
  if (m_pFeatures) {
    m_pFeatures->addTableHeaders(m_pResult);
    m_pFeatures->getFeatureInfos(features);
  }
  // As a set, the id_ds come sorted and once each.
  SetOfMonads id_ds;
  // For example, 7, 3, 7 goes to the database as 3, 7; without a list the set stays empty.
  if (m_pID_Ds) {
    m_pID_Ds->addToSetOfMonads(id_ds);
  }
  // Rows are gathered apart and appended only after the call succeeds, so a failure leaves the
  // table with headings alone.
  StringRows rows;
  if (!m_pEnv->m_pDB->getFeatures(*m_pObjectTypeName, m_object_type_id, m_object_range_type,
                                  features, id_ds, rows)) {
    return false;
  }
  for (const std::list<std::string>& row : rows) {
    m_pResult->appendRow(row);
  }
  return true;
}

// ---- GET SET FROM FEATURE ----

GetSetFromFeatureStatement::GetSetFromFeatureStatement(SiftExecEnv* env,
                                                       std::string* feature_name,
                                                       std::string* object_type_name)
    : ObjectTypeStatement(env, object_type_name), m_pFeatureName(feature_name),
      m_feature_type(0) {}

GetSetFromFeatureStatement::~GetSetFromFeatureStatement() = default;

bool GetSetFromFeatureStatement::symbol(bool& ok) {
  if (!symbolObjectTypeExists(ok)) {
    return false;
  }
  if (!ok) {
    appendError(m_pEnv, typeDoesNotExist(*m_pObjectTypeName));
    return true;
  }
  // The call demands these two outputs; only the feature type it stores is used later, by type.
  std::string default_value;
  bool computed = false;
  if (!m_pEnv->m_pDB->featureExists(*m_pFeatureName, m_object_type_id, ok, m_feature_type,
                                    default_value, computed)) {
    return false;
  }
  if (!ok) {
    appendError(m_pEnv, "The feature name '" + *m_pFeatureName +
                            "' does not exist on object type '" + *m_pObjectTypeName + "'.\n");
  }
  return true;
}

// Tests the feature type that symbol stored, so it must run after it. A refusal is a compiler
// error: ok turns false, the return value stays true, and exec is not reached.
bool GetSetFromFeatureStatement::type(bool& ok) {
  ok = featureTypeIsFromSet(m_feature_type);
  if (!ok) {
    appendError(m_pEnv, "The feature name '" + *m_pFeatureName + "' on object type '" +
                            *m_pObjectTypeName +
                            "' was not declared FROM SET.  Thus you cannot get any set from "
                            "it.\n");
  }
  return true;
}

bool GetSetFromFeatureStatement::exec() {
  m_pResult = newResultTable({{"value", kTCString}});
  // The strings go straight into the result table, so a failure part of the way could leave some
  // there; they are cleared before the failure is returned.
  if (!m_pEnv->m_pDB->getStringSetStrings(*m_pObjectTypeName, m_object_type_id, *m_pFeatureName,
                                          m_pResult)) {
    m_pResult->clear();
    return false;
  }
  return true;
}
