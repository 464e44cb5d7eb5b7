// The rest tried once per monad: across a power block each match of the element
// before it tries the rest at every candidate from the block's lower to its upper
// limit, so over n objects a rest that matches at a few monads is tried about n * n
// times for a few straws. Where whether the rest matches at a monad is the same for
// every match before it (dependsOnMonadAlone), it is tried once per monad in a
// context, window by window as the matches before it need them, and each match
// extends only where it matches; the straws and their order stay those of trying
// every candidate. Chosen for power blocks at least kNarrowPowerBlock monads wide,
// never under a hook, which sees the retrieval monad by monad.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>

#include "sift_retrieval.h"

namespace {

// Finds an object reference usage in the blocks it is shown.
class ReferenceFinder : public BlockVisitor {
 public:
  void visitObjectBlock(ObjectBlock& object_block, Block*, int32_t) override {
    found = found || object_block.constraintsUseObjectReferences();
  }

  bool found = false;
};

}  // namespace

bool readsObjectReferences(Blocks& blocks) {
  ReferenceFinder finder;
  blocks.walk(finder, true);
  return finder.found;
}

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
    if (inner != nullptr && readsObjectReferences(*inner)) {
      return false;
    }
  }
  return true;
}

void RestStarts::cover(Context& context, monad_m from, monad_m to) {
  int64_t cursor = from;
  auto next = m_tried.upper_bound(from);
  if (next != m_tried.begin() && std::prev(next)->second >= from) {
    cursor = static_cast<int64_t>(std::prev(next)->second) + 1;
  }
  while (cursor <= to) {
    const int64_t untried_last =
        next == m_tried.end() ? to : std::min<int64_t>(to, static_cast<int64_t>(next->first) - 1);
    if (cursor <= untried_last) {
      tryWindow(context, static_cast<monad_m>(cursor), static_cast<monad_m>(untried_last));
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

void RestStarts::tryWindow(Context& context, monad_m first, monad_m last) {
  std::unique_ptr<StartMonadIterator> it(
      m_rest->getSMI(context.run.env, context.U, context.Su, first));
  while (it->hasNext()) {
    const monad_m start = it->next();
    if (start > last) {
      break;
    }
    if (start >= first && matchSequence(context, start, m_rest, nullptr)) {
      m_starts.insert(start);
    }
  }
}
