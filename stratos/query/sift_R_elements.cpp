// Matching one element of a sequence at a start monad: a gap block, an optional gap
// block, the objects of an object block that start there, a NOTEXIST block, a
// bracketed block string, and an element with '*' repeated as its set allows. The
// strategies of sift_plan.h build on these; the general walk reaches all of them.
#include <algorithm>
#include <iterator>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "sift_retrieval.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_R.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_value.h"

namespace {

const char kSource[] = "sift_R";

// What matchGap makes where no gap begins at the start monad.
enum eMOKind : int32_t { kNilMO = 0, kEmptyMO = 1 };

MatchedObject* matchGap(Context& context, monad_m Sm, GapBlock* gap, eMOKind mo_kind) {
  monad_m last = 0;
  if (!context.sets.gapExists(Sm, last)) {
    switch (mo_kind) {
      case kEmptyMO:
        return new MatchedObject(Sm - 1);
      case kNilMO:
        return nullptr;
      default:
        STRATOS_THROW(StratosException, kSource, "mo_kind was neither EMPTY_mo nor NIL_mo");
    }
  }
  const SetOfMonads G(Sm, last);
  std::unique_ptr<Sheaf> inner;
  if (gap->getInnerBlocks() != nullptr) {
    inner.reset(matchBlocks(context.run, G, G, gap->getInnerBlocks(), false, MAX_MONAD));
    if (inner->isFail()) {
      return nullptr;
    }
  }
  const eRetrieval retrieval = gap->getRetrieval();
  return new MatchedObject(G, gap->getResultBlock(),
                           retrieval == kRetrieve || retrieval == kRetrieveFocus,
                           retrieval == kRetrieveFocus, inner.release());
}

// The comparison of constraints when they are one equality, not negated, of a
// feature with a value of an object outside the block; else null.
FeatureComparison* outsideEquality(FFeatures* constraints) {
  if (constraints == nullptr || constraints->getLeft() != nullptr) {
    return nullptr;
  }
  FTerm* term = constraints->getTerm();
  if (term == nullptr || term->getLeft() != nullptr) {
    return nullptr;
  }
  FFactor* factor = term->getFactor();
  if (factor == nullptr || factor->getNegated() != nullptr || factor->getBracketed() != nullptr) {
    return nullptr;
  }
  FeatureComparison* comparison = factor->getComparison();
  if (comparison == nullptr || comparison->getComparisonOp() != kEqual ||
      comparison->getEnumConstList() != nullptr || comparison->getIntegerList() != nullptr) {
    return nullptr;
  }
  Value* value = comparison->getValue();
  if (value == nullptr || value->getKind() != kValObjectReferenceUsage ||
      value->getObjectReferenceUsage()->isInsideDeclaringBlock()) {
    return nullptr;
  }
  return comparison;
}

bool isScalar(const StrataValue& value) {
  const eEVkind kind = value.getKind();
  return kind == kEVInt || kind == kEVEnum || kind == kEVID_D;
}

// The first monads (ascending, each once) of the objects of a NOTEXIST block whose
// constraints are one equality of a number feature with a value of an outside
// object, that have one of the values the current straws give: the only objects
// that can meet the constraints. False where that cannot be told; then every start
// monad is to be walked.
bool referencedStarts(SiftExecEnv* env, ObjectBlock* block, std::vector<monad_m>& starts) {
  if (block->getInst() == nullptr || block->getOwnObjects().made) {
    return false;
  }
  FFeatures* constraints = block->getConstraintsToTest();
  FeatureComparison* comparison = outsideEquality(constraints);
  SiftObject& map = *block->getSiftObject();
  if (comparison == nullptr || map.getFeatureInfos().empty()) {
    return false;
  }
  const size_t index = static_cast<size_t>(comparison->getFeatureIndex());
  ObjectsByValue& by_value = block->getObjectsByValue();
  if (!by_value.made) {
    by_value.made = true;
    by_value.usable = true;
    SkipListHint hint;
    for (SkipListConstIterator it = findObjectsAt(*block->getInst()->getData(), hint, 0);
         it.hasNext();) {
      const InstObject& object = *it.next();
      map.setObject(object);
      const std::vector<std::unique_ptr<StrataValue>>& values = map.getValues();
      if (index >= values.size() || !values[index] || !isScalar(*values[index])) {
        by_value.usable = false;
        by_value.starts.clear();
        break;
      }
      std::vector<monad_m>& list = by_value.starts[values[index]->getInt()];
      if (list.empty() || list.back() != object.first()) {
        list.push_back(object.first());
      }
    }
  }
  if (!by_value.usable) {
    return false;
  }
  const ObjRefComboList combinations = R_objref_combinations(env, constraints);
  for (const ObjRefCombination& combination : combinations) {
    const StrataValue* right = comparison->getValue()->getObjectReferenceUsageValue(&combination);
    if (right == nullptr || !isScalar(*right)) {
      return false;
    }
    const auto found = by_value.starts.find(right->getInt());
    if (found != by_value.starts.end()) {
      starts.insert(starts.end(), found->second.begin(), found->second.end());
    }
  }
  if (combinations.size() > 1) {
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  }
  return true;
}

// The straws of a block at Sm, appended to out; plan is that of its element.
void matchBlock(Context& context, monad_m Sm, Block* block, const SequencePlan* plan,
                StrawList& out) {
  switch (block->getKind()) {
    case kOptGapBlock:
    case kGapBlock: {
      MatchedObject* mo = matchGap(context, Sm, block->getGap(),
                                   block->getKind() == kOptGapBlock ? kEmptyMO : kNilMO);
      if (mo != nullptr) {
        out.append(strawOf(mo));
      }
      return;
    }
    case kObjectBlock:
      matchObjects(context.run, context.sets, Sm, block->getObjectBlock(), out);
      return;
    case kNotExistObjectBlock:
      if (noneExists(context, Sm, block->getObjectBlock(), plan)) {
        out.append(strawOf(new MatchedObject(Sm - 1)));
      }
      return;
    default:
      STRATOS_THROW(StratosException, kSource, "Unknown object block kind");
  }
}

void matchOnce(Context& context, monad_m Sm, BlockString0& content, const SequencePlan* plan,
               StrawList& out) {
  if (content.getBracketed() != nullptr) {
    matchBlockString(context, Sm, content.getBracketed(), out);
  } else {
    matchBlock(context, Sm, content.getBlock(), plan, out);
  }
}

}  // namespace

