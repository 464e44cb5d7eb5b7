// The plan stage of the retrieval (see sift_plan.h): once the object blocks hold
// their objects, it records in every context and every sequence of the query tree
// how the retrieval is to match it, so that the matching dispatches on the plan and
// decides nothing about its shape again. Under STRATOS_GENERAL_PATHS=1 every plan is
// the general one.
//
// The walk loops over sequences and alternatives and recurses only as deep as the
// query's blocks and brackets are nested.
#include "sift_plan.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "sift_retrieval.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/storage/general_paths.h"

namespace {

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

bool retrieved(ObjectBlock* block) {
  return block->getResultCopy()->getRetrieval() != kNoRetrieve;
}

// Whether every block of a lone block's or a chain's plan is retrieved.
bool everyBlockRetrieved(const SequencePlan& plan) {
  if (plan.kind != kPlanChain) {
    return retrieved(plan.lone);
  }
  for (size_t k = 0; k < plan.chain.size; ++k) {
    if (!retrieved(plan.chain.links[k].block)) {
      return false;
    }
  }
  return true;
}

// Whether the one sequence of block_string, planned already, is matched in one walk
// over a context: a lone block or a chain whose first block's candidates are its own
// objects in the context from the context's first monad on (related to its monads by
// part_of or starts_in) and whose constraints read no object reference.
bool walkedOnce(BlockString& block_string) {
  BlockString2* sequence = block_string.getSequence();
  if (block_string.getAlternative() != nullptr || sequence == nullptr ||
      sequence->getPlan() == nullptr || sequence->getPlan()->kind == kPlanGeneralWalk) {
    return false;
  }
  ObjectBlock* first = triedAtEveryMonad(*sequence);
  return first != nullptr && !first->constraintsUseObjectReferences();
}

class Planner {
 public:
  explicit Planner(SiftExecEnv* env)
      : m_general(generalPathsOnly()), m_hook(env->m_pHook != nullptr) {}

  void blocks(Blocks& blocks, bool top_level, monad_m max_range) {
    Blocks* const outer = m_context;
    m_context = &blocks;
    std::unique_ptr<ContextPlan> plan(new ContextPlan());
    if (BlockString* block_string = blocks.getBlockString()) {
      if (top_level && m_hook) {
        plan->kind = kContextEveryCandidate;  // the hook counts the start monads
      } else if (!m_general) {
        plan->rest = restAfterFirstBlock(*block_string);
        plan->kind = plan->rest != nullptr ? kContextFirstBlock : kContextPrunedQuietCandidates;
      }
      blockString(*block_string, max_range);
      plan->walked_once = plan->kind == kContextFirstBlock && walkedOnce(*block_string);
      plan->walk_keeps_all =
          plan->walked_once && everyBlockRetrieved(*block_string->getSequence()->getPlan());
    } else {
      for (ObjectBlock* member : blocks.getUnorderedGroup()->getList()->getObjectBlocks()) {
        inside(member->getInnerBlocks());
      }
    }
    blocks.setPlan(std::move(plan));
    m_context = outer;
  }

 private:
  void blockString(BlockString& block_string, monad_m max_range) {
    for (BlockString* alternative = &block_string; alternative != nullptr;
         alternative = alternative->getAlternative()) {
      for (BlockString2* element = alternative->getSequence(); element != nullptr;
           element = element->getRest()) {
        element->setPlan(sequence(*element, max_range));
        BlockString0& content = *element->getElement()->getBlockString0();
        if (content.getBracketed() != nullptr) {
          blockString(*content.getBracketed(), max_range);
        } else if (ObjectBlock* object_block = content.getBlock()->getObjectBlock()) {
          inside(object_block->getInnerBlocks());
        } else if (GapBlock* gap = content.getBlock()->getGap()) {
          inside(gap->getInnerBlocks());
        }
      }
    }
  }

  // Blocks inside a block: a context of their own, without a maximum range.
  void inside(Blocks* inner) {
    if (inner != nullptr) {
      blocks(*inner, false, MAX_MONAD);
    }
  }

