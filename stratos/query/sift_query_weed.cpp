// The weed stage of a topographic query, the first compile stage: it checks where
// gap blocks, power blocks, FIRST and LAST and '*' may stand, the RANGE restrictor
// and the limits of power blocks, all without the database. On the way it numbers
// the sequence elements, object blocks and top constraint trees in the
// environment's node table, records the element that encloses each of them, marks
// the object blocks that stand first and last in their context, and compiles the
// regular expressions of ~ and !~. Also the monads stage, which reports the monad
// sets of the top-level relation clauses.
//
// A context is the top level, the inner blocks of a gap or object block, each
// alternative of an OR, and a bracketed block string (which inherits first and last
// from the element it stands in). Sequences and alternatives are walked with loops;
// the walk descends only as deep as the query's blocks and brackets are nested.
#include "sift_regex.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_query.h"
#include "stratos/storage/string_func.h"

namespace {

const char kSource[] = "sift_query";

const char kTwoGaps[] =
    "Error: You cannot have two gap_blocks or opt_gap_blocks next to each other,\n"
    "       nor can you have an opt_gap_block next to a gap_block.\n";

void appendError(SiftExecEnv* env, const std::string& text) { env->m_pError->appendError(text); }

// What a sequence hands down to an element: whether it stands first and last in its
// context, and whether the element before it is a gap (optional or not) or a power
// block.
struct Position {
  bool first;
  bool last;
  bool after_gap;
  bool after_power;
};

const Position kWholeContext = {true, true, false, false};

bool isGapKind(eBlockKind kind) { return kind == kGapBlock || kind == kOptGapBlock; }

void weedBlocks(SiftExecEnv* env, bool& ok, Blocks& blocks, int32_t enclosing);

void weedUsingRange(SiftExecEnv* env, bool& ok, const UsingRange& range) {
  const std::string written =
      "The RANGE(" + long2string(range.getStart()) + "," + long2string(range.getEnd()) + ")";
  if (range.getStart() < 0 || range.getEnd() < 0) {
    ok = false;
    appendError(env, written + " cannot use negative numbers.\n");
  }
  if (range.getStart() > range.getEnd()) {
    ok = false;
    appendError(env, written + " cannot have start > end.\n");
  }
}

void weedObjectBlock(SiftExecEnv* env, bool& ok, ObjectBlock& block, bool first, bool last,
                     int32_t enclosing) {
  env->addNode(&block);
  for (const std::unique_ptr<FeatureRequest>& request : block.getFeatureRequests()) {
    request->weed(env, ok);
    if (!ok) {
      return;
    }
  }
  block.setEnclosingElement(enclosing);
  switch (block.getFirstLast()) {
    case kFirst:
      ok = first;
      if (!ok) {
        appendError(env,
                    "The 'first' modifier must only be used for the first object block in a "
                    "blocks.\n");
      }
      break;
    case kLast:
      ok = last;
      if (!ok) {
        appendError(env,
                    "The 'last' modifier must only be used for the last object block in a "
                    "blocks.\n");
      }
      break;
    case kFirstAndLast:
      ok = first && last;
      if (!ok) {
        appendError(env,
                    "The 'first and last' modifier must only be used object blocks that are "
                    "both first and last in their blocks.\n");
      }
      break;
    case kNoFirstLast:
      ok = true;
      break;
    default:
      STRATOS_THROW(StratosException, kSource, "Unknown first/last kind");
  }
  if (block.isNotExist()) {
    block.setRetrieval(kNoRetrieve);
  }
  block.setFirstAndLast(first, last);
  FFeatures* constraints = block.getFeatureConstraints();
  if (ok && constraints != nullptr) {
    env->addNode(constraints);
    constraints->setEnclosingElement(enclosing);
    constraints->weed(env, ok, constraints->getNodeNumber());
  }
  if (ok && block.getInnerBlocks() != nullptr) {
    // The inner blocks lie in the element that holds this block.
    weedBlocks(env, ok, *block.getInnerBlocks(), enclosing);
  }
}

void weedBlock(SiftExecEnv* env, bool& ok, Block& block, bool first, bool last, int32_t enclosing) {
  switch (block.getKind()) {
    case kOptGapBlock:
    case kGapBlock:
      if (block.getGap()->getInnerBlocks() != nullptr) {
        weedBlocks(env, ok, *block.getGap()->getInnerBlocks(), enclosing);
      }
      break;
    case kObjectBlock:
    case kNotExistObjectBlock:
      weedObjectBlock(env, ok, *block.getObjectBlock(), first, last, enclosing);
      break;
    case kPowerBlock: {
      const Power& power = *block.getPowerBlock();
      ok = power.getLow() <= power.getHigh();
      if (!ok) {
        appendError(env,
                    "Error: Something wrong with a restrictor on a power block (\"..\").\n"
                    "If the restrictor is \"< integer\", the integer must not be 0.\n"
                    "If the restrictor is \"between X and Y\", then X must be less than or\n"
                    "equal to Y.\n");
      } else if (first || last) {
        ok = false;
        appendError(env, "Error: The power block cannot appear at the beginning or end.\n");
      }
      break;
    }
    default:
      STRATOS_THROW(StratosException, kSource, "Unknown block type");
  }
}

void weedBlockString(SiftExecEnv* env, bool& ok, BlockString& block_string, Position position,
                     int32_t enclosing);

// One element. For an element that is not the last of its sequence the sequence has
// made the adjacency checks already; these add a message only for a last element.
void weedElement(SiftExecEnv* env, bool& ok, BlockString1& element, Position position,
                 int32_t enclosing) {
  Block* block = element.getBlockString0()->getBlock();
  if (block != nullptr) {
    if (position.after_gap && isGapKind(block->getKind())) {
      ok = false;
      appendError(env, kTwoGaps);
    } else if (position.after_power && block->getKind() == kPowerBlock) {
      ok = false;
      appendError(env,
                  "Error: You cannot have two power blocks (i.e., \"..\") next to each other.\n");
    } else {
      weedBlock(env, ok, *block, position.first, position.last, enclosing);
    }
  } else {
    weedBlockString(env, ok, *element.getBlockString0()->getBracketed(),
                    {position.first, position.last, false, false}, enclosing);
  }
  if (!ok || !element.hasStar()) {
    return;
  }
  SiftMonadSetElement::weed(element.getWrittenStarSet(), env, false, ok);
  if (!ok) {
    appendError(env, "An error occurred in weeding the monad set related to a * (STAR) construct.");
    return;
  }
  if (block == nullptr) {
    return;
  }
  if (block->getKind() == kNotExistObjectBlock) {
    ok = false;
    appendError(env, "You may not have a NOTEXIST on an object block with a * operator.\n");
  } else if (block->getKind() == kObjectBlock &&
             !block->getObjectBlock()->getObjectReferenceLower().empty()) {
    ok = false;
    appendError(env,
                "You may not have an object reference on an object block with a * operator.\n");
  }
}

void weedSequence(SiftExecEnv* env, bool& ok, BlockString2* element, Position position,
                  int32_t enclosing) {
  for (; element != nullptr; element = element->getRest()) {
    env->addNode(element);
    element->setEnclosingElement(enclosing);
    const Block* block = element->getElement()->getBlockString0()->getBlock();
    const bool is_gap = block != nullptr && isGapKind(block->getKind());
    const bool is_power = block != nullptr && block->getKind() == kPowerBlock;
    if (element->getRest() == nullptr) {
      weedElement(env, ok, *element->getElement(), position, element->getNodeNumber());
      if (ok && is_power) {
        ok = false;
        appendError(env, "Error: You cannot have a power block (i.e., \"..\") at the end!\n");
      }
      return;
    }
    if (position.after_gap && is_gap) {
      ok = false;
      appendError(env, kTwoGaps);
    }
    if (position.after_power && is_power) {
      ok = false;
      appendError(env,
                  "Error: You cannot have two power blocks (i.e., \"..\") next to each other!\n");
    }
    if (!ok) {
      return;
    }
    weedElement(env, ok, *element->getElement(),
                {position.first, false, position.after_gap, position.after_power},
                element->getNodeNumber());
    if (!ok) {
      return;
    }
    position = {false, position.last, is_gap, is_power};
  }
}

// The OR chain from block_string on. Every alternative of a real OR is a context of
// its own; a block string without OR passes on the position it received.
void weedBlockString(SiftExecEnv* env, bool& ok, BlockString& block_string, Position position,
                     int32_t enclosing) {
  if (block_string.getAlternative() != nullptr) {
    position = kWholeContext;
  }
  for (BlockString* alternative = &block_string; alternative != nullptr;
       alternative = alternative->getAlternative()) {
    if (alternative->getSequence()->startsWithPowerBlock()) {
      ok = false;
      appendError(env, "The first block in a context cannot be a power block (i.e., \"..\").\n");
      return;
    }
    weedSequence(env, ok, alternative->getSequence(), position, enclosing);
    if (!ok) {
      return;
    }
  }
}

void weedBlocks(SiftExecEnv* env, bool& ok, Blocks& blocks, int32_t enclosing) {
  if (blocks.getBlockString() != nullptr) {
    weedBlockString(env, ok, *blocks.getBlockString(), kWholeContext, enclosing);
    if (ok && blocks.getUsingRange() != nullptr) {
      weedUsingRange(env, ok, *blocks.getUsingRange());
    }
    return;
  }
  // Members of an unordered group stand neither first nor last.
  for (ObjectBlock* member : blocks.getUnorderedGroup()->getList()->getObjectBlocks()) {
    weedObjectBlock(env, ok, *member, false, false, enclosing);
    if (!ok) {
      return;
    }
  }
}

}  // namespace