bool firstLastHolds(eFirstLast first_last, const InstObject& object, const SetOfMonads& Su) {
  return firstLastHolds(first_last, object, Su.first(), Su.last());
}

bool firstLastHolds(eFirstLast first_last, const InstObject& object, monad_m su_first,
                    monad_m su_last) {
  switch (first_last) {
    case kFirst:
      return object.first() == su_first;
    case kLast:
      return object.last() == su_last;
    case kFirstAndLast:
      return object.first() == su_first && object.last() == su_last;
    case kNoFirstLast:
      return true;
    default:
      STRATOS_THROW(StratosException, kSource, "Unknown first/last kind");
  }
}

namespace {

// Whether the matched object of object for block is a compact one: one range, no
// inner sheaf, and no values asked for (by block nor by its result copy, which
// holds as many requests).
inline bool makesCompactObject(ObjectBlock* block, ObjectBlockBase* copy,
                               const InstObject& object, const std::unique_ptr<Sheaf>& inner) {
  return inner == nullptr && block->getFeatureRequests().empty() &&
         copy->getFeatureRequests().empty() && object.isSingleRange();
}

// newMatchedObject for any object, with copy the block's result copy: kept apart
// from the common case of a compact object, which then saves no registers.
__attribute__((noinline)) MatchedObject* newMatchedObjectInGeneral(
    ObjectBlock* block, ObjectBlockBase* copy, const InstObject& object,
    std::unique_ptr<Sheaf>& inner) {
  std::unique_ptr<MatchedObject> mo;
  if (object.isSingleRange()) {
    mo.reset(MatchedObject::withValueSlots(object.getID_D(), object.first(), object.last(),
                                           inner.release(), copy));
  } else {
    SetOfMonads M;
    object.getMonads(M);
    mo.reset(new MatchedObject(object.getID_D(), M, inner.release(), copy));
  }
  // Strings from a string set are read where the Inst keeps them, which the result
  // copy then keeps too; other values are copied.
  const std::vector<std::unique_ptr<FeatureRequest>>& requests = block->getFeatureRequests();
  for (const std::unique_ptr<FeatureRequest>& request : requests) {
    const int32_t at = request->getObjectIndex();
    if (at >= object.getFeatureCount()) {
      STRATOS_THROW(StratosException, kSource, "pOtherValue is 0");
    }
    const StrataValue& value = *object.getFeature(at);
    if (value.getKind() == kEVString && value.ownsNothing()) {
      const InstData& data = *block->getInst()->getData();
      if (const void* texts = data.keptTextsId()) {
        if (!copy->keepsTexts(texts)) {
          copy->keepTexts(data.getKeptTexts());
        }
        mo->shareStrataValue(request->getIndex(), value);
        continue;
      }
    }
    mo->setStrataValue(request->getIndex(), value);
  }
  return mo.release();
}

}  // namespace

