// Topographic retrieval: one function per level of the query tree. A context
// (R_blocks) tries its block string at every candidate start monad; an OR joins the
// straws of its alternatives; a sequence extends each match of an element with the
// matches of the next element from the monad after it (or, across a power block,
// from every candidate monad within the block's limits); a '*' repeats its element;
// a block matches a gap, an empty match or the objects starting at the start monad.
//
// This file holds the entry points, the contexts (how their start monads are found,
// by the context's plan), the dispatch of a sequence on its plan, the fetch of an
// object block's objects and the relation clauses. The elements are matched in
// sift_R_elements.cpp, the sequences by the strategies of sift_plan.h, which the
// plan stage (sift_plan.cpp) chooses before the matching begins.
#include "stratos/query/sift_R.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "sift_object.h"
#include "sift_plan.h"
#include "sift_retrieval.h"
#include "sift_start_monads.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_execution_environment.h"
#include "sift_slab_pool.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/general_paths.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/stratadb.h"

namespace {

const char kSource[] = "sift_R";

// The objects tested and the start monads tried by the retrievals that have ended,
// for retrievalObjectsTested and retrievalStartMonadsTried.
std::atomic<uint64_t> g_objects_tested{0};
std::atomic<uint64_t> g_start_monads_tried{0};

// Whether the range first..last stands in op to set, looked up from hint
// (SetOfMonads::rangeReaching): the only range it can start in, lie in or overlap
// first is the first one that reaches first.
bool rangeRelation(eMonadSetRelationOperation op, monad_m first, monad_m last,
                   const SetOfMonads& set, SOMConstIterator& hint) {
  const SOMConstIterator at = set.rangeReaching(first, hint);
  if (!at.hasNext()) {
    return false;
  }
  const MonadSetElement& range = at.current();
  switch (op) {
    case kStartsIn:
      return range.first() <= first;
    case kPartOf:
      return range.first() <= first && last <= range.last();
    default:
      return range.first() <= last;
  }
}

// Whether the range first..last stands in op to the monads of set from "from" on:
// a range that begins before them neither starts in them nor is part of them.
bool rangeRelationFrom(eMonadSetRelationOperation op, monad_m first, monad_m last,
                       const SetOfMonads& set, SOMConstIterator& hint, monad_m from) {
  if (first < from) {
    if (op != kOverlap || last < from) {
      return false;
    }
    first = from;
  }
  return rangeRelation(op, first, last, set, hint);
}

// ---------------------------------------------------------------------------
// Contexts

}  // namespace

bool lastUntried(const SetOfMonads& candidates, const std::vector<monad_m>& tried, monad_m last,
                 monad_m& m) {
  // Each range's last untried monad, found from its end (or last) down; the ranges
  // ascend, so the last one found is the answer.
  bool any = false;
  for (SOMConstIterator it = candidates.const_iterator(); it.hasNext();) {
    const MonadSetElement range = it.next();
    if (range.first() > last) {
      break;
    }
    int64_t monad = std::min(range.last(), last);
    while (monad >= range.first() &&
           std::binary_search(tried.begin(), tried.end(), static_cast<monad_m>(monad))) {
      --monad;
    }
    if (monad >= range.first()) {
      m = static_cast<monad_m>(monad);
      any = true;
    }
  }
  return any;
}

