// CREATE OBJECT FROM MONADS, CREATE OBJECT FROM ID_DS and CREATE OBJECTS, and the
// feature environment of object statements. The checks of the object
// specifications are the clause classes' own; these statements call them stage by
// stage and store the objects through the storage layer.
#include "sift_object_statements.h"

#include <cstdint>

#include "sift_statement_support.h"
#include "sift_statement_transaction.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_result.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

namespace {

// Creates single objects and whole batches of objects of one type. The symbol stage finds the
// object type and turns its stored features into a feature environment, which the type stage and
// exec then use to check and build the feature values. The monads stage collects the monads and
// holds them against the range type of the object type. Only exec writes: it obtains the id_ds and
// stores the objects inside one transaction, then updates all_m_1. The classes for one object
// differ in where the monads come from and extend the stages of CreateObjectStatement, calling the
// base version in each.
const char kSource[] = "sift_object_statements";

std::string typeDoesNotExist(const std::string& object_type_name) {
  return "Object type " + object_type_name +
         " does not exist.  Cannot create objects of non-existing object type.\n";
}

const char kAll_m_1NotUpdated[] = "Could not update all_m_1 after object creation.";

// The declared type of a stored feature: its kind, WITH INDEX, FROM SET and, for
// the enumeration kinds, the enumeration's name. Caller owns the result; null on a
// database failure.
SiftType* makeSiftType(SiftExecEnv* env, FEATURE_TYPE type) {
  // The index bit is read only from types below 65536; for larger values with_index is false
  // whatever their bits are. Enumeration kinds use the type's value as an id_d in the lookup
  // below, where a set bit can be just part of the number.
  const bool with_index = type < 65536 && (type & kFeatureWithIndex) != 0;
  switch (featureKind(type)) {
    case kFeatureKindInteger:
      return new SiftType(kInteger, with_index);
    case kFeatureKindString:
      return new SiftType(kString, isFromSetString(type), with_index);
    case kFeatureKindASCII:
      return new SiftType(kASCII, isFromSetString(type), with_index);
    case kFeatureKindID_D:
      return new SiftType(kID_D, with_index);
    case kFeatureKindEnum:
    case kFeatureKindListOfEnum: {
      bool exists = false;
      std::string enum_name;
      // For enumeration kinds the feature type doubles as the id_d of the enumeration, which is
      // how its name is found.
      if (!env->m_pDB->enumExists(static_cast<id_d>(type), exists, enum_name)) {
        return nullptr;
      }
      return new SiftType(new std::string(enum_name),
                          featureKind(type) == kFeatureKindListOfEnum, with_index);
    }
    case kFeatureKindSetOfMonads:
      return new SiftType(kSetOfMonads, with_index);
    case kFeatureKindListOfInteger:
      return new SiftType(kListOfInteger);
    case kFeatureKindListOfID_D:
      return new SiftType(kListOfID_D);
    default:
      STRATOS_THROW(StratosException, kSource, "Unknown FEATURE_TYPE.");
  }
}

}  // namespace

bool buildFeatureEnv(SiftExecEnv* env, const std::list<FeatureInfo>& features,
                     FeatureEnv& feature_env, ObjectSpecBase* spec) {
  // The environment is sized before it is filled, so the stored features are counted first. The
  // same test on computed features must be used in both loops, or the count and the indices drift
  // apart.
  int32_t count = 0;
  for (const FeatureInfo& feature : features) {
    if (!feature.getIsComputed()) {
      ++count;
    }
  }
  feature_env.reset(count);
  int32_t index = 0;
  for (const FeatureInfo& feature : features) {
    if (feature.getIsComputed()) {
      // Computed features take no index. With the features self (computed), a and b, the count is
      // 2, a gets index 0 and b index 1.
      continue;
    }
    std::unique_ptr<SiftType> type(makeSiftType(env, feature.getType()));
    // A null type and a type that fails its own check both end the build with false. The
    // unique_ptr frees the type on that path; release() below hands it to the environment only
    // once it has passed.
    if (!type || !type->type(env)) {
      return false;
    }
    feature_env.addFeature(index, feature, type.release());
    ++index;
  }
  // CREATE OBJECTS passes null and resolves the indices for its written objects itself.
  if (spec != nullptr) {
    spec->resolveFeatureIndices(feature_env);
  }
  return true;
}

// ---- CREATE OBJECT ----

CreateObjectStatement::CreateObjectStatement(SiftExecEnv* env, id_d object_id_d,
                                             ObjectSpec* spec)
    : Statement(env), m_object_id_d(object_id_d), m_pSpec(spec) {}

