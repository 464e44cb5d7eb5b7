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
#include <vector>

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
  chain.walks_lists = false;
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
  chain.walks_lists = true;
  for (size_t k = 0; k < chain.size; ++k) {
    ObjectBlock& block = *chain.links[k].block;
    chain.walks_lists = chain.walks_lists && chain.links[k].relation_alone &&
                        listsOwnObjects(block, block.getConstraintsToTest());
  }
  return chain.size > 1;
}

namespace {

// Lists the own objects of the links of a chain that walks lists, where they are
// not listed yet.
void listLinks(SiftExecEnv* env, const Chain& chain) {
  for (size_t k = 0; k < chain.size; ++k) {
    ObjectBlock& block = *chain.links[k].block;
    if (!block.getOwnObjects().made) {
      listOwnObjects(env, block, block.getConstraintsToTest());
    }
  }
}

// walkChain for a chain that walks lists, with a cursor into each link's list in
// place of a call per object: the lists are looked up, the objects tested and the
// straws made in the same order.
void walkListedChain(Context& context, const Chain& chain, monad_m from, monad_m to,
                     StrawList* out, bool& found) {
  struct Cursor {
    const std::vector<const InstObject*>* list;
    size_t at;
    monad_m to;
  };
  Cursor cursors[kLongestChain];
  const InstObject* objects[kLongestChain];
  const SetOfMonads& U = context.U;
  const SetOfMonads& Su = context.Su;
  const auto enter = [&](size_t k, monad_m link_from, monad_m link_to) {
    OwnObjects& own = chain.links[k].block->getOwnObjects();
    cursors[k] = Cursor{&own.list, findOwnObjectsFrom(own, link_from), link_to};
  };
  enter(0, from, to);
  size_t k = 0;
  for (;;) {
    Cursor& cursor = cursors[k];
    const std::vector<const InstObject*>& list = *cursor.list;
    const MonadSetRelationClause& clause = *chain.links[k].block->getMonadSetRelationClause();
    const InstObject* object = nullptr;
    while (cursor.at < list.size() && list[cursor.at]->first() <= cursor.to) {
      const InstObject* candidate = list[cursor.at++];
      SetOfMonads M;
      if (context.sets.related(clause, *candidate, M)) {
        object = candidate;
        break;
      }
    }
    if (object == nullptr) {
      if (k == 0) {
        return;
      }
      --k;
      continue;
    }
    objects[k] = object;
    if (k + 1 == chain.size) {
      found = true;
      if (out == nullptr) {
        return;
      }
      std::unique_ptr<Sheaf> none;
      std::unique_ptr<Straw> straw(new Straw());
      for (size_t l = 0; l <= k; ++l) {
        straw->append(newMatchedObject(chain.links[l].block, *objects[l], none));
      }
      out->append(straw.release());
      continue;
    }
    const Chain::Link& next = chain.links[k + 1];
    const int64_t after = static_cast<int64_t>(object->last()) + 1;
    if (after > std::numeric_limits<monad_m>::max()) {
      continue;
    }
    if (!next.power) {
      enter(k + 1, static_cast<monad_m>(after), static_cast<monad_m>(after));
      ++k;
      continue;
    }
    const int64_t next_from = after + next.low;
    if (U.isEmpty() || Su.isEmpty() || next_from > U.last() || next_from > Su.last()) {
      continue;
    }
    const int64_t next_to = next.high == MAX_MONAD
                                ? Su.last()
                                : std::min<int64_t>(after + next.high, Su.last());
    if (next_from > next_to) {
      continue;
    }
    enter(k + 1, static_cast<monad_m>(next_from), static_cast<monad_m>(next_to));
    ++k;
  }
}

}  // namespace

bool matchChain(Context& context, monad_m from, monad_m to, const Chain& chain, StrawList* out) {
  bool found = false;
  if (chain.walks_lists) {
    listLinks(context.run.env, chain);
    walkListedChain(context, chain, from, to, out, found);
    return out != nullptr || found;
  }
  const InstObject* objects[kLongestChain];
  walkChain(context, chain, 0, from, to, objects, out, found);
  return out != nullptr || found;
}