namespace {

// The straws of the block string at each candidate start monad, found as the
// context's plan says (sift_plan.h), pruned to what is retrieved and cut to the
// RANGE window; found tells whether any start monad gave straws at all. top: the
// context is the top level's (passFetchesBehind).
//
// A block string that gives only straws without a monad at most candidates
// (optional gaps, '*'s that allow none, NOTEXIST: see BlockString::getContextSMI)
// is tried where one of its elements can take a monad, and at one other candidate
// of each set of such candidates only when nothing has matched yet: its last one,
// where such straws come if they come anywhere in the set. Those straws are all
// dropped as not retrieved; they only make the context found.
void matchAtCandidates(Retrieval& run, const SetOfMonads& U, const SetOfMonads& Su,
                       BlockString* block_string, const ContextPlan* plan,
                       const UsingRange* range, monad_m max_range, SiftHook* hook, bool keep,
                       StrawList& result, bool& found) {
  SiftExecEnv* env = run.env;
  Context context{run, U, Su, max_range};
  context.own = block_string;
  QuietSets quiet;
  std::unique_ptr<StartMonadIterator> it;
  switch (plan != nullptr ? plan->kind : kContextQuietCandidates) {
    case kContextEveryCandidate:
      it.reset(block_string->getSMI(env, U, Su, Su.first()));
      break;
    case kContextFirstBlock: {
      // The candidates are the first block's own (what getContextSMI gives here,
      // without a monad set of quiet ones): none means it cannot match, so only the
      // elements after it are checked for that.
      BlockString2* rest = plan->rest;
      BlockString2* sequence = block_string->getSequence();
      it.reset(sequence->getElement()->getBlockString0()->getBlock()->getSMI(env, U, Su,
                                                                              Su.first()));
      if (!it->hasNext() || (rest != sequence && rest->cannotMatch(env, U, Su))) {
        return;
      }
      break;
    }
    case kContextPrunedQuietCandidates:
      if (block_string->cannotMatch(env, U, Su)) {
        return;
      }
      it.reset(block_string->getContextSMI(env, U, Su, Su.first(), quiet));
      break;
    default:
      it.reset(block_string->getContextSMI(env, U, Su, Su.first(), quiet));
      break;
  }
  std::vector<monad_m> tried;  // with quiet candidates
  StrawList straws;  // those of one start monad; emptied before the next
  int64_t count = 0;
  while (env->m_bContinue && it->hasNext()) {
    const monad_m Sm = it->next();
    ++run.start_monads_tried;
    if (!quiet.empty()) {
      tried.push_back(Sm);
    }
    matchBlockString(context, Sm, block_string, straws);
    if (straws.isEmpty()) {
      continue;
    }
    found = true;
    StrawList* kept = &straws;
    std::unique_ptr<StrawList> window;
    if (range != nullptr) {
      std::unique_ptr<StrawList> retrieved(new StrawList());
      const int32_t n = retrieved->keepRetrieved(straws);
      if (n == 0) {
        continue;
      }
      if (count > range->getEnd()) {
        break;
      }
      const int64_t first_position = count;
      count += n;
      const int64_t window_first = std::max<int64_t>(first_position, range->getStart());
      const int64_t window_last = std::min<int64_t>(count - 1, range->getEnd());
      if (window_first > window_last) {
        continue;
      }
      window.reset(new StrawList());
      window->appendWindowOf(retrieved.release(),
                             static_cast<int32_t>(window_first - first_position),
                             static_cast<int32_t>(window_last - window_first + 1));
      kept = window.get();
    }
    if (hook != nullptr) {
      env->m_bContinue = hook->mayContinue(*kept);
      if (!keep) {
        kept->clear();
        continue;
      }
    }
    result.keepRetrieved(*kept);
  }
  if (found) {
    return;
  }
  tryQuietSets(quiet, tried, MAX_MONAD, [&](monad_m Sm) {
    // Its straws take no monad, so that none is kept: whether there are any is all
    // that counts.
    ++run.start_monads_tried;
    for (BlockString* alternative = block_string; alternative != nullptr && !found;
         alternative = alternative->getAlternative()) {
      found = matchSequence(context, Sm, alternative->getSequence(), nullptr);
    }
    return found;
  });
}

// matchAtCandidates, or one walk over the context where its plan says so
// (matchInOneWalk): the walk needs none of the candidates' machinery, and most
// contexts inside objects take it.
inline void matchContext(Retrieval& run, const SetOfMonads& U, const SetOfMonads& Su,
                         BlockString* block_string, const ContextPlan* plan,
                         const UsingRange* range, monad_m max_range, SiftHook* hook, bool keep,
                         bool top, StrawList& result, bool& found) {
  if (plan == nullptr || plan->kind != kContextFirstBlock || !plan->walked_once ||
      range != nullptr || hook != nullptr) {
    matchAtCandidates(run, U, Su, block_string, plan, range, max_range, hook, keep, result, found);
    return;
  }
  SiftExecEnv* env = run.env;
  BlockString2* rest = plan->rest;
  BlockString2* sequence = block_string->getSequence();
  // A chain over lists finds a link without objects in the context as soon as it
  // looks there, for less than it takes to check the rest first.
  const SequencePlan& walk = *sequence->getPlan();
  const bool checks_rest =
      rest != sequence && !(walk.kind == kPlanChain && walk.chain.walks_lists);
  if (!env->m_bContinue || Su.isEmpty() || (checks_rest && rest->cannotMatch(env, U, Su))) {
    return;
  }
  Context context{run, U, Su, max_range};
  context.passes_fetches = top && !run.passed_fetches.empty() &&
                           block_string->getAlternative() == nullptr &&
                           sequence->getPlan()->kind == kPlanLoneBlock;
  matchInOneWalk(context, sequence, plan->walk_keeps_all, result, found);
}

// The unordered group: the straws of each member wherever it matches, members taken
// from the one written last; found only when every member matched.
void matchGroup(Retrieval& run, const SetOfMonads& U, const SetOfMonads& Su,
                const UnorderedGroup& group, StrawList& result, bool& found) {
  SiftExecEnv* env = run.env;
  found = true;
  RelatedSets sets(U, Su);
  for (ObjectBlockList* member = group.getList(); member != nullptr;
       member = member->getPrevious()) {
    ObjectBlock* block = member->getObjectBlock();
    std::unique_ptr<StrawList> straws(new StrawList());
    std::unique_ptr<StartMonadIterator> it(block->getSMI(env, U, Su, Su.first()));
    while (env->m_bContinue && it->hasNext()) {
      matchObjects(run, sets, it->next(), block, *straws);
    }
    if (straws->isEmpty()) {
      found = false;
    } else {
      result.join(straws.release());
    }
  }
}

// The straws of the blocks of one context, by an unordered group or a block string
// (matchContext).
inline void matchLevel(Retrieval& run, const SetOfMonads& U, const SetOfMonads& Su,
                       Blocks* blocks, monad_m max_range, SiftHook* hook, bool keep, bool top,
                       StrawList& straws, bool& found) {
  if (blocks->getUnorderedGroup() != nullptr) {
    matchGroup(run, U, Su, *blocks->getUnorderedGroup(), straws, found);
  } else {
    matchContext(run, U, Su, blocks->getBlockString(), blocks->getPlan(), blocks->getUsingRange(),
                 max_range, hook, keep, top, straws, found);
  }
}

// Deletes the straws of a level that failed or whose straws went to a hook.
void dropStraws(StrawList& straws) {
  slab_pool::ReleaseBatch batch;
  straws.clear();
}

}  // namespace

