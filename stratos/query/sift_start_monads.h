// Start-monad iterators: the monads, in ascending order and each once, at which the
// topographic retrieval tries a sub-pattern. The getSMI operations of the query
// tree (sift_query.h) choose one for a sub-pattern: the first monads of the objects
// an object block has fetched, the monads of a set (the universe for an optional
// gap, the substrate for a '*' that may match nothing), the first monads of the
// substrate's gaps, or the union of several of these.
//
// Where the candidates are known objects the iterator jumps from one object's first
// monad to the next in the skip list of the block's Inst, or in the list of the
// objects that satisfy the block's constraints where it tests them itself; it never
// walks a range monad by monad.
//
// Iterators are made with new by getSMI and deleted by the caller after use.
#ifndef SIFT_START_MONADS_H_
#define SIFT_START_MONADS_H_

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sift_ffeatures_eval.h"
#include "stratos/common/stratos_types.h"
#include "stratos/query/sift_query.h"
#include "stratos/storage/general_paths.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/monads.h"

class FFeatures;
class SiftExecEnv;

// The first object of data whose first monad is not below m (the end when none):
// walked to from hint when that stands a few first monads before m, else found by a
// search of the skip list. hint is moved there.
SkipListConstIterator findObjectsFrom(const InstData& data, SkipListHint& hint, monad_m m);
// findObjectsFrom where the hint usually stands at m already: the start-monad
// iterator that found m leaves it there. On the general paths both search the skip
// list every time.
inline SkipListConstIterator findObjectsAt(const InstData& data, SkipListHint& hint, monad_m m) {
  if (hint.valid && hint.position.hasNext() && hint.position.currentFirstMonad() == m &&
      !generalPathsOnly()) {
    return hint.position;
  }
  return findObjectsFrom(data, hint, m);
}

// findOwnObjectsFrom by a binary search of own's list from entry from on, below which
// every object's first monad is below m.
size_t findOwnObjectsFarFrom(OwnObjects& own, monad_m m, size_t from);

// The first entry of own's list whose object's first monad is not below m (the
// list's size when none): walked to from own's hint when that stands a few entries
// before it, else found by a binary search. The hint is moved there.
inline size_t findOwnObjectsFrom(OwnObjects& own, monad_m m) {
  constexpr size_t kSteps = 16;
  const std::vector<const InstObject*>& list = own.list;
  size_t at = std::min(own.hint, list.size());
  if (at != 0 && list[at - 1]->first() >= m) {
    return findOwnObjectsFarFrom(own, m, 0);
  }
  // Everything before the hint starts below m: the answer lies from it on.
  const size_t stop = std::min(list.size(), at + kSteps);
  while (at < stop && list[at]->first() < m) {
    ++at;
  }
  if (at == list.size() || list[at]->first() >= m) {
    own.hint = at;
    return at;
  }
  return findOwnObjectsFarFrom(own, m, at);
}

// Lists the objects of block's Inst that satisfy constraints (which read no object
// reference), unless listed already; in the same walk those of the other blocks of
// the retrieval that share its fetch (SharedFetches) and test their own constraints.
void listOwnObjects(SiftExecEnv* env, ObjectBlock& block, FFeatures* constraints);
// Whether the block's objects are walked through the list of those that satisfy
// its constraints (listOwnObjects): where it tests constraints that read no object
// reference, and not on the general paths, which test each fetched object as they
// come to it.
bool listsOwnObjects(ObjectBlock& block, const FFeatures* constraints);

// The object blocks of one retrieval whose objects come from one fetch, found the
// first time they are asked for (the blocks hold their objects from before the
// retrieval begins), so that their lists of own objects are made in one walk. A
// retrieval started inside another (from a hook) has its own.
class SharedFetches {
 public:
  explicit SharedFetches(Blocks& blocks);
  ~SharedFetches();
  SharedFetches(const SharedFetches&) = delete;
  SharedFetches& operator=(const SharedFetches&) = delete;

  // The blocks of the current retrieval whose objects are data's, when there are
  // more than one; null otherwise.
  static const std::vector<ObjectBlock*>* sharing(const InstData* data);

 private:
  // Walks the blocks and keeps the groups of more than one.
  void group();

  static thread_local SharedFetches* t_current;

  SharedFetches* m_outer;
  Blocks* m_blocks;  // until they are grouped
  std::vector<std::pair<const InstData*, std::vector<ObjectBlock*>>> m_groups;
};

// Moves it past every object with its current first monad. REQUIRES: it.hasNext().
inline void skipFirstMonad(SkipListConstIterator& it) {
  const monad_m first = it.currentFirstMonad();
  do {
    it.next();
  } while (it.hasNext() && it.currentFirstMonad() == first);
}

