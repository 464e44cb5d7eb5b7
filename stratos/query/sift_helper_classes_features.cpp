// The feature tables of statements: FeatureEnv with its name table for object
// statements, and the chains of requested features of queries with their symbol
// and type stages.
#include "sift_object.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_chain.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_helper_classes.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

namespace {

// Requested features are resolved here from written names to types, positions and values. A
// request chain is built by makeFeatureRequestChain; symbol then looks each name up in the
// database, and type derives the table column from what symbol stored. Next, addToSiftObject
// enters each feature in the block's map and notes its position there, by which
// addValuesToMatchedObject later finds the value to copy. FeatureEnv serves object statements
// instead, with a hash table from name to index and two vectors that share that index.
const char kSource[] = "sift_helper_classes";

void appendError(SiftExecEnv* env, const std::string& text) { env->m_pError->appendError(text); }

// The record a request starts from, before the symbol stage resolves it.
FeatureInfo unresolvedRecord(const std::string& name, const std::string& parameter) {
  return FeatureInfo(name, parameter, 0, "0");
}

}  // namespace

// ---- StratosStringHashTable ----

StratosStringHashTable::StratosStringHashTable()
    : m_entry_count(0), m_buckets(kBucketCount, nullptr) {}

StratosStringHashTable::~StratosStringHashTable() { clear(); }

// The first entry for a key wins: a second one returns false and leaves the stored value as it
// was. Keys are compared exactly, so names that differ in case are separate entries, unlike the
// lookups in a request chain.
bool StratosStringHashTable::addEntry(const std::string& key, int32_t value) {
  // A reference to the bucket's head pointer, so that the assignment below links the new entry
  // into the table itself.
  Entry*& head = m_buckets[hash_string(key, kBucketCount)];
  for (const Entry* entry = head; entry != nullptr; entry = entry->next) {
    if (entry->key == key) {
      return false;
    }
  }
  head = new Entry{key, value, head};
  ++m_entry_count;
  return true;
}

bool StratosStringHashTable::find(const std::string& key, int32_t& value) const {
  for (const Entry* entry = m_buckets[hash_string(key, kBucketCount)]; entry != nullptr;
       entry = entry->next) {
    if (entry->key == key) {
      value = entry->value;
      return true;
    }
  }
  return false;
}

// Leaves every bucket null, so the table can be filled again, as FeatureEnv::reset needs, or
// cleared once more by the destructor.
void StratosStringHashTable::clear() {
  for (Entry*& head : m_buckets) {
    Entry* entry = head;
    while (entry != nullptr) {
      Entry* next = entry->next;
      delete entry;
      entry = next;
    }
    head = nullptr;
  }
  m_entry_count = 0;
}

// ---- FeatureEnv ----

FeatureEnv::FeatureEnv() = default;

FeatureEnv::~FeatureEnv() = default;

// Drops all names, types and records, so pointers and references handed out earlier must no longer
// be used. A count below 1 leaves both vectors empty, and the index lookups then throw for every
// index.
void FeatureEnv::reset(int32_t count) {
  m_names.clear();
  m_types.clear();
  m_infos.clear();
  if (count >= 1) {
    m_types.resize(static_cast<size_t>(count));
    m_infos.assign(static_cast<size_t>(count), FeatureInfo("", "", 0, ""));
  }
}

// REQUIRES: reset was called with a count above index (reset(3) admits 0 to 2), as at() throws
// otherwise. The environment takes ownership of type.
void FeatureEnv::addFeature(int32_t index, const FeatureInfo& info, SiftType* type) {
  m_names.addEntry(info.getHumanReadableFeatureName(), index);
  m_types.at(static_cast<size_t>(index)).reset(type);
  m_infos.at(static_cast<size_t>(index)) = info;
}

// Gives -1 for an unknown name. Test for it before passing the result on, as findSiftType and
// getFeatureInfoConstRef throw on a negative index.
int32_t FeatureEnv::findFeatureIndex(const std::string& name) const {
  int32_t index = -1;
  return m_names.find(name, index) ? index : -1;
}

// The type stays owned by the environment. The result is null for an index that reset made room
// for but addFeature has not filled.
SiftType* FeatureEnv::findSiftType(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_types.size()) {
    STRATOS_THROW(StratosException, kSource,
                  "Error in FeatureEnv::findSiftType(" + long2string(index) +
                      "): Index out of range (" +
                      long2string(static_cast<int32_t>(m_types.size())) + ").");
  }
  return m_types[static_cast<size_t>(index)].get();
}