namespace {

// Out of line, so that the common path of newMatchedObject keeps no frame.
[[noreturn]] __attribute__((noinline)) void throwNoResultCopy() {
  STRATOS_THROW(StratosException, kSource, "ObjectBlockBase was 0");
}

}  // namespace

MatchedObject* newMatchedObject(ObjectBlock* block, const InstObject& object,
                                std::unique_ptr<Sheaf>& inner) {
  ObjectBlockBase* copy = block->getResultCopy();
  if (copy == nullptr) {
    throwNoResultCopy();
  }
  if (makesCompactObject(block, copy, object, inner)) {
    // The block's number is taken here, where a call costs nothing more.
    return MatchedObject::compactNumbered(object.getID_D(), object.first(), object.last(),
                                          ObjectBlockBase::numberOf(copy));
  }
  return newMatchedObjectInGeneral(block, copy, object, inner);
}

// Kept apart as newMatchedObjectInGeneral is.
__attribute__((noinline)) Straw* strawOfObjectInGeneral(ObjectBlock* block,
                                                        const InstObject& object,
                                                        std::unique_ptr<Sheaf>& inner) {
  std::unique_ptr<Straw> straw(new Straw());
  straw->append(newMatchedObject(block, object, inner));
  return straw.release();
}

Straw* strawOfObject(ObjectBlock* block, const InstObject& object, std::unique_ptr<Sheaf>& inner) {
  // As in newMatchedObject, the block's number is taken here.
  return StrawsOfBlock(block).make(object, inner);
}

void matchObjects(Retrieval& run, RelatedSets& sets, monad_m Sm, ObjectBlock* block,
                  StrawList& out) {
  forEachMatch(run, sets, Sm, block, [&](const InstObject& object, std::unique_ptr<Sheaf>& inner) {
    out.append(strawOfObject(block, object, inner));
    return true;
  });
}

