// Relation only: a lone block without blocks inside it whose objects match where
// they stand in its relation to the context (no first/last modifier, no object
// reference, no constraint left to test on them: none, applied by the fetch, or the
// block's own objects listed). Its objects starting at the start monad are walked
// with the relation as their only test. While its constraints are still to be
// tested (its own objects not listed yet), it matches as the lone block does.
#include <memory>

#include "sift_retrieval.h"

bool matchRelationOnly(Context& context, monad_m from, monad_m to, ObjectBlock* block,
                       StrawList* out) {
  if (!nothingLeftToTest(*block)) {
    return matchLoneBlock(context, from, to, block, out);
  }
  bool found = false;
  std::unique_ptr<Sheaf> none;
  StrawsOfBlock straws(block);
  forEachRelatedFrom(context.sets, from, to, block, [&](const InstObject& object) {
    found = true;
    if (out == nullptr) {
      return false;
    }
    out->append(straws.make(object, none));
    return true;
  });
  return out != nullptr || found;
}