const FeatureInfo& FeatureEnv::getFeatureInfoConstRef(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_infos.size()) {
    STRATOS_THROW(StratosException, kSource,
                  "Error in FeatureEnv::getFeatureInfoConstRef(" + long2string(index) +
                      "): Index out of range (" +
                      long2string(static_cast<int32_t>(m_infos.size())) + ").");
  }
  return m_infos[static_cast<size_t>(index)];
}

// ---- FeatureListItem ----

FeatureListItem::FeatureListItem(std::string* name, std::string* parameter, FeatureListItem* next)
    : m_next(next), m_pName(name), m_pParameter(parameter) {}

FeatureListItem::~FeatureListItem() { deleteChainRest(m_next, &FeatureListItem::m_next); }

// ---- FeatureRequest ----

FeatureRequest::FeatureRequest(std::string* name, std::string* parameter, FeatureRequest* next)
    : m_next(next), m_pName(name),
      m_pParameter(parameter != nullptr ? parameter : new std::string()),
      m_feature_info(unresolvedRecord(*m_pName, *m_pParameter)), m_feature_type_code(0),
      m_type(0), m_computed(false), m_column_type(kTCString), m_index(-1),
      m_object_index(kNoObjectIndex), m_count(-1) {}

// Copies one item with its own strings and no successor; the copy constructor below links such
// items into a chain.
FeatureRequest::FeatureRequest(const FeatureRequest& other, OneItem)
    : m_next(nullptr), m_pName(new std::string(*other.m_pName)),
      m_pParameter(new std::string(*other.m_pParameter)), m_feature_info(other.m_feature_info),
      m_feature_type_code(other.m_feature_type_code), m_type(other.m_type),
      m_computed(other.m_computed), m_column_type(other.m_column_type),
      m_enum_name(other.m_enum_name), m_index(other.m_index),
      m_object_index(other.m_object_index), m_enum_constants(other.m_enum_constants),
      m_count(other.m_count) {}

// Copies the whole chain in order, with a loop rather than recursion, so that its length does not
// cost stack depth. Indexes and resolved types are copied too, so a copy made after the symbol
// stage need not go through it again.
FeatureRequest::FeatureRequest(const FeatureRequest& other) : FeatureRequest(other, OneItem()) {
  FeatureRequest* last = this;
  for (const FeatureRequest* item = other.m_next; item != nullptr; item = item->m_next) {
    last->m_next = new FeatureRequest(*item, OneItem());
    last = last->m_next;
  }
}

FeatureRequest::~FeatureRequest() { deleteChainRest(m_next, &FeatureRequest::m_next); }

// Numbers the items in chain order: setIndexes(0) on three items gives 0, 1 and 2.
void FeatureRequest::setIndexes(int32_t first) {
  for (FeatureRequest* item = this; item != nullptr; item = item->m_next) {
    item->m_index = first++;
  }
}

// Counts only the items after this one on top of start: for a chain of three, start 1 gives 3 and
// start 0 gives 2.
int32_t FeatureRequest::getChainLength(int32_t start) const {
  for (const FeatureRequest* item = m_next; item != nullptr; item = item->m_next) {
    ++start;
  }
  return start;
}

// Returns the stored index of the first item with that name, not its place in the chain. Only the
// name is compared, without the parameter. The result is -1 for an unknown name and also for an
// item not yet numbered.
int32_t FeatureRequest::getIndexOfFeature(const std::string& name) const {
  for (const FeatureRequest* item = this; item != nullptr; item = item->m_next) {
    if (strcmp_nocase(*item->m_pName, name) == 0) {
      return item->m_index;
    }
  }
  return -1;
}

void FeatureRequest::getFeatureInfos(std::list<FeatureInfo>& out) const {
  for (const FeatureRequest* item = this; item != nullptr; item = item->m_next) {
    out.push_back(item->m_feature_info);
  }
}

void FeatureRequest::getHumanReadableNames(std::vector<std::string>& out) const {
  for (const FeatureRequest* item = this; item != nullptr; item = item->m_next) {
    out.push_back(item->getHumanReadableName());
  }
}

// REQUIRES: the type stage is done, since an item built from a name holds kTCString as its column
// type until then.
void FeatureRequest::addTableHeaders(Table* table) const {
  for (const FeatureRequest* item = this; item != nullptr; item = item->m_next) {
    table->appendHeader(*item->m_pName, item->m_column_type, item->m_enum_name);
  }
}

void FeatureRequest::weed(SiftExecEnv*, bool& ok) { ok = true; }

