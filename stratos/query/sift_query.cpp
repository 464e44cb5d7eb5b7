// The query tree: construction and ownership of its classes, the walk over its
// blocks, and the small operations on sequences, object blocks and their requested
// features that the compile stages and the retrieval share.
#include "stratos/query/sift_query.h"

#include <mutex>
#include <string_view>
#include <utility>

#include "sift_object.h"
#include "sift_plan.h"
#include "sift_regex.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_chain.h"
#include "stratos/storage/enum_const_cache.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_ffeatures.h"
#include "stratos/storage/string_func.h"
#include "stratos/storage/walk_stack.h"

namespace {

const char kSource[] = "sift_query";

// A string handed over, or a new empty one for none.
std::string* orEmpty(std::string* text) { return text != nullptr ? text : newTokenString("", 0); }

// The text a parser rule handed over, which is then freed; empty for null.
std::string takeOrEmpty(std::string* text) {
  // Null stands for a part the query left out. Otherwise the characters are moved out and the
  // emptied string is given back, so the caller's pointer must not be used after this call.
  if (text == nullptr) return std::string();
  std::string taken(std::move(*text));
  releaseTokenString(text);
  return taken;
}

// The record of a feature not yet looked up, made once and copied.
const FeatureInfo& unresolvedFeature() {
  // A function-local static is made on the first call, even when several threads arrive at once,
  // and later calls copy the same record instead of building four fields for each comparison or
  // usage.
  static const FeatureInfo unresolved("", "", 0, "");
  return unresolved;
}

std::string lowerCopy(const std::string& text) { return str_tolower(text); }

// Hands back the same pointer, so that a constructor can lower a name inside its initializer list
// on the way to a base class. The text must not be null, as it is dereferenced at once.
std::string* loweredInPlace(std::string* text) {
  str_tolower(*text);
  return text;
}

}  // namespace

// ---- Block structure ----

Topograph::Topograph(Blocks* blocks) : m_pBlocks(blocks) {}

Topograph::~Topograph() = default;

UsingRange::~UsingRange() = default;

ObjectBlockList::ObjectBlockList(ObjectBlockList* previous, ObjectBlock* object_block)
    : m_previous(previous), m_pObjectBlock(object_block) {}

ObjectBlockList::~ObjectBlockList() { deleteChainRest(m_previous, &ObjectBlockList::m_previous); }

// Counts this node and those written before it, so it gives the length of the whole list only on
// the node written last.
int32_t ObjectBlockList::length() const {
  int32_t length = 0;
  for (const ObjectBlockList* node = this; node != nullptr; node = node->m_previous) {
    ++length;
  }
  return length;
}

// The nodes link from the last written to the first, so they are put into written order before
// their blocks are taken. The pointers are borrowed: the list goes on owning the blocks.
std::vector<ObjectBlock*> ObjectBlockList::getObjectBlocks() const {
  std::vector<ObjectBlock*> blocks;
  for (const ObjectBlockList* node : chainInWrittenOrder(this, &ObjectBlockList::m_previous)) {
    blocks.push_back(node->m_pObjectBlock.get());
  }
  return blocks;
}

UnorderedGroup::UnorderedGroup(ObjectBlockList* list) : m_pList(list) {}

UnorderedGroup::~UnorderedGroup() = default;

BlockVisitor::~BlockVisitor() = default;
void BlockVisitor::visitObjectBlock(ObjectBlock&, Block*, int32_t) {}
void BlockVisitor::visitGapBlock(GapBlock&, Block&, int32_t) {}
void BlockVisitor::visitPower(Power&, Block&, int32_t) {}

// Blocks hold either a block string or, by the other constructor, an unordered group. The pointer
// not given stays null, and walk() tells the two forms apart by whether the block string is there.
Blocks::Blocks(BlockString* block_string, UsingRange* range)
    : m_pBlockString(block_string), m_pRange(range) {}

Blocks::Blocks(UnorderedGroup* group, UsingRange* range)
    : m_pRange(range), m_pUnorderedGroup(group) {}

Blocks::~Blocks() = default;

// Takes over the plan and destroys one set earlier, so pointers into the old plan do not outlive
// this call.
void Blocks::setPlan(std::unique_ptr<ContextPlan> plan) { m_pPlan = std::move(plan); }

