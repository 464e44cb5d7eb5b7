// The storage layer: the feature values of objects named by id_d, as rows of texts
// with enumeration constants by name, batch by batch of twenty of the id_ds asked.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stratadb_internal.h"
#include "stratos/storage/enum_const_cache.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_ffeatures.h"
#include "stratos/storage/string_list.h"

namespace {

// The rows come batch by batch, a batch being this many of the id_ds asked, in
// ascending order, whether or not they exist; each retrieval carries at most this
// many id_ds in its IN list.
constexpr size_t kBatchSize = 20;

// The place of id_ds among a set of them, counted from 0, for id_ds asked about in
// ascending order.
class PlaceInSet {
 public:
  explicit PlaceInSet(const SetOfMonads& set) : m_ranges(set.const_iterator()) {}

  // REQUIRES: id is in the set and not below the id_d asked about before.
  int64_t of(id_d id) {
    while (id > m_last) {
      m_before += static_cast<int64_t>(m_last) - m_first + 1;
      const MonadSetElement& range = m_ranges.next();
      m_first = range.first();
      m_last = range.last();
    }
    return m_before + (static_cast<int64_t>(id) - m_first);
  }

 private:
  SOMConstIterator m_ranges;
  id_d m_first = 0;
  id_d m_last = -1;  // of the range reached; none yet
  int64_t m_before = 0;  // the id_ds of the ranges before it
};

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
  // The existing id_ds not yet retrieved, each with its batch (its place among the
  // id_ds asked, by kBatchSize). A retrieval takes whole batches only, so that the
  // rows of a batch come from one and need only be ordered by batch.
  PlaceInSet place(id_ds);
  std::vector<std::pair<id_d, int64_t>> waiting;
  auto send = [&](size_t count) {
    IntegerList ids;
    for (size_t i = 0; i < count; ++i) {
      ids.append(waiting[i].first);
    }
    const bool had_rows = !result.empty();
    const auto last_before = had_rows ? std::prev(result.end()) : result.end();
    if (!getFeaturesExec(object_type_name, object_type_id, range_type, features, all_m_1, &ids,
                         result)) {
      appendLocalError("StrataDB::getFeatures: getting features. failed.\n");
      return false;
    }
    if (waiting[0].second != waiting[count - 1].second) {
      // The rows came by first monad and id_d; a stable sort by batch keeps that
      // order within each.
      auto batchOf = [&](const std::list<std::string>& row) {
        const id_d id = string2id_d(row.front());
        for (size_t i = 0; i < count; ++i) {
          if (waiting[i].first == id) {
            return waiting[i].second;
          }
        }
        return int64_t{0};
      };
      StringRows fetched;
      fetched.splice(fetched.end(), result, had_rows ? std::next(last_before) : result.begin(),
                     result.end());
      fetched.sort([&](const std::list<std::string>& a, const std::list<std::string>& b) {
        return batchOf(a) < batchOf(b);
      });
      result.splice(result.end(), fetched);
    }
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(count));
    return true;
  };
  const std::string head =
      "SELECT object_id_d\nFROM " + op.objectsTableName(object_type_name, true) + "\nWHERE ";
  auto read_piece = [&](const std::string& condition) {
    std::list<id_d> existing;
    if (!op.selectEachValue(head + condition + "\nORDER BY object_id_d", existing)) {
      return false;
    }
    for (id_d id : existing) {
      const int64_t batch = place.of(id) / static_cast<int64_t>(kBatchSize);
      if (waiting.size() == kBatchSize) {
        // The batch of the last id_d waiting goes on when this one belongs to it
        // too; the batches before it are whole.
        size_t whole = waiting.size();
        while (whole > 0 && waiting[whole - 1].second == batch) {
          --whole;
        }
        if (!send(whole > 0 ? whole : waiting.size())) {
          return false;
        }
      }
      waiting.emplace_back(id, batch);
    }
    return true;
  };
  return forEachIdCondition(id_ds, read_piece) && (waiting.empty() || send(waiting.size()));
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
