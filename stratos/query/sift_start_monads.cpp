// Start-monad iteration: the iterators, and the getSMI operations of the query tree
// that choose, for a sub-pattern, the monads at which the retrieval tries it.
//
// An object block's candidates are the first monads of its fetched objects, from
// the lowest monad at which an object in its relation can begin; they come from the
// skip list of its Inst, never from a walk over a range. Where a sequence begins
// with elements that may match nothing (NOTEXIST, an optional gap, a '*' that
// allows no repetition, brackets around such), the sequence may also begin wherever
// the elements after them can: their candidates join those of the rest, within the
// first element's own candidate set, instead of every monad of that set; a monad
// left out this way is one at which nothing could match. An OR's alternative is
// tried likewise where it can take its first monad, however deep in brackets the
// element that takes it lies. Where such elements reach a power block, what follows
// it begins in the power block's reach: the sequence is tried where what follows
// can be reached, not at every monad of its window (which, beside a block related
// through a set-of-monads feature, reaches the largest monad); so are an OR's
// alternatives and brackets, however deep the power block lies in them, what
// follows it there being, where it too matches nothing, what follows the brackets.
// On the general paths brackets, and an alternative that does not begin with a
// plain block, are taken apart from the order of their elements: they take their
// first monad where any block in them can begin, or across a power block as above.
#include "sift_start_monads.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include "sift_plan.h"
#include "sift_slab_pool.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_R.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_query.h"
#include "stratos/storage/general_paths.h"
#include "stratos/storage/recycler.h"

namespace {

// Returns monad and moves it to the next monad of the ranges from range on, range to
// the range that holds it (null past the last). REQUIRES: range is not null.
inline monad_m stepThroughRanges(const LVlistNode<MonadSetElement>*& range, monad_m& monad) {
  const monad_m current = monad;
  if (current == range->value.last()) {
    range = range->next;
    if (range != nullptr) {
      monad = range->value.first();
    }
  } else {
    ++monad;
  }
  return current;
}

const char kSource[] = "sift_query";

const LVlistNode<MonadSetElement>* firstRange(const SetOfMonads& set) {
  return set.const_iterator().node();
}

// The first monad of every gap between ranges of Su, from Sm on.
SetOfMonads gapStartsFrom(const SetOfMonads& Su, monad_m Sm) {
  SetOfMonads starts;
  for (const LVlistNode<MonadSetElement>* range = firstRange(Su);
       range != nullptr && range->next != nullptr; range = range->next) {
    const monad_m start = range->value.last() + 1;
    if (start >= Sm) {
      starts.add(start);
    }
  }
  return starts;
}

// within intersected with lo..hi; the window alone when within is null.
SetOfMonads windowSet(const SetOfMonads* within, monad_m lo, monad_m hi) {
  if (lo > hi) {
    return SetOfMonads();
  }
  return within != nullptr ? SetOfMonads::intersect(*within, SetOfMonads(lo, hi))
                           : SetOfMonads(lo, hi);
}

// What another iterator yields within a window (a StartWindow, or a JointWindow
// below), which places its monads in ascending order. The sets of the window must
// outlive the iterator.
template <class Window>
class WindowStartMonadIterator : public StartMonadIterator {
 public:
  WindowStartMonadIterator(StartMonadIterator* inner, Window window)
      : m_inner(inner), m_window(std::move(window)), m_next(0), m_has(false) {
    settle();
  }

  bool hasNext() const override { return m_has; }
  monad_m next() override {
    const monad_m monad = m_next;
    settle();
    return monad;
  }
  SetOfMonads getMonadSet() const override {
    return SetOfMonads::intersect(m_inner->getMonadSet(), m_window.getMonadSet());
  }
  std::string getClassName() const override { return "WindowStartMonadIterator"; }

 private:
  void settle() {
    m_has = false;
    while (m_inner->hasNext()) {
      const monad_m monad = m_inner->next();
      switch (m_window.place(monad)) {
        case StartWindow::kPast:
          return;
        case StartWindow::kBefore:
          continue;
        case StartWindow::kInside:
          m_next = monad;
          m_has = true;
          return;
      }
    }
  }

  std::unique_ptr<StartMonadIterator> m_inner;
  Window m_window;
  monad_m m_next;
  bool m_has;
};

// Iterators whose monads are joined.
using Parts = std::vector<std::unique_ptr<StartMonadIterator>>;

// One iterator for parts: the part itself when there is one, their union otherwise.
StartMonadIterator* unionOf(Parts& parts) {
  if (parts.size() == 1) {
    return parts.front().release();
  }
  std::unique_ptr<UnionStartMonadIterator> all(new UnionStartMonadIterator());
  for (std::unique_ptr<StartMonadIterator>& part : parts) {
    all->add(part.release());
  }
  return all.release();
}

bool allowsNoRepetition(const BlockString1& element) {
  return element.getStarSet() != nullptr && element.getStarSet()->isMemberOf(0);
}

// The candidates of an element's block or bracketed block string, its star aside.
StartMonadIterator* contentSMI(SiftExecEnv* env, BlockString0& content, const SetOfMonads& U,
                               const SetOfMonads& Su, monad_m Sm) {
  if (content.getBracketed() != nullptr) {
    return content.getBracketed()->getSMI(env, U, Su, Sm);
  }
  return content.getBlock()->getSMI(env, U, Su, Sm);
}

}  // namespace

// ---------------------------------------------------------------------------
// Lookups in an Inst

SkipListConstIterator findObjectsFrom(const InstData& data, SkipListHint& hint, monad_m m) {
  constexpr int32_t kSteps = 16;
  if (generalPathsOnly()) {
    return data.getSkipList().lowerBound(m);
  }
  if (hint.valid && hint.from <= m &&
      (!hint.position.hasNext() || hint.position.currentFirstMonad() >= m)) {
    // No object begins from hint.from up to the position: it is the answer for m too.
    return hint.position;
  }
  if (hint.valid && hint.position.hasNext() && hint.position.currentFirstMonad() <= m) {
    SkipListConstIterator it = hint.position;
    for (int32_t step = 0; step < kSteps && it.hasNext(); ++step) {
      if (it.currentFirstMonad() >= m) {
        hint.position = it;
        hint.from = m;
        return it;
      }
      skipFirstMonad(it);
    }
    if (!it.hasNext()) {
      hint.position = it;
      hint.from = m;
      return it;
    }
  }
  hint.position = data.getSkipList().lowerBound(m);
  hint.from = m;
  hint.valid = true;
  return hint.position;
}

size_t findOwnObjectsFarFrom(OwnObjects& own, monad_m m, size_t from) {
  const std::vector<const InstObject*>& list = own.list;
  const size_t at = static_cast<size_t>(
      std::lower_bound(list.begin() + static_cast<std::ptrdiff_t>(from), list.end(), m,
                       [](const InstObject* object, monad_m monad) { return object->first() < monad; }) -
      list.begin());
  own.hint = at;
  return at;
}

// The room a list of own objects takes at once where its block's fetch is its own:
// the fetch applied what it could of the constraints, so most of its objects come
// in, and they are few.
constexpr size_t kFirstRoom = 8;

