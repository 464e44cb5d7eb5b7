// The clauses the query tree shares with the statements: written monad sets with
// their checks, the part of a class that carries one, and the chains of requested
// features of queries with their symbol and type stages.
#include <algorithm>
#include <utility>
#include <vector>

#include "sift_object.h"
#include "sift_slab_pool.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_chain.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_query_clauses.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/recycler.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

namespace {

const char kSource[] = "sift_helper_classes";

void appendError(SiftExecEnv* env, const std::string& text) { env->m_pError->appendError(text); }

std::string offendingRange(const SiftMonadSetElement* element) {
  return "The offending mse was " + long2string(element->first()) + "-" +
         long2string(element->last()) + ".\n";
}

// The record a request starts from, before the symbol stage resolves it.
FeatureInfo unresolvedRecord(const std::string& name, const std::string& parameter) {
  return FeatureInfo(name, parameter, 0, "0");
}

}  // namespace

namespace {

// A block of the slab pool (or, beyond its largest block, of the heap).
void* allocateBlock(size_t size) {
  // The size alone decides where a block comes from, so releaseBlock must be given the same size
  // or a block goes back to the wrong allocator.
  return size <= slab_pool::kLargestBlock ? slab_pool::allocate(size) : ::operator new(size);
}

void releaseBlock(void* block, size_t size) noexcept {
  if (size <= slab_pool::kLargestBlock) {
    slab_pool::release(block);
  } else {
    ::operator delete(block);
  }
}

// Freed nodes by size in steps of 16 bytes, up to 512 bytes; a few of each size
// are kept (a statement's tree holds a few dozen nodes).
Recycler& nodeRecycler() {
  // Built on the first call and shared by every PooledNode; releaseBlock is handed over as the
  // recycler's way of giving blocks back.
  static Recycler recycler(16, 512, 32, &releaseBlock);
  return recycler;
}

}  // namespace

// Tries a kept block first and falls back to a new one. The new block has the recycler's rounded
// size rather than the requested one.
void* PooledNode::operator new(size_t size) {
  Recycler& recycler = nodeRecycler();
  if (void* kept = recycler.take(size)) {
    return kept;
  }
  return allocateBlock(recycler.blockSize(size));  // any block of the size may be kept
}

// The size must be that of the complete object, so deleting a derived node through a base pointer
// needs a virtual destructor. When the recycler declines the block, it is released here under the
// same rounded size that operator new allocated.
void PooledNode::operator delete(void* block, size_t size) noexcept {
  if (block == nullptr) {
    return;
  }
  Recycler& recycler = nodeRecycler();
  if (!recycler.keep(block, size)) {
    releaseBlock(block, recycler.blockSize(size));
  }
}

// ---- Written monad sets ----

SiftMonadSetElement::SiftMonadSetElement(monad_m first, monad_m last, SiftMonadSetElement* next,
                                         bool is_head)
    : m_first(first), m_last(last), m_next(next), m_is_head(is_head) {}

SiftMonadSetElement::SiftMonadSetElement(monad_m monad, SiftMonadSetElement* next, bool is_head)
    : m_first(monad), m_last(monad), m_next(next), m_is_head(is_head) {}

// Only the element marked as head deletes the elements after it. The others leave m_next alone, so
// no element is deleted twice.
SiftMonadSetElement::~SiftMonadSetElement() {
  if (m_is_head) {
    deleteChainRest(m_next, &SiftMonadSetElement::m_next);
  }
}

// Sorts the caller's vector in place, by first monad and then by last: 7-9, 1-3, 2-5 becomes 1-3,
// 2-5, 7-9. The ranges are gathered in a separate set, which is moved into an empty out and
// otherwise merged with what out already holds.
void addRangesInOrder(std::vector<std::pair<monad_m, monad_m>>& ranges, SetOfMonads& out) {
  std::sort(ranges.begin(), ranges.end());
  SetOfMonads sorted;
  for (const std::pair<monad_m, monad_m>& range : ranges) {
    sorted.add(range.first, range.second);
  }
  if (out.isEmpty()) {
    out = std::move(sorted);
  } else {
    out.unionWith(sorted);
  }
}

