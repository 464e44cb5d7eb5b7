// StrataValue: the in-memory value of one feature of one object, tagged with its
// kind, as the storage layer reads it, queries compare it and the result writers
// print it. The comparison operators shared with the query tree live here too.
#ifndef STRATA_VALUE_H_
#define STRATA_VALUE_H_

#include <cstdint>
#include <string>

#include "stratos/common/stratos_types.h"

class EnumConstCache;
class IntegerList;
class SetOfMonads;

enum eEVkind : int32_t {
  kEVInt = 0,
  kEVEnum = 1,
  kEVID_D = 2,
  kEVString = 3,
  kEVListOfInteger = 4,
  kEVListOfID_D = 5,
  kEVSetOfMonads = 6
};

// 6 and 7 are the regular-expression match and non-match, which values never
// evaluate themselves.
enum eComparisonOp : int32_t {
  kEqual = 0,
  kLessThan = 1,
  kGreaterThan = 2,
  kNotEqual = 3,
  kLessThanOrEqual = 4,
  kGreaterThanOrEqual = 5,
  kTilde = 6,
  kNotTilde = 7,
  kIn = 8,
  kHas = 9
};

// A value owns its string, list or set; copies are deep. The list of a list value
// may be null (an absent list). Invariant: the kind is one of eEVkind, so every
// value can be copied, printed and destroyed. Values may be built in place in
// storage the caller provides (an arena) and destroyed there explicitly. A string
// value may instead share a text that something else keeps (SharedText).
class StrataValue {
 public:
  // Marks the constructor of a string value that reads a text it does not own.
  struct SharedText {};

  // kEVInt, kEVEnum or kEVID_D; another kind throws StratosException.
  StrataValue(eEVkind kind, int32_t value) : m_kind(kind), m_shared(false) {
    if (kind != kEVInt && kind != kEVEnum && kind != kEVID_D) {
      throwNotScalar();
    }
    m_u.m_int = value;
  }
  // A number whose kind the caller has checked to be kEVInt, kEVEnum or kEVID_D.
  struct CheckedNumber {};
  StrataValue(CheckedNumber, eEVkind kind, int32_t value) : m_kind(kind), m_shared(false) {
    m_u.m_int = value;
  }
  explicit StrataValue(const std::string& text);
  // REQUIRES: text outlives the value (an Inst keeps the texts its objects'
  // values share). A copy of the value owns a copy of the text.
  StrataValue(SharedText, const std::string* text) : m_kind(kEVString), m_shared(true) {
    m_u.m_pString = text;
  }
  // kEVListOfInteger or kEVListOfID_D; takes ownership of list (which may be null),
  // also when the kind is refused with StratosException.
  StrataValue(eEVkind kind, IntegerList* list);
  explicit StrataValue(const SetOfMonads& som);
  StrataValue(const StrataValue& other);
  StrataValue& operator=(const StrataValue& other);
  ~StrataValue();

  eEVkind getKind() const { return m_kind; }
  // Whether the value holds nothing of its own on the heap, so that leaving it
  // undestroyed loses nothing.
  bool ownsNothing() const {
    return m_kind == kEVInt || m_kind == kEVEnum || m_kind == kEVID_D ||
           (m_kind == kEVString && m_shared);
  }
  // The number of an integer, enumeration-constant or id_d value.
  // REQUIRES: the kind is kEVInt, kEVEnum or kEVID_D.
  int32_t getInt() const { return m_u.m_int; }

  // Each throws StratosException for a value of another kind.
  const std::string& getString() const;
  // The value's own list, not a copy; may be null.
  IntegerList* getIntegerList() const;
  SetOfMonads getSOM() const;

  // Numbers in decimal, a string as it is, a list as " 1 2 3 " (empty: ""), a set of
  // monads in its readable form.
  std::string toString() const;
  // Like toString, but enumeration constants (one, or a list of them) by their names
  // as cache knows them for the enumeration in type's bits 16 to 30. A constant the
  // cache does not know, or any constant when cache is null, is written in decimal.
  std::string getAsString(FEATURE_TYPE type, EnumConstCache* cache) const;

  // This value (left) op other (right). Pairings and operators that values cannot
  // evaluate throw StratosException.
  bool compare(const StrataValue& other, eComparisonOp op) const;

 private:
  [[noreturn]] static void throwNotScalar();
  // Copies other's kind and a new copy of its payload into this value, which owns nothing.
  void copyFrom(const StrataValue& other);
  // Frees the payload this value owns.
  void release();

  bool compareScalar(const StrataValue& other, eComparisonOp op) const;
  bool compareString(const StrataValue& other, eComparisonOp op) const;
  bool compareList(const StrataValue& other, eComparisonOp op) const;
  bool compareSOM(const StrataValue& other, eComparisonOp op) const;

  union Payload {
    int32_t m_int;
    const std::string* m_pString;  // owned unless m_shared
    IntegerList* m_pList;          // owned; may be null
    SetOfMonads* m_pSOM;           // owned
  } m_u;
  eEVkind m_kind;
  bool m_shared;  // the string is another's
};

#endif  // STRATA_VALUE_H_
