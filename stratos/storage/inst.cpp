// Retrieved objects: InstObject, the skip list with its level generator and
// iterator, the shared Inst body and the window rules of Inst.
#include "stratos/storage/inst.h"

#include <cstdint>
#include <new>
#include <utility>

#include "stratos/common/stratos_exception.h"
#include "stratos/storage/general_paths.h"
#include "stratos/storage/infos.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/string_func.h"

namespace {

// Whether the object of a node lies before (first, id) in the skip list's order.
bool liesBefore(const InstObject* obj, monad_m first, id_d id) {
  return obj->first() < first || (obj->first() == first && obj->getID_D() < id);
}

constexpr uint32_t kGeneratorSeed = 278081371u;

uint32_t advanceGenerator(uint32_t state) { return state * 1103515245u + 12345u; }

// The number of zero bits below the lowest one bit. REQUIRES: bits != 0.
int32_t countTrailingZeros(uint32_t bits) {
  static const int32_t kPosition[32] = {0,  1,  28, 2,  29, 14, 24, 3,  30, 22, 20,
                                        15, 25, 17, 4,  8,  31, 27, 13, 23, 21, 19,
                                        16, 7,  26, 12, 18, 6,  11, 5,  10, 9};
  return kPosition[((bits & (0u - bits)) * 0x077CB531u) >> 27];
}

std::vector<std::string> readableNames(const std::list<FeatureInfo>& features) {
  std::vector<std::string> names;
  names.reserve(features.size());
  for (const FeatureInfo& feature : features) {
    names.push_back(feature.getHumanReadableFeatureName());
  }
  return names;
}

}  // namespace

// ---------------------------------------------------------------------------
// InstObject

void InstObject::throwBadCount(int32_t count) {
  STRATOS_THROW(StratosException, "inst_object",
                "feature count out of range: " + long2string(count));
}

InstObject::InstObject(id_d id, SetOfMonads* som, StrataValue* values, int32_t count,
                       bool owns_values)
    : m_id_d(id), m_first(0), m_last(0), m_flags(0) {
  m_slot.som = som;
  if (som == nullptr || count < 0 || count > kMaxFeatureCount) {
    delete som;
    if (owns_values) {
      delete[] values;
    }
    STRATOS_THROW(StratosException, "inst_object",
                  som == nullptr ? std::string("som is 0")
                                 : "feature count out of range: " + long2string(count));
  }
  m_first = som->first();
  m_last = som->last();
  uint32_t flags = static_cast<uint32_t>(count) | kOwnsSOM | (owns_values ? kOwnsValues : 0u);
  if (values != nullptr) {
    try {
      m_slot.set_with_values = new SetWithValues{som, values};
    } catch (...) {
      delete som;
      if (owns_values) {
        delete[] values;
      }
      throw;
    }
    flags |= kSetWithValues;
  }
  m_flags = flags;
}

InstObject::~InstObject() {
  StrataValue* values = valueArray();
  if (values != nullptr) {
    if ((m_flags & kOwnsValues) != 0) {
      delete[] values;
    } else {
      int32_t count = getFeatureCount();
      for (int32_t i = 0; i < count; ++i) {
        values[i].~StrataValue();
      }
    }
  }
  if ((m_flags & kOwnsSOM) != 0) {
    delete ownedSet();
    if ((m_flags & kSetWithValues) != 0) {
      delete m_slot.set_with_values;
    }
  }
}

SetOfMonads* InstObject::ownedSet() const {
  if ((m_flags & kNode) != 0) {
    const char* values =
        reinterpret_cast<const char*>(this) - getFeatureCount() * sizeof(StrataValue);
    return *reinterpret_cast<SetOfMonads* const*>(values - sizeof(SetOfMonads*));
  }
  return (m_flags & kSetWithValues) != 0 ? m_slot.set_with_values->som : m_slot.som;
}

void InstObject::throwNoValues() {
  STRATOS_THROW_AT(StratosException, "inst_object", 94, "feature_val_arr is 0");
}

