// What the units of the topographic retrieval share: the state one retrieval owns
// while it runs, the context a level is matched in, the walk over the objects of an
// object block that match at a monad, and the pieces the general walk keeps. The
// units are sift_R.cpp (contexts and entry points), sift_R_elements.cpp (gaps,
// objects, NOTEXIST and '*') and the strategies of sift_plan.h.
#ifndef SIFT_RETRIEVAL_H_
#define SIFT_RETRIEVAL_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "sift_ffeatures_eval.h"
#include "sift_object.h"
#include "sift_plan.h"
#include "sift_start_monads.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/common/stratos_types.h"
#include "stratos/query/sift_query.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/monads.h"

class SiftExecEnv;

// One match of an element of a sequence in the general walk, not yet made into
// matched objects: an object of a plain object block, an empty match, or a straw.
// Most matches of the first elements of a sequence lead nowhere; only those in a
// finished straw are made into matched objects.
struct Piece {
  enum Kind : int32_t { kObject, kEmpty, kStraw };

  Kind kind;
  monad_m last;                  // the next element starts after it
  size_t parent;                 // the piece of the element before it
  const InstObject* object;      // kObject
  std::unique_ptr<Sheaf> inner;  // kObject: the object's inner sheaf, if any
  std::unique_ptr<Straw> straw;  // kStraw
  int32_t uses;                  // the finished straws still to be made that hold it
  // Not 0: the piece, matched across a power block from before its first monad,
  // takes no monad yet, and the first monad taken after it must lie where the block
  // that takes it may begin across a power block that begins at floor.
  monad_m floor = 0;
};

// The pieces of every element of a sequence in one vector, each element's after
// those of the element before it, and for each element (level) where its pieces
// begin.
struct SequenceMatches {
  struct Level {
    BlockString2* element;
    size_t begin;  // its first piece
  };
  std::vector<Piece> pieces;
  std::vector<Level> levels;
};

// SequenceMatches handed out empty and taken back cleared, keeping their room, so
// that trying a start monad where nothing matches allocates nothing once a
// retrieval is under way. A sequence inside a sequence takes its own.
class MatchesPool {
 public:
  std::unique_ptr<SequenceMatches> take();
  void give(std::unique_ptr<SequenceMatches> matches);

 private:
  static constexpr size_t kKept = 64;
  std::vector<std::unique_ptr<SequenceMatches>> m_free;
};

// The state of one retrieval, from R_topograph (or R_blocks) to its sheaf; the
// contexts inside blocks share it. A retrieval started inside another, from a
// hook, has its own.
struct Retrieval {
  explicit Retrieval(SiftExecEnv* environment) : env(environment) {}
  // Adds the objects tested and the start monads tried to the counts
  // retrievalObjectsTested and retrievalStartMonadsTried read.
  ~Retrieval();
  Retrieval(const Retrieval&) = delete;
  Retrieval& operator=(const Retrieval&) = delete;

  SiftExecEnv* env;
  uint64_t objects_tested = 0;      // against a block, in forEachMatchFrom
  uint64_t start_monads_tried = 0;  // by contexts, in matchAtCandidates
  MatchesPool pool;

  // The fetches whose objects are given back as the top level's walk passes them
  // (passFetchesBehind), each with the blocks that read it; empty when none is.
  struct Fetch {
    InstData* data;
    std::vector<ObjectBlock*> blocks;
  };
  std::vector<Fetch> passed_fetches;
  // The first monad from which the walk gives the fetches back again.
  monad_m pass_fetches_at = 0;
};

// The monads the top level's walk moves on before it gives fetched objects back
// again: a few objects more are held, and the work is done once for many.
constexpr monad_m kPassedFetchesStride = 2048;
// Sets that stride for the walks that start from now on; tests give back behind
// every object of a small corpus with 1.
void setPassedFetchesStride(monad_m stride);

// SequenceMatches from the retrieval's pool for as long as it lives.
class PooledMatches {
 public:
  explicit PooledMatches(MatchesPool& pool) : m_pool(pool), m_matches(pool.take()) {}
  ~PooledMatches() { m_pool.give(std::move(m_matches)); }
  PooledMatches(const PooledMatches&) = delete;
  PooledMatches& operator=(const PooledMatches&) = delete;

  SequenceMatches& operator*() const { return *m_matches; }