  // The plan of the sequence from element on.
  std::unique_ptr<SequencePlan> sequence(BlockString2& element, monad_m max_range) {
    std::unique_ptr<SequencePlan> plan(new SequencePlan());
    if (element.getRest() != nullptr && element.nextIsPowerBlock()) {
      const Power& limits = *element.getPowerBlock();
      plan->high = std::min(limits.getHigh(), max_range);
      plan->low = std::min(limits.getLow(), plan->high);
    }
    plan->notexist_kept = keepsNotExistFinds(element, *m_context);
    if (m_general) {
      return plan;
    }
    const BlockString1& item = *element.getElement();
    plan->plain_pieces = item.getBlockString0()->getBlock() != nullptr && !item.hasStar() &&
                         element.getDeclaredReferences().empty();
    plan->notexist_by_value = true;
    ObjectBlock* lone = element.getRest() == nullptr ? plainObjectBlockOf(element) : nullptr;
    if (lone != nullptr) {
      plan->lone = lone;
      plan->kind = lone->getInnerBlocks() == nullptr && relationAlone(*lone) ? kPlanRelationOnly
                                                                             : kPlanLoneBlock;
    } else if (chainOf(&element, max_range, plan->chain)) {
      plan->kind = kPlanChain;
    }
    if (element.getRest() != nullptr && element.nextIsPowerBlock()) {
      BlockString2* next = element.getRest()->getRest();
      if (next == nullptr) {
        return plan;
      }
      if (plan->high - plan->low >= kNarrowPowerBlock) {
        if (!m_hook && dependsOnMonadAlone(next)) {
          plan->step = kStepRestOncePerMonad;
        }
      } else if ((plan->direct = triedAtEveryMonad(*next)) != nullptr) {
        plan->step = kStepDirectNarrowPower;
      }
    }
    return plan;
  }

  bool m_general;
  bool m_hook;
  Blocks* m_context = nullptr;  // the blocks being planned
};

const char* sequencePlanName(eSequencePlan kind) {
  switch (kind) {
    case kPlanGeneralWalk:
      return "general walk";
    case kPlanLoneBlock:
      return "lone block";
    case kPlanRelationOnly:
      return "relation only";
    case kPlanChain:
      return "chain of plain blocks";
  }
  return "unknown";
}

const char* stepPlanName(eStepPlan step) {
  switch (step) {
    case kStepEveryCandidate:
      return "every candidate";
    case kStepDirectNarrowPower:
      return "direct narrow power block";
    case kStepRestOncePerMonad:
      return "rest tried once per monad";
  }
  return "unknown";
}

const char* contextPlanName(eContextPlan kind) {
  switch (kind) {
    case kContextQuietCandidates:
      return "quiet candidates";
    case kContextPrunedQuietCandidates:
      return "pruned quiet candidates";
    case kContextFirstBlock:
      return "first block's candidates";
    case kContextEveryCandidate:
      return "every candidate";
  }
  return "unknown";
}

class Namer {
 public:
  explicit Namer(std::vector<std::string>& names) : m_names(names) {}

  void blocks(Blocks* blocks) {
    if (blocks == nullptr) {
      return;
    }
    if (BlockString* block_string = blocks->getBlockString()) {
      const ContextPlan* plan = blocks->getPlan();
      m_names.push_back(plan != nullptr ? contextPlanName(plan->kind) : "unplanned");
      blockString(*block_string);
      return;
    }
    for (ObjectBlock* member : blocks->getUnorderedGroup()->getList()->getObjectBlocks()) {
      this->blocks(member->getInnerBlocks());
    }
  }

 private:
  void blockString(BlockString& block_string) {
    for (BlockString* alternative = &block_string; alternative != nullptr;
         alternative = alternative->getAlternative()) {
      m_names.push_back(sequenceName(*alternative->getSequence()));
      for (BlockString2* element = alternative->getSequence(); element != nullptr;
           element = element->getRest()) {
        BlockString0& content = *element->getElement()->getBlockString0();
        if (content.getBracketed() != nullptr) {
          blockString(*content.getBracketed());
        } else if (ObjectBlock* object_block = content.getBlock()->getObjectBlock()) {
          blocks(object_block->getInnerBlocks());
        } else if (GapBlock* gap = content.getBlock()->getGap()) {
          blocks(gap->getInnerBlocks());
        }
      }
    }
  }

  static std::string sequenceName(BlockString2& sequence) {
    const SequencePlan* plan = sequence.getPlan();
    if (plan == nullptr) {
      return "unplanned";
    }
    std::string name = sequencePlanName(plan->kind);
    if (plan->kind != kPlanGeneralWalk) {
      return name;
    }
    std::string steps;
    for (BlockString2* element = &sequence; element != nullptr; element = element->getRest()) {
      const SequencePlan* its = element->getPlan();
      if (its != nullptr && its->step != kStepEveryCandidate) {
        steps += (steps.empty() ? "" : ", ") + std::string(stepPlanName(its->step));
      }
    }
    return steps.empty() ? name : name + " with " + steps;
  }

  std::vector<std::string>& m_names;
};

}  // namespace

void planRetrieval(SiftExecEnv* env, Topograph& topograph, monad_m max_range) {
  Planner(env).blocks(*topograph.getBlocks(), true, max_range);
}

void planContext(SiftExecEnv* env, Blocks& blocks, bool top_level, monad_m max_range) {
  Planner(env).blocks(blocks, top_level, max_range);
}

std::vector<std::string> planNames(Topograph& topograph) {
  std::vector<std::string> names;
  Namer(names).blocks(topograph.getBlocks());
  return names;
}