namespace {

// A piece of the tree still to be walked, at its depth.
struct WalkItem {
  // The kind is the sole record of what node points to: Blocks, a BlockString, a BlockString2 or
  // an ObjectBlock, in this order. Pushing a node under another kind would make walk() cast it to
  // the wrong type.
  enum Kind { kWalkBlocks, kWalkAlternative, kWalkElement, kWalkMember } kind;
  void* node;
  int32_t depth;
};

// Whether blocks are one sequence of blocks, without alternatives or brackets, none
// of which holds blocks that a walk with inner would go into: most queries are.
bool isPlainSequence(const Blocks& blocks, bool inner) {
  const BlockString* block_string = blocks.getBlockString();
  // An unordered group has no block string, so it is left to the general walk, as are
  // alternatives.
  if (block_string == nullptr || block_string->getAlternative() != nullptr) {
    return false;
  }
  for (const BlockString2* element = block_string->getSequence(); element != nullptr;
       element = element->getRest()) {
    const Block* block = element->getElement()->getBlockString0()->getBlock();
    // An element without a block of its own holds a bracketed block string, which needs the stack.
    if (block == nullptr) {
      return false;
    }
    switch (block->getKind()) {
      case kObjectBlock:
      case kNotExistObjectBlock:
        // Inner blocks matter only to a walk that enters them: with inner false, a sequence whose
        // blocks hold others still counts as plain.
        if (inner && block->getObjectBlock()->getInnerBlocks() != nullptr) {
          return false;
        }
        break;
      case kGapBlock:
      case kOptGapBlock:
        if (inner && block->getGap()->getInnerBlocks() != nullptr) {
          return false;
        }
        break;
      case kPowerBlock:
        break;
      default:
        // A kind not known here is refused, so that the general walk meets it and throws.
        return false;
    }
  }
  return true;
}

}  // namespace

// Pieces are pushed in the reverse of the order they are to be shown in: the rest of
// a sequence before the blocks inside its element, so that those come first.
void Blocks::walk(BlockVisitor& visitor, bool inner) {
  // Where generalPathsOnly() holds, even a plain sequence takes the stack below. Both ways must
  // therefore show the same blocks in the same order and at the same depths. A change to one has
  // to be made in the other.
  if (!generalPathsOnly() && isPlainSequence(*this, inner)) {
    // The same visits in the same order, without the stack. Each element's rest is
    // taken before its block is shown, as the stack takes it.
    BlockString2* element = m_pBlockString->getSequence();
    while (element != nullptr) {
      BlockString2* rest = element->getRest();
      Block* block = element->getElement()->getBlockString0()->getBlock();
      switch (block->getKind()) {
        case kObjectBlock:
        case kNotExistObjectBlock:
          // The depth is 0 throughout, since isPlainSequence() has made sure that there are no
          // inner blocks to go down into.
          visitor.visitObjectBlock(*block->getObjectBlock(), block, 0);
          break;
        case kGapBlock:
        case kOptGapBlock:
          visitor.visitGapBlock(*block->getGap(), *block, 0);
          break;
        // A power block is the one kind left here, because isPlainSequence() returns false for
        // kinds it does not know.
        default:
          visitor.visitPower(*block->getPowerBlock(), *block, 0);
          break;
      }
      element = rest;
    }
    return;
  }
  WalkStack<WalkItem, 16> stack;
  stack.push({WalkItem::kWalkBlocks, this, 0});
  // Called after a block has been shown and its rest pushed, so the inner blocks lie on top and
  // come next. For A holding B, followed by C, with inner true: C is pushed, A is shown at depth
  // 0, then B at depth 1, then C at depth 0.
  auto pushInner = [&](Blocks* blocks, int32_t depth) {
    if (inner && blocks != nullptr) {
      stack.push({WalkItem::kWalkBlocks, blocks, depth + 1});
    }
  };
  while (!stack.empty()) {
    const WalkItem item = stack.pop();
    switch (item.kind) {
      case WalkItem::kWalkBlocks: {
        Blocks* blocks = static_cast<Blocks*>(item.node);
        if (blocks->m_pBlockString) {
          stack.push({WalkItem::kWalkAlternative, blocks->m_pBlockString.get(), item.depth});
        } else {
          std::vector<ObjectBlock*> members =
              blocks->m_pUnorderedGroup->getList()->getObjectBlocks();
          // The members come in written order and are pushed from the last to the first, so that
          // the first one is popped first.
          for (auto member = members.rbegin(); member != members.rend(); ++member) {
            stack.push({WalkItem::kWalkMember, *member, item.depth});
          }
        }
        break;
      }
      case WalkItem::kWalkAlternative: {
        BlockString* alternative = static_cast<BlockString*>(item.node);
        // The next alternative goes under this one's sequence, so the whole sequence, with
        // everything inside it, is walked before the next alternative begins.
        if (alternative->getAlternative() != nullptr) {
          stack.push({WalkItem::kWalkAlternative, alternative->getAlternative(), item.depth});
        }
        stack.push({WalkItem::kWalkElement, alternative->getSequence(), item.depth});
        break;
      }
      case WalkItem::kWalkElement: {
        BlockString2* element = static_cast<BlockString2*>(item.node);
        if (element->getRest() != nullptr) {
          stack.push({WalkItem::kWalkElement, element->getRest(), item.depth});
        }
        BlockString0* content = element->getElement()->getBlockString0();
        if (content->getBracketed() != nullptr) {
          // Brackets group blocks without nesting them in another block, so the depth stays the
          // same. Only the inner blocks of an object or gap block add one.
          stack.push({WalkItem::kWalkAlternative, content->getBracketed(), item.depth});
          break;
        }
        Block* block = content->getBlock();
        switch (block->getKind()) {
          case kObjectBlock:
          case kNotExistObjectBlock:
            visitor.visitObjectBlock(*block->getObjectBlock(), block, item.depth);
            pushInner(block->getObjectBlock()->getInnerBlocks(), item.depth);
            break;
          case kGapBlock:
          case kOptGapBlock:
            visitor.visitGapBlock(*block->getGap(), *block, item.depth);
            pushInner(block->getGap()->getInnerBlocks(), item.depth);
            break;
          case kPowerBlock:
            visitor.visitPower(*block->getPowerBlock(), *block, item.depth);
            break;
          default:
            STRATOS_THROW(StratosException, kSource, "Unknown block type");
        }
        break;
      }
      case WalkItem::kWalkMember: {
        ObjectBlock* member = static_cast<ObjectBlock*>(item.node);
        // A member of an unordered group has no Block around it, so the visitor gets null for it.
        // Every visitor has to allow for that before using its second argument.
        visitor.visitObjectBlock(*member, nullptr, item.depth);
        pushInner(member->getInnerBlocks(), item.depth);
        break;
      }
    }
  }
}

