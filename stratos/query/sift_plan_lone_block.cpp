// The lone block: a sequence that is one plain object block alone (no '*', declaring
// no reference). A straw is made for each object that matches at the start monad as
// it is found, in the order the general walk would give them, without keeping the
// matches as pieces first.
#include <memory>

#include "sift_retrieval.h"

bool matchLoneBlock(Context& context, monad_m from, monad_m to, ObjectBlock* block,
                    StrawList* out) {
  bool found = false;
  StrawsOfBlock straws(block);
  forEachMatchFrom(context.run, context.sets, from, to, block,
                   [&](const InstObject& object, std::unique_ptr<Sheaf>& inner) {
                     found = true;
                     if (out == nullptr) {
                       return false;
                     }
                     if (context.passes_fetches &&
                         object.first() >= context.run.pass_fetches_at) {
                       passFetchesBehind(context.run, object.first());
                     }
                     out->append(straws.make(object, inner));
                     return true;
                   });
  return out != nullptr || found;
}
