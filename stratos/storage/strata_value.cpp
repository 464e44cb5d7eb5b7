// Feature values: construction and deep copies, accessors, text forms and the
// comparison of two values under an operator.
#include "stratos/storage/strata_value.h"

#include "stratos/common/stratos_exception.h"
#include "stratos/storage/enum_const_cache.h"
#include "stratos/storage/infos.h"
#include "stratos/storage/monads.h"
#include "stratos/storage/string_func.h"
#include "stratos/storage/string_list.h"

namespace {

// Holds one feature value as a kind tag beside a union, copies it deeply, renders it as text and
// compares it with another value. The tag says which union member is live, so code looks at it
// before touching the payload. Strings, lists and sets sit on the heap and are freed by release,
// except a string marked as shared. A comparison is routed by the kind of the left value; the
// chosen helper then checks the operator and the right-hand kind, and throws StratosException for
// a pairing it does not support.
bool isScalar(eEVkind kind) { return kind == kEVInt || kind == kEVEnum || kind == kEVID_D; }

bool isList(eEVkind kind) { return kind == kEVListOfInteger || kind == kEVListOfID_D; }

// A null list holds nothing.
bool listHolds(const IntegerList* list, int32_t number) {
  if (list == nullptr) {
    return false;
  }
  for (const ParserListNode<int32_t>* node = list->head; node != nullptr; node = node->next) {
    if (node->value == number) {
      return true;
    }
  }
  return false;
}

// Same length, same numbers in the same order; a null list counts as empty.
bool listsEqual(const IntegerList* a, const IntegerList* b) {
  const ParserListNode<int32_t>* x = a == nullptr ? nullptr : a->head;
  const ParserListNode<int32_t>* y = b == nullptr ? nullptr : b->head;
  while (x != nullptr && y != nullptr) {
    if (x->value != y->value) {
      return false;
    }
    x = x->next;
    y = y->next;
  }
  // Both must have run out together: for 1 2 against 1 2 3 the loop stops with x null and y at 3,
  // so the lists differ.
  return x == nullptr && y == nullptr;
}

// Operators 0 to 5 applied to the three-way result of a comparison.
bool applyOrdering(int order, eComparisonOp op) {
  switch (op) {
    case kEqual:
      return order == 0;
    case kLessThan:
      return order < 0;
    case kGreaterThan:
      return order > 0;
    case kNotEqual:
      return order != 0;
    case kLessThanOrEqual:
      return order <= 0;
    default:  // kGreaterThanOrEqual; the callers pass nothing else
      return order >= 0;
  }
}

// Relies on the six ordering operators being numbered without gaps. This guard is what lets the
// default branch of applyOrdering stand for kGreaterThanOrEqual.
bool isOrdering(eComparisonOp op) { return op >= kEqual && op <= kGreaterThanOrEqual; }

// The name of the constant with value in the enumeration enum_id, or the value in decimal.
std::string enumConstName(EnumConstCache* cache, int32_t enum_id, int32_t value) {
  // A missing cache and an unknown constant end the same way, with the number as text, so a caller
  // gets something printable in both cases.
  const EnumConstInfo* info = cache == nullptr ? nullptr : cache->find(enum_id, value);
  return info == nullptr ? long2string(value) : info->getName();
}

}  // namespace

void StrataValue::throwNotScalar() {
  STRATOS_THROW_AT(StratosException, "strata_value", 57, "Unknown eEVkind");
}

StrataValue::StrataValue(const std::string& text) : m_kind(kEVString), m_shared(false) {
  m_u.m_pString = new std::string(text);
}

StrataValue::StrataValue(eEVkind kind, IntegerList* list) : m_kind(kind), m_shared(false) {
  if (!isList(kind)) {
    // The destructor does not run for a constructor that throws, so the list has to be freed here.
    // The caller hands over ownership whether or not the kind is accepted.
    delete list;
    STRATOS_THROW_AT(StratosException, "strata_value", 64,
                     "kind is neither EVListOfInteger nor EVListOfID_D");
  }
  m_u.m_pList = list;
}

StrataValue::StrataValue(const SetOfMonads& som) : m_kind(kEVSetOfMonads), m_shared(false) {
  m_u.m_pSOM = new SetOfMonads(som);
}

StrataValue::StrataValue(const StrataValue& other) : m_kind(kEVInt), m_shared(false) {
  // Starts as a plain integer zero, a state with nothing to free, until copyFrom has built the
  // real payload.
  m_u.m_int = 0;
  copyFrom(other);
}

StrataValue& StrataValue::operator=(const StrataValue& other) {
  if (this != &other) {
    // Copied first, so that a failing copy leaves this value as it was.
    StrataValue copy(other);
    // The old payload must go before m_u is overwritten, or its pointer would be lost.
    release();
    m_kind = copy.m_kind;
    m_u = copy.m_u;
    // copyFrom allocated a fresh string, so this value owns its text even when the source was
    // shared.
    m_shared = false;
    copy.m_kind = kEVInt;  // the payload now belongs to this value
  }
  return *this;
}