class StartMonadIterator {
 public:
  // Made and dropped for every context and candidate: the memory comes from the
  // slabs of query results, and a thread keeps a few freed blocks for its next
  // iterators, so that they do not take room among the sheaf's objects there.
  static void* operator new(size_t size);
  static void operator delete(void* block, size_t size) noexcept;

  StartMonadIterator() = default;
  virtual ~StartMonadIterator();
  StartMonadIterator(const StartMonadIterator&) = delete;
  StartMonadIterator& operator=(const StartMonadIterator&) = delete;

  // The base yields nothing.
  virtual bool hasNext() const;
  // The next candidate; 0 when there is none.
  virtual monad_m next();
  // The candidate set: every monad the iterator may yield (a superset of what it
  // yields where the candidates are objects' first monads).
  virtual SetOfMonads getMonadSet() const;
  // The single range from the candidate set's first to its last monad, or the empty
  // set.
  SetOfMonads getRangeOrSet() const;
  virtual std::string getClassName() const;
};

// The universe and the substrate of a context being matched on this thread, with
// where each was last looked up (SetOfMonads::rangeReaching), from its making to its
// end; contexts inside it are made and end while it is matched. The start-monad
// iterators made for a context begin from there: a context's candidates come mostly
// in ascending order, so that in a set of many ranges they take one pass over its
// ranges, not one per iterator.
class SetHints {
 public:
  SetHints(const SetOfMonads& universe, const SetOfMonads& substrate);
  ~SetHints();
  SetHints(const SetHints&) = delete;
  SetHints& operator=(const SetHints&) = delete;

  // The hint over set's ranges of the innermost context whose universe or substrate
  // set is (the very object); null when none is.
  static SOMConstIterator* of(const SetOfMonads& set);

  const SetOfMonads& U;
  const SetOfMonads& Su;
  SOMConstIterator u_hint;   // over U's ranges
  SOMConstIterator su_hint;  // over Su's ranges

 private:
  SetHints* m_outer;
  static thread_local SetHints* t_current;
};

// rangeToWalkFrom for a set of more than one range.
const LVlistNode<MonadSetElement>* rangeFromHint(const SetOfMonads& set, monad_m m);

// A range of set from which a walk forward comes to the first range whose last monad
// is at least m, or no range where none is: that range itself, found from the hint
// of the context being matched, where set is its universe or substrate and has more
// than one range; the first range otherwise.
inline const LVlistNode<MonadSetElement>* rangeToWalkFrom(const SetOfMonads& set, monad_m m) {
  const LVlistNode<MonadSetElement>* first = set.const_iterator().node();
  return first == nullptr || first->next == nullptr ? first : rangeFromHint(set, m);
}

// Every monad of a set from a start monad on.
class MonadSetStartMonadIterator : public StartMonadIterator {
 public:
  // The candidate set is S, or with gaps_only the monads lying between S's ranges;
  // the monads below Sm are skipped (without walking them).
  MonadSetStartMonadIterator(const SetOfMonads& S, monad_m Sm, bool gaps_only);

  bool hasNext() const override { return m_range != nullptr; }
  monad_m next() override;
  SetOfMonads getMonadSet() const override { return m_candidates; }
  std::string getClassName() const override;

 private:
  SetOfMonads m_candidates;
  const LVlistNode<MonadSetElement>* m_range;  // the range of m_monad; null at the end
  monad_m m_monad;
};

// Every monad of a set that lies within lo..hi, walked from the set's ranges where
// they are, without a copy. REQUIRES: the set outlives the iterator and does not
// change.
class SetStartMonadIterator : public StartMonadIterator {
 public:
  SetStartMonadIterator(const SetOfMonads& S, monad_m lo, monad_m hi);

  bool hasNext() const override { return m_range != nullptr; }
  monad_m next() override;
  // S intersected with lo..hi.
  SetOfMonads getMonadSet() const override;
  std::string getClassName() const override;

 private:
  const SetOfMonads& m_set;
  monad_m m_lo;
  monad_m m_hi;
  const LVlistNode<MonadSetElement>* m_range;  // the range of m_monad; null at the end
  monad_m m_monad;
};

// The first monad of every gap between ranges of a set from a start monad on, found
// from the set's ranges where they are. REQUIRES: the set outlives the iterator and
// does not change.
class GapStartMonadIterator : public StartMonadIterator {
 public:
  GapStartMonadIterator(const SetOfMonads& S, monad_m Sm);

  bool hasNext() const override { return m_range != nullptr; }
  monad_m next() override;
  // The first monads of those gaps.
  SetOfMonads getMonadSet() const override;
  std::string getClassName() const override;

 private:
  const SetOfMonads& m_set;
  monad_m m_from;
  const LVlistNode<MonadSetElement>* m_range;  // the range before the next gap; null at the end
};