// Adds to the names already in the set, without clearing it. The walk does not enter inner blocks,
// so only the monad sets that the outermost object blocks relate to are collected, each name once.
void Topograph::getMonadSetNames(std::set<std::string>& names) const {
  class Names : public BlockVisitor {
   public:
    explicit Names(std::set<std::string>& names) : m_names(names) {}
    void visitObjectBlock(ObjectBlock& object_block, Block*, int32_t) override {
      m_names.insert(object_block.getMonadSetRelationClause()->getMonadSetName());
    }

   private:
    std::set<std::string>& m_names;
  } visitor(names);
  m_pBlocks->walk(visitor, false);
}

// The answer starts as true and a single object block naming another set makes it false, so a
// topograph without object blocks gives true. Inner blocks are not looked at. The plain comparison
// suffices because the clause keeps its name in lower case.
bool Topograph::usesOnlyMonads() const {
  class Names : public BlockVisitor {
   public:
    void visitObjectBlock(ObjectBlock& object_block, Block*, int32_t) override {
      if (std::string_view(object_block.getMonadSetRelationClause()->getMonadSetName()) !=
          std::string_view("monads")) {
        m_only_monads = false;
      }
    }
    bool m_only_monads = true;
  } visitor;
  m_pBlocks->walk(visitor, false);
  return visitor.m_only_monads;
}

BlockString::BlockString(BlockString2* sequence) : m_pSequence(sequence), m_alternative(nullptr) {}

BlockString::BlockString(BlockString2* sequence, BlockString* alternative)
    : m_pSequence(sequence), m_alternative(alternative) {}

BlockString::~BlockString() { deleteChainRest(m_alternative, &BlockString::m_alternative); }

// One alternative that starts with a power block is enough. The question goes down through the
// first element and, where that is bracketed, comes back to this method for the string in the
// brackets.
bool BlockString::startsWithPowerBlock() const {
  for (const BlockString* alternative = this; alternative != nullptr;
       alternative = alternative->m_alternative) {
    if (alternative->m_pSequence->startsWithPowerBlock()) {
      return true;
    }
  }
  return false;
}

BlockString2::BlockString2(BlockString1* element) : BlockString2(element, nullptr, false) {}

// The enclosing element starts at -1, which stands for none set yet, and there is no current straw
// until a match is being built.
BlockString2::BlockString2(BlockString1* element, BlockString2* rest, bool adjacent)
    : QueryNode(kQNBlockString2), m_pElement(element), m_rest(rest), m_adjacent(adjacent),
      m_enclosing_element(-1), m_pCurrentStraw(nullptr) {}

BlockString2::~BlockString2() { deleteChainRest(m_rest, &BlockString2::m_rest); }

void BlockString2::setPlan(std::unique_ptr<SequencePlan> plan) { m_pPlan = std::move(plan); }