StrataValue::~StrataValue() { release(); }

// Overwrites the union without freeing it, so it may be called just on a value that owns nothing
// yet. The source's shared mark is not carried over, because strings, lists and sets are
// duplicated here.
void StrataValue::copyFrom(const StrataValue& other) {
  switch (other.m_kind) {
    case kEVInt:
    case kEVEnum:
    case kEVID_D:
      m_u.m_int = other.m_u.m_int;
      break;
    case kEVString:
      m_u.m_pString = new std::string(*other.m_u.m_pString);
      break;
    case kEVListOfInteger:
    case kEVListOfID_D:
      // A null list stays null; the rest of the code treats it as an empty one.
      m_u.m_pList = other.m_u.m_pList == nullptr ? nullptr : new IntegerList(*other.m_u.m_pList);
      break;
    case kEVSetOfMonads:
      m_u.m_pSOM = new SetOfMonads(*other.m_u.m_pSOM);
      break;
    default:
      STRATOS_THROW_AT(StratosException, "strata_value", 349, "Unknown eEVKind");
  }
  // Set last, so that an allocation that throws does not leave the tag naming a payload that was
  // never made.
  m_kind = other.m_kind;
}

void StrataValue::release() {
  // The constructors admit no other kind, so there is nothing to report here.
  switch (m_kind) {
    case kEVString:
      // A shared string belongs to someone else and is merely forgotten here. The mark is not
      // consulted for lists and sets, which are deleted regardless.
      if (!m_shared) {
        delete m_u.m_pString;
      }
      break;
    case kEVListOfInteger:
    case kEVListOfID_D:
      delete m_u.m_pList;
      break;
    case kEVSetOfMonads:
      delete m_u.m_pSOM;
      break;
    default:
      break;
  }
  // Back to integer zero, so a second release finds nothing to delete.
  m_kind = kEVInt;
  m_shared = false;
  m_u.m_int = 0;
}

SetOfMonads StrataValue::getSOM() const {
  if (m_kind != kEVSetOfMonads) {
    STRATOS_THROW_AT(StratosException, "strata_value", 120,
                     "StrataValue::getSOM() called when the StrataValue is not a set of monads.");
  }
  // Hands out a copy, so changes the caller makes to it do not reach this value.
  return *m_u.m_pSOM;
}

const std::string& StrataValue::getString() const {
  if (m_kind != kEVString) {
    STRATOS_THROW_AT(StratosException, "strata_value", 126,
                     "StrataValue::getString() called when the StrataValue is not a string.");
  }
  // The reference is good until this value is assigned to or destroyed.
  return *m_u.m_pString;
}

// The list stays owned by this value: the caller must not delete it, nor use it after the value is
// assigned to or destroyed. The result can be null, since the constructor accepts a null list.
IntegerList* StrataValue::getIntegerList() const {
  if (!isList(m_kind)) {
    STRATOS_THROW_AT(StratosException, "strata_value", 134,
                     "StrataValue::getIntegerList() called when the StrataValue is neither a "
                     "list of integer, nor a list of ID_D.");
  }
  return m_u.m_pList;
}

std::string StrataValue::toString() const {
  switch (m_kind) {
    case kEVInt:
    case kEVEnum:
    case kEVID_D:
      return long2string(m_u.m_int);
    case kEVString:
      return *m_u.m_pString;
    case kEVListOfInteger:
    case kEVListOfID_D:
      return m_u.m_pList == nullptr ? std::string() : m_u.m_pList->getDelimitedString(" ");
    case kEVSetOfMonads:
      return m_u.m_pSOM->toString();
    default:
      STRATOS_THROW_AT(StratosException, "strata_value", 276, "Unknown kEVKind");
  }
}

std::string StrataValue::getAsString(FEATURE_TYPE type, EnumConstCache* cache) const {
  // The type number carries two things, a kind and the id of the enumeration, which are taken
  // apart here.
  const FEATURE_TYPE kind = featureKind(type);
  const id_d enum_id = typeIDOf(type);
  if (kind == kFeatureKindEnum && m_kind == kEVEnum) {
    return enumConstName(cache, enum_id, m_u.m_int);
  }
  if (kind == kFeatureKindListOfEnum && m_kind == kEVListOfInteger) {
    // Names are set off by blanks on both sides, so constants red and green give " red green ". An
    // empty or null list gives two blanks.
    std::string out(" ");
    if (m_u.m_pList != nullptr) {
      for (const ParserListNode<int32_t>* node = m_u.m_pList->head; node != nullptr;
           node = node->next) {
        if (node != m_u.m_pList->head) {
          out += ' ';
        }
        out += enumConstName(cache, enum_id, node->value);
      }
    }
    out += ' ';
    return out;
  }
  // Also reached when the declared type and the stored kind disagree; an enumeration constant then
  // appears as its number.
  return toString();
}

