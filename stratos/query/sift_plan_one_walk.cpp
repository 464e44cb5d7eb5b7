// One walk over the context: where a context tries its first block's candidates and
// its block string is a lone block (relation only included) or a chain whose first
// block is related to the context's monads by part_of or starts_in, the candidates
// are that block's own objects in the context from its first monad on. They are
// walked once, from the context's first monad to its last, instead of a start-monad
// iterator giving each start monad and a look-up of the objects starting there. The
// straws come as trying each start monad gives them: by start monad and, at each,
// in the order of the objects. Where every block of the sequence is retrieved, every
// straw is kept whole and goes to the result as it is made; otherwise the straws are
// pruned to what is retrieved, as the start monads' straws are.
#include "sift_plan.h"
#include "sift_retrieval.h"

void matchInOneWalk(Context& context, BlockString2* sequence, bool keeps_all, StrawList& result,
                    bool& found) {
  const SequencePlan& plan = *sequence->getPlan();
  const monad_m from = context.Su.first();
  const monad_m to = context.Su.last();
  StrawList pruned;
  StrawList& out = keeps_all ? result : pruned;
  const LListNode<Straw>* const before = out.tail;
  switch (plan.kind) {
    case kPlanLoneBlock:
      matchLoneBlock(context, from, to, plan.lone, &out);
      break;
    case kPlanRelationOnly:
      matchRelationOnly(context, from, to, plan.lone, &out);
      break;
    default:
      matchChain(context, from, to, plan.chain, &out);
      break;
  }
  if (out.tail != before) {
    found = true;
  }
  if (&out == &pruned) {
    result.keepRetrieved(pruned);
  }
}
