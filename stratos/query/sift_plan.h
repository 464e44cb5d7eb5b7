// Retrieval plans: how the retrieval matches each sequence and tries each context of
// a query. The plan stage (sift_plan.cpp) runs once the object blocks hold their
// objects, just before the matching, and records in every sequence of the query tree
// one strategy, each a unit of its own:
//
//   general walk            sift_plan_general_walk.cpp  element by element, as pieces
//   lone block              sift_plan_lone_block.cpp    one object block alone
//   relation only           sift_plan_relation_only.cpp one object block whose objects
//                                                       match by their relation alone
//   chain of plain blocks   sift_plan_chain.cpp         object blocks walked depth first
//
// and, where the general walk crosses a power block, how the element after it is
// tried:
//
//   every candidate            (the general walk's own)    each start monad in reach
//   direct narrow power block  sift_plan_direct_power.cpp  the objects in reach at once
//   rest tried once per monad  sift_plan_rest_once.cpp     the rest once per monad
//
// and in every context how its start monads are found (sift_R.cpp):
//
//   quiet candidates          the general way: BlockString::getContextSMI, and where
//                             the block string gives only straws without a monad at
//                             most candidates, one of each set of those tried last
//                             (trying them all would walk every monad of a named
//                             monad set's window, up to 2,100,000,000 of them)
//   pruned quiet candidates   the same after BlockString::cannotMatch, which skips a
//                             context where a block it needs has no candidate
//   first block's candidates  those of a first object block, the rest checked by
//                             cannotMatch; where the sequence is a lone block or a
//                             chain whose first block is related to the context's
//                             monads by part_of or starts_in, its objects walked once
//                             over the context (sift_plan_one_walk.cpp)
//   every candidate           BlockString::getSMI, at the top level under a hook,
//                             which counts the start monads
//
// With STRATOS_GENERAL_PATHS=1 the stage chooses the general walk for every
// sequence, every candidate across every power block and the quiet candidates in
// every context (every candidate under a hook): that is the one place where the
// switch decides how the retrieval matches. Every strategy gives the general walk's
// straws in its order, byte for byte. Which NOTEXIST blocks keep what they find in a
// context (SequencePlan::notexist_kept) is planned the same way under the switch:
// that is part of the general walk, which would otherwise search a context again for
// every match before such a block.
#ifndef SIFT_PLAN_H_
#define SIFT_PLAN_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "stratos/common/stratos_types.h"
#include "stratos/query/sift_query.h"

class SiftExecEnv;

enum eSequencePlan : int32_t {
  kPlanGeneralWalk,
  kPlanLoneBlock,
  kPlanRelationOnly,
  kPlanChain,
};

enum eStepPlan : int32_t {
  kStepEveryCandidate,
  kStepDirectNarrowPower,
  kStepRestOncePerMonad,
};

enum eContextPlan : int32_t {
  kContextQuietCandidates,
  kContextPrunedQuietCandidates,
  kContextFirstBlock,
  kContextEveryCandidate,
};

// The longest sequence of plain object blocks walked as a chain.
constexpr size_t kLongestChain = 8;

// The widest power block, in monads from its lower to its upper limit, across which
// the element after it is tried directly; wider ones try the rest once per monad
// where they can.
constexpr monad_m kNarrowPowerBlock = 16;

// A sequence of plain object blocks without blocks inside them, each after the one
// before it at the next monad or across a narrow power block.
struct Chain {
  struct Link {
    ObjectBlock* block;
    bool power;  // the block stands across a power block from the one before it
    monad_m low;
    monad_m high;
    // No first/last modifier and no object reference: its objects match by their
    // relation once no constraint is left to test on them (see matchesByRelation).
    bool relation_alone;
  };
  Link links[kLongestChain];
  size_t size = 0;
  // Every link matches by its relation alone and walks the list of its own objects
  // (listsOwnObjects), listed when the chain first comes to it: the chain is walked
  // over the lists alone.
  bool walks_lists = false;
};

// The plan of one sequence: of the sequence that begins at its element (every
// element of a sequence holds one, for the rests tried on their own), and of the
// step from its element to the next.
struct SequencePlan {
  eSequencePlan kind = kPlanGeneralWalk;
  ObjectBlock* lone = nullptr;  // kPlanLoneBlock, kPlanRelationOnly
  Chain chain;                  // kPlanChain

  // In the general walk: the element is a plain block (no '*', declaring no
  // reference) whose matches are kept as objects and empty matches, not straws.
  bool plain_pieces = false;
  // A NOTEXIST element that looks only where objects with the referenced values
  // begin (noneExists).
  bool notexist_by_value = false;
  // A NOTEXIST element whose search reads nothing that changes within its context
  // (keepsNotExistFinds), so that what it finds there is kept for the matches that
  // ask again (NotExistFinds); on the general paths too.
  bool notexist_kept = false;

  // When a power block follows the element: how the element after it is tried,
  // and its limits, capped by the context's maximum range.
  eStepPlan step = kStepEveryCandidate;
  monad_m low = 0;
  monad_m high = 0;
  ObjectBlock* direct = nullptr;  // kStepDirectNarrowPower
};

// The plan of a context whose blocks are a block string.
struct ContextPlan {
  eContextPlan kind = kContextQuietCandidates;
  // kContextFirstBlock: the elements after the first block, or the sequence itself
  // when there are none.
  BlockString2* rest = nullptr;
  // kContextFirstBlock: the sequence is matched in one walk over the context
  // (matchInOneWalk) where no RANGE window or hook takes its straws start monad by
  // start monad.
  bool walked_once = false;
  // walked_once: every block of the sequence is retrieved, so that the walk's straws
  // need no pruning.
  bool walk_keeps_all = false;
};

// Records a plan in every sequence and context of the tree: its top level matched
// with max_range and the environment's hook, the levels inside blocks with neither.
// REQUIRES: the object blocks hold their objects (the aggregate fetch has run).
void planRetrieval(SiftExecEnv* env, Topograph& topograph, monad_m max_range);
// The same for one context, top level or not.
void planContext(SiftExecEnv* env, Blocks& blocks, bool top_level, monad_m max_range);

// The names of the plans recorded, in the order the query is written: for every
// context whose blocks are a block string its plan, then that of each alternative
// of each of its block strings ("general walk" followed by " with " and the steps
// that are not the general one, where it has such steps).
std::vector<std::string> planNames(Topograph& topograph);

#endif  // SIFT_PLAN_H_