// The name is lowered before the look-up, so references are found whatever their case. This holds
// only while the names in the set are themselves kept in lower case.
bool BlockString2::hasObjectReference(const std::string& name) const {
  return m_declared_references.count(lowerCopy(name)) != 0;
}

bool BlockString2::startsWithPowerBlock() const { return m_pElement->startsWithPowerBlock(); }

// Looks at the element after this one, so there must be a rest. A bracketed element has no block
// of its own and gives false, even if the string in its brackets starts with a power block.
bool BlockString2::nextIsPowerBlock() const {
  if (m_rest == nullptr) {
    STRATOS_THROW(StratosException, kSource,
                  "BlockString2::nextIsPowerBlock() should not be called if this is not a "
                  "sequence!");
  }
  const Block* block = m_rest->m_pElement->getBlockString0()->getBlock();
  return block != nullptr && block->getKind() == kPowerBlock;
}

// Gives the power block of the next element, not of this one. It throws where there is no rest and
// where the next element is bracketed or another kind of block, so nextIsPowerBlock() is to be
// asked first.
Power* BlockString2::getPowerBlock() const {
  if (m_rest == nullptr) {
    STRATOS_THROW(StratosException, kSource,
                  "BlockString2::getPowerBlock() should not be called if this is not a "
                  "sequence!");
  }
  const Block* block = m_rest->m_pElement->getBlockString0()->getBlock();
  if (block == nullptr) {
    STRATOS_THROW(StratosException, kSource,
                  "BlockString2::getPowerBlock() should not be called if this is not a "
                  "sequence\nwith a power block at the beginning.");
  }
  if (block->getKind() != kPowerBlock) {
    STRATOS_THROW(StratosException, kSource,
                  "BlockString2::getPowerBlock(): block should be a power block!");
  }
  return block->getPowerBlock();
}

BlockString1::BlockString1(BlockString0* block_string0) : m_pBlockString0(block_string0) {}

BlockString1::BlockString1(BlockString0* block_string0, SiftMonadSetElement* star_set)
    : m_pBlockString0(block_string0), m_pWrittenStarSet(star_set) {}

BlockString1::~BlockString1() = default;

// An element holds either a bracketed string or a block, so the block may be read only once the
// brackets have been ruled out.
bool BlockString1::startsWithPowerBlock() const {
  if (m_pBlockString0->getBracketed() != nullptr) {
    return m_pBlockString0->getBracketed()->startsWithPowerBlock();
  }
  return m_pBlockString0->getBlock()->getKind() == kPowerBlock;
}

BlockString0::BlockString0(Block* block) : m_pBlock(block) {}

BlockString0::BlockString0(BlockString* bracketed) : m_pBracketed(bracketed) {}

BlockString0::~BlockString0() = default;

Block::Block(GapBlock* gap_block) : ByMonads(nullptr), m_kind(kGapBlock), m_pGapBlock(gap_block) {}

Block::Block(OptGapBlock* opt_gap_block)
    : ByMonads(nullptr), m_kind(kOptGapBlock), m_pOptGapBlock(opt_gap_block) {}

// The kind is read from the object block itself, so a NOTEXIST block is told apart by kind alone,
// though both kinds keep their block in the same pointer. It must not be null.
Block::Block(ObjectBlock* object_block)
    : ByMonads(nullptr),
      m_kind(object_block->isNotExist() ? kNotExistObjectBlock : kObjectBlock),
      m_pObjectBlock(object_block) {}

Block::Block(Power* power_block)
    : ByMonads(nullptr), m_kind(kPowerBlock), m_power_block(power_block) {}

Block::~Block() = default;

// Covers both kinds of gap, of which at most one pointer is set. For object and power blocks the
// result is null, which dependsOnMonadAlone() uses to tell that there are no inner blocks to look
// into.
GapBlock* Block::getGap() const {
  return m_pGapBlock ? m_pGapBlock.get() : m_pOptGapBlock.get();
}

GapBlock::GapBlock(eRetrieval retrieval, std::string* mark, Blocks* inner)
    : m_retrieval(retrieval), m_pInner(inner), m_pResultBlock(nullptr), m_mark(takeOrEmpty(mark)) {}

GapBlock::~GapBlock() = default;

Power::~Power() = default;

MonadSetRelationClause::MonadSetRelationClause(eMonadSetRelationOperation operation,
                                               std::string* monad_set_name,
                                               eUniverseOrSubstrate universe_or_substrate)
    : m_operation(operation), m_universe_or_substrate(universe_or_substrate),
      m_monad_set_name(monad_set_name != nullptr ? lowerCopy(*monad_set_name) : "monads"),
      m_feature_type(0) {
  // A clause without a name relates to "monads", the name usesOnlyMonads() compares with. The
  // written name can be given back only here, after the initializers have made their lower-case
  // copy of it.
  releaseTokenString(monad_set_name);
}