namespace {

// noneExists with the sets whose objects count, and the start monads from "from" on.
template <class Sets>
bool noneFrom(Retrieval& run, Sets& sets, const SetOfMonads& U, const SetOfMonads& Su,
              monad_m from, ObjectBlock* block, bool by_value) {
  bool exists = false;
  std::vector<monad_m> starts;
  if (by_value && referencedStarts(run.env, block, starts)) {
    // Only where an object with a referenced value starts, within the window the
    // start monads would come from.
    const SetOfMonads* within = nullptr;
    monad_m lo = 0;
    monad_m hi = 0;
    block->getStartWindow(run.env, U, Su, from, within, lo, hi);
    StartWindow window(within, lo, hi);
    if (window.isEmpty()) {
      return true;
    }
    for (const monad_m start : starts) {
      if (exists) {
        break;
      }
      const StartWindow::ePlace place = window.place(start);
      if (place == StartWindow::kPast) {
        break;
      }
      if (place == StartWindow::kInside) {
        forEachMatch(run, sets, start, block, [&](const InstObject&, std::unique_ptr<Sheaf>&) {
          exists = true;
          return false;
        });
      }
    }
    return !exists;
  }
  std::unique_ptr<StartMonadIterator> it(block->getSMI(run.env, U, Su, from));
  while (!exists && it->hasNext()) {
    forEachMatch(run, sets, it->next(), block, [&](const InstObject&, std::unique_ptr<Sheaf>&) {
      exists = true;
      return false;
    });
  }
  return !exists;
}

}  // namespace

namespace {

// The first monad from Sm on at which an object of block that meets its conditions
// begins, NotExistFinds::kNone where none does, with what the context found before:
// a search stops where an earlier one from a later monad began.
int64_t firstMatchFrom(Context& context, RelatedSetsFrom& cut, monad_m Sm, ObjectBlock* block) {
  std::map<monad_m, int64_t>& first_from = context.notExistFindsOf(block).first_from;
  auto after = first_from.upper_bound(Sm);
  if (after != first_from.begin()) {
    const auto before = std::prev(after);
    if (Sm <= before->second) {
      return before->second;  // no match begins from before's monad to it
    }
  }
  int64_t found = NotExistFinds::kNone;
  bool met = false;  // the search came to the monad after's search began at
  std::unique_ptr<StartMonadIterator> it(block->getSMI(context.run.env, cut.sets.U,
                                                       cut.sets.Su, Sm));
  while (found == NotExistFinds::kNone && it->hasNext()) {
    const monad_m start = it->next();
    if (after != first_from.end() && start >= after->first) {
      met = true;
      break;
    }
    forEachMatch(context.run, cut, start, block,
                 [&](const InstObject&, std::unique_ptr<Sheaf>&) {
                   found = start;
                   return false;
                 });
  }
  if (after != first_from.end() && (met || found == NotExistFinds::kNone)) {
    // The later search goes on from where this one began.
    found = after->second;
    first_from.erase(after);
  }
  first_from.emplace(Sm, found);
  return found;
}

// The last monad of object's monads that lies in set; REQUIRES: one does. hint is
// where set was last looked up.
monad_m lastMonadIn(const InstObject& object, const SetOfMonads& set, SOMConstIterator& hint) {
  // The last monad of set up to m, or 0 where set has none.
  const auto lastUpTo = [&](monad_m m) -> monad_m {
    const SOMConstIterator at = set.rangeReaching(m, hint);
    if (!at.hasNext()) {
      return set.last();  // every range ends before m
    }
    if (at.current().first() <= m) {
      return m;
    }
    const LVlistNode<MonadSetElement>* before = at.node()->previous;
    return before != nullptr ? before->value.last() : 0;
  };
  if (object.isSingleRange()) {
    return lastUpTo(object.last());
  }
  SetOfMonads M;
  object.getMonads(M);
  monad_m last = 0;
  for (SOMConstIterator ranges = M.const_iterator(); ranges.hasNext();) {
    const MonadSetElement& range = ranges.next();
    const monad_m in_set = lastUpTo(range.last());
    if (in_set >= range.first()) {
      last = in_set;
    }
  }
  return last;
}

// Whether an object of block, related by overlap to the monads of its context from
// Sm on, meets its conditions (a NOTEXIST further on), with what the context found
// before (NotExistFinds::reached and none_from).
bool overlapsFrom(Context& context, RelatedSetsFrom& cut, monad_m Sm, ObjectBlock* block,
                  bool by_value) {
  RelatedSets& sets = cut.sets;
  const bool universe = block->getMonadSetRelationClause()->getUniverseOrSubstrate() == kUniverse;
  const SetOfMonads& set = universe ? sets.U : sets.Su;
  if (set.isEmpty() || Sm > set.last()) {
    return false;  // no monad of the set from Sm on
  }
  if (Sm > sets.Su.last()) {
    // Past the substrate, in a universe that reaches further, a first/last modifier
    // holds for no object: what the searches before found does not tell.
    return !noneFrom(context.run, cut, sets.U, sets.Su, Sm, block, by_value);
  }
  NotExistFinds& finds = context.notExistFindsOf(block);
  if (Sm <= finds.reached) {
    return true;
  }
  if (Sm >= finds.none_from) {
    return false;
  }
  SOMConstIterator& hint = universe ? sets.u_hint : sets.su_hint;
  bool found = false;
  std::unique_ptr<StartMonadIterator> it(block->getSMI(context.run.env, sets.U, sets.Su, Sm));
  while (!found && it->hasNext()) {
    const monad_m start = it->next();
    // An object that begins past the set's last monad overlaps none of it; one that
    // begins at or after a monad from which none matched reaches no monad before
    // that one (its first monad is its least), or it had matched from there.
    if (start > set.last() || start >= finds.none_from) {
      break;
    }
    forEachMatch(context.run, cut, start, block,
                 [&](const InstObject& object, std::unique_ptr<Sheaf>&) {
                   found = true;
                   finds.reached =
                       std::max<int64_t>(finds.reached, lastMonadIn(object, set, hint));
                   return false;
                 });
  }
  if (!found) {
    finds.none_from = Sm;
  }
  return found;
}

}  // namespace