// The monads a start-monad iterator may yield: those of a set (none: every monad)
// that lie within lo..hi. Monads are placed against it in ascending order, which
// lets it walk the set's ranges once. REQUIRES: the set outlives the window.
class StartWindow {
 public:
  enum ePlace {
    kInside,  // the monad may be yielded
    kBefore,  // below lo or in a gap of the set: the next may be from nextInside() on
    kPast,    // beyond hi or the set's end: no later monad may be yielded
  };

  StartWindow(const SetOfMonads* within, monad_m lo, monad_m hi)
      : m_within(within),
        m_lo(lo),
        m_hi(hi),
        m_range(within != nullptr ? rangeToWalkFrom(*within, lo) : nullptr) {}

  bool isEmpty() const { return m_lo > m_hi || (m_within != nullptr && m_within->isEmpty()); }
  // The lowest monad that may be inside (of a window that is not empty).
  monad_m first() const { return m_within != nullptr ? std::max(m_lo, m_within->first()) : m_lo; }
  ePlace place(monad_m monad) {
    if (monad > m_hi) {
      return kPast;
    }
    if (monad < m_lo) {
      return kBefore;
    }
    if (m_within != nullptr) {
      while (m_range != nullptr && m_range->value.last() < monad) {
        m_range = m_range->next;
      }
      if (m_range == nullptr) {
        return kPast;
      }
      if (monad < m_range->value.first()) {
        return kBefore;
      }
    }
    return kInside;
  }
  // After kBefore: the lowest monad from which the next may be inside.
  monad_m nextInside() const {
    return m_within != nullptr && m_range != nullptr ? std::max(m_lo, m_range->value.first())
                                                     : m_lo;
  }
  // within intersected with lo..hi (or the window alone).
  SetOfMonads getMonadSet() const;

 private:
  const SetOfMonads* m_within;
  monad_m m_lo;
  monad_m m_hi;
  const LVlistNode<MonadSetElement>* m_range;  // the range of within to test next
};

// The distinct first monads of the objects of an Inst that lie within a set and a
// window lo..hi. REQUIRES: the set outlives the iterator and does not change.
class InstStartMonadIterator : public StartMonadIterator {
 public:
  // within may be null (the window alone counts). Takes ownership of inst unless its
  // data is kept alive (the objects an object block holds for a query). hint, which
  // may be null, is where the objects were last looked up; it must outlive the
  // iterator.
  InstStartMonadIterator(Inst* inst, const SetOfMonads* within, monad_m lo, monad_m hi,
                         SkipListHint* hint);
  ~InstStartMonadIterator() override;

  bool hasNext() const override { return !m_done; }
  monad_m next() override;
  // within intersected with lo..hi (or the window alone).
  SetOfMonads getMonadSet() const override;
  std::string getClassName() const override;

 private:
  // The first object whose first monad is not below m, found from the hint.
  SkipListConstIterator objectsFrom(monad_m m) const;
  // Moves to the first object from the current one whose first monad qualifies.
  void settle();

  Inst* m_inst;
  SkipListHint* m_hint;
  StartWindow m_window;
  SkipListConstIterator m_it;
  bool m_done;
};

// The distinct first monads of a block's own objects (OwnObjects) that lie within a
// set and a window lo..hi: what an InstStartMonadIterator over the block's Inst
// yields with the block's constraints required, found without a test. REQUIRES: the
// set and the block's list outlive the iterator and do not change.
class OwnObjectsStartMonadIterator : public StartMonadIterator {
 public:
  // within may be null (the window alone counts).
  OwnObjectsStartMonadIterator(OwnObjects* own, const SetOfMonads* within, monad_m lo,
                               monad_m hi);

  bool hasNext() const override { return !m_done; }
  monad_m next() override;
  // within intersected with lo..hi (or the window alone).
  SetOfMonads getMonadSet() const override;
  std::string getClassName() const override;

 private:
  // Moves to the first entry from the current one whose first monad qualifies.
  void settle();

  OwnObjects* m_own;
  StartWindow m_window;
  size_t m_at;  // the current entry of the list
  bool m_done;
};

// The ascending union, each monad once, of what several iterators yield.
class UnionStartMonadIterator : public StartMonadIterator {
 public:
  UnionStartMonadIterator() = default;

  // Takes ownership of part.
  void add(StartMonadIterator* part);

  bool hasNext() const override;
  monad_m next() override;
  // The union of the parts' candidate sets.
  SetOfMonads getMonadSet() const override;
  std::string getClassName() const override;

 private:
  // Each part with its next monad, taken from it already while it is live.
  struct Part {
    std::unique_ptr<StartMonadIterator> iterator;
    monad_m head;
    bool live;
  };
  std::vector<Part> m_parts;
};

#endif  // SIFT_START_MONADS_H_