 private:
  MatchesPool& m_pool;
  std::unique_ptr<SequenceMatches> m_matches;
};

struct Context;

// A context's universe and substrate, with where each was last looked up
// (SetOfMonads::rangeReaching): the objects, gaps and start monads of a context come
// mostly in ascending order, so that finding their places in a set of many ranges
// takes one pass over its ranges, not one per lookup. The start-monad iterators
// made while it lives begin from the same hints (SetHints).
struct RelatedSets : SetHints {
  RelatedSets(const SetOfMonads& universe, const SetOfMonads& substrate)
      : SetHints(universe, substrate),
        u_range(isOneRange(universe)),
        su_range(isOneRange(substrate)) {}

  // Whether set is one range, so that an object's relation to it is told by its
  // bounds alone; never on the general paths, which look the range up.
  static bool isOneRange(const SetOfMonads& set) {
    if (generalPathsOnly()) {
      return false;
    }
    SOMConstIterator ranges = set.const_iterator();
    if (!ranges.hasNext()) {
      return false;
    }
    ranges.next();
    return !ranges.hasNext();
  }

  // Whether a gap of Su begins at Sm (SetOfMonads::gapExists).
  bool gapExists(monad_m Sm, monad_m& last) { return Su.gapExists(Sm, last, su_hint); }
  // Whether object stands in clause's relation to U or Su
  // (MonadSetRelationClause::operation); M receives the object's monads when they
  // are not one range.
  bool related(const MonadSetRelationClause& clause, const InstObject& object, SetOfMonads& M) {
    const eUniverseOrSubstrate which = clause.getUniverseOrSubstrate();
    if ((which == kUniverse ? u_range : which == kSubstrate && su_range) &&
        object.isSingleRange()) {
      // The set is the one range from its first to its last monad.
      const SetOfMonads& set = which == kUniverse ? U : Su;
      const monad_m first = object.first();
      const monad_m last = object.last();
      switch (clause.getOperation()) {
        case kStartsIn:
          return set.first() <= first && first <= set.last();
        case kPartOf:
          return set.first() <= first && last <= set.last();
        case kOverlap:
          return first <= set.last() && set.first() <= last;
        default:
          break;  // refused by relatedInSets
      }
    }
    return relatedInSets(clause, object, M);
  }
  // related, with the sets' ranges looked up.
  bool relatedInSets(const MonadSetRelationClause& clause, const InstObject& object,
                     SetOfMonads& M);
  // Whether object meets a first/last modifier against Su (firstLastHolds).
  bool firstLastHolds(eFirstLast first_last, const InstObject& object) const;

  const bool u_range;   // U is one range (isOneRange)
  const bool su_range;  // Su is one range
};

// A context's sets of which only the monads from a monad on count, where a NOTEXIST
// past the first element of a sequence looks for its objects (noneExists): the
// sets stay whole, and the context's hints serve both. What forEachMatchFrom asks
// of RelatedSets.
struct RelatedSetsFrom {
  bool related(const MonadSetRelationClause& clause, const InstObject& object, SetOfMonads& M);
  bool firstLastHolds(eFirstLast first_last, const InstObject& object);

  RelatedSets& sets;
  monad_m from;
};

// The monads at which the rest of a sequence after a power block matches in one
// context (where that depends on the monad alone, sift_plan_rest_once.cpp); found
// window by window as the matches before it need them.
class RestStarts {
 public:
  explicit RestStarts(BlockString2* rest) : m_rest(rest) {}

  // Tries the rest at every candidate from..to not tried before.
  void cover(Context& context, monad_m from, monad_m to);

  // The monads from on where the rest matches, of the windows covered.
  std::set<monad_m>::const_iterator from(monad_m monad) const {
    return m_starts.lower_bound(monad);
  }
  std::set<monad_m>::const_iterator end() const { return m_starts.end(); }

 private:
  void tryWindow(Context& context, monad_m first, monad_m last);

  BlockString2* m_rest;
  std::map<monad_m, monad_m> m_tried;  // first to last monad; apart, not adjacent
  std::set<monad_m> m_starts;
};

