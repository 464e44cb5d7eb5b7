// The checks of object specifications (CREATE OBJECT, CREATE OBJECTS, UPDATE
// OBJECTS) stage by stage: implicit object types and read-only features refused,
// assigned features resolved against the statement's FeatureEnv and completed with
// the stored defaults, values checked against the declared types, monad sets
// against the object type's range type; then what exec builds from them, the
// catalogue records.
#include <cstdint>
#include <vector>

#include "sift_statement_clauses.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_chain.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

namespace {

void appendError(SiftExecEnv* env, const std::string& text) { env->m_pError->appendError(text); }

}  // namespace

// An empty set answers false, and so does one with a second range: {} gives false, {3-7} true and
// {3-7, 9} false.
bool hasExactlyOneRange(const SetOfMonads& monads) {
  SOMConstIterator it = monads.const_iterator();
  if (!it.hasNext()) {
    return false;
  }
  it.next();
  return !it.hasNext();
}

// The text is appended only on a refusal, and the caller has to turn false into its own verdict. A
// range_type other than the two tested here accepts any set, an empty one included.
bool monadsSuitRangeType(SiftExecEnv* env, const SetOfMonads& monads,
                         eObjectRangeType range_type) {
  if (range_type == kSingleRangeObjects && !hasExactlyOneRange(monads)) {
    appendError(env, "Object type has been declared WITH SINGLE RANGE OBJECTS, yet the monad "
                     "set\n" +
                         monads.toString() + "\ndoes not have exactly one stretch of monads.\n");
    return false;
  }
  // isEmpty is asked first, so that first() and last() are read only from a set that has monads.
  // Equal ends prove a single monad: {5} has 5 and 5, while {5, 9} has 5 and 9 and is refused.
  if (range_type == kSingleMonadObjects && (monads.isEmpty() || monads.first() != monads.last())) {
    appendError(env, "Object type has been declared WITH SINGLE MONAD OBJECTS, yet the monad "
                     "set\n" +
                         monads.toString() + "\ndoes not have exactly one monad.\n");
    return false;
  }
  return true;
}

// ---- FeatureAssignment ----

void FeatureAssignment::weedNotReadOnly(SiftExecEnv* env, bool& ok) const {
  ok = getComputedFeatureKind(*m_pName) == kCFKNone;
  if (!ok) {
    appendError(env, "Cannot assign to feature '" + *m_pName + "', since this feature is "
                                                               "read-only.\n");
  }
}

void FeatureAssignment::weed(SiftExecEnv* env, bool& ok) {
  // The item written last is the head of the chain, so the order is turned round to report the
  // first wrong assignment as the user wrote them. An expression is checked only once its feature
  // name has passed.
  for (FeatureAssignment* item : chainInWrittenOrder(this, &FeatureAssignment::m_next)) {
    item->weedNotReadOnly(env, ok);
    if (ok) {
      item->m_pExpression->weed(env, ok);
    }
    if (!ok) {
      return;
    }
  }
}

void FeatureAssignment::resolveFeatureIndices(const FeatureEnv& features) {
  // Nothing is reported here: a name that is not found shows as a negative index, which
  // symbolAssignedFeaturesExist looks for. The stages that look up types by m_index need this call
  // before them.
  for (FeatureAssignment* item = this; item != nullptr; item = item->m_next) {
    item->m_index = features.findFeatureIndex(*item->m_pName);
  }
}

// Relies on the m_computed marks that symbolAssignedFeaturesExist sets, so it has to run after
// that check.
void FeatureAssignment::symbolNotComputed(SiftExecEnv* env, bool& ok) {
  for (FeatureAssignment* item : chainInWrittenOrder(this, &FeatureAssignment::m_next)) {
    ok = !item->m_computed;
    if (!ok) {
      appendError(env, "Feature " + *item->m_pName +
                           " is a computed feature.  Cannot assign to a computed feature.\n");
      return;
    }
  }
}

// The result and ok say different things: false means that a step itself failed and the check
// could not be finished, while true with ok false means that an assignment was refused and the
// text appended.
bool FeatureAssignment::typeFeatureAssignments(SiftExecEnv* env, const FeatureEnv& features,
                                               bool& ok) {
  for (FeatureAssignment* item : chainInWrittenOrder(this, &FeatureAssignment::m_next)) {
    // The lookup is dereferenced at once, so each index must have been resolved and found to be 0
    // or more before this stage.
    const SiftType& type = *features.findSiftType(item->m_index);
    if (!item->m_pExpression->typeCompatibleWith(env, type, ok)) {
      return false;
    }
    if (!ok) {
      std::string text;
      if (!item->m_pExpression->toValueString(env, text, false)) {
        return false;
      }
      appendError(env, "There was type incompatibility between the feature " + *item->m_pName +
                           " and its assignment '" + text + "'\n");
      return true;
    }
  }
  return true;
}

