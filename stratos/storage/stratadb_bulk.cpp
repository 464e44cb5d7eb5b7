// The storage layer: bulk object creation as the base class defines it. Objects go
// to the database in batches that a backend builds and writes through five hooks;
// the monad bounds, the largest object length and the id_d sequence are brought up
// to date once per call. The base class's hooks only report that the backend has
// no such writing.
#include <cstdint>
#include <list>
#include <string>

#include "stratadb_internal.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/storage/inst.h"

namespace {

// A batch is written once it holds this many objects or its text is longer than
// kBatchTextLimit characters.
constexpr int32_t kObjectsPerBatch = 10000;
constexpr size_t kBatchTextLimit = 1042441;

// Shared by the append, flush and separator hooks of the base class, so a backend that overrides
// just some of them still reports the ones it left out.
const char* const kNotImplemented = "Error: createObjects is not implemented for your backend.\n";

}  // namespace

// Locks, fills and flushes batches, updates the bounds and unlocks, in that order, and returns
// false at the first step that fails. object_count is added to, not reset, and grows batch by
// batch, so after a failure it still counts the objects of batches that were flushed.
bool StrataDB::createObjects(const std::string& object_type_name, id_d object_type_id,
                             const std::list<FeatureInfo>& features,
                             const std::list<InstObject*>& objects, eObjectRangeType range_type,
                             int32_t& object_count) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "StrataDB::createObjects";
  LayerOp op(this, place);
  const std::string type = str_tolower(object_type_name);
  if (!op.requireIdentifiers(object_type_name, features)) {
    return false;
  }
  if (!lockTablesForCreateObjects(type, features)) {
    op.appendStepFailed("Locking tables");
    return false;
  }
  CreatedObjectsExtent extent;
  int32_t in_batch = 0;
  std::string batch;
  size_t remaining = objects.size();
  for (const InstObject* object : objects) {
    // A null pointer throws instead of returning false, and batches of earlier objects may have
    // been flushed by then.
    if (object == nullptr) {
      STRATOS_THROW(StratosException, "stratadb", "Null-pointer violation.");
    }
    --remaining;
    SetOfMonads monads;
    object->getMonads(monads);
    extent.add(object->getID_D(), monads.first(), monads.last());
    createObjectsAppendObject(type, object_type_id, object, monads, features, range_type, batch);
    ++in_batch;
    // The length is tested after the append, so a batch can pass the limit by the text of its last
    // object. The test on remaining flushes a last batch that is not full: 25000 short objects go
    // out as 10000, 10000 and 5000.
    if (in_batch == kObjectsPerBatch || remaining == 0 || batch.size() > kBatchTextLimit) {
      if (!createObjectsFlushBatch(type, batch, range_type, features)) {
        op.appendStepFailed("creating data in OT_objects");
        return false;
      }
      object_count += in_batch;
      in_batch = 0;
      batch.clear();
    } else {
      // Reached when another object will join the same batch, so a flushed batch does not end in a
      // separator.
      createObjectsAppendSeparator(batch);
    }
  }
  if (!updateAfterCreateObjects(op, type, range_type, extent)) {
    return false;
  }
  if (!unlockTablesForCreateObjects(type)) {
    op.appendStepFailed("Unlocking tables");
    return false;
  }
  return true;
}

// The length runs from first to last with both ends counted, gaps included: monads 5 to 9 give 5.
// It is computed in 64 bits because 0 to INT32_MAX gives 2147483648, which is then held at
// INT32_MAX.
void CreatedObjectsExtent::add(id_d id, monad_m first, monad_m last) {
  const int64_t length = static_cast<int64_t>(last) - first + 1;
  if (length > largest_length) {
    largest_length = length > INT32_MAX ? INT32_MAX : static_cast<int32_t>(length);
  }
  if (first < smallest_first) smallest_first = first;
  if (last > largest_last) largest_last = last;
  if (id > largest_id) largest_id = id;
}

bool updateAfterCreateObjects(LayerOp& op, const std::string& object_type_name,
                              eObjectRangeType range_type, const CreatedObjectsExtent& extent) {
  StrataDB& db = op.db();
  if (!db.setMin_m(extent.smallest_first, false)) {
    op.appendStepFailed("Setting min_m");
    return false;
  }
  if (!db.setMax_m(extent.largest_last, false)) {
    op.appendStepFailed("Setting max_m");
    return false;
  }
  if (!db.setLargestObjectLength(object_type_name, extent.largest_length, range_type, false)) {
    op.appendStepFailed("Setting largest object length");
    return false;
  }
  if (!op.setObjectID_DSequencePast(extent.largest_id)) {
    op.appendStepFailed("Setting object id_d sequence");
    return false;
  }
  return true;
}

// Succeeds without doing anything, so a backend that needs no locks can leave this hook alone.
bool StrataDB::lockTablesForCreateObjects(const std::string&, const std::list<FeatureInfo>&) {
  return true;
}

bool StrataDB::unlockTablesForCreateObjects(const std::string&) { return true; }

// Has no return value to stop the loop in createObjects; the flush hook's false does that.
void StrataDB::createObjectsAppendObject(std::string, id_d, const InstObject*, const SetOfMonads&,
                                         const std::list<FeatureInfo>&, eObjectRangeType,
                                         std::string&) {
  appendLocalError(kNotImplemented);
}

bool StrataDB::createObjectsFlushBatch(const std::string&, const std::string&, eObjectRangeType,
                                       const std::list<FeatureInfo>&) {
  appendLocalError(kNotImplemented);
  return false;
}

void StrataDB::createObjectsAppendSeparator(std::string&) { appendLocalError(kNotImplemented); }
