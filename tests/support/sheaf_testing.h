// Test helpers for sheaves: the copies of object blocks that a result holds, with
// their requested features resolved against the query tests' database, and matched
// words carrying the values of those features.
#ifndef SHEAF_TESTING_H_
#define SHEAF_TESTING_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "query_testing.h"
#include "query_tree_builder.h"
#include "stratos/query/sift_query.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/string_list.h"

inline IntegerList* integerList(const std::vector<int32_t>& integers) {
  IntegerList* list = new IntegerList();
  for (int32_t integer : integers) list->append(integer);
  return list;
}

// The features a word block asks for in these tests, in GET order.
inline const std::vector<std::string>& wordFeatureNames() {
  static const std::vector<std::string> names{"surface", "pos", "tags", "lemmas", "counts",
                                              "frequency"};
  return names;
}

class SheafDatabase : public QueryDatabase {
 protected:
  // The result copy of [type GET get...], its requests resolved and typed against
  // the database; kept in blocks, which a test hands to its top sheaf.
  ObjectBlockBase* resultBlock(const std::string& type, const std::vector<std::string>& get,
                               eRetrieval retrieval = kRetrieve, const std::string& mark = "") {
    std::unique_ptr<ObjectBlock> block(
        qtb::Obj(type).get(get).retrieve(retrieval).mark(mark).build());
    bool exists = false;
    id_d type_id = 0;
    eObjectRangeType range_type = kMultipleRangeObjects;
    eMonadUniqueness uniqueness = kNonUniqueMonads;
    EXPECT_TRUE(db.objectTypeExists(type, exists, type_id, range_type, uniqueness));
    block->setObjectTypeId(type_id);
    for (const std::unique_ptr<FeatureRequest>& request : block->getFeatureRequests()) {
      bool ok = false;
      EXPECT_TRUE(request->symbol(&env, type_id, ok) && ok) << errors();
      EXPECT_TRUE(request->type(&env, ok) && ok) << errors();
    }
    blocks->push_back(new ObjectBlockBase(*block));
    return blocks->back();
  }

  // The block made for a gap.
  ObjectBlockBase* gapBlock(eRetrieval retrieval, const std::string& mark) {
    blocks->push_back(new ObjectBlockBase(new std::string("pow_m"), new std::string(mark),
                                          retrieval, nullptr, false));
    return blocks->back();
  }

  // A matched word of a block that asks for wordFeatureNames(), with the values given.
  MatchedObject* matchedWord(id_d id, const SetOfMonads& monads, ObjectBlockBase* block,
                      const std::string& surface, int32_t pos, Sheaf* inner = nullptr) {
    MatchedObject* mo = new MatchedObject(id, monads, inner, block);
    mo->addStrataValue(0, new StrataValue(surface));
    mo->addStrataValue(1, new StrataValue(kEVEnum, pos));
    mo->addStrataValue(2, new StrataValue(kEVListOfInteger, integerList({1, 2})));
    mo->addStrataValue(3, new StrataValue(kEVListOfID_D, integerList({3, 7})));
    mo->addStrataValue(4, new StrataValue(kEVListOfInteger, integerList({3, 7})));
    mo->addStrataValue(5, new StrataValue(kEVInt, 10 * id));
    return mo;
  }

  // Owned until a test hands it to a sheaf.
  std::unique_ptr<ObjectBlockVector> blocks{new ObjectBlockVector()};

  void TearDown() override { deleteObjectBlockVector(blocks.release()); }
};

#endif  // SHEAF_TESTING_H_