// What a NOTEXIST block whose search reads nothing that changes within its context
// (SequencePlan::notexist_kept) found in one context. Whether an object of it that
// meets its conditions starts in the context, or from a monad on, is then the same
// for every match before the block, and a search from a monad is the tail of one
// from any earlier monad: so a block standing first is searched once, and one
// further on tries each candidate at most once, however many matches before it ask
// from however many monads. One related by overlap matches from a monad where an
// object reaches the monads of its set from there on: a match found, which reaches
// them up to some monad, answers for every monad up to it, and none from a monad
// for every monad after it.
struct NotExistFinds {
  static constexpr int64_t kNone = std::numeric_limits<int64_t>::max();

  // Standing first: -1 until searched, then 1 where none exists, 0 where one does.
  int8_t none_anywhere = -1;
  // Further on: for each monad a search began at, the first monad from it at which
  // a match begins (kNone: none to the end); none begins between the two.
  std::map<monad_m, int64_t> first_from;
  // Further on, related by overlap: a match from every monad up to reached, none
  // from none_from on.
  int64_t reached = std::numeric_limits<int64_t>::min();
  int64_t none_from = kNone;
};

// One context being matched: its universe U, its substrate Su, the largest number
// of monads a power block skips in it, the RestStarts of its rests and what its
// NOTEXIST blocks found.
struct Context {
  // The RestStarts of rest, made the first time it is asked for; it stays where it
  // is as more are made.
  RestStarts& restStartsOf(BlockString2* rest) {
    if (rest_starts == nullptr) {
      rest_starts.reset(new std::map<BlockString2*, RestStarts>());
    }
    return rest_starts->emplace(rest, rest).first->second;
  }
  // What block found in this context, kept from the first time it is asked for.
  NotExistFinds& notExistFindsOf(ObjectBlock* block) {
    if (notexist_finds == nullptr) {
      notexist_finds.reset(new std::map<ObjectBlock*, NotExistFinds>());
    }
    return (*notexist_finds)[block];
  }

  Retrieval& run;
  const SetOfMonads& U;
  const SetOfMonads& Su;
  monad_m max_range;
  RelatedSets sets{U, Su};
  // The top level's one walk over a lone block, behind which the run's fetches are
  // given back (passFetchesBehind).
  bool passes_fetches = false;
  // The block string whose straws the context keeps only where they take a monad
  // (matchAtCandidates); null where it keeps them all.
  const BlockString* own = nullptr;
  // Made only where a power block's rest is tried once per monad: most contexts
  // have none.
  std::unique_ptr<std::map<BlockString2*, RestStarts>> rest_starts{};
  // Made only where a NOTEXIST keeps its finds.
  std::unique_ptr<std::map<ObjectBlock*, NotExistFinds>> notexist_finds{};
};

// Where the top level is a lone block walked once, no block declares an object
// reference and every block is related to its context by part_of or starts_in on its
// own monads, every block is matched only within the objects of the top block, which
// come in the order of their first monads: once the walk is at monad, no object of
// any fetch that ends before it is looked at again, and those at the front of each
// fetch are given back (InstData::releaseObjectsBefore), the result keeping copies
// of what it needs. Fills run's passed_fetches when the query is such; nothing on
// the general paths.
void findPassedFetches(Retrieval& run, Blocks& top);
// Gives back the objects of run's passed fetches that end before monad, but not of a
// fetch whose own objects a block has listed, resetting the lookup hints that stand
// at objects that go; the next time is the stride's monads on.
void passFetchesBehind(Retrieval& run, monad_m monad);

// ---------------------------------------------------------------------------
// Levels and elements

// The matches of blocks in one context. The caller owns the sheaf.
Sheaf* matchBlocks(Retrieval& run, const SetOfMonads& U, const SetOfMonads& Su, Blocks* blocks,
                   bool top_level, monad_m max_range);
// matchBlocks for the blocks inside an object (not the top level, no range limit):
// false when they fail, inner then untouched and no sheaf made; otherwise inner
// holds their sheaf.
bool matchInnerBlocks(Retrieval& run, const SetOfMonads& U, const SetOfMonads& Su, Blocks* blocks,
                      std::unique_ptr<Sheaf>& inner);

// The alternatives of an OR at Sm, each one's straws after those of the one before.
void matchBlockString(Context& context, monad_m Sm, BlockString* block_string, StrawList& out);

