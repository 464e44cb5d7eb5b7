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

// Makes the one-column table shared by the update and delete statements, which add one row for
// each object they change or remove.
SiftResult* newIdDTable() { return newResultTable({{"id_d", kTCID_D}}); }

}  // namespace

// ---- UPDATE OBJECTS ----

UpdateObjectsStatement::UpdateObjectsStatement(SiftExecEnv* env, ObjectSpec* spec)
    : Statement(env), m_pSpec(spec) {}

UpdateObjectsStatement::~UpdateObjectsStatement() = default;

// Numbers the features in m_features and links the assignments in the object specification to
// those numbers. The list must have been fetched already, as symbol does just before the call.
bool UpdateObjectsStatement::buildFeatureValues() {
  return buildFeatureEnv(m_pEnv, m_features, m_feature_env, m_pSpec.get());
}

// The type name is checked only when the assignments have passed, so the second call cannot
// overwrite a false ok from the first.
void UpdateObjectsStatement::weed(bool& ok) {
  m_pSpec->weedFeatureAssignments(m_pEnv, ok);
  if (ok) {
    m_pSpec->weedObjectTypeName(m_pEnv, ok);
  }
}

// Finds the object type, then its features, then checks the assignments against them. A false
// return means a database failure; a fault in the statement itself returns true with ok false, and
// the later checks are skipped.
bool UpdateObjectsStatement::symbol(bool& ok) {
  if (!m_pSpec->symbolObjectTypeExists(m_pEnv, ok)) {
    return false;
  }
  if (!ok) {
    return true;
  }
  // The short-circuit matters: the feature environment is built only from a list that was really
  // fetched, under the type id found by the first check.
  if (!m_pEnv->m_pDB->getFeaturesForObjectType(m_pSpec->getObjectTypeId(), m_features) ||
      !buildFeatureValues()) {
    return false;
  }
  if (!m_pSpec->symbolFeaturesExist(m_pEnv, m_feature_env, ok)) {
    return false;
  }
  if (!ok) {
    return true;
  }
  return m_pSpec->symbolNoComputedFeatures(m_pEnv, ok);
}

bool UpdateObjectsStatement::type(bool& ok) {
  ok = true;
  return m_pSpec->typeFeatureAssignments(m_pEnv, m_feature_env, ok);
}

// Expects m_objects to have been filled by the subclass. The new values are worked out once and
// applied to each object, so the objects listed all receive the same ones. An empty list succeeds
// with an empty table.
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
    // Added only after the object's update has succeeded, so the table does not list the object
    // that failed.
    m_pResult->appendRow({id_d2string(object)});
  }
  return true;
}

UpdateObjectsByID_DsStatement::UpdateObjectsByID_DsStatement(SiftExecEnv* env, ID_D* id_ds,
                                                             ObjectSpec* spec)
    : UpdateObjectsStatement(env, spec), m_pID_Ds(id_ds) {}

UpdateObjectsByID_DsStatement::~UpdateObjectsByID_DsStatement() = default;

void UpdateObjectsByID_DsStatement::weed(bool& ok) {
  UpdateObjectsStatement::weed(ok);
  if (ok) {
    m_pID_Ds->weed(m_pEnv, ok);
  }
}

// The ids can be looked up only after the base stage has found the object type's name and id, both
// of which are passed on here.
bool UpdateObjectsByID_DsStatement::symbol(bool& ok) {
  if (!UpdateObjectsStatement::symbol(ok)) {
    return false;
  }
  // With ok false the left side is true and the id check is skipped: the result is "no database
  // failure, but the statement is wrong". Otherwise the return value is that of the check.
  return !ok ||
         m_pID_Ds->symbolObjectsExistInObjectType(m_pEnv, m_pSpec->getObjectTypeName(),
                                                  m_pSpec->getObjectTypeId(), ok);
}

// The second check reports through ok alone, so the return stays true once the base stage has
// succeeded.
bool UpdateObjectsByID_DsStatement::type(bool& ok) {
  if (!UpdateObjectsStatement::type(ok)) {
    return false;
  }
  if (ok) {
    m_pID_Ds->typeAllSameObjectType(m_pEnv, m_pSpec->getObjectTypeId(), ok);
  }
  return true;
}

// The written ids become the work list, which must be in place before the base exec loops over it.
bool UpdateObjectsByID_DsStatement::exec() {
  m_pID_Ds->fillList(m_objects);
  return UpdateObjectsStatement::exec();
}

UpdateObjectsByMonadsStatement::UpdateObjectsByMonadsStatement(SiftExecEnv* env,
                                                               SiftMonadSetElement* monads,
                                                               ObjectSpec* spec)
    : UpdateObjectsStatement(env, spec), ByMonads(monads) {}

