// The direct narrow power block: across a power block whose limits lie less than
// kNarrowPowerBlock monads apart, where the element after it is a plain object block
// related to the context's monads by part_of or starts_in, the general walk takes
// the objects that match anywhere within the block's reach in one walk of the
// block's objects, instead of asking a start-monad iterator for the candidates and
// then looking each one up. Its candidates lie in the context from the monad asked
// for on (an overlapping block's reach back before it), so the objects found are
// those the candidates give, in the same order.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "sift_retrieval.h"

ObjectBlock* triedAtEveryMonad(BlockString2& element) {
  ObjectBlock* block = plainObjectBlockOf(element);
  if (block == nullptr || block->getInst() == nullptr) {
    return nullptr;
  }
  const MonadSetRelationClause& clause = *block->getMonadSetRelationClause();
  const bool related_from_here =
      clause.getOperation() == kPartOf || clause.getOperation() == kStartsIn;
  return related_from_here && std::string_view(clause.getMonadSetName()) == "monads" ? block
                                                                                     : nullptr;
}

void extendDirectly(Context& context, monad_m from, monad_m to, ObjectBlock* block, size_t parent,
                    std::vector<Piece>& pieces) {
  forEachMatchFrom(context.run, context.sets, from, to, block,
                   [&](const InstObject& object, std::unique_ptr<Sheaf>& inner) {
                     pieces.push_back(Piece{Piece::kObject, object.last(), parent, &object,
                                            std::move(inner), nullptr, 0});
                     return true;
                   });
}