void listOwnObjects(SiftExecEnv* env, ObjectBlock& block, FFeatures* constraints) {
  if (block.getOwnObjects().made) {
    return;
  }
  const InstData* data = block.getInst()->getData();
  struct Lister {
    OwnObjects* own;
    FFeatures* constraints;
    NumberTest test;
    std::vector<const InstObject*> list;
  };
  const auto passes = [env](const Lister& lister, const InstObject& object) {
    return lister.test.index >= 0
               ? compareByNumberTest(env, *lister.constraints, lister.test, object)
               : lister.constraints->compare(env, object);
  };
  const auto done = [](Lister& lister) {
    lister.own->list = std::move(lister.list);
    lister.own->hint = 0;
    lister.own->made = true;
  };
  Lister first{&block.getOwnObjects(), constraints, numberTestOf(constraints), {}};
  std::vector<Lister> listers;  // with the blocks that share the fetch, when there are any
  if (const std::vector<ObjectBlock*>* sharing = SharedFetches::sharing(data)) {
    for (ObjectBlock* other : *sharing) {
      FFeatures* its = other->getConstraintsToTest();
      if (other != &block && !other->getOwnObjects().made && its != nullptr &&
          !other->constraintsUseObjectReferences() && other->getInst() != nullptr &&
          other->getInst()->getData() == data) {
        if (listers.empty()) {
          listers.push_back(std::move(first));
        }
        listers.push_back(Lister{&other->getOwnObjects(), its, numberTestOf(its), {}});
      }
    }
  }
  if (listers.empty()) {
    if (!data->getSkipList().empty()) {
      first.list.reserve(kFirstRoom);
    }
    data->getSkipList().forEachObject([&](const InstObject& object) {
      if (passes(first, object)) {
        first.list.push_back(&object);
      }
    });
    done(first);
    return;
  }
  // Where every block tests one feature for a number, as blocks that split one
  // fetch by a feature's value do, that value is read once for all of them.
  // Each for equality, the most common split, they are tested without a choice of
  // comparison.
  int32_t index = listers[0].test.index;
  bool all_equal = true;
  for (const Lister& lister : listers) {
    if (lister.test.index != index) {
      index = -1;
    }
    all_equal = all_equal && lister.test.op == kEqual;
  }
  const auto testEach = [&](const InstObject& object) {
    for (Lister& lister : listers) {
      if (passes(lister, object)) {
        lister.list.push_back(&object);
      }
    }
  };
  // Lists the objects by the value read once, each block's test told by stands.
  const auto byValue = [&](auto stands) {
    data->getSkipList().forEachObject([&](const InstObject& object) {
      const StrataValue& value = *object.getFeature(index);
      const eEVkind kind = value.getKind();
      if (kind != kEVInt && kind != kEVEnum && kind != kEVID_D) {
        testEach(object);
        return;
      }
      const int32_t number = value.getInt();
      for (Lister& lister : listers) {
        if (stands(number, lister.test)) {
          lister.list.push_back(&object);
        }
      }
    });
  };
  if (index < 0) {
    data->getSkipList().forEachObject(testEach);
  } else if (all_equal) {
    byValue([](int32_t number, const NumberTest& test) { return number == test.number; });
  } else {
    byValue([](int32_t number, const NumberTest& test) {
      return numbersStandIn(number, test.number, test.op);
    });
  }
  for (Lister& lister : listers) {
    done(lister);
  }
}

namespace {

// The object blocks that hold objects with the body of their objects, in written
// order, each before the blocks inside it; the first few without taking memory.
class FetchHolders {
 public:
  struct Holder {
    const InstData* data;
    ObjectBlock* block;
  };

  // Adds those of blocks, by forEachBlockInWalkOrder.
  void collect(Blocks& blocks) { forEachBlockInWalkOrder(blocks, *this); }

  size_t size() const { return m_count; }
  const Holder& operator[](size_t i) const {
    return i < kInline ? m_first[i] : m_more[i - kInline];
  }

  void objectBlock(ObjectBlock& block) {
    if (block.getInst() != nullptr) {
      const Holder holder{block.getInst()->getData(), &block};
      if (m_count < kInline) {
        m_first[m_count] = holder;
      } else {
        m_more.push_back(holder);
      }
      ++m_count;
    }
  }
  void gapBlock(GapBlock&) {}

 private:
  static constexpr size_t kInline = 8;
  Holder m_first[kInline];
  std::vector<Holder> m_more;
  size_t m_count = 0;
};

}  // namespace

thread_local SharedFetches* SharedFetches::t_current = nullptr;

SharedFetches::SharedFetches(Blocks& blocks) : m_outer(t_current), m_blocks(&blocks) {
  t_current = this;
}

SharedFetches::~SharedFetches() { t_current = m_outer; }

void SharedFetches::group() {
  FetchHolders holders;
  holders.collect(*m_blocks);
  m_blocks = nullptr;
  const size_t n = holders.size();
  for (size_t i = 0; i < n; ++i) {
    const InstData* data = holders[i].data;
    const bool grouped = std::any_of(m_groups.begin(), m_groups.end(),
                                     [data](const auto& group) { return group.first == data; });
    size_t j = i + 1;
    while (!grouped && j < n && holders[j].data != data) {
      ++j;
    }
    if (grouped || j == n) {
      continue;  // its group is made, or the fetch is the block's alone
    }
    std::vector<ObjectBlock*> members{holders[i].block};
    for (; j < n; ++j) {
      if (holders[j].data == data) {
        members.push_back(holders[j].block);
      }
    }
    m_groups.emplace_back(data, std::move(members));
  }
}