void InstObject::getMonads(SetOfMonads& out) const {
  if ((m_flags & kOwnsSOM) == 0) {
    out.add(m_first, m_last);
  } else {
    out = *ownedSet();
  }
}

bool InstObject::ownsNothing() const {
  if ((m_flags & (kOwnsSOM | kOwnsValues)) != 0) {
    return false;
  }
  const StrataValue* values = valueArray();
  const int32_t count = values == nullptr ? 0 : getFeatureCount();
  for (int32_t i = 0; i < count; ++i) {
    if (!values[i].ownsNothing()) {
      return false;
    }
  }
  return true;
}

bool InstObject::isSetOfOneRange() const {
  SOMConstIterator ranges = ownedSet()->const_iterator();
  if (!ranges.hasNext()) {
    return false;
  }
  ranges.next();
  return !ranges.hasNext();
}

// ---------------------------------------------------------------------------
// SkipListConstIterator

void SkipListConstIterator::throwAt(int32_t line, const char* text) {
  STRATOS_THROW_AT(StratosException, "inst", line, text);
}

monad_m SkipListConstIterator::advanceToNextStartMonad() {
  requireMother(463, "mother skip list is 0");
  const InstObject* tail = m_pMotherSkipList->getTail();
  if (m_current == tail) {
    throwAt(465, "iter is at end");
  }
  // Objects with one first monad lie together; take the longest links that stay
  // within them, then shorter ones, ending on the last of them.
  monad_m first = m_current->first();
  const InstObject* x = m_current;
  for (int32_t i = x->nodeLevel(); i >= 0; --i) {
    while (x->links()[i] != tail && x->links()[i]->first() == first) {
      x = x->links()[i];
    }
  }
  m_current = x->links()[0];
  return m_current == tail ? 0 : m_current->first();
}

// ---------------------------------------------------------------------------
// SkipList

SkipList::SkipList()
    : m_arena(kDefaultArenaChunkSize),
      m_tail_object(0, INT32_MAX, INT32_MAX, nullptr, 0),
      m_owning_objects(0),
      m_level(0),
      m_tail(nullptr),
      m_header(nullptr),
      m_appends_after_last(!generalPathsOnly()),
      m_appended_in_order(true),
      m_bits_left(10),
      m_bit_supply(0),
      m_state(kGeneratorSeed) {
  m_state = advanceGenerator(m_state);
  m_bit_supply = m_state & ((1u << m_bits_left) - 1u);
  m_tail = &m_tail_object;
  // The header's object is never read: only its links are.
  m_header = new (m_header_record) InstObject(InstObject::NodeForm{}, 0, INT32_MIN, INT32_MIN,
                 InstObject::kNode | (static_cast<uint32_t>(kMaxLevel) << InstObject::kLevelShift));
  for (int32_t i = 0; i <= kMaxLevel; ++i) {
    m_header->links()[i] = m_tail;
    m_last[i] = m_header;
  }
}

SkipList::~SkipList() { destroyObjects(); }

InstObject* SkipList::findLastBefore(monad_m first, id_d id, InstObject** update) const {
  InstObject* x = m_header;
  for (int32_t i = m_level; i >= 0; --i) {
    while (x->links()[i] != m_tail && liesBefore(x->links()[i], first, id)) {
      x = x->links()[i];
    }
    if (update != nullptr) {
      update[i] = x;
    }
  }
  return x;
}

int32_t SkipList::drawLevelOfSupply() {
  // Bit by bit from the low end of the supply, a draw counts zeros up to the first
  // one; a supply used up is refilled from the generator. The zeros are counted a
  // run at a time here, which gives the same levels without a branch per bit.
  int32_t level = 0;
  for (;;) {
    uint32_t bits = m_bit_supply & ((1u << m_bits_left) - 1u);
    if (bits != 0) {
      int32_t zeros = countTrailingZeros(bits);
      level += zeros;
      m_bit_supply >>= zeros + 1;
      m_bits_left -= zeros + 1;
      if (m_bits_left == 0) {
        refillBits();
      }
      break;
    }
    level += m_bits_left;
    refillBits();
  }
  return level > kMaxLevel ? kMaxLevel : level;
}

