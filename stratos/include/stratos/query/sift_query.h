// The query tree of a topographic Sift query: the classes the parser builds for the
// pattern after WHERE, which the compile stages annotate in place and the retrieval
// walks over the monad sequence.
//
// Shape: a Topograph holds Blocks, which are a BlockString (alternatives joined by
// OR, each a sequence of BlockString2 elements) or an UnorderedGroup of object
// blocks, with an optional RANGE. An element (BlockString1, optionally starred)
// holds a BlockString0: a Block or a bracketed BlockString. A Block is a gap, an
// optional gap, an object block (possibly NOTEXIST) or a power block. An object
// block holds its monad set relation clause, its feature constraints (FFeatures: an
// OR of FTerms, each an AND of FFactors down to FeatureComparisons) and its inner
// Blocks.
//
// Ownership is strict and downward: each class owns what it holds and the strings
// handed to its constructor, unless a member says otherwise; deleting the Topograph
// deletes the whole tree. Chains that a query can make arbitrarily long (the
// elements of a sequence, alternatives, members of a group, terms and factors of a
// constraint, NOT NOT ...) are freed and walked with loops. The tree is used by one
// thread at a time.
#ifndef SIFT_QUERY_H_
#define SIFT_QUERY_H_

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "stratos/common/stratos_types.h"
#include "stratos/query/sift_block_numbers.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_query_clauses.h"
#include "stratos/storage/general_paths.h"
#include "stratos/storage/infos.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/monads.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/string_list.h"

class EnumConstCache;
class Inst;
class InstObject;
class MatchedObject;
class SiftExecEnv;
class SiftObject;
class SiftRegex;
class StartMonadIterator;
class StrataComparison;
class StrataDB;
class StrataFFeatures;
class Straw;

class BlockString;
class Blocks;
class FFeatures;
struct ContextPlan;
struct SequencePlan;
class ObjectBlock;
class ObjectBlockBase;
class ObjectReferenceUsage;

// Sets of monads at which a context's block string gives at most straws that take no
// monad, where they are not among its start monads (BlockString::getContextSMI). Most
// contexts have none or one, which is held in place: a context is made for every
// object an inner block is matched in, and a list of its own for each would cost an
// allocation there.
class QuietSets {
 public:
  class const_iterator {
   public:
    const_iterator(const QuietSets& sets, size_t i) : m_sets(&sets), m_i(i) {}
    const SetOfMonads& operator*() const { return (*m_sets)[m_i]; }
    const_iterator& operator++() {
      ++m_i;
      return *this;
    }
    bool operator!=(const const_iterator& other) const { return m_i != other.m_i; }

   private:
    const QuietSets* m_sets;
    size_t m_i;
  };

  bool empty() const { return m_size == 0; }
  size_t size() const { return m_size; }
  const SetOfMonads& operator[](size_t i) const { return i == 0 ? m_first : m_more[i - 1]; }
  const_iterator begin() const { return const_iterator(*this, 0); }
  const_iterator end() const { return const_iterator(*this, m_size); }
  void push_back(SetOfMonads set) {
    if (m_size == 0) {
      m_first = std::move(set);
    } else {
      m_more.push_back(std::move(set));
    }
    ++m_size;
  }
  void clear() {
    m_first = SetOfMonads();
    m_more.clear();
    m_size = 0;
  }

 private:
  SetOfMonads m_first;
  std::vector<SetOfMonads> m_more;  // those after the first
  size_t m_size = 0;
};

// Where objects of an Inst were last looked up by first monad. Lookups during
// retrieval mostly go a little further on than the last one, so the next starts
// from here when it can.
struct SkipListHint {
  // The first object whose first monad is not below from (the end when none).
  SkipListConstIterator position;
  monad_m from = 0;
  bool valid = false;
};

// The objects of an object block's Inst that satisfy the constraints the block tests
// itself (on objects fetched together with other blocks', say), in the order of the
// skip list: listed once, when a start-monad iterator first walks the block's
// objects, so that the walks and lookups after it pass over no other object and
// test none again.
struct OwnObjects {
  std::vector<const InstObject*> list;
  // Where the objects were last looked up: an index into list, at most its size.
  size_t hint = 0;
  bool made = false;
};

// The first monads of an object block's objects by the value of the feature its one
// comparison reads (an equality with a value of an object outside the block), made
// once; usable is false where a value is not a number.
struct ObjectsByValue {
  std::unordered_map<int64_t, std::vector<monad_m>> starts;
  bool made = false;
  bool usable = false;
};

// The aggregate strategy's sharing map: pre-query string to the object blocks that
// carry it (not owned). A key is the text its block keeps.
typedef std::multimap<std::string_view, ObjectBlock*, std::less<std::string_view>,
                      PoolAllocator<std::pair<const std::string_view, ObjectBlock*>>>
    PrequeryMap;

// The aggregate strategies: fetch from the outside in, or the innermost blocks first
// and the blocks around them only where those found something.
enum eAggregateStrategy : int32_t { kOutsideIn = 0, kInnermostFirst = 1 };

// The kinds of node that the execution environment numbers for one statement.
enum eQueryNodeKind : int32_t {
  kQNBlockString2 = 0,
  kQNObjectBlockBase = 1,
  kQNFFeatures = 2
};

// The plain base of the numbered nodes. The weed stage registers a node with
// SiftExecEnv::addNode, which stores the node's index in the table here; the
// number is valid only for the statement being compiled.
class QueryNode : public PooledNode {
 public:
  explicit QueryNode(eQueryNodeKind kind) : m_node_number(0), m_node_kind(kind) {}

  int32_t getNodeNumber() const { return m_node_number; }
  void setNodeNumber(int32_t node_number) { m_node_number = node_number; }
  eQueryNodeKind getNodeKind() const { return m_node_kind; }

 private:
  int32_t m_node_number;
  eQueryNodeKind m_node_kind;
};

// Whether and how the matches of a block are retrieved.
enum eRetrieval : int32_t { kNoRetrieve = 0, kRetrieve = 1, kRetrieveFocus = 2 };

enum eBlockKind : int32_t {
  kOptGapBlock = 0,
  kGapBlock = 1,
  kObjectBlock = 2,
  kNotExistObjectBlock = 3,
  kPowerBlock = 4
};

enum eFirstLast : int32_t { kFirst = 0, kLast = 1, kFirstAndLast = 2, kNoFirstLast = 3 };

// The relation between an object's monads and the search space.
enum eMonadSetRelationOperation : int32_t { kPartOf = 0, kOverlap = 1, kStartsIn = 2 };
enum eUniverseOrSubstrate : int32_t { kSubstrate = 0, kUniverse = 1 };

enum eValueKind : int32_t {
  kValEnumConst = 0,
  kValInteger = 1,
  kValString = 2,
  kValObjectReferenceUsage = 3
};

// The matched objects that the object reference usages of one constraint tree read
// from, one per declaring block in the order of the tree's declaring blocks; not
// owned.
typedef std::vector<const MatchedObject*> ObjRefCombination;

// The compile stages take the environment and the compiler flag ok, which the
// caller sets true: a compiler error appends its message to the environment's error
// text and clears ok. The bool a stage returns is false only on a database failure.
// Children are visited in written order and a walk stops at the first error.