// ---------------------------------------------------------------------------
// Sequences and alternatives

void matchBlockString(Context& context, monad_m Sm, BlockString* block_string, StrawList& out) {
  for (BlockString* alternative = block_string; alternative != nullptr;
       alternative = alternative->getAlternative()) {
    matchSequence(context, Sm, alternative->getSequence(), &out);
  }
}

bool matchSequence(Context& context, monad_m Sm, BlockString2* sequence, StrawList* out) {
  const SequencePlan* plan = sequence->getPlan();
  switch (plan != nullptr ? plan->kind : kPlanGeneralWalk) {
    case kPlanLoneBlock:
      return matchLoneBlock(context, Sm, Sm, plan->lone, out);
    case kPlanRelationOnly:
      return matchRelationOnly(context, Sm, Sm, plan->lone, out);
    case kPlanChain:
      return matchChain(context, Sm, Sm, plan->chain, out);
    default:
      return matchGeneralWalk(context, Sm, sequence, out);
  }
}

Retrieval::~Retrieval() {
  g_objects_tested += objects_tested;
  g_start_monads_tried += start_monads_tried;
}

uint64_t retrievalObjectsTested() { return g_objects_tested.load(); }

uint64_t retrievalStartMonadsTried() { return g_start_monads_tried.load(); }

// ---------------------------------------------------------------------------
// The entry points

Sheaf* R_query(SiftExecEnv* env, Topograph* topograph, const SetOfMonads& substrate,
               monad_m max_range, eAggregateStrategy* strategy_used) {
  env->setOBBVec(new ObjectBlockVector());
  bool can = false;
  topograph->canUseAggregateStrategy(can);
  const eAggregateStrategy strategy = can ? kInnermostFirst : kOutsideIn;
  if (strategy_used != nullptr) {
    *strategy_used = strategy;
  }
  topograph->calculatePrequeryString(env->m_pDB, strategy);
  FastSetOfMonads X;
  if (strategy == kOutsideIn) {
    X = FastSetOfMonads(substrate);
  }
  if (!topograph->aggregateQuery(env, X, substrate, strategy)) {
    return nullptr;
  }
  topograph->fillOBBVec(*env->getOBBVec());
  // The universe is the range from the substrate's first to its last monad: the
  // substrate itself when it is one range.
  if (!substrate.isEmpty() && substrate.const_iterator().node()->next == nullptr) {
    return R_topograph(env, substrate, substrate, max_range, topograph);
  }
  return R_topograph(env, SetOfMonads(substrate.first(), substrate.last()), substrate, max_range,
                     topograph);
}

