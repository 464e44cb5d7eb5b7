// The checks and evaluations of the statement clauses that carry monads and id_ds:
// MONAD SET CALCULATION, id_d lists (the statements use them as sets of id_ds) and
// WITH MAX RANGE.
#include <vector>

#include "sift_statement_clauses.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_chain.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

namespace {

// Checks and evaluates the clauses that deal in monads and id_ds. Operand chains and id_d lists
// are processed in written order and stop at the first item that fails. Id_d lists note each
// object's type in the symbol step for the comparison that follows. A maximum range goes through
// symbol, type and monads in that order, after which m_max_range holds the length whether the
// statement gave a number or an object type.
const char kSource[] = "sift_helper_classes";

void appendError(SiftExecEnv* env, const std::string& text) { env->m_pError->appendError(text); }

}  // namespace

// ---- MONAD SET CALCULATION ----

const SiftMonadSetElement* MonadSetChainElement::getSet() const {
  // exec and weed use the result without a test of their own. The set stays owned by this element.
  if (!m_pSet) {
    STRATOS_THROW(StratosException, kSource, "m_set was 0");
  }
  return m_pSet.get();
}

// Weeds each operand's elements, which exec later adds to sets; the first bad operand ends the
// check.
void MonadSetChainElement::weed(SiftExecEnv* env, bool& ok) {
  for (MonadSetChainElement* operand : chainInWrittenOrder(this, &MonadSetChainElement::m_next)) {
    SiftMonadSetElement::weed(operand->getSet(), env, true, ok);
    if (!ok) {
      return;
    }
  }
}

// Works strictly from left to right, with no operator taking precedence. {1-5} UNION {8} INTERSECT
// {4-8} first gives {1-5, 8} and then {4-5, 8}. result should come in empty, as the first operand
// is added to it.
void MonadSetChainElement::exec(SetOfMonads& result) const {
  std::vector<const MonadSetChainElement*> operands =
      chainInWrittenOrder(this, &MonadSetChainElement::m_next);
  // The chain contains at least this element, so front() is valid. The first operand's operation
  // is not looked at.
  operands.front()->getSet()->addToSetOfMonads(result);
  for (size_t i = 1; i < operands.size(); ++i) {
    // Declared inside the loop because addToSetOfMonads adds to what is there; a shared set would
    // carry earlier operands along.
    SetOfMonads operand;
    operands[i]->getSet()->addToSetOfMonads(operand);
    switch (operands[i]->m_operation) {
      case kSOUnion:
        result.unionWith(operand);
        break;
      case kSOIntersect:
        result = SetOfMonads::intersect(result, operand);
        break;
      case kSODifference:
        result.difference(operand);
        break;
      case kSONone:
        // Only the first operand may be without an operator, and the loop starts after it.
        STRATOS_THROW(StratosException, kSource, "kSONone found");
      default:
        STRATOS_THROW(StratosException, kSource, "Unknown operator");
    }
  }
}

// ---- id_d lists ----

void ID_D::weed(SiftExecEnv* env, bool& ok) {
  for (ID_D* item : chainInWrittenOrder(this, &ID_D::m_next)) {
    ok = item->m_id_d != NIL;
    if (!ok) {
      appendError(env, "Cannot have NIL in the list of id_ds.\n");
      return;
    }
  }
}

// Records the object type of each id_d as well as checking that it exists; typeAllSameObjectType
// compares these types afterwards.
bool ID_D::symbolObjectsExist(SiftExecEnv* env, bool& ok) {
  for (ID_D* item : chainInWrittenOrder(this, &ID_D::m_next)) {
    bool exists = false;
    if (!env->m_pDB->objectID_DExists(item->m_id_d, exists, item->m_object_type_id)) {
      return false;
    }
    ok = exists;
    if (!ok) {
      appendError(env, "Object with id_d " + long2string(item->m_id_d) + " does not exist.\n");
      return true;
    }
  }
  return true;
}

