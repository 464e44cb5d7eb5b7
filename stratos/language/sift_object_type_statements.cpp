// CREATE, UPDATE and DROP OBJECT TYPE, and the bases of statements about one
// object type or about all of them. The checks of the feature declarations and
// updates are the clause classes' own; these statements call them stage by stage
// and do their storage work through the storage layer.
#include "sift_object_type_statements.h"

#include <utility>

#include "sift_statement_clauses.h"
#include "sift_statement_support.h"
#include "sift_statement_transaction.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

namespace {

// The shared wording for a name the storage layer does not know, used by the "all or one" base and
// by UPDATE and DROP OBJECT TYPE. For a type named Word it gives "Object type Word does not
// exist." and a newline.
std::string doesNotExist(const std::string& object_type_name) {
  return "Object type " + object_type_name + " does not exist.\n";
}

}  // namespace

// ---- ObjectTypeStatement ----

ObjectTypeStatement::ObjectTypeStatement(SiftExecEnv* env, std::string* object_type_name)
    : Statement(env), m_pObjectTypeName(object_type_name), m_object_type_id(NIL),
      m_object_range_type(kMultipleRangeObjects), m_monad_uniqueness(kNonUniqueMonads) {}

ObjectTypeStatement::~ObjectTypeStatement() = default;

// One storage call answers both questions: whether the type exists, and what its id, range type
// and uniqueness are. The return value reports only whether the call worked; a missing type is a
// true return with exists false. Subclasses read m_object_type_id in their later checks and in
// exec, so this has to run first.
bool ObjectTypeStatement::symbolObjectTypeExists(bool& exists) {
  return m_pEnv->m_pDB->objectTypeExists(*m_pObjectTypeName, exists, m_object_type_id,
                                         m_object_range_type, m_monad_uniqueness);
}

// ---- ObjectTypesStatement ----

ObjectTypesStatement::ObjectTypesStatement(SiftExecEnv* env, std::string object_type_name)
    : Statement(env), m_object_type_name(std::move(object_type_name)) {}

ObjectTypesStatement::~ObjectTypesStatement() = default;

// Uses locals for the id and range type, because this base may handle several types and keeps one
// ObjectTypeInfo for each. A missing type leaves the list as it was and still returns true; false
// means the lookup itself failed.
bool ObjectTypesStatement::symbolObjectTypes(const std::string& object_type_name, bool& exists) {
  id_d object_type_id = NIL;
  eObjectRangeType range_type = kMultipleRangeObjects;
  eMonadUniquenessType uniqueness = kNonUniqueMonads;
  if (!m_pEnv->m_pDB->objectTypeExists(object_type_name, exists, object_type_id, range_type,
                                       uniqueness)) {
    return false;
  }
  if (exists) {
    m_object_types.push_back(ObjectTypeInfo(object_type_name, object_type_id, range_type));
  }
  return true;
}

// Turns the written name into a list of names and looks each one up, so "all" and a single name
// take the same path. Found types pile up in m_object_types in the order of the names, which is
// also the order exec works in.
bool ObjectTypesStatement::symbol(bool& ok) {
  std::list<std::string> names;
  // The comparison ignores case, so "ALL" and "All" also select the whole list from the database.
  // A type that was itself called "all" could not be picked out alone here.
  if (strcmp_nocase(m_object_type_name, "all") == 0) {
    if (!m_pEnv->m_pDB->getObjectTypes(names)) {
      return false;
    }
  } else {
    names.push_back(m_object_type_name);
  }
  for (const std::string& name : names) {
    if (!symbolObjectTypes(name, ok)) {
      return false;
    }
    // The first unknown name ends the stage. The return is true because the database answered; ok,
    // set false by the lookup, is what stops the statement.
    if (!ok) {
      appendError(m_pEnv, doesNotExist(name));
      return true;
    }
  }
  // Needed when the loop has no names to visit: "all" in a database without object types leaves ok
  // untouched until here, and the statement then goes through with nothing to do.
  ok = true;
  return true;
}

// The subclass supplies the work for one type; this loop stops at the first type that fails and
// then skips the refresh.
bool ObjectTypesStatement::exec() {
  for (const ObjectTypeInfo& object_type : m_object_types) {
    if (!execOneObjectType(object_type)) {
      return false;
    }
  }
  // Done once after the loop rather than per type, since the work on the types may have changed
  // which monads are in use.
  if (!m_pEnv->updateAll_m_1()) {
    appendError(m_pEnv, "Could not update all_m_1a.");
    return false;
  }
  return true;
}

// ---- CREATE OBJECT TYPE ----

CreateObjectTypeStatement::CreateObjectTypeStatement(SiftExecEnv* env,
                                                     std::string* object_type_name,
                                                     eObjectRangeType range_type,
                                                     eMonadUniquenessType uniqueness,
                                                     bool if_not_exists,
                                                     FeatureDeclaration* features)
    : ObjectTypeStatement(env, object_type_name), m_pFeatures(features),
      m_written_range_type(range_type), m_written_uniqueness(uniqueness),
      m_if_not_exists(if_not_exists), m_object_type_exists_already(false) {}

// Defined here because the header only forward-declares FeatureDeclaration, and the unique_ptr
// needs the complete type to delete it.
CreateObjectTypeStatement::~CreateObjectTypeStatement() = default;

// Declarations are optional, so ok is set first; without them nothing else would give it a value.
void CreateObjectTypeStatement::weed(bool& ok) {
  ok = true;
  if (m_pFeatures) {
    m_pFeatures->weed(m_pEnv, ok);
  }
}