void SkipList::refillBits() {
  m_bits_left = 30;
  m_state = advanceGenerator(m_state);
  m_bit_supply = m_state & ((1u << m_bits_left) - 1u);
}

void SkipList::insert(InstObject* obj) {
  // obj lies elsewhere, perhaps in the arena before or after its node.
  m_appended_in_order = false;
  // A node standing for obj, with obj's address right before it.
  const int32_t level = newNodeLevel();
  unsigned char* node_at =
      static_cast<unsigned char*>(takeNodeRecord(static_cast<int32_t>(sizeof(InstObject*)), level));
  new (node_at - sizeof(InstObject*)) InstObject*(obj);
  InstObject* node =
      new (node_at) InstObject(InstObject::NodeForm{}, obj->getID_D(), obj->first(), obj->last(),
                               InstObject::kNode | InstObject::kStub |
                                   (static_cast<uint32_t>(level) << InstObject::kLevelShift));
  link(node, obj->ownsNothing());
}

void SkipList::linkSearching(InstObject* node) {
  const int32_t level = node->nodeLevel();
  // Put in its place by a search: not appended in order.
  m_appended_in_order = false;
  InstObject* update[kMaxLevel + 1];
  findLastBefore(node->first(), node->getID_D(), update);
  for (int32_t i = level; i >= 0; --i) {
    node->links()[i] = update[i]->links()[i];
    update[i]->links()[i] = node;
    if (node->links()[i] == m_tail) {
      m_last[i] = node;
    }
  }
}

SkipListConstIterator SkipList::begin() const {
  return SkipListConstIterator(this, m_header->links()[0]);
}

SkipListConstIterator SkipList::end() const { return SkipListConstIterator(this, m_tail); }

SkipListConstIterator SkipList::lowerBound(monad_m m) const {
  const InstObject* x = m_header;
  for (int32_t i = m_level; i >= 0; --i) {
    while (x->links()[i] != m_tail && x->links()[i]->first() < m) {
      x = x->links()[i];
    }
  }
  return SkipListConstIterator(this, x->links()[0]);
}

bool SkipList::exists(monad_m m, id_d id) const {
  const InstObject* last = m_last[0];
  if (m_appends_after_last && (last == m_header || liesBefore(last, m, id))) {
    return false;  // after every object held, as objects read in order are
  }
  const InstObject* candidate = findLastBefore(m, id, nullptr)->links()[0];
  return candidate != m_tail && candidate->first() == m && candidate->getID_D() == id;
}

void SkipList::destroyObjects() {
  InstObject* x = m_owning_objects == 0 ? m_tail : m_header->links()[0];
  while (x != m_tail) {
    InstObject* next = x->links()[0];
    x->nodeObject()->~InstObject();
    x = next;
  }
  m_owning_objects = 0;
}

int64_t SkipList::releaseBefore(monad_m monad) {
  InstObject* const front = m_header->links()[0];
  if (!m_appended_in_order || front == m_tail || front->last() >= monad) {
    return 0;
  }
  // The first node kept. The nodes of a list appended in order have keys that
  // increase strictly, so at every level those that go are the ones before its key.
  InstObject* kept = front;
  int64_t released = 0;
  while (kept != m_tail && kept->last() < monad) {
    kept = kept->links()[0];
    ++released;
  }
  // The header's links move to the first node at or after the first kept, found by
  // a search as for an insertion.
  InstObject* update[kMaxLevel + 1];
  if (kept != m_tail) {
    findLastBefore(kept->first(), kept->getID_D(), update);
  }
  for (int32_t i = 0; i <= m_level; ++i) {
    m_header->links()[i] = kept == m_tail ? m_tail : update[i]->links()[i];
    if (m_header->links()[i] == m_tail) {
      m_last[i] = m_header;
    }
  }
  // Objects that own nothing need no destruction, as in destroyObjects.
  if (m_owning_objects != 0) {
    for (InstObject* x = front; x != kept;) {
      InstObject* next = x->links()[0];
      InstObject* object = x->nodeObject();
      if (!object->ownsNothing()) {
        --m_owning_objects;
      }
      object->~InstObject();
      x = next;
    }
  }
  // The nodes lie in the arena in list order, each record after the one before:
  // every chunk before the one holding the first node kept holds none kept.
  m_arena.releaseChunksBefore(kept == m_tail ? static_cast<const void*>(m_tail) : kept);
  return released;
}

