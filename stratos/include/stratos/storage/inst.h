// Retrieved objects: InstObject (one object with its monads and feature values),
// and Inst, the objects of one object type fetched once for a query, kept in a skip
// list ordered by first monad and then id_d so that retrieval can jump to the
// objects that start at a given monad. Objects, their value arrays and the skip
// list's nodes live in one arena per Inst body and are released all at once; the
// FROM SET strings of the values are kept once each by the body and shared.
#ifndef INST_H_
#define INST_H_

#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "stratos/common/stratos_types.h"
#include "stratos/storage/arena.h"
#include "stratos/storage/monads.h"
#include "stratos/storage/strata_value.h"

class FeatureInfo;

// One retrieved object. Its monads are either the single range first..last or an
// owned set. Its values are an array of StrataValue in the order of the Inst's
// feature names, or null. An array it does not own usually lives in an arena: the
// object destroys those values in place but never frees the array. An owned array
// was allocated with new[] and is freed with delete[]. Not copyable.
class InstObject {
 public:
  // The largest number of values an object can carry.
  static constexpr int32_t kMaxFeatureCount = 0xFFFF;

  // The single range first..last; values are not owned. Throws StratosException
  // (and owns nothing) for a count outside 0..kMaxFeatureCount.
  InstObject(id_d id, monad_m first, monad_m last, StrataValue* values, int32_t count)
      : m_id_d(id), m_first(first), m_values(values), m_flags(0) {
    if (count < 0 || count > kMaxFeatureCount) {
      throwBadCount(count);
    }
    m_third.m_last = last;
    m_flags = static_cast<uint32_t>(count) | kSingleRange;
  }
  // Takes ownership of som, which must not be null; the first monad is som's. Owns
  // values when owns_values. When it throws (null som, bad count) it frees what it
  // was to own.
  InstObject(id_d id, SetOfMonads* som, StrataValue* values, int32_t count, bool owns_values);
  ~InstObject();
  InstObject(const InstObject&) = delete;
  InstObject& operator=(const InstObject&) = delete;

  id_d getID_D() const { return m_id_d; }
  monad_m first() const { return m_first; }
  monad_m last() const { return (m_flags & kSingleRange) != 0 ? m_third.m_last : lastOfSet(); }
  int32_t getFeatureCount() const { return static_cast<int32_t>(m_flags & kCountMask); }

  // The address of value i; i is not checked. Throws StratosException when the
  // object has no values.
  StrataValue* getFeature(int32_t i) const {
    if (m_values == nullptr) {
      throwNoValues();
    }
    return m_values + i;
  }
  // An owned set is assigned to out; the single range is added to it.
  void getMonads(SetOfMonads& out) const;
  // The single-range form, or a set of exactly one range.
  bool isSingleRange() const { return (m_flags & kSingleRange) != 0 || isSetOfOneRange(); }
  // Whether destroying the object would free nothing: its monads are one range
  // and every value owns nothing (StrataValue::ownsNothing).
  bool ownsNothing() const;

 private:
  [[noreturn]] static void throwBadCount(int32_t count);
  [[noreturn]] static void throwNoValues();
  monad_m lastOfSet() const;
  bool isSetOfOneRange() const;

  static constexpr uint32_t kCountMask = 0xFFFF;
  static constexpr uint32_t kSingleRange = 0x10000;
  static constexpr uint32_t kOwnsSOM = 0x20000;
  static constexpr uint32_t kOwnsValues = 0x40000;

  id_d m_id_d;
  monad_m m_first;
  union {
    monad_m m_last;       // with kSingleRange
    SetOfMonads* m_pSOM;  // with kOwnsSOM; owned
  } m_third;
  StrataValue* m_values;
  uint32_t m_flags;  // the number of values in the low 16 bits, then the flags above
};

class SkipList;

// A node of the skip list: its object and forward links for levels 0 to level. The
// links lie in the same arena record, right after the node.
struct SkipListNode {
  InstObject* object;  // null in the header
  int32_t level;       // -1 for the tail, which has no links

  SkipListNode** forward() { return reinterpret_cast<SkipListNode**>(this + 1); }
  SkipListNode* const* forward() const { return reinterpret_cast<SkipListNode* const*>(this + 1); }
};