bool FeatureAssignment::makeFeatureInfoList(SiftExecEnv* env, const FeatureEnv& features,
                                            std::list<FeatureInfo>& out) const {
  for (const FeatureAssignment* item : chainInWrittenOrder(this, &FeatureAssignment::m_next)) {
    std::string value;
    if (!item->m_pExpression->toValueString(env, value, true)) {
      return false;
    }
    out.push_back(
        FeatureInfo(*item->m_pName, "", features.findSiftType(item->m_index)->getTypeCode(), value));
  }
  return true;
}

// ---- ObjectSpecBase ----

void ObjectSpecBase::weedFeatureAssignments(SiftExecEnv* env, bool& ok) {
  // Set here because a spec without assignments has no chain to set it.
  ok = true;
  if (m_pAssignments) {
    m_pAssignments->weed(env, ok);
  }
}

void ObjectSpecBase::resolveFeatureIndices(const FeatureEnv& features) {
  if (m_pAssignments) {
    m_pAssignments->resolveFeatureIndices(features);
  }
}

bool ObjectSpecBase::symbolAssignedFeaturesExist(SiftExecEnv* env,
                                                 const std::string& object_type_name, id_d,
                                                 const FeatureEnv& features, bool& ok) {
  ok = true;
  // This walk follows the links directly, from the assignment written last, and goes on after a
  // miss: with a and b both unknown and written in that order, b is reported before a.
  for (FeatureAssignment* item = m_pAssignments.get(); item != nullptr; item = item->getNext()) {
    if (item->getIndex() < 0) {
      appendError(env, "Object type " + object_type_name + " does not have feature " +
                           item->getName() + ".\n");
      ok = false;
    } else {
      // Leaves the mark that symbolNotComputed reads; an item without an index has no record to
      // take it from.
      item->setIsComputed(features.getFeatureInfoConstRef(item->getIndex()).getIsComputed());
    }
  }
  return true;
}

bool ObjectSpecBase::symbolNoComputedFeatures(SiftExecEnv* env, bool& ok) {
  ok = true;
  if (m_pAssignments) {
    m_pAssignments->symbolNotComputed(env, ok);
  }
  return true;
}

bool ObjectSpecBase::addDefaultAssignments(SiftExecEnv*, id_d, const FeatureEnv& features) {
  // Each default is put at the head of the chain, the place of the item written last, so defaults
  // count as written after the user's assignments. With features a, b, c in index order and only b
  // assigned, the chain becomes c, a, b, which is b, a, c in written order.
  for (int32_t index = 0; index < features.getFeatureCount(); ++index) {
    const FeatureInfo& record = features.getFeatureInfoConstRef(index);
    if (record.getIsComputed()) {
      continue;
    }
    // A stored feature's readable name is its name.
    const std::string& name = record.getName();
    // An assigned feature gets no default; the default would otherwise count as a later assignment
    // to the same feature.
    if (m_pAssignments && m_pAssignments->hasFeatureName(name)) {
      continue;
    }
    std::unique_ptr<Expression> value(
        Expression::makeFromStoredDefault(record.getType(), record.getDefaultValue()));
    // The old chain is released into the new item as its next, so m_pAssignments is null when the
    // reset follows and nothing is deleted.
    FeatureAssignment* assignment =
        new FeatureAssignment(new std::string(name), value.release(), m_pAssignments.release());
    m_pAssignments.reset(assignment);
    assignment->resolveFeatureIndices(features);
    assignment->setIsComputed(record.getIsComputed());
  }
  return true;
}

bool ObjectSpecBase::typeFeatureAssignments(SiftExecEnv* env, const FeatureEnv& features,
                                            bool& ok) {
  return !m_pAssignments || m_pAssignments->typeFeatureAssignments(env, features, ok);
}

bool ObjectSpecBase::makeFeatureInfoList(SiftExecEnv* env, const FeatureEnv& features,
                                         std::list<FeatureInfo>& out) const {
  return !m_pAssignments || m_pAssignments->makeFeatureInfoList(env, features, out);
}

// ---- ObjectSpec ----