// ---- Object blocks ----

ObjectBlockBase::ObjectBlockBase(std::string* object_type_name, std::string* mark,
                                 eRetrieval retrieval, FeatureRequest* requests, bool notexist)
    : QueryNode(kQNObjectBlockBase), m_retrieval(retrieval), m_pObjectTypeName(object_type_name),
      m_requested_feature_count(0), m_object_type_id(0), m_range_type(kMultipleRangeObjects),
      m_uniqueness(kNonUniqueMonads), m_notexist(notexist), m_mark(takeOrEmpty(mark)),
      m_enclosing_element(-1), m_largest_object_length(0) {
  // The chain is consumed: addFeatureRequests() copies its items and frees it, so the caller must
  // not keep it.
  if (requests != nullptr) {
    addFeatureRequests(requests);
  }
}

// A deep copy: the type name and the feature requests are duplicated, so either block can be
// destroyed first. The enclosing element and largest object length start afresh, and the number is
// not taken over, since a number leads back to exactly one block.
ObjectBlockBase::ObjectBlockBase(const ObjectBlockBase& other)
    : QueryNode(other), m_retrieval(other.m_retrieval),
      m_pObjectTypeName(
          newTokenString(other.m_pObjectTypeName->data(), other.m_pObjectTypeName->size())),
      m_requested_feature_count(other.m_requested_feature_count),
      m_object_type_id(other.m_object_type_id), m_range_type(other.m_range_type),
      m_uniqueness(other.m_uniqueness), m_notexist(other.m_notexist),
      m_mark(other.m_mark), m_enclosing_element(-1),
      m_largest_object_length(0) {
  for (const std::unique_ptr<FeatureRequest>& request : other.m_feature_requests) {
    m_feature_requests.emplace_back(new FeatureRequest(*request));
  }
}

namespace {

// The numbers given to object blocks and taken back (g_free_count of them), and the
// lowest never given.
std::mutex g_numbers_lock;
// Has room for every number there is. A number is put here only when its block is destroyed and
// leaves when given out again, so it lies here at most once and the array cannot overflow.
uint16_t g_free_numbers[ObjectBlockBase::kMostNumberedBlocks];
int32_t g_free_count = 0;
// Numbers begin at 1 because 0 in a block means that it has none yet.
int32_t g_next_number = 1;

}  // namespace

// Leads from a number back to its block. The extra place lets a number be the index as it is, with
// place 0 left unused.
ObjectBlockBase* block_numbers::g_numbered[block_numbers::kMostNumbered + 1];

// Numbers are given on first demand and reused once their block is gone, the one freed last going
// first. With 1, 2 and 3 given out and the block of 2 destroyed, the next block gets 2 and the one
// after it 4.
uint16_t ObjectBlockBase::giveNumber() const {
  std::lock_guard<std::mutex> hold(g_numbers_lock);
  uint16_t number = m_number.load(std::memory_order_relaxed);
  // Another thread may have numbered this block while this one waited for the lock. Reading again
  // under the lock keeps a block from getting two numbers, of which one would be lost.
  if (number != 0) {
    return number;
  }
  if (g_free_count > 0) {
    number = g_free_numbers[--g_free_count];
  } else if (g_next_number <= kMostNumberedBlocks) {
    number = static_cast<uint16_t>(g_next_number++);
  } else {
    // Thrown before the table or the block has been changed, so a later call can succeed once a
    // numbered block has been destroyed.
    STRATOS_THROW(StratosException, "sift_query",
                  "More than " + long2string(kMostNumberedBlocks) +
                      " object blocks are held by results at once.");
  }
  // The table is filled before the number is stored with release order, so a thread that reads the
  // number with acquire order also finds the block in the table. Swapping these two lines would
  // let it find an old entry or null.
  block_numbers::g_numbered[number] = const_cast<ObjectBlockBase*>(this);
  m_number.store(number, std::memory_order_release);
  return number;
}

ObjectBlockBase::~ObjectBlockBase() {
  const uint16_t number = m_number.load(std::memory_order_acquire);
  // A block that was never numbered takes no lock here, so destroying it does not hold up other
  // threads.
  if (number != 0) {
    std::lock_guard<std::mutex> hold(g_numbers_lock);
    // The place is cleared and the number freed under one lock, so the number cannot be given out
    // in between. Nothing may still hold the number at this point: it would find null, or later a
    // different block.
    block_numbers::g_numbered[number] = nullptr;
    g_free_numbers[g_free_count++] = number;
  }
}

