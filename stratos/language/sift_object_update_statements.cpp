// UPDATE OBJECTS BY MONADS and BY ID_DS, DELETE OBJECTS BY MONADS and BY ID_DS.
#include "sift_object_update_statements.h"

#include <iostream>

#include "sift_object_statements.h"
#include "sift_statement_support.h"
#include "sift_statement_transaction.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_result.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

namespace {

SiftResult* newIdDTable() { return newResultTable({{"id_d", kTCID_D}}); }

}  // namespace

// ---- UPDATE OBJECTS ----

UpdateObjectsStatement::UpdateObjectsStatement(SiftExecEnv* pEnv, ObjectSpec* spec)
    : Statement(pEnv), m_pSpec(spec) {}

UpdateObjectsStatement::~UpdateObjectsStatement() = default;

bool UpdateObjectsStatement::buildFeatureValues() {
  return buildFeatureEnv(m_pEnv, m_features, m_feature_env, m_pSpec.get());
}

void UpdateObjectsStatement::weed(bool& bResult) {
  m_pSpec->weedFeatureAssignments(m_pEnv, bResult);
  if (bResult) {
    m_pSpec->weedObjectTypeName(m_pEnv, bResult);
  }
}

bool UpdateObjectsStatement::symbol(bool& bResult) {
  if (!m_pSpec->symbolObjectTypeExists(m_pEnv, bResult)) {
    return false;
  }
  if (!bResult) {
    return true;
  }
  if (!m_pEnv->m_pDB->getFeaturesForObjectType(m_pSpec->getObjectTypeId(), m_features) ||
      !buildFeatureValues()) {
    return false;
  }
  if (!m_pSpec->symbolFeaturesExist(m_pEnv, m_feature_env, bResult)) {
    return false;
  }
  if (!bResult) {
    return true;
  }
  return m_pSpec->symbolNoComputedFeatures(m_pEnv, bResult);
}

bool UpdateObjectsStatement::type(bool& bResult) {
  bResult = true;
  return m_pSpec->typeFeatureAssignments(m_pEnv, m_feature_env, bResult);
}

bool UpdateObjectsStatement::exec() {
  std::list<FeatureInfo> values;
  if (!m_pSpec->makeFeatureInfoList(m_pEnv, m_feature_env, values)) {
    return false;
  }
  m_pResult = newIdDTable();
  for (id_d object : m_objects) {
    if (!m_pEnv->m_pDB->updateObject(object, m_pSpec->getObjectTypeName(),
                                     m_pSpec->getObjectTypeId(), values)) {
      return false;
    }
    m_pResult->appendRow({id_d2string(object)});
  }
  return true;
}

UpdateObjectsByID_DsStatement::UpdateObjectsByID_DsStatement(SiftExecEnv* pEnv, ID_D* id_ds,
                                                             ObjectSpec* spec)
    : UpdateObjectsStatement(pEnv, spec), m_pID_Ds(id_ds) {}

UpdateObjectsByID_DsStatement::~UpdateObjectsByID_DsStatement() = default;

void UpdateObjectsByID_DsStatement::weed(bool& bResult) {
  UpdateObjectsStatement::weed(bResult);
  if (bResult) {
    m_pID_Ds->weed(m_pEnv, bResult);
  }
}

bool UpdateObjectsByID_DsStatement::symbol(bool& bResult) {
  if (!UpdateObjectsStatement::symbol(bResult)) {
    return false;
  }
  return !bResult ||
         m_pID_Ds->symbolObjectsExistInObjectType(m_pEnv, m_pSpec->getObjectTypeName(),
                                                  m_pSpec->getObjectTypeId(), bResult);
}

bool UpdateObjectsByID_DsStatement::type(bool& bResult) {
  if (!UpdateObjectsStatement::type(bResult)) {
    return false;
  }
  if (bResult) {
    m_pID_Ds->typeAllSameObjectType(m_pEnv, m_pSpec->getObjectTypeId(), bResult);
  }
  return true;
}

bool UpdateObjectsByID_DsStatement::exec() {
  m_pID_Ds->fillList(m_objects);
  return UpdateObjectsStatement::exec();
}

UpdateObjectsByMonadsStatement::UpdateObjectsByMonadsStatement(SiftExecEnv* pEnv,
                                                               SiftMonadSetElement* monads,
                                                               ObjectSpec* spec)
    : UpdateObjectsStatement(pEnv, spec), ByMonads(monads) {}

UpdateObjectsByMonadsStatement::~UpdateObjectsByMonadsStatement() = default;