CreateObjectStatement::~CreateObjectStatement() = default;

bool CreateObjectStatement::buildFeatureValues() {
  return buildFeatureEnv(m_pEnv, m_features, m_feature_env, m_pSpec.get());
}

void CreateObjectStatement::weed(bool& ok) {
  m_pSpec->weedFeatureAssignments(m_pEnv, ok);
  // The type name is looked at only when the assignments passed, so the second check cannot run
  // over the first one's refusal.
  if (ok) {
    m_pSpec->weedObjectTypeName(m_pEnv, ok);
  }
}

bool CreateObjectStatement::symbol(bool& ok) {
  StrataDB* db = m_pEnv->m_pDB;
  // NIL means that no id_d was written and exec will draw one. A written id_d is checked early, so
  // that a clash is reported as an error in the statement before the other lookups are made.
  if (m_object_id_d != NIL) {
    bool exists = false;
    id_d object_type_id = NIL;
    if (!db->objectID_DExists(m_object_id_d, exists, object_type_id)) {
      return false;
    }
    if (exists) {
      appendError(m_pEnv, objectExistsAlready(m_object_id_d));
      ok = false;
      return true;
    }
  }
  if (!m_pSpec->symbolObjectTypeExists(m_pEnv, ok)) {
    return false;
  }
  if (!ok) {
    appendError(m_pEnv, typeDoesNotExist(m_pSpec->getObjectTypeName()));
    return true;
  }
  // The object type id is known only after the type check above. The features must be fetched
  // before the environment is built, because buildFeatureValues() reads m_features.
  if (!db->getFeaturesForObjectType(m_pSpec->getObjectTypeId(), m_features) ||
      !buildFeatureValues()) {
    return false;
  }
  // Needs the finished environment, since the written feature names are checked against it.
  if (!m_pSpec->symbolFeaturesExist(m_pEnv, m_feature_env, ok)) {
    return false;
  }
  if (!ok) {
    return true;
  }
  // Defaults come last, once the written assignments are known to name existing features. The type
  // stage then runs on an object spec that includes them.
  if (!m_pSpec->symbolAddDefaultAssignments(m_pEnv, m_feature_env)) {
    return false;
  }
  ok = true;
  return true;
}

bool CreateObjectStatement::type(bool& ok) {
  ok = true;
  return m_pSpec->typeFeatureAssignments(m_pEnv, m_feature_env, ok);
}

bool CreateObjectStatement::monads(bool& ok) {
  // Expects m_monads to be complete: the derived classes fill it first and then call this version.
  checkRangeType(ok);
  return true;
}

void CreateObjectStatement::checkRangeType(bool& ok) {
  ok = true;
  switch (m_pSpec->getRangeType()) {
    case kMultipleRangeObjects:
      break;
    case kSingleRangeObjects: {
      // Exactly one range is allowed. The set 1 to 5 passes; 1 to 3 with 7 to 9 fails because a
      // second range follows, and an empty set fails at the first hasNext().
      SOMConstIterator it = m_monads.const_iterator();
      ok = it.hasNext();
      if (ok) {
        it.next();
        ok = !it.hasNext();
      }
      if (!ok) {
        appendError(m_pEnv, "Object type has been declared WITH SINGLE RANGE OBJECTS, yet the "
                            "monad set\ndoes not have exactly one stretch of monads.\n");
      }
      break;
    }
    case kSingleMonadObjects:
      // Emptiness is tested first, so first() and last() are asked only of a set that has monads.
      // Monad 4 alone passes, while 4 to 5 fails because its ends differ.
      ok = !m_monads.isEmpty() && m_monads.first() == m_monads.last();
      if (!ok) {
        appendError(m_pEnv, "Object type has been declared WITH SINGLE MONAD OBJECTS, yet the "
                            "monad set\ndoes not have exactly one monad.\n");
      }
      break;
  }
}