// Covers the chain from this element to its end. A single reversed range fails the shortcut's test
// and goes through the loop below, like a longer chain.
void SiftMonadSetElement::addToSetOfMonads(SetOfMonads& out) const {
  if (m_next == nullptr && m_first <= m_last) {
    out.add(m_first, m_last);  // one range needs no sorting
    return;
  }
  std::vector<std::pair<monad_m, monad_m>> ranges;
  for (const SiftMonadSetElement* element = this; element != nullptr; element = element->m_next) {
    if (element->m_first > element->m_last) {
      // The call is made for the refusal itself. Valid ranges reach out only after the loop, so an
      // exception here leaves none of this chain's ranges in it.
      out.add(element->m_first, element->m_last);  // refused as ever, the set unchanged
    }
    ranges.emplace_back(element->m_first, element->m_last);
  }
  addRangesInOrder(ranges, out);
}

// Stops at the first range with an end below 1, so one bad range is reported per call; 0-5 fails
// on its first monad. An empty chain leaves ok as the caller set it.
void SiftMonadSetElement::weedPositive(const SiftMonadSetElement* elements, SiftExecEnv* env,
                                       bool& ok) {
  for (const SiftMonadSetElement* element = elements; element != nullptr;
       element = element->m_next) {
    if (element->m_first < 1 || element->m_last < 1) {
      ok = false;
      appendError(env, "All monads in a monad set must be positive (i.e., greater than or equal "
                       "to 1).\n");
      appendError(env, offendingRange(element));
      return;
    }
    ok = true;
  }
}

// Equal ends pass, so 5-5 is accepted while 7-3 is reported and ends the check. As in
// weedPositive, an empty chain does not touch ok.
void SiftMonadSetElement::weedMonotonic(const SiftMonadSetElement* elements, SiftExecEnv* env,
                                        bool& ok) {
  for (const SiftMonadSetElement* element = elements; element != nullptr;
       element = element->m_next) {
    ok = element->m_last >= element->m_first;
    if (!ok) {
      appendError(env, "Range in monad set must be monotonic (i.e., in 'A - B',\nB must be "
                       "greater than or equal to A).\n");
      appendError(env, offendingRange(element));
      return;
    }
  }
}

// The order check runs only while ok is true, so a chain that fails the positive check gets no
// second message. Without check_positive, the value of ok on entry decides whether anything is
// checked, so callers must initialise it.
void SiftMonadSetElement::weed(const SiftMonadSetElement* elements, SiftExecEnv* env,
                               bool check_positive, bool& ok) {
  if (check_positive) {
    weedPositive(elements, env, ok);
  }
  if (ok) {
    weedMonotonic(elements, env, ok);
  }
}

void ByMonads::weed(SiftExecEnv* env, bool& ok) {
  SiftMonadSetElement::weed(m_pElements.get(), env, true, ok);
}

// Unlike weed, this accepts zero and negative monads and checks only the order of the ends. An
// earlier failure in ok is kept.
void ByMonads::weedMonotonic(SiftExecEnv* env, bool& ok) {
  if (ok) {
    SiftMonadSetElement::weedMonotonic(m_pElements.get(), env, ok);
  }
}

// Fills m_monads, which getObjectIDDs reads, so it has to run first. Ranges are added to what the
// set already holds; with no written elements the set stays as it is.
bool ByMonads::monads(SiftExecEnv*, bool& ok) {
  if (m_pElements) {
    m_pElements->addToSetOfMonads(m_monads);
  }
  ok = true;
  return true;
}