// Existence is looked up before the declarations are checked, and the answer is kept in
// m_object_type_exists_already because exec needs it again. The enumerations must be known before
// their constants can be looked up as default values, hence the order of the two declaration
// checks.
bool CreateObjectTypeStatement::symbol(bool& ok) {
  if (!symbolObjectTypeExists(m_object_type_exists_already)) {
    return false;
  }
  // An existing type is an error only without the "if not exists" flag. With the flag the stage
  // carries on, so the declarations are still checked even though exec will create nothing.
  if (m_object_type_exists_already && !m_if_not_exists) {
    appendError(m_pEnv, "Object type " + *m_pObjectTypeName + " exists already.\n");
    ok = false;
    return true;
  }
  if (m_pFeatures) {
    if (!m_pFeatures->symbolEnumerationExists(m_pEnv, ok)) {
      return false;
    }
    if (!ok) {
      return true;
    }
    if (!m_pFeatures->symbolDefaultEnumConstExists(m_pEnv, ok)) {
      return false;
    }
    if (!ok) {
      return true;
    }
  }
  ok = true;
  return true;
}

bool CreateObjectTypeStatement::type(bool& ok) {
  if (!m_pFeatures) {
    ok = true;
    return true;
  }
  // Types are assigned first, since the default values are then compared with them.
  if (!m_pFeatures->typeFeatureTypes(m_pEnv)) {
    appendError(m_pEnv, "Could not assign type id\n");
    return false;
  }
  if (!m_pFeatures->typeDefaultValues(m_pEnv, ok)) {
    appendError(m_pEnv, "Checking type-compatibility failed.\n");
    return false;
  }
  return true;
}

// An existing type under "if not exists" counts as success and leaves the database alone; the type
// keeps its present features, whatever the statement declared.
bool CreateObjectTypeStatement::exec() {
  if (m_if_not_exists && m_object_type_exists_already) {
    return true;
  }
  // In chain order: the feature declared last comes first.
  std::list<FeatureInfo> features;
  // A null chain skips the loop, so a type declared without features is created from an empty
  // list.
  for (const FeatureDeclaration* item = m_pFeatures.get(); item != nullptr;
       item = item->getNext()) {
    if (!item->makeFeatureInfo(m_pEnv, features)) {
      return false;
    }
  }
  // Receives the id of the new type from the storage layer; it is not used further, as the
  // statement makes no result.
  id_d object_type_id = NIL;
  return m_pEnv->m_pDB->createObjectType(*m_pObjectTypeName, features, m_written_range_type,
                                         m_written_uniqueness, object_type_id);
}

// ---- UPDATE OBJECT TYPE ----

UpdateObjectTypeStatement::UpdateObjectTypeStatement(SiftExecEnv* env,
                                                     std::string* object_type_name,
                                                     FeatureUpdate* updates)
    : ObjectTypeStatement(env, object_type_name), m_pUpdates(updates) {}

UpdateObjectTypeStatement::~UpdateObjectTypeStatement() = default;

void UpdateObjectTypeStatement::weed(bool& ok) { m_pUpdates->weed(m_pEnv, ok); }

// Each check builds on the one before: the feature lookup needs the m_object_type_id found by the
// first call, and the enumerations are looked at only once the features have passed.
bool UpdateObjectTypeStatement::symbol(bool& ok) {
  if (!symbolObjectTypeExists(ok)) {
    return false;
  }
  if (!ok) {
    appendError(m_pEnv, doesNotExist(*m_pObjectTypeName));
    return true;
  }
  if (!m_pUpdates->symbolFeatureExistence(m_pEnv, ok, m_object_type_id)) {
    return false;
  }
  if (!ok) {
    return true;
  }
  return m_pUpdates->symbolEnumerations(m_pEnv, ok);
}

bool UpdateObjectTypeStatement::type(bool& ok) {
  if (!m_pUpdates->typeFeatureTypes(m_pEnv)) {
    return false;
  }
  return m_pUpdates->typeDefaultValues(m_pEnv, ok);
}

// The updates run inside one transaction, so that a failure in a later one does not leave the
// earlier ones standing alone when the transaction is the statement's own. The failure path aborts
// before returning, and success is reported only after the commit has worked.
bool UpdateObjectTypeStatement::exec() {
  StatementTransaction transaction(m_pEnv->m_pDB);
  if (!m_pUpdates->exec(m_pEnv, *m_pObjectTypeName, m_object_type_id)) {
    transaction.abort();
    return false;
  }
  if (!transaction.commit()) {
    appendError(m_pEnv, "UpdateObjectTypeStatement::exec: Could not commit transaction.");
    return false;
  }
  return true;
}

// ---- DROP OBJECT TYPE ----

DropObjectTypeStatement::DropObjectTypeStatement(SiftExecEnv* env, std::string* object_type_name)
    : ObjectTypeStatement(env, object_type_name) {}

// Besides checking the name, this fetches the id that exec passes to dropObjectType, so exec
// relies on this stage having run.
bool DropObjectTypeStatement::symbol(bool& ok) {
  if (!symbolObjectTypeExists(ok)) {
    return false;
  }
  if (!ok) {
    appendError(m_pEnv, doesNotExist(*m_pObjectTypeName));
  }
  return true;
}

bool DropObjectTypeStatement::exec() {
  return m_pEnv->m_pDB->dropObjectType(*m_pObjectTypeName, m_object_type_id);
}