const std::vector<ObjectBlock*>* SharedFetches::sharing(const InstData* data) {
  SharedFetches* current = t_current;
  if (current == nullptr) {
    return nullptr;
  }
  if (current->m_blocks != nullptr) {
    current->group();
  }
  for (const auto& group : current->m_groups) {
    if (group.first == data) {
      return &group.second;
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Iterators

namespace {

// Iterators of up to kIteratorBlock bytes take blocks of that size, and a thread
// keeps up to kKeptBlocks of them when they are freed. Iterators live while a
// context or a candidate is tried, so a few blocks serve them all.
constexpr size_t kIteratorBlock = 128;
constexpr int32_t kKeptBlocks = 64;

void releaseIteratorBlock(void* block, size_t) noexcept { slab_pool::release(block); }

Recycler& iteratorBlocks() {
  static Recycler recycler(kIteratorBlock, kIteratorBlock, kKeptBlocks, &releaseIteratorBlock);
  return recycler;
}

}  // namespace

static_assert(alignof(StartMonadIterator) <= slab_pool::kBlockAlignment,
              "iterators fit the alignment of the slab pool's blocks");

void* StartMonadIterator::operator new(size_t size) {
  if (size <= kIteratorBlock) {
    void* kept = iteratorBlocks().take(size);
    return kept != nullptr ? kept : slab_pool::allocate(kIteratorBlock);
  }
  return slab_pool::allocate(size);
}

void StartMonadIterator::operator delete(void* block, size_t size) noexcept {
  if (block != nullptr && size <= kIteratorBlock && iteratorBlocks().keep(block, size)) {
    return;
  }
  slab_pool::release(block);
}

StartMonadIterator::~StartMonadIterator() = default;

bool StartMonadIterator::hasNext() const { return false; }

monad_m StartMonadIterator::next() { return 0; }

SetOfMonads StartMonadIterator::getMonadSet() const { return SetOfMonads(); }

SetOfMonads StartMonadIterator::getRangeOrSet() const {
  const SetOfMonads set = getMonadSet();
  return set.isEmpty() ? SetOfMonads() : SetOfMonads(set.first(), set.last());
}

std::string StartMonadIterator::getClassName() const { return "StartMonadIteratorBase"; }

MonadSetStartMonadIterator::MonadSetStartMonadIterator(const SetOfMonads& S, monad_m Sm,
                                                       bool gaps_only)
    : m_candidates(gaps_only ? S.getGaps() : S), m_range(firstRange(m_candidates)), m_monad(0) {
  while (m_range != nullptr && m_range->value.last() < Sm) {
    m_range = m_range->next;
  }
  if (m_range != nullptr) {
    m_monad = std::max(m_range->value.first(), Sm);
  }
}

monad_m MonadSetStartMonadIterator::next() {
  if (m_range == nullptr) {
    return 0;
  }
  const monad_m monad = stepThroughRanges(m_range, m_monad);
  return monad;
}

std::string MonadSetStartMonadIterator::getClassName() const {
  return "MonadSetStartMonadIterator";
}

thread_local SetHints* SetHints::t_current = nullptr;

SetHints::SetHints(const SetOfMonads& universe, const SetOfMonads& substrate)
    : U(universe), Su(substrate), m_outer(t_current) {
  t_current = this;
}

SetHints::~SetHints() { t_current = m_outer; }

SOMConstIterator* SetHints::of(const SetOfMonads& set) {
  for (SetHints* hints = t_current; hints != nullptr; hints = hints->m_outer) {
    if (&hints->Su == &set) {
      return &hints->su_hint;
    }
    if (&hints->U == &set) {
      return &hints->u_hint;
    }
  }
  return nullptr;
}

const LVlistNode<MonadSetElement>* rangeFromHint(const SetOfMonads& set, monad_m m) {
  SOMConstIterator* hint = SetHints::of(set);
  return hint != nullptr ? set.rangeReaching(m, *hint).node() : firstRange(set);
}

namespace {

// The first range of set whose last monad is at least m; null when none is.
const LVlistNode<MonadSetElement>* rangeReachingFrom(const SetOfMonads& set, monad_m m) {
  const LVlistNode<MonadSetElement>* range = rangeToWalkFrom(set, m);
  while (range != nullptr && range->value.last() < m) {
    range = range->next;
  }
  return range;
}

}  // namespace

SetStartMonadIterator::SetStartMonadIterator(const SetOfMonads& S, monad_m lo, monad_m hi)
    : m_set(S), m_lo(lo), m_hi(hi), m_range(lo <= hi ? rangeReachingFrom(S, lo) : nullptr),
      m_monad(0) {
  if (m_range != nullptr) {
    m_monad = std::max(m_range->value.first(), lo);
    if (m_monad > hi) {
      m_range = nullptr;
    }
  }
}

monad_m SetStartMonadIterator::next() {
  if (m_range == nullptr) {
    return 0;
  }
  const monad_m monad = stepThroughRanges(m_range, m_monad);
  if (m_range != nullptr && m_monad > m_hi) {
    m_range = nullptr;
  }
  return monad;
}

SetOfMonads SetStartMonadIterator::getMonadSet() const { return windowSet(&m_set, m_lo, m_hi); }

std::string SetStartMonadIterator::getClassName() const { return "SetStartMonadIterator"; }

GapStartMonadIterator::GapStartMonadIterator(const SetOfMonads& S, monad_m Sm)
    : m_set(S), m_from(Sm) {
  // The range before a gap that begins from Sm on ends at Sm - 1 or later.
  m_range = rangeReachingFrom(S, Sm > S.first() ? Sm - 1 : S.first());
  if (m_range != nullptr && m_range->next == nullptr) {
    m_range = nullptr;
  }
}

monad_m GapStartMonadIterator::next() {
  if (m_range == nullptr) {
    return 0;
  }
  const monad_m monad = m_range->value.last() + 1;
  m_range = m_range->next->next != nullptr ? m_range->next : nullptr;
  return monad;
}

SetOfMonads GapStartMonadIterator::getMonadSet() const { return gapStartsFrom(m_set, m_from); }

std::string GapStartMonadIterator::getClassName() const { return "GapStartMonadIterator"; }

InstStartMonadIterator::InstStartMonadIterator(Inst* inst, const SetOfMonads* within, monad_m lo,
                                               monad_m hi, SkipListHint* hint)
    : m_inst(inst), m_hint(hint), m_window(within, lo, hi), m_done(m_window.isEmpty()) {
  if (!m_done) {
    m_it = objectsFrom(m_window.first());
    settle();
  }
}

InstStartMonadIterator::~InstStartMonadIterator() {
  if (!m_inst->getData()->getKeepAlive()) {
    delete m_inst;
  }
}

SkipListConstIterator InstStartMonadIterator::objectsFrom(monad_m m) const {
  return m_hint != nullptr ? findObjectsFrom(*m_inst->getData(), *m_hint, m)
                           : m_inst->getData()->getSkipList().lowerBound(m);
}

void InstStartMonadIterator::settle() {
  while (m_it.hasNext()) {
    const StartWindow::ePlace place = m_window.place(m_it.currentFirstMonad());
    if (place == StartWindow::kInside) {
      return;
    }
    if (place == StartWindow::kPast) {
      break;
    }
    // In a gap of within: on to the next range.
    m_it = objectsFrom(m_window.nextInside());
  }
  m_done = true;
}

monad_m InstStartMonadIterator::next() {
  if (m_done) {
    return 0;
  }
  const monad_m first = m_it.currentFirstMonad();
  if (m_hint != nullptr) {
    // The objects starting here are looked up next.
    m_hint->position = m_it;
    m_hint->from = first;
    m_hint->valid = true;
  }
  skipFirstMonad(m_it);
  settle();
  return first;
}

SetOfMonads InstStartMonadIterator::getMonadSet() const { return m_window.getMonadSet(); }

std::string InstStartMonadIterator::getClassName() const { return "InstStartMonadIterator"; }

OwnObjectsStartMonadIterator::OwnObjectsStartMonadIterator(OwnObjects* own,
                                                           const SetOfMonads* within, monad_m lo,
                                                           monad_m hi)
    : m_own(own), m_window(within, lo, hi), m_at(0), m_done(m_window.isEmpty()) {
  if (!m_done) {
    m_at = findOwnObjectsFrom(*m_own, m_window.first());
    settle();
  }
}

void OwnObjectsStartMonadIterator::settle() {
  const std::vector<const InstObject*>& list = m_own->list;
  while (m_at < list.size()) {
    const StartWindow::ePlace place = m_window.place(list[m_at]->first());
    if (place == StartWindow::kInside) {
      return;
    }
    if (place == StartWindow::kPast) {
      break;
    }
    // In a gap of within: on to the next range.
    m_at = findOwnObjectsFrom(*m_own, m_window.nextInside());
  }
  m_done = true;
}

monad_m OwnObjectsStartMonadIterator::next() {
  if (m_done) {
    return 0;
  }
  const std::vector<const InstObject*>& list = m_own->list;
  const monad_m first = list[m_at]->first();
  // The objects starting here are looked up next.
  m_own->hint = m_at;
  do {
    ++m_at;
  } while (m_at < list.size() && list[m_at]->first() == first);
  settle();
  return first;
}

SetOfMonads OwnObjectsStartMonadIterator::getMonadSet() const { return m_window.getMonadSet(); }

std::string OwnObjectsStartMonadIterator::getClassName() const {
  return "OwnObjectsStartMonadIterator";
}

void UnionStartMonadIterator::add(StartMonadIterator* part) {
  std::unique_ptr<StartMonadIterator> owned(part);
  const bool live = owned->hasNext();
  const monad_m head = live ? owned->next() : 0;
  m_parts.push_back(Part{std::move(owned), head, live});
}

bool UnionStartMonadIterator::hasNext() const {
  for (const Part& part : m_parts) {
    if (part.live) {
      return true;
    }
  }
  return false;
}

monad_m UnionStartMonadIterator::next() {
  bool any = false;
  monad_m lowest = 0;
  for (const Part& part : m_parts) {
    if (part.live && (!any || part.head < lowest)) {
      lowest = part.head;
      any = true;
    }
  }
  if (!any) {
    return 0;
  }
  for (Part& part : m_parts) {
    if (part.live && part.head == lowest) {
      part.live = part.iterator->hasNext();
      if (part.live) {
        part.head = part.iterator->next();
      }
    }
  }
  return lowest;
}

SetOfMonads UnionStartMonadIterator::getMonadSet() const {
  SetOfMonads all;
  for (const Part& part : m_parts) {
    all.unionWith(part.iterator->getMonadSet());
  }
  return all;
}

std::string UnionStartMonadIterator::getClassName() const { return "UnionStartMonadIterator"; }

SetOfMonads StartWindow::getMonadSet() const { return windowSet(m_within, m_lo, m_hi); }

// ---------------------------------------------------------------------------
// getSMI of the query tree

bool listsOwnObjects(ObjectBlock& block, const FFeatures* constraints) {
  return constraints != nullptr && !generalPathsOnly() && !block.constraintsUseObjectReferences();
}

namespace {

// Whether set is one range, first..last.
bool isOneRange(const SetOfMonads& set, monad_m& first, monad_m& last) {
  SOMConstIterator ranges = set.const_iterator();
  if (!ranges.hasNext()) {
    return false;
  }
  const MonadSetElement& range = ranges.next();
  first = range.first();
  last = range.last();
  return !ranges.hasNext();
}

}  // namespace

void ObjectBlock::getStartWindow(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su,
                                 monad_m Sm, const SetOfMonads*& within, monad_m& lo,
                                 monad_m& hi) const {
  // A block related to the universe may begin wherever the universe has monads.
  const SetOfMonads& S = m_pClause->getUniverseOrSubstrate() == kUniverse ? U : Su;
  const SetOfMonads& all_m = env->m_all_m_1;
  const bool named =
      std::string_view(m_pClause->getMonadSetName()) != "monads";  // kept lower-cased
  within = &S;
  switch (m_pClause->getOperation()) {
    case kPartOf:
    case kStartsIn:
      // A named set's objects are placed by that set's first monad, so they too
      // begin at Sm at the earliest.
      lo = named ? Sm : std::max(Sm, all_m.first());
      hi = named ? MAX_MONAD : all_m.last();
      if (!named && !S.isEmpty()) {
        const int64_t reach =
            static_cast<int64_t>(S.last()) +
            (m_pClause->getOperation() == kStartsIn ? getLargestObjectLength() : 0);
        hi = static_cast<monad_m>(std::min<int64_t>(hi, reach));
      }
      break;
    case kOverlap:
      // Every monad from the earliest at which an overlapping object may begin:
      // the substrate's gaps included, and never a range with its ends reversed.
      // A named set that overlaps S begins by S's last monad; past the last monad of
      // the context and the database no match takes a monad, and every monad there
      // gives what the first one does, so that the window ends at that one.
      within = nullptr;
      lo = named ? 1
                 : static_cast<monad_m>(
                       std::max<int64_t>(1, static_cast<int64_t>(Sm) - getLargestObjectLength()));
      hi = named ? static_cast<monad_m>(std::min<int64_t>(
                       MAX_MONAD, static_cast<int64_t>(std::max({U.last(), Su.last(),
                                                                 all_m.last()})) + 1))
                 : all_m.last();
      break;
    default:
      STRATOS_THROW(StratosException, kSource,
                    "Unknown object block monad set relation operator in Block::getSMI().");
  }
}

StartMonadIterator* ObjectBlock::getSMI(SiftExecEnv* env, const SetOfMonads& U,
                                        const SetOfMonads& Su, monad_m Sm) {
  const SetOfMonads* within = nullptr;
  monad_m lo = 0;
  monad_m hi = 0;
  getStartWindow(env, U, Su, Sm, within, lo, hi);
  Inst* inst = getInst();
  if (inst != nullptr) {
    FFeatures* constraints = getConstraintsToTest();
    if (listsOwnObjects(*this, constraints)) {
      // The objects that satisfy the constraints, listed once for every walk.
      listOwnObjects(env, *this, constraints);
      return new OwnObjectsStartMonadIterator(&m_own_objects, within, lo, hi);
    }
    return new InstStartMonadIterator(inst, within, lo, hi, &m_lookup_hint);
  }
  const SetOfMonads window = windowSet(within, lo, hi);
  if (window.isEmpty()) {
    return new StartMonadIterator();
  }
  inst = R_inst(env, SetOfMonads(window.first(), window.last()), this, nullptr);
  return new InstStartMonadIterator(inst, within, lo, hi, nullptr);
}

bool ObjectBlock::mayStart(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su,
                           monad_m Sm) {
  Inst* inst = getInst();
  if (inst == nullptr) {
    std::unique_ptr<StartMonadIterator> it(getSMI(env, U, Su, Sm));
    return it->hasNext();
  }
  // The iterator getSMI would make, asked only for its first monad.
  const SetOfMonads* within = nullptr;
  monad_m lo = 0;
  monad_m hi = 0;
  getStartWindow(env, U, Su, Sm, within, lo, hi);
  FFeatures* constraints = getConstraintsToTest();
  if (listsOwnObjects(*this, constraints)) {
    listOwnObjects(env, *this, constraints);
    monad_m range_first = 0;
    monad_m range_last = 0;
    if (within != nullptr && isOneRange(*within, range_first, range_last)) {
      // What the iterator finds first within one range, found without making it.
      lo = std::max(lo, range_first);
      hi = std::min(hi, range_last);
      if (lo > hi) {
        return false;
      }
      const size_t at = findOwnObjectsFrom(m_own_objects, lo);
      return at < m_own_objects.list.size() && m_own_objects.list[at]->first() <= hi;
    }
    return OwnObjectsStartMonadIterator(&m_own_objects, within, lo, hi).hasNext();
  }
  return InstStartMonadIterator(inst, within, lo, hi, &m_lookup_hint).hasNext();
}

StartMonadIterator* Block::getSMI(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su,
                                  monad_m Sm) {
  switch (m_kind) {
    case kOptGapBlock:
      return new SetStartMonadIterator(U, Sm, MAX_MONAD);
    case kGapBlock:
      // A gap block matches only where a gap of the substrate begins.
      return new GapStartMonadIterator(Su, Sm);
    case kObjectBlock:
    case kNotExistObjectBlock:
      return m_pObjectBlock->getSMI(env, U, Su, Sm);
    case kPowerBlock:
      STRATOS_THROW(StratosException, kSource,
                    "We should have handled Block::m_power_block higher up in the hierarchy!");
    default:
      STRATOS_THROW(StratosException, kSource, "Unknown object block type");
  }
}

namespace {

// Every monad lying between two ranges of a set, within lo..hi, found from the
// set's ranges where they are. REQUIRES: the set outlives the iterator and does not
// change.
class GapMonadsStartMonadIterator : public StartMonadIterator {
 public:
  GapMonadsStartMonadIterator(const SetOfMonads& S, monad_m lo, monad_m hi)
      : m_set(S), m_lo(lo), m_hi(hi), m_after(nullptr), m_monad(0) {
    const LVlistNode<MonadSetElement>* range = lo <= hi ? rangeReachingFrom(S, lo) : nullptr;
    if (range == nullptr) {
      return;
    }
    if (range->previous != nullptr && lo < range->value.first()) {
      // lo lies in the gap before range.
      m_after = range;
      m_monad = lo;
    } else if (range->next != nullptr) {
      m_after = range->next;
      m_monad = range->value.last() + 1;
    }
    if (m_after != nullptr && m_monad > hi) {
      m_after = nullptr;
    }
  }

  bool hasNext() const override { return m_after != nullptr; }
  monad_m next() override {
    if (m_after == nullptr) {
      return 0;
    }
    const monad_m monad = m_monad;
    if (monad + 1 < m_after->value.first()) {
      ++m_monad;
    } else if (m_after->next != nullptr) {
      m_monad = m_after->value.last() + 1;
      m_after = m_after->next;
    } else {
      m_after = nullptr;
    }
    if (m_after != nullptr && m_monad > m_hi) {
      m_after = nullptr;
    }
    return monad;
  }
  SetOfMonads getMonadSet() const override {
    const SetOfMonads gaps = m_set.getGaps();
    return windowSet(&gaps, m_lo, m_hi);
  }
  std::string getClassName() const override { return "GapMonadsStartMonadIterator"; }

 private:
  const SetOfMonads& m_set;
  monad_m m_lo;
  monad_m m_hi;
  const LVlistNode<MonadSetElement>* m_after;  // the range after m_monad's gap; null at the end
  monad_m m_monad;
};

// The monads at which a sub-pattern may be tried: the union of a few parts, each the
// monads of a set (none: every monad) or those between its ranges, that lie within
// lo..hi. The parts keep the sets where they are: inside an object of many ranges a
// window is made for every candidate tried, and a copy of its sets would cost as
// many steps as the object has ranges each time. Monads are placed against it in
// ascending order, which lets each part walk its set's ranges once. REQUIRES: the
// sets outlive the window and do not change.
class JointWindow {
 public:
  void addSet(const SetOfMonads* set, monad_m lo, monad_m hi) {
    m_parts.push_back(Part{StartWindow(set, lo, hi), set, lo, hi, false, nullptr});
  }
  void addGaps(const SetOfMonads& set, monad_m lo, monad_m hi) {
    m_parts.push_back(
        Part{StartWindow(nullptr, lo, hi), &set, lo, hi, true, rangeToWalkFrom(set, lo)});
  }
  void join(JointWindow&& other) {
    for (Part& part : other.m_parts) {
      m_parts.push_back(std::move(part));
    }
  }

  // kInside when monad lies in some part, kPast when no later monad lies in any.
  StartWindow::ePlace place(monad_m monad) {
    bool past = true;
    for (Part& part : m_parts) {
      const StartWindow::ePlace place = part.gaps ? placeInGaps(part, monad)
                                                  : part.window.place(monad);
      if (place == StartWindow::kInside) {
        return place;
      }
      past = past && place == StartWindow::kPast;
    }
    return past ? StartWindow::kPast : StartWindow::kBefore;
  }
  // Every monad of a window of candidates made from Sm on, which begins before Sm
  // where an overlapping block's objects may.
  StartMonadIterator* everyMonad() const { return monadsFrom(kWindowsFirst); }
  // Those of them below Sm.
  StartMonadIterator* everyMonadBelow(monad_m Sm) const {
    return Sm > kWindowsFirst ? monadsFrom(kWindowsFirst, Sm - 1) : new StartMonadIterator();
  }
  // The window's monads, made into one set.
  SetOfMonads getMonadSet() const { return monadSetFrom(kWindowsFirst); }
  // The lowest monad a part of the window may hold (MAX_MONAD for no part).
  monad_m lowest() const {
    monad_m lowest = MAX_MONAD;
    for (const Part& part : m_parts) {
      lowest = std::min(lowest, part.lo);
    }
    return lowest;
  }
  // Every monad of the window from "from" to "to", ascending.
  StartMonadIterator* monadsFrom(monad_m from, monad_m to = MAX_MONAD) const {
    Parts parts;
    for (const Part& part : m_parts) {
      const monad_m lo = std::max(part.lo, from);
      const monad_m hi = std::min(part.hi, to);
      if (part.gaps) {
        parts.emplace_back(new GapMonadsStartMonadIterator(*part.set, lo, hi));
      } else if (part.set != nullptr) {
        parts.emplace_back(new SetStartMonadIterator(*part.set, lo, hi));
      } else if (lo <= hi) {
        parts.emplace_back(new MonadSetStartMonadIterator(SetOfMonads(lo, hi), lo, false));
      }
    }
    return parts.empty() ? new StartMonadIterator() : unionOf(parts);
  }
  // The window's monads from "from" on, made into one set.
  SetOfMonads monadSetFrom(monad_m from) const {
    SetOfMonads all;
    for (const Part& part : m_parts) {
      const monad_m lo = std::max(part.lo, from);
      if (part.gaps) {
        const SetOfMonads gaps = part.set->getGaps();
        all.unionWith(windowSet(&gaps, lo, part.hi));
      } else {
        all.unionWith(windowSet(part.set, lo, part.hi));
      }
    }
    return all;
  }

 private:
  // Below every monad a window holds.
  static constexpr monad_m kWindowsFirst = std::numeric_limits<monad_m>::min();

  struct Part {
    StartWindow window;  // a set's part
    const SetOfMonads* set;
    monad_m lo;
    monad_m hi;
    bool gaps;                                  // the monads between the set's ranges
    const LVlistNode<MonadSetElement>* range;  // gaps: the range to test next
  };

  static StartWindow::ePlace placeInGaps(Part& part, monad_m monad) {
    if (monad > part.hi) {
      return StartWindow::kPast;
    }
    if (monad < part.lo) {
      return StartWindow::kBefore;
    }
    while (part.range != nullptr && part.range->value.last() < monad) {
      part.range = part.range->next;
    }
    if (part.range == nullptr) {
      return StartWindow::kPast;  // past the last range: no gap follows
    }
    return part.range->previous != nullptr && monad < part.range->value.first()
               ? StartWindow::kInside
               : StartWindow::kBefore;
  }

  std::vector<Part> m_parts;
};

// The monads s from a first one up to a last one from which a monad c that another
// iterator yields lies in reach of a power block that skips low to high monads and
// is followed by what may begin up to back monads before the power block's first
// monad: c - high <= s <= c - low + back. Each once, ascending; the other's monads
// are walked once.
class ReachStartMonadIterator : public StartMonadIterator {
 public:
  // Takes ownership of reached.
  ReachStartMonadIterator(StartMonadIterator* reached, monad_m low, monad_m high, monad_m back,
                          monad_m first, monad_m last)
      : m_reached(reached), m_low(low), m_high(high), m_back(back), m_first(first),
        m_end(last), m_next(first), m_last(static_cast<int64_t>(first) - 1) {
    settle();
  }

  bool hasNext() const override { return m_next <= m_last; }
  monad_m next() override {
    if (m_next > m_last) {
      return 0;
    }
    const monad_m monad = static_cast<monad_m>(m_next++);
    settle();
    return monad;
  }
  SetOfMonads getMonadSet() const override {
    SetOfMonads all;
    const SetOfMonads reached = m_reached->getMonadSet();
    for (SOMConstIterator it = reached.const_iterator(); it.hasNext();) {
      const MonadSetElement& range = it.next();
      const int64_t first = std::max<int64_t>(static_cast<int64_t>(range.first()) - m_high,
                                              m_first);
      const int64_t last =
          std::min<int64_t>(static_cast<int64_t>(range.last()) - m_low + m_back, m_end);
      if (first <= last) {
        all.add(static_cast<monad_m>(first), static_cast<monad_m>(last));
      }
    }
    return all;
  }
  std::string getClassName() const override { return "ReachStartMonadIterator"; }

 private:
  // Past the monads of the reach walked so far: on to the next reach that holds
  // monads not yielded yet.
  void settle() {
    while (m_next > m_last && m_reached->hasNext()) {
      const int64_t c = m_reached->next();
      const int64_t last = std::min<int64_t>(c - m_low + m_back, m_end);
      if (last >= m_next) {
        m_next = std::max<int64_t>(m_next, c - m_high);
        m_last = last;
      }
    }
  }

  std::unique_ptr<StartMonadIterator> m_reached;
  int64_t m_low;
  int64_t m_high;
  int64_t m_back;
  monad_m m_first;
  monad_m m_end;   // the last monad to yield
  int64_t m_next;  // the next monad to yield, while not past m_last
  int64_t m_last;  // the last monad of the reach being walked
};

JointWindow alternativesWindow(SiftExecEnv* env, BlockString& block_string,
                               const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm);

// Every monad from Sm on at which element may be tried as the first of a sequence:
// all of the substrate for a '*' that allows none, of the universe for an optional
// gap, of the substrate's gaps for a gap, of an object block's window, of the
// alternatives' windows for brackets (of their first element without an OR).
JointWindow elementWindow(SiftExecEnv* env, BlockString1& element, const SetOfMonads& U,
                          const SetOfMonads& Su, monad_m Sm) {
  JointWindow window;
  if (allowsNoRepetition(element)) {
    window.addSet(&Su, Sm, MAX_MONAD);
    return window;
  }
  BlockString0& content = *element.getBlockString0();
  if (content.getBracketed() != nullptr) {
    BlockString& bracketed = *content.getBracketed();
    if (bracketed.getAlternative() != nullptr) {
      return alternativesWindow(env, bracketed, U, Su, Sm);
    }
    return elementWindow(env, *bracketed.getSequence()->getElement(), U, Su, Sm);
  }
  Block& block = *content.getBlock();
  switch (block.getKind()) {
    case kOptGapBlock:
      window.addSet(&U, Sm, MAX_MONAD);
      break;
    case kGapBlock:
      window.addGaps(Su, Sm, MAX_MONAD);
      break;
    default: {
      const SetOfMonads* within = nullptr;
      monad_m lo = 0;
      monad_m hi = 0;
      block.getObjectBlock()->getStartWindow(env, U, Su, Sm, within, lo, hi);
      window.addSet(within, lo, hi);
      break;
    }
  }
  return window;
}

JointWindow alternativesWindow(SiftExecEnv* env, BlockString& block_string,
                               const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm) {
  JointWindow all;
  for (BlockString* alternative = &block_string; alternative != nullptr;
       alternative = alternative->getAlternative()) {
    all.join(elementWindow(env, *alternative->getSequence()->getElement(), U, Su, Sm));
  }
  return all;
}

// What a match of a sub-pattern tried at a monad takes of that monad. A sequence or
// brackets take the last of what their parts take, in this order.
enum eFirstMonad : int32_t {
  kTakesTheMonad,        // every match takes it, or takes its first monad across a
                         // power block from where the walk could tell
  kTakesTheMonadOrNone,  // a match takes it, or no monad at all
  kMayBeginFurtherOn,    // a match may take its first monad further on, across a
                         // power block after elements that matched nothing, from
                         // where the walk could not tell
};

// Where a walk over the elements of a sequence goes on past its last one: after the
// element whose brackets hold the sequence, in that element's own sequence, and so
// on out; null past the sequence the walk began in.
struct Continuation {
  BlockString2* element;
  const Continuation* outer;
  // The element's '*' may repeat it: a repetition begins where the one before it
  // ended, so that past a repetition that took no monad across a power block the
  // walk cannot tell where the next takes its first.
  bool repeated;
};

// What a walk over elements from Sm on collects; each null where its caller has no
// use for it.
struct FirstMonads {
  // Iterators of every monad from Sm on at which a match takes its first monad at
  // the monad it is tried at: those of the elements up to the first that must take
  // one (see elementFirstMonad).
  Parts* here;
  // Iterators of every monad s from Sm on from which a match whose elements took no
  // monad up to a power block takes its first monad across it (acrossPowerBlock).
  // Where it is null such a match makes the walk kMayBeginFurtherOn.
  Parts* across;
  // Sets of the monads s from which such a match may take no monad at all, each
  // such that these matches come at the last of its monads tried if they come at
  // any of them. Where it is null such a match makes the walk kMayBeginFurtherOn.
  QuietSets* quiet;
};

eFirstMonad bracketsFirstMonad(SiftExecEnv* env, BlockString& bracketed,
                               const Continuation* after, const SetOfMonads& U,
                               const SetOfMonads& Su, monad_m Sm, const FirstMonads& found);
eFirstMonad acrossPowerBlock(SiftExecEnv* env, BlockString2& before_power,
                             const Continuation* after, const SetOfMonads& U,
                             const SetOfMonads& Su, monad_m Sm, const FirstMonads& found);

// Whether an element's '*' may repeat it.
bool mayRepeat(const BlockString1& element) {
  return element.getStarSet() != nullptr && element.getStarSet()->last() >= 2;
}

// What a match of the element of sequence tried at Sm takes of Sm, after leading on
// past sequence's last element. Iterators that yield every monad from Sm on at
// which a match of it can take its first monad go to found.here (none for
// NOTEXIST, the gaps' first monads for an optional gap, the candidates of a block
// that must take a monad, those of the alternatives in brackets, however deep they
// lie, and for brackets whose elements matched nothing up to a power block what
// acrossPowerBlock adds).
inline eFirstMonad elementFirstMonad(SiftExecEnv* env, BlockString2& sequence,
                                     const Continuation* after, const SetOfMonads& U,
                                     const SetOfMonads& Su, monad_m Sm,
                                     const FirstMonads& found) {
  BlockString1& element = *sequence.getElement();
  BlockString0& content = *element.getBlockString0();
  eFirstMonad takes = kTakesTheMonad;
  if (content.getBracketed() != nullptr) {
    const Continuation past{&sequence, after, mayRepeat(element)};
    takes = bracketsFirstMonad(env, *content.getBracketed(), &past, U, Su, Sm, found);
  } else {
    Block& block = *content.getBlock();
    switch (block.getKind()) {
      case kObjectBlock:
      case kGapBlock:
        if (found.here != nullptr) {
          found.here->emplace_back(block.getSMI(env, U, Su, Sm));
        }
        break;
      case kOptGapBlock:
        if (found.here != nullptr) {
          found.here->emplace_back(new GapStartMonadIterator(Su, Sm));
        }
        takes = kTakesTheMonadOrNone;
        break;
      case kNotExistObjectBlock:
        takes = kTakesTheMonadOrNone;
        break;
      default:
        return kMayBeginFurtherOn;  // a power block never stands first
    }
  }
  return allowsNoRepetition(element) ? std::max(takes, kTakesTheMonadOrNone) : takes;
}

// What a match of sequence tried at Sm takes of Sm: where its elements up to the
// first that must take a monad may match nothing, the next one begins at Sm too, or
// across a power block in its reach (acrossPowerBlock, with after leading on past
// the sequence). kTakesTheMonadOrNone where they all may match nothing to its end.
eFirstMonad sequenceFirstMonad(SiftExecEnv* env, BlockString2* sequence,
                               const Continuation* after, const SetOfMonads& U,
                               const SetOfMonads& Su, monad_m Sm, const FirstMonads& found) {
  for (BlockString2* element = sequence;; element = element->getRest()) {
    const eFirstMonad takes = elementFirstMonad(env, *element, after, U, Su, Sm, found);
    if (takes != kTakesTheMonadOrNone || element->getRest() == nullptr) {
      return takes;
    }
    if (element->nextIsPowerBlock()) {
      return acrossPowerBlock(env, *element, after, U, Su, Sm, found);
    }
  }
}

// sequenceFirstMonad, and where every element of sequence may match nothing, on
// past its end through after, what follows tried from onward: kTakesTheMonadOrNone
// where they all may match nothing to the end of the sequence the walk began in.
eFirstMonad walkOn(SiftExecEnv* env, BlockString2* sequence, const Continuation* after,
                   const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm, monad_m onward,
                   const FirstMonads& found) {
  eFirstMonad takes = sequenceFirstMonad(env, sequence, after, U, Su, Sm, found);
  for (const Continuation* past = after; takes == kTakesTheMonadOrNone && past != nullptr;
       past = past->outer) {
    if (past->repeated) {
      return kMayBeginFurtherOn;
    }
    BlockString2& element = *past->element;
    if (element.getRest() == nullptr) {
      continue;
    }
    if (element.nextIsPowerBlock()) {
      return acrossPowerBlock(env, element, past->outer, U, Su, onward, found);
    }
    takes = sequenceFirstMonad(env, element.getRest(), past->outer, U, Su, onward, found);
  }
  return takes;
}

// Iterators that yield every monad from Sm on at which a block of sequence, or of
// brackets in it however deep, can take its first monad (the blocks inside its
// blocks aside): an object block's or a gap block's own candidates, the first
// monads of the substrate's gaps for an optional gap; NOTEXIST takes none.
void addEveryBlockStart(SiftExecEnv* env, BlockString2* sequence, const SetOfMonads& U,
                        const SetOfMonads& Su, monad_m Sm, Parts& parts) {
  for (BlockString2* element = sequence; element != nullptr; element = element->getRest()) {
    BlockString0& content = *element->getElement()->getBlockString0();
    if (content.getBracketed() != nullptr) {
      for (BlockString* alternative = content.getBracketed(); alternative != nullptr;
           alternative = alternative->getAlternative()) {
        addEveryBlockStart(env, alternative->getSequence(), U, Su, Sm, parts);
      }
      continue;
    }
    Block& block = *content.getBlock();
    switch (block.getKind()) {
      case kObjectBlock:
      case kGapBlock:
        parts.emplace_back(block.getSMI(env, U, Su, Sm));
        break;
      case kOptGapBlock:
        parts.emplace_back(new GapStartMonadIterator(Su, Sm));
        break;
      default:
        break;
    }
  }
}

// On the general paths, what brackets take, found apart from the order of their
// elements: they may begin further on where any alternative may, else take the
// monad or none where any alternative may; a match of them takes its first monad
// where any block in them can begin, or across a power block as an alternative's
// walk finds.
eFirstMonad generalBracketsFirstMonad(SiftExecEnv* env, BlockString& bracketed,
                                      const Continuation* after, const SetOfMonads& U,
                                      const SetOfMonads& Su, monad_m Sm,
                                      const FirstMonads& found) {
  bool further = false;
  bool none = false;
  const FirstMonads crossed{nullptr, found.across, found.quiet};
  for (BlockString* alternative = &bracketed; alternative != nullptr;
       alternative = alternative->getAlternative()) {
    const eFirstMonad takes =
        sequenceFirstMonad(env, alternative->getSequence(), after, U, Su, Sm, crossed);
    further = further || takes == kMayBeginFurtherOn;
    none = none || takes == kTakesTheMonadOrNone;
  }
  if (further) {
    return kMayBeginFurtherOn;
  }
  if (found.here != nullptr) {
    for (BlockString* alternative = &bracketed; alternative != nullptr;
         alternative = alternative->getAlternative()) {
      addEveryBlockStart(env, alternative->getSequence(), U, Su, Sm, *found.here);
    }
  }
  return none ? kTakesTheMonadOrNone : kTakesTheMonad;
}

// The last of what the alternatives in brackets take, after leading on past them.
eFirstMonad bracketsFirstMonad(SiftExecEnv* env, BlockString& bracketed,
                               const Continuation* after, const SetOfMonads& U,
                               const SetOfMonads& Su, monad_m Sm, const FirstMonads& found) {
  if (generalPathsOnly()) {
    return generalBracketsFirstMonad(env, bracketed, after, U, Su, Sm, found);
  }
  eFirstMonad takes = kTakesTheMonad;
  for (BlockString* alternative = &bracketed; alternative != nullptr && takes != kMayBeginFurtherOn;
       alternative = alternative->getAlternative()) {
    takes = std::max(takes,
                     sequenceFirstMonad(env, alternative->getSequence(), after, U, Su, Sm, found));
  }
  return takes;
}

// How far before the monad it is tried from element may be tried as the first of a
// sequence (elementWindow): not at all, an overlapping block's largest object
// length, or about every monad for a block that overlaps a named monad set.
monad_m reachBefore(SiftExecEnv* env, BlockString1& element, const SetOfMonads& U,
                    const SetOfMonads& Su) {
  return MAX_MONAD - elementWindow(env, element, U, Su, MAX_MONAD).lowest();
}

// The window of monads at which a sequence whose first element may match nothing
// is tried: that element's (elementWindow), kept as one set and range where the
// element is not brackets.
class FirstWindow {
 public:
  FirstWindow(SiftExecEnv* env, BlockString1& element, const SetOfMonads& U,
              const SetOfMonads& Su, monad_m Sm)
      : m_lo(Sm) {
    const Block* first = element.getBlockString0()->getBlock();
    const bool star_zero = allowsNoRepetition(element);
    if (first == nullptr && !star_zero) {
      // Brackets that may match nothing: the windows of their alternatives.
      m_brackets.emplace(elementWindow(env, element, U, Su, Sm));
    } else if (first != nullptr && first->getKind() == kNotExistObjectBlock && !star_zero) {
      first->getObjectBlock()->getStartWindow(env, U, Su, Sm, m_within, m_lo, m_hi);
    } else {
      m_within = first != nullptr && first->getKind() == kOptGapBlock && !star_zero ? &U : &Su;
    }
  }

  // The lowest monad the window may hold (MAX_MONAD for none).
  monad_m lowest() const { return m_brackets ? m_brackets->lowest() : m_lo; }
  // What parts yield within the window; the window goes to the iterator.
  StartMonadIterator* windowed(Parts& parts) {
    if (m_brackets) {
      return new WindowStartMonadIterator<JointWindow>(unionOf(parts), std::move(*m_brackets));
    }
    return new WindowStartMonadIterator<StartWindow>(unionOf(parts),
                                                     StartWindow(m_within, m_lo, m_hi));
  }
  // Every monad of the window.
  StartMonadIterator* everyMonad() const {
    if (m_brackets) {
      return m_brackets->everyMonad();
    }
    if (m_within == nullptr) {
      return new MonadSetStartMonadIterator(windowSet(m_within, m_lo, m_hi), m_lo, false);
    }
    return new SetStartMonadIterator(*m_within, m_lo, m_hi);
  }
  // The window's monads (of brackets, from the monad it was made from on).
  SetOfMonads monadSet() const {
    return m_brackets ? m_brackets->monadSetFrom(m_lo) : windowSet(m_within, m_lo, m_hi);
  }
  // The window itself, moved out of this one.
  JointWindow joint() {
    if (m_brackets) {
      return std::move(*m_brackets);
    }
    JointWindow window;
    window.addSet(m_within, m_lo, m_hi);
    return window;
  }

 private:
  const SetOfMonads* m_within = nullptr;
  monad_m m_lo;
  monad_m m_hi = MAX_MONAD;
  std::optional<JointWindow> m_brackets;  // made only for brackets
};

// The monads from Sm on at which sequence may take a monad, and where its elements
// all match nothing, past its end what follows it through after (tried from the
// lowest monad of the first element's window, where such a match may end): those
// of its first element where that must take a monad; otherwise those where one of
// its elements up to the first that must take one can take one, within the first
// element's window, and from where what follows a power block they reach without
// taking one can be reached, with every monad of that window below Sm. quiet, where
// it is not null, receives the sets of monads where a match may take no monad at
// all (see BlockString::getContextSMI). Null where the walk cannot tell such
// monads apart from the window's others (quiet is then left as it was): the
// caller then takes every monad of the window.
StartMonadIterator* sequenceStarts(SiftExecEnv* env, BlockString2& sequence,
                                   const Continuation* after, const SetOfMonads& U,
                                   const SetOfMonads& Su, monad_m Sm, QuietSets* quiet) {
  BlockString1& element = *sequence.getElement();
  const Block* first = element.getBlockString0()->getBlock();
  if (!allowsNoRepetition(element) &&
      (first == nullptr
           ? elementFirstMonad(env, sequence, after, U, Su, Sm, FirstMonads{}) == kTakesTheMonad
           : first->getKind() == kObjectBlock || first->getKind() == kGapBlock)) {
    // A block that always takes a monad, or brackets that need no more than their
    // own: their own start monads.
    return element.getSMI(env, U, Su, Sm);
  }
  // The first element may match nothing. Where it does, the next element begins at
  // the same monad; so the sequence can begin only where one of its elements up to
  // the first that must take a monad can take one (the first element's own
  // candidates bound them all).
  FirstWindow window(env, element, U, Su, Sm);
  Parts here;
  Parts across;
  QuietSets crossed;
  const eFirstMonad takes =
      walkOn(env, &sequence, after, U, Su, Sm, std::min(Sm, window.lowest()),
             FirstMonads{&here, &across, quiet != nullptr ? &crossed : nullptr});
  if (takes == kMayBeginFurtherOn || (takes == kTakesTheMonadOrNone && quiet == nullptr)) {
    return nullptr;
  }
  if (takes == kTakesTheMonadOrNone) {
    // Where none of these elements takes a monad and nothing follows, its straws
    // take no monad.
    quiet->push_back(window.monadSet());
  }
  if (across.empty()) {
    if (takes == kTakesTheMonadOrNone && here.empty()) {
      return new StartMonadIterator();
    }
    return window.windowed(here);
  }
  // Where these elements take no monad up to a power block, what follows it begins
  // in its reach. From Sm on the sequence matches only where an element before the
  // power block takes a monad or from where what follows can be reached; below Sm
  // it is tried at every monad of its first element's window.
  JointWindow joint = window.joint();
  if (!crossed.empty()) {
    const SetOfMonads from_here = joint.monadSetFrom(Sm);
    for (const SetOfMonads& reached : crossed) {
      SetOfMonads kept = SetOfMonads::intersect(from_here, reached);
      if (!kept.isEmpty()) {
        quiet->push_back(std::move(kept));
      }
    }
  }
  for (std::unique_ptr<StartMonadIterator>& part : across) {
    here.push_back(std::move(part));
  }
  Parts all;
  all.emplace_back(joint.everyMonadBelow(Sm));
  all.emplace_back(new WindowStartMonadIterator<JointWindow>(unionOf(here), joint));
  return unionOf(all);
}

// Where every element of a sequence up to the power block after before_power
// matches nothing at a start monad s, the power block begins at s + low and the
// sequence after it is tried where it can begin in its reach, and where that
// sequence too matches nothing, what follows it through after: adds to found.across
// the monads s from Sm on from which a match of those that takes a monad can be
// tried, and to found.quiet the sets of monads s (below the largest from which the
// power block still begins in the context) from which matches that take none are
// in reach, which come at the last of them if they come anywhere. Gives
// kTakesTheMonad; kMayBeginFurtherOn where it cannot tell them: without
// found.across, or without found.quiet where what follows may take no monad, where
// what follows may itself take its first monad further on, before where it is
// tried, where it leaves the brackets of a '*' that may repeat them.
eFirstMonad acrossPowerBlock(SiftExecEnv* env, BlockString2& before_power,
                             const Continuation* after, const SetOfMonads& U,
                             const SetOfMonads& Su, monad_m Sm, const FirstMonads& found) {
  BlockString2* rest = before_power.getRest()->getRest();
  if (found.across == nullptr || rest == nullptr) {
    return kMayBeginFurtherOn;  // a power block that ends a sequence: refused by the weed stage
  }
  // The power block's limits as the plan caps them by the context's maximum range.
  const Power& limits = *before_power.getPowerBlock();
  const SequencePlan* plan = before_power.getPlan();
  const monad_m high = plan != nullptr ? plan->high : limits.getHigh();
  const monad_m low = plan != nullptr ? plan->low : std::min(limits.getLow(), high);
  if (static_cast<int64_t>(Sm) + low > MAX_MONAD) {
    found.across->emplace_back(new StartMonadIterator());
    return kTakesTheMonad;
  }
  const monad_m from = Sm + low;
  // What follows the power block is tried up to the context's last monad, from a
  // first monad no later than it.
  const int64_t end = std::min(U.last(), Su.last());
  if (U.isEmpty() || Su.isEmpty() || from > end) {
    found.across->emplace_back(new StartMonadIterator());
    return kTakesTheMonad;
  }
  const monad_m back = reachBefore(env, *rest->getElement(), U, Su);
  if (back > 0 && walkOn(env, rest, after, U, Su, from, from, FirstMonads{}) == kMayBeginFurtherOn) {
    // Its candidates from a later monad would not all be among those from here.
    return kMayBeginFurtherOn;
  }
  QuietSets reached_quiet;
  std::unique_ptr<StartMonadIterator> starts(sequenceStarts(
      env, *rest, after, U, Su, from, found.quiet != nullptr ? &reached_quiet : nullptr));
  if (starts == nullptr) {
    return kMayBeginFurtherOn;
  }
  for (const SetOfMonads& reached : reached_quiet) {
    SetOfMonads from_here;
    for (SOMConstIterator it = reached.const_iterator(); it.hasNext();) {
      const MonadSetElement& range = it.next();
      const int64_t first = std::max<int64_t>(static_cast<int64_t>(range.first()) - high, Sm);
      const int64_t last = std::min<int64_t>(
          {static_cast<int64_t>(range.last()) - low + back, end - low, MAX_MONAD});
      if (range.first() <= end && first <= last) {
        from_here.add(static_cast<monad_m>(first), static_cast<monad_m>(last));
      }
    }
    if (!from_here.isEmpty()) {
      found.quiet->push_back(std::move(from_here));
    }
  }
  found.across->emplace_back(new ReachStartMonadIterator(starts.release(), low, high, back, Sm,
                                                         static_cast<monad_m>(end - low)));
  return kTakesTheMonad;
}

}  // namespace

StartMonadIterator* BlockString1::getSMI(SiftExecEnv* env, const SetOfMonads& U,
                                         const SetOfMonads& Su, monad_m Sm) {
  if (allowsNoRepetition(*this)) {
    return new SetStartMonadIterator(Su, Sm, MAX_MONAD);
  }
  return contentSMI(env, *m_pBlockString0, U, Su, Sm);
}

StartMonadIterator* BlockString2::getSMI(SiftExecEnv* env, const SetOfMonads& U,
                                         const SetOfMonads& Su, monad_m Sm) {
  return sequenceSMI(env, U, Su, Sm, nullptr);
}

StartMonadIterator* BlockString2::sequenceSMI(SiftExecEnv* env, const SetOfMonads& U,
                                              const SetOfMonads& Su, monad_m Sm,
                                              QuietSets* quiet) {
  if (StartMonadIterator* starts = sequenceStarts(env, *this, nullptr, U, Su, Sm, quiet)) {
    return starts;
  }
  // A match may take its first monad, or none, anywhere in the first element's
  // window: every monad of it.
  return FirstWindow(env, *m_pElement, U, Su, Sm).everyMonad();
}

bool BlockString2::cannotMatch(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su) {
  const monad_m from = std::min(U.first(), Su.first());
  for (BlockString2* element = this; element != nullptr; element = element->getRest()) {
    BlockString1& item = *element->getElement();
    Block* block = item.getBlockString0()->getBlock();
    if (block == nullptr || allowsNoRepetition(item)) {
      continue;
    }
    if (block->getKind() == kObjectBlock) {
      if (!block->getObjectBlock()->mayStart(env, U, Su, from)) {
        return true;
      }
    } else if (block->getKind() == kGapBlock) {
      std::unique_ptr<StartMonadIterator> it(block->getSMI(env, U, Su, from));
      if (!it->hasNext()) {
        return true;
      }
    }
  }
  return false;
}

namespace {

// Whether a plain block that must take a monad (an object or gap block without a '*'
// that allows none) stands first in sequence.
bool beginsWithBlockThatTakesAMonad(BlockString2& sequence) {
  BlockString1& first = *sequence.getElement();
  const Block* block = first.getBlockString0()->getBlock();
  return block != nullptr && !allowsNoRepetition(first) &&
         (block->getKind() == kObjectBlock || block->getKind() == kGapBlock);
}

// Every alternative is tried at every start monad of any: one that may match
// without taking a monad (every element up to the end a '*' that allows none,
// NOTEXIST, an optional gap, or brackets that may) can match at a monad of another's
// window outside its own (inside a gap of the substrate, say), and one that may take
// its first monad across a power block from where that cannot be told can match
// anywhere, so either takes every monad of their joint window. One that begins with
// a block that must take a monad matches only where that block can begin; one whose
// elements, however deep in brackets, may match nothing up to one that must take a
// monad only where one of them can take its first, or up to a power block from
// where what follows it can be reached (acrossPowerBlock).
//
// Where quiet is not null (a context's own block string), an alternative that may
// match without taking a monad is tried only where one of its elements can take one:
// at the other monads of the joint window every alternative gives at most straws that
// take no monad, dropped as not retrieved, and quiet receives that window, of which
// the context tries one more monad only when nothing matched (matchAtCandidates);
// likewise for one that may match without taking a monad across a power block, with
// the monads from which such matches are in reach.
StartMonadIterator* alternativesSMI(SiftExecEnv* env, BlockString& block_string,
                                    const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm,
                                    QuietSets* quiet) {
  Parts parts;
  // The first monads of alternatives that do not begin with a plain block that must
  // take one; they are tried only within the joint window.
  Parts in_window;
  QuietSets crossed;        // from which matches that take no monad across a power block come
  bool all_of_window = false;
  bool takes_none = false;  // an alternative may match without taking a monad
  bool across = false;      // an alternative may take its first monad across a power block
  for (BlockString* alternative = &block_string; alternative != nullptr && !all_of_window;
       alternative = alternative->getAlternative()) {
    BlockString2* sequence = alternative->getSequence();
    if (beginsWithBlockThatTakesAMonad(*sequence)) {
      parts.emplace_back(sequence->getSMI(env, U, Su, Sm));
      continue;
    }
    Parts reached;
    const eFirstMonad takes = sequenceFirstMonad(
        env, sequence, nullptr, U, Su, Sm,
        FirstMonads{generalPathsOnly() ? nullptr : &in_window, &reached,
                    quiet != nullptr ? &crossed : nullptr});
    // Every match of it that takes a monad takes it where an element before a power
    // block takes one, or from where what follows the power block can be reached.
    across = across || !reached.empty();
    for (std::unique_ptr<StartMonadIterator>& part : reached) {
      in_window.push_back(std::move(part));
    }
    takes_none = takes_none || takes == kTakesTheMonadOrNone;
    all_of_window = takes == kMayBeginFurtherOn || (takes_none && quiet == nullptr);
    if (!all_of_window && generalPathsOnly()) {
      // Apart from the order of its elements: where any block in it can begin.
      addEveryBlockStart(env, sequence, U, Su, Sm, in_window);
    }
  }
  if (all_of_window) {
    parts.clear();
    parts.emplace_back(alternativesWindow(env, block_string, U, Su, Sm).everyMonad());
    return unionOf(parts);
  }
  if (takes_none) {
    quiet->push_back(alternativesWindow(env, block_string, U, Su, Sm).getMonadSet());
  }
  if (!crossed.empty()) {
    const SetOfMonads from_here = alternativesWindow(env, block_string, U, Su, Sm).monadSetFrom(Sm);
    for (const SetOfMonads& reached : crossed) {
      SetOfMonads kept = SetOfMonads::intersect(from_here, reached);
      if (!kept.isEmpty()) {
        quiet->push_back(std::move(kept));
      }
    }
  }
  if (across) {
    // Below Sm such an alternative is tried at every monad of the joint window, as
    // one that may begin further on anywhere.
    parts.emplace_back(alternativesWindow(env, block_string, U, Su, Sm).everyMonadBelow(Sm));
  }
  if (!in_window.empty()) {
    // Such an alternative takes a monad where one of its elements up to the first
    // that must take one can begin; it matches nowhere else.
    parts.emplace_back(new WindowStartMonadIterator<JointWindow>(
        unionOf(in_window), alternativesWindow(env, block_string, U, Su, Sm)));
  }
  return unionOf(parts);
}

}  // namespace

StartMonadIterator* BlockString::getContextSMI(SiftExecEnv* env, const SetOfMonads& U,
                                               const SetOfMonads& Su, monad_m Sm,
                                               QuietSets& quiet) {
  quiet.clear();
  if (m_alternative != nullptr) {
    return alternativesSMI(env, *this, U, Su, Sm, &quiet);
  }
  return m_pSequence->sequenceSMI(env, U, Su, Sm, &quiet);
}

bool BlockString::cannotMatch(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su) {
  for (BlockString* alternative = this; alternative != nullptr;
       alternative = alternative->getAlternative()) {
    if (!alternative->getSequence()->cannotMatch(env, U, Su)) {
      return false;
    }
  }
  return true;
}

StartMonadIterator* BlockString::getSMI(SiftExecEnv* env, const SetOfMonads& U,
                                        const SetOfMonads& Su, monad_m Sm) {
  if (m_alternative == nullptr) {
    return m_pSequence->getSMI(env, U, Su, Sm);
  }
  return alternativesSMI(env, *this, U, Su, Sm, nullptr);
}