// A position in a skip list. At the end it stands on the tail, whose object lies
// above every real one. A default-constructed iterator has no list and throws on use.
class SkipListConstIterator {
 public:
  SkipListConstIterator() : m_pMotherSkipList(nullptr), m_current(nullptr) {}
  SkipListConstIterator(const SkipList* mother, const SkipListNode* current)
      : m_pMotherSkipList(mother), m_current(current) {}

  bool hasNext() const {
    requireMother(445, "m_pMotherSkipList is 0");
    return m_current != tail();
  }
  // The current object; then moves one node on. Throws at the end.
  InstObject* next() {
    requireMother(452, "m_pMotherSkipList is 0");
    if (m_current == tail()) {
      throwAt(453, "hasNext() is false");
    }
    InstObject* object = m_current->object;
    m_current = m_current->forward()[0];
    return object;
  }
  // The current object without moving (the tail's object at the end).
  InstObject* current() const {
    requireMother(487, "mother skip list is 0");
    return m_current->object;
  }
  monad_m currentFirstMonad() const {
    requireMother(493, "mother skip list is 0");
    return m_current->object->first();
  }
  // Moves past every object with the current first monad and returns the next
  // first monad, or 0 when that reaches the end. Throws at the end.
  monad_m advanceToNextStartMonad();

  bool operator==(const SkipListConstIterator& other) const {
    return m_pMotherSkipList == other.m_pMotherSkipList && m_current == other.m_current;
  }
  bool operator!=(const SkipListConstIterator& other) const { return !(*this == other); }

 private:
  const SkipListNode* tail() const;
  // Throws StratosException with the line and text given when there is no list.
  void requireMother(int32_t line, const char* text) const {
    if (m_pMotherSkipList == nullptr) {
      throwAt(line, text);
    }
  }
  [[noreturn]] static void throwAt(int32_t line, const char* text);

  const SkipList* m_pMotherSkipList;
  const SkipListNode* m_current;
};

// Objects ordered by first monad, then id_d, both ascending and signed; an object
// equal in both to one present goes before it. Nodes come from the list's own
// arena, in which the objects and their value arrays are meant to live too: the
// list destroys its objects in place (clear, destructor) and never frees them;
// while no object owns anything beyond the arena, none needs to be visited.
// Levels are drawn from a fixed linear congruential generator, so a list's shape
// depends only on the order of insertion.
class SkipList {
 public:
  static constexpr int32_t kMaxLevel = 17;

  SkipList();
  ~SkipList();
  SkipList(const SkipList&) = delete;
  SkipList& operator=(const SkipList&) = delete;

  // obj must not be null and must outlive the list (or the next clear).
  void insert(InstObject* obj);
  // A node of a newly drawn level in one arena record with bytes of room after its
  // links, aligned for an object, in room. Link it once its object is set.
  SkipListNode* newNodeWithRoom(int32_t bytes, void*& room);
  // Links node, whose object is set, into its place. REQUIRES: node comes from
  // newNodeWithRoom and is not linked; owns_nothing is what the object's
  // ownsNothing() answers.
  void link(SkipListNode* node, bool owns_nothing);

  SkipListConstIterator begin() const;
  SkipListConstIterator end() const;
  // The first object whose first monad is not below m; the end when none.
  SkipListConstIterator lowerBound(monad_m m) const;
  bool exists(monad_m m, id_d id) const;
  // Destroys every object in place; the nodes' memory stays with the arena.
  void clear();

  // The highest level in use: 0 when empty, at most kMaxLevel.
  int32_t getLevel() const { return m_level; }
  const SkipListNode* getTail() const { return m_tail; }
  Arena* getArena() { return &m_arena; }

 private:
  SkipListNode* newNode(InstObject* obj, int32_t level, int32_t room_bytes = 0);
  // Destroys every object in place, leaving the links as they are.
  void destroyObjects();
  // The last node at level 0 whose object lies before (first, id).
  SkipListNode* findLastBefore(monad_m first, id_d id, SkipListNode** update) const;
  int32_t drawLevel();
  void refillBits();

