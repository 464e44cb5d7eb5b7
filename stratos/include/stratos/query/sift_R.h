// Topographic retrieval: matching a compiled query tree against the monad sequence,
// over the objects that the aggregate pass fetched into its object blocks, into a
// sheaf. No database call is made while matching when every object block holds its
// objects.
//
// Three monad sets travel down: the universe U that relation clauses may name, the
// substrate Su in which the current level matches (gaps, first/last and start
// monads are measured against it), and the start monad Sm of the sub-pattern. At
// the top level U is the range from the first to the last monad of the query's
// substrate; inside a matched object U is its range and Su its monads; inside a gap
// both are the gap.
//
// Retrieval writes into the tree while it runs (current straws, the objects under
// test in the retrieved-feature maps); one tree is retrieved by one thread at a time.
#ifndef SIFT_R_H_
#define SIFT_R_H_

#include <memory>
#include <string>

#include "stratos/common/stratos_types.h"
#include "stratos/query/sift_query.h"
#include "stratos/storage/monads.h"

class Inst;
class Sheaf;
class SiftExecEnv;
class StrataFFeatures;

// Runs a compiled query tree over substrate (not empty): chooses the aggregate
// strategy the tree allows (told in strategy_used when not null), makes the
// pre-query strings, fetches every object block's objects, gives the environment a
// new object-block vector with the copies of the tree's blocks, and matches the tree
// in substrate within the universe from its first to its last monad. Null when a
// fetch failed (the database keeps its error text); otherwise the caller owns the
// sheaf, and the environment holds the object-block vector for its result.
Sheaf* R_query(SiftExecEnv* env, Topograph* topograph, const SetOfMonads& substrate,
               monad_m max_range, eAggregateStrategy* strategy_used);

// The matches of the query tree in the substrate Su of the universe U, each power
// block skipping at most max_range monads. First records the retrieval's plan in
// every sequence and context of the tree (sift_plan.h); the plans stay there. The caller owns the sheaf; it is failed
// when nothing matched or a hook stopped the search. The environment's hook, when
// it has one, watches the top level.
Sheaf* R_topograph(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, monad_m max_range,
                   Topograph* topograph);

// The matches of blocks in one context, planned first. The caller owns the sheaf.
Sheaf* R_blocks(SiftExecEnv* env, const SetOfMonads& U, const SetOfMonads& Su, Blocks* blocks,
                bool top_level, monad_m max_range);

// The objects of object_block's type that can take part, with the features its
// retrieved-feature map lists, fetched over window (its single range when the
// block's relation names the universe) by operation_override when not null, else by
// the block's own relation: by overlap, or by first monad for part_of and
// starts_in; narrowed by constraints (SQL, empty for none; restriction is its form,
// or null). False when the database failed; it keeps its error text. The values
// fetched are those of the block's first feature_count retrieved features (all
// when negative).
bool R_fetchInst(SiftExecEnv* env, const SetOfMonads& window, ObjectBlock* object_block,
                 const eMonadSetRelationOperation* operation_override,
                 const std::string& constraints, StrataFFeatures* restriction,
                 std::unique_ptr<Inst>& result, int32_t feature_count = -1);
// The block's stored objects when it holds them; otherwise a fetch as R_fetchInst
// makes, which the caller owns. Throws StrataDBDBError when the database failed.
Inst* R_inst(SiftExecEnv* env, const SetOfMonads& window, ObjectBlock* object_block,
             const eMonadSetRelationOperation* operation_override);

// How many objects the retrievals that have ended tested against a block so far;
// each retrieval counts its own and adds them when it ends.
uint64_t retrievalObjectsTested();
// How many start monads the contexts of the retrievals that have ended tried their
// block strings at so far, counted as retrievalObjectsTested is.
uint64_t retrievalStartMonadsTried();

#endif  // SIFT_R_H_