// The two sides are not interchangeable: an integer on the left accepts kIn with a list on the
// right, but not kHas.
bool StrataValue::compare(const StrataValue& other, eComparisonOp op) const {
  switch (m_kind) {
    case kEVInt:
    case kEVEnum:
    case kEVID_D:
      return compareScalar(other, op);
    case kEVString:
      return compareString(other, op);
    case kEVListOfInteger:
    case kEVListOfID_D:
      return compareList(other, op);
    case kEVSetOfMonads:
      return compareSOM(other, op);
    default:
      STRATOS_THROW_AT(StratosException, "strata_value", 113, "Unknown eEVKind");
  }
}

bool StrataValue::compareScalar(const StrataValue& other, eComparisonOp op) const {
  if (isList(other.m_kind)) {
    if (op != kIn) {
      STRATOS_THROW_AT(StratosException, "strata_value", 163, "operator is not kIn");
    }
    // With 3 on the left and the list 1 3 5 on the right, kIn is true.
    return listHolds(other.m_u.m_pList, m_u.m_int);
  }
  if (other.m_kind == kEVSetOfMonads) {
    if (op != kIn) {
      STRATOS_THROW_AT(StratosException, "strata_value", 166, "operator is not kIn");
    }
    // Enumeration constants and ID_D values are stored as integers too, but they are not monads,
    // so they are refused.
    if (m_kind != kEVInt) {
      STRATOS_THROW(StratosException, "strata_value",
                    "Other must be an atomic value of Int, or a set of monads.");
    }
    return other.m_u.m_pSOM->isMemberOf(m_u.m_int);
  }
  if (other.m_kind == kEVString) {
    STRATOS_THROW_AT(StratosException, "strata_value", 182, "kind is string");
  }
  // From here on the other value is a scalar as well. Their kinds are not compared, so an
  // enumeration constant of value 2 equals the integer 2.
  if (!isOrdering(op)) {
    STRATOS_THROW_AT(StratosException, "strata_value", 208, "Unknown eEVKind");
  }
  // Compared rather than subtracted, because the difference of two distant 32-bit numbers can
  // overflow.
  int order = m_u.m_int < other.m_u.m_int ? -1 : (m_u.m_int > other.m_u.m_int ? 1 : 0);
  return applyOrdering(order, op);
}

bool StrataValue::compareString(const StrataValue& other, eComparisonOp op) const {
  if (other.m_kind != kEVString) {
    STRATOS_THROW_AT(StratosException, "strata_value", 221, "Kind is not EVString");
  }
  if (!isOrdering(op)) {
    STRATOS_THROW_AT(StratosException, "strata_value", 246, "Unknown operator");
  }
  // std::string compares bytes as unsigned char, the shorter text first on a tie.
  int order = m_u.m_pString->compare(*other.m_u.m_pString);
  return applyOrdering(order, op);
}

bool StrataValue::compareList(const StrataValue& other, eComparisonOp op) const {
  if (op != kEqual && op != kIn && op != kHas) {
    STRATOS_THROW_AT(StratosException, "strata_value", 399,
                     "Op is neither kHas nor kIn, nor kEqual");
  }
  // The two list kinds may be mixed: a list of ID_D equals a list of integers that has the same
  // numbers in the same order.
  if (op == kEqual && isList(other.m_kind)) {
    return listsEqual(m_u.m_pList, other.m_u.m_pList);
  }
  // kIn and kHas share this path; both ask whether this list contains the other value.
  if (op != kEqual && isScalar(other.m_kind)) {
    return listHolds(m_u.m_pList, other.m_u.m_int);
  }
  // Reached by kEqual against something other than a list, and by kIn or kHas against something
  // other than a scalar.
  STRATOS_THROW_AT(StratosException, "strata_value", 412,
                   "Other must be an atomic value of either Int, ID_D or Enum type");
}

bool StrataValue::compareSOM(const StrataValue& other, eComparisonOp op) const {
  if (op != kEqual && op != kIn && op != kHas) {
    STRATOS_THROW_AT(StratosException, "strata_value", 475,
                     "Op is neither kHas nor kIn nor kEqual");
  }
  if (op == kEqual && other.m_kind == kEVSetOfMonads) {
    return *m_u.m_pSOM == *other.m_u.m_pSOM;
  }
  // Narrower than the list case: the member looked for must be a plain integer, so an ID_D or
  // enumeration constant ends in the exception below.
  if (op != kEqual && other.m_kind == kEVInt) {
    return m_u.m_pSOM->isMemberOf(other.m_u.m_int);
  }
  STRATOS_THROW_AT(StratosException, "strata_value", 484,
                   "Other must be an atomic value of Int, or a set of monads.");
}