// ---- Block structure ----

// The root of a query tree.
class Topograph : public PooledNode {
 public:
  explicit Topograph(Blocks* blocks);
  virtual ~Topograph();
  Topograph(const Topograph&) = delete;
  Topograph& operator=(const Topograph&) = delete;

  Blocks* getBlocks() const { return m_pBlocks.get(); }

  // Checks the shape of the tree without the database; numbers the sequence
  // elements, object blocks and constraint trees; records enclosing elements and the
  // first/last flags of object blocks; compiles regular expressions.
  void weed(SiftExecEnv* env, bool& ok);
  // Resolves names against the catalogue and object references against their
  // declarations, builds the star sets and the pre-query constraints, and registers
  // the features each object block reads.
  bool symbol(SiftExecEnv* env, bool& ok);
  // Checks comparisons and relation clauses, inserts the implicit optional gaps
  // between adjacent blocks wherever the context has gaps, and numbers the
  // requested features. The top level is of kMultipleRangeObjects.
  bool type(SiftExecEnv* env, eObjectRangeType context_range_type, bool& ok);
  // The monads stage: getMonadSetNames.
  void monads(std::set<std::string>& names) const;

  // Adds the lower-cased monad set name of the relation clause of every object block
  // at the top level (every alternative, every element, bracketed block strings, the
  // members of a group); blocks inside other blocks are not visited.
  void getMonadSetNames(std::set<std::string>& names) const;
  // Whether every name getMonadSetNames adds is "monads" (true when it adds none).
  bool usesOnlyMonads() const;

  // ---- Before the retrieval (sift_query_strategy.cpp) ----

  // Whether the innermost-first strategy can fetch this query's objects: no '*', no
  // NOTEXIST, no gap with inner blocks, a positive object block at or after every
  // element of a sequence, no object reference usage in constraints, constraints or
  // inner blocks on every object block, and only part_of the substrate on blocks
  // with inner blocks.
  void canUseAggregateStrategy(bool& can) const;
  // Gives every object block its pre-query string under strategy and records it in
  // the sharing map. Throws StratosException for an unknown strategy.
  void calculatePrequeryString(StrataDB* db, eAggregateStrategy strategy);
  // Fetches every object block's objects: one database fetch per distinct pre-query
  // string at most, blocks of one context that differ only in their constraints
  // fetched together. X is the context set: the substrate under kOutsideIn, empty
  // under kInnermostFirst (where it stays empty: the monads found are gathered for
  // the blocks around them, and the top level has none). False when a fetch failed;
  // the database keeps its error text.
  bool aggregateQuery(SiftExecEnv* env, FastSetOfMonads& X, const SetOfMonads& substrate,
                      eAggregateStrategy strategy);
  // Appends to vec, in query order, a copy of every object block and a proxy block
  // for every gap block, and points the blocks at them. vec owns what is appended.
  void fillOBBVec(ObjectBlockVector& vec);

 private:
  std::unique_ptr<Blocks> m_pBlocks;
  PrequeryMap m_prequery_map;
};

// RANGE(start, end) of a Blocks; RANGE(n) is (0, n).
class UsingRange : public PooledNode {
 public:
  UsingRange(monad_m start, monad_m end) : m_start(start), m_end(end) {}
  virtual ~UsingRange();

  monad_m getStart() const { return m_start; }
  monad_m getEnd() const { return m_end; }

 private:
  monad_m m_start;
  monad_m m_end;
};

// One member of an unordered group; the node of the member written last heads a
// chain back to the member written first.
class ObjectBlockList : public PooledNode {
 public:
  ObjectBlockList(ObjectBlockList* previous, ObjectBlock* object_block);
  ~ObjectBlockList();
  ObjectBlockList(const ObjectBlockList&) = delete;
  ObjectBlockList& operator=(const ObjectBlockList&) = delete;

  ObjectBlockList* getPrevious() const { return m_previous; }
  ObjectBlock* getObjectBlock() const { return m_pObjectBlock.get(); }
  // The number of members from the first up to this one.
  int32_t length() const;
  // The object blocks from the first member to this one, in written order.
  std::vector<ObjectBlock*> getObjectBlocks() const;

 private:
  ObjectBlockList* m_previous;  // owned
  std::unique_ptr<ObjectBlock> m_pObjectBlock;
};

// UNORDEREDGROUP of object blocks.
class UnorderedGroup : public PooledNode {
 public:
  explicit UnorderedGroup(ObjectBlockList* list);
  ~UnorderedGroup();
  UnorderedGroup(const UnorderedGroup&) = delete;
  UnorderedGroup& operator=(const UnorderedGroup&) = delete;

  // The node of the member written last.
  ObjectBlockList* getList() const { return m_pList.get(); }

 private:
  std::unique_ptr<ObjectBlockList> m_pList;
};

class GapBlock;
class OptGapBlock;
class Power;
class Block;

// What a walk over the blocks of a query tree is shown, in written order; each
// block before the blocks inside it. depth is 0 at the top level and grows by one
// inside an object or gap block.
class BlockVisitor {
 public:
  virtual ~BlockVisitor();
  // An object block of a sequence or a member of an unordered group; block is null
  // for a member.
  virtual void visitObjectBlock(ObjectBlock& object_block, Block* block, int32_t depth);
  virtual void visitGapBlock(GapBlock& gap_block, Block& block, int32_t depth);
  virtual void visitPower(Power& power, Block& block, int32_t depth);
};

// A block string or an unordered group, and an optional RANGE.
class Blocks : public PooledNode {
 public:
  // range may be null.
  Blocks(BlockString* block_string, UsingRange* range);
  Blocks(UnorderedGroup* group, UsingRange* range);
  virtual ~Blocks();
  Blocks(const Blocks&) = delete;
  Blocks& operator=(const Blocks&) = delete;

  // Exactly one of the two is set.
  BlockString* getBlockString() const { return m_pBlockString.get(); }
  UnorderedGroup* getUnorderedGroup() const { return m_pUnorderedGroup.get(); }
  UsingRange* getUsingRange() const { return m_pRange.get(); }

  // Shows visitor every block of these blocks in written order, with an explicit
  // stack; also the blocks inside object and gap blocks when inner is set.
  void walk(BlockVisitor& visitor, bool inner);

  // How the retrieval tries this context, recorded by its plan stage; null before.
  ContextPlan* getPlan() const { return m_pPlan.get(); }
  void setPlan(std::unique_ptr<ContextPlan> plan);

 private:
  std::unique_ptr<BlockString> m_pBlockString;
  std::unique_ptr<UsingRange> m_pRange;
  std::unique_ptr<UnorderedGroup> m_pUnorderedGroup;
  std::unique_ptr<ContextPlan> m_pPlan;
};

class BlockString2;

// One alternative of an OR construct; alternative leads to the next one written.
class BlockString : public PooledNode {
 public:
  explicit BlockString(BlockString2* sequence);
  BlockString(BlockString2* sequence, BlockString* alternative);
  virtual ~BlockString();
  BlockString(const BlockString&) = delete;
  BlockString& operator=(const BlockString&) = delete;

  BlockString2* getSequence() const { return m_pSequence.get(); }
  BlockString* getAlternative() const { return m_alternative; }

