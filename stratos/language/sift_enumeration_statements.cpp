// CREATE, UPDATE and DROP ENUMERATION with their clauses. The checks judge the
// constants in the order written; UPDATE ENUMERATION judges the uniqueness of
// values on the list as it would be after all its changes, so that two constants
// may swap their values in one statement.
#include "sift_enumeration_statements.h"

#include <limits>
#include <set>
#include <vector>

#include "sift_statement_support.h"
#include "sift_statement_transaction.h"
#include "stratos/query/sift_chain.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

namespace {

const char kSecondDefault[] = "You cannot have more than one default\n";

// Commits the transaction of a statement; a commit that fails is reported.
bool commitStatement(SiftExecEnv* env, StatementTransaction& transaction) {
  // Must be the last step of an exec: each earlier return on failure skips it and so leaves the
  // statement's changes uncommitted.
  if (transaction.commit()) {
    return true;
  }
  appendError(env, "Could not commit transaction.\n");
  return false;
}

}  // namespace

// ---- Clauses ----

ECDeclaration::ECDeclaration(bool is_default, std::string* label, int32_t* explicit_value,
                             ECDeclaration* next)
    : m_next(next), m_is_default(is_default), m_pLabel(label), m_pExplicitValue(explicit_value),
      m_value(0) {}

// m_next is a plain pointer that owns the rest of the chain, so the rest must be released here.
// The statement's unique_ptr deletes only the head.
ECDeclaration::~ECDeclaration() { deleteChainRest(m_next, &ECDeclaration::m_next); }

// Runs before exec, which stores the default flags that are settled here. A second DEFAULT stops
// the walk with ok false before any flag is changed.
void ECDeclaration::weed(SiftExecEnv* env, bool& ok) {
  bool default_seen = false;
  ECDeclaration* first_written = this;
  for (ECDeclaration* item = this; item != nullptr; item = item->m_next) {
    if (item->m_is_default) {
      if (default_seen) {
        appendError(env, kSecondDefault);
        ok = false;
        return;
      }
      default_seen = true;
    }
    // The chain runs from the constant written last to the one written first, so the final item
    // visited is the first written. For constants written a, b, c the walk is c, b, a and ends
    // with a, which becomes the default if none was marked.
    first_written = item;
  }
  if (!default_seen) {
    first_written->m_is_default = true;
  }
  ok = true;
}

ECUpdate::ECUpdate(eECUpdateKind kind, std::string* label, int32_t value, bool is_default,
                   ECUpdate* next)
    : m_next(next), m_kind(kind), m_pLabel(label), m_value(value), m_is_default(is_default) {}

ECUpdate::~ECUpdate() { deleteChainRest(m_next, &ECUpdate::m_next); }

// Unlike CREATE, a list without DEFAULT is left alone, since the enumeration already has a default
// that may stay. Whether it does stay is checked in the symbol stage, which can ask the database.
void ECUpdate::weed(SiftExecEnv* env, bool& ok) {
  bool default_seen = false;
  for (ECUpdate* item = this; item != nullptr; item = item->m_next) {
    if (item->m_is_default) {
      if (default_seen) {
        appendError(env, kSecondDefault);
        ok = false;
        return;
      }
      default_seen = true;
    }
  }
  ok = true;
}

// ---- EnumerationStatement ----

EnumerationStatement::EnumerationStatement(SiftExecEnv* env, std::string* enum_name)
    : Statement(env), m_pEnumName(enum_name), m_enum_id(NIL) {}

EnumerationStatement::~EnumerationStatement() = default;

bool EnumerationStatement::symbolEnumerationExists(bool& exists, bool report) {
  // Besides answering exists, this fills m_enum_id, which the exec of UPDATE and DROP relies on.
  // The symbol stage must therefore run before exec. A false return means that the question could
  // not be answered, not that the enumeration is missing.
  if (!m_pEnv->m_pDB->enumExists(*m_pEnumName, exists, m_enum_id)) {
    return false;
  }
  if (!exists && report) {
    appendError(m_pEnv, "Enumeration " + *m_pEnumName + " did not exist.\n");
  }
  return true;
}

// ---- CREATE ENUMERATION ----

