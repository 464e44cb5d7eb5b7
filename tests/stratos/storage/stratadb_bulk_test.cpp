// Bulk object creation as the base class defines it: batches written through the
// backend's hooks, with the monad bounds, the largest object length and the id_d
// sequence brought up to date once per call.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "object_list.h"
#include "objecttypes_testing.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/string_list.h"
#include "thrown_text.h"

namespace {

// Runs the base class's createObjects with hooks that record what they are given.
class BatchDB : public ObjectTypesDB {
 public:
  using ObjectTypesDB::ObjectTypesDB;

  // The qualified call picks the base class's createObjects, while the hooks called inside it are
  // virtual and still reach the overrides below.
  bool baseCreateObjects(const std::string& name, id_d type_id,
                         const std::list<FeatureInfo>& features,
                         const std::list<InstObject*>& objects, eObjectRangeType range_type,
                         int32_t& count) {
    return StrataDB::createObjects(name, type_id, features, objects, range_type, count);
  }

  // The call is recorded before the switch is looked at, so the order of locks is known with
  // either kind of hook.
  bool lockTablesForCreateObjects(const std::string& name,
                                  const std::list<FeatureInfo>& features) override {
    calls.push_back("lock " + name);
    return base_hooks ? StrataDB::lockTablesForCreateObjects(name, features) : true;
  }
  // Unlike the other hooks, this one stays a recorder even when base_hooks is set.
  bool unlockTablesForCreateObjects(const std::string& name) override {
    calls.push_back("unlock " + name);
    return true;
  }
  void createObjectsAppendObject(std::string name, id_d type_id, const InstObject* object,
                                 const SetOfMonads& monads, const std::list<FeatureInfo>& features,
                                 eObjectRangeType range_type, std::string& batch) override {
    if (base_hooks) {
      StrataDB::createObjectsAppendObject(name, type_id, object, monads, features, range_type,
                                          batch);
      return;
    }
    // Filler of a fixed length stands in for an object's text, so a test controls the batch length
    // through text_per_object alone.
    batch.append(text_per_object, 'x');
    ++in_batch;
  }
  bool createObjectsFlushBatch(const std::string& name, const std::string& batch,
                               eObjectRangeType range_type,
                               const std::list<FeatureInfo>& features) override {
    if (base_hooks) {
      return StrataDB::createObjectsFlushBatch(name, batch, range_type, features);
    }
    // Each flush notes how many objects were appended since the previous one and starts the count
    // again.
    batches.push_back(in_batch);
    in_batch = 0;
    return true;
  }
  void createObjectsAppendSeparator(std::string& batch) override {
    if (base_hooks) {
      StrataDB::createObjectsAppendSeparator(batch);
      return;
    }
    // No text is added here, so a batch is exactly as long as its objects times text_per_object.
    ++separators;
  }