  // Whether the first block of this alternative or of any later one is a power
  // block, looking into bracketed block strings.
  bool startsWithPowerBlock() const;

  // The monads from Sm on at which this alternative or a later one may begin
  // (sift_start_monads.cpp). The caller owns the result.
  StartMonadIterator* getSMI(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su,
                             monad_m Sm);
  // The start monads a context tries where no hook counts them. For one sequence
  // every element of which may match nothing, without a power block: the monads
  // where one of its elements can take a monad, with quiet holding every candidate
  // of its first element; at a candidate not yielded the sequence gives at most
  // straws that take no monad (dropped as not retrieved), and gives them at every
  // later such candidate when it gives them at one. Likewise where its elements, or
  // an alternative's, in brackets too, may match nothing across power blocks, quiet
  // holding the candidates from which such straws are in reach, and for
  // alternatives of which one may match nothing without a power block, quiet
  // holding their joint window: quiet receives a set for each, of which each
  // candidate not yielded gives such straws at most, and the last one tried gives
  // them where any does. Otherwise getSMI's monads, and quiet empty. The caller
  // owns the result.
  StartMonadIterator* getContextSMI(SiftExecEnv* env, const SetOfMonads& U,
                                    const SetOfMonads& Su, monad_m Sm, QuietSets& quiet);
  // Whether every alternative holds a block it cannot match without, that has no
  // candidate start monad in the context: then the block string matches nowhere.
  bool cannotMatch(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su);

 private:
  std::unique_ptr<BlockString2> m_pSequence;
  BlockString* m_alternative;  // owned
};

class BlockString1;

// One element of a sequence; rest leads to the next element written.
class BlockString2 : public QueryNode {
 public:
  explicit BlockString2(BlockString1* element);
  BlockString2(BlockString1* element, BlockString2* rest, bool adjacent);
  virtual ~BlockString2();
  BlockString2(const BlockString2&) = delete;
  BlockString2& operator=(const BlockString2&) = delete;

  BlockString1* getElement() const { return m_pElement.get(); }
  BlockString2* getRest() const { return m_rest; }
  // Replaces the rest without deleting the old one (the type stage inserts implicit
  // gaps); takes ownership of rest.
  void setRest(BlockString2* rest) { m_rest = rest; }
  // Joined to the rest with '!'.
  bool isAdjacent() const { return m_adjacent; }

  // The node number of the element that contains this sequence, -1 at the top level.
  int32_t getEnclosingElement() const { return m_enclosing_element; }
  void setEnclosingElement(int32_t node_number) { m_enclosing_element = node_number; }
  // The lower-cased names of the references declared inside this element.
  std::set<std::string>& getDeclaredReferences() { return m_declared_references; }
  bool hasObjectReference(const std::string& name) const;
  // The straw of this sequence that the retrieval is extending; not owned.
  Straw* getCurrentStraw() const { return m_pCurrentStraw; }
  void setCurrentStraw(Straw* straw) { m_pCurrentStraw = straw; }

  // Whether the first block of this element (or of what it brackets) is a power block.
  bool startsWithPowerBlock() const;
  // Whether the rest begins with a power block (not a bracketed block string).
  // Throws StratosException without a rest.
  bool nextIsPowerBlock() const;
  // The power block that begins the rest. Throws StratosException without a rest,
  // when the rest begins with brackets, or when its first block is no power block.
  Power* getPowerBlock() const;

  // The monads from Sm on at which this sequence may begin: those of its first
  // element; where that element may match nothing (NOTEXIST, an optional gap, a '*'
  // with 0, brackets that may), those of its candidates where it or one of the
  // elements after it, up to the first that must take a monad, can take one (in
  // brackets too); every candidate when all elements up to the end may match
  // nothing. Where they may up to a power block, also the candidates from which
  // what follows it can be tried in its reach, and every candidate before Sm;
  // every candidate where what follows may match nothing too, or begin further on
  // before where it is tried. The caller owns the result.
  StartMonadIterator* getSMI(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su,
                             monad_m Sm);
  // getSMI, and for BlockString::getContextSMI the monads where an element can take
  // one, with quiet (when not null) set as told there.
  StartMonadIterator* sequenceSMI(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su,
                                  monad_m Sm, QuietSets* quiet);
  // Whether an object block or gap block that every match of the sequence needs
  // (not under a '*' that allows none, not in brackets) has no candidate start
  // monad in the context.
  bool cannotMatch(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su);

  // How the retrieval matches the sequence from this element on, recorded by its
  // plan stage; null before.
  SequencePlan* getPlan() const { return m_pPlan.get(); }
  void setPlan(std::unique_ptr<SequencePlan> plan);

 private:
  std::unique_ptr<BlockString1> m_pElement;
  BlockString2* m_rest;  // owned
  bool m_adjacent;
  int32_t m_enclosing_element;
  std::set<std::string> m_declared_references;
  Straw* m_pCurrentStraw;
  std::unique_ptr<SequencePlan> m_pPlan;
};

class BlockString0;

// An element with or without '*'.
class BlockString1 : public PooledNode {
 public:
  explicit BlockString1(BlockString0* block_string0);
  // star_set is the written set after '*'; the parser gives a bare '*' the single
  // range 0 to MAX_MONAD.
  BlockString1(BlockString0* block_string0, SiftMonadSetElement* star_set);
  virtual ~BlockString1();
  BlockString1(const BlockString1&) = delete;
  BlockString1& operator=(const BlockString1&) = delete;

  BlockString0* getBlockString0() const { return m_pBlockString0.get(); }
  bool hasStar() const { return m_pWrittenStarSet != nullptr; }
  const SiftMonadSetElement* getWrittenStarSet() const { return m_pWrittenStarSet.get(); }
  // Built by the symbol stage from the written set; null until then.
  const SetOfMonads* getStarSet() const { return m_pStarSet.get(); }
  void setStarSet(SetOfMonads* star_set) { m_pStarSet.reset(star_set); }

  bool startsWithPowerBlock() const;

  // The monads from Sm on at which this element may begin: every monad of Su when
  // its '*' allows no repetition, else those of its block or bracketed block string.
  // The caller owns the result.
  StartMonadIterator* getSMI(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su,
                             monad_m Sm);

 private:
  std::unique_ptr<BlockString0> m_pBlockString0;
  std::unique_ptr<SetOfMonads> m_pStarSet;
  std::unique_ptr<SiftMonadSetElement> m_pWrittenStarSet;
};

// A block or a bracketed block string.
class BlockString0 : public PooledNode {
 public:
  explicit BlockString0(Block* block);
  explicit BlockString0(BlockString* bracketed);
  virtual ~BlockString0();
  BlockString0(const BlockString0&) = delete;
  BlockString0& operator=(const BlockString0&) = delete;

  // Exactly one of the two is set.
  Block* getBlock() const { return m_pBlock.get(); }
  BlockString* getBracketed() const { return m_pBracketed.get(); }

 private:
  std::unique_ptr<Block> m_pBlock;
  std::unique_ptr<BlockString> m_pBracketed;
};

// One block of a sequence. Its ByMonads part has no written set and plays no part
// in the query stages.
class Block : public ByMonads {
 public:
  explicit Block(GapBlock* gap_block);
  explicit Block(OptGapBlock* opt_gap_block);
  // kNotExistObjectBlock when the object block is NOTEXIST, else kObjectBlock.
  explicit Block(ObjectBlock* object_block);
  explicit Block(Power* power_block);
  ~Block() override;