bool noneExists(Context& context, monad_m Sm, ObjectBlock* block, const SequencePlan* plan) {
  Retrieval& run = context.run;
  RelatedSets& sets = context.sets;
  const SetOfMonads& U = sets.U;
  const SetOfMonads& Su = sets.Su;
  const bool by_value = plan != nullptr && plan->notexist_by_value;
  const bool kept = plan != nullptr && plan->notexist_kept;
  if (block->isFirst()) {
    if (!kept) {
      return noneFrom(run, sets, U, Su, U.first(), block, by_value);
    }
    NotExistFinds& finds = context.notExistFindsOf(block);
    if (finds.none_anywhere < 0) {
      finds.none_anywhere = noneFrom(run, sets, U, Su, U.first(), block, by_value) ? 1 : 0;
    }
    return finds.none_anywhere == 1;
  }
  // Past the first element only the monads from Sm on count. The windows of start
  // monads begin at Sm then, and are the same whether the sets are cut there or not.
  RelatedSetsFrom cut{sets, Sm};
  if (kept) {
    if (block->getMonadSetRelationClause()->getOperation() == kOverlap) {
      return !overlapsFrom(context, cut, Sm, block, by_value);
    }
    return firstMatchFrom(context, cut, Sm, block) == NotExistFinds::kNone;
  }
  return noneFrom(run, cut, U, Su, Sm, block, by_value);
}

namespace {

// The object blocks of blocks, at any depth.
struct ObjectBlocksOf {
  void objectBlock(ObjectBlock& block) {
    list.push_back(&block);
    blocks.insert(&block);
  }
  void gapBlock(GapBlock&) {}

  std::vector<ObjectBlock*> list;
  std::set<const ObjectBlockBase*> blocks;
};

}  // namespace