  Arena m_arena;
  // The object of the tail node, above every real one.
  InstObject m_tail_object;
  // How many objects held own something that only their destruction frees; with
  // none, clearing the list need not visit them.
  int64_t m_owning_objects;
  int32_t m_level;
  SkipListNode* m_tail;    // in the arena; its object is m_tail_object
  SkipListNode* m_header;  // in the arena
  // The last node before the tail at each level (the header when none), so that
  // objects inserted in order are appended without a search.
  SkipListNode* m_last[kMaxLevel + 1];
  // Whether an object after the last one is appended (and looked up) through
  // m_last; on the general paths every insertion and lookup searches.
  bool m_appends_after_last;
  int32_t m_bits_left;
  uint32_t m_bit_supply;
  uint32_t m_state;
};

// The body an Inst shares with its copies: the feature names, the objects and the
// bounds of everything added. Frozen once filled; nothing may be added afterwards.
class InstData {
 public:
  explicit InstData(const std::vector<std::string>& feature_names);
  explicit InstData(std::vector<std::string>&& feature_names);
  InstData(const InstData&) = delete;
  InstData& operator=(const InstData&) = delete;

  // Adds obj (placed in getArena()) with its first and last monad. Throws
  // StratosException when frozen; obj then stays the caller's.
  void add(InstObject* obj, monad_m first, monad_m last);
  // Room in the arena for an object of bytes, its values included, in one record
  // with the node that will hold it; the object is then added with addPlaced.
  // Throws StratosException when frozen.
  void* placeObject(int32_t bytes, SkipListNode*& node);
  // add for an object built in the room of node (placeObject); owns_nothing is
  // what obj->ownsNothing() answers.
  void addPlaced(SkipListNode* node, InstObject* obj, monad_m first, monad_m last,
                 bool owns_nothing);
  // Clears out, then adds every object's range first..last.
  void getObjectsMonads(FastSetOfMonads& out) const;
  // Clears out, then adds the range from the smallest first to the largest last monad
  // of the objects added; nothing when none was added.
  void getBoundingRange(FastSetOfMonads& out) const;
  // The first object starting at m, or the end when none starts there.
  SkipListConstIterator getIteratorAt(monad_m m) const;
  SkipListConstIterator end() const;

  // While set, the start-monad iterator walking the Inst does not delete it.
  void setKeepAlive(bool keep_alive) { m_keep_alive = keep_alive; }
  bool getKeepAlive() const { return m_keep_alive; }
  void freeze();
  bool isFrozen() const { return m_frozen; }

  const std::vector<std::string>& getFeatureNames() const { return m_feature_names; }
  const SkipList& getSkipList() const { return m_skip_list; }
  SkipList& getSkipList() { return m_skip_list; }
  // Where objects and their value arrays are placed (Arena::allocateAligned).
  Arena* getArena() { return m_skip_list.getArena(); }
  // A copy of text kept as long as the body, for values that share it
  // (StrataValue::SharedText); the address stays valid.
  const std::string* keepText(const std::string& text) {
    if (!m_texts) {
      m_texts = std::make_shared<KeptTexts>();
    }
    return m_texts->keep(text);
  }
  // The texts keepText kept (null when none): whoever holds on to them can share
  // them beyond the body.
  std::shared_ptr<const void> getKeptTexts() const { return m_texts; }
  const void* keptTextsId() const { return m_texts.get(); }

 private:
  [[noreturn]] static void throwFrozen();
  void widenBounds(monad_m first, monad_m last);

  // Texts at addresses that stay: the first few in place, so that a retrieval
  // keeping a few costs one allocation, then the others in a deque made for them.
  class KeptTexts {
   public:
    const std::string* keep(const std::string& text) {
      if (m_count < kInPlace) {
        m_in_place[m_count] = text;
        return &m_in_place[m_count++];
      }
      if (!m_more) {
        m_more.reset(new std::deque<std::string>());
      }
      m_more->push_back(text);
      return &m_more->back();
    }

   private:
    static constexpr size_t kInPlace = 4;
    std::string m_in_place[kInPlace];
    size_t m_count = 0;
    std::unique_ptr<std::deque<std::string>> m_more;
  };