bool CreateObjectStatement::exec() {
  StrataDB* db = m_pEnv->m_pDB;
  // The id_d drawn and the object stored are one change: a refused object leaves
  // the sequence where it was.
  StatementTransaction transaction(db);
  if (m_object_id_d == NIL) {
    // The drawn id_d is written into the member, so the storing call and the result row below use
    // the same value as they would for a written one.
    if (!db->getNextObjectID_D(m_object_id_d)) {
      return false;
    }
  } else {
    // Later id_ds are drawn above the written one. Asked again here, in the
    // transaction that stores the object: another connection may have taken the
    // id_d since the symbol stage.
    id_d in_use = NIL;
    // in_use starts as NIL and stays so when the id_d is free; any other value names the id_d that
    // is taken.
    if (!db->claimObjectID_Ds({m_object_id_d}, in_use)) {
      return false;
    }
    if (in_use != NIL) {
      appendError(m_pEnv, objectExistsAlready(in_use));
      return false;
    }
  }
  std::list<FeatureInfo> values;
  // Turns the checked assignments, defaults included, into the values the storage layer takes.
  // Like the other early returns here, a failure leaves before commit().
  if (!m_pSpec->makeFeatureInfoList(m_pEnv, m_feature_env, values)) {
    return false;
  }
  if (!db->createObject(m_object_id_d, m_pSpec->getObjectTypeName(), m_pSpec->getObjectTypeId(),
                        m_monads, m_pSpec->getRangeType(), values)) {
    return false;
  }
  if (!transaction.commit()) {
    appendError(m_pEnv, "Could not commit transaction.\n");
    return false;
  }
  // The table is made only after the commit, so an id_d is shown only for an object whose creation
  // went through.
  m_pResult = newResultTable({{"id_d", kTCID_D}});
  m_pResult->append(id_d2string(m_object_id_d));
  // Runs after the commit, so a failure here returns false with the object already stored and its
  // id_d in the result table.
  if (!m_pEnv->updateAll_m_1()) {
    appendError(m_pEnv, kAll_m_1NotUpdated);
    return false;
  }
  return true;
}

// ---- CREATE OBJECT FROM MONADS ----

CreateObjectFromMonadsStatement::CreateObjectFromMonadsStatement(SiftExecEnv* env,
                                                                 SiftMonadSetElement* monads,
                                                                 id_d object_id_d,
                                                                 ObjectSpec* spec)
    : CreateObjectStatement(env, object_id_d, spec), m_pMonads(monads) {}

CreateObjectFromMonadsStatement::~CreateObjectFromMonadsStatement() = default;

void CreateObjectFromMonadsStatement::weed(bool& ok) {
  CreateObjectStatement::weed(ok);
  // The monad set is checked only when the object spec passed, which keeps an earlier refusal in
  // ok.
  if (ok) {
    SiftMonadSetElement::weed(m_pMonads.get(), m_pEnv, true, ok);
  }
}

bool CreateObjectFromMonadsStatement::monads(bool& ok) {
  // The monads must be in m_monads before the base stage, which checks their shape against the
  // range type.
  m_pMonads->addToSetOfMonads(m_monads);
  return CreateObjectStatement::monads(ok);
}

// ---- CREATE OBJECT FROM ID_DS ----

CreateObjectFromID_DsStatement::CreateObjectFromID_DsStatement(SiftExecEnv* env, ID_D* id_ds,
                                                               id_d object_id_d,
                                                               ObjectSpec* spec)
    : CreateObjectStatement(env, object_id_d, spec), m_pID_Ds(id_ds) {}

CreateObjectFromID_DsStatement::~CreateObjectFromID_DsStatement() = default;

void CreateObjectFromID_DsStatement::weed(bool& ok) {
  CreateObjectStatement::weed(ok);
  if (ok) {
    m_pID_Ds->weed(m_pEnv, ok);
  }
}

bool CreateObjectFromID_DsStatement::symbol(bool& ok) {
  if (!CreateObjectStatement::symbol(ok)) {
    return false;
  }
  // If the base stage refused the statement, this returns true at once with ok still false: the
  // database worked, and the id_ds are not looked up.
  return !ok || m_pID_Ds->symbolObjectsExist(m_pEnv, ok);
}

bool CreateObjectFromID_DsStatement::monads(bool& ok) {
  // The new object gets the union of the monads of the objects listed. Objects at 1 to 3 and 3 to
  // 6 give the single range 1 to 6, but 1 to 3 and 7 to 9 give two, which the base stage refuses
  // for a type with single range objects.
  for (const ID_D* item = m_pID_Ds.get(); item != nullptr; item = item->getNext()) {
    SetOfMonads monads;
    if (!m_pEnv->m_pDB->getMonadsFromID_D(item->getID_D(), item->getObjectTypeId(), monads)) {
      return false;
    }
    m_monads.unionWith(monads);
  }
  return CreateObjectStatement::monads(ok);
}

// ---- CREATE OBJECTS ----

CreateObjectsStatement::CreateObjectsStatement(SiftExecEnv* env, std::string* object_type_name,
                                               WrittenObjects* objects)
    : Statement(env), m_pObjects(objects), m_pObjectTypeName(object_type_name),
      m_object_type_id(NIL), m_range_type(kMultipleRangeObjects) {}