bool keepsNotExistFinds(BlockString2& element, Blocks& context) {
  BlockString1& item = *element.getElement();
  Block* block = item.getBlockString0()->getBlock();
  if (block == nullptr || block->getKind() != kNotExistObjectBlock) {
    return false;
  }
  ObjectBlock& object_block = *block->getObjectBlock();
  const MonadSetRelationClause& clause = *object_block.getMonadSetRelationClause();
  if (!object_block.isFirst() && clause.getOperation() == kOverlap &&
      clause.getMonadSetName() != "monads") {
    return false;
  }
  // The blocks its search matches, and the blocks the references in them are to.
  ObjectBlocksOf searched;
  searched.objectBlock(object_block);
  if (object_block.getInnerBlocks() != nullptr) {
    forEachBlockInWalkOrder(*object_block.getInnerBlocks(), searched);
  }
  std::vector<const ObjectBlockBase*> declaring;
  for (const ObjectBlock* each : searched.list) {
    const FFeatures* constraints = each->getFeatureConstraints();
    if (constraints == nullptr) {
      continue;
    }
    for (const FeatureComparison* comparison : constraints->getComparisons()) {
      const Value* value = comparison->getValue();
      if (value != nullptr && value->getKind() == kValObjectReferenceUsage) {
        declaring.push_back(value->getObjectReferenceUsage()->getDeclaringBlock());
      }
    }
  }
  if (declaring.empty()) {
    return true;
  }
  // Any other block of the context matches anew for the matches before this one.
  ObjectBlocksOf in_context;
  forEachBlockInWalkOrder(context, in_context);
  return std::none_of(declaring.begin(), declaring.end(), [&](const ObjectBlockBase* declarer) {
    return in_context.blocks.count(declarer) != 0 && searched.blocks.count(declarer) == 0;
  });
}

namespace {

// The straws of one repetition of a starred element at each monad it begins at,
// matched once however many straws of the repetitions before it end there: what
// it gives there depends on that monad alone, in one context and for one match of
// the elements before the '*'.
class Repetitions {
 public:
  Repetitions(Context& context, BlockString0& content, const SequencePlan* plan)
      : m_context(context), m_content(content), m_plan(plan) {}

  const StrawList& at(monad_m Sm) {
    std::unique_ptr<StrawList>& straws = m_at[Sm];
    if (straws == nullptr) {
      straws.reset(new StrawList());
      matchOnce(m_context, Sm, m_content, m_plan, *straws);
    }
    return *straws;
  }

 private:
  Context& m_context;
  BlockString0& m_content;
  const SequencePlan* m_plan;
  std::map<monad_m, std::unique_ptr<StrawList>> m_at;
};

// What a further repetition that takes no monad (an optional gap where there is
// none, a NOTEXIST, a '*' that allows none) makes of the straw it follows.
enum eQuietRepetition : int32_t {
  // Nothing: without an upper limit it would be made again without end.
  kQuietDropped,
  // The straw again, without the empty matches it would add, which are never
  // retrieved and change no monad: the next element still starts where it would.
  kQuietAddsNothing,
  // The straw with the empty matches added, as a hook is shown the straws of the
  // top level before they are pruned.
  kQuietKeptWhole,
};

// The straws of one count of repetitions of a '*' in their order, and among them
// those that a further repetition may change. The others (settled) stand in every
// later count as they are, where they are: the one further repetition they take,
// at the monad after them, takes no monad and adds nothing.
struct StarGeneration {
  std::list<std::unique_ptr<Straw>> straws;
  std::vector<std::list<std::unique_ptr<Straw>>::iterator> open;  // in order

  void appendCopiesTo(StrawList& out) const {
    for (const std::unique_ptr<Straw>& straw : straws) {
      out.append(new Straw(*straw));
    }
  }
};

}  // namespace