// Appends to result without clearing it. A false return means the database call failed, and result
// is then unchanged.
bool ByMonads::getObjectIDDs(SiftExecEnv* env, const std::string& object_type_name,
                             eObjectRangeType range_type, std::list<id_d>& result) {
  Table objects;
  if (!env->m_pDB->getObjectsHavingMonadsIn(object_type_name, m_monads, range_type, objects)) {
    return false;
  }
  TableIterator it = objects.iterator();
  while (it.hasNext()) {
    // The object's id_d is read as text from column 3 of the current row, before the iterator
    // moves on.
    result.push_back(string2id_d(it.getColumn(3)));
    it.next();
  }
  return true;
}

// Takes over the chain. The first element must have been built with is_head true, or the elements
// after it are not deleted along with it.
ByMonads::ByMonads(SiftMonadSetElement* elements) : m_pElements(elements) {}

ByMonads::~ByMonads() = default;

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

// Copies one request without its successors. The strings are duplicated because each request owns
// its own, and the results of the symbol and type stages come along, so the copy does not need
// those stages again.
FeatureRequest::FeatureRequest(const FeatureRequest& other, OneItem)
    : m_next(nullptr), m_pName(new std::string(*other.m_pName)),
      m_pParameter(new std::string(*other.m_pParameter)), m_feature_info(other.m_feature_info),
      m_feature_type_code(other.m_feature_type_code), m_type(other.m_type),
      m_computed(other.m_computed), m_column_type(other.m_column_type),
      m_enum_name(other.m_enum_name), m_index(other.m_index),
      m_object_index(other.m_object_index), m_enum_constants(other.m_enum_constants),
      m_count(other.m_count) {}

// Copies the whole chain in its original order by appending at the tail. The delegated constructor
// has finished before the loop starts, so if a later allocation throws, the destructor still runs
// and frees the items linked so far.
FeatureRequest::FeatureRequest(const FeatureRequest& other) : FeatureRequest(other, OneItem()) {
  FeatureRequest* last = this;
  for (const FeatureRequest* item = other.m_next; item != nullptr; item = item->m_next) {
    last->m_next = new FeatureRequest(*item, OneItem());
    last = last->m_next;
  }
}

FeatureRequest::~FeatureRequest() { deleteChainRest(m_next, &FeatureRequest::m_next); }

// Numbers the chain consecutively from this item: first = 0 on three items gives 0, 1, 2. These
// are the slots later used in the matched object.
void FeatureRequest::setIndexes(int32_t first) {
  for (FeatureRequest* item = this; item != nullptr; item = item->m_next) {
    item->m_index = first++;
  }
}

// Counting begins after this item, so start has to account for it: on a chain of three, start = 1
// returns 3.
int32_t FeatureRequest::getChainLength(int32_t start) const {
  for (const FeatureRequest* item = m_next; item != nullptr; item = item->m_next) {
    ++start;
  }
  return start;
}

// Returns the index of the first request with this name, ignoring case. Parameters are not
// compared, so two requests for one feature with different parameters both resolve to the earlier
// one. The result is -1 if none matches, and also if the match has not been numbered yet.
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

// Needs the type stage to have run, since until then the column type is still the constructor's
// kTCString.
void FeatureRequest::addTableHeaders(Table* table) const {
  for (const FeatureRequest* item = this; item != nullptr; item = item->m_next) {
    table->appendHeader(*item->m_pName, item->m_column_type, item->m_enum_name);
  }
}

void FeatureRequest::weed(SiftExecEnv*, bool& ok) { ok = true; }