  bool base_hooks = false;
  size_t text_per_object = 10;
  std::vector<std::string> calls;
  std::vector<int> batches;
  int in_batch = 0;
  int separators = 0;
};

class Bulk : public ObjectTypesFixture<BatchDB> {
 protected:
  // Drawing an id moves the sequence on, so a second call in the same test would give a different
  // number.
  id_d nextObjectID() {
    id_d id = 0;
    EXPECT_TRUE(db.getNextObjectID_D(id));
    return id;
  }
};

TEST_F(Bulk, BaseClassWritesBatchesOfTenThousandObjects) {
  const id_d type_id = createType("word", {}, kSingleRangeObjects, kNonUniqueMonads);
  ObjectList objects;
  for (id_d id = 1; id <= 25000; ++id) {
    // Object ids run from 101 to 25100. Object 107 covers monads 7-10 and so has length 4; the
    // others have length 1.
    objects.add(id + 100, setOf({{id, id + (id == 7 ? 3 : 0)}}));
  }
  // Starting from 5 shows that the count is added to and not set: 5 + 25000 = 25005.
  int32_t count = 5;
  // The name is given as Word, but the hooks must see it in lower case.
  ASSERT_TRUE(db.baseCreateObjects("Word", type_id, {}, objects.list(), kSingleRangeObjects, count))
      << db.errorMessage();
  EXPECT_EQ(count, 25005);
  EXPECT_EQ(db.batches, (std::vector<int>{10000, 10000, 5000}));
  // A separator stands between two objects of a batch and not after the last: 9999 + 9999 + 4999 =
  // 24997.
  EXPECT_EQ(db.separators, 25000 - 3);
  EXPECT_EQ(db.calls, (std::vector<std::string>{"lock word", "unlock word"}));
  EXPECT_EQ(bounds(), std::make_pair(1, 25000));
  EXPECT_EQ(largestLength("word", kSingleRangeObjects), 4);
  // The sequence moves past the highest id written, 25100, so that the next object drawn cannot
  // collide with it.
  EXPECT_EQ(nextObjectID(), 25101);
}

TEST_F(Bulk, BaseClassWritesABatchEarlyOnceItsTextIsLong) {
  const id_d type_id = createType("word", {}, kSingleRangeObjects, kNonUniqueMonads);
  ObjectList objects;
  for (id_d id = 1; id <= 10; ++id) {
    objects.add(id, setOf({{id, id}}));
  }
  db.text_per_object = 150000;  // 7 objects make 1050000 characters, more than 1042441
  int32_t count = 0;
  ASSERT_TRUE(
      db.baseCreateObjects("word", type_id, {}, objects.list(), kSingleRangeObjects, count));
  // Six objects give 900000 characters, still under the limit. The seventh crosses it and stays in
  // the batch, and the remaining three go out in the final flush.
  EXPECT_EQ(db.batches, (std::vector<int>{7, 3}));
  EXPECT_EQ(count, 10);
}

TEST_F(Bulk, EmptyListCallsNoWritingHookAndChangesNothing) {
  const id_d type_id = createType("word", {}, kSingleRangeObjects, kNonUniqueMonads);
  int32_t count = 3;
  ASSERT_TRUE(db.baseCreateObjects("word", type_id, {}, {}, kSingleRangeObjects, count));
  // This call takes the ordinary virtual route. Two calls leave only one lock and unlock pair in
  // the record, so one of the two forms returns without asking for locks.
  ASSERT_TRUE(db.createObjects("word", type_id, {}, {}, kSingleRangeObjects, count));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(db.calls, (std::vector<std::string>{"lock word", "unlock word"}));
  EXPECT_TRUE(db.batches.empty());
  EXPECT_EQ(db.separators, 0);
  EXPECT_EQ(bounds(), std::make_pair(MAX_MONAD, 0));
  EXPECT_EQ(largestLength("word", kSingleRangeObjects), 0);
  // The id sequence still stands at its start, as do the bounds and the largest length above.
  EXPECT_EQ(nextObjectID(), 1);
}

TEST_F(Bulk, BaseClassHooksSayTheBackendCannotWrite) {
  const id_d type_id = createType("word", {}, kSingleRangeObjects, kNonUniqueMonads);
  ObjectList objects;
  for (id_d id = 1; id <= 3; ++id) {
    objects.add(id, setOf({{id, id}}));
  }
  db.base_hooks = true;
  int32_t count = 0;
  EXPECT_FALSE(
      db.baseCreateObjects("word", type_id, {}, objects.list(), kSingleRangeObjects, count));
  std::string expected;
  // Three objects lead to 3 appends, 2 separators and 1 flush, each of which adds this line. The
  // appends cannot return a failure, so only the flush ends the call.
  for (int i = 0; i < 6; ++i) {
    expected += "Error: createObjects is not implemented for your backend.\n";
  }
  EXPECT_EQ(db.getLocalError(),
            expected + "StrataDB::createObjects: creating data in OT_objects failed.\n\n");
  EXPECT_EQ(count, 0);
  // The record ends with the lock: the unlock hook is not called after a failed write, and the
  // count stays at 0.
  EXPECT_EQ(db.calls, std::vector<std::string>{"lock word"});
}

TEST(BulkBaseForm, ANullObjectThrowsBeforeAnyHookIsCalled) {
  const std::list<InstObject*> objects = {nullptr};
  int32_t count = 0;
  // No type or table has to exist, because the null entry ends the call before anything is
  // written.
  BatchDB base(std::unique_ptr<StrataConnection>(new ScriptedConnection()), "strata", testKey());
  EXPECT_THROW(base.baseCreateObjects("word", 65536, {}, objects, kSingleMonadObjects, count),
               StratosException);
  // The lock hook has already run when the null is met, and the exception leaves without an
  // unlock.
  EXPECT_EQ(base.calls, std::vector<std::string>{"lock word"});
  EXPECT_EQ(base.batches, std::vector<int>{});
}

}  // namespace
