// The checks of object specifications (CREATE OBJECT, CREATE OBJECTS, UPDATE
// OBJECTS) stage by stage: implicit object types and read-only features refused,
// assigned features resolved against the statement's FeatureEnv and completed with
// the stored defaults, values checked against the declared types, monad sets
// against the object type's range type; then what exec builds from them, the
// catalogue records and the new objects.
#include <cstdint>
#include <new>
#include <vector>

#include "sift_statement_clauses.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_chain.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

namespace {

void appendError(SiftExecEnv* env, const std::string& text) { env->m_pError->appendError(text); }

// Gives each object written without an id_d the next id_d of the object sequence,
// in written order, as one draw per object would. When the id_ds fit below the
// largest id_d, one draw and one raise of the sequence past the last of them stand
// for all the draws; otherwise the objects draw one by one until the sequence
// runs out.
bool drawID_Ds(SiftExecEnv* env, const std::vector<ObjectSpecNoOT*>& specs) {
  std::vector<ObjectSpecNoOT*> unnumbered;
  for (ObjectSpecNoOT* spec : specs) {
    if (spec->getID_D() == NIL) {
      unnumbered.push_back(spec);
    }
  }
  if (unnumbered.empty()) {
    return true;
  }
  id_d next = NIL;
  if (!env->m_pDB->getNextObjectID_D(next)) {
    return false;
  }
  const int64_t last = static_cast<int64_t>(next) + static_cast<int64_t>(unnumbered.size()) - 1;
  if (last < INT32_MAX) {
    if (last > next && !env->m_pDB->setNextObjectID_DIfNotHigher(static_cast<id_d>(last + 1))) {
      return false;
    }
    for (ObjectSpecNoOT* spec : unnumbered) {
      spec->setID_D(next++);
    }
    return true;
  }
  for (size_t i = 0; i < unnumbered.size(); ++i) {
    if (i > 0 && !env->m_pDB->getNextObjectID_D(next)) {
      return false;
    }
    unnumbered[i]->setID_D(next);
  }
  return true;
}

}  // namespace

bool hasExactlyOneRange(const SetOfMonads& monads) {
  SOMConstIterator it = monads.const_iterator();
  if (!it.hasNext()) {
    return false;
  }
  it.next();
  return !it.hasNext();
}

bool monadsSuitRangeType(SiftExecEnv* env, const SetOfMonads& monads,
                         eObjectRangeType range_type) {
  if (range_type == kSingleRangeObjects && !hasExactlyOneRange(monads)) {
    appendError(env, "Object type has been declared WITH SINGLE RANGE OBJECTS, yet the monad "
                     "set\n" +
                         monads.toString() + "\ndoes not have exactly one stretch of monads.\n");
    return false;
  }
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
  for (FeatureAssignment* item = this; item != nullptr; item = item->m_next) {
    item->m_index = features.findFeatureIndex(*item->m_pName);
  }
}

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

bool FeatureAssignment::typeFeatureAssignments(SiftExecEnv* env, const FeatureEnv& features,
                                               bool& ok) {
  for (FeatureAssignment* item : chainInWrittenOrder(this, &FeatureAssignment::m_next)) {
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
  for (FeatureAssignment* item = m_pAssignments.get(); item != nullptr; item = item->getNext()) {
    if (item->getIndex() < 0) {
      appendError(env, "Object type " + object_type_name + " does not have feature " +
                           item->getName() + ".\n");
      ok = false;
    } else {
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
  for (int32_t index = 0; index < features.getFeatureCount(); ++index) {
    const FeatureInfo& record = features.getFeatureInfoConstRef(index);
    if (record.getIsComputed()) {
      continue;
    }
    // A stored feature's readable name is its name.
    const std::string& name = record.getName();
    if (m_pAssignments && m_pAssignments->hasFeatureName(name)) {
      continue;
    }
    std::unique_ptr<Expression> value(
        Expression::makeFromStoredDefault(record.getType(), record.getDefaultValue()));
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
    if (!monadsSuitRangeType(env, spec->m_monads, range_type)) {
      ok = false;
      return true;
    }
  }
  return true;
}

bool ObjectSpecNoOT::makeInstObjects(SiftExecEnv* env, std::list<InstObject*>& out,
                                     const FeatureEnv& features) {
  const int32_t count = features.getFeatureCount();
  const std::vector<ObjectSpecNoOT*> specs = chainInWrittenOrder(this, &ObjectSpecNoOT::m_next);
  if (!drawID_Ds(env, specs)) {
    return false;
  }
  for (ObjectSpecNoOT* spec : specs) {
    // Every slot holds a value before the object takes the array over, so that the
    // object can be destroyed whatever happens while its values are made.
    StrataValue* values = nullptr;
    if (count > 0) {
      values = static_cast<StrataValue*>(env->m_arena.allocateAligned(
          static_cast<int32_t>(count * sizeof(StrataValue)), alignof(StrataValue)));
      for (int32_t i = 0; i < count; ++i) {
        new (&values[i]) StrataValue(kEVInt, 0);
      }
    }
    // An object of one stretch of monads carries it without a set of its own.
    void* place = env->m_arena.allocateAligned(sizeof(InstObject), alignof(InstObject));
    const SetOfMonads& monads = spec->m_monads;
    out.push_back(hasExactlyOneRange(monads)
                      ? new (place) InstObject(spec->m_id_d, monads.first(), monads.last(),
                                               values, count)
                      : new (place) InstObject(spec->m_id_d, new SetOfMonads(monads), values,
                                               count, false));
    if (spec->m_pAssignments) {
      spec->m_pAssignments->makeStrataValues(features, values);
    }
  }
  return true;
}