void UpdateObjectsByMonadsStatement::weed(bool& bResult) {
  UpdateObjectsStatement::weed(bResult);
  if (bResult) {
    ByMonads::weed(m_pEnv, bResult);
  }
}

bool UpdateObjectsByMonadsStatement::monads(bool& bResult) {
  return ByMonads::monads(m_pEnv, bResult);
}

bool UpdateObjectsByMonadsStatement::exec() {
  if (!getObjectIDDs(m_pEnv, m_pSpec->getObjectTypeName(), m_pSpec->getRangeType(), m_objects)) {
    return false;
  }
  return UpdateObjectsStatement::exec();
}

// ---- DELETE OBJECTS ----

DeleteObjectsStatement::DeleteObjectsStatement(SiftExecEnv* pEnv,
                                               const std::string& object_type_name)
    : ObjectTypesStatement(pEnv, object_type_name) {}

DeleteObjectsStatement::~DeleteObjectsStatement() = default;

bool DeleteObjectsStatement::exec() {
  if (!m_pResult) {
    m_pResult = newIdDTable();
  }
  return ObjectTypesStatement::exec();
}

bool DeleteObjectsStatement::execOneObjectType(const ObjectTypeInfo& object_type) {
  for (id_d object : m_objects) {
    if (!m_pEnv->m_pDB->dropObject(object, object_type.getObjectTypeID(), object_type.getName(),
                                   object_type.getRangeType())) {
      return false;
    }
    m_pResult->appendRow({id_d2string(object)});
  }
  return true;
}

DeleteObjectsByID_DsStatement::DeleteObjectsByID_DsStatement(SiftExecEnv* pEnv, ID_D* id_ds,
                                                             const std::string& object_type_name)
    : DeleteObjectsStatement(pEnv, object_type_name), m_pID_Ds(id_ds) {}

DeleteObjectsByID_DsStatement::~DeleteObjectsByID_DsStatement() = default;

void DeleteObjectsByID_DsStatement::weed(bool& bResult) {
  bResult = true;
  if (strcmp_nocase(m_object_type_name, "all") == 0) {
    appendError(m_pEnv,
                "Cannot use 'all' as object type in DELETE OBJECTS BY ID_DS statement.\n");
    bResult = false;
    return;
  }
  m_pID_Ds->weed(m_pEnv, bResult);
}

bool DeleteObjectsByID_DsStatement::symbol(bool& bResult) {
  if (!ObjectTypesStatement::symbol(bResult)) {
    return false;
  }
  if (!bResult) {
    return true;
  }
  const ObjectTypeInfo& object_type = m_object_types.front();
  return m_pID_Ds->symbolObjectsExistInObjectType(m_pEnv, object_type.getName(),
                                                  object_type.getObjectTypeID(), bResult);
}

bool DeleteObjectsByID_DsStatement::exec() {
  m_pID_Ds->fillList(m_objects);
  return DeleteObjectsStatement::exec();
}

DeleteObjectsByMonadsStatement::DeleteObjectsByMonadsStatement(
    SiftExecEnv* pEnv, SiftMonadSetElement* monads, const std::string& object_type_name)
    : DeleteObjectsStatement(pEnv, object_type_name), ByMonads(monads) {}

DeleteObjectsByMonadsStatement::~DeleteObjectsByMonadsStatement() = default;

void DeleteObjectsByMonadsStatement::weed(bool& bResult) {
  bResult = true;
  ByMonads::weed(m_pEnv, bResult);
}

bool DeleteObjectsByMonadsStatement::monads(bool& bResult) {
  return ByMonads::monads(m_pEnv, bResult);
}

bool DeleteObjectsByMonadsStatement::exec() {
  StatementTransaction transaction(m_pEnv->m_pDB);
  if (!DeleteObjectsStatement::exec()) {
    transaction.abort();
    if (m_pResult) {
      m_pResult->clear();
    }
    return false;
  }
  if (!transaction.commit()) {
    appendError(m_pEnv, "DeleteObjectsByMonadsStatement::exec: Could not commit transaction.");
    return false;
  }
  return true;
}

bool DeleteObjectsByMonadsStatement::execOneObjectType(const ObjectTypeInfo& object_type) {
  m_objects.clear();
  if (!m_pEnv->m_pDB->dropObjectsInMonads(m_monads, object_type.getName(),
                                          object_type.getObjectTypeID(),
                                          object_type.getRangeType(), m_objects)) {
    return false;
  }
  for (id_d object : m_objects) {
    m_pResult->appendRow({id_d2string(object)});
  }
  std::cerr << "Done!" << std::endl;
  return true;
}