  std::vector<std::string> m_feature_names;
  // Destroyed after the objects that share them; may live on with whoever else
  // holds them.
  std::shared_ptr<KeptTexts> m_texts;
  SkipList m_skip_list;
  bool m_keep_alive;
  monad_m m_smallest_first;
  monad_m m_largest_last;
  bool m_frozen;
  SkipListConstIterator m_end;  // kept by freeze
};

// The objects of one object type fetched for a query, walked within a window of
// monads. The Inst built from feature names owns its body; a copy shares the body,
// never frees it, and must not outlive the owner.
class Inst {
 public:
  explicit Inst(const std::vector<std::string>& feature_names);
  explicit Inst(std::vector<std::string>&& feature_names);
  // The names are the features' human-readable names, in list order.
  explicit Inst(const std::list<FeatureInfo>& features);
  // Shares other's body; empty monads and window.
  Inst(const Inst& other);
  Inst& operator=(const Inst&) = delete;
  ~Inst();

  // Sets the monads and the window to their first and last monad. Until then the
  // window is that of the empty set and holds no object.
  void setMonads(const SetOfMonads& som);
  const SetOfMonads& getMonads() const { return m_monads; }
  monad_m getWindowFirst() const { return m_window_first; }
  monad_m getWindowLast() const { return m_window_last; }

  void freeze() { m_pData->freeze(); }

  // The first object that lies within the window (first monad not below its first,
  // last monad not above its last). Objects that start in the window but end after
  // it are passed over; the end once an object starts after the window.
  SkipListConstIterator const_iterator() const;
  // Moves it past every object with its current first monad; to the end when the
  // next first monad lies after the window. Nothing at the end.
  void advanceToNextStartMonad(SkipListConstIterator& it) const;

  InstData* getData() const { return m_pData; }

 private:
  SetOfMonads m_monads;
  monad_m m_window_first;
  monad_m m_window_last;
  // The body an Inst built from feature names owns, in place; empty in a copy.
  std::optional<InstData> m_own_data;
  InstData* m_pData;  // m_own_data's, or the body of the Inst copied
};

// ---------------------------------------------------------------------------
// Inline definitions: the walk over a skip list, and the way of every retrieved
// object into its Inst.

inline const SkipListNode* SkipListConstIterator::tail() const {
  return m_pMotherSkipList->getTail();
}

inline SkipListNode* SkipList::newNode(InstObject* obj, int32_t level, int32_t room_bytes) {
  static_assert(sizeof(SkipListNode) % alignof(SkipListNode*) == 0,
                "the links must follow the node aligned");
  static_assert(alignof(SkipListNode) >= alignof(InstObject),
                "an object placed after the links is aligned");
  const int32_t links = level + 1;
  const int32_t size =
      static_cast<int32_t>(sizeof(SkipListNode) + links * sizeof(SkipListNode*)) + room_bytes;
  SkipListNode* node =
      new (m_arena.allocateAligned(size, alignof(SkipListNode))) SkipListNode{obj, level};
  // The links are left unset: whoever takes the node sets every one of them.
  for (int32_t i = 0; i < links; ++i) {
    new (&node->forward()[i]) SkipListNode*;
  }
  return node;
}

inline SkipListNode* SkipList::newNodeWithRoom(int32_t bytes, void*& room) {
  int32_t level = drawLevel();
  if (level > m_level) {
    level = m_level + 1;
    m_level = level;
  }
  SkipListNode* node = newNode(nullptr, level, bytes);
  room = node->forward() + level + 1;
  return node;
}

inline void* InstData::placeObject(int32_t bytes, SkipListNode*& node) {
  if (m_frozen) {
    throwFrozen();
  }
  void* room = nullptr;
  node = m_skip_list.newNodeWithRoom(bytes, room);
  return room;
}

inline void InstData::addPlaced(SkipListNode* node, InstObject* obj, monad_m first, monad_m last,
                                bool owns_nothing) {
  node->object = obj;
  m_skip_list.link(node, owns_nothing);
  widenBounds(first, last);
}

inline void InstData::widenBounds(monad_m first, monad_m last) {
  if (first < m_smallest_first) {
    m_smallest_first = first;
  }
  if (last > m_largest_last) {
    m_largest_last = last;
  }
}

#endif  // INST_H_
