// The storage layer: retrieval of the objects of one object type into an Inst,
// by window (part_of, starts_in) and by overlap, with the feature plan that says
// which columns to select and the reading of one row's feature values.
//
// Every lookup a retrieval needs (range type, largest object length, string sets)
// runs before its SELECT opens; while the rows are read, FROM SET strings come
// from the string-set caches and no other statement runs.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include "conn.h"
#include "inst.h"
#include "stratadb.h"
#include "stratadb_sql.h"
#include "stratos_exception.h"
#include "string_list.h"
#include "string_set_cache.h"

struct StrataDB::FeaturePlan {
  std::string columns;
  std::vector<FEATURE_TYPE> types;
  std::vector<std::string> column_names;
  std::vector<StringSetCache*> caches;
  std::string from;
};

namespace {

constexpr FEATURE_TYPE kKindMask = 0xFF;
constexpr int kPartOf = 0;
constexpr int kStartsIn = 2;

bool isOwnMonads(const std::string& monad_set_feature) {
  return strcmp_nocase(monad_set_feature, "monads") == 0;
}

// Destroys count values built in place; their memory stays with the arena.
void destroyValues(StrataValue* values, int count) {
  for (int i = 0; i < count; ++i) {
    values[i].~StrataValue();
  }
}

// Room in the Inst's arena for one object followed by its values, taken at once.
struct ObjectRoom {
  void* object;
  StrataValue* values;  // null when there are none
};

ObjectRoom allocateObject(InstData* data, int count) {
  static_assert(sizeof(InstObject) % alignof(StrataValue) == 0,
                "the values must follow the object aligned");
  constexpr int32_t kAlignment = alignof(InstObject) > alignof(StrataValue)
                                     ? static_cast<int32_t>(alignof(InstObject))
                                     : static_cast<int32_t>(alignof(StrataValue));
  unsigned char* block = static_cast<unsigned char*>(data->getArena()->allocateAligned(
      static_cast<int32_t>(sizeof(InstObject) + count * sizeof(StrataValue)), kAlignment));
  return ObjectRoom{block, count > 0 ? reinterpret_cast<StrataValue*>(block + sizeof(InstObject))
                                     : nullptr};
}

// Builds the object in its room over its values, built already, and adds it. An
// object whose monads were read as a set keeps the set only when it has gaps. When
// this throws, the values and the set have been destroyed.
void addObject(InstData* data, const ObjectRoom& room, id_d id, monad_m first, monad_m last,
               std::unique_ptr<SetOfMonads>& som, int count) {
  bool gaps = false;
  if (som) {
    SOMConstIterator ranges = som->const_iterator();
    gaps = ranges.hasNext() && ranges.next().last() != last;
  }
  InstObject* object = nullptr;
  try {
    if (gaps) {
      object = new (room.object) InstObject(id, som.release(), room.values, count, false);
    } else {
      som.reset();
      object = new (room.object) InstObject(id, first, last, room.values, count);
    }
  } catch (...) {
    destroyValues(room.values, count);
    throw;
  }
  try {
    data->add(object, first, last);
  } catch (...) {
    object->~InstObject();
    throw;
  }
}

}  // namespace

bool StrataDB::addObjectOfRow(const std::string& place, InstData* data, int count,
                              eObjectRangeType range_type, int first_column,
                              const std::list<FeatureInfo>& features, const FeaturePlan& plan,
                              id_d id, monad_m first, monad_m last,
                              std::unique_ptr<SetOfMonads>& som) {
  ObjectRoom room = allocateObject(data, count);
  if (count > 0 && !getFeatureValues(count, range_type, first_column, features, plan.types,
                                     plan.column_names, plan.caches, room.values)) {
    appendAccessTupleFailed(place);
    return false;
  }
  addObject(data, room, id, first, last, som, count);
  return true;
}

// ---------------------------------------------------------------------------
// The feature plan and the values of one row

