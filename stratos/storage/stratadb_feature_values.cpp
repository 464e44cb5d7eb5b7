// The storage layer: the feature values of objects named by id_d, as rows of texts
// with enumeration constants by name, fetched in batches of twenty id_ds.
#include <memory>

#include "stratadb_internal.h"
#include "stratos/storage/enum_const_cache.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_ffeatures.h"
#include "stratos/storage/string_list.h"

namespace {

// Each retrieval carries at most this many id_ds in its IN list.
constexpr int kBatchSize = 20;

}  // namespace

bool StrataDB::getFeatures(const std::string& object_type_name, id_d object_type_id,
                           eObjectRangeType range_type, const std::list<FeatureInfo>& features,
                           const SetOfMonads& id_ds, StringRows& result) {
  if (!m_pConn) {
    return false;
  }
  result.clear();
  if (features.empty()) {
    for (SOMConstMonadIterator it(id_ds); it.hasNext();) {
      result.push_back(std::list<std::string>(1, id_d2string(it.next())));
    }
    return true;
  }
  // The constants are cached before the first batch, so that values become names
  // without a query while rows are read.
  for (const FeatureInfo& feature : features) {
    if (isEnumerationKind(feature.getType()) && !loadEnumConstantsIntoCache(feature.getType())) {
      appendLocalError("getFeatures: Loading enumeration constants into cache failed.\n");
      return false;
    }
  }
  SetOfMonads all_m_1;
  if (!getAll_m_1(all_m_1)) {
    appendLocalError("getFeatures: Loading all_m_1 failed.\n");
    return false;
  }
  // The set may span numbers that no object has: only the objects that exist are
  // asked for, in batches.
  LayerOp op(this, "StrataDB::getFeatures");
  if (!op.requireIdentifier(object_type_name)) {
    return false;
  }
  std::unique_ptr<IntegerList> batch(new IntegerList());
  int in_batch = 0;
  auto send = [&] {
    if (!getFeaturesExec(object_type_name, object_type_id, range_type, features, all_m_1,
                         batch.get(), result)) {
      appendLocalError("StrataDB::getFeatures: getting features. failed.\n");
      return false;
    }
    batch.reset(new IntegerList());
    in_batch = 0;
    return true;
  };
  const std::string head =
      "SELECT object_id_d\nFROM " + op.objectsTableName(object_type_name, true) + "\nWHERE ";
  auto read_piece = [&](const SetOfMonads& piece) {
    std::list<id_d> existing;
    if (!op.selectEachValue(head + idRangeCondition(piece) + "ORDER BY object_id_d", existing)) {
      return false;
    }
    for (id_d id : existing) {
      batch->append(id);
      if (++in_batch == kBatchSize && !send()) {
        return false;
      }
    }
    return true;
  };
  return forEachPiece(id_ds, read_piece) && (in_batch == 0 || send());
}

bool StrataDB::getFeaturesExec(const std::string& object_type_name, id_d object_type_id,
                               eObjectRangeType, const std::list<FeatureInfo>& features,
                               const SetOfMonads& all_m_1, IntegerList* id_ds, StringRows& result) {
  // Without a connection there is nothing to read, and a backend without one may
  // not build restriction nodes at all.
  if (!m_pConn) {
    return false;
  }
  if (id_ds == nullptr || id_ds->isEmpty()) {
    return true;
  }
  Inst inst(features);
  std::unique_ptr<StrataFFeatures> restriction(newStrataFFeatures(
      nullptr, newStrataFTerm(nullptr, newStrataFFactor(newStrataComparison(
                                           "self", "", kFeatureKindID_D, object_type_name,
                                           object_type_id, id_ds)))));
  std::string constraints = restriction->makeConstraints(this);
  if (!getInst(object_type_name, object_type_id, all_m_1, all_m_1, constraints, restriction.get(),
               features, "monads", 0, &inst)) {
    appendLocalError("StrataDB::getFeaturesExec: quering the DB. failed.\n");
    return false;
  }
  inst.setMonads(all_m_1);
  for (SkipListConstIterator it = inst.const_iterator(); it.hasNext();) {
    const InstObject* object = it.next();
    std::list<std::string> row(1, id_d2string(object->getID_D()));
    int32_t i = 0;
    for (const FeatureInfo& feature : features) {
      const StrataValue* value = object->getFeature(i++);
      row.push_back(isEnumerationKind(feature.getType())
                        ? value->getAsString(feature.getType(), m_pEnumConstCache.get())
                        : value->toString());
    }
    result.push_back(row);
  }
  return true;
}