  eBlockKind getKind() const { return m_kind; }
  // Exactly the member of the kind is set.
  GapBlock* getGapBlock() const { return m_pGapBlock.get(); }
  OptGapBlock* getOptGapBlock() const { return m_pOptGapBlock.get(); }
  ObjectBlock* getObjectBlock() const { return m_pObjectBlock.get(); }
  Power* getPowerBlock() const { return m_power_block.get(); }
  // The gap of a block of kind kGapBlock or kOptGapBlock (an optional gap is a gap);
  // null for the other kinds.
  GapBlock* getGap() const;

  // The monads from Sm on at which this block may begin: every monad of U for an
  // optional gap, the first monads of Su's gaps for a gap, the first monads of an
  // object block's candidate objects. Throws StratosException for a power block. The
  // caller owns the result.
  StartMonadIterator* getSMI(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su,
                             monad_m Sm);

 private:
  eBlockKind m_kind;
  std::unique_ptr<GapBlock> m_pGapBlock;
  std::unique_ptr<OptGapBlock> m_pOptGapBlock;
  std::unique_ptr<ObjectBlock> m_pObjectBlock;
  std::unique_ptr<Power> m_power_block;
};

// A gap block (keyword gap).
class GapBlock : public PooledNode {
 public:
  // mark may be null (none written); inner may be null.
  GapBlock(eRetrieval retrieval, std::string* mark, Blocks* inner);
  virtual ~GapBlock();
  GapBlock(const GapBlock&) = delete;
  GapBlock& operator=(const GapBlock&) = delete;

  eRetrieval getRetrieval() const { return m_retrieval; }
  Blocks* getInnerBlocks() const { return m_pInner.get(); }
  const std::string& getMark() const { return m_mark; }
  // The proxy object block that stands for this gap in the result's object-block
  // vector; not owned; null until the retrieval's preparation.
  ObjectBlockBase* getResultBlock() const { return m_pResultBlock; }
  void setResultBlock(ObjectBlockBase* block) { m_pResultBlock = block; }

 private:
  eRetrieval m_retrieval;
  std::unique_ptr<Blocks> m_pInner;
  ObjectBlockBase* m_pResultBlock;
  std::string m_mark;
};

// An optional gap block (keyword gap?).
class OptGapBlock : public GapBlock {
 public:
  OptGapBlock(eRetrieval retrieval, std::string* mark, Blocks* inner)
      : GapBlock(retrieval, mark, inner) {}
};

// The power block (two dots) with its limits; the weed stage requires low <= high.
class Power : public PooledNode {
 public:
  // The limits (0, limit).
  explicit Power(monad_m limit) : m_low(0), m_high(limit) {}
  Power(monad_m low, monad_m high) : m_low(low), m_high(high) {}
  virtual ~Power();

  monad_m getLow() const { return m_low; }
  monad_m getHigh() const { return m_high; }

 private:
  monad_m m_low;
  monad_m m_high;
};

// Which set of monads of an object is related to the search space, and how.
class MonadSetRelationClause : public PooledNode {
 public:
  // Keeps a lower-cased copy of the name and deletes the string handed over; a null
  // name stands for "monads".
  MonadSetRelationClause(eMonadSetRelationOperation operation, std::string* monad_set_name,
                         eUniverseOrSubstrate universe_or_substrate);

  eMonadSetRelationOperation getOperation() const { return m_operation; }
  eUniverseOrSubstrate getUniverseOrSubstrate() const { return m_universe_or_substrate; }
  // "monads" for the objects' own monads.
  const std::string& getMonadSetName() const { return m_monad_set_name; }
  // The type code of the set-of-monads feature, filled by the symbol stage; 0 for
  // "monads".
  FEATURE_TYPE getFeatureType() const { return m_feature_type; }
  void setFeatureType(FEATURE_TYPE type) { m_feature_type = type; }

  // Whether the monads M of an object stand in the relation to the substrate Su or
  // the universe U.
  bool operation(const SetOfMonads& M, const SetOfMonads& U, const SetOfMonads& Su) const;
  // Appends the relation part of a pre-query string to text: "PO", "OL" or "SI"
  // (always "OL" under kInnermostFirst, which fetches by overlap), then "(", the
  // monad set name, ",", "Su)" or "U)".
  void appendPrequeryPart(eAggregateStrategy strategy, std::string& text) const;

 private:
  eMonadSetRelationOperation m_operation;
  eUniverseOrSubstrate m_universe_or_substrate;
  std::string m_monad_set_name;
  FEATURE_TYPE m_feature_type;
};

// ---- Object blocks ----

// What the result needs of an object block: the part that is copied into the
// result's object-block vector.
class ObjectBlockBase : public QueryNode {
 public:
  // mark may be null (none written). Makes one unchained request per item of the
  // request chain, in chain order, and deletes the chain (which may be null).
  ObjectBlockBase(std::string* object_type_name, std::string* mark, eRetrieval retrieval,
                  FeatureRequest* requests, bool notexist);
  // The copy for the result: node fields, retrieval, names, requests (deep) and the
  // catalogue data; not the enclosing element and largest object length.
  ObjectBlockBase(const ObjectBlockBase& other);
  ObjectBlockBase& operator=(const ObjectBlockBase&) = delete;
  virtual ~ObjectBlockBase();

  eRetrieval getRetrieval() const { return m_retrieval; }
  void setRetrieval(eRetrieval retrieval) { m_retrieval = retrieval; }
  const std::string& getObjectTypeName() const { return *m_pObjectTypeName; }
  const std::string& getMark() const { return m_mark; }
  bool isNotExist() const { return m_notexist; }

  // The number of features of the GET clause.
  int32_t getRequestedFeatureCount() const { return m_requested_feature_count; }
  // The requests: those of the GET clause in written order, then those added for
  // object reference usages.
  const std::vector<std::unique_ptr<FeatureRequest>>& getFeatureRequests() const {
    return m_feature_requests;
  }
  // The request at index. Throws StratosException outside 0 to the count - 1.
  FeatureRequest* getFeatureRetrievalFeature(int32_t index) const;
  // Replaces the requests by one unchained copy of each request of chain (name and
  // parameter) and deletes the chain.
  void addFeatureRequests(FeatureRequest* chain);
  // Sets index to the position of the request for the feature (by readable name,
  // ignoring case); when there is none, a new request for it is checked against the
  // object type (symbol and type stages), appended, and added to the block's
  // retrieved features. False on a database failure; a compiler error clears ok.
  bool addFeatureRequestFor(SiftExecEnv* env, const FeatureInfo& info, int32_t& index, bool& ok);

  // Resolves the object type (id, range type, uniqueness, largest object length) and
  // the requested features.
  bool symbol(SiftExecEnv* env, bool& ok);