void Topograph::weed(SiftExecEnv* env, bool& ok) { weedBlocks(env, ok, *m_pBlocks, -1); }

void Topograph::monads(std::set<std::string>& names) const { getMonadSetNames(names); }

void FFeatures::weed(SiftExecEnv* env, bool& ok, int32_t constraint_node) {
  for (FeatureComparison* comparison : getComparisons()) {
    comparison->weedFeatureConstraints(env, ok, constraint_node);
    if (!ok) {
      return;
    }
  }
}

void FeatureComparison::weedFeatureConstraints(SiftExecEnv* env, bool& ok,
                                               int32_t constraint_node) {
  m_constraint_node = constraint_node;
  if (m_op != kTilde && m_op != kNotTilde) {
    // Only COUNT's comparison can put another operator before a list.
    ok = (!m_pEnumConstList && !m_pIntegerList) || m_op == kEqual || m_op == kIn;
    if (!ok) {
      appendError(env, "A list on the right-hand side of a comparison can only be used with the "
                       "= and IN operators.\n");
    }
    return;
  }
  if (!m_pValue || m_pValue->getKind() != kValString) {
    ok = false;
    appendError(env,
                "The '~' and '!~' tilde operators (regular expression matching) can only be "
                "used with strings on the right-hand side.\n");
    return;
  }
  std::string message;
  size_t offset = 0;
  m_pRegex = SiftRegex::compile(m_pValue->getString(), message, offset);
  if (!m_pRegex) {
    ok = false;
    appendError(env, "Error compiling regular expression.  PCRE reported:\n" + message + "\n");
    appendError(
        env, "Error occured at characterposition " + std::to_string(offset) + " in the pattern.\n");
    return;
  }
  ok = true;
}
