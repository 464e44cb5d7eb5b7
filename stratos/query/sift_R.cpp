// Topographic retrieval: one function per level of the query tree. A context
// (R_blocks) tries its block string at every candidate start monad; an OR joins the
// straws of its alternatives; a sequence extends each match of an element with the
// matches of the next element from the monad after it (or, across a power block,
// from every candidate monad within the block's limits); a '*' repeats its element;
// a block matches a gap, an empty match or the objects starting at the start monad.
//
// Sequences are matched element by element with a loop. The matches of each element
// are kept as pieces (an object, an empty match, or a straw where the element is
// more than a plain block), all in one vector, with the piece of the element before
// that each extends; the current straws that object reference usages read are set from a
// piece's ancestry, and only the matches that end up in a finished straw are made
// into matched objects, once, at the end. The straws come in the order of extending
// each match in turn: by the matches of the first element, then of the second, and
// so on. Recursion follows only the nesting of the query (brackets, blocks inside
// blocks).
//
// The vectors of pieces come from a pool per thread, so that trying a start monad
// allocates nothing for them once a retrieval is under way.
#include "stratos/query/sift_R.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <list>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "sift_ffeatures_eval.h"
#include "sift_object.h"
#include "sift_start_monads.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/general_paths.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/stratadb.h"