  // Catalogue data, set by the symbol stage.
  id_d getObjectTypeId() const { return m_object_type_id; }
  void setObjectTypeId(id_d id) { m_object_type_id = id; }
  eObjectRangeType getRangeType() const { return m_range_type; }
  void setRangeType(eObjectRangeType range_type) { m_range_type = range_type; }
  eMonadUniquenessType getMonadUniqueness() const { return m_uniqueness; }
  void setMonadUniqueness(eMonadUniquenessType uniqueness) { m_uniqueness = uniqueness; }
  int32_t getLargestObjectLength() const { return m_largest_object_length; }
  void setLargestObjectLength(int32_t length) { m_largest_object_length = length; }
  // The node number of the element that holds this block; set by the weed stage.
  int32_t getEnclosingElement() const { return m_enclosing_element; }
  void setEnclosingElement(int32_t node_number) { m_enclosing_element = node_number; }

  // Texts that the values of matched objects of this block read where they are,
  // kept as long as the block (a result copy, which the matched objects need
  // anyway). Whether the store with this id is the one kept last.
  bool keepsTexts(const void* id) const {
    return !m_kept_texts.empty() && m_kept_texts.back().get() == id;
  }
  void keepTexts(std::shared_ptr<const void> texts) { m_kept_texts.push_back(std::move(texts)); }

  // The number a matched object names this block by, in two bytes instead of a
  // pointer's eight: given when first asked for and kept as long as the block; 0 for
  // none (a null block). Throws StratosException when kMostNumberedBlocks blocks
  // have one already.
  static uint16_t numberOf(const ObjectBlockBase* block) {
    if (block == nullptr) {
      return 0;
    }
    const uint16_t number = block->m_number.load(std::memory_order_acquire);
    return number != 0 ? number : block->giveNumber();
  }
  static constexpr int32_t kMostNumberedBlocks = block_numbers::kMostNumbered;

 protected:
  // The retrieved-feature map that addFeatureRequestFor fills; null for a block that
  // retrieves nothing itself (the result copies, the base part alone).
  virtual SiftObject* getRetrievedFeatures() const { return nullptr; }

 private:
  eRetrieval m_retrieval;
  TakenText m_pObjectTypeName;
  int32_t m_requested_feature_count;
  std::vector<std::unique_ptr<FeatureRequest>> m_feature_requests;
  id_d m_object_type_id;
  eObjectRangeType m_range_type;
  eMonadUniquenessType m_uniqueness;
  bool m_notexist;
  std::string m_mark;
  int32_t m_enclosing_element;
  int32_t m_largest_object_length;
  std::vector<std::shared_ptr<const void>, PoolAllocator<std::shared_ptr<const void>>>
      m_kept_texts;
  // See numberOf.
  uint16_t giveNumber() const;
  mutable std::atomic<uint16_t> m_number{0};
};

// An object block of the query.
class ObjectBlock : public ObjectBlockBase {
 public:
  // The parser's form: the GET list (newest item first, may be null) becomes the
  // requests in written order and is deleted. mark may be null; object_reference is
  // the name after AS, as written (empty when none); constraints and inner may be
  // null. The object type name is lower-cased in place.
  ObjectBlock(std::string* object_type_name, std::string* mark, std::string* object_reference,
              eRetrieval retrieval, eFirstLast first_last, MonadSetRelationClause* clause,
              FFeatures* constraints, FeatureListItem* get_list, Blocks* inner, bool notexist);
  // The same with a request chain in written order (may be null).
  ObjectBlock(std::string* object_type_name, std::string* mark, std::string* object_reference,
              eRetrieval retrieval, eFirstLast first_last, MonadSetRelationClause* clause,
              FFeatures* constraints, FeatureRequest* requests, Blocks* inner, bool notexist);
  ~ObjectBlock() override;

  using ObjectBlockBase::symbol;
  // The symbol stage of this block and of the blocks inside it; may_be_prequeried
  // asks for the pre-query constraints.
  bool symbol(SiftExecEnv* env, bool may_be_prequeried, bool& ok);
  // The type stage of this block and of the blocks inside it.
  bool type(SiftExecEnv* env, bool& ok);
  // Makes the pre-query constraints: the SQL text of the constraints' database-side
  // form, or empty. False when making it threw.
  bool makeConstraintText(StrataDB* db);
  // The database-side form of the constraints, made once and kept in them; null when
  // the block has no constraints, may not be pre-queried, or the constraints have no
  // such form.
  StrataFFeatures* getStrataFFeatures(StrataDB* db);

  // The lower-cased reference name (empty when no AS is written). Throws
  // StratosException when the block was built without a reference string.
  const std::string& getObjectReferenceLower() const;
  eFirstLast getFirstLast() const { return m_first_last; }
  FFeatures* getFeatureConstraints() const { return m_pConstraints.get(); }
  Blocks* getInnerBlocks() const { return m_pInner.get(); }
  MonadSetRelationClause* getMonadSetRelationClause() const { return m_pClause.get(); }
  SiftObject* getSiftObject() const { return m_pSiftObject.get(); }

  // This block's copy in the result's object-block vector; not owned.
  ObjectBlockBase* getResultCopy() const { return m_pResultCopy; }
  void setResultCopy(ObjectBlockBase* copy) { m_pResultCopy = copy; }

  // Set by the weed stage.
  bool isFirst() const { return m_is_first; }
  bool isLast() const { return m_is_last; }
  void setFirstAndLast(bool is_first, bool is_last) {
    m_is_first = is_first;
    m_is_last = is_last;
  }

  // The aggregate strategy's texts of the block.
  const std::string& getPrequeryConstraints() const;
  const std::string& getPrequeryString() const { return m_prequery_string; }
  void setPrequeryString(std::string text) { m_prequery_string = std::move(text); }
  bool mayBePrequeried() const { return m_may_be_prequeried; }
  void setMayBePrequeried(bool may) { m_may_be_prequeried = may; }

  // The objects fetched for the retrieval; null until then.
  Inst* getInst() const { return m_pInst.get(); }
  // Takes ownership of inst (which may be null); a previous one is deleted.
  void setInst(Inst* inst);
  // Whether the objects of getInst() are exactly those that satisfy the
  // constraints: fetched by the block's own pre-query constraints, which apply all
  // of them as the evaluation would (FFeatures::isExactInDatabaseForm), and not by
  // a fetch shared with other blocks. Retrieval then does not test them again.
  // Cleared by setInst.
  bool fetchAppliedConstraints() const { return m_fetch_applied_constraints; }
  void setFetchAppliedConstraints(bool applied) { m_fetch_applied_constraints = applied; }
  // Whether the objects of getInst() were fetched by this block's own pre-query
  // constraints (here or by a block with the same pre-query string), not as part of
  // a wider set fetched for several blocks. Cleared by setInst.
  bool instFetchedByOwnConstraints() const { return m_inst_by_own_constraints; }
  void setInstFetchedByOwnConstraints(bool own) { m_inst_by_own_constraints = own; }
  // The constraints that retrieval tests on the block's objects: null when there
  // are none or the fetch applied them.
  FFeatures* getConstraintsToTest() const {
    return m_fetch_applied_constraints ? nullptr : m_pConstraints.get();
  }
  // Where the retrieval last looked up this block's objects by first monad; cleared
  // by setInst.
  SkipListHint& getLookupHint() { return m_lookup_hint; }
  // The objects that satisfy the constraints to test, once listed (made false until
  // then); cleared by setInst.
  OwnObjects& getOwnObjects() { return m_own_objects; }
  // The objects by the value their constraints compare with an outside object's;
  // cleared by setInst.
  ObjectsByValue& getObjectsByValue() { return m_objects_by_value; }
  // Whether a comparison of the constraints has an object reference usage on its
  // right-hand side (worked out once).
  bool constraintsUseObjectReferences();