Sheaf* R_topograph(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, monad_m max_range,
                   Topograph* topograph) {
  planRetrieval(env, *topograph, max_range);
  SharedFetches shared(*topograph->getBlocks());
  Retrieval run(env);
  findPassedFetches(run, *topograph->getBlocks());
  return matchBlocks(run, U, Su, topograph->getBlocks(), true, max_range);
}

namespace {

// The object blocks of a query, and whether any declares an object reference,
// holds no objects, or may match objects that begin before the object it is matched
// in: one related by overlap, or through a set-of-monads feature (whose monads may
// lie anywhere), passes the monads of such objects on to the blocks inside it.
struct FetchReaders {
  void objectBlock(ObjectBlock& block) {
    blocks.push_back(&block);
    refers = refers || !block.getObjectReferenceLower().empty();
    unfetched = unfetched || block.getInst() == nullptr;
    const MonadSetRelationClause* clause = block.getMonadSetRelationClause();
    reaches_back = reaches_back || (clause != nullptr && (clause->getOperation() == kOverlap ||
                                                          clause->getMonadSetName() != "monads"));
  }
  void gapBlock(GapBlock&) {}

  std::vector<ObjectBlock*> blocks;
  bool refers = false;
  bool unfetched = false;
  bool reaches_back = false;
};

}  // namespace

void findPassedFetches(Retrieval& run, Blocks& top) {
  run.passed_fetches.clear();
  if (generalPathsOnly()) {
    return;
  }
  FetchReaders readers;
  forEachBlockInWalkOrder(top, readers);
  if (readers.refers || readers.unfetched || readers.reaches_back) {
    return;
  }
  for (ObjectBlock* block : readers.blocks) {
    InstData* data = block->getInst()->getData();
    auto fetch = std::find_if(run.passed_fetches.begin(), run.passed_fetches.end(),
                              [data](const Retrieval::Fetch& each) { return each.data == data; });
    if (fetch == run.passed_fetches.end()) {
      run.passed_fetches.push_back(Retrieval::Fetch{data, {block}});
    } else {
      fetch->blocks.push_back(block);
    }
  }
}

namespace {

std::atomic<monad_m> g_passed_fetches_stride{kPassedFetchesStride};

}  // namespace

void setPassedFetchesStride(monad_m stride) {
  g_passed_fetches_stride.store(stride < 1 ? 1 : stride, std::memory_order_relaxed);
}

void passFetchesBehind(Retrieval& run, monad_m monad) {
  const monad_m stride = g_passed_fetches_stride.load(std::memory_order_relaxed);
  run.pass_fetches_at = monad > MAX_MONAD - stride ? MAX_MONAD : monad + stride;
  for (Retrieval::Fetch& fetch : run.passed_fetches) {
    // A list of a block's own objects points into the fetch.
    if (std::any_of(fetch.blocks.begin(), fetch.blocks.end(),
                    [](ObjectBlock* block) { return block->getOwnObjects().made; })) {
      continue;
    }
    // A lookup hint at an object that goes would be left standing in freed memory.
    for (ObjectBlock* block : fetch.blocks) {
      SkipListHint& hint = block->getLookupHint();
      if (hint.valid && hint.position.hasNext() && hint.position.current()->last() < monad) {
        hint.valid = false;
      }
    }
    fetch.data->releaseObjectsBefore(monad);
  }
}

Sheaf* R_blocks(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, Blocks* blocks,
                bool top_level, monad_m max_range) {
  planContext(env, *blocks, top_level, max_range);
  Retrieval run(env);
  return matchBlocks(run, U, Su, blocks, top_level, max_range);
}