// Returning false means a database failure, while true with ok false means the query itself is
// wrong. The first problem ends the walk; items before it stay resolved and those after it stay
// untouched.
bool FeatureRequest::symbol(SiftExecEnv* env, id_d object_type_id, bool& ok) {
  StrataDB* db = env->m_pDB;
  for (FeatureRequest* item = this; item != nullptr; item = item->m_next) {
    const std::string& name = *item->m_pName;
    // Built only to learn the name to look up, which the record derives from the written name and
    // parameter. Messages keep the name as written.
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
    item->m_feature_type_code = code;
    // The stored record replaces the unresolved one. The item's type and computed flag are then
    // read from this record, not from the lookup's own outputs.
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
        // Maps a constant's value to its name; if two constants share a value, the later one in
        // the list wins.
        item->m_enum_constants[constant.getValue()] = constant.getName();
      }
    }
  }
  ok = true;
  return true;
}

// Works on m_type, so symbol must have succeeded first. The return value and ok divide database
// failures from query errors as they do there.
bool FeatureRequest::type(SiftExecEnv* env, bool& ok) {
  StrataDB* db = env->m_pDB;
  for (FeatureRequest* item = this; item != nullptr; item = item->m_next) {
    if (!db->featureTypeToTableColumnType(item->m_type, item->m_column_type, item->m_enum_name)) {
      // The storage layer answers false for a missing enumeration too; tell the two apart.
      bool exists = true;
      std::string enum_name;
      // The order of the tests matters: exists is meaningful only once enumExists has succeeded.
      // Any other failure falls through to the false return below.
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

// Registers the features with the object and remembers the position each one got.
// addValuesToMatchedObject finds its values by that position, so this must run before it and after
// symbol has set the type code.
void FeatureRequest::addToSiftObject(SiftExecEnv*, SiftObject* object) {
  for (FeatureRequest* item = this; item != nullptr; item = item->m_next) {
    const FeatureInfo record(*item->m_pName, *item->m_pParameter, item->m_feature_type_code, "");
    item->m_object_index = static_cast<uint16_t>(object->addFeature(record));
  }
}

// Two numberings meet here: m_object_index selects the value read from the object and m_index the
// slot written in the match. With 4 and 0, values[4] goes to slot 0. When all is false, only this
// item is handled.
void FeatureRequest::addValuesToMatchedObject(
    MatchedObject* mo, const std::vector<std::unique_ptr<StrataValue>>& values, bool all) {
  for (FeatureRequest* item = this; item != nullptr; item = all ? item->m_next : nullptr) {
    const StrataValue* value =
        item->m_object_index < values.size() ? values[item->m_object_index].get() : nullptr;
    // Reached for a position outside the vector, such as a request never registered with the
    // object, and for an empty entry. Values set for earlier items remain in the match.
    if (value == nullptr) {
      STRATOS_THROW(StratosException, kSource, "pOtherValue is 0");
    }
    mo->setStrataValue(item->m_index, *value);
  }
}

// Does the same for a stored object, reading the features straight from it; the bound is its own
// feature count.
void FeatureRequest::addValuesToMatchedObject(MatchedObject* mo, const InstObject& object,
                                              bool all) {
  for (FeatureRequest* item = this; item != nullptr; item = all ? item->m_next : nullptr) {
    const StrataValue* value = item->m_object_index < object.getFeatureCount()
                                   ? object.getFeature(item->m_object_index)
                                   : nullptr;
    if (value == nullptr) {
      STRATOS_THROW(StratosException, kSource, "pOtherValue is 0");
    }
    mo->setStrataValue(item->m_index, *value);
  }
}

// Copies the names and parameters, so the list stays with its owner, while the caller must delete
// the returned chain. An empty list gives a null pointer.
FeatureRequest* makeFeatureRequestChain(const FeatureListItem* items) {
  FeatureRequest* head = nullptr;
  for (const FeatureListItem* item = items; item != nullptr; item = item->getNext()) {
    // Prepending reverses the order: items a, b, c become the chain c, b, a.
    head = new FeatureRequest(new std::string(item->getName()),
                              new std::string(item->getParameter()), head);
  }
  if (head != nullptr) {
    // Numbering follows the reversed chain, so c gets index 0 and a gets 2.
    head->setIndexes(0);
  }
  return head;
}