UpdateObjectsByMonadsStatement::~UpdateObjectsByMonadsStatement() = default;

void UpdateObjectsByMonadsStatement::weed(bool& ok) {
  UpdateObjectsStatement::weed(ok);
  if (ok) {
    ByMonads::weed(m_pEnv, ok);
  }
}

bool UpdateObjectsByMonadsStatement::monads(bool& ok) {
  return ByMonads::monads(m_pEnv, ok);
}

// Finds the objects of this type from the monad set held by the ByMonads base. The type name and
// range type come from the specification, so symbol must have run. After that the update is the
// same as for written ids.
bool UpdateObjectsByMonadsStatement::exec() {
  if (!getObjectIDDs(m_pEnv, m_pSpec->getObjectTypeName(), m_pSpec->getRangeType(), m_objects)) {
    return false;
  }
  return UpdateObjectsStatement::exec();
}

// ---- DELETE OBJECTS ----

DeleteObjectsStatement::DeleteObjectsStatement(SiftExecEnv* env,
                                               const std::string& object_type_name)
    : ObjectTypesStatement(env, object_type_name) {}

DeleteObjectsStatement::~DeleteObjectsStatement() = default;

// One table serves the whole statement: it is made before the base starts its loop, and the rows
// of the successive object types are added to it.
bool DeleteObjectsStatement::exec() {
  if (!m_pResult) {
    m_pResult = newIdDTable();
  }
  return ObjectTypesStatement::exec();
}

// Drops the listed objects one by one under the given type. This suits a statement with a single
// type; the form by monads replaces it, since there each type has objects of its own.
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

DeleteObjectsByID_DsStatement::DeleteObjectsByID_DsStatement(SiftExecEnv* env, ID_D* id_ds,
                                                             const std::string& object_type_name)
    : DeleteObjectsStatement(env, object_type_name), m_pID_Ds(id_ds) {}

DeleteObjectsByID_DsStatement::~DeleteObjectsByID_DsStatement() = default;

void DeleteObjectsByID_DsStatement::weed(bool& ok) {
  ok = true;
  // Written ids are checked against one object type, and symbol takes just the first one listed,
  // so "all" is refused before any lookup.
  if (strcmp_nocase(m_object_type_name, "all") == 0) {
    appendError(m_pEnv,
                "Cannot use 'all' as object type in DELETE OBJECTS BY ID_DS statement.\n");
    ok = false;
    return;
  }
  m_pID_Ds->weed(m_pEnv, ok);
}

bool DeleteObjectsByID_DsStatement::symbol(bool& ok) {
  if (!ObjectTypesStatement::symbol(ok)) {
    return false;
  }
  if (!ok) {
    return true;
  }
  // The list has an entry here: "all" was refused in weed, so one name was looked up, and ok is
  // true only if it was found and listed.
  const ObjectTypeInfo& object_type = m_object_types.front();
  return m_pID_Ds->symbolObjectsExistInObjectType(m_pEnv, object_type.getName(),
                                                  object_type.getObjectTypeID(), ok);
}

bool DeleteObjectsByID_DsStatement::exec() {
  m_pID_Ds->fillList(m_objects);
  return DeleteObjectsStatement::exec();
}

DeleteObjectsByMonadsStatement::DeleteObjectsByMonadsStatement(
    SiftExecEnv* env, SiftMonadSetElement* monads, const std::string& object_type_name)
    : DeleteObjectsStatement(env, object_type_name), ByMonads(monads) {}

DeleteObjectsByMonadsStatement::~DeleteObjectsByMonadsStatement() = default;

void DeleteObjectsByMonadsStatement::weed(bool& ok) {
  ok = true;
  ByMonads::weed(m_pEnv, ok);
}

bool DeleteObjectsByMonadsStatement::monads(bool& ok) {
  return ByMonads::monads(m_pEnv, ok);
}

// The transaction covers the deletions in each object type as well as the refresh of the
// all-monads set that ends the base exec. If the third of three types fails, the first two are
// part of what is aborted.
bool DeleteObjectsByMonadsStatement::exec() {
  StatementTransaction transaction(m_pEnv->m_pDB);
  if (!DeleteObjectsStatement::exec()) {
    transaction.abort();
    // Rows may already have been added for types handled before the failure. They are cleared so
    // that the result does not report deletions that were aborted.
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

// Replaces the object-by-object loop with one storage call per type, which drops the objects
// matching the monad set and hands back their ids for the table.
bool DeleteObjectsByMonadsStatement::execOneObjectType(const ObjectTypeInfo& object_type) {
  // The list is reused for each type. If objects 10 and 11 were dropped for the first type and 12
  // for the second, starting empty keeps 10 and 11 from being listed again with 12.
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