// Replaces the requests made so far, in spite of its name. Each item of the chain is copied into a
// request of its own without a successor, in the chain's order, and the chain is freed on return,
// also when copying throws.
void ObjectBlockBase::addFeatureRequests(FeatureRequest* chain) {
  std::unique_ptr<FeatureRequest> owned(chain);
  m_feature_requests.clear();
  for (const FeatureRequest* item = chain; item != nullptr; item = item->getNext()) {
    m_feature_requests.emplace_back(new FeatureRequest(new std::string(item->getName()),
                                                       new std::string(item->getParameter()),
                                                       nullptr));
  }
  // This counts the requests of the chain alone. addFeatureRequestFor() appends without raising
  // it, so requests at this index and beyond are ones added later.
  m_requested_feature_count = static_cast<int32_t>(m_feature_requests.size());
}

// The range checked is that of all requests, including those added by addFeatureRequestFor()
// beyond the requested count. The block keeps ownership of the result.
FeatureRequest* ObjectBlockBase::getFeatureRetrievalFeature(int32_t index) const {
  const int32_t length = static_cast<int32_t>(m_feature_requests.size());
  if (index < 0 || index >= length) {
    STRATOS_THROW(StratosException, kSource,
                  "ObjectBlockBase::getFeatureRetrievalFeature(): index " + long2string(index) +
                      " out of range, should be within 0-" + long2string(length - 1));
  }
  return m_feature_requests[static_cast<size_t>(index)].get();
}

// Finds or adds the request for a feature. False means that a look-up itself failed; true with ok
// false means that the request did not pass its checks. The index may be used only when both are
// true, since it is set before the look-ups and nothing is added if they fail.
bool ObjectBlockBase::addFeatureRequestFor(SiftExecEnv* env, const FeatureInfo& info,
                                           int32_t& index, bool& ok) {
  const std::string name = info.getHumanReadableFeatureName();
  for (size_t i = 0; i < m_feature_requests.size(); ++i) {
    // Names are compared without regard to case, so a feature already requested is shared instead
    // of being fetched twice.
    if (strcmp_nocase(m_feature_requests[i]->getHumanReadableName(), name) == 0) {
      index = static_cast<int32_t>(i);
      ok = true;
      return true;
    }
  }
  index = static_cast<int32_t>(m_feature_requests.size());
  std::unique_ptr<FeatureRequest> request(new FeatureRequest(
      new std::string(info.getName()), new std::string(info.getParameterName()), nullptr));
  // The feature has to be found for this object type before its type can be checked, so type() is
  // called only if symbol() left ok true.
  if (!request->symbol(env, m_object_type_id, ok)) {
    return false;
  }
  if (ok && !request->type(env, ok)) {
    return false;
  }
  if (!ok) {
    return true;
  }
  m_feature_requests.push_back(std::move(request));
  // If the object that holds the retrieved features already exists, it gets the new feature too,
  // so that it stays in step with the list of requests.
  if (SiftObject* retrieved = getRetrievedFeatures()) {
    retrieved->addFeature(info);
  }
  return true;
}

ObjectBlock::ObjectBlock(std::string* object_type_name, std::string* mark,
                         std::string* object_reference, eRetrieval retrieval,
                         eFirstLast first_last, MonadSetRelationClause* clause,
                         FFeatures* constraints, FeatureListItem* get_list, Blocks* inner,
                         bool notexist)
    : ObjectBlock(object_type_name, mark, object_reference, retrieval, first_last, clause,
                  constraints, get_list != nullptr ? makeFeatureRequestChain(get_list) : nullptr,
                  inner, notexist) {
  // The chain has been built from the list and taken over by the other constructor, so the list is
  // no longer needed. Deleting null, for a block without a list, does nothing.
  delete get_list;
}

ObjectBlock::ObjectBlock(std::string* object_type_name, std::string* mark,
                         std::string* object_reference, eRetrieval retrieval,
                         eFirstLast first_last, MonadSetRelationClause* clause,
                         FFeatures* constraints, FeatureRequest* requests, Blocks* inner,
                         bool notexist)
    : ObjectBlockBase(loweredInPlace(object_type_name), mark, retrieval, requests, notexist),
      m_pResultCopy(nullptr), m_pObjectReference(object_reference), m_first_last(first_last),
      m_pConstraints(constraints), m_pInner(inner), m_pSiftObject(new SiftObject()),
      m_may_be_prequeried(false), m_is_first(false), m_is_last(false),
      m_object_reference_lower(object_reference != nullptr && !object_reference->empty()
                                   ? lowerCopy(*object_reference)
                                   : std::string()),
      m_pClause(clause),
      m_uses_references(-1) {}

