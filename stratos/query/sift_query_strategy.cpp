// The aggregate strategy of a topographic query, run once before the retrieval: the
// choice between fetching from the outside in (each object block within the monads
// its context allows) and the innermost-first strategy (inner blocks first, the
// blocks around them only where those found something); the pre-query string of
// every object block, the key under which blocks that would ask the database the
// same question share one fetch; the aggregate fetch that gives every object block
// its objects; and the preparation of the copies of the object blocks that the
// result refers to.
//
// The walks loop over sequences, alternatives and groups and recurse only as deep as
// the query's blocks and brackets are nested.
#include <algorithm>
#include <cstring>
#include <list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sift_object.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_R.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_query.h"
#include "stratos/query/sift_query_clauses.h"
#include "stratos/storage/general_paths.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_ffeatures.h"
#include "stratos/storage/stratadb.h"

namespace {

const char kSource[] = "sift_query";

[[noreturn]] void unknownBlockType() {
  STRATOS_THROW(StratosException, kSource, "Unknown block type");
}

// ---------------------------------------------------------------------------
// Whether the innermost-first strategy can be used

bool canBlocks(const Blocks& blocks);

// Whether a block inside blocks, at any depth, is related to the universe.
bool relatesToTheUniverse(Blocks& blocks) {
  struct Finder {
    void objectBlock(ObjectBlock& block) {
      found = found || block.getMonadSetRelationClause()->getUniverseOrSubstrate() == kUniverse;
    }
    void gapBlock(GapBlock&) {}
    bool found = false;
  } finder;
  forEachBlockInWalkOrder(blocks, finder);
  return finder.found;
}

bool canObjectBlock(ObjectBlock& block) {
  if (block.constraintsUseObjectReferences()) {
    return false;
  }
  if (block.getInnerBlocks() == nullptr) {
    return block.getFeatureConstraints() != nullptr;
  }
  // The inner blocks are fetched over the query's substrate: the block around them
  // must lie in it.
  const MonadSetRelationClause& clause = *block.getMonadSetRelationClause();
  if (clause.getOperation() != kPartOf || clause.getUniverseOrSubstrate() != kSubstrate) {
    return false;
  }
  // The block is fetched around what its inner blocks found, and an object of many
  // ranges has none of the monads of its gaps, where a block related to the universe
  // finds its objects too.
  if (block.getRangeType() == kMultipleRangeObjects &&
      relatesToTheUniverse(*block.getInnerBlocks())) {
    return false;
  }
  return canBlocks(*block.getInnerBlocks());
}

bool containsPositiveBlock(const BlockString2& element);

bool anyAlternativeContainsPositive(const BlockString& block_string) {
  for (const BlockString* alternative = &block_string; alternative != nullptr;
       alternative = alternative->getAlternative()) {
    for (const BlockString2* element = alternative->getSequence(); element != nullptr;
         element = element->getRest()) {
      if (containsPositiveBlock(*element)) {
        return true;
      }
    }
  }
  return false;
}

// The element is a positive (not NOTEXIST) object block, or a bracketed block string
// an alternative of which holds an element that contains one.
bool containsPositiveBlock(const BlockString2& element) {
  const BlockString0& content = *element.getElement()->getBlockString0();
  if (content.getBracketed() != nullptr) {
    return anyAlternativeContainsPositive(*content.getBracketed());
  }
  return content.getBlock()->getKind() == kObjectBlock;
}

bool canBlockString(const BlockString& block_string);

bool canSequence(const BlockString2* first) {
  // Every element must have a positive block at or after it: the last one must
  // contain one.
  const BlockString2* last = first;
  while (last != nullptr && last->getRest() != nullptr) {
    last = last->getRest();
  }
  if (last != nullptr && !containsPositiveBlock(*last)) {
    return false;
  }
  for (const BlockString2* element = first; element != nullptr; element = element->getRest()) {
    const BlockString1& item = *element->getElement();
    if (item.hasStar()) {
      return false;
    }
    const BlockString0& content = *item.getBlockString0();
    if (content.getBracketed() != nullptr) {
      if (!canBlockString(*content.getBracketed())) {
        return false;
      }
      continue;
    }
    const Block& block = *content.getBlock();
    switch (block.getKind()) {
      case kOptGapBlock:
      case kGapBlock:
        if (block.getGap()->getInnerBlocks() != nullptr) {
          return false;
        }
        break;
      case kObjectBlock:
        if (!canObjectBlock(*block.getObjectBlock())) {
          return false;
        }
        break;
      case kNotExistObjectBlock:
        return false;
      case kPowerBlock:
        break;
      default:
        unknownBlockType();
    }
  }
  return true;
}

bool canBlockString(const BlockString& block_string) {
  for (const BlockString* alternative = &block_string; alternative != nullptr;
       alternative = alternative->getAlternative()) {
    if (!canSequence(alternative->getSequence())) {
      return false;
    }
  }
  return true;
}

bool canBlocks(const Blocks& blocks) {
  if (blocks.getBlockString() != nullptr) {
    return canBlockString(*blocks.getBlockString());
  }
  for (ObjectBlock* member : blocks.getUnorderedGroup()->getList()->getObjectBlocks()) {
    if (!canObjectBlock(*member)) {
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// What a block's own fetch reads

// Whether the block's pre-query constraints select exactly the objects that
// satisfy its constraints, so that objects fetched by them alone need no test.
bool fetchCanApplyConstraints(ObjectBlock& block) {
  const FFeatures* constraints = block.getFeatureConstraints();
  return constraints != nullptr && block.mayBePrequeried() &&
         !block.getPrequeryConstraints().empty() && !block.constraintsUseObjectReferences() &&
         constraints->isExactInDatabaseForm();
}

// How many of the block's retrieved features its own fetch reads. All of them,
// unless the fetch applies the constraints and no inner block can read the object
// through an object reference: then only as far as the last one a GET (its own or
// one added for another block's object reference) reads, which the type stage
// lists after the features of the constraints. applied is fetchCanApplyConstraints.
int32_t fetchedFeatureCount(ObjectBlock& block, bool applied) {
  const int32_t all = static_cast<int32_t>(block.getSiftObject()->getFeatureInfos().size());
  if (block.getInnerBlocks() != nullptr || !applied) {
    return all;
  }
  int32_t count = 0;
  for (const std::unique_ptr<FeatureRequest>& request : block.getFeatureRequests()) {
    count = std::max(count, request->getObjectIndex() + 1);
  }
  return std::min(count, all);
}

// ---------------------------------------------------------------------------
// Pre-query strings

// The code of the relation and of the monads it is taken in, as the pre-query
// string records them: "PO(", "OL(" or "SI(", and ",Su)" or ",U)".
void relationCodes(const MonadSetRelationClause& clause, eAggregateStrategy strategy,
                   std::string_view& code, std::string_view& where) {
  switch (clause.getOperation()) {
    case kPartOf:
      code = "PO(";
      break;
    case kOverlap:
      code = "OL(";
      break;
    case kStartsIn:
      code = "SI(";
      break;
    default:
      STRATOS_THROW(StratosException, kSource, "Unknown m_operation");
  }
  if (strategy == kInnermostFirst) {
    code = "OL(";
  }
  switch (clause.getUniverseOrSubstrate()) {
    case kSubstrate:
      where = ",Su)";
      break;
    case kUniverse:
      where = ",U)";
      break;
    default:
      STRATOS_THROW(StratosException, kSource, "Unknown m_universe_or_substrate");
  }
}

// The object type, the pre-query constraints, the relation and the features of the
// block, after prefix; recorded in map. Written into one buffer of the right size:
// every object block of every statement has one.
const std::string& makePrequeryString(ObjectBlock& block, const std::string& prefix,
                                      eAggregateStrategy strategy, PrequeryMap& map) {
  const MonadSetRelationClause& clause = *block.getMonadSetRelationClause();
  std::string_view code;
  std::string_view where;
  relationCodes(clause, strategy, code, where);
  const std::string_view pieces[] = {prefix,  block.getObjectTypeName(),
                                     ",",     block.getPrequeryConstraints(),
                                     "#MSRC#", code,
                                     clause.getMonadSetName(), where,
                                     "#FEAT#"};
  const std::list<FeatureInfo>& features = block.getSiftObject()->getFeatureInfos();
  // A plain feature's readable name is its name; the others are made once.
  std::vector<std::string> readable;
  size_t length = 0;
  for (const std::string_view& piece : pieces) {
    length += piece.size();
  }
  for (const FeatureInfo& feature : features) {
    if (feature.getComputedKind() == kCFKNone) {
      length += 1 + feature.getName().size();
    } else {
      readable.push_back(feature.getHumanReadableFeatureName());
      length += 1 + readable.back().size();
    }
  }
  std::string text(length, ' ');
  char* out = &text[0];
  for (const std::string_view& piece : pieces) {
    std::memcpy(out, piece.data(), piece.size());
    out += piece.size();
  }
  size_t next_readable = 0;
  for (const FeatureInfo& feature : features) {
    const std::string& name = feature.getComputedKind() == kCFKNone
                                  ? feature.getName()
                                  : readable[next_readable++];
    *out++ = ',';
    std::memcpy(out, name.data(), name.size());
    out += name.size();
  }
  block.setPrequeryString(std::move(text));
  map.emplace(block.getPrequeryString(), &block);
  return block.getPrequeryString();
}

// Outside in: the prefix is the context, built from the top down.
void prequeryOutsideIn(Blocks& blocks, const std::string& prefix, PrequeryMap& map);

void prequeryOutsideInObject(ObjectBlock& block, const std::string& prefix, PrequeryMap& map) {
  const std::string& text = makePrequeryString(block, prefix, kOutsideIn, map);
  if (block.getInnerBlocks() != nullptr) {
    prequeryOutsideIn(*block.getInnerBlocks(), text + ";", map);
  }
}

void prequeryOutsideInBlockString(BlockString& block_string, const std::string& prefix,
                                  PrequeryMap& map) {
  for (BlockString* alternative = &block_string; alternative != nullptr;
       alternative = alternative->getAlternative()) {
    for (BlockString2* element = alternative->getSequence(); element != nullptr;
         element = element->getRest()) {
      BlockString0& content = *element->getElement()->getBlockString0();
      if (content.getBracketed() != nullptr) {
        prequeryOutsideInBlockString(*content.getBracketed(), prefix, map);
        continue;
      }
      Block& block = *content.getBlock();
      switch (block.getKind()) {
        case kOptGapBlock:
        case kGapBlock:
          if (block.getGap()->getInnerBlocks() != nullptr) {
            prequeryOutsideIn(*block.getGap()->getInnerBlocks(), prefix + "gap," + ";", map);
          }
          break;
        case kObjectBlock:
        case kNotExistObjectBlock:
          prequeryOutsideInObject(*block.getObjectBlock(), prefix, map);
          break;
        case kPowerBlock:
          break;
        default:
          unknownBlockType();
      }
    }
  }
}

void prequeryOutsideIn(Blocks& blocks, const std::string& prefix, PrequeryMap& map) {
  if (blocks.getBlockString() != nullptr) {
    prequeryOutsideInBlockString(*blocks.getBlockString(), prefix, map);
    return;
  }
  for (ObjectBlock* member : blocks.getUnorderedGroup()->getList()->getObjectBlocks()) {
    prequeryOutsideInObject(*member, prefix + "unorderedgroup,", map);
  }
}

// Innermost first: each level's text, built from the bottom up. A level appends
// its text to out when out is not null; the top level's text is not needed.
void prequeryInnermost(Blocks& blocks, PrequeryMap& map, std::string* out);

// The block's text, kept by the block.
const std::string& prequeryInnermostObject(ObjectBlock& block, PrequeryMap& map) {
  std::string inner;
  if (block.getInnerBlocks() != nullptr) {
    prequeryInnermost(*block.getInnerBlocks(), map, &inner);
  }
  inner += ';';
  return makePrequeryString(block, inner, kInnermostFirst, map);
}

void prequeryInnermostBlockString(BlockString& block_string, PrequeryMap& map,
                                  std::string* out) {
  for (BlockString* alternative = &block_string; alternative != nullptr;
       alternative = alternative->getAlternative()) {
    if (out != nullptr && alternative != &block_string) {
      *out += ";";
    }
    for (BlockString2* element = alternative->getSequence(); element != nullptr;
         element = element->getRest()) {
      if (out != nullptr && element != alternative->getSequence()) {
        *out += ";";
      }
      BlockString0& content = *element->getElement()->getBlockString0();
      if (content.getBracketed() != nullptr) {
        prequeryInnermostBlockString(*content.getBracketed(), map, out);
        continue;
      }
      Block& block = *content.getBlock();
      switch (block.getKind()) {
        case kOptGapBlock:
        case kGapBlock:
          if (out != nullptr) {
            *out += "gap,";
          }
          if (block.getGap()->getInnerBlocks() != nullptr) {
            prequeryInnermost(*block.getGap()->getInnerBlocks(), map, out);
          }
          break;
        case kObjectBlock:
        case kNotExistObjectBlock: {
          const std::string& text = prequeryInnermostObject(*block.getObjectBlock(), map);
          if (out != nullptr) {
            *out += text;
          }
          break;
        }
        case kPowerBlock:
          break;
        default:
          unknownBlockType();
      }
    }
  }
}

void prequeryInnermost(Blocks& blocks, PrequeryMap& map, std::string* out) {
  if (blocks.getBlockString() != nullptr) {
    prequeryInnermostBlockString(*blocks.getBlockString(), map, out);
    return;
  }
  if (out != nullptr) {
    *out += "unorderedgroup,";
  }
  bool first = true;
  for (ObjectBlock* member : blocks.getUnorderedGroup()->getList()->getObjectBlocks()) {
    const std::string& text = prequeryInnermostObject(*member, map);
    if (out != nullptr) {
      if (!first) {
        *out += ";";
      }
      *out += text;
    }
    first = false;
  }
}

// ---------------------------------------------------------------------------
// The aggregate fetch

// The single range around everything added to a fast set, as a set.
SetOfMonads boundsOf(const FastSetOfMonads& set) {
  return set.isEmpty() ? SetOfMonads() : SetOfMonads(set.first(), set.last());
}

// Calls visit for the object blocks that stand directly in block_string (its
// alternatives and brackets included, not the blocks inside object and gap blocks),
// in order.
template <class Visit>
void forEachDirectObjectBlock(BlockString& block_string, const Visit& visit) {
  for (BlockString* alternative = &block_string; alternative != nullptr;
       alternative = alternative->getAlternative()) {
    for (BlockString2* element = alternative->getSequence(); element != nullptr;
         element = element->getRest()) {
      BlockString0& content = *element->getElement()->getBlockString0();
      if (content.getBracketed() != nullptr) {
        forEachDirectObjectBlock(*content.getBracketed(), visit);
      } else if (content.getBlock()->getObjectBlock() != nullptr) {
        visit(content.getBlock()->getObjectBlock());
      }
    }
  }
}

// The same for the object blocks of a context: those of its block string, or the
// members of its unordered group.
template <class Visit>
void forEachDirectObjectBlock(Blocks& blocks, const Visit& visit) {
  if (blocks.getBlockString() != nullptr) {
    forEachDirectObjectBlock(*blocks.getBlockString(), visit);
    return;
  }
  for (ObjectBlock* member : blocks.getUnorderedGroup()->getList()->getObjectBlocks()) {
    visit(member);
  }
}

// Blocks of one context that would ask the database the same question but for
// their constraints (same object type, relation and features) are fetched together:
// one fetch with the alternatives of their constraints, whose objects every one of
// them gets. That is a superset of what each can match, and the retrieval tests each
// block's own constraints. window_of gives a block's window (the same for all of a
// kind in one context), with_inner whether blocks with inner blocks take part.
// False when a fetch failed. On the general paths every block asks its own question.
template <class WindowOf>
bool fetchSiblingsTogether(SiftExecEnv* env, Blocks& context, eAggregateStrategy strategy,
                           bool with_inner, const WindowOf& window_of) {
  if (generalPathsOnly()) {
    return true;
  }
  static const eMonadSetRelationOperation overlap = kOverlap;
  const auto candidate = [with_inner](const ObjectBlock* block) {
    return block->getInst() == nullptr && (with_inner || block->getInnerBlocks() == nullptr);
  };
  size_t count = 0;
  forEachDirectObjectBlock(context, [&](ObjectBlock* block) { count += candidate(block) ? 1 : 0; });
  if (count < 2) {
    return true;  // a block alone asks its own question
  }
  std::vector<ObjectBlock*> candidates;
  candidates.reserve(count);
  forEachDirectObjectBlock(context, [&](ObjectBlock* block) {
    if (candidate(block)) {
      candidates.push_back(block);
    }
  });
  std::map<std::string, std::vector<ObjectBlock*>> kinds;
  for (ObjectBlock* block : candidates) {
    std::string kind = block->getObjectTypeName() + "#";
    block->getMonadSetRelationClause()->appendPrequeryPart(strategy, kind);
    kind += '#';
    for (const std::string& name : block->getSiftObject()->getFeatureNames()) {
      kind.append(",").append(name);
    }
    kinds[kind].push_back(block);
  }
  for (auto& kind : kinds) {
    std::vector<ObjectBlock*>& blocks = kind.second;
    std::set<std::string> texts;
    std::vector<StrataFFeatures*> restrictions;
    for (ObjectBlock* block : blocks) {
      texts.insert(block->getPrequeryConstraints());
      StrataFFeatures* restriction = block->getStrataFFeatures(env->m_pDB);
      if (restriction != nullptr && !block->getPrequeryConstraints().empty()) {
        restrictions.push_back(restriction);
      }
    }
    if (texts.size() < 2) {
      continue;  // one question, shared through the pre-query strings
    }
    // One block without a restriction needs every object of the kind.
    const std::string constraints = restrictions.size() == blocks.size()
                                        ? makeAnyOfConstraints(env->m_pDB, restrictions)
                                        : std::string();
    std::unique_ptr<Inst> inst;
    ObjectBlock& first = *blocks.front();
    if (!R_fetchInst(env, window_of(first), &first,
                     strategy == kInnermostFirst ? &overlap : nullptr, constraints, nullptr,
                     inst)) {
      return false;
    }
    inst->getData()->setKeepAlive(true);
    for (size_t i = 1; i < blocks.size(); ++i) {
      blocks[i]->setInst(new Inst(*inst));
    }
    first.setInst(inst.release());
  }
  return true;
}

// Outside in: each level hands its X down; the blocks inside an object block get the
// bounding range of its objects.
struct OutsideInFetch {
  SiftExecEnv* env;
  const PrequeryMap& map;

  bool blocks(Blocks& blocks, const SetOfMonads& X, int32_t max_length) {
    if (!fetchSiblingsTogether(env, blocks, kOutsideIn, true,
                               [&](const ObjectBlock&) { return X; })) {
      return false;
    }
    if (blocks.getBlockString() != nullptr) {
      return blockString(*blocks.getBlockString(), X, max_length);
    }
    for (ObjectBlock* member : blocks.getUnorderedGroup()->getList()->getObjectBlocks()) {
      if (!objectBlock(*member, X, max_length)) {
        return false;
      }
    }
    return true;
  }

  bool blockString(BlockString& block_string, const SetOfMonads& X, int32_t max_length) {
    for (BlockString* alternative = &block_string; alternative != nullptr;
         alternative = alternative->getAlternative()) {
      for (BlockString2* element = alternative->getSequence(); element != nullptr;
           element = element->getRest()) {
        if (!this->element(*element->getElement()->getBlockString0(), X, max_length)) {
          return false;
        }
      }
    }
    return true;
  }

  bool element(BlockString0& content, const SetOfMonads& X, int32_t max_length) {
    if (content.getBracketed() != nullptr) {
      return blockString(*content.getBracketed(), X, max_length);
    }
    Block& block = *content.getBlock();
    switch (block.getKind()) {
      case kOptGapBlock:
      case kGapBlock:
        if (!X.isEmpty() && block.getGap()->getInnerBlocks() != nullptr) {
          return blocks(*block.getGap()->getInnerBlocks(), X, max_length);
        }
        return true;
      case kObjectBlock:
      case kNotExistObjectBlock:
        return objectBlock(*block.getObjectBlock(), X, max_length);
      case kPowerBlock:
        return true;
      default:
        unknownBlockType();
    }
  }

  bool objectBlock(ObjectBlock& block, const SetOfMonads& X, int32_t max_length) {
    max_length = std::max(max_length, block.getLargestObjectLength());
    if (block.getInst() == nullptr && !block.computeInst(env, X, nullptr, map)) {
      return false;
    }
    if (block.getInnerBlocks() == nullptr) {
      return true;
    }
    FastSetOfMonads bounds;
    block.getInst()->getData()->getBoundingRange(bounds);
    return blocks(*block.getInnerBlocks(), boundsOf(bounds), max_length);
  }
};

// The ranges from first to last monad of the objects of inst, with gaps of at most
// max_length - 1 monads between them filled, joined in one sweep in the order of
// their first monads.
FastSetOfMonads objectsAround(const Inst& inst, int32_t max_length) {
  FastSetOfMonads around;
  const int64_t reach = std::max(max_length, 1);
  bool open = false;
  monad_m first = 0;
  monad_m last = 0;
  for (SkipListConstIterator it = inst.getData()->getSkipList().begin(); it.hasNext();) {
    const InstObject& object = *it.next();
    if (open && object.first() <= last + reach) {
      last = std::max(last, object.last());
      continue;
    }
    if (open) {
      around.add(first, last);
    }
    first = object.first();
    last = object.last();
    open = true;
  }
  if (open) {
    around.add(first, last);
  }
  return around;
}

// Innermost first: each level fills a fresh set with the monads around what it
// found and adds it to its caller's. The top level's set is read by no one, and is
// left empty.
struct InnermostFetch {
  SiftExecEnv* env;
  const PrequeryMap& map;
  const SetOfMonads& substrate;
  // The monads around the objects of a fetch, by its objects and the gap width;
  // blocks fetched together share them.
  std::map<std::pair<const InstData*, int32_t>, FastSetOfMonads> around_objects;
  // How many object blocks the level being fetched lies in.
  int32_t depth = 0;

  bool blocks(Blocks& blocks, FastSetOfMonads& X, int32_t max_length) {
    if (!fetchSiblingsTogether(env, blocks, kInnermostFirst, false, [&](const ObjectBlock& block) {
          return substrate.fillGaps(std::max(max_length, block.getLargestObjectLength()));
        })) {
      return false;
    }
    if (blocks.getBlockString() != nullptr) {
      return blockString(*blocks.getBlockString(), X, max_length);
    }
    for (ObjectBlock* member : blocks.getUnorderedGroup()->getList()->getObjectBlocks()) {
      FastSetOfMonads found;
      if (!objectBlock(*member, found, max_length)) {
        return false;
      }
      X.unionWith(found);
    }
    return true;
  }

  bool blockString(BlockString& block_string, FastSetOfMonads& X, int32_t max_length) {
    for (BlockString* alternative = &block_string; alternative != nullptr;
         alternative = alternative->getAlternative()) {
      for (BlockString2* element = alternative->getSequence(); element != nullptr;
           element = element->getRest()) {
        FastSetOfMonads found;
        if (!this->element(*element->getElement()->getBlockString0(), found, max_length)) {
          return false;
        }
        X.unionWith(found);
      }
    }
    return true;
  }

  bool element(BlockString0& content, FastSetOfMonads& X, int32_t max_length) {
    if (content.getBracketed() != nullptr) {
      return blockString(*content.getBracketed(), X, max_length);
    }
    Block& block = *content.getBlock();
    switch (block.getKind()) {
      case kOptGapBlock:
      case kGapBlock:
        if (block.getGap()->getInnerBlocks() != nullptr) {
          STRATOS_THROW(StratosException, kSource,
                        "We should not get here, since we don't know how to d Innermost First "
                        "strategy with this Gap Block");
        }
        return true;
      case kObjectBlock:
      case kNotExistObjectBlock:
        return objectBlock(*block.getObjectBlock(), X, max_length);
      case kPowerBlock:
        return true;
      default:
        unknownBlockType();
    }
  }

  bool objectBlock(ObjectBlock& block, FastSetOfMonads& X, int32_t max_length) {
    static const eMonadSetRelationOperation overlap = kOverlap;
    max_length = std::max(max_length, block.getLargestObjectLength());
    FastSetOfMonads around;
    if (block.getInnerBlocks() == nullptr) {
      if (block.getInst() == nullptr) {
        // A substrate without gaps is its own filled form.
        const bool gaps =
            !substrate.isEmpty() && substrate.const_iterator().node()->next != nullptr;
        SetOfMonads filled;
        if (gaps) {
          filled = substrate.fillGaps(max_length);
        }
        if (!block.computeInst(env, gaps ? filled : substrate, &overlap, map)) {
          return false;
        }
      }
    } else {
      FastSetOfMonads inner;
      ++depth;
      const bool fetched = blocks(*block.getInnerBlocks(), inner, max_length);
      --depth;
      if (!fetched) {
        return false;
      }
      if (inner.isEmpty()) {
        // Nothing inside can match, so neither can this block: no fetch.
        Inst* none = new Inst(std::vector<std::string>());
        none->getData()->setKeepAlive(true);
        none->freeze();
        block.setInst(none);
        return true;
      }
      around = inner.fillGaps(max_length);
      if (!block.computeInst(env, SetOfMonads(around), &overlap, map)) {
        return false;
      }
    }
    if (depth == 0) {
      return true;
    }
    const auto key = std::make_pair(block.getInst()->getData(), max_length);
    auto found = around_objects.find(key);
    if (found == around_objects.end()) {
      found = around_objects.emplace(key, objectsAround(*block.getInst(), max_length)).first;
    }
    X.unionWith(around);
    X.unionWith(found->second);
    return true;
  }
};

}  // namespace

void Topograph::canUseAggregateStrategy(bool& can) const { can = canBlocks(*m_pBlocks); }

void Topograph::calculatePrequeryString(StrataDB*, eAggregateStrategy strategy) {
  m_prequery_map.clear();
  switch (strategy) {
    case kOutsideIn:
      prequeryOutsideIn(*m_pBlocks, "", m_prequery_map);
      break;
    case kInnermostFirst:
      prequeryInnermost(*m_pBlocks, m_prequery_map, nullptr);
      break;
    default:
      STRATOS_THROW(StratosException, kSource, "Unknown aggregate query strategy");
  }
}

bool Topograph::aggregateQuery(SiftExecEnv* env, FastSetOfMonads& X, const SetOfMonads& substrate,
                               eAggregateStrategy strategy) {
  switch (strategy) {
    case kOutsideIn:
      return OutsideInFetch{env, m_prequery_map}.blocks(*m_pBlocks, SetOfMonads(X), 0);
    case kInnermostFirst:
      return InnermostFetch{env, m_prequery_map, substrate, {}}.blocks(*m_pBlocks, X, 0);
    default:
      STRATOS_THROW(StratosException, kSource, "Unknown aggregate query strategy");
  }
}

bool ObjectBlock::computeInst(SiftExecEnv* env, const SetOfMonads& window,
                              const eMonadSetRelationOperation* operation_override,
                              const PrequeryMap& map) {
  // The objects of a block with the same pre-query string serve when they carry
  // every value this block reads. They stand for this block's constraints only when
  // they were fetched by them: objects fetched together with siblings are a wider
  // set, which this block must test as its own.
  const bool applied = !generalPathsOnly() && fetchCanApplyConstraints(*this);
  const int32_t features = fetchedFeatureCount(*this, applied);
  // A block alone in the map has no other to share with; on the general paths every
  // block fetches its own objects.
  const bool alone = generalPathsOnly() || map.empty() ||
                     (map.size() == 1 && map.begin()->second == this);
  const auto same = alone ? std::make_pair(map.end(), map.end())
                          : map.equal_range(m_prequery_string);
  for (auto entry = same.first; entry != same.second; ++entry) {
    if (entry->second != this && entry->second->getInst() != nullptr &&
        static_cast<int32_t>(entry->second->getInst()->getData()->getFeatureNames().size()) >=
            features) {
      const bool own = entry->second->instFetchedByOwnConstraints();
      setInst(new Inst(*entry->second->getInst()));
      setInstFetchedByOwnConstraints(own);
      setFetchAppliedConstraints(applied && own);
      return true;
    }
  }
  std::unique_ptr<Inst> inst;
  if (!R_fetchInst(env, window, this, operation_override, getPrequeryConstraints(),
                   getStrataFFeatures(env->m_pDB), inst, features)) {
    return false;
  }
  inst->getData()->setKeepAlive(true);
  setInst(inst.release());
  setInstFetchedByOwnConstraints(true);
  setFetchAppliedConstraints(applied);
  return true;
}

void MonadSetRelationClause::appendPrequeryPart(eAggregateStrategy strategy,
                                                std::string& text) const {
  std::string_view code;
  std::string_view where;
  relationCodes(*this, strategy, code, where);
  text.append(code).append(m_monad_set_name).append(where);
}

// ---------------------------------------------------------------------------
// The copies for the result

namespace {

// Makes the copies in the order of Blocks::walk (forEachBlockInWalkOrder).
class ResultCopies {
 public:
  explicit ResultCopies(ObjectBlockVector& vec) : m_vec(vec) {}

  void objectBlock(ObjectBlock& object_block) {
    ObjectBlockBase* copy = new ObjectBlockBase(static_cast<const ObjectBlockBase&>(object_block));
    m_vec.push_back(copy);
    object_block.setResultCopy(copy);
  }

  void gapBlock(GapBlock& gap_block) {
    ObjectBlockBase* proxy =
        new ObjectBlockBase(new std::string("pow_m"), new std::string(gap_block.getMark()),
                            gap_block.getRetrieval(), nullptr, false);
    m_vec.push_back(proxy);
    gap_block.setResultBlock(proxy);
  }

 private:
  ObjectBlockVector& m_vec;
};

}  // namespace

void Topograph::fillOBBVec(ObjectBlockVector& vec) {
  ResultCopies copies(vec);
  forEachBlockInWalkOrder(*m_pBlocks, copies);
}