bool ID_D::symbolObjectsExistInObjectType(SiftExecEnv* env, const std::string& object_type_name,
                                          id_d object_type_id, bool& ok) {
  for (ID_D* item : chainInWrittenOrder(this, &ID_D::m_next)) {
    bool exists = false;
    if (!env->m_pDB->objectID_DExistsInType(item->m_id_d, object_type_name, exists)) {
      return false;
    }
    ok = exists;
    if (!ok) {
      appendError(env, "Object with id_d " + long2string(item->m_id_d) +
                           " does not exist in object type " + object_type_name + ".\n");
      return true;
    }
    // Stored only once the object is known to be in the type, so the items from a failing one
    // onwards keep their old value.
    item->m_object_type_id = object_type_id;
  }
  return true;
}

// Needs one of the symbol steps to have filled in the types. Against type 4, items of types 4, 4
// and 7 fail at the third with a single message.
void ID_D::typeAllSameObjectType(SiftExecEnv* env, id_d object_type_id, bool& ok) {
  for (ID_D* item : chainInWrittenOrder(this, &ID_D::m_next)) {
    ok = item->m_object_type_id == object_type_id;
    if (!ok) {
      appendError(env, "Objects in id_d list are not all of the same type.\n");
      return;
    }
  }
}

// ---- WITH MAX RANGE ----

MaxRange::MaxRange(int32_t max_range)
    : m_max_range(max_range), m_object_type_id(0), m_range_type(kMultipleRangeObjects),
      m_uniqueness(kNonUniqueMonads), m_feature_type(0) {}

// Takes over both strings, copies them and frees them. They are dereferenced at once, so neither
// may be null.
MaxRange::MaxRange(std::string* object_type_name, std::string* feature_name)
    : m_max_range(0), m_object_type_name(*object_type_name), m_feature_name(*feature_name),
      m_object_type_id(0), m_range_type(kMultipleRangeObjects), m_uniqueness(kNonUniqueMonads),
      m_feature_type(0) {
  delete object_type_name;
  delete feature_name;
}

MaxRange::~MaxRange() = default;

void MaxRange::weed(SiftExecEnv*, bool& ok) { ok = true; }

bool MaxRange::symbol(SiftExecEnv* env, bool& ok) {
  if (isNumber()) {
    // A plain number has no feature to look up, so it is given the type that the later check
    // expects.
    m_feature_type = kFeatureKindSetOfMonads;
    ok = true;
    return true;
  }
  bool exists = false;
  // Also fetches the range type of the object type, which monads passes on when it asks for the
  // largest length.
  if (!env->m_pDB->objectTypeExists(m_object_type_name, exists, m_object_type_id, m_range_type,
                                    m_uniqueness)) {
    appendError(env, "DB error checking existence of object type name '" + m_object_type_name +
                         "'.\n");
    return false;
  }
  if (!exists) {
    appendError(env, "Object type name '" + m_object_type_name + "' does not exist.\n");
    ok = false;
    return true;
  }
  // The comparison ignores case, so MONADS and Monads are accepted too.
  if (strcmp_nocase(m_feature_name, "monads") == 0) {
    m_feature_type = kFeatureKindSetOfMonads;
    ok = true;
  } else {
    m_feature_type = 0;
    ok = false;
    appendError(env, "On the WITH MAX RANGE clause, the feature " + m_feature_name +
                         "\nis not 'monads'. Other monad sets have not yet been implemented.\n");
  }
  return true;
}

bool MaxRange::type(SiftExecEnv* env, bool& ok) {
  ok = isNumber() || m_feature_type == kFeatureKindSetOfMonads;
  if (!ok) {
    appendError(env, "On the WITH MAX RANGE clause, the feature " + m_feature_name +
                         "\nis not of type 'SET OF MONADS'.\n");
  }
  return true;
}

// Turns the object type form into a number. m_max_range is 0 until then; if the longest object of
// the type has length 12, it becomes 12. A number given in the statement is kept.
bool MaxRange::monads(SiftExecEnv* env, bool& ok) {
  if (isNumber()) {
    ok = true;
    return true;
  }
  if (!env->m_pDB->getLargestObjectLength(m_object_type_name, m_range_type, m_max_range)) {
    appendError(env, "Could not get largest object length for feature 'monads' on\nobject type "
                     "name '" +
                         m_object_type_name + "' .\n");
    return false;
  }
  ok = true;
  return true;
}

// Nothing is left to do, since monads has already settled the range; ok is not touched.
bool MaxRange::exec(SiftExecEnv*, bool&) { return true; }
