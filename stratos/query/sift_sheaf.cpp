// Sheaves, straws and matched objects: construction, deep copies, the straw-list
// operations of the retrieval, and feature values as text.
#include "stratos/query/sift_sheaf.h"

#include <algorithm>
#include <cstddef>
#include <new>

#include "sift_slab_pool.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_query.h"
#include "stratos/query/sift_query_clauses.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/string_func.h"
#include "stratos/storage/string_list.h"

namespace {

const char kSource[] = "sift_sheaf";

}  // namespace

bool isListKind(FEATURE_TYPE type) {
  const FEATURE_TYPE kind = featureKind(type);
  return kind == kFeatureKindListOfInteger || kind == kFeatureKindListOfID_D ||
         kind == kFeatureKindListOfEnum;
}

// ---- Memory ----

static_assert(alignof(MatchedObject) <= slab_pool::kBlockAlignment &&
                  alignof(Straw) <= slab_pool::kBlockAlignment &&
                  alignof(StrawList) <= slab_pool::kBlockAlignment &&
                  alignof(Sheaf) <= slab_pool::kBlockAlignment &&
                  alignof(StrataValue) <= slab_pool::kBlockAlignment,
              "the sheaf's objects and their values fit the alignment of the slab pool's blocks");
void* MatchedObject::operator new(size_t size) { return slab_pool::allocate(size); }
void MatchedObject::operator delete(void* block) noexcept { slab_pool::release(block); }
void* Straw::operator new(size_t size) { return slab_pool::allocate(size); }
void Straw::operator delete(void* block) noexcept { slab_pool::release(block); }
void* StrawList::operator new(size_t size) { return slab_pool::allocate(size); }
void StrawList::operator delete(void* block) noexcept { slab_pool::release(block); }
void* Sheaf::operator new(size_t size) { return slab_pool::allocate(size); }
void Sheaf::operator delete(void* block) noexcept { slab_pool::release(block); }

// ---- MatchedObject ----

// The slots of one matched object's values in one block: the header, the values in
// place, and a flag per slot for whether it holds a value. Blocks that fit come from
// the slabs of query results, larger ones from the heap; or the slots lie in the
// matched object's own block, after it.
struct MatchedObject::ValueSlots {
  enum Where : int32_t { kOnSlab, kOnHeap, kAfterObject };

  int32_t count;
  Where where;

  static constexpr size_t kValuesAt =
      (sizeof(int64_t) * 2 + alignof(StrataValue) - 1) / alignof(StrataValue) *
      alignof(StrataValue);

  StrataValue* values() {
    return reinterpret_cast<StrataValue*>(reinterpret_cast<char*>(this) + kValuesAt);
  }
  bool* held() { return reinterpret_cast<bool*>(values() + count); }

  static size_t sizeFor(int32_t count) {
    static_assert(sizeof(ValueSlots) <= kValuesAt, "the values lie after the header");
    return kValuesAt + static_cast<size_t>(count) * (sizeof(StrataValue) + 1);
  }

  // Empty slots in memory of sizeFor(count) bytes.
  static ValueSlots* makeIn(void* memory, int32_t count, Where where) {
    ValueSlots* slots = new (memory) ValueSlots{count, where};
    std::fill_n(slots->held(), count, false);
    return slots;
  }

  static ValueSlots* make(int32_t count) {
    const size_t size = sizeFor(count);
    const bool on_heap = size > slab_pool::kLargestBlock;
    void* memory = on_heap ? ::operator new(size) : slab_pool::allocate(size);
    return makeIn(memory, count, on_heap ? kOnHeap : kOnSlab);
  }

  // Destroys the values held and frees the block (unless it is the object's).
  static void destroy(ValueSlots* slots) {
    for (int32_t i = 0; i < slots->count; ++i) {
      if (slots->held()[i]) {
        slots->values()[i].~StrataValue();
      }
    }
    if (slots->where == kOnHeap) {
      ::operator delete(slots);
    } else if (slots->where == kOnSlab) {
      slab_pool::release(slots);
    }
  }
};