CreateEnumerationStatement::CreateEnumerationStatement(SiftExecEnv* env, std::string* enum_name,
                                                       ECDeclaration* constants)
    : EnumerationStatement(env, enum_name), m_pConstants(constants) {}

CreateEnumerationStatement::~CreateEnumerationStatement() = default;

void CreateEnumerationStatement::weed(bool& ok) { m_pConstants->weed(m_pEnv, ok); }

bool CreateEnumerationStatement::symbol(bool& ok) {
  bool exists = false;
  // A missing enumeration is the wanted case here, so it is not reported.
  if (!symbolEnumerationExists(exists, false)) {
    return false;
  }
  if (exists) {
    appendError(m_pEnv, "Enumeration " + *m_pEnumName + " exists already!\n");
    ok = false;
    return true;
  }
  // The chain holds the last constant first, but an implied value depends on the constant written
  // before it, so the written order is restored.
  const std::vector<ECDeclaration*> constants =
      chainInWrittenOrder(m_pConstants.get(), &ECDeclaration::m_next);
  // A constant without a value takes the one after the value before it.
  int32_t running = 0;
  // The count starts at 0 and is raised before use, so a first constant without a value gets 1.
  // Written as a, b = 5, c, the values become 1, 5 and 6. The test against the largest int32_t
  // comes before the increment, which would otherwise overflow.
  for (ECDeclaration* constant : constants) {
    if (constant->m_pExplicitValue) {
      running = *constant->m_pExplicitValue;
    } else if (running == std::numeric_limits<int32_t>::max()) {
      appendError(m_pEnv, "Enumeration constant " + *constant->m_pLabel +
                              " would take a value beyond " + long2string(running) + ".\n");
      ok = false;
      return true;
    } else {
      ++running;
    }
    // Kept in the clause for exec, which reads it through getValue.
    constant->m_value = running;
  }
  std::set<int32_t> values;
  std::set<std::string> labels;
  for (const ECDeclaration* constant : constants) {
    // Checked on the final values, because an implied value can also collide: a = 2, b = 1, c
    // gives c the value 2, which a already has. The first collision of a value or label ends the
    // check.
    if (!values.insert(constant->m_value).second) {
      appendError(m_pEnv, "Value " + long2string(constant->m_value) +
                              " is assigned to more than one label.\nThis is not allowed.\n");
      ok = false;
      return true;
    }
    if (!labels.insert(*constant->m_pLabel).second) {
      appendError(m_pEnv, "Enumeration constant " + *constant->m_pLabel +
                              " is declared more than once.\nThis is not allowed.\n");
      ok = false;
      return true;
    }
  }
  ok = true;
  return true;
}

bool CreateEnumerationStatement::exec() {
  StrataDB* db = m_pEnv->m_pDB;
  // The enumeration and its constants are one change: a statement that fails or
  // is killed half-way leaves no enumeration without its constants or default.
  StatementTransaction transaction(db);
  // Comes before the constants, because they are stored under the id held in m_enum_id.
  if (!db->createEnum(*m_pEnumName, m_enum_id)) {
    appendError(m_pEnv, "Could not create numeration.\n");
    return false;
  }
  for (const ECDeclaration* constant :
       chainInWrittenOrder(m_pConstants.get(), &ECDeclaration::m_next)) {
    if (!db->CreateEnumConst(m_enum_id, *m_pEnumName,
                             EnumConstInfo(constant->getLabel(), constant->getValue(),
                                           constant->getIsDefault()))) {
      appendError(m_pEnv, "Could not create constants.\n");
      return false;
    }
  }
  return commitStatement(m_pEnv, transaction);
}

// ---- UPDATE ENUMERATION ----

UpdateEnumerationStatement::UpdateEnumerationStatement(SiftExecEnv* env, std::string* enum_name,
                                                       ECUpdate* updates)
    : EnumerationStatement(env, enum_name), m_pUpdates(updates) {}

UpdateEnumerationStatement::~UpdateEnumerationStatement() = default;

void UpdateEnumerationStatement::weed(bool& ok) { m_pUpdates->weed(m_pEnv, ok); }

