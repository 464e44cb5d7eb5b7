// The chain of plain blocks: a sequence of two to kLongestChain plain object blocks
// without blocks inside them, each after the one before it at the next monad or
// across a narrow power block tried directly. No match of an element needs keeping
// apart from the objects themselves: the matches are walked depth first, element by
// element, and a straw is made for each way through. Depth first, the ways come in
// the order that extending every match of an element in turn gives them.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "sift_retrieval.h"

namespace {

// The matches of the chain's elements from link k on, the objects of those before
// it in objects, from..to the monads where link k's objects may start; a straw for
// each way through appended to out, or with out null, found set at the first.
// False once found with out null: the walk stops.
bool walkChain(Context& context, const Chain& chain, size_t k, monad_m from, monad_m to,
               const InstObject** objects, StrawList* out, bool& found) {
  const SetOfMonads& U = context.U;
  const SetOfMonads& Su = context.Su;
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
      // The matched objects in the order of the straw, each after the one before
      // it in memory. Each link's object starts after the one before it ends, so
      // the straw's last monad is its last object's, as it is in the general walk.
      std::unique_ptr<Straw> straw(new Straw());
      for (size_t l = 0; l <= k; ++l) {
        straw->append(newMatchedObject(chain.links[l].block, *objects[l], none));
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
      go_on = walkChain(context, chain, k + 1, static_cast<monad_m>(after),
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
    go_on = walkChain(context, chain, k + 1, static_cast<monad_m>(next_from),
                      static_cast<monad_m>(next_to), objects, out, found);
    return go_on;
  };
  const Chain::Link& link = chain.links[k];
  if (link.relation_alone && nothingLeftToTest(*link.block)) {
    forEachRelatedFrom(context.sets, from, to, link.block, found_object);
  } else {
    forEachMatchFrom(context.run, context.sets, from, to, link.block,
                     [&](const InstObject& object, std::unique_ptr<Sheaf>&) {
                       return found_object(object);
                     });
  }
  return go_on;
}

}  // namespace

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
    chain.links[chain.size++] = Chain::Link{block, power, low, high, relationAlone(*block)};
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

bool matchChain(Context& context, monad_m from, monad_m to, const Chain& chain, StrawList* out) {
  const InstObject* objects[kLongestChain];
  bool found = false;
  walkChain(context, chain, 0, from, to, objects, out, found);
  return out != nullptr || found;
}