ObjectBlock::~ObjectBlock() = default;

// Worked out on the first call and kept: -1 is not yet known, 0 is no and 1 is yes. The
// constraints must therefore not change after the first call. A comparison with a list of enum
// constants or integers has no value, hence the test for null.
bool ObjectBlock::constraintsUseObjectReferences() {
  if (m_uses_references < 0) {
    m_uses_references = 0;
    if (m_pConstraints) {
      for (const FeatureComparison* comparison : m_pConstraints->getComparisons()) {
        if (comparison->getValue() != nullptr &&
            comparison->getValue()->getKind() == kValObjectReferenceUsage) {
          m_uses_references = 1;
        }
      }
    }
  }
  return m_uses_references == 1;
}

// Throws if the block declares no reference. The lower-case form is made in the constructor, so
// this costs nothing per call.
const std::string& ObjectBlock::getObjectReferenceLower() const {
  if (!m_pObjectReference) {
    STRATOS_THROW(StratosException, kSource, "object reference is 0");
  }
  return m_object_reference_lower;
}

// Takes over the new Inst and destroys the old one. The look-up hint, the listed objects, the
// objects by value and both flags described the old one, so they are reset with it; otherwise
// later matching would rely on objects of an Inst that is gone.
void ObjectBlock::setInst(Inst* inst) {
  m_pInst.reset(inst);
  m_lookup_hint = SkipListHint();
  m_own_objects = OwnObjects();
  m_objects_by_value = ObjectsByValue();
  m_fetch_applied_constraints = false;
  m_inst_by_own_constraints = false;
}

// ---- Feature constraints ----

FFeatures::FFeatures(FTerm* term) : FFeatures(nullptr, term) {}

FFeatures::FFeatures(FFeatures* left, FTerm* term)
    : QueryNode(kQNFFeatures), m_pTerm(term), m_left(left), m_enclosing_element(-1) {}

FFeatures::~FFeatures() {
  // The database-side form may read the written strings of the tree's values.
  m_pStrataFFeatures.reset();
  deleteChainRest(m_left, &FFeatures::m_left);
}

std::vector<FTerm*> FFeatures::getTerms() const {
  return ownedInWrittenOrder(this, &FFeatures::m_left, &FFeatures::m_pTerm);
}

// Factors are taken from a stack on which each tree's factors lie in the reverse of
// written order, so that a bracketed tree's comparisons come in its factor's place.
// The chains lead from the item written last to the one before it: walking them
// pushes in just that order.
const std::vector<FeatureComparison*>& FFeatures::getComparisons() const {
  // The list is built once and then handed out by reference. The flag is set only at the very end,
  // so a walk cut short by an exception is done again from the start.
  if (m_comparisons_known) {
    return m_comparisons;
  }
  std::vector<FeatureComparison*>& comparisons = m_comparisons;
  comparisons.clear();  // what a walk that ran out of memory left
  WalkStack<FFactor*, 16> stack;
  // For "a AND b OR c" the last term is met first: c is pushed, then b, then a, so they are popped
  // as a, b, c.
  auto pushFactors = [&stack](const FFeatures* tree) {
    for (const FFeatures* node = tree; node != nullptr; node = node->getLeft()) {
      for (const FTerm* term = node->getTerm(); term != nullptr; term = term->getLeft()) {
        stack.push(term->getFactor());
      }
    }
  };
  pushFactors(this);
  while (!stack.empty()) {
    FFactor* factor = stack.pop();
    // Negations are stepped over, so a comparison is listed the same way with or without NOT
    // before it. A caller that needs the polarity cannot get it from this list.
    while (factor->getNegated() != nullptr) {
      factor = factor->getNegated();
    }
    if (factor->getBracketed() != nullptr) {
      pushFactors(factor->getBracketed());
    } else {
      comparisons.push_back(factor->getComparison());
    }
  }
  m_comparisons_known = true;
  return comparisons;
}

// Takes ownership and destroys the form set earlier. As it may read strings of this tree, it must
// not be kept beyond the tree's life.
void FFeatures::setStrataFFeatures(StrataFFeatures* features) {
  m_pStrataFFeatures.reset(features);
}

FTerm::FTerm(FFactor* factor) : FTerm(nullptr, factor) {}

FTerm::FTerm(FTerm* left, FFactor* factor) : m_pFactor(factor), m_left(left) {}

FTerm::~FTerm() { deleteChainRest(m_left, &FTerm::m_left); }