bool UpdateEnumerationStatement::symbol(bool& ok) {
  // ok serves as the exists answer here, so a missing enumeration is reported and refused in one
  // step.
  if (!symbolEnumerationExists(ok, true)) {
    return false;
  }
  if (!ok) {
    return true;
  }
  StrataDB* db = m_pEnv->m_pDB;
  const std::vector<ECUpdate*> updates =
      chainInWrittenOrder(m_pUpdates.get(), &ECUpdate::m_next);
  // Both flags are gathered over the whole list before they are judged, so the new default may be
  // written before or after the REMOVE of the old one.
  bool removes_default = false;
  bool names_default = false;
  for (const ECUpdate* update : updates) {
    bool exists = false;
    int32_t value = 0;
    bool is_default = false;
    // Each change is compared with the enumeration as stored, not as earlier changes would leave
    // it. REMOVE x followed by ADD x is therefore refused, because x still exists when the ADD is
    // checked.
    if (!db->enumConstExists(update->getLabel(), m_enum_id, exists, value, is_default)) {
      return false;
    }
    std::string fault;
    if (update->getKind() == kECAdd && exists) {
      fault = " exists already.  Cannot add.\n";
    } else if (update->getKind() == kECUpdate && !exists) {
      fault = " does not exist.  Cannot update.\n";
    } else if (update->getKind() == kECRemove && !exists) {
      fault = " does not exist.  Cannot remove.\n";
    }
    if (!fault.empty()) {
      appendError(m_pEnv, "Enumeration constant " + update->getLabel() + fault);
      ok = false;
      return true;
    }
    // is_default is the flag stored in the database, whereas getIsDefault tells whether this
    // change was written with DEFAULT.
    removes_default = removes_default || (update->getKind() == kECRemove && is_default);
    names_default = names_default || update->getIsDefault();
  }
  if (removes_default && !names_default) {
    appendError(m_pEnv, "Default is removed without specifying new default.\n");
    ok = false;
    return true;
  }

  // The changes are played through on this local list, and nothing is stored at this stage.
  std::list<EnumConstInfo> constants;
  if (!db->getEnumConstants(m_enum_id, constants)) {
    appendError(m_pEnv, "Error getting enumeration constant list from database.\n");
    return false;
  }
  for (const ECUpdate* update : updates) {
    const std::string& label = update->getLabel();
    switch (update->getKind()) {
      case kECAdd:
        constants.push_back(EnumConstInfo(label, update->getValue(), update->getIsDefault()));
        break;
      case kECUpdate:
        for (EnumConstInfo& constant : constants) {
          if (constant.getName() == label) {
            constant.setValue(update->getValue());
            constant.setIsDefault(update->getIsDefault());
          }
        }
        break;
      case kECRemove:
        constants.remove_if(
            [&label](const EnumConstInfo& constant) { return constant.getName() == label; });
        break;
    }
  }
  // Only the end state counts. With a = 1 and b = 2, changing a to 2 and b to 1 leaves two
  // different values and passes; changing a alone to 2 is refused, as both would hold 2.
  std::set<int32_t> values;
  ok = true;
  for (const EnumConstInfo& constant : constants) {
    if (!values.insert(constant.getValue()).second) {
      appendError(m_pEnv, "Value " + long2string(constant.getValue()) +
                              " would exist for more than one label after update.\nThis is not "
                              "allowed.\n");
      // The loop goes on after a collision, so one run reports every constant whose value is
      // already taken.
      ok = false;
    }
  }
  return true;
}