// Two kinds of failure are kept apart: false means the database failed, while true with ok false
// means the query names a feature that does not exist. The walk stops at the first failure, with
// the items before it already resolved.
bool FeatureRequest::symbol(SiftExecEnv* env, id_d object_type_id, bool& ok) {
  StrataDB* db = env->m_pDB;
  for (FeatureRequest* item = this; item != nullptr; item = item->m_next) {
    const std::string& name = *item->m_pName;
    const FeatureInfo asked = unresolvedRecord(name, *item->m_pParameter);
    bool exists = false;
    FEATURE_TYPE code = 0;
    std::string default_value;
    bool computed = false;
    if (!db->featureExists(asked.getRetrievedFeatureName(), object_type_id, exists, code,
                           default_value, computed)) {
      appendError(env, "Feature '" + name + "' caused\na DB error during symbol checking.\n");
      return false;
    }
    if (!exists) {
      appendError(env, "Feature '" + name + "' does not exist for the given object type.\n");
      ok = false;
      return true;
    }
    // The code is kept as the database gave it, because addToSiftObject builds its record from it,
    // while the type stage reads m_type, taken from the resolved record.
    item->m_feature_type_code = code;
    item->m_feature_info = FeatureInfo(name, *item->m_pParameter, code, default_value);
    item->m_type = item->m_feature_info.getType();
    item->m_computed = item->m_feature_info.getIsComputed();
    if (isEnumerationKind(code)) {
      std::list<EnumConstInfo> constants;
      if (!db->getEnumConstants(code, constants)) {
        appendError(env, "Could not get enumeration constants from feature.\n");
        return false;
      }
      for (const EnumConstInfo& constant : constants) {
        // Keyed by value, so of two constants with the same value the one listed last gives the
        // name.
        item->m_enum_constants[constant.getValue()] = constant.getName();
      }
    }
  }
  ok = true;
  return true;
}

// REQUIRES: symbol has succeeded, as it sets m_type. The return value and ok are used as in
// symbol.
bool FeatureRequest::type(SiftExecEnv* env, bool& ok) {
  StrataDB* db = env->m_pDB;
  for (FeatureRequest* item = this; item != nullptr; item = item->m_next) {
    if (!db->featureTypeToTableColumnType(item->m_type, item->m_column_type, item->m_enum_name)) {
      // The storage layer answers false for a missing enumeration too; tell the two apart.
      bool exists = true;
      std::string enum_name;
      // Only a successful lookup that finds no enumeration counts as a query error. For a type of
      // another kind, a failed lookup or an enumeration that exists, false is returned below as a
      // database failure.
      if (isEnumerationKind(item->m_type) && db->enumExists(item->m_type, exists, enum_name) &&
          !exists) {
        appendError(env, "Enumeration does not exist for the given object type.\n");
        ok = false;
        return true;
      }
      return false;
    }
  }
  ok = true;
  return true;
}

// Features with the same readable name share one place in the object, so two requests for one
// feature get the same m_object_index but keep their own m_index.
void FeatureRequest::addToSiftObject(SiftExecEnv*, SiftObject* object) {
  for (FeatureRequest* item = this; item != nullptr; item = item->m_next) {
    const FeatureInfo record(*item->m_pName, *item->m_pParameter, item->m_feature_type_code, "");
    object->addFeature(record);
    item->m_object_index =
        static_cast<uint16_t>(object->getFeatureIndex(record.getHumanReadableFeatureName()));
  }
}

// Reads by m_object_index and writes by m_index: a request with object index 2 and index 0 copies
// values[2] to index 0 of mo. With all false only this item is handled. A position beyond values
// or an empty slot throws.
void FeatureRequest::addValuesToMatchedObject(
    MatchedObject* mo, const std::vector<std::unique_ptr<StrataValue>>& values, bool all) {
  for (FeatureRequest* item = this; item != nullptr; item = all ? item->m_next : nullptr) {
    const StrataValue* value =
        item->m_object_index < values.size() ? values[item->m_object_index].get() : nullptr;
    if (value == nullptr) {
      STRATOS_THROW(StratosException, kSource, "pOtherValue is 0");
    }
    // A copy is handed over, as values keeps its own and SiftObject::setObject overwrites such
    // values in place for the next object.
    mo->addStrataValue(item->m_index, new StrataValue(*value));
  }
}

// Each item is put in front of the last, so the chain runs in reverse: items a, b, c give c, b, a
// with indexes 0, 1, 2. The caller owns the result, which is null for no items.
FeatureRequest* makeFeatureRequestChain(const FeatureListItem* items) {
  FeatureRequest* head = nullptr;
  for (const FeatureListItem* item = items; item != nullptr; item = item->getNext()) {
    head = new FeatureRequest(new std::string(item->getName()),
                              new std::string(item->getParameter()), head);
  }
  if (head != nullptr) {
    head->setIndexes(0);
  }
  return head;
}