void matchElement(Context& context, monad_m Sm, BlockString2& sequence, StrawList& out) {
  BlockString1& element = *sequence.getElement();
  BlockString0& content = *element.getBlockString0();
  const SequencePlan* plan = sequence.getPlan();
  if (!element.hasStar()) {
    matchOnce(context, Sm, content, plan, out);
    return;
  }
  const SetOfMonads* star = element.getStarSet();
  if (star == nullptr) {
    STRATOS_THROW(StratosException, kSource, "The '*' of an element has no monad set.");
  }
  Repetitions repetitions(context, content, plan);
  const StrawList& once = repetitions.at(Sm);
  SOMConstIterator hint = star->const_iterator();
  if (star->isMemberOf(0, hint)) {
    out.append(strawOf(new MatchedObject(Sm - 1)));
  }
  if (once.isEmpty()) {
    return;
  }
  if (star->isMemberOf(1, hint)) {
    out.appendCopiesOf(once);
  }
  // A '*' without an upper limit (its set reaching the largest monad) repeats only
  // what takes a monad after its first repetition; a bounded one makes every
  // repetition its set allows.
  eQuietRepetition quiet = kQuietAddsNothing;
  if (star->last() == MAX_MONAD) {
    quiet = kQuietDropped;
  } else if (context.run.env->m_pHook != nullptr) {
    quiet = kQuietKeptWhole;
  }
  StarGeneration generation;
  for (LListConstIterator<Straw> it = once.const_iterator(); it.hasNext();) {
    generation.open.push_back(generation.straws.insert(
        generation.straws.end(), std::unique_ptr<Straw>(new Straw(*it.next()))));
  }
  for (int64_t k = 2; k <= star->last(); ++k) {
    // Each open straw makes way for the straws that extend it, in their order.
    std::vector<std::list<std::unique_ptr<Straw>>::iterator> open;
    for (const auto at : generation.open) {
      const Straw& straw = **at;
      const monad_m last = straw.getLast();
      if (last == std::numeric_limits<monad_m>::max()) {
        generation.straws.erase(at);  // nothing can follow
        continue;
      }
      const StrawList& more = repetitions.at(last + 1);
      if (quiet == kQuietAddsNothing && !more.isEmpty() && more.first() == more.tail &&
          llistItem(more.tail)->getLast() <= last) {
        continue;  // settled
      }
      for (LListConstIterator<Straw> it = more.const_iterator(); it.hasNext();) {
        const Straw& repetition = *it.next();
        std::unique_ptr<Straw> made;
        if (repetition.getLast() > last || quiet == kQuietKeptWhole) {
          made.reset(new Straw(repetition));
          made->prepend(straw);
        } else if (quiet == kQuietAddsNothing) {
          made.reset(new Straw(straw));
        } else {
          continue;
        }
        open.push_back(generation.straws.insert(at, std::move(made)));
      }
      generation.straws.erase(at);
    }
    generation.open = std::move(open);
    if (generation.straws.empty()) {
      break;
    }
    if (generation.open.empty()) {
      // Every straw is settled: every count from k on gives these straws.
      for (SOMConstIterator ranges = star->const_iterator(); ranges.hasNext();) {
        const MonadSetElement& range = ranges.next();
        for (int64_t count = std::max<int64_t>(range.first(), k); count <= range.last(); ++count) {
          generation.appendCopiesTo(out);
        }
      }
      return;
    }
    if (star->isMemberOf(static_cast<monad_m>(k), hint)) {
      generation.appendCopiesTo(out);
    }
  }
}

ObjectBlock* plainObjectBlockOf(BlockString2& element) {
  BlockString1& item = *element.getElement();
  Block* block = item.getBlockString0()->getBlock();
  if (block == nullptr || item.hasStar() || !element.getDeclaredReferences().empty() ||
      block->getKind() != kObjectBlock) {
    return nullptr;
  }
  return block->getObjectBlock();
}

bool relationAlone(ObjectBlock& block) {
  return block.getInst() != nullptr && block.getFirstLast() == kNoFirstLast &&
         !block.constraintsUseObjectReferences();
}