bool UpdateEnumerationStatement::exec() {
  StrataDB* db = m_pEnv->m_pDB;
  // All changes or none: one that fails (an ADD of a label an earlier ADD took)
  // takes back those before it.
  StatementTransaction transaction(db);
  const ECUpdate* new_default = nullptr;
  // The changes are applied as written, while the chain itself holds the last one first.
  for (const ECUpdate* update :
       chainInWrittenOrder(m_pUpdates.get(), &ECUpdate::m_next)) {
    const std::string& label = update->getLabel();
    bool exists = false;
    int32_t old_value = 0;
    bool is_default = false;
    // Asked again for each change, since an earlier change of this statement may have altered or
    // removed the constant. The value found is what the update and drop calls below receive as the
    // old value.
    if (!db->enumConstExists(label, m_enum_id, exists, old_value, is_default)) {
      return false;
    }
    bool done = true;
    switch (update->getKind()) {
      case kECAdd:
        done = db->CreateEnumConst(m_enum_id, *m_pEnumName,
                                   EnumConstInfo(label, update->getValue(), update->getIsDefault()));
        break;
      case kECUpdate:
        // A constant that is gone by now counts as done. If REMOVE x is written twice, both pass
        // the symbol stage, and the second one finds nothing left to drop here.
        done = !exists || db->updateEnumConst(label, m_enum_id, old_value, update->getValue());
        break;
      case kECRemove:
        done = !exists || db->dropEnumConst(m_enum_id, label, old_value);
        break;
    }
    if (!done) {
      return false;
    }
    if (update->getIsDefault()) {
      // At most one change carries DEFAULT, which weed has made sure of, so nothing is overwritten
      // here.
      new_default = update;
    }
  }
  // Set after all changes, so that a default named on an ADD already exists. When no change names
  // a default, this call is skipped.
  if (new_default != nullptr && !db->setDefaultEnumConst(m_enum_id, new_default->getLabel())) {
    return false;
  }
  return commitStatement(m_pEnv, transaction);
}

// ---- DROP ENUMERATION ----

DropEnumerationStatement::DropEnumerationStatement(SiftExecEnv* env, std::string* enum_name)
    : EnumerationStatement(env, enum_name) {}

bool DropEnumerationStatement::symbol(bool& ok) {
  if (!symbolEnumerationExists(ok, true)) {
    return false;
  }
  if (!ok) {
    return true;
  }
  // The stored values of a feature mean nothing without their enumeration: one in
  // use stays.
  std::string object_type_name;
  std::string feature_name;
  // An empty feature_name afterwards means that no using feature was found, and ok keeps the true
  // it got from the existence check.
  if (!findFeatureUsingEnumeration(object_type_name, feature_name)) {
    return false;
  }
  if (!feature_name.empty()) {
    appendError(m_pEnv, "Enumeration " + *m_pEnumName + " cannot be dropped: feature " +
                            feature_name + " of object type " + object_type_name +
                            " uses it.\n");
    ok = false;
  }
  return true;
}

// Works in two steps: the storage layer names the object types that use the enumeration, then the
// features of each are searched for the one responsible. The search stops at the first match,
// which is enough to refuse the drop and name a culprit.
bool DropEnumerationStatement::findFeatureUsingEnumeration(std::string& object_type_name,
                                                           std::string& feature_name) {
  StrataDB* db = m_pEnv->m_pDB;
  std::list<std::string> object_types;
  if (!db->getObjectTypesUsingEnumeration(m_enum_id, object_types)) {
    return false;
  }
  for (const std::string& name : object_types) {
    bool exists = false;
    id_d object_type_id = NIL;
    eObjectRangeType range_type = kMultipleRangeObjects;
    eMonadUniqueness uniqueness = kNonUniqueMonads;
    std::list<FeatureInfo> features;
    // The features are fetched only for an object type that exists. For one that does not, the
    // list stays empty and the search moves on to the next name.
    if (!db->objectTypeExists(name, exists, object_type_id, range_type, uniqueness) ||
        (exists && !db->getFeaturesForObjectType(object_type_id, features))) {
      return false;
    }
    for (const FeatureInfo& feature : features) {
      // Both tests are needed: the kind tells that the feature holds enumeration constants, the id
      // tells of which enumeration.
      if (isEnumerationKind(feature.getType()) && typeIDOf(feature.getType()) == m_enum_id) {
        object_type_name = name;
        feature_name = feature.getName();
        return true;
      }
    }
  }
  // Finding nothing is a success too; the names are then left as the caller passed them in, which
  // is empty.
  return true;
}

bool DropEnumerationStatement::exec() {
  StatementTransaction transaction(m_pEnv->m_pDB);
  // Uses the id found in the symbol stage. A failed drop returns before the commit and adds no
  // error text here.
  if (!m_pEnv->m_pDB->dropEnum(m_enum_id)) {
    return false;
  }
  return commitStatement(m_pEnv, transaction);
}