// The straws of sequence at Sm by its plan, appended to out; with out null, only
// whether it matches there. With out, true.
bool matchSequence(Context& context, monad_m Sm, BlockString2* sequence, StrawList* out);
// Whether candidates (some of them tried, ascending) have a monad up to last not
// tried; m receives the last such.
bool lastUntried(const SetOfMonads& candidates, const std::vector<monad_m>& tried, monad_m last,
                 monad_m& m);

// Where nothing matched at the start monads tried (ascending) of a walk whose quiet
// sets (BlockString::getContextSMI) give at most straws that take no monad at their
// other monads: tries the last untried monad up to last of each set, where such
// straws come if they come anywhere in the set, until tryAt, given such a monad,
// answers that one came. A monad that one set's try found giving none is not tried
// again for a later set.
template <class TryAt>
void tryQuietSets(const QuietSets& quiet, const std::vector<monad_m>& tried, monad_m last,
                  TryAt tryAt) {
  std::vector<monad_m> tried_last;  // the monads tried for the sets before
  for (size_t i = 0; i < quiet.size(); ++i) {
    monad_m m = 0;
    if (!lastUntried(quiet[i], tried, last, m) ||
        std::find(tried_last.begin(), tried_last.end(), m) != tried_last.end()) {
      continue;
    }
    if (tryAt(m)) {
      return;
    }
    if (i + 1 < quiet.size()) {
      tried_last.push_back(m);
    }
  }
}

// The straws of the element of sequence at Sm (with '*' repeated as its set
// allows), appended to out.
void matchElement(Context& context, monad_m Sm, BlockString2& sequence, StrawList& out);

// NOTEXIST: whether no object of block that meets its conditions starts in the
// context (when the block stands first in it) or from Sm on. plan, which may be
// null, is that of the block's element: with notexist_by_value look only where
// objects with the values the current straws give begin, where that can be told;
// with notexist_kept answer from what the context found before where it can.
bool noneExists(Context& context, monad_m Sm, ObjectBlock* block, const SequencePlan* plan);
// Whether the NOTEXIST block of element, if it is one, searches what does not change
// within context, the blocks element stands in: the object references read in it
// and in the blocks inside it are to objects outside context (around it, or before
// it in a sequence around it) or inside the block itself; where it stands further
// on related by overlap, that relation is of its objects' own monads, not of a
// set-of-monads feature's.
bool keepsNotExistFinds(BlockString2& element, Blocks& context);

// Appends a straw to out for every object of block that matches at Sm.
void matchObjects(Retrieval& run, RelatedSets& sets, monad_m Sm, ObjectBlock* block,
                  StrawList& out);

// The matched object of object for block, taking inner over, with the values the
// block requests.
MatchedObject* newMatchedObject(ObjectBlock* block, const InstObject& object,
                                std::unique_ptr<Sheaf>& inner);

// A straw holding only mo.
inline Straw* strawOf(MatchedObject* mo) {
  Straw* straw = new Straw();
  straw->append(mo);
  return straw;
}

// A straw holding only the matched object of object for block (newMatchedObject),
// the straw made first: a result is then laid out in memory in the order a caller
// walks it (a straw, then its matched objects), which makes walking and deleting it
// read forwards.
Straw* strawOfObject(ObjectBlock* block, const InstObject& object, std::unique_ptr<Sheaf>& inner);
// strawOfObject for any object, by newMatchedObject.
Straw* strawOfObjectInGeneral(ObjectBlock* block, const InstObject& object,
                              std::unique_ptr<Sheaf>& inner);

// The straws strawOfObject makes for the objects of one block, walked one after the
// other, with what depends on the block alone (its result copy, whether either asks
// for values, the copy's number) looked at once.
class StrawsOfBlock {
 public:
  explicit StrawsOfBlock(ObjectBlock* block)
      : m_block(block),
        m_plain(block->getResultCopy() != nullptr && block->getFeatureRequests().empty() &&
                block->getResultCopy()->getFeatureRequests().empty()) {}

  Straw* make(const InstObject& object, std::unique_ptr<Sheaf>& inner) {
    if (!m_plain || !object.isSingleRange()) {
      return strawOfObjectInGeneral(m_block, object, inner);
    }
    if (m_number == 0) {
      // Taken when first needed, as strawOfObject takes it.
      m_number = ObjectBlockBase::numberOf(m_block->getResultCopy());
    }
    if (inner == nullptr) {
      return Straw::ofCompactObjectNumbered(object.getID_D(), object.first(), object.last(),
                                            m_number);
    }
    return Straw::ofObjectWithSheafNumbered(object.getID_D(), object.first(), object.last(),
                                            inner.release(), m_number);
  }