Sheaf* matchBlocks(Retrieval& run, const SetOfMonads& U, const SetOfMonads& Su, Blocks* blocks,
                   bool top_level, monad_m max_range) {
  SiftExecEnv* env = run.env;
  SiftHook* hook = top_level ? env->m_pHook : nullptr;
  bool keep = true;
  if (hook != nullptr) {
    env->m_bContinue = hook->mayStart(keep);
    if (!env->m_bContinue) {
      hook->queryEnded(true);
      return new Sheaf(true);
    }
  }
  StrawList straws;
  bool found = false;
  matchLevel(run, U, Su, blocks, max_range, hook, keep, top_level, straws, found);
  const bool failed = !env->m_bContinue || !found;
  if (hook != nullptr || failed) {
    dropStraws(straws);
    if (hook != nullptr) {
      // The embedding program has seen the straws through mayContinue.
      hook->queryEnded(failed);
    }
    return new Sheaf(failed);
  }
  Sheaf* sheaf = new Sheaf(false);
  sheaf->getStrawList()->appendTaking(straws);
  return sheaf;
}

bool matchInnerBlocks(Retrieval& run, const SetOfMonads& U, const SetOfMonads& Su, Blocks* blocks,
                      std::unique_ptr<Sheaf>& inner) {
  StrawList straws;
  bool found = false;
  matchLevel(run, U, Su, blocks, MAX_MONAD, nullptr, true, false, straws, found);
  if (!run.env->m_bContinue || !found) {
    if (!straws.isEmpty()) {
      dropStraws(straws);
    }
    return false;
  }
  inner.reset(new Sheaf(false));
  inner->getStrawList()->appendTaking(straws);
  return true;
}

bool R_fetchInst(SiftExecEnv* env, const SetOfMonads& window, ObjectBlock* object_block,
                 const eMonadSetRelationOperation* operation_override,
                 const std::string& constraints, StrataFFeatures* restriction,
                 std::unique_ptr<Inst>& result, int32_t feature_count) {
  SiftObject& map = *object_block->getSiftObject();
  std::list<FeatureInfo> some;
  const bool all = feature_count < 0 ||
                   static_cast<size_t>(feature_count) >= map.getFeatureInfos().size();
  if (!all) {
    auto end = map.getFeatureInfos().begin();
    std::advance(end, feature_count);
    some.assign(map.getFeatureInfos().begin(), end);
  }
  const std::list<FeatureInfo>& features = all ? map.getFeatureInfos() : some;
  const MonadSetRelationClause& clause = *object_block->getMonadSetRelationClause();
  // Related to the universe, the window counts from its first to its last monad.
  const bool whole = clause.getUniverseOrSubstrate() == kUniverse && !window.isEmpty();
  const SetOfMonads range = whole ? SetOfMonads(window.first(), window.last()) : SetOfMonads();
  const SetOfMonads& W = whole ? range : window;
  const eMonadSetRelationOperation operation =
      operation_override != nullptr ? *operation_override : clause.getOperation();
  StrataDB* db = env->m_pDB;
  result.reset(new Inst(features));
  switch (operation) {
    case kPartOf:
    case kStartsIn:
      return db->getInst(object_block->getObjectTypeName(), object_block->getObjectTypeId(), W,
                         env->m_all_m_1, constraints, restriction, features,
                         clause.getMonadSetName(), operation, result.get());
    case kOverlap:
      return db->getObjectsHavingMonadsIn(
          object_block->getObjectTypeName(), object_block->getObjectTypeId(),
          object_block->getRangeType(), W, env->m_all_m_1, constraints, restriction, features,
          clause.getMonadSetName(), result.get());
    default:
      STRATOS_THROW(StratosException, kSource, "Unknown MSRC operation in R_inst.");
  }
}

Inst* R_inst(SiftExecEnv* env, const SetOfMonads& window, ObjectBlock* object_block,
             const eMonadSetRelationOperation* operation_override) {
  if (object_block->getInst() != nullptr) {
    return object_block->getInst();
  }
  std::unique_ptr<Inst> inst;
  if (!R_fetchInst(env, window, object_block, operation_override,
                   object_block->getPrequeryConstraints(),
                   object_block->getStrataFFeatures(env->m_pDB), inst)) {
    throw StrataDBDBError();
  }
  return inst.release();
}

// ---------------------------------------------------------------------------
// Relation clauses

