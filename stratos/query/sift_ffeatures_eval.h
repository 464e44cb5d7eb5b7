// The evaluation of an object block's feature constraints during retrieval: the
// constraint tree tested against the object that the block's retrieved-feature map
// currently holds, with the combinations of matched objects that supply the values
// of object reference usages outside their declaring blocks.
#ifndef SIFT_FFEATURES_EVAL_H_
#define SIFT_FFEATURES_EVAL_H_

#include <cstdint>
#include <list>

#include "stratos/query/sift_query.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_value.h"

class MatchedObject;
class SiftExecEnv;
class SiftObject;

// Combinations in order.
typedef std::list<ObjRefCombination> ObjRefComboList;

// left op right for an operator that orders, as values compare numbers.
inline bool numbersStandIn(int32_t left, int32_t right, eComparisonOp op) {
  switch (op) {
    case kEqual:
      return left == right;
    case kLessThan:
      return left < right;
    case kGreaterThan:
      return left > right;
    case kNotEqual:
      return left != right;
    case kLessThanOrEqual:
      return left <= right;
    default:  // kGreaterThanOrEqual
      return left >= right;
  }
}

// A constraint tree that is one comparison of a feature with a number the query
// gives, by an operator that orders: an object whose value there is a number is
// tested without a walk of the tree, as FFeatures::compare would answer. index is
// -1 for a tree of another form.
struct NumberTest {
  int32_t index = -1;
  eComparisonOp op = kEqual;
  int32_t number = 0;
};

// The number test of tree (may be null), or one with index -1. REQUIRES: the
// compile stages are done.
NumberTest numberTestOf(FFeatures* tree);

// FFeatures::compare of tree on object, by test where its value is a number.
// REQUIRES: test is tree's number test, its index not -1.
inline bool compareByNumberTest(SiftExecEnv* env, FFeatures& tree, const NumberTest& test,
                                const InstObject& object) {
  const StrataValue& value = *object.getFeature(test.index);
  const eEVkind kind = value.getKind();
  if (kind == kEVInt || kind == kEVEnum || kind == kEVID_D) {
    return numbersStandIn(value.getInt(), test.number, test.op);
  }
  return tree.compare(env, object);
}

// Whether the object map holds satisfies tree (true for no tree). A tree with usages
// outside their declaring blocks is satisfied when some combination of the matched
// objects of its declaring elements' current straws satisfies it; without any such
// combination it is not.
bool R_ffeatures(SiftExecEnv* env, SiftObject& map, FFeatures* tree);
// The OR, AND and factor levels under one combination (may be null).
bool R_ffeatures_or(SiftExecEnv* env, SiftObject& map, const ObjRefCombination* combination,
                    FFeatures* tree);
bool R_fterm(SiftExecEnv* env, SiftObject& map, const ObjRefCombination* combination, FTerm* term);
bool R_ffactor(SiftExecEnv* env, SiftObject& map, const ObjRefCombination* combination,
               FFactor* factor);

// Every combination of matched objects of tree's declaring blocks found in the
// current straws of its declaring elements, in straw order, one matched object per
// declaring block.
ObjRefComboList R_objref_combinations(SiftExecEnv* env, FFeatures* tree);
// The combinations within m and its inner sheaf, at any depth: m itself when its
// block is one of tree's declaring blocks, crossed with those found in each straw of
// its inner sheaf.
ObjRefComboList R_objref_candidates(const MatchedObject* m, FFeatures* tree);
// Each non-empty combination of b appended to each of a; when one side is empty,
// the non-empty combinations of the other.
ObjRefComboList R_objref_cross(const ObjRefComboList& a, const ObjRefComboList& b);

#endif  // SIFT_FFEATURES_EVAL_H_