  // The first monads, from Sm on, of this block's objects that may stand in its
  // relation to Su or U (the stored objects, else a fresh fetch that the iterator
  // owns). The caller owns the result.
  StartMonadIterator* getSMI(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su,
                             monad_m Sm);
  // Whether getSMI would yield a monad, asked without making the iterator.
  bool mayStart(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, monad_m Sm);
  // The candidate start monads of getSMI as a window: within (may be null for no
  // set) intersected with lo..hi.
  void getStartWindow(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su,
                      monad_m Sm, const SetOfMonads*& within, monad_m& lo, monad_m& hi) const;
  // Gives this block its objects fetched over window: a copy of those of a block in
  // map with the same pre-query string that has them with every value this block
  // reads, else a fetch (by operation_override when not null, else by the block's
  // own relation) of the values it reads. False when the fetch failed.
  bool computeInst(SiftExecEnv* env, const SetOfMonads& window,
                   const eMonadSetRelationOperation* operation_override, const PrequeryMap& map);

 protected:
  SiftObject* getRetrievedFeatures() const override { return m_pSiftObject.get(); }

 private:
  ObjectBlockBase* m_pResultCopy;
  TakenText m_pObjectReference;
  eFirstLast m_first_last;
  std::unique_ptr<FFeatures> m_pConstraints;
  std::unique_ptr<Blocks> m_pInner;
  // The text kept by the constraints' database-side form; null when there is none.
  const std::string* m_pPrequeryConstraints = nullptr;
  std::string m_prequery_string;
  std::unique_ptr<SiftObject> m_pSiftObject;
  bool m_may_be_prequeried;
  bool m_is_first;
  bool m_is_last;
  std::string m_object_reference_lower;
  std::unique_ptr<MonadSetRelationClause> m_pClause;
  std::unique_ptr<Inst> m_pInst;
  SkipListHint m_lookup_hint;
  OwnObjects m_own_objects;
  ObjectsByValue m_objects_by_value;
  int8_t m_uses_references;  // -1 until worked out
  bool m_fetch_applied_constraints = false;
  bool m_inst_by_own_constraints = false;
};

// Shows visitor the object blocks and gap blocks of blocks in the order of
// Blocks::walk: written order, each block before the blocks inside it; power
// blocks are passed over. The visitor has objectBlock(ObjectBlock&) and
// gapBlock(GapBlock&). Written out here, without a stack or a call through a
// virtual function for each block, for the walks that every statement makes.
template <class Visitor>
void forEachBlockInWalkOrder(Blocks& blocks, Visitor& visitor);

namespace walk_order {

template <class Visitor>
void objectBlock(ObjectBlock& block, Visitor& visitor) {
  visitor.objectBlock(block);
  if (block.getInnerBlocks() != nullptr) {
    forEachBlockInWalkOrder(*block.getInnerBlocks(), visitor);
  }
}

template <class Visitor>
void blockString(BlockString& block_string, Visitor& visitor) {
  for (BlockString* alternative = &block_string; alternative != nullptr;
       alternative = alternative->getAlternative()) {
    for (BlockString2* element = alternative->getSequence(); element != nullptr;
         element = element->getRest()) {
      BlockString0& content = *element->getElement()->getBlockString0();
      if (content.getBracketed() != nullptr) {
        blockString(*content.getBracketed(), visitor);
        continue;
      }
      Block& block = *content.getBlock();
      if (block.getObjectBlock() != nullptr) {
        objectBlock(*block.getObjectBlock(), visitor);
      } else if (GapBlock* gap = block.getGap()) {
        visitor.gapBlock(*gap);
        if (gap->getInnerBlocks() != nullptr) {
          forEachBlockInWalkOrder(*gap->getInnerBlocks(), visitor);
        }
      }
    }
  }
}

// Under the general-paths switch, Blocks::walk itself shows the blocks.
template <class Visitor>
class WalkOrderAdapter : public BlockVisitor {
 public:
  explicit WalkOrderAdapter(Visitor& visitor) : m_visitor(visitor) {}
  void visitObjectBlock(ObjectBlock& object_block, Block*, int32_t) override {
    m_visitor.objectBlock(object_block);
  }
  void visitGapBlock(GapBlock& gap_block, Block&, int32_t) override {
    m_visitor.gapBlock(gap_block);
  }
  void visitPower(Power&, Block&, int32_t) override {}

 private:
  Visitor& m_visitor;
};

}  // namespace walk_order

template <class Visitor>
void forEachBlockInWalkOrder(Blocks& blocks, Visitor& visitor) {
  if (generalPathsOnly()) {
    walk_order::WalkOrderAdapter<Visitor> adapter(visitor);
    blocks.walk(adapter, true);
    return;
  }
  if (blocks.getBlockString() != nullptr) {
    walk_order::blockString(*blocks.getBlockString(), visitor);
    return;
  }
  for (ObjectBlock* member : blocks.getUnorderedGroup()->getList()->getObjectBlocks()) {
    walk_order::objectBlock(*member, visitor);
  }
}

// ---- Feature constraints ----

class FTerm;
class FFactor;
class FeatureComparison;
class Value;

// An OR of terms; left leads to the terms written before this one.
class FFeatures : public QueryNode {
 public:
  explicit FFeatures(FTerm* term);
  FFeatures(FFeatures* left, FTerm* term);
  virtual ~FFeatures();
  FFeatures(const FFeatures&) = delete;
  FFeatures& operator=(const FFeatures&) = delete;

  FTerm* getTerm() const { return m_pTerm.get(); }
  FFeatures* getLeft() const { return m_left; }
  // The terms of this OR, in written order (this node's own term last).
  std::vector<FTerm*> getTerms() const;
  // Every comparison of the tree, brackets included, in written order. Collected on
  // first use: the tree does not change once parsed.
  const std::vector<FeatureComparison*>& getComparisons() const;

  // The stages of the comparisons in written order; constraint_node is the node
  // number of the top FFeatures of the object block (0 outside a query tree).
  void weed(SiftExecEnv* env, bool& ok, int32_t constraint_node);
  bool symbol(SiftExecEnv* env, const std::string& object_type_name, id_d object_type_id,
              bool& ok);
  bool type(SiftExecEnv* env, bool& ok);
  // Adds the lower-cased feature name of every comparison.
  void collectFeatureNames(std::set<std::string>& names) const;
  // Gives each comparison the position in names of its feature's readable name
  // (ignoring case); found is false, and the walk stops, at a feature not there.
  bool lookupFeatureIndexes(const std::vector<std::string>& names, bool& found);

  // Evaluates the tree against object, whose value i is the feature of index i.
  // REQUIRES: no object reference usages in the tree.
  bool compare(SiftExecEnv* env, const InstObject& object);
  // The database-side form, or null when there is none. Under positive (not inside
  // an odd number of NOTs) parts without a form are dropped from an AND and leave
  // an OR without one; under negation the reverse. The caller owns the result.
  StrataFFeatures* makeStrataFFeatures(StrataDB* db, bool positive);
  // Whether the database-side form made under positive polarity (the pre-query
  // constraints) holds for exactly the objects that satisfy the tree: no NOT, and
  // every comparison converted, of a stored integer, enumeration or id_d feature
  // with a number, an enumeration constant or a list of them, by an operator SQL
  // reads as the evaluation does. False before that form is made.
  bool isExactInDatabaseForm() const;