bool StrataDB::getFeatureVectors(const std::list<FeatureInfo>& features,
                                 const std::string& object_type_name, id_d object_type_id,
                                 eObjectRangeType range_type, std::string& columns,
                                 std::vector<FEATURE_TYPE>& types,
                                 std::vector<std::string>& column_names,
                                 std::vector<StringSetCache*>& caches, std::string& from) {
  static const std::string place = "StrataDB::getFeatureVectors";
  if (!requireIdentifier(place, object_type_name)) {
    return false;
  }
  column_names.resize(features.size());
  caches.resize(features.size(), nullptr);
  from = objectsTableName(object_type_name, true) + " OS";
  size_t k = 0;
  for (const FeatureInfo& feature : features) {
    std::string name = str_tolower(feature.getRetrievedFeatureName());
    FEATURE_TYPE type = feature.getRetrievedType();
    if (name == "self") {
      columns += ", OS.object_id_d";
      column_names[k] = "object_id_d";
    } else if (name == "monads") {
      switch (range_type) {
        case kSingleRangeObjects:
          columns += ", OS.first_monad, OS.last_monad";
          break;
        case kSingleMonadObjects:
          columns += ", OS.first_monad";
          break;
        case kMultipleRangeObjects:
          columns += ", OS.monads";
          break;
        default:
          STRATOS_THROW_AT(StratosException, "stratadb", 6263,
                           "Logic error: Stratos has been extended with objectRangeType " +
                               long2string(range_type) +
                               " without changing this part of the code.");
      }
      column_names[k] = "monads";
    } else {
      if (!requireIdentifier(place, name)) {
        return false;
      }
      columns += ", OS." + encodeFeatureName(name);
      column_names[k] = name;
      if (hasStringSetTable(type)) {
        if (!loadStringSetIntoCache(object_type_name, object_type_id, name)) {
          appendLocalError("StrataDB::getFeatureVectors: getting string set cache for " +
                           object_type_name + "." + name + " failed.\n");
          return false;
        }
        caches[k] = m_pStringSetCaches->getCache(object_type_id, encodeFeatureName(name));
      }
    }
    types.push_back(type);
    ++k;
  }
  return true;
}