void ObjectSpec::weedObjectTypeName(SiftExecEnv* env, bool& ok) const {
  // Compared without regard to case, so "ALL_M" is refused as well. ok is only lowered here, so
  // the caller has to set it to true beforehand.
  for (const char* implicit : {"all_m", "pow_m", "any_m"}) {
    if (strcmp_nocase(*m_pObjectTypeName, implicit) == 0) {
      appendError(env, std::string("Cannot create object of type ") + implicit +
                           ", since this object type is a special object type, implicitly "
                           "defined.\n");
      ok = false;
      return;
    }
  }
}

bool ObjectSpec::symbolObjectTypeExists(SiftExecEnv* env, bool& exists) {
  // The id, range type and uniqueness are kept in the spec, and the two steps below pass the id
  // on, so this lookup must run first.
  return env->m_pDB->objectTypeExists(*m_pObjectTypeName, exists, m_object_type_id, m_range_type,
                                      m_uniqueness);
}

bool ObjectSpec::symbolFeaturesExist(SiftExecEnv* env, const FeatureEnv& features, bool& ok) {
  return symbolAssignedFeaturesExist(env, *m_pObjectTypeName, m_object_type_id, features, ok);
}

bool ObjectSpec::symbolAddDefaultAssignments(SiftExecEnv* env, const FeatureEnv& features) {
  return addDefaultAssignments(env, m_object_type_id, features);
}

// ---- ObjectSpecNoOT ----

void ObjectSpecNoOT::weed(SiftExecEnv* env, bool& ok) {
  // The first loop sets the back links and ends with previous on the spec written first; the
  // second loop follows them. For A, B, C as written, this is C, previous ends as A, and the
  // checks run A, B, C.
  ObjectSpecNoOT* previous = nullptr;
  for (ObjectSpecNoOT* spec = this; spec != nullptr; spec = spec->m_next) {
    spec->m_previous = previous;
    previous = spec;
  }
  for (ObjectSpecNoOT* spec = previous; spec != nullptr; spec = spec->m_previous) {
    spec->weedFeatureAssignments(env, ok);
    if (ok) {
      spec->ByMonads::weed(env, ok);
    }
    if (!ok) {
      return;
    }
  }
}

void ObjectSpecNoOT::resolveFeatureIndices(const FeatureEnv& features) {
  for (ObjectSpecNoOT* spec : chainInWrittenOrder(this, &ObjectSpecNoOT::m_next)) {
    spec->ObjectSpecBase::resolveFeatureIndices(features);
  }
}

bool ObjectSpecNoOT::symbolObjectTypeExists(SiftExecEnv* env, const std::string& object_type_name,
                                            id_d& object_type_id, bool& exists,
                                            eObjectRangeType& range_type,
                                            eMonadUniquenessType& uniqueness) {
  return env->m_pDB->objectTypeExists(object_type_name, exists, object_type_id, range_type,
                                      uniqueness);
}

bool ObjectSpecNoOT::symbol(SiftExecEnv* env, const std::string& object_type_name,
                            id_d object_type_id, const FeatureEnv& features, bool& ok) {
  for (ObjectSpecNoOT* spec : chainInWrittenOrder(this, &ObjectSpecNoOT::m_next)) {
    if (!spec->symbolAssignedFeaturesExist(env, object_type_name, object_type_id, features, ok)) {
      return false;
    }
    if (!ok) {
      return true;
    }
    if (!spec->addDefaultAssignments(env, object_type_id, features)) {
      return false;
    }
    ok = true;
  }
  return true;
}

bool ObjectSpecNoOT::type(SiftExecEnv* env, const FeatureEnv& features, bool& ok) {
  for (ObjectSpecNoOT* spec : chainInWrittenOrder(this, &ObjectSpecNoOT::m_next)) {
    if (!spec->typeFeatureAssignments(env, features, ok)) {
      return false;
    }
    if (!ok) {
      return true;
    }
  }
  return true;
}

bool ObjectSpecNoOT::monads(SiftExecEnv* env, eObjectRangeType range_type, bool& ok) {
  for (ObjectSpecNoOT* spec : chainInWrittenOrder(this, &ObjectSpecNoOT::m_next)) {
    spec->ByMonads::monads(env, ok);
    // The verdict goes into ok, not into the result. The first unsuited object ends the stage, so
    // ByMonads::monads has not run for the objects written after it.
    if (!monadsSuitRangeType(env, spec->m_monads, range_type)) {
      ok = false;
      return true;
    }
  }
  return true;
}