// Wraps a single chain in a WrittenObjects of its own, so both ways of building the statement go
// through the same stages.
CreateObjectsStatement::CreateObjectsStatement(SiftExecEnv* env, std::string* object_type_name,
                                               ObjectSpecNoOT* objects)
    : CreateObjectsStatement(env, object_type_name, new WrittenObjects()) {
  m_pObjects->addChain(objects);
}

CreateObjectsStatement::~CreateObjectsStatement() = default;

void CreateObjectsStatement::weed(bool& ok) {
  ok = true;
  m_pObjects->weed(m_pEnv, ok);
}

bool CreateObjectsStatement::symbol(bool& ok) {
  eMonadUniquenessType uniqueness = kNonUniqueMonads;
  if (!ObjectSpecNoOT::symbolObjectTypeExists(m_pEnv, *m_pObjectTypeName, m_object_type_id,
                                              ok, m_range_type, uniqueness)) {
    return false;
  }
  if (!ok) {
    appendError(m_pEnv, typeDoesNotExist(*m_pObjectTypeName));
    return true;
  }
  if (!m_pEnv->m_pDB->getFeaturesForObjectType(m_object_type_id, m_features)) {
    return false;
  }
  // Computed features are removed from the member itself, because exec passes m_features to the
  // storage layer along with the objects. A feature's place in the list then equals its index in
  // the environment, as buildFeatureEnv() numbers the stored features in list order.
  m_features.remove_if([](const FeatureInfo& feature) { return feature.getIsComputed(); });
  if (!buildFeatureEnv(m_pEnv, m_features, m_feature_env, nullptr)) {
    return false;
  }
  // Takes the place of the spec argument left null above and must come before the symbol check of
  // the objects, which uses the environment.
  m_pObjects->resolveFeatureIndices(m_feature_env);
  return m_pObjects->symbol(m_pEnv, *m_pObjectTypeName, m_feature_env, ok);
}

bool CreateObjectsStatement::type(bool& ok) {
  ok = true;
  return m_pObjects->type(m_pEnv, m_feature_env, ok);
}

bool CreateObjectsStatement::monads(bool& ok) {
  ok = true;
  // The range type was found by symbol, so a wrong monad set in one of the objects is caught
  // before anything is written.
  return m_pObjects->monads(m_pEnv, m_range_type, ok);
}

bool CreateObjectsStatement::exec() {
  StrataDB* db = m_pEnv->m_pDB;
  // Made before the work starts, unlike for a single object, because the failure paths also report
  // an object count.
  m_pResult = newResultTable({{"object_count", kTCInteger}});
  StatementTransaction transaction(db);
  // All the id_ds are drawn ahead of the first batch and inside the transaction, so aborting takes
  // the drawing back with it.
  if (!m_pObjects->drawID_Ds(m_pEnv)) {
    appendError(m_pEnv, "Something went wrong while making list of objects to create.\n");
    transaction.abort();
    m_pResult->append("0");
    return false;
  }
  // The objects go to the storage layer in batches, each made just before it is
  // written, so that only one batch of instance objects is in memory at a time.
  int32_t count = 0;
  const bool written = m_pObjects->writeInBatches(
      m_feature_env, [&](const std::list<InstObject*>& objects) {
        // m_features goes with every batch, and count is declared outside the lambda so that it is
        // still there for the result table after the last one.
        return db->createObjects(*m_pObjectTypeName, m_object_type_id, m_features, objects,
                                 m_range_type, count);
      });
  if (!written) {
    appendError(m_pEnv, "Something went wrong while creating objects. Some objects may have "
                        "been\ncreated.  Be sure to check the object count in the result "
                        "table.\n");
    // If this statement began the transaction, aborting removes the batches already written, so
    // the count goes back to 0. If an outer transaction was running, those batches are not undone
    // here, and the table shows the count as it stood.
    if (transaction.began()) {
      transaction.abort();
      count = 0;
    }
    m_pResult->append(long2string(count));
    return false;
  }
  if (!transaction.commit()) {
    appendError(m_pEnv, "Could not commit transaction.\n");
    // Without the commit none of the objects counts as created, so the table says 0 whatever count
    // holds.
    m_pResult->append("0");
    return false;
  }
  m_pResult->append(long2string(count));
  // The objects are committed and counted by now; a failure here makes the statement return false
  // but leaves both as they are.
  if (!m_pEnv->updateAll_m_1()) {
    appendError(m_pEnv, kAll_m_1NotUpdated);
    return false;
  }
  return true;
}