// The slots after the matched object, where ValueSlots' alignment holds.
constexpr size_t kSlotsAfterObject =
    (sizeof(MatchedObject) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
    alignof(std::max_align_t);

MatchedObject* MatchedObject::withValueSlots(id_d id, monad_m first, monad_m last, Sheaf* inner,
                                             ObjectBlockBase* block) {
  const int32_t count =
      block != nullptr ? static_cast<int32_t>(block->getFeatureRequests().size()) : 0;
  const size_t size = kSlotsAfterObject + ValueSlots::sizeFor(count);
  if (count == 0 || size > slab_pool::kLargestBlock) {
    return new MatchedObject(id, first, last, inner, block);
  }
  void* memory = slab_pool::allocate(size);
  MatchedObject* mo = nullptr;
  try {
    mo = ::new (memory) MatchedObject(id, first, last, inner, block);
  } catch (...) {
    slab_pool::release(memory);
    throw;
  }
  mo->m_pValues = ValueSlots::makeIn(static_cast<char*>(memory) + kSlotsAfterObject, count,
                                     ValueSlots::kAfterObject);
  return mo;
}

namespace {

// Sets first and last (negative for the set form) from monads; the set form keeps a
// copy of the set in owned.
void storeMonads(const SetOfMonads& monads, monad_m& first, monad_m& last,
                 std::unique_ptr<SetOfMonads>& owned) {
  if (monads.isEmpty()) {
    STRATOS_THROW(StratosException, kSource, "A matched object needs at least one monad.");
  }
  first = monads.first();
  if (monads.const_iterator().current().last() == monads.last()) {
    last = monads.last();
  } else {
    last = -monads.last();
    owned.reset(new SetOfMonads(monads));
  }
}

}  // namespace

MatchedObject::MatchedObject(id_d id, const SetOfMonads& monads, Sheaf* inner,
                             ObjectBlockBase* block)
    : m_link{this, nullptr}, m_pSheaf(inner), m_pObjectBlock(block), m_first(0), m_last(0),
      m_code(id),
      m_pInstObject(nullptr) {
  storeMonads(monads, m_first, m_last, m_pMonads);
}

MatchedObject::MatchedObject(id_d id, monad_m first, monad_m last, Sheaf* inner,
                             ObjectBlockBase* block)
    : m_link{this, nullptr}, m_pSheaf(inner), m_pObjectBlock(block), m_first(first),
      m_last(last), m_code(id),
      m_pInstObject(nullptr) {
  if (first > last || last < 0) {
    delete inner;
    m_pSheaf = nullptr;
    STRATOS_THROW(StratosException, kSource, "A matched object needs at least one monad.");
  }
}

MatchedObject::MatchedObject(const SetOfMonads& monads, ObjectBlockBase* gap_block,
                             bool retrieved, bool focus, Sheaf* inner)
    : m_link{this, nullptr}, m_pSheaf(inner), m_pObjectBlock(gap_block), m_first(0), m_last(0),
      m_code(focus ? kMOGapFocus : retrieved ? kMOGapRetrieved : kMOGap),
      m_pInstObject(nullptr) {
  storeMonads(monads, m_first, m_last, m_pMonads);
}

MatchedObject::MatchedObject(monad_m m)
    : m_link{this, nullptr}, m_pSheaf(nullptr), m_pObjectBlock(nullptr), m_first(m), m_last(m),
      m_code(kMOEmpty),
      m_pInstObject(nullptr) {}

MatchedObject::MatchedObject(const InstObject& object, ObjectBlockBase* block)
    : m_link{this, nullptr}, m_pSheaf(nullptr), m_pObjectBlock(block), m_first(object.first()),
      m_last(object.last()),
      m_code(static_cast<int64_t>(kMOFromInstObject) - object.getID_D()), m_pInstObject(&object) {
  if (!object.isSingleRange()) {
    m_pMonads.reset(new SetOfMonads());
    object.getMonads(*m_pMonads);
    m_last = -m_last;
  }
}

MatchedObject::MatchedObject(const MatchedObject& other)
    : m_link{this, nullptr},
      m_pSheaf(other.m_pSheaf != nullptr ? new Sheaf(*other.m_pSheaf) : nullptr),
      m_pObjectBlock(other.m_pObjectBlock), m_first(other.m_first), m_last(other.m_last),
      m_pMonads(other.m_pMonads ? new SetOfMonads(*other.m_pMonads) : nullptr),
      m_code(other.m_code),
      m_pInstObject(other.isFromInstObject() ? other.m_pInstObject : nullptr) {
  if (other.isFromInstObject() || other.m_pValues == nullptr) {
    return;
  }
  try {
    for (int32_t i = 0; i < other.m_pValues->count; ++i) {
      if (other.m_pValues->held()[i]) {
        const StrataValue& value = other.m_pValues->values()[i];
        if (value.getKind() == kEVString && value.ownsNothing()) {
          shareStrataValue(i, value);
        } else {
          setStrataValue(i, value);
        }
      }
    }
  } catch (...) {
    if (m_pValues != nullptr) {
      ValueSlots::destroy(m_pValues);
    }
    delete m_pSheaf;
    throw;
  }
}

MatchedObject::~MatchedObject() {
  delete m_pSheaf;
  if (!isFromInstObject() && m_pValues != nullptr) {
    ValueSlots::destroy(m_pValues);
  }
}

id_d MatchedObject::getID_D() const {
  if (m_code >= 0) {
    return static_cast<id_d>(m_code);
  }
  return isFromInstObject() ? static_cast<id_d>(kMOFromInstObject - m_code) : NIL;
}

SetOfMonads MatchedObject::getMonads() const {
  return m_pMonads ? *m_pMonads : SetOfMonads(m_first, m_last);
}

bool MatchedObject::getRetrieved() const {
  if (isGapOrEmpty()) {
    return m_code == kMOGapRetrieved || m_code == kMOGapFocus;
  }
  return m_pObjectBlock->getRetrieval() != kNoRetrieve;
}

bool MatchedObject::getFocus() const {
  if (isGapOrEmpty()) {
    return m_code == kMOGapFocus;
  }
  return m_pObjectBlock->getRetrieval() == kRetrieveFocus;
}

std::string MatchedObject::getObjectTypeName() const {
  return isGapOrEmpty() ? "pow_m" : m_pObjectBlock->getObjectTypeName();
}

std::string MatchedObject::getMarks() const {
  return m_code == kMOEmpty ? std::string() : m_pObjectBlock->getMark();
}

bool MatchedObject::sheafIsEmpty() const { return m_pSheaf == nullptr || !m_pSheaf->hasStraws(); }

Sheaf* MatchedObject::releaseSheaf() {
  Sheaf* sheaf = m_pSheaf;
  m_pSheaf = nullptr;
  return sheaf;
}

void MatchedObject::prepareSlot(int32_t index) {
  if (isFromInstObject()) {
    STRATOS_THROW(StratosException, kSource,
                  "MatchedObject::addStrataValue called even though m_values is a const "
                  "InstObject*.  You cannot do this!");
  }
  if (m_pValues == nullptr) {
    if (m_pObjectBlock == nullptr) {
      STRATOS_THROW(StratosException, kSource, "pObjectBlock was 0");
    }
    // One slot per feature request: those of the GET clause, which are printed, and
    // those the symbol stage adds for object reference usages that read this block.
    m_pValues =
        ValueSlots::make(static_cast<int32_t>(m_pObjectBlock->getFeatureRequests().size()));
  }
  if (index < 0 || index >= m_pValues->count) {
    STRATOS_THROW(StratosException, kSource,
                  "MatchedObject::addStrataValue: index " + long2string(index) +
                      " out of range.");
  }
  if (m_pValues->held()[index]) {
    m_pValues->held()[index] = false;
    m_pValues->values()[index].~StrataValue();
  }
}

void MatchedObject::addStrataValue(int32_t index, StrataValue* value) {
  std::unique_ptr<StrataValue> owned(value);
  setStrataValue(index, *owned);
}

void MatchedObject::setStrataValue(int32_t index, const StrataValue& value) {
  prepareSlot(index);
  new (m_pValues->values() + index) StrataValue(value);
  m_pValues->held()[index] = true;
}

void MatchedObject::shareStrataValue(int32_t index, const StrataValue& value) {
  if (value.getKind() != kEVString || !value.ownsNothing()) {
    STRATOS_THROW(StratosException, kSource,
                  "MatchedObject::shareStrataValue: the value owns what it holds.");
  }
  prepareSlot(index);
  new (m_pValues->values() + index) StrataValue(StrataValue::SharedText(), &value.getString());
  m_pValues->held()[index] = true;
}

StrataValue* MatchedObject::getStrataValue(int32_t index) const {
  if (index < 0) {
    return nullptr;
  }
  if (isFromInstObject()) {
    return index < m_pInstObject->getFeatureCount() ? m_pInstObject->getFeature(index) : nullptr;
  }
  if (m_pValues == nullptr || index >= m_pValues->count || !m_pValues->held()[index]) {
    return nullptr;
  }
  return m_pValues->values() + index;
}

bool MatchedObject::hasValues() const {
  return !isGapOrEmpty() && (isFromInstObject() || m_pValues != nullptr);
}

int32_t MatchedObject::featureCount() const {
  return m_pObjectBlock != nullptr ? m_pObjectBlock->getRequestedFeatureCount() : 0;
}

std::string MatchedObject::getFeatureAsString(int32_t index) const {
  const StrataValue* value = getStrataValue(index);
  if (value == nullptr) {
    // The whole text, without the usual class, source and line.
    throw StratosException("MatchedObject::getFeatureAsString: index out of range");
  }
  switch (value->getKind()) {
    case kEVInt:
      return long2string(value->getInt());
    case kEVEnum: {
      const std::map<int32_t, std::string>& names =
          m_pObjectBlock->getFeatureRetrievalFeature(index)->getEnumConstants();
      auto name = names.find(value->getInt());
      return name != names.end() ? name->second : std::string();
    }
    case kEVID_D:
      return id_d2string(value->getInt());
    case kEVString:
      return value->getString();
    case kEVListOfInteger: {
      const FeatureRequest* request = m_pObjectBlock->getFeatureRetrievalFeature(index);
      const bool constants = featureKind(request->getType()) == kFeatureKindListOfEnum;
      std::string text = "(";
      bool first = true;
      if (const IntegerList* list = value->getIntegerList()) {
        for (ParserListConstIterator<int32_t> it = list->const_iterator(); it.hasNext();) {
          const int32_t element = it.next();
          if (!first) {
            text += ",";
          }
          first = false;
          if (constants) {
            auto name = request->getEnumConstants().find(element);
            text += name != request->getEnumConstants().end() ? name->second : std::string();
          } else {
            text += long2string(element);
          }
        }
      }
      return text + ")";
    }
    case kEVListOfID_D: {
      const IntegerList* list = value->getIntegerList();
      return "(" + (list != nullptr ? list->getDelimitedString(",") : std::string()) + ")";
    }
    case kEVSetOfMonads:
      return value->getSOM().toString();
    default:
      STRATOS_THROW(StratosException, kSource, "getFeatureAsString: Unknown StrataValue kind.");
  }
}

// ---- Straws ----

void MatchedObjectList::clear(bool delete_objects) {
  if (delete_objects) {
    LList<MatchedObject>::clear();
    return;
  }
  head = tail = nullptr;
}

Straw::Straw() : m_link{this, nullptr}, m_last(0) {}

Straw::Straw(const Straw& other) : m_link{this, nullptr}, m_last(other.m_last) {
  for (LListConstIterator<MatchedObject> it = other.const_iterator(); it.hasNext();) {
    m_list.append(new MatchedObject(*it.next()));
  }
}

Straw::~Straw() = default;

void Straw::append(MatchedObject* mo) {
  m_list.append(mo);
  if (mo->getLast() > m_last) {
    m_last = mo->getLast();
  }
}

void Straw::prepend(const Straw& other) {
  MatchedObjectList copies;
  for (LListConstIterator<MatchedObject> it = other.const_iterator(); it.hasNext();) {
    copies.append(new MatchedObject(*it.next()));
  }
  if (copies.isEmpty()) {
    return;
  }
  copies.tail->next = m_list.head;
  if (m_list.tail == nullptr) {
    m_list.tail = copies.tail;
  }
  m_list.head = copies.head;
  copies.head = copies.tail = nullptr;
}

bool Straw::keepRetrievedOnly() {
  LListNode<MatchedObject>* kept_tail = nullptr;
  m_last = 0;
  for (LListNode<MatchedObject>* node = m_list.head; node != nullptr;) {
    LListNode<MatchedObject>* next = node->next;
    if (node->item->getRetrieved()) {
      m_last = std::max(m_last, node->item->getLast());
      if (kept_tail == nullptr) {
        m_list.head = node;
      } else {
        kept_tail->next = node;
      }
      kept_tail = node;
    } else {
      delete node->item;
    }
    node = next;
  }
  if (kept_tail == nullptr) {
    m_list.head = nullptr;
  } else {
    kept_tail->next = nullptr;
  }
  m_list.tail = kept_tail;
  return kept_tail != nullptr;
}

void Straw::prepend(MatchedObject* mo) {
  LListNode<MatchedObject>* node = &mo->m_link;
  node->next = m_list.head;
  m_list.head = node;
  if (m_list.tail == nullptr) {
    m_list.tail = node;
  }
}

void Straw::prependTaking(Straw& other) {
  if (other.m_list.head == nullptr) {
    return;
  }
  other.m_list.tail->next = m_list.head;
  if (m_list.tail == nullptr) {
    m_list.tail = other.m_list.tail;
  }
  m_list.head = other.m_list.head;
  other.m_list.head = other.m_list.tail = nullptr;
  other.m_last = 0;
}

void StrawList::appendCopiesOf(const StrawList& source) {
  for (LListConstIterator<Straw> it = source.const_iterator(); it.hasNext();) {
    append(new Straw(*it.next()));
  }
}

void StrawList::join(StrawList* other) {
  if (other->head != nullptr) {
    if (tail == nullptr) {
      head = other->head;
    } else {
      tail->next = other->head;
    }
    tail = other->tail;
    other->head = other->tail = nullptr;
  }
  delete other;
}

int32_t StrawList::appendWindowOf(StrawList* other, int32_t start, int32_t count) {
  std::unique_ptr<StrawList> owned(other);
  int32_t position = 0;
  int32_t appended = 0;
  for (LListConstIterator<Straw> it = other->const_iterator(); it.hasNext(); ++position) {
    const Straw* straw = it.next();
    if (position >= start && appended < count) {
      append(new Straw(*straw));
      ++appended;
    }
  }
  return appended;
}

int32_t StrawList::keepRetrieved(StrawList* other) {
  std::unique_ptr<StrawList> owned(other);
  return keepRetrieved(*other);
}

int32_t StrawList::keepRetrieved(StrawList& other) {
  int32_t appended = 0;
  // The nodes of the straws kept move over; the others go with their straws.
  LListNode<Straw>* node = other.head;
  other.head = other.tail = nullptr;
  while (node != nullptr) {
    LListNode<Straw>* next = node->next;
    if (node->item->keepRetrievedOnly()) {
      appendNode(node);
      ++appended;
    } else {
      delete node->item;
    }
    node = next;
  }
  return appended;
}

void StrawList::prependToEach(const Straw& straw) {
  if (isEmpty()) {
    append(new Straw(straw));
    return;
  }
  for (LListIterator<Straw> it = iterator(); it.hasNext();) {
    it.next()->prepend(straw);
  }
}

// ---- Sheaf ----

Sheaf::Sheaf(bool failed) : m_plist(failed ? nullptr : new StrawList()) {}

Sheaf::Sheaf(const Sheaf& other) : m_plist(nullptr) {
  if (other.getOBBVec() != nullptr) {
    STRATOS_THROW(StratosException, kSource, "other.m_pOBBVec was non-0");
  }
  if (other.m_plist != nullptr) {
    m_plist = new StrawList();
    m_plist->appendCopiesOf(*other.m_plist);
  }
}

// The straws go first; the object blocks they point to go with m_OBBVec after.
Sheaf::~Sheaf() {
  slab_pool::ReleaseBatch batch;
  delete m_plist;
}

LListConstIterator<Straw> Sheaf::const_iterator() const {
  return m_plist != nullptr ? m_plist->const_iterator() : LListConstIterator<Straw>();
}

const Sheaf& emptySheaf() {
  static const Sheaf empty(false);
  return empty;
}