 private:
  ObjectBlock* m_block;
  bool m_plain;           // the block and its result copy ask for no values
  uint16_t m_number = 0;  // the result copy's number once taken (never 0 then)
};

// Whether object stands as block's first/last modifier asks in Su.
bool firstLastHolds(eFirstLast first_last, const InstObject& object, const SetOfMonads& Su);
// The same against a substrate that begins at su_first and ends at su_last.
bool firstLastHolds(eFirstLast first_last, const InstObject& object, monad_m su_first,
                    monad_m su_last);

// The object block of a plain element that is an object block (no '*', declaring
// no reference, which no usage reads through a current straw); null otherwise.
ObjectBlock* plainObjectBlockOf(BlockString2& element);

// Whether block's objects, which it holds, need nothing but their relation to match
// besides the constraints left to test: no first/last modifier, no constraint
// reading object references.
bool relationAlone(ObjectBlock& block);
// With relationAlone: whether no constraint is left to test on the objects walked
// (none, applied by the fetch, or the block's own objects listed).
inline bool nothingLeftToTest(ObjectBlock& block) {
  return block.getConstraintsToTest() == nullptr || block.getOwnObjects().made;
}

// ---------------------------------------------------------------------------
// The objects that match at a monad

// Calls found(object, inner) for every object of block starting from Sm to last
// (in the order of the skip list: by first monad) that satisfies the block's
// first/last modifier, its relation clause, its constraints and (giving the inner
// sheaf) its inner blocks; stops when found returns false. Where the block's own
// objects are listed, only those are walked, their constraints tested already.
template <class Sets, class Found>
void forEachMatchFrom(Retrieval& run, Sets& sets, monad_m Sm, monad_m last, ObjectBlock* block,
                      const Found& found) {
  const Inst* inst = block->getInst();
  if (inst == nullptr) {
    STRATOS_THROW(StratosException, "sift_R",
                  "The object block of " + block->getObjectTypeName() + " holds no objects.");
  }
  SiftExecEnv* env = run.env;
  const MonadSetRelationClause& clause = *block->getMonadSetRelationClause();
  SiftObject& map = *block->getSiftObject();
  OwnObjects& own = block->getOwnObjects();
  FFeatures* constraints = own.made ? nullptr : block->getConstraintsToTest();
  // Constraints without object references are tested on the object's own values;
  // the map is set only where something reads it: such references, or those of
  // blocks inside this one to the object it declares.
  const bool through_map = block->constraintsUseObjectReferences();
  const bool set_map = !map.getFeatureInfos().empty() &&
                       (through_map || (block->getInnerBlocks() != nullptr &&
                                        !block->getObjectReferenceLower().empty()));
  const bool listed = own.made;
  const std::vector<const InstObject*>& list = own.list;
  size_t at = listed ? findOwnObjectsFrom(own, Sm) : 0;
  SkipListConstIterator it = listed ? SkipListConstIterator()
                                    : findObjectsAt(*inst->getData(), block->getLookupHint(), Sm);
  SetOfMonads range;  // the universe of the blocks inside, one object's after another's
  for (;;) {
    ++run.objects_tested;
    const InstObject* next = nullptr;
    if (listed) {
      if (at == list.size()) {
        return;
      }
      next = list[at++];
    } else {
      if (!it.hasNext()) {
        return;
      }
      next = it.next();
    }
    const InstObject& object = *next;
    if (object.first() > last) {
      return;
    }
    if (!sets.firstLastHolds(block->getFirstLast(), object)) {
      continue;
    }
    SetOfMonads M;
    if (!sets.related(clause, object, M)) {
      continue;
    }
    if (!through_map && constraints != nullptr && !constraints->compare(env, object)) {
      continue;
    }
    if (set_map) {
      map.setObject(object);
    }
    if (through_map && !R_ffeatures(env, map, constraints)) {
      continue;
    }
    std::unique_ptr<Sheaf> inner;
    if (block->getInnerBlocks() != nullptr) {
      // The universe is the range from the object's first to its last monad: the
      // object's own monads when they are that range.
      range.assignRange(object.first(), object.last());
      if (!matchInnerBlocks(run, range, M.isEmpty() ? range : M, block->getInnerBlocks(),
                            inner)) {
        continue;
      }
    }
    if (!found(object, inner)) {
      return;
    }
  }
}

