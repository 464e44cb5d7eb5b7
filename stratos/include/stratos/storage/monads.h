// Sets of monads: the value type behind the monads of every object, named monad
// sets and set-valued features. SetOfMonads keeps its ranges in a list, FastSetOfMonads
// in a map keyed by first monad for logarithmic lookups. Both have the set algebra
// of topographic matching; SetOfMonads also has the compact text form the database
// stores, the readable text form and the XML and JSON output forms.
//
// Monads are signed 32-bit. Arithmetic on them never overflows: neighbour tests are
// done in 64 bits, the compact text form wraps in 32 bits.
#ifndef MONADS_H_
#define MONADS_H_

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "stratos/common/stratos_types.h"
#include "stratos/storage/llist.h"

class StrataOutput;

// One range first..last of monads. Invariant: first <= last.
class MonadSetElement {
 public:
  // Throws BadMonadsException when first > last.
  MonadSetElement(monad_m first, monad_m last);

  monad_m first() const { return m_first; }
  monad_m last() const { return m_last; }

  // Whether the two ranges share a monad.
  bool overlap(const MonadSetElement& other) const {
    return m_last >= other.m_first && m_first <= other.m_last;
  }

  bool operator==(const MonadSetElement& other) const {
    return m_first == other.m_first && m_last == other.m_last;
  }

  // An empty "mse" element with the attributes first and last, on a new line.
  void printXML(StrataOutput* pOut) const;
  // An object with the members first and last.
  void printJSON(StrataOutput* pOut) const;

 private:
  friend class SetOfMonads;
  friend class FastSetOfMonads;

  monad_m m_first;
  monad_m m_last;
};

typedef LVlistConstIterator<MonadSetElement> SOMConstIterator;

class FastSetOfMonads;

// A set of monads held as ascending ranges. Invariants: the ranges are sorted, and
// between two neighbours lies at least one monad outside the set (next.first >=
// previous.last + 2); first() and last() are the first range's first and the last
// range's last, MAX_MONAD and 0 when the set is empty. Copies are deep.
class SetOfMonads {
 public:
  SetOfMonads() : m_first(MAX_MONAD), m_last(0) {}
  // Throws BadMonadsException when first > last.
  SetOfMonads(monad_m first, monad_m last);
  explicit SetOfMonads(const std::string& compact);
  explicit SetOfMonads(const FastSetOfMonads& other);

  void clear();

  // Changes; each keeps the invariants. A range with first > last throws
  // BadMonadsException and leaves the set as it was.
  void add(monad_m monad);
  void add(monad_m first, monad_m last);
  void addMSE(const MonadSetElement& range);
  void removeMSE(monad_m first, monad_m last);
  // Makes the set the one range first..last, in the room of its range where it has
  // one, so that a set made one range after another allocates once.
  void assignRange(monad_m first, monad_m last);
  void unionWith(const SetOfMonads& other);
  void difference(const SetOfMonads& other);

  monad_m first() const { return m_first; }
  monad_m last() const { return m_last; }
  bool isEmpty() const { return m_ranges.isEmpty(); }

  bool isMemberOf(monad_m monad) const;
  // Membership with a caller-held iterator over the ranges that moves forward between
  // calls, so that a scan of ascending monads costs one pass over the ranges.
  bool isMemberOf(monad_m monad, SOMConstIterator& hint) const;
  // The number of monads, taken in 32 bits (exact for monads within 0..MAX_MONAD).
  int32_t getCardinality() const;
  // When Sm is the first monad of a gap between two ranges, sets m to the gap's last
  // monad and returns true.
  bool gapExists(monad_m Sm, monad_m& m) const;
  // The first range whose last monad is at least m (at no range when there is
  // none), found by moving a caller-held iterator from where it stands, either way;
  // it is left near there for the next call, so that lookups of ascending monads
  // take one pass over the ranges. REQUIRES: hint is over this set's ranges as they
  // are, or at no range.
  SOMConstIterator rangeReaching(monad_m m, SOMConstIterator& hint) const;
  // gapExists with a hint as rangeReaching takes one.
  bool gapExists(monad_m Sm, monad_m& m, SOMConstIterator& hint) const;
  // The gaps between neighbouring ranges.
  SetOfMonads getGaps() const;
  // A copy in which gaps of at most n - 1 missing monads are filled.
  SetOfMonads fillGaps(int32_t n) const;
  static SetOfMonads intersect(const SetOfMonads& a, const SetOfMonads& b);
  static bool overlap(const SetOfMonads& a, const SetOfMonads& b);
  bool part_of(const SetOfMonads& other) const;
  // Whether first() is a member of other.
  bool starts_in(const SetOfMonads& other) const;
  bool operator==(const SetOfMonads& other) const;