std::vector<FFactor*> FTerm::getFactors() const {
  return ownedInWrittenOrder(this, &FTerm::m_left, &FTerm::m_pFactor);
}

// A factor is one of three things: a negated factor, a bracketed tree or a comparison. The
// pointers for the other two stay null, and getComparisons() tests them in that order.
FFactor::FFactor(FFactor* negated) : m_negated(negated) {}

FFactor::FFactor(FFeatures* bracketed) : m_negated(nullptr), m_pBracketed(bracketed) {}

FFactor::FFactor(FeatureComparison* comparison) : m_negated(nullptr), m_pComparison(comparison) {}

FFactor::~FFactor() { deleteChainRest(m_negated, &FFactor::m_negated); }

// The part common to all comparisons, to which the three constructors below add what is compared
// with. The feature stays unresolved, with index -1, until it has been looked up.
FeatureComparison::FeatureComparison(std::string* feature_name, std::string* parameter,
                                     eComparisonOp op)
    : m_pFeatureName(feature_name), m_parameter(takeOrEmpty(parameter)), m_object_type_id(0),
      m_feature_info(unresolvedFeature()), m_op(op), m_feature_index(-1), m_converted(false),
      m_converted_polarity(false), m_constraint_node(-1) {}

FeatureComparison::FeatureComparison(std::string* feature_name, std::string* parameter,
                                     eComparisonOp op, Value* value)
    : FeatureComparison(feature_name, parameter, op) {
  m_pValue.reset(value);
}

FeatureComparison::FeatureComparison(std::string* feature_name, std::string* parameter,
                                     eComparisonOp op, StringList* enum_constants)
    : FeatureComparison(feature_name, parameter, op) {
  m_pEnumConstList.reset(enum_constants);
  // The cache is made only for a comparison with a list of enum constants.
  m_pEnumConstCache.reset(new EnumConstCache());
}

FeatureComparison::FeatureComparison(std::string* feature_name, std::string* parameter,
                                     eComparisonOp op, IntegerList* integers)
    : FeatureComparison(feature_name, parameter, op) {
  m_pIntegerList.reset(integers);
  // The integers are also kept as one text separated by blanks, made once here. The list must not
  // be null, and it stays valid after the line above because that only took ownership.
  m_integer_list_text = integers->getDelimitedString(" ");
}

FeatureComparison::~FeatureComparison() = default;

Value::Value(int32_t integer)
    : m_integer(integer), m_kind(kValInteger), m_value_type(0), m_enum_value(0) {}

Value::Value(std::string* text, eValueKind kind)
    : m_integer(0), m_kind(kind), m_value_type(0), m_enum_value(0) {
  if (kind == kValEnumConst) {
    m_pEnumConstant.reset(text);
  } else if (kind == kValString) {
    m_pString.reset(text);
  } else {
    // Other kinds have no place for the text. The destructor does not run for an object whose
    // constructor throws, and no member owns the text yet, so it has to be deleted here.
    delete text;
    STRATOS_THROW(StratosException, kSource, "value kind was neither enumconst nor string");
  }
}

Value::Value(ObjectReferenceUsage* usage)
    : m_pUsage(usage), m_integer(0), m_kind(kValObjectReferenceUsage), m_value_type(0),
      m_enum_value(0) {}

Value::~Value() {
  // It may read the written text.
  m_strataValue.reset();
}

ObjectReferenceUsage* Value::getObjectReferenceUsage() const {
  // The kind is to be checked first, as constraintsUseObjectReferences() does: asking a value of
  // another kind throws instead of giving null.
  if (m_kind != kValObjectReferenceUsage) {
    STRATOS_THROW(StratosException, kSource, "value kind was not object reference usage");
  }
  return m_pUsage.get();
}

// The parameter becomes an empty string when none was written, so it can be read without a test
// for null. The reference is kept as written and in lower case, the form hasObjectReference()
// looks names up in. The declaring block and the indexes hold placeholders until the reference is
// resolved.
ObjectReferenceUsage::ObjectReferenceUsage(std::string* reference, std::string* feature_name,
                                           std::string* parameter)
    : m_pReference(reference), m_pFeatureName(feature_name), m_pParameter(orEmpty(parameter)),
      m_reference_lower(lowerCopy(*reference)), m_feature_info(unresolvedFeature()),
      m_declaring_node(0), m_pDeclaringBlock(nullptr), m_constraint_node(-1),
      m_using_element(-1), m_index_in_features(0), m_index_in_requests(0),
      m_index_in_declaring_blocks(0), m_inside_declaring_block(false) {}

ObjectReferenceUsage::~ObjectReferenceUsage() = default;