  // The constraints as SQL, made by the pre-query preparation; owned.
  StrataFFeatures* getStrataFFeatures() const { return m_pStrataFFeatures.get(); }
  void setStrataFFeatures(StrataFFeatures* features);

  // On the top FFeatures of an object block, the element that holds the block; -1.
  int32_t getEnclosingElement() const { return m_enclosing_element; }
  void setEnclosingElement(int32_t node_number) { m_enclosing_element = node_number; }

  // The reference data of the symbol stage, filled on the top FFeatures of an object
  // block only: the usages whose declaring block does not contain them (not owned),
  // the node numbers of the declaring blocks, the outermost elements holding the
  // declarations (not owned), the declaring blocks each once in order of first use,
  // and a bitmap over the node table of those blocks (empty when there are none).
  std::vector<ObjectReferenceUsage*>& getOutsideUsages() { return m_outside_usages; }
  std::set<int32_t>& getDeclaringNodes() { return m_declaring_nodes; }
  std::list<BlockString2*>& getDeclaringElements() { return m_declaring_elements; }
  std::vector<int32_t>& getDeclaringBlocks() { return m_declaring_blocks; }
  std::vector<bool>& getDeclaringBitmap() { return m_declaring_bitmap; }

 private:
  std::unique_ptr<FTerm> m_pTerm;
  FFeatures* m_left;  // owned
  std::unique_ptr<StrataFFeatures> m_pStrataFFeatures;
  int32_t m_enclosing_element;
  std::vector<ObjectReferenceUsage*> m_outside_usages;
  std::set<int32_t> m_declaring_nodes;
  std::list<BlockString2*> m_declaring_elements;
  std::vector<int32_t> m_declaring_blocks;
  std::vector<bool> m_declaring_bitmap;
  mutable std::vector<FeatureComparison*> m_comparisons;  // not owned; see getComparisons
  mutable bool m_comparisons_known = false;
};

// An AND of factors; left leads to the factors written before this one.
class FTerm : public PooledNode {
 public:
  explicit FTerm(FFactor* factor);
  FTerm(FTerm* left, FFactor* factor);
  virtual ~FTerm();
  FTerm(const FTerm&) = delete;
  FTerm& operator=(const FTerm&) = delete;

  FFactor* getFactor() const { return m_pFactor.get(); }
  FTerm* getLeft() const { return m_left; }
  // The factors of this AND, in written order (this node's own factor last).
  std::vector<FFactor*> getFactors() const;

 private:
  std::unique_ptr<FFactor> m_pFactor;
  FTerm* m_left;  // owned
};

// NOT factor, a bracketed constraint, or a comparison.
class FFactor : public PooledNode {
 public:
  explicit FFactor(FFactor* negated);
  explicit FFactor(FFeatures* bracketed);
  explicit FFactor(FeatureComparison* comparison);
  virtual ~FFactor();
  FFactor(const FFactor&) = delete;
  FFactor& operator=(const FFactor&) = delete;

  // Exactly one of the three is set.
  FFactor* getNegated() const { return m_negated; }
  FFeatures* getBracketed() const { return m_pBracketed.get(); }
  FeatureComparison* getComparison() const { return m_pComparison.get(); }

 private:
  FFactor* m_negated;  // owned
  std::unique_ptr<FFeatures> m_pBracketed;
  std::unique_ptr<FeatureComparison> m_pComparison;
};

// One comparison of a feature of the enclosing object block with a value, a list of
// enumeration constants or a list of integers.
class FeatureComparison : public PooledNode {
 public:
  // A null parameter becomes the empty text.
  FeatureComparison(std::string* feature_name, std::string* parameter, eComparisonOp op,
                    Value* value);
  // Makes the comparison's own constant cache.
  FeatureComparison(std::string* feature_name, std::string* parameter, eComparisonOp op,
                    StringList* enum_constants);
  // Keeps the list's text: each integer after a blank, and a final blank.
  FeatureComparison(std::string* feature_name, std::string* parameter, eComparisonOp op,
                    IntegerList* integers);
  virtual ~FeatureComparison();
  FeatureComparison(const FeatureComparison&) = delete;
  FeatureComparison& operator=(const FeatureComparison&) = delete;

  // Stores the constraint node; compiles the pattern of ~ and !~.
  void weedFeatureConstraints(SiftExecEnv* env, bool& ok, int32_t constraint_node);
  // Resolves the feature on the object type and the value's constants or reference.
  bool symbol(SiftExecEnv* env, const std::string& object_type_name, id_d object_type_id,
              bool& ok);
  // Checks that the feature, the operator and the right-hand side fit together.
  bool type(SiftExecEnv* env, bool& ok);
  // This comparison's steps of FFeatures::collectFeatureNames and
  // FFeatures::lookupFeatureIndexes.
  void collectFeatureName(std::set<std::string>& names) const;
  void lookupFeatureIndex(const std::vector<std::string>& names, bool& found);

  // feature_value (left) op the right-hand side. combination supplies the values of
  // object reference usages outside their declaring block; it may be null otherwise.
  bool compare(SiftExecEnv* env, const StrataValue& feature_value,
               const ObjRefCombination* combination);
  // The database-side comparison, or null when the database cannot answer it as the
  // evaluation does. The caller owns the result.
  StrataComparison* makeStrataComparison(StrataDB* db, bool positive);
  // The compiled pattern of ~ and !~; null until weeded and for other operators.
  SiftRegex* getRegex() const { return m_pRegex.get(); }

  // As written (a computed feature keeps its plain name).
  const std::string& getFeatureName() const { return *m_pFeatureName; }
  const std::string& getParameter() const { return m_parameter; }
  eComparisonOp getComparisonOp() const { return m_op; }
  // Exactly one of the three is set.
  Value* getValue() const { return m_pValue.get(); }
  const StringList* getEnumConstList() const { return m_pEnumConstList.get(); }
  const IntegerList* getIntegerList() const { return m_pIntegerList.get(); }
  const std::string& getIntegerListText() const { return m_integer_list_text; }
  EnumConstCache* getEnumConstCache() const { return m_pEnumConstCache.get(); }

  // Set by the symbol stage.
  const std::string& getObjectTypeName() const { return m_object_type_name; }
  void setObjectTypeName(const std::string& name) { m_object_type_name = name; }
  id_d getObjectTypeId() const { return m_object_type_id; }
  void setObjectTypeId(id_d id) { m_object_type_id = id; }
  const FeatureInfo& getFeatureInfo() const { return m_feature_info; }
  void setFeatureInfo(const FeatureInfo& info) { m_feature_info = info; }
  std::list<EnumConstInfo>& getEnumConstants() { return m_enum_constants; }
  // The feature's position among the features retrieved for the block; -1.
  int32_t getFeatureIndex() const { return m_feature_index; }
  void setFeatureIndex(int32_t index) { m_feature_index = index; }