namespace {

const SetOfMonads& relatedSet(eUniverseOrSubstrate universe_or_substrate, const SetOfMonads& U,
                              const SetOfMonads& Su) {
  switch (universe_or_substrate) {
    case kSubstrate:
      return Su;
    case kUniverse:
      return U;
    default:
      STRATOS_THROW(StratosException, kSource,
                    "Unknown monad set name in MonadSetRelationClause::operation()");
  }
}

void checkOperation(eMonadSetRelationOperation operation) {
  if (operation != kPartOf && operation != kOverlap && operation != kStartsIn) {
    STRATOS_THROW(StratosException, kSource,
                  "Unknown operation in MonadSetRelationClause::operation()");
  }
}

}  // namespace

bool MonadSetRelationClause::operation(const SetOfMonads& M, const SetOfMonads& U,
                                       const SetOfMonads& Su) const {
  const SetOfMonads& set = relatedSet(m_universe_or_substrate, U, Su);
  checkOperation(m_operation);
  switch (m_operation) {
    case kPartOf:
      return M.part_of(set);
    case kOverlap:
      return SetOfMonads::overlap(M, set);
    default:
      return M.starts_in(set);
  }
}

bool RelatedSets::relatedInSets(const MonadSetRelationClause& clause, const InstObject& object,
                                SetOfMonads& M) {
  const eUniverseOrSubstrate which = clause.getUniverseOrSubstrate();
  const SetOfMonads& set = relatedSet(which, U, Su);
  SOMConstIterator& hint = which == kUniverse ? u_hint : su_hint;
  const eMonadSetRelationOperation op = clause.getOperation();
  checkOperation(op);
  if (object.isSingleRange()) {
    return rangeRelation(op, object.first(), object.last(), set, hint);
  }
  object.getMonads(M);
  if (M.isEmpty()) {
    return clause.operation(M, U, Su);
  }
  if (op == kStartsIn) {
    return rangeRelation(op, M.first(), M.first(), set, hint);
  }
  // Part of the set when every range is, overlapping it when one range does.
  for (SOMConstIterator it = M.const_iterator(); it.hasNext();) {
    const MonadSetElement& range = it.next();
    if (rangeRelation(op, range.first(), range.last(), set, hint) != (op == kPartOf)) {
      return op != kPartOf;
    }
  }
  return op == kPartOf;
}

bool RelatedSets::firstLastHolds(eFirstLast first_last, const InstObject& object) const {
  return ::firstLastHolds(first_last, object, Su);
}

bool RelatedSetsFrom::related(const MonadSetRelationClause& clause, const InstObject& object,
                              SetOfMonads& M) {
  const eUniverseOrSubstrate which = clause.getUniverseOrSubstrate();
  const SetOfMonads& set = relatedSet(which, sets.U, sets.Su);
  SOMConstIterator& hint = which == kUniverse ? sets.u_hint : sets.su_hint;
  const eMonadSetRelationOperation op = clause.getOperation();
  checkOperation(op);
  if (object.isSingleRange()) {
    return rangeRelationFrom(op, object.first(), object.last(), set, hint, from);
  }
  object.getMonads(M);
  if (M.isEmpty()) {
    // The empty set is part of every set and overlaps none; its first monad is the
    // highest, which lies past from.
    return clause.operation(M, sets.U, sets.Su);
  }
  if (op == kStartsIn) {
    return rangeRelationFrom(op, M.first(), M.first(), set, hint, from);
  }
  for (SOMConstIterator it = M.const_iterator(); it.hasNext();) {
    const MonadSetElement& range = it.next();
    if (rangeRelationFrom(op, range.first(), range.last(), set, hint, from) != (op == kPartOf)) {
      return op != kPartOf;
    }
  }
  return op == kPartOf;
}

bool RelatedSetsFrom::firstLastHolds(eFirstLast first_last, const InstObject& object) {
  const SetOfMonads& Su = sets.Su;
  if (first_last == kNoFirstLast || from <= Su.first()) {
    return ::firstLastHolds(first_last, object, Su);
  }
  // The substrate from "from" on: empty when it ends before.
  if (Su.last() < from) {
    return ::firstLastHolds(first_last, object, MAX_MONAD, 0);
  }
  const monad_m first = std::max(Su.rangeReaching(from, sets.su_hint).current().first(), from);
  return ::firstLastHolds(first_last, object, first, Su.last());
}