// forEachMatchFrom for the objects starting at Sm.
template <class Sets, class Found>
void forEachMatch(Retrieval& run, Sets& sets, monad_m Sm, ObjectBlock* block,
                  const Found& found) {
  forEachMatchFrom(run, sets, Sm, Sm, block, found);
}

// forEachMatchFrom for a block whose objects match where they stand in its relation
// (relationAlone and nothingLeftToTest) and that has no blocks inside it:
// found(object) for each.
template <class Found>
void forEachRelatedFrom(RelatedSets& sets, monad_m from, monad_m to, ObjectBlock* block,
                        const Found& found) {
  const MonadSetRelationClause& clause = *block->getMonadSetRelationClause();
  const auto related = [&](const InstObject& object) {
    SetOfMonads M;
    return sets.related(clause, object, M);
  };
  OwnObjects& own = block->getOwnObjects();
  if (own.made) {
    const std::vector<const InstObject*>& list = own.list;
    for (size_t at = findOwnObjectsFrom(own, from); at < list.size() && list[at]->first() <= to;
         ++at) {
      if (related(*list[at]) && !found(*list[at])) {
        return;
      }
    }
    return;
  }
  for (SkipListConstIterator it =
           findObjectsAt(*block->getInst()->getData(), block->getLookupHint(), from);
       it.hasNext() && it.currentFirstMonad() <= to; it.next()) {
    const InstObject& object = *it.current();
    if (related(object) && !found(object)) {
      return;
    }
  }
}

// ---------------------------------------------------------------------------
// The strategies (sift_plan.h); each gives the straws of sequence at Sm, appended to
// out, or with out null whether it matches there (then false where it does not).

bool matchGeneralWalk(Context& context, monad_m Sm, BlockString2* sequence, StrawList* out);
// These three take the objects of their first block that start from from to to, in
// the order of their start monads (Sm to Sm at a start monad).
bool matchLoneBlock(Context& context, monad_m from, monad_m to, ObjectBlock* block,
                    StrawList* out);
bool matchRelationOnly(Context& context, monad_m from, monad_m to, ObjectBlock* block,
                       StrawList* out);
bool matchChain(Context& context, monad_m from, monad_m to, const Chain& chain, StrawList* out);

// The straws of a sequence planned as a lone block, relation only or a chain
// (ContextPlan::walked_once) in the whole non-empty context, those retrieved
// appended to result, in the order that trying each start monad gives them; found
// set when there are any. keeps_all: every block of the sequence is retrieved
// (ContextPlan::walk_keeps_all), so that the straws go to result whole.
void matchInOneWalk(Context& context, BlockString2* sequence, bool keeps_all, StrawList& result,
                    bool& found);

// The direct narrow power block: an object piece extending piece parent for every
// object of block that matches from from to to, in one walk (those of each monad in
// turn).
void extendDirectly(Context& context, monad_m from, monad_m to, ObjectBlock* block,
                    size_t parent, std::vector<Piece>& pieces);

// Whether a block of blocks, or of the blocks inside them, reads an object reference
// in its constraints.
bool readsObjectReferences(Blocks& blocks);

// Whether a match of sequence at a monad depends on that monad alone: nothing in it
// reads the matches before it (no object reference usage, in it or in the blocks
// inside it), and its candidates from a monad on are those from any earlier monad
// cut there (no block related by overlap).
bool dependsOnMonadAlone(BlockString2* sequence);

// The object block of a plain element whose matches at a monad are exactly the
// objects starting there that meet its conditions, without a start-monad iterator to
// find the monads first: its objects fetched, related to the context's monads by
// part_of or starts_in. Null for any other element.
ObjectBlock* triedAtEveryMonad(BlockString2& element);

// Fills chain with the elements of sequence when it is a chain of more than one
// plain object block (sift_plan_chain.cpp); false otherwise.
bool chainOf(BlockString2* sequence, monad_m max_range, Chain& chain);

#endif  // SIFT_RETRIEVAL_H_