void SkipList::clear() {
  destroyObjects();
  for (int32_t i = 0; i <= kMaxLevel; ++i) {
    m_header->links()[i] = m_tail;
    m_last[i] = m_header;
  }
  m_level = 0;
}

// ---------------------------------------------------------------------------
// InstData

InstData::InstData(const std::vector<std::string>& feature_names)
    : m_feature_names(feature_names),
      m_keep_alive(false),
      m_smallest_first(MAX_MONAD),
      m_largest_last(0),
      m_frozen(false) {}

InstData::InstData(std::vector<std::string>&& feature_names)
    : m_feature_names(std::move(feature_names)),
      m_keep_alive(false),
      m_smallest_first(MAX_MONAD),
      m_largest_last(0),
      m_frozen(false) {}

void InstData::throwFrozen() {
  STRATOS_THROW_AT(StratosException, "inst", 126, "Don't add anything after Inst is frozen!");
}

void InstData::add(InstObject* obj, monad_m first, monad_m last) {
  if (m_frozen) {
    throwFrozen();
  }
  m_skip_list.insert(obj);
  widenBounds(first, last);
}

void InstData::getObjectsMonads(FastSetOfMonads& out) const {
  out.clear();
  for (SkipListConstIterator it = m_skip_list.begin(); it.hasNext();) {
    const InstObject* obj = it.next();
    out.add(obj->first(), obj->last());
  }
}

void InstData::getBoundingRange(FastSetOfMonads& out) const {
  out.clear();
  if (m_smallest_first != MAX_MONAD || m_largest_last != 0) {
    out.add(m_smallest_first, m_largest_last);
  }
}

SkipListConstIterator InstData::getIteratorAt(monad_m m) const {
  SkipListConstIterator it = m_skip_list.lowerBound(m);
  if (it.hasNext() && it.currentFirstMonad() == m) {
    return it;
  }
  return end();
}

SkipListConstIterator InstData::end() const { return m_frozen ? m_end : m_skip_list.end(); }

void InstData::freeze() {
  m_frozen = true;
  m_end = m_skip_list.end();
}

// ---------------------------------------------------------------------------
// Inst

Inst::Inst(const std::vector<std::string>& feature_names)
    : m_window_first(MAX_MONAD),
      m_window_last(0),
      m_own_data(std::in_place, feature_names),
      m_pData(&*m_own_data) {}

Inst::Inst(std::vector<std::string>&& feature_names)
    : m_window_first(MAX_MONAD),
      m_window_last(0),
      m_own_data(std::in_place, std::move(feature_names)),
      m_pData(&*m_own_data) {}

Inst::Inst(const std::list<FeatureInfo>& features) : Inst(readableNames(features)) {}

Inst::Inst(const Inst& other)
    : m_window_first(MAX_MONAD), m_window_last(0), m_pData(other.m_pData) {}

Inst::~Inst() {}

void Inst::setMonads(const SetOfMonads& som) {
  m_monads = som;
  m_window_first = som.first();
  m_window_last = som.last();
}

SkipListConstIterator Inst::const_iterator() const {
  SkipListConstIterator it = m_pData->getSkipList().lowerBound(m_window_first);
  while (it.hasNext()) {
    const InstObject* obj = it.current();
    if (obj->first() > m_window_last) {
      return m_pData->end();
    }
    if (obj->last() <= m_window_last) {
      return it;
    }
    it.next();
  }
  return it;
}

void Inst::advanceToNextStartMonad(SkipListConstIterator& it) const {
  if (!it.hasNext()) {
    return;
  }
  it.advanceToNextStartMonad();
  if (it.hasNext() && it.currentFirstMonad() > m_window_last) {
    it = m_pData->end();
  }
}