bool StrataDB::getFeatureValues(int count, eObjectRangeType range_type, int first_column,
                                const std::list<FeatureInfo>& features,
                                const std::vector<FEATURE_TYPE>& types,
                                const std::vector<std::string>& column_names,
                                const std::vector<StringSetCache*>& caches,
                                StrataValue* values) {
  int column = first_column;
  int built = 0;
  std::string text;
  std::list<FeatureInfo>::const_iterator feature = features.begin();
  bool read = true;
  try {
    for (int k = 0; k < count && read; ++k, ++feature) {
      FEATURE_TYPE kind = types[k] & kKindMask;
      bool own_range = false;
      int32_t number = 0;
      if (kind == kFeatureKindInteger || kind == kFeatureKindID_D || kind == kFeatureKindEnum) {
        read = m_pConn->accessTuple(column, number);
        if (read) {
          new (&values[k]) StrataValue(
              kind == kFeatureKindInteger ? kEVInt : (kind == kFeatureKindID_D ? kEVID_D : kEVEnum),
              number);
        }
      } else if (kind == kFeatureKindString || kind == kFeatureKindASCII) {
        if ((types[k] & kFeatureFromSet) != 0 && caches[k] != nullptr) {
          // The column holds the string's id_d in its set.
          read = m_pConn->accessTuple(column, number);
          if (read) {
            const std::string* found = caches[k]->findString(number);
            if (found == nullptr) {
              appendLocalError("StrataDB::getFeatureValues: Getting string from set. failed.\n");
              destroyValues(values, built);
              return false;
            }
            new (&values[k]) StrataValue(*found);
          }
        } else {
          read = m_pConn->accessTuple(column, text);
          if (read) {
            new (&values[k]) StrataValue(text);
          }
        }
      } else if (kind == kFeatureKindListOfInteger || kind == kFeatureKindListOfID_D ||
                 kind == kFeatureKindListOfEnum) {
        read = m_pConn->accessTuple(column, text);
        if (read) {
          new (&values[k])
              StrataValue(kind == kFeatureKindListOfID_D ? kEVListOfID_D : kEVListOfInteger,
                          new IntegerList(text, " "));
        }
      } else if (kind == kFeatureKindSetOfMonads) {
        if (column_names[k] == "monads" && range_type != kMultipleRangeObjects) {
          monad_m first = 0;
          monad_m last = 0;
          read = m_pConn->accessTuple(column, first);
          if (read && range_type == kSingleMonadObjects) {
            last = first;
          } else if (read) {
            own_range = true;
            read = m_pConn->accessTuple(column + 1, last);
          }
          if (read) {
            new (&values[k]) StrataValue(SetOfMonads(first, last));
          }
        } else {
          read = m_pConn->accessTuple(column, text);
          if (read) {
            new (&values[k]) StrataValue(SetOfMonads(text));
          }
        }
      } else {
        STRATOS_THROW_AT(StratosException, "stratadb", 6450, "Unknown FEATURE_TYPE.");
      }
      if (!read) {
        break;
      }
      ++built;
      if (feature->getIsComputed() && !feature->getIsSelf()) {
        feature->changeIntoComputedValue(values[k]);
      }
      column += own_range ? 2 : 1;
    }
  } catch (...) {
    destroyValues(values, built);
    throw;
  }
  if (!read) {
    destroyValues(values, built);
    appendAccessTupleFailed("StrataDB::getFeatureValues");
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// getInst

bool StrataDB::getInst(const std::string& object_type_name, id_d object_type_id,
                       const SetOfMonads& substrate, const SetOfMonads& all_m,
                       const std::string& pre_query_string, StrataFFeatures*,
                       const std::list<FeatureInfo>& features,
                       const std::string& monad_set_feature, int monad_set_operation,
                       Inst* result) {
  if (!m_pConn) {
    return false;
  }
  eObjectRangeType range_type = kMultipleRangeObjects;
  if (!getOTObjectRangeType(object_type_name, range_type)) {
    appendLocalError("StrataDB::getInst: getting range type of object type " + object_type_name +
                     " failed.\n");
    return false;
  }
  return getInst(object_type_name, object_type_id, substrate.first(), substrate.last(), all_m,
                 pre_query_string, features, monad_set_feature, range_type,
                 monad_set_operation, result);
}

bool StrataDB::getInst(const std::string& object_type_name, id_d object_type_id, monad_m Sm,
                       monad_m Sn, const SetOfMonads& all_m, const std::string& pre_query_string,
                       const std::list<FeatureInfo>& features,
                       const std::string& monad_set_feature, eObjectRangeType range_type,
                       int monad_set_operation, Inst* result) {
  static const std::string place = "StrataDB::getInst";
  if (!m_pConn) {
    return false;
  }
  bool own = isOwnMonads(monad_set_feature);
  if (!own && !requireIdentifier(place, monad_set_feature)) {
    return false;
  }
  FeaturePlan plan;
  if (!getFeatureVectors(features, str_tolower(object_type_name), object_type_id, range_type,
                         plan.columns, plan.types, plan.column_names, plan.caches, plan.from)) {
    appendLocalError(place + ": getting feature vectors failed.\n");
    return false;
  }

  std::string column = own ? "first_monad" : "first_monad_" + encodeFeatureName(monad_set_feature);
  std::string monad_condition = "OS." + column + ">=" + long2string(Sm) + " AND OS." + column +
                                "<=" + long2string(Sn);

  // Without a monad condition the rows outside the window are dropped while reading.
  int64_t margin = (static_cast<int64_t>(all_m.last()) - all_m.first()) / 5;
  bool exact = Sm == all_m.first() && Sn == all_m.last();
  bool restrict = !(exact || (Sm <= all_m.first() + margin && Sn >= all_m.last() - margin));

  eObjectRangeType rt = kMultipleRangeObjects;
  if (!getOTObjectRangeType(object_type_name, rt)) {
    appendLocalError(place + ": getting range type of object type " + object_type_name +
                     " failed.\n");
    return false;
  }
  std::string monad_columns;
  if (!own) {
    monad_columns = "OS." + encodeFeatureName(monad_set_feature);
  } else if (rt == kSingleRangeObjects) {
    monad_columns = "OS.first_monad, OS.last_monad";
  } else if (rt == kSingleMonadObjects) {
    monad_columns = "OS.first_monad";
  } else {
    monad_columns = "OS.monads";
  }

  std::string sql = "SELECT OS.object_id_d, " + monad_columns + plan.columns + "\nFROM " +
                    plan.from + "\n";
  if (!pre_query_string.empty()) {
    sql += "WHERE  (" + pre_query_string + ")";
    if (restrict) {
      sql += " AND \n" + monad_condition;
    }
  } else if (restrict) {
    sql += "WHERE " + monad_condition;
  }

  if (!m_pConn->execSelect(sql)) {
    appendQueryFailed(place, sql);
    return false;
  }
  StatementFinalizer finalizer(this);
  const int count = static_cast<int>(features.size());
  const int first_column = own && rt == kSingleRangeObjects ? 3 : 2;
  const bool read_range = own && rt != kMultipleRangeObjects;
  const bool test = !restrict && !exact;
  InstData* data = result->getData();
  std::string text;
  try {
    bool more = m_pConn->hasRow();
    while (more) {
      id_d id = 0;
      monad_m first = 0;
      monad_m last = 0;
      std::unique_ptr<SetOfMonads> som;
      bool read = m_pConn->accessTuple(0, id);
      if (read && read_range) {
        read = m_pConn->accessTuple(1, first);
        if (read && rt == kSingleRangeObjects) {
          read = m_pConn->accessTuple(2, last);
        } else {
          last = first;
        }
      } else if (read) {
        read = m_pConn->accessTuple(1, text);
        if (read) {
          som.reset(new SetOfMonads(text));
          first = som->first();
          last = som->last();
        }
      }
      if (!read) {
        appendAccessTupleFailed(place);
        return false;
      }
      bool retain = true;
      if (test) {
        if (monad_set_operation == kPartOf) {
          retain = Sm <= first && last <= Sn;
        } else if (monad_set_operation == kStartsIn) {
          retain = Sm <= first && first <= Sn;
        } else {
          STRATOS_THROW_AT(StratosException, "stratadb", 7058,
                           "Unknown monad set operation in StrataDB::getInst.");
        }
      }
      if (retain && !addObjectOfRow(place, data, count, rt, first_column, features, plan, id,
                                    first, last, som)) {
        return false;
      }
      if (!m_pConn->getNextTuple(more)) {
        appendNextTupleFailed(place);
        return false;
      }
    }
  } catch (const StrataNULLValueException&) {
    appendNullValue(place);
    return false;
  }
  m_pConn->finalize();
  result->freeze();
  return true;
}

// ---------------------------------------------------------------------------
// Objects overlapping a substrate

bool StrataDB::getObjectsHavingMonadsIn(std::string object_type_name, id_d object_type_id,
                                        eObjectRangeType range_type,
                                        const SetOfMonads& substrate, const SetOfMonads& all_m,
                                        const std::string& pre_query_string, StrataFFeatures*,
                                        const std::list<FeatureInfo>& features,
                                        const std::string& monad_set_feature, Inst* result) {
  static const std::string place = "StrataDB::getObjectsHavingMonadsIn";
  if (!m_pConn) {
    return false;
  }
  if (!requireIdentifier(place, object_type_name) ||
      (!isOwnMonads(monad_set_feature) && !requireIdentifier(place, monad_set_feature))) {
    return false;
  }
  bool exists = false;
  id_d found_id = 0;
  eObjectRangeType found_range_type = kMultipleRangeObjects;
  eMonadUniqueness uniqueness = kNonUniqueMonads;
  if (!objectTypeExists(object_type_name, exists, found_id, found_range_type, uniqueness)) {
    return false;
  }
  bool own = isOwnMonads(monad_set_feature);
  if (own && range_type == kSingleMonadObjects && uniqueness == kUniqueFirstMonads) {
    return getObjectsHavingMonadsInFromSingleUniqueMonadOT(object_type_name, object_type_id,
                                                           substrate, pre_query_string,
                                                           features, result);
  }
  std::string name = object_type_name;
  str_tolower(name);
  int32_t largest = 1;
  if (own && !getLargestObjectLength(name, range_type, largest)) {
    appendLocalError(place + ": getting largest object length failed.\n");
    return false;
  }
  FeaturePlan plan;
  if (!getFeatureVectors(features, name, object_type_id, range_type, plan.columns, plan.types,
                         plan.column_names, plan.caches, plan.from)) {
    appendLocalError(place + ": getting feature vectors failed.\n");
    return false;
  }
  int64_t width = own ? std::max<int64_t>(1600, largest)
                      : static_cast<int64_t>(substrate.last()) - substrate.first() + 1;
  width = std::min<int64_t>(std::max<int64_t>(width, 1), INT32_MAX);
  FastSetOfMonads exact(substrate);
  FastSetOfMonads stretches = exact.fillGaps(static_cast<int32_t>(width));
  for (FastSOMConstIterator it = stretches.const_iterator(); it.hasNext();) {
    MonadSetElement stretch = it.next();
    if (!getObjectsHavingMonadsInStretch(object_type_name, object_type_id, range_type,
                                         stretch.first(), stretch.last(), exact, all_m,
                                         pre_query_string, features, plan, largest,
                                         monad_set_feature, result)) {
      result->freeze();
      return false;
    }
  }
  result->freeze();
  return true;
}

bool StrataDB::getObjectsHavingMonadsInStretch(
    const std::string& object_type_name, id_d object_type_id, eObjectRangeType range_type,
    monad_m first, monad_m last, const FastSetOfMonads& substrate, const SetOfMonads& all_m,
    const std::string& pre_query_string, const std::list<FeatureInfo>& features,
    const FeaturePlan& plan, int32_t largest_object_length, const std::string& monad_set_feature,
    Inst* result) {
  bool own = isOwnMonads(monad_set_feature);
  bool restrict = !own || first != all_m.first() || last != all_m.last();
  std::string head = makeObjectsHavingMonadsInHead(range_type, plan.columns, pre_query_string,
                                                   plan.from, restrict, monad_set_feature);
  std::string condition;
  if (!own) {
    condition = "(first_monad_" + encodeFeatureName(monad_set_feature) + "<=" +
                long2string(last) + ")";
  } else if (restrict) {
    int64_t lowest = std::max<int64_t>(static_cast<int64_t>(first) - largest_object_length + 1,
                                       all_m.first());
    condition = "(first_monad<=" + long2string(last) +
                " AND first_monad>=" + long2string(static_cast<int32_t>(lowest)) + ")";
  }
  if (!getObjectsHavingMonadsInExec(object_type_name, object_type_id, condition, head, substrate,
                                    range_type, features, plan, monad_set_feature, result)) {
    appendLocalError(
        "StrataDB::getObjectsHavingMonadsIn: StrataDB::getObjectsHavingMonadsInExec() failed.\n");
    return false;
  }
  return true;
}

std::string StrataDB::makeObjectsHavingMonadsInHead(eObjectRangeType range_type,
                                                    const std::string& columns,
                                                    const std::string& pre_query_string,
                                                    const std::string& from, bool more,
                                                    const std::string& monad_set_feature) {
  std::string head = "SELECT ";
  if (!isOwnMonads(monad_set_feature)) {
    head += "OS.object_id_d, OS." + encodeFeatureName(monad_set_feature);
  } else if (range_type == kSingleRangeObjects) {
    head += "OS.object_id_d, OS.first_monad, OS.last_monad";
  } else if (range_type == kSingleMonadObjects) {
    head += "OS.object_id_d, OS.first_monad";
  } else {
    head += "OS.object_id_d, OS.monads";
  }
  head += columns + "\nFROM " + from + "\n";
  if (more || !pre_query_string.empty()) {
    head += "WHERE ";
    if (!pre_query_string.empty()) {
      head += "(" + pre_query_string + ")";
      if (more) {
        head += " AND ";
      }
    }
  }
  return head;
}

bool StrataDB::getObjectsHavingMonadsInExec(const std::string&, id_d,
                                            const std::string& monad_condition,
                                            const std::string& head,
                                            const FastSetOfMonads& substrate,
                                            eObjectRangeType range_type,
                                            const std::list<FeatureInfo>& features,
                                            const FeaturePlan& plan,
                                            const std::string& monad_set_feature, Inst* result) {
  static const std::string place = "StrataDB::getObjectsHavingMonadsInExec";
  std::string sql = head + monad_condition;
  if (!m_pConn->execSelect(sql)) {
    appendQueryFailed(place, sql);
    return false;
  }
  StatementFinalizer finalizer(this);
  bool own = isOwnMonads(monad_set_feature);
  const int count = static_cast<int>(plan.column_names.size());
  const int first_column = own && range_type == kSingleRangeObjects ? 3 : 2;
  InstData* data = result->getData();
  std::string text;
  try {
    bool more = m_pConn->hasRow();
    while (more) {
      id_d id = 0;
      monad_m first = 0;
      monad_m last = 0;
      std::unique_ptr<SetOfMonads> som;
      bool pass = false;
      bool read = m_pConn->accessTuple(0, id);
      if (read && own && range_type == kSingleMonadObjects) {
        read = m_pConn->accessTuple(1, first);
        last = first;
        pass = read && substrate.isMemberOf(first);
      } else if (read && own && range_type == kSingleRangeObjects) {
        read = m_pConn->accessTuple(1, first) && m_pConn->accessTuple(2, last);
        pass = read && substrate.overlap(first, last);
      } else if (read) {
        read = m_pConn->accessTuple(1, text);
        if (read) {
          som.reset(new SetOfMonads(text));
          first = som->first();
          last = som->last();
          pass = overlap(*som, substrate);
        }
      }
      if (!read) {
        appendAccessTupleFailed(place);
        return false;
      }
      // An object longer than the recorded largest length can reach two stretches.
      if (pass && !data->getSkipList().exists(first, id) &&
          !addObjectOfRow(place, data, count, range_type, first_column, features, plan, id,
                          first, last, som)) {
        return false;
      }
      if (!m_pConn->getNextTuple(more)) {
        appendNextTupleFailed(place);
        return false;
      }
    }
  } catch (const StrataNULLValueException&) {
    appendNullValue(place);
    return false;
  }
  m_pConn->finalize();
  return true;
}

bool StrataDB::getObjectsHavingMonadsInFromSingleUniqueMonadOT(
    const std::string& object_type_name, id_d object_type_id, const SetOfMonads& substrate,
    const std::string& pre_query_string, const std::list<FeatureInfo>& features, Inst* result) {
  std::string name = str_tolower(object_type_name);
  FeaturePlan plan;
  if (!getFeatureVectors(features, name, object_type_id, kSingleMonadObjects, plan.columns,
                         plan.types, plan.column_names, plan.caches, plan.from)) {
    appendLocalError(
        "getObjectsHavingMonadsInFromSingleUniqueMonadOT: getting feature vectors failed.\n");
    return false;
  }
  std::string head = makeObjectsHavingMonadsInHead(kSingleMonadObjects, plan.columns,
                                                   pre_query_string, plan.from, true, "monads");
  for (SOMConstIterator it = substrate.const_iterator(); it.hasNext();) {
    const MonadSetElement& range = it.next();
    std::string condition =
        range.first() == range.last()
            ? "(first_monad=" + long2string(range.first()) + ")"
            : "(first_monad>=" + long2string(range.first()) +
                  " AND first_monad<=" + long2string(range.last()) + ")";
    if (!getObjectsHavingMonadsInFromSingleUniqueMonadExec(name, object_type_id, condition, head,
                                                           features, plan, result)) {
      return false;
    }
  }
  result->freeze();
  return true;
}

bool StrataDB::getObjectsHavingMonadsInFromSingleUniqueMonadExec(
    const std::string&, id_d, const std::string& monad_condition, const std::string& head,
    const std::list<FeatureInfo>& features, const FeaturePlan& plan, Inst* result) {
  static const std::string place = "StrataDB::getObjectsHavingMonadsInFromSingleUniqueMonadExec";
  std::string sql = head + monad_condition;
  if (!m_pConn->execSelect(sql)) {
    appendQueryFailed(place, sql);
    return false;
  }
  StatementFinalizer finalizer(this);
  const int count = static_cast<int>(plan.column_names.size());
  InstData* data = result->getData();
  try {
    bool more = m_pConn->hasRow();
    while (more) {
      id_d id = 0;
      monad_m monad = 0;
      if (!m_pConn->accessTuple(0, id) || !m_pConn->accessTuple(1, monad)) {
        appendAccessTupleFailed(place);
        return false;
      }
      std::unique_ptr<SetOfMonads> none;
      if (!addObjectOfRow(place, data, count, kSingleMonadObjects, 2, features, plan, id, monad,
                          monad, none)) {
        return false;
      }
      if (!m_pConn->getNextTuple(more)) {
        appendNextTupleFailed(place);
        return false;
      }
    }
  } catch (const StrataNULLValueException&) {
    appendNullValue(place);
    return false;
  }
  m_pConn->finalize();
  return true;
}