  // Set when the comparison is turned into the constraints' database form: whether
  // it was, and the polarity it was converted under.
  bool getConvertedToDatabaseForm() const { return m_converted; }
  bool getConvertedPolarity() const { return m_converted_polarity; }
  void setConvertedToDatabaseForm(bool converted, bool polarity) {
    m_converted = converted;
    m_converted_polarity = polarity;
  }

  // The node number of the top FFeatures of the block; set by the weed stage; -1.
  int32_t getConstraintNode() const { return m_constraint_node; }
  void setConstraintNode(int32_t node_number) { m_constraint_node = node_number; }

 private:
  FeatureComparison(std::string* feature_name, std::string* parameter, eComparisonOp op);
  // compare for every form of the right-hand side.
  bool compareAnyForm(SiftExecEnv* env, const StrataValue& feature_value,
                      const ObjRefCombination* combination);
  void settleNumberForm();

  TakenText m_pFeatureName;
  std::string m_parameter;
  std::string m_object_type_name;
  id_d m_object_type_id;
  FeatureInfo m_feature_info;
  eComparisonOp m_op;
  std::unique_ptr<Value> m_pValue;
  std::unique_ptr<StringList> m_pEnumConstList;
  std::unique_ptr<IntegerList> m_pIntegerList;
  std::string m_integer_list_text;
  std::unique_ptr<EnumConstCache> m_pEnumConstCache;
  std::list<EnumConstInfo> m_enum_constants;
  int32_t m_feature_index;
  bool m_converted;
  bool m_converted_polarity;
  int32_t m_constraint_node;
  std::unique_ptr<SiftRegex> m_pRegex;
  // Whether the right-hand side is a number the query gives, compared by an
  // operator that orders, which compare then tests on a number feature itself;
  // worked out at the first comparison, when the compile stages are done.
  enum eNumberForm : int8_t { kNumberFormUnknown, kNumberFormConstant, kNumberFormOther };
  eNumberForm m_number_form = kNumberFormUnknown;
  int32_t m_number = 0;  // with kNumberFormConstant
};

// The right-hand side of a comparison.
class Value : public PooledNode {
 public:
  explicit Value(int32_t integer);
  // kValEnumConst or kValString; another kind throws StratosException (and frees
  // the text).
  Value(std::string* text, eValueKind kind);
  explicit Value(ObjectReferenceUsage* usage);
  virtual ~Value();
  Value(const Value&) = delete;
  Value& operator=(const Value&) = delete;

  eValueKind getKind() const { return m_kind; }
  int32_t getInteger() const { return m_integer; }
  // The written constant name (kValEnumConst) or string (kValString).
  const std::string& getEnumConstant() const { return *m_pEnumConstant; }
  const std::string& getString() const { return *m_pString; }
  // Throws StratosException for a value of another kind.
  ObjectReferenceUsage* getObjectReferenceUsage() const;

  // The value as a feature value, made on first use and kept. Throws
  // StratosException for an object reference usage.
  StrataValue* getStrataValue();
  // A new feature value of the value; the caller owns it. Throws StratosException
  // for an object reference usage.
  StrataValue* makeStrataValue() const;
  // The value as text; a usage's from combination (empty when absent).
  std::string getAsString(SiftExecEnv* env, const ObjRefCombination* combination) const;
  // The value of the usage: inside its declaring block the value of the object that
  // block is testing, otherwise from combination; null when absent. Throws
  // StratosException for a value of another kind.
  const StrataValue* getObjectReferenceUsageValue(const ObjRefCombination* combination) const;

  // For a constant, set by the symbol stage: the type code of its enumeration and its
  // value.
  FEATURE_TYPE getValueType() const { return m_value_type; }
  int32_t getEnumValue() const { return m_enum_value; }
  void setEnumConstant(FEATURE_TYPE value_type, int32_t value) {
    m_value_type = value_type;
    m_enum_value = value;
  }

 private:
  std::optional<StrataValue> m_strataValue;  // made by getStrataValue
  std::unique_ptr<ObjectReferenceUsage> m_pUsage;
  TakenText m_pEnumConstant;
  int32_t m_integer;
  TakenText m_pString;
  eValueKind m_kind;
  FEATURE_TYPE m_value_type;
  int32_t m_enum_value;
};

// ref.feature or ref.feature(parameter): a feature of the object that an earlier or
// enclosing block declared AS ref matched.
class ObjectReferenceUsage : public PooledNode {
 public:
  // A null parameter becomes the empty text.
  ObjectReferenceUsage(std::string* reference, std::string* feature_name, std::string* parameter);
  virtual ~ObjectReferenceUsage();
  ObjectReferenceUsage(const ObjectReferenceUsage&) = delete;
  ObjectReferenceUsage& operator=(const ObjectReferenceUsage&) = delete;

  const std::string& getObjectReference() const { return *m_pReference; }
  const std::string& getObjectReferenceLower() const { return m_reference_lower; }
  const std::string& getFeatureName() const { return *m_pFeatureName; }
  const std::string& getParameter() const { return *m_pParameter; }

  // Set by the symbol stage (see the setter's members below).
  const FeatureInfo& getFeatureInfo() const { return m_feature_info; }
  void setFeatureInfo(const FeatureInfo& info) { m_feature_info = info; }
  int32_t getDeclaringNode() const { return m_declaring_node; }
  ObjectBlockBase* getDeclaringBlock() const { return m_pDeclaringBlock; }
  void setDeclaringBlock(int32_t node_number, ObjectBlockBase* block) {
    m_declaring_node = node_number;
    m_pDeclaringBlock = block;
  }
  int32_t getConstraintNode() const { return m_constraint_node; }
  void setConstraintNode(int32_t node_number) { m_constraint_node = node_number; }
  int32_t getUsingElement() const { return m_using_element; }
  void setUsingElement(int32_t node_number) { m_using_element = node_number; }
  // For a usage inside its declaring block: the feature's index in that block's
  // retrieved features.
  int32_t getIndexInDeclaringBlockFeatures() const { return m_index_in_features; }
  void setIndexInDeclaringBlockFeatures(int32_t index) { m_index_in_features = index; }
  int32_t getIndexInDeclaringBlockRequests() const { return m_index_in_requests; }
  void setIndexInDeclaringBlockRequests(int32_t index) { m_index_in_requests = index; }
  // For an outside usage: the declaring block's index among its FFeatures' declaring
  // blocks.
  int32_t getIndexInDeclaringBlocks() const { return m_index_in_declaring_blocks; }
  void setIndexInDeclaringBlocks(int32_t index) { m_index_in_declaring_blocks = index; }
  bool isInsideDeclaringBlock() const { return m_inside_declaring_block; }
  void setInsideDeclaringBlock(bool inside) { m_inside_declaring_block = inside; }

 private:
  TakenText m_pReference;
  TakenText m_pFeatureName;
  TakenText m_pParameter;
  std::string m_reference_lower;
  FeatureInfo m_feature_info;
  int32_t m_declaring_node;
  ObjectBlockBase* m_pDeclaringBlock;  // not owned
  int32_t m_constraint_node;
  int32_t m_using_element;
  int32_t m_index_in_features;
  int32_t m_index_in_requests;
  int32_t m_index_in_declaring_blocks;
  bool m_inside_declaring_block;
};

#endif  // SIFT_QUERY_H_
