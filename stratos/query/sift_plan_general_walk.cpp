// The general walk: a sequence matched element by element with a loop, the plan that
// every sequence may take and the only one under STRATOS_GENERAL_PATHS=1.
//
// The matches of each element are kept as pieces (an object, an empty match, or a
// straw where the element is more than a plain block), all in one vector, with the
// piece of the element before that each extends; the current straws that object
// reference usages read are set from a piece's ancestry, and only the matches that
// end up in a finished straw are made into matched objects, once, at the end. The
// straws come in the order of extending each match in turn: by the matches of the
// first element, then of the second, and so on. Each element starts at the monad
// after the match before it, or across a power block at every candidate within the
// block's limits (or as the step's plan says: directly, or where the rest matches).
// A candidate before the power block's first monad is there for blocks related by
// overlap, whose objects may begin before the monads they overlap: what is tried
// there is kept only where the block that takes its first monad may begin there.
// Where the elements before the power block took no monad and what follows ends an
// alternative of the context's own block string, only the straws that take a monad
// are kept by the context: what follows is tried where it can take one, and where
// it may match nothing elsewhere, once more only when it matched nowhere.
// Recursion follows only the nesting of the query (brackets, blocks inside blocks).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "sift_retrieval.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_sheaf.h"

namespace {

const char kSource[] = "sift_R";

// The matches of element at Sm, as pieces extending the piece parent. A plain
// element (its plan says so) gives object and empty pieces; any other its straws.
void matchPieces(Context& context, monad_m Sm, BlockString2& element, size_t parent,
                 std::vector<Piece>& out) {
  const SequencePlan* plan = element.getPlan();
  if (plan != nullptr && plan->plain_pieces) {
    Block* block = element.getElement()->getBlockString0()->getBlock();
    monad_m gap_last = 0;
    switch (block->getKind()) {
      case kObjectBlock:
        forEachMatch(context.run, context.sets, Sm, block->getObjectBlock(),
                     [&](const InstObject& object, std::unique_ptr<Sheaf>& inner) {
                       out.push_back(Piece{Piece::kObject, object.last(), parent, &object,
                                           std::move(inner), nullptr, 0});
                       return true;
                     });
        return;
      case kNotExistObjectBlock:
        if (noneExists(context, Sm, block->getObjectBlock(), plan)) {
          out.push_back(Piece{Piece::kEmpty, Sm - 1, parent, nullptr, nullptr, nullptr, 0});
        }
        return;
      case kOptGapBlock:
        if (!context.sets.gapExists(Sm, gap_last)) {
          out.push_back(Piece{Piece::kEmpty, Sm - 1, parent, nullptr, nullptr, nullptr, 0});
          return;
        }
        break;
      default:
        break;
    }
  }
  StrawList straws;
  matchElement(context, Sm, element, straws);
  // Each straw leaves the list before a piece takes it over.
  while (LListNode<Straw>* node = straws.takeFirst()) {
    std::unique_ptr<Straw> straw(llistItem(node));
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

// The object block of a plain element; null for the others.
ObjectBlock* objectBlockOf(const BlockString2& element) {
  const Block* block = element.getElement()->getBlockString0()->getBlock();
  return block != nullptr ? block->getObjectBlock() : nullptr;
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

// The object block of element, or of the brackets in it however deep (not of the
// blocks inside blocks), whose result copy is copy; null when there is none (a gap's
// copy).
ObjectBlock* blockWithCopy(BlockString1& element, const ObjectBlockBase* copy) {
  std::vector<BlockString1*> stack{&element};
  while (!stack.empty()) {
    BlockString0& content = *stack.back()->getBlockString0();
    stack.pop_back();
    if (const Block* block = content.getBlock()) {
      ObjectBlock* object_block = block->getObjectBlock();
      if (object_block != nullptr && object_block->getResultCopy() == copy) {
        return object_block;
      }
      continue;
    }
    for (BlockString* alternative = content.getBracketed(); alternative != nullptr;
         alternative = alternative->getAlternative()) {
      for (BlockString2* each = alternative->getSequence(); each != nullptr;
           each = each->getRest()) {
        stack.push_back(each->getElement());
      }
    }
  }
  return nullptr;
}

// Whether a match whose first monad is begin, taken by block (null: a gap), takes
// it where it may across a power block that begins at floor: there or later, or
// before it where the block's own candidates from floor begin (the objects of a
// block related by overlap, which may begin before the monads they overlap).
bool takesFirstMonadInReach(Context& context, ObjectBlock* block, monad_m begin, monad_m floor) {
  if (begin >= floor) {
    return true;
  }
  if (block == nullptr) {
    return false;
  }
  const SetOfMonads* within = nullptr;
  monad_m lo = 0;
  monad_m hi = 0;
  block->getStartWindow(context.run.env, context.U, context.Su, floor, within, lo, hi);
  return begin >= lo;
}

// Of the pieces of element from first on, tried below floor (the first monad across a
// power block), keeps those whose first monad is taken in reach
// (takesFirstMonadInReach), and gives floor to those that take none yet, for the
// element after them. Whatever monads the candidates below floor hold, the matches
// they give are the same.
void keepInReach(Context& context, monad_m floor, BlockString2& element, size_t first,
                 std::vector<Piece>& pieces) {
  size_t kept = first;
  for (size_t p = first; p < pieces.size(); ++p) {
    Piece& piece = pieces[p];
    bool keep = true;
    if (piece.kind == Piece::kObject) {
      keep = takesFirstMonadInReach(context, objectBlockOf(element), piece.object->first(), floor);
    } else if (piece.kind == Piece::kEmpty) {
      piece.floor = floor;
    } else {
      const MatchedObject* taker = nullptr;
      for (LListConstIterator<MatchedObject> it = piece.straw->const_iterator();
           taker == nullptr && it.hasNext();) {
        const MatchedObject* mo = it.next();
        taker = mo->getCode() != kMOEmpty ? mo : nullptr;
      }
      if (taker == nullptr) {
        piece.floor = floor;
      } else {
        keep = takesFirstMonadInReach(
            context, blockWithCopy(*element.getElement(), taker->getObjectBlock()),
            taker->getFirst(), floor);
      }
    }
    if (keep) {
      if (kept != p) {
        pieces[kept] = std::move(piece);
      }
      ++kept;
    }
  }
  pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(kept), pieces.end());
}

// Whether piece index of the sequence's element at level, and the pieces it extends,
// take no monad.
bool takesNoMonad(const SequenceMatches& matches, size_t level, size_t index) {
  for (size_t l = level + 1; l-- > 0;) {
    const Piece& piece = matches.pieces[index];
    if (piece.kind == Piece::kObject) {
      return false;
    }
    if (piece.kind == Piece::kStraw) {
      for (LListConstIterator<MatchedObject> it = piece.straw->const_iterator(); it.hasNext();) {
        if (it.next()->getCode() != kMOEmpty) {
          return false;
        }
      }
    }
    index = piece.parent;
  }
  return true;
}

// Whether sequence is an alternative of block_string, or of brackets without a '*'
// that stand alone in one, however deep: its straws are then those of block_string.
// Asked at every start monad, so without a list of its own to walk.
bool isAlternativeOf(const BlockString* block_string, const BlockString2* sequence) {
  for (const BlockString* alternative = block_string; alternative != nullptr;
       alternative = alternative->getAlternative()) {
    const BlockString2* own = alternative->getSequence();
    if (own == sequence) {
      return true;
    }
    const BlockString1& element = *own->getElement();
    if (own->getRest() == nullptr && element.getStarSet() == nullptr &&
        isAlternativeOf(element.getBlockString0()->getBracketed(), sequence)) {
      return true;
    }
  }
  return false;
}

// The power block's limits after element, capped by max_range.
void powerLimits(const BlockString2& element, monad_m max_range, monad_m& low, monad_m& high) {
  const Power& limits = *element.getPowerBlock();
  high = std::min(limits.getHigh(), max_range);
  low = std::min(limits.getLow(), high);
}

}  // namespace

std::unique_ptr<SequenceMatches> MatchesPool::take() {
  if (m_free.empty()) {
    return std::unique_ptr<SequenceMatches>(new SequenceMatches());
  }
  std::unique_ptr<SequenceMatches> matches = std::move(m_free.back());
  m_free.pop_back();
  return matches;
}

void MatchesPool::give(std::unique_ptr<SequenceMatches> matches) {
  matches->pieces.clear();
  matches->levels.clear();
  if (m_free.size() < kKept) {
    m_free.push_back(std::move(matches));
  }
}

bool matchGeneralWalk(Context& context, monad_m Sm, BlockString2* sequence, StrawList* out) {
  const SetOfMonads& U = context.U;
  const SetOfMonads& Su = context.Su;
  PooledMatches pooled(context.run.pool);
  SequenceMatches& matches = *pooled;
  std::vector<Piece>& pieces = matches.pieces;
  matchPieces(context, Sm, *sequence, 0, pieces);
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
    const SequencePlan* plan = element->getPlan();
    const eStepPlan step = plan != nullptr ? plan->step : kStepEveryCandidate;
    monad_m low = 0;
    monad_m high = 0;
    if (power) {
      if (plan != nullptr) {
        low = plan->low;
        high = plan->high;
      } else {
        powerLimits(*element, context.max_range, low, high);
      }
    }
    // Whether straws whose pieces take no monad up to next are dropped by the context,
    // which keeps only those of its own block string that take a monad.
    const bool own =
        power && next->getRest() == nullptr && isAlternativeOf(context.own, sequence);
    RestStarts* rest = nullptr;
    if (power && step == kStepRestOncePerMonad) {
      rest = &context.restStartsOf(next);
    }
    const size_t level = matches.levels.size() - 1;
    const size_t end = pieces.size();
    for (size_t i = begin; i < end; ++i) {
      setCurrentStraws(matches, level, i);
      const int64_t after = static_cast<int64_t>(pieces[i].last) + 1;
      if (after > std::numeric_limits<monad_m>::max()) {
        continue;  // a piece that ends at the largest monad a number holds has no successor
      }
      // The first monad that the matches after the piece take, where it takes none
      // yet, lies in reach of a power block before it.
      const monad_m floor = pieces[i].floor;
      // The matches of next at start, those from first on, kept where they take
      // their first monad in reach of a power block that begins at reach.
      const auto inReach = [&](monad_m start, monad_m reach, size_t first) {
        if (start < reach) {
          keepInReach(context, reach, *next, first, pieces);
        }
      };
      // Asked only whether the sequence matches: it does once its last element has.
      const auto answered = [&]() {
        return out == nullptr && next->getRest() == nullptr && pieces.size() > end;
      };
      if (!power) {
        const size_t first = pieces.size();
        matchPieces(context, static_cast<monad_m>(after), *next, i, pieces);
        inReach(static_cast<monad_m>(after), floor, first);
        continue;
      }
      const int64_t from = after + low;
      if (U.isEmpty() || Su.isEmpty() || from > U.last() || from > Su.last()) {
        continue;
      }
      const int64_t to = high == MAX_MONAD ? Su.last() : std::min<int64_t>(after + high, Su.last());
      const monad_m reach = std::max(floor, static_cast<monad_m>(from));
      // Where the pieces before took no monad and next ends an alternative of the
      // context's own block string, a straw whose match of next takes none takes no
      // monad at all and is dropped: next is tried where it can take a monad, and at
      // one start of each set of the others (quiet) only where none of those
      // matched, to tell whether any straw comes.
      const bool drops_empty = own && takesNoMonad(matches, level, i);
      if (rest != nullptr && !drops_empty) {
        if (from > to) {
          continue;
        }
        rest->cover(context, static_cast<monad_m>(from), static_cast<monad_m>(to));
        for (auto start = rest->from(static_cast<monad_m>(from));
             start != rest->end() && *start <= to; ++start) {
          if (out == nullptr && *start >= reach) {
            return true;
          }
          const size_t first = pieces.size();
          matchPieces(context, *start, *next, i, pieces);
          inReach(*start, reach, first);
        }
        continue;
      }
      if (step == kStepDirectNarrowPower) {
        if (from <= to) {
          const size_t first = pieces.size();
          extendDirectly(context, static_cast<monad_m>(from), static_cast<monad_m>(to),
                         plan->direct, i, pieces);
          inReach(static_cast<monad_m>(from), reach, first);
        }
        continue;
      }
      QuietSets quiet;
      SiftExecEnv* env = context.run.env;
      std::unique_ptr<StartMonadIterator> it(
          drops_empty ? next->sequenceSMI(env, U, Su, static_cast<monad_m>(from), &quiet)
                      : next->getSMI(env, U, Su, static_cast<monad_m>(from)));
      std::vector<monad_m> tried;  // with quiet starts
      const size_t before = pieces.size();
      // The matches of next at start; true where that answers the walk.
      const auto tryAt = [&](monad_m start) {
        const size_t first = pieces.size();
        matchPieces(context, start, *next, i, pieces);
        inReach(start, reach, first);
        return answered();
      };
      while (it->hasNext()) {
        const monad_m start = it->next();
        if (start > to) {
          break;
        }
        if (!quiet.empty()) {
          tried.push_back(start);
        }
        if (tryAt(start)) {
          return true;
        }
      }
      if (pieces.size() > before) {
        continue;
      }
      bool answer = false;
      tryQuietSets(quiet, tried, static_cast<monad_m>(to), [&](monad_m start) {
        answer = tryAt(start);
        return answer || pieces.size() > before;
      });
      if (answer) {
        return true;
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