namespace {

const char kSource[] = "sift_R";

// What R_gap_block makes where no gap begins at the start monad.
enum eMOKind : int32_t { kNilMO = 0, kEmptyMO = 1 };

void matchBlockString(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm,
                      monad_m max_range, BlockString* block_string, StrawList& out);
bool sequenceMatchesAt(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm,
                       monad_m max_range, BlockString2* sequence);

// A straw holding only mo.
Straw* strawOf(MatchedObject* mo) {
  Straw* straw = new Straw();
  straw->append(mo);
  return straw;
}

// Whether the range first..last stands in op to set.
bool rangeRelation(eMonadSetRelationOperation op, monad_m first, monad_m last,
                   const SetOfMonads& set) {
  if (op == kStartsIn) {
    return set.isMemberOf(first);
  }
  for (SOMConstIterator it = set.const_iterator(); it.hasNext();) {
    const MonadSetElement& range = it.next();
    if (range.first() > last) {
      return false;
    }
    if (op == kPartOf ? range.first() <= first && last <= range.last() : range.last() >= first) {
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// Gaps and objects

MatchedObject* matchGap(SiftExecEnv* env, const SetOfMonads& Su, monad_m Sm, GapBlock* gap,
                        eMOKind mo_kind) {
  monad_m last = 0;
  if (!Su.gapExists(Sm, last)) {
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
    inner.reset(R_blocks(env, G, G, gap->getInnerBlocks(), false, MAX_MONAD));
    if (inner->isFail()) {
      return nullptr;
    }
  }
  const eRetrieval retrieval = gap->getRetrieval();
  return new MatchedObject(G, gap->getResultBlock(),
                           retrieval == kRetrieve || retrieval == kRetrieveFocus,
                           retrieval == kRetrieveFocus, inner.release());
}

bool firstLastHolds(eFirstLast first_last, const InstObject& object, const SetOfMonads& Su) {
  switch (first_last) {
    case kFirst:
      return object.first() == Su.first();
    case kLast:
      return object.last() == Su.last();
    case kFirstAndLast:
      return object.first() == Su.first() && object.last() == Su.last();
    case kNoFirstLast:
      return true;
    default:
      STRATOS_THROW(StratosException, kSource, "Unknown first/last kind");
  }
}

// Calls found(object, inner) for every object of block starting from Sm to last
// (in the order of the skip list: by first monad) that satisfies the block's
// first/last modifier, its relation clause, its constraints and (giving the inner
// sheaf) its inner blocks; stops when found returns false. Where the block's own
// objects are listed, only those are walked, their constraints tested already.
thread_local uint64_t t_objects_tested = 0;

template <class Found>
void forEachMatchFrom(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm,
                      monad_m last, ObjectBlock* block, const Found& found) {
  const Inst* inst = block->getInst();
  if (inst == nullptr) {
    STRATOS_THROW(StratosException, kSource,
                  "The object block of " + block->getObjectTypeName() + " holds no objects.");
  }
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
  SkipListConstIterator it =
      listed ? SkipListConstIterator() : findObjectsAt(*inst->getData(), block->getLookupHint(), Sm);
  for (;;) {
    ++t_objects_tested;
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
    if (!firstLastHolds(block->getFirstLast(), object, Su)) {
      continue;
    }
    SetOfMonads M;
    if (object.isSingleRange()) {
      if (!clause.operationOnRange(object.first(), object.last(), U, Su)) {
        continue;
      }
    } else {
      object.getMonads(M);
      if (!clause.operation(M, U, Su)) {
        continue;
      }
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
      if (M.isEmpty()) {
        M.add(object.first(), object.last());
        inner.reset(R_blocks(env, M, M, block->getInnerBlocks(), false, MAX_MONAD));
      } else {
        inner.reset(R_blocks(env, SetOfMonads(object.first(), object.last()), M,
                             block->getInnerBlocks(), false, MAX_MONAD));
      }
      if (inner->isFail()) {
        continue;
      }
    }
    if (!found(object, inner)) {
      return;
    }
  }
}

// forEachMatchFrom for the objects starting at Sm.
template <class Found>
void forEachMatch(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm,
                  ObjectBlock* block, const Found& found) {
  forEachMatchFrom(env, U, Su, Sm, Sm, block, found);
}

// The matched object of object for block, taking inner over, with the values the
// block requests.
MatchedObject* newMatchedObject(ObjectBlock* block, const InstObject& object,
                                std::unique_ptr<Sheaf>& inner) {
  if (block->getResultCopy() == nullptr) {
    STRATOS_THROW(StratosException, kSource, "ObjectBlockBase was 0");
  }
  std::unique_ptr<MatchedObject> mo;
  if (object.isSingleRange()) {
    mo.reset(MatchedObject::withValueSlots(object.getID_D(), object.first(), object.last(),
                                           inner.release(), block->getResultCopy()));
  } else {
    SetOfMonads M;
    object.getMonads(M);
    mo.reset(new MatchedObject(object.getID_D(), M, inner.release(), block->getResultCopy()));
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
        ObjectBlockBase* copy = block->getResultCopy();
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

// Appends a straw to out for every object of block that matches at Sm.
void matchObjects(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm,
                  ObjectBlock* block, StrawList& out) {
  forEachMatch(env, U, Su, Sm, block, [&](const InstObject& object, std::unique_ptr<Sheaf>& inner) {
    out.append(strawOf(newMatchedObject(block, object, inner)));
    return true;
  });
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
  if (generalPathsOnly() || block->getInst() == nullptr || block->getOwnObjects().made) {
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

// NOTEXIST: whether no object of the block that meets its conditions starts in the
// context (when the block stands first in it) or from Sm on.
bool noneExists(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm,
                ObjectBlock* block) {
  SetOfMonads U_from;
  SetOfMonads Su_from;
  const bool first = block->isFirst();
  if (!first) {
    monadsFrom(U, Sm, U_from);
    monadsFrom(Su, Sm, Su_from);
  }
  const SetOfMonads& U2 = first ? U : U_from;
  const SetOfMonads& Su2 = first ? Su : Su_from;
  const monad_m from = first ? U.first() : Sm;
  bool exists = false;
  std::vector<monad_m> starts;
  if (referencedStarts(env, block, starts)) {
    // Only where an object with a referenced value starts, within the window the
    // start monads would come from.
    const SetOfMonads* within = nullptr;
    monad_m lo = 0;
    monad_m hi = 0;
    block->getStartWindow(env, U2, Su2, from, within, lo, hi);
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
        forEachMatch(env, U2, Su2, start, block, [&](const InstObject&, std::unique_ptr<Sheaf>&) {
          exists = true;
          return false;
        });
      }
    }
    return !exists;
  }
  std::unique_ptr<StartMonadIterator> it(block->getSMI(env, U2, Su2, from));
  while (!exists && it->hasNext()) {
    forEachMatch(env, U2, Su2, it->next(), block, [&](const InstObject&, std::unique_ptr<Sheaf>&) {
      exists = true;
      return false;
    });
  }
  return !exists;
}

// The straws of a block at Sm, appended to out.
void matchBlock(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm,
                Block* block, StrawList& out) {
  switch (block->getKind()) {
    case kOptGapBlock:
    case kGapBlock: {
      MatchedObject* mo = matchGap(env, Su, Sm, block->getGap(),
                                   block->getKind() == kOptGapBlock ? kEmptyMO : kNilMO);
      if (mo != nullptr) {
        out.append(strawOf(mo));
      }
      return;
    }
    case kObjectBlock:
      matchObjects(env, U, Su, Sm, block->getObjectBlock(), out);
      return;
    case kNotExistObjectBlock:
      if (noneExists(env, U, Su, Sm, block->getObjectBlock())) {
        out.append(strawOf(new MatchedObject(Sm - 1)));
      }
      return;
    default:
      STRATOS_THROW(StratosException, kSource, "Unknown object block kind");
  }
}

// ---------------------------------------------------------------------------
// Elements, sequences and alternatives

void matchOnce(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm,
               monad_m max_range, BlockString0& content, StrawList& out) {
  if (content.getBracketed() != nullptr) {
    matchBlockString(env, U, Su, Sm, max_range, content.getBracketed(), out);
  } else {
    matchBlock(env, U, Su, Sm, content.getBlock(), out);
  }
}

// The straws of from that end after last, moved into a new list; from keeps the rest.
std::unique_ptr<StrawList> strawsEndingAfter(StrawList& from, monad_m last) {
  std::unique_ptr<StrawList> kept(new StrawList());
  StrawList rest;
  while (LListNode<Straw>* node = from.head) {
    from.head = node->next;
    (node->item->getLast() > last ? *kept : rest).append(node->item);
  }
  from.head = rest.head;
  from.tail = rest.tail;
  rest.head = rest.tail = nullptr;
  return kept;
}

// An element, with '*' repeated as often as its set allows: no repetition first,
// then one, two and so on, each in the order of the straws it extends.
void matchElement(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm,
                  monad_m max_range, BlockString1& element, StrawList& out) {
  BlockString0& content = *element.getBlockString0();
  if (!element.hasStar()) {
    matchOnce(env, U, Su, Sm, max_range, content, out);
    return;
  }
  const SetOfMonads* star = element.getStarSet();
  if (star == nullptr) {
    STRATOS_THROW(StratosException, kSource, "The '*' of an element has no monad set.");
  }
  std::unique_ptr<StrawList> generation(new StrawList());
  matchOnce(env, U, Su, Sm, max_range, content, *generation);
  SOMConstIterator hint = star->const_iterator();
  if (star->isMemberOf(0, hint)) {
    out.append(strawOf(new MatchedObject(Sm - 1)));
  }
  if (generation->isEmpty()) {
    return;
  }
  if (star->isMemberOf(1, hint)) {
    out.appendCopiesOf(*generation);
  }
  for (int64_t k = 2; k <= star->last(); ++k) {
    std::unique_ptr<StrawList> extended(new StrawList());
    for (LListConstIterator<Straw> it = generation->const_iterator(); it.hasNext();) {
      const Straw& straw = *it.next();
      if (straw.getLast() == std::numeric_limits<monad_m>::max()) {
        continue;  // nothing can follow
      }
      StrawList repeated;
      matchOnce(env, U, Su, straw.getLast() + 1, max_range, content, repeated);
      // A further repetition that takes no monad (an optional gap, a '*' that allows
      // none) would give itself again at every later step, without end: it is dropped.
      std::unique_ptr<StrawList> more = strawsEndingAfter(repeated, straw.getLast());
      if (!more->isEmpty()) {
        more->prependToEach(straw);
        extended->join(more.release());
      }
    }
    if (extended->isEmpty()) {
      break;
    }
    if (star->isMemberOf(static_cast<monad_m>(k), hint)) {
      out.appendCopiesOf(*extended);
    }
    generation = std::move(extended);
  }
}

// One match of an element of a sequence, not yet made into matched objects: an
// object of a plain object block, an empty match, or a straw. Most matches of the
// first elements of a sequence lead nowhere; only those in a finished straw are
// made into matched objects.
struct Piece {
  enum Kind : int32_t { kObject, kEmpty, kStraw };

  Kind kind;
  monad_m last;                  // the next element starts after it
  size_t parent;                 // the piece of the element before it
  const InstObject* object;      // kObject
  std::unique_ptr<Sheaf> inner;  // kObject: the object's inner sheaf, if any
  std::unique_ptr<Straw> straw;  // kStraw
  int32_t uses;                  // the finished straws still to be made that hold it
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
// retrieval is under way. One pool per thread; a sequence inside a sequence takes
// its own.
class MatchesPool {
 public:
  std::unique_ptr<SequenceMatches> take() {
    if (m_free.empty()) {
      return std::unique_ptr<SequenceMatches>(new SequenceMatches());
    }
    std::unique_ptr<SequenceMatches> matches = std::move(m_free.back());
    m_free.pop_back();
    return matches;
  }
  void give(std::unique_ptr<SequenceMatches> matches) {
    matches->pieces.clear();
    matches->levels.clear();
    if (m_free.size() < kKept) {
      m_free.push_back(std::move(matches));
    }
  }

 private:
  static constexpr size_t kKept = 64;
  std::vector<std::unique_ptr<SequenceMatches>> m_free;
};

thread_local MatchesPool t_matches_pool;

// SequenceMatches from the pool for as long as it lives.
class PooledMatches {
 public:
  PooledMatches() : m_matches(t_matches_pool.take()) {}
  ~PooledMatches() { t_matches_pool.give(std::move(m_matches)); }
  PooledMatches(const PooledMatches&) = delete;
  PooledMatches& operator=(const PooledMatches&) = delete;

  SequenceMatches& operator*() const { return *m_matches; }

 private:
  std::unique_ptr<SequenceMatches> m_matches;
};

// The object block of a plain element; null for the others.
ObjectBlock* objectBlockOf(const BlockString2& element) {
  const Block* block = element.getElement()->getBlockString0()->getBlock();
  return block != nullptr ? block->getObjectBlock() : nullptr;
}

// The object block of a plain element that is an object block (matched by its
// objects alone); null for any other element.
ObjectBlock* plainObjectBlockOf(BlockString2& element) {
  BlockString1& item = *element.getElement();
  Block* block = item.getBlockString0()->getBlock();
  if (block == nullptr || item.hasStar() || !element.getDeclaredReferences().empty() ||
      block->getKind() != kObjectBlock) {
    return nullptr;
  }
  return block->getObjectBlock();
}

// The matches of element at Sm, as pieces extending the piece parent. A plain
// element (a block without '*' that declares no object reference, which no usage
// reads through a current straw) gives object and empty pieces; any other its
// straws.
void matchPieces(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm,
                 monad_m max_range, BlockString2& element, size_t parent, std::vector<Piece>& out) {
  BlockString1& item = *element.getElement();
  Block* block = item.getBlockString0()->getBlock();
  if (block != nullptr && !item.hasStar() && element.getDeclaredReferences().empty() &&
      !generalPathsOnly()) {
    monad_m gap_last = 0;
    switch (block->getKind()) {
      case kObjectBlock:
        forEachMatch(env, U, Su, Sm, block->getObjectBlock(),
                     [&](const InstObject& object, std::unique_ptr<Sheaf>& inner) {
                       out.push_back(Piece{Piece::kObject, object.last(), parent, &object,
                                           std::move(inner), nullptr, 0});
                       return true;
                     });
        return;
      case kNotExistObjectBlock:
        if (noneExists(env, U, Su, Sm, block->getObjectBlock())) {
          out.push_back(Piece{Piece::kEmpty, Sm - 1, parent, nullptr, nullptr, nullptr, 0});
        }
        return;
      case kOptGapBlock:
        if (!Su.gapExists(Sm, gap_last)) {
          out.push_back(Piece{Piece::kEmpty, Sm - 1, parent, nullptr, nullptr, nullptr, 0});
          return;
        }
        break;
      default:
        break;
    }
  }
  StrawList straws;
  matchElement(env, U, Su, Sm, max_range, item, straws);
  // Each straw leaves the list before a piece takes it over.
  while (LListNode<Straw>* node = straws.head) {
    straws.head = node->next;
    if (straws.head == nullptr) {
      straws.tail = nullptr;
    }
    std::unique_ptr<Straw> straw(node->item);
    const monad_m last = straw->getLast();
    out.push_back(Piece{Piece::kStraw, last, parent, nullptr, nullptr, std::move(straw), 0});
  }
}

// Points the elements of the sequence up to level at the straws of the pieces in the
// ancestry of piece index there (the elements whose pieces are straws).
void setCurrentStraws(SequenceMatches& matches, size_t level, size_t index) {
  for (size_t l = level + 1; l-- > 0;) {
    Piece& piece = matches.pieces[index];
    if (piece.kind == Piece::kStraw) {
      matches.levels[l].element->setCurrentStraw(piece.straw.get());
    }
    index = piece.parent;
  }
}

// The matched objects of piece: moved out of it by the last finished straw that
// holds it, copies for the others.
MatchedObject* objectOf(Piece& piece, ObjectBlock* block) {
  const bool last_use = --piece.uses == 0;
  if (piece.kind == Piece::kEmpty) {
    return new MatchedObject(piece.last);
  }
  std::unique_ptr<Sheaf> inner;
  if (piece.inner) {
    inner.reset(last_use ? piece.inner.release() : new Sheaf(*piece.inner));
  }
  return newMatchedObject(block, *piece.object, inner);
}

std::unique_ptr<Straw> lastStrawOf(Piece& piece, ObjectBlock* block) {
  if (piece.kind == Piece::kStraw) {
    return std::unique_ptr<Straw>(--piece.uses == 0 ? piece.straw.release()
                                                    : new Straw(*piece.straw));
  }
  std::unique_ptr<Straw> straw(new Straw());
  straw->append(objectOf(piece, block));
  return straw;
}

void prependPiece(Straw& straw, Piece& piece, ObjectBlock* block) {
  if (piece.kind != Piece::kStraw) {
    straw.prepend(objectOf(piece, block));
  } else if (--piece.uses == 0) {
    straw.prependTaking(*piece.straw);
  } else {
    straw.prepend(*piece.straw);
  }
}

// The object block of a plain element whose matches at a monad are exactly the
// objects starting there that meet its conditions, without a start-monad iterator to
// find the monads first: its objects fetched already, related to the context by
// part_of or starts_in (whose candidates lie in the context from the monad asked for
// on, where an overlapping block's reach back before it). Null for any other
// element.
ObjectBlock* triedAtEveryMonad(BlockString2& element) {
  if (generalPathsOnly()) {
    return nullptr;
  }
  ObjectBlock* block = plainObjectBlockOf(element);
  if (block == nullptr || block->getInst() == nullptr) {
    return nullptr;
  }
  const MonadSetRelationClause& clause = *block->getMonadSetRelationClause();
  const bool related_from_here =
      clause.getOperation() == kPartOf || clause.getOperation() == kStartsIn;
  return related_from_here && std::string_view(clause.getMonadSetName()) == "monads" ? block
                                                                                     : nullptr;
}

// ---------------------------------------------------------------------------
// Where the rest of a sequence after a power block matches
//
// Across a power block each match of the element before it tries the rest at every
// candidate from the block's lower to its upper limit: over n objects, a rest that
// matches at a few monads is tried about n * n times for a few straws. Where the
// rest reads nothing of the matches before it (no object reference usage in it or in
// the blocks inside it) and its candidates from a monad on are those from any
// earlier monad cut there (no block in it related by overlap, whose candidates reach
// back before the monad asked for), whether it matches at a monad is the same for
// every match before it. Then it is tried once per monad in a context, window by
// window as the matches before it need them, and each match extends only where it
// matches; the straws and their order stay those of trying every candidate. Under a
// hook the walk stays monad by monad.

// The widest power block, in monads from its lower to its upper limit, across which
// the rest is tried at every candidate for each match.
constexpr monad_m kNarrowPowerBlock = 16;

// Finds an object reference usage in the blocks it is shown.
class ReferenceFinder : public BlockVisitor {
 public:
  void visitObjectBlock(ObjectBlock& object_block, Block*, int32_t) override {
    found = found || object_block.constraintsUseObjectReferences();
  }

  bool found = false;
};

// Whether a match of sequence at a monad depends on that monad alone (see above).
bool dependsOnMonadAlone(BlockString2* sequence) {
  for (BlockString2* element = sequence; element != nullptr; element = element->getRest()) {
    BlockString0& content = *element->getElement()->getBlockString0();
    if (content.getBracketed() != nullptr) {
      for (BlockString* alternative = content.getBracketed(); alternative != nullptr;
           alternative = alternative->getAlternative()) {
        if (!dependsOnMonadAlone(alternative->getSequence())) {
          return false;
        }
      }
      continue;
    }
    Block& block = *content.getBlock();
    Blocks* inner = nullptr;
    if (ObjectBlock* object_block = block.getObjectBlock()) {
      if (object_block->constraintsUseObjectReferences() ||
          object_block->getMonadSetRelationClause()->getOperation() == kOverlap) {
        return false;
      }
      inner = object_block->getInnerBlocks();
    } else if (GapBlock* gap = block.getGap()) {
      inner = gap->getInnerBlocks();
    }
    if (inner != nullptr) {
      ReferenceFinder finder;
      inner->walk(finder, true);
      if (finder.found) {
        return false;
      }
    }
  }
  return true;
}

// The monads at which the rest of a sequence, from the element after a power block,
// matches in one context; found window by window.
class RestStarts {
 public:
  explicit RestStarts(BlockString2* rest) : m_rest(rest), m_alone(dependsOnMonadAlone(rest)) {}

  bool alone() const { return m_alone; }

  // Tries the rest at every candidate from..to not tried before.
  void cover(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, monad_m max_range,
             monad_m from, monad_m to) {
    int64_t cursor = from;
    auto next = m_tried.upper_bound(from);
    if (next != m_tried.begin() && std::prev(next)->second >= from) {
      cursor = static_cast<int64_t>(std::prev(next)->second) + 1;
    }
    while (cursor <= to) {
      const int64_t untried_last =
          next == m_tried.end() ? to : std::min<int64_t>(to, static_cast<int64_t>(next->first) - 1);
      if (cursor <= untried_last) {
        tryWindow(env, U, Su, max_range, static_cast<monad_m>(cursor),
                  static_cast<monad_m>(untried_last));
      }
      if (next == m_tried.end()) {
        break;
      }
      cursor = static_cast<int64_t>(next->second) + 1;
      ++next;
    }
    // from..to joins the windows tried, merged with those it touches.
    int64_t first = from;
    int64_t last = to;
    auto it = m_tried.upper_bound(from);
    if (it != m_tried.begin() && static_cast<int64_t>(std::prev(it)->second) + 1 >= from) {
      --it;
    }
    while (it != m_tried.end() && static_cast<int64_t>(it->first) <= last + 1) {
      first = std::min<int64_t>(first, it->first);
      last = std::max<int64_t>(last, it->second);
      it = m_tried.erase(it);
    }
    m_tried.emplace(static_cast<monad_m>(first), static_cast<monad_m>(last));
  }

  // The monads from on where the rest matches, of the windows covered.
  std::set<monad_m>::const_iterator from(monad_m monad) const {
    return m_starts.lower_bound(monad);
  }
  std::set<monad_m>::const_iterator end() const { return m_starts.end(); }

 private:
  void tryWindow(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su,
                 monad_m max_range, monad_m first, monad_m last) {
    std::unique_ptr<StartMonadIterator> it(m_rest->getSMI(env, U, Su, first));
    while (it->hasNext()) {
      const monad_m start = it->next();
      if (start > last) {
        break;
      }
      if (start >= first && sequenceMatchesAt(env, U, Su, start, max_range, m_rest)) {
        m_starts.insert(start);
      }
    }
  }

  BlockString2* m_rest;
  bool m_alone;
  std::map<monad_m, monad_m> m_tried;  // first to last monad; apart, not adjacent
  std::set<monad_m> m_starts;
};

// The RestStarts of the sequences of the context being matched, made as they are
// asked for; contexts inside blocks have their own while they are matched.
class RestStartsScope {
 public:
  RestStartsScope() : m_outer(t_current) { t_current = this; }
  ~RestStartsScope() { t_current = m_outer; }
  RestStartsScope(const RestStartsScope&) = delete;
  RestStartsScope& operator=(const RestStartsScope&) = delete;

  // Those of rest in the current context; null outside one, under a hook or when
  // rest does not stand alone.
  static RestStarts* find(SiftExecEnv* env, BlockString2* rest) {
    if (t_current == nullptr || env->m_pHook != nullptr || generalPathsOnly()) {
      return nullptr;
    }
    auto found = t_current->m_starts.find(rest);
    if (found == t_current->m_starts.end()) {
      found = t_current->m_starts.emplace(rest, rest).first;
    }
    return found->second.alone() ? &found->second : nullptr;
  }

 private:
  static thread_local RestStartsScope* t_current;

  RestStartsScope* m_outer;
  std::map<BlockString2*, RestStarts> m_starts;  // stays where it is as it grows
};

thread_local RestStartsScope* RestStartsScope::t_current = nullptr;

// ---------------------------------------------------------------------------
// A sequence of plain object blocks
//
// Where every element of a sequence is a plain object block without blocks inside
// it, each after the one before it at the next monad or across a narrow power
// block tried directly, no match of an element needs keeping apart from the
// objects themselves: the matches are walked depth first, element by element, and
// a straw is made for each way through. Depth first, the ways come in the order
// that extending every match of an element in turn gives them.

// The longest such sequence walked this way.
constexpr size_t kLongestChain = 8;

struct Chain {
  struct Link {
    ObjectBlock* block;
    bool power;  // the block stands across a power block from the one before it
    monad_m low;
    monad_m high;
    bool by_relation;  // matchesByRelation when the chain was worked out
  };
  Link links[kLongestChain];
  size_t size = 0;
};

// Whether block's objects match where they stand in its relation: no first/last
// modifier, no constraints left to test on them (none, applied by the fetch, or its
// own objects listed) and none reading object references.
bool matchesByRelation(ObjectBlock& block) {
  return !generalPathsOnly() && block.getInst() != nullptr &&
         block.getFirstLast() == kNoFirstLast && !block.constraintsUseObjectReferences() &&
         (block.getConstraintsToTest() == nullptr || block.getOwnObjects().made);
}

// Fills chain with the elements of sequence when it is such a sequence of more than
// one element; false otherwise.
bool chainOf(BlockString2* sequence, monad_m max_range, Chain& chain) {
  chain.size = 0;
  bool power = false;
  monad_m low = 0;
  monad_m high = 0;
  for (BlockString2* element = sequence; element != nullptr;) {
    ObjectBlock* block = power ? triedAtEveryMonad(*element) : plainObjectBlockOf(*element);
    if (block == nullptr || block->getInnerBlocks() != nullptr || chain.size == kLongestChain) {
      return false;
    }
    chain.links[chain.size++] = Chain::Link{block, power, low, high, matchesByRelation(*block)};
    if (element->getRest() == nullptr) {
      break;
    }
    power = element->nextIsPowerBlock();
    if (power) {
      const Power& limits = *element->getPowerBlock();
      high = std::min(limits.getHigh(), max_range);
      low = std::min(limits.getLow(), high);
      if (high - low >= kNarrowPowerBlock || element->getRest()->getRest() == nullptr) {
        return false;
      }
      element = element->getRest()->getRest();
    } else {
      element = element->getRest();
    }
  }
  return chain.size > 1;
}

// The chains of the sequences one retrieval matches, worked out once each while it
// runs (the query tree does not change under it). A retrieval started inside
// another, from a hook, has its own.
class ChainsScope {
 public:
  ChainsScope() : m_outer(t_current) { t_current = this; }
  ~ChainsScope() { t_current = m_outer; }
  ChainsScope(const ChainsScope&) = delete;
  ChainsScope& operator=(const ChainsScope&) = delete;

  // The chain of sequence (chainOf), null when it is none: the one kept by the
  // current retrieval, else worked out in scratch.
  static const Chain* find(BlockString2* sequence, monad_m max_range, Chain& scratch) {
    if (generalPathsOnly()) {
      return nullptr;
    }
    if (t_current == nullptr) {
      return chainOf(sequence, max_range, scratch) ? &scratch : nullptr;
    }
    for (const std::unique_ptr<Entry>& entry : t_current->m_entries) {
      if (entry->sequence == sequence && entry->max_range == max_range) {
        return entry->is_chain ? &entry->chain : nullptr;
      }
    }
    t_current->m_entries.emplace_back(new Entry());
    Entry& entry = *t_current->m_entries.back();
    entry.sequence = sequence;
    entry.max_range = max_range;
    entry.is_chain = chainOf(sequence, max_range, entry.chain);
    return entry.is_chain ? &entry.chain : nullptr;
  }

 private:
  struct Entry {
    BlockString2* sequence;
    monad_m max_range;
    bool is_chain;
    Chain chain;
  };

  static thread_local ChainsScope* t_current;

  ChainsScope* m_outer;
  std::vector<std::unique_ptr<Entry>> m_entries;  // each stays where it is
};

thread_local ChainsScope* ChainsScope::t_current = nullptr;

// forEachMatchFrom for a block whose objects match where they stand in its relation
// (matchesByRelation) and that has no blocks inside it.
template <class Found>
void forEachRelatedFrom(const SetOfMonads& U, const SetOfMonads& Su, monad_m from, monad_m to,
                        ObjectBlock* block, const Found& found) {
  const MonadSetRelationClause& clause = *block->getMonadSetRelationClause();
  const auto related = [&](const InstObject& object) {
    if (object.isSingleRange()) {
      return clause.operationOnRange(object.first(), object.last(), U, Su);
    }
    SetOfMonads M;
    object.getMonads(M);
    return clause.operation(M, U, Su);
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

// The matches of the chain's elements from link k on, the objects of those before
// it in objects, from..to the monads where link k's objects may start; a straw for
// each way through appended to out, or with out null, found set at the first.
// False once found with out null: the walk stops.
bool walkChain(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, const Chain& chain,
               size_t k, monad_m from, monad_m to, const InstObject** objects, StrawList* out,
               bool& found) {
  bool go_on = true;
  const auto found_object = [&](const InstObject& object) {
    objects[k] = &object;
    if (k + 1 == chain.size) {
      found = true;
      if (out == nullptr) {
        go_on = false;
        return false;
      }
      std::unique_ptr<Sheaf> none;
      std::unique_ptr<Straw> straw(new Straw());
      straw->append(newMatchedObject(chain.links[k].block, object, none));
      for (size_t l = k; l-- > 0;) {
        straw->prepend(newMatchedObject(chain.links[l].block, *objects[l], none));
      }
      out->append(straw.release());
      return true;
    }
    const Chain::Link& next = chain.links[k + 1];
    const int64_t after = static_cast<int64_t>(object.last()) + 1;
    if (after > std::numeric_limits<monad_m>::max()) {
      return true;  // nothing follows an object that ends at the largest monad
    }
    if (!next.power) {
      go_on = walkChain(env, U, Su, chain, k + 1, static_cast<monad_m>(after),
                        static_cast<monad_m>(after), objects, out, found);
      return go_on;
    }
    const int64_t next_from = after + next.low;
    if (U.isEmpty() || Su.isEmpty() || next_from > U.last() || next_from > Su.last()) {
      return true;
    }
    const int64_t next_to = next.high == MAX_MONAD
                                ? Su.last()
                                : std::min<int64_t>(after + next.high, Su.last());
    if (next_from > next_to) {
      return true;
    }
    go_on = walkChain(env, U, Su, chain, k + 1, static_cast<monad_m>(next_from),
                      static_cast<monad_m>(next_to), objects, out, found);
    return go_on;
  };
  if (chain.links[k].by_relation) {
    forEachRelatedFrom(U, Su, from, to, chain.links[k].block, found_object);
  } else {
    forEachMatchFrom(env, U, Su, from, to, chain.links[k].block,
                     [&](const InstObject& object, std::unique_ptr<Sheaf>&) {
                       return found_object(object);
                     });
  }
  return go_on;
}

// A sequence: each element from the monad after the match of the element before it,
// or across a power block from every candidate monad within its limits. The
// finished straws come in the order of extending each match in turn: by the
// matches of the first element, then of the second, and so on. With out null, only
// whether the sequence matches at Sm, no straw made; with out, true.
bool matchSequence(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm,
                   monad_m max_range, BlockString2* sequence, StrawList* out) {
  if (sequence->getRest() == nullptr && !generalPathsOnly()) {
    if (ObjectBlock* block = plainObjectBlockOf(*sequence)) {
      // One object block alone: a straw for each object that matches, made as it
      // is found, in the order the pieces would give them.
      bool found = false;
      const auto make = [&](const InstObject& object, std::unique_ptr<Sheaf>& inner) {
        found = true;
        if (out == nullptr) {
          return false;
        }
        out->append(strawOf(newMatchedObject(block, object, inner)));
        return true;
      };
      if (block->getInnerBlocks() == nullptr && matchesByRelation(*block)) {
        std::unique_ptr<Sheaf> none;
        forEachRelatedFrom(U, Su, Sm, Sm, block,
                           [&](const InstObject& object) { return make(object, none); });
      } else {
        forEachMatch(env, U, Su, Sm, block, make);
      }
      return out != nullptr || found;
    }
  }
  Chain scratch;
  if (const Chain* chain = ChainsScope::find(sequence, max_range, scratch)) {
    const InstObject* objects[kLongestChain];
    bool found = false;
    walkChain(env, U, Su, *chain, 0, Sm, Sm, objects, out, found);
    return out != nullptr || found;
  }
  PooledMatches pooled;
  SequenceMatches& matches = *pooled;
  std::vector<Piece>& pieces = matches.pieces;
  matchPieces(env, U, Su, Sm, max_range, *sequence, 0, pieces);
  if (pieces.empty()) {
    return out != nullptr;
  }
  matches.levels.push_back(SequenceMatches::Level{sequence, 0});
  BlockString2* element = sequence;
  size_t begin = 0;  // the first piece of element
  while (element->getRest() != nullptr && pieces.size() > begin) {
    const bool power = element->nextIsPowerBlock();
    BlockString2* next = power ? element->getRest()->getRest() : element->getRest();
    if (power && next == nullptr) {
      STRATOS_THROW(StratosException, kSource,
                    "R_block_string2_power_block(): We should not have a .. at the end of "
                    "something!");
    }
    monad_m low = 0;
    monad_m high = 0;
    if (power) {
      const Power& limits = *element->getPowerBlock();
      high = std::min(limits.getHigh(), max_range);
      low = std::min(limits.getLow(), high);
    }
    // A narrow power block tries its few candidates per match directly: there the
    // walk is linear, and keeping where the rest matches only costs.
    RestStarts* rest =
        power && high - low >= kNarrowPowerBlock ? RestStartsScope::find(env, next) : nullptr;
    ObjectBlock* const direct =
        power && high - low < kNarrowPowerBlock ? triedAtEveryMonad(*next) : nullptr;
    const size_t level = matches.levels.size() - 1;
    const size_t end = pieces.size();
    for (size_t i = begin; i < end; ++i) {
      setCurrentStraws(matches, level, i);
      const int64_t after = static_cast<int64_t>(pieces[i].last) + 1;
      if (after > std::numeric_limits<monad_m>::max()) {
        continue;  // a piece that ends at the largest monad a number holds has no successor
      }
      if (!power) {
        matchPieces(env, U, Su, static_cast<monad_m>(after), max_range, *next, i, pieces);
        continue;
      }
      const int64_t from = after + low;
      if (U.isEmpty() || Su.isEmpty() || from > U.last() || from > Su.last()) {
        continue;
      }
      const int64_t to = high == MAX_MONAD ? Su.last() : std::min<int64_t>(after + high, Su.last());
      if (rest != nullptr) {
        if (from > to) {
          continue;
        }
        rest->cover(env, U, Su, max_range, static_cast<monad_m>(from), static_cast<monad_m>(to));
        for (auto start = rest->from(static_cast<monad_m>(from));
             start != rest->end() && *start <= to; ++start) {
          if (out == nullptr) {
            return true;
          }
          matchPieces(env, U, Su, *start, max_range, *next, i, pieces);
        }
        continue;
      }
      if (direct != nullptr) {
        // The objects starting at the few monads, in one walk: those of each monad
        // in turn.
        if (from <= to) {
          forEachMatchFrom(env, U, Su, static_cast<monad_m>(from), static_cast<monad_m>(to),
                           direct, [&](const InstObject& object, std::unique_ptr<Sheaf>& inner) {
                             pieces.push_back(Piece{Piece::kObject, object.last(), i, &object,
                                                    std::move(inner), nullptr, 0});
                             return true;
                           });
        }
        continue;
      }
      std::unique_ptr<StartMonadIterator> it(next->getSMI(env, U, Su, static_cast<monad_m>(from)));
      while (it->hasNext()) {
        const monad_m start = it->next();
        if (start > to) {
          break;
        }
        matchPieces(env, U, Su, start, max_range, *next, i, pieces);
      }
    }
    matches.levels.push_back(SequenceMatches::Level{next, end});
    begin = end;
    element = next;
  }
  if (element->getRest() != nullptr) {
    return out != nullptr;
  }
  if (out == nullptr) {
    return pieces.size() > begin;
  }
  // Each finished straw: the last element's match, and in front of it those of its
  // ancestors; its last monad stays that of the last element's match.
  const size_t top = matches.levels.size() - 1;
  for (size_t i = begin; i < pieces.size(); ++i) {
    size_t index = i;
    for (size_t l = top + 1; l-- > 0;) {
      ++pieces[index].uses;
      index = pieces[index].parent;
    }
  }
  ObjectBlock* const last_block = objectBlockOf(*matches.levels[top].element);
  for (size_t i = begin; i < pieces.size(); ++i) {
    std::unique_ptr<Straw> straw = lastStrawOf(pieces[i], last_block);
    size_t index = pieces[i].parent;
    for (size_t l = top; l-- > 0;) {
      prependPiece(*straw, pieces[index], objectBlockOf(*matches.levels[l].element));
      index = pieces[index].parent;
    }
    out->append(straw.release());
  }
  return true;
}

bool sequenceMatchesAt(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm,
                       monad_m max_range, BlockString2* sequence) {
  return matchSequence(env, U, Su, Sm, max_range, sequence, nullptr);
}

// The alternatives of an OR, each one's straws after those of the one before.
void matchBlockString(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm,
                      monad_m max_range, BlockString* block_string, StrawList& out) {
  for (BlockString* alternative = block_string; alternative != nullptr;
       alternative = alternative->getAlternative()) {
    matchSequence(env, U, Su, Sm, max_range, alternative->getSequence(), &out);
  }
}

// ---------------------------------------------------------------------------
// Contexts

// The last monad of candidates that tried (ascending) does not hold.
bool lastUntried(const SetOfMonads& candidates, const std::vector<monad_m>& tried, monad_m& m) {
  std::vector<MonadSetElement> all;
  for (SOMConstIterator it = candidates.const_iterator(); it.hasNext();) {
    all.push_back(it.next());
  }
  for (size_t r = all.size(); r-- > 0;) {
    int64_t monad = all[r].last();
    while (monad >= all[r].first() &&
           std::binary_search(tried.begin(), tried.end(), static_cast<monad_m>(monad))) {
      --monad;
    }
    if (monad >= all[r].first()) {
      m = static_cast<monad_m>(monad);
      return true;
    }
  }
  return false;
}

// For a block string of one sequence whose first element is an object block that
// must take a monad, whose start monads are then the context's candidates: the
// elements after it, or the sequence itself when there are none; null otherwise.
BlockString2* restAfterFirstBlock(BlockString& block_string) {
  BlockString2* sequence = block_string.getSequence();
  if (block_string.getAlternative() != nullptr || sequence == nullptr) {
    return nullptr;
  }
  BlockString1& first = *sequence->getElement();
  const Block* block = first.getBlockString0()->getBlock();
  if (block == nullptr || block->getKind() != kObjectBlock ||
      (first.getStarSet() != nullptr && first.getStarSet()->isMemberOf(0))) {
    return nullptr;
  }
  return sequence->getRest() != nullptr ? sequence->getRest() : sequence;
}

// The straws of the block string at each candidate start monad, pruned to what is
// retrieved and cut to the RANGE window; found tells whether any start monad gave
// straws at all.
//
// Without a hook, which would count the start monads, a block string that cannot
// match anywhere is not tried at all, and one that gives only straws without a
// monad at most candidates (optional gaps, '*'s that allow none, NOTEXIST: see
// BlockString::getContextSMI) is tried where one of its elements can take a monad,
// and at one other candidate only when nothing has matched yet: the last one, where
// such straws come if they come anywhere. Those straws are all dropped as not
// retrieved; they only make the context found.
void matchContext(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su,
                  BlockString* block_string, const UsingRange* range, monad_m max_range,
                  SiftHook* hook, bool keep, StrawList& result, bool& found) {
  RestStartsScope rest_starts;
  SetOfMonads quiet;
  std::unique_ptr<StartMonadIterator> it;
  BlockString2* rest = nullptr;
  if (hook != nullptr) {
    it.reset(block_string->getSMI(env, U, Su, Su.first()));
  } else if (!generalPathsOnly() && (rest = restAfterFirstBlock(*block_string)) != nullptr) {
    // The candidates are the first block's own (what getContextSMI gives here,
    // without a monad set of quiet ones): none means it cannot match, so only the
    // elements after it are checked for that.
    it.reset(block_string->getSequence()->getElement()->getBlockString0()->getBlock()->getSMI(
        env, U, Su, Su.first()));
    if (!it->hasNext() || (rest != block_string->getSequence() && rest->cannotMatch(env, U, Su))) {
      return;
    }
  } else if (block_string->cannotMatch(env, U, Su)) {
    return;
  } else {
    it.reset(block_string->getContextSMI(env, U, Su, Su.first(), quiet));
  }
  std::vector<monad_m> tried;  // with quiet candidates
  StrawList straws;  // those of one start monad; emptied before the next
  int64_t count = 0;
  while (env->m_bContinue && it->hasNext()) {
    const monad_m Sm = it->next();
    if (!quiet.isEmpty()) {
      tried.push_back(Sm);
    }
    matchBlockString(env, U, Su, Sm, max_range, block_string, straws);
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
  monad_m Sm = 0;
  if (!found && !quiet.isEmpty() && lastUntried(quiet, tried, Sm)) {
    matchBlockString(env, U, Su, Sm, max_range, block_string, straws);
    found = !straws.isEmpty();
    result.keepRetrieved(straws);  // straws without a monad: nothing is kept
  }
}

// The unordered group: the straws of each member wherever it matches, members taken
// from the one written last; found only when every member matched.
void matchGroup(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su,
                const UnorderedGroup& group, StrawList& result, bool& found) {
  found = true;
  for (ObjectBlockList* member = group.getList(); member != nullptr;
       member = member->getPrevious()) {
    ObjectBlock* block = member->getObjectBlock();
    std::unique_ptr<StrawList> straws(new StrawList());
    std::unique_ptr<StartMonadIterator> it(block->getSMI(env, U, Su, Su.first()));
    while (env->m_bContinue && it->hasNext()) {
      matchObjects(env, U, Su, it->next(), block, *straws);
    }
    if (straws->isEmpty()) {
      found = false;
    } else {
      result.join(straws.release());
    }
  }
}

}  // namespace

uint64_t retrievalObjectsTested() { return t_objects_tested; }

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
  ChainsScope chains;
  SharedFetches shared(*topograph->getBlocks());
  return R_blocks(env, U, Su, topograph->getBlocks(), true, max_range);
}

Sheaf* R_blocks(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, Blocks* blocks,
                bool top_level, monad_m max_range) {
  SiftHook* hook = top_level ? env->m_pHook : nullptr;
  bool keep = true;
  if (hook != nullptr) {
    env->m_bContinue = hook->mayStart(keep);
    if (!env->m_bContinue) {
      hook->queryEnded(true);
      return new Sheaf(true);
    }
  }
  std::unique_ptr<StrawList> straws(new StrawList());
  bool found = false;
  if (blocks->getUnorderedGroup() != nullptr) {
    matchGroup(env, U, Su, *blocks->getUnorderedGroup(), *straws, found);
  } else {
    matchContext(env, U, Su, blocks->getBlockString(), blocks->getUsingRange(), max_range, hook,
                 keep, *straws, found);
  }
  const bool failed = !env->m_bContinue || !found;
  if (hook != nullptr) {
    // The embedding program has seen the straws through mayContinue.
    hook->queryEnded(failed);
    return new Sheaf(failed);
  }
  return new Sheaf(failed ? nullptr : straws.release());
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

void monadsFrom(const SetOfMonads& S, monad_m m, SetOfMonads& out) {
  out = S;
  if (!S.isEmpty() && static_cast<int64_t>(S.first()) <= static_cast<int64_t>(m) - 1) {
    out.removeMSE(S.first(), m - 1);
  }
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

bool MonadSetRelationClause::operationOnRange(monad_m first, monad_m last, const SetOfMonads& U,
                                              const SetOfMonads& Su) const {
  const SetOfMonads& set = relatedSet(m_universe_or_substrate, U, Su);
  checkOperation(m_operation);
  return rangeRelation(m_operation, first, last, set);
}