  // The ranges in ascending order.
  SOMConstIterator const_iterator() const { return m_ranges.const_iterator(); }
  // Appends every monad of the set in ascending order.
  void getMonadList(std::list<monad_m>& monads) const;

  // Text forms. fromCompactString adds to the set; fromString replaces it.
  std::string toCompactString() const;
  void fromCompactString(const std::string& compact);
  std::string toString() const;
  void fromString(const std::string& text);

  void printXML(StrataOutput* pOut) const;
  void printJSON(StrataOutput* pOut) const;

 private:
  friend class SOMConstMonadIterator;

  void updateBounds();

  LVlist<MonadSetElement> m_ranges;
  monad_m m_first;
  monad_m m_last;
};

class FastSOMConstIterator;

// The same set held as a map from each range's first monad to the range, with the
// invariants of SetOfMonads. Membership and range overlap are logarithmic.
class FastSetOfMonads {
 public:
  typedef std::map<monad_m, MonadSetElement> RangeMap;

  FastSetOfMonads() : m_first(MAX_MONAD), m_last(0) {}
  explicit FastSetOfMonads(const SetOfMonads& other);

  void clear();

  // Throws BadMonadsException when first > last.
  void add(monad_m first, monad_m last);
  void addMSE(const MonadSetElement& range);
  void unionWith(const FastSetOfMonads& other);

  monad_m first() const { return m_first; }
  monad_m last() const { return m_last; }
  bool isEmpty() const { return m_ranges.empty(); }

  bool isMemberOf(monad_m monad) const;
  // Whether first..last shares a monad with the set. Throws BadMonadsException when
  // first > last and the range reaches into the set's bounds.
  bool overlap(monad_m first, monad_m last) const;
  FastSetOfMonads fillGaps(int32_t n) const;

  // The ranges in ascending order.
  FastSOMConstIterator const_iterator() const;

 private:
  friend class FastSOMConstIterator;
  friend bool overlap(const SetOfMonads& s, const FastSetOfMonads& t);

  RangeMap m_ranges;
  monad_m m_first;
  monad_m m_last;
};

// Whether a range of s overlaps a range of t.
bool overlap(const SetOfMonads& s, const FastSetOfMonads& t);

// The single monads of a SetOfMonads in ascending order. The set must outlive the
// iterator and stay unchanged while it is used.
class SOMConstMonadIterator {
 public:
  SOMConstMonadIterator() : m_pMother(nullptr), m_current(nullptr), m_monad(MAX_MONAD) {}
  explicit SOMConstMonadIterator(const SetOfMonads& mother);

  bool hasNext() const { return m_pMother != nullptr && m_current != nullptr; }
  // Throws StratosException when !hasNext().
  monad_m current() const;
  // Returns the current monad and moves on. Throws StratosException when !hasNext().
  monad_m next();

 private:
  const SetOfMonads* m_pMother;
  const LVlistNode<MonadSetElement>* m_current;  // null after the last monad
  monad_m m_monad;                               // MAX_MONAD after the last monad
};

// The ranges of a FastSetOfMonads in ascending order. The set must outlive the
// iterator and stay unchanged while it is used.
class FastSOMConstIterator {
 public:
  explicit FastSOMConstIterator(const FastSetOfMonads& mother)
      : m_pMother(&mother), m_hint(mother.m_ranges.begin()) {}

  bool hasNext() const { return m_hint != m_pMother->m_ranges.end(); }
  // A copy of the current range; then moves on. Throws StratosException at the end.
  MonadSetElement next();

 private:
  const FastSetOfMonads* m_pMother;
  FastSetOfMonads::RangeMap::const_iterator m_hint;
};

#endif  // MONADS_H_
