// Retrieved objects: InstObject (one object with its monads and feature values),
// and Inst, the objects of one object type fetched once for a query, kept in a skip
// list ordered by first monad and then id_d so that retrieval can jump to the
// objects that start at a given monad. Objects, their value arrays and the skip
// list's nodes live in one arena per Inst body and are released all at once; the
// FROM SET strings of the values are kept once each by the body and shared.
#ifndef INST_H_
#define INST_H_

#include <cstddef>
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
//
// An object the storage layer builds for a skip list is the list's node itself:
// its links and its values lie in the same arena record (see SkipList::makeRoom),
// so that it needs no address of either.
class InstObject {
 public:
  // The largest number of values an object can carry.
  static constexpr int32_t kMaxFeatureCount = 0xFFFF;

  // The single range first..last; values are not owned. Throws StratosException
  // (and owns nothing) for a count outside 0..kMaxFeatureCount.
  InstObject(id_d id, monad_m first, monad_m last, StrataValue* values, int32_t count)
      : m_id_d(id), m_first(first), m_last(last), m_flags(0) {
    if (count < 0 || count > kMaxFeatureCount) {
      throwBadCount(count);
    }
    m_slot.values = values;
    m_flags = static_cast<uint32_t>(count);
  }
  // Takes ownership of som, which must not be null; the first monad is som's. Owns
  // values when owns_values. When it throws (null som, bad count, no memory) it
  // frees what it was to own.
  InstObject(id_d id, SetOfMonads* som, StrataValue* values, int32_t count, bool owns_values);
  ~InstObject();
  InstObject(const InstObject&) = delete;
  InstObject& operator=(const InstObject&) = delete;

  id_d getID_D() const { return m_id_d; }
  monad_m first() const { return m_first; }
  monad_m last() const { return m_last; }
  int32_t getFeatureCount() const { return static_cast<int32_t>(m_flags & kCountMask); }

  // The address of value i; i is not checked. Throws StratosException when the
  // object has no values.
  StrataValue* getFeature(int32_t i) const {
    StrataValue* values = valueArray();
    if (values == nullptr) {
      throwNoValues();
    }
    return values + i;
  }
  // An owned set is assigned to out; the single range is added to it.
  void getMonads(SetOfMonads& out) const;
  // The single-range form, or a set of exactly one range.
  bool isSingleRange() const { return (m_flags & kOwnsSOM) == 0 || isSetOfOneRange(); }
  // Whether destroying the object would free nothing: its monads are one range
  // and every value owns nothing (StrataValue::ownsNothing).
  bool ownsNothing() const;

 private:
  friend class SkipList;
  friend class SkipListConstIterator;

  // The set and the values of an object that has both, built by the public
  // constructor; owned.
  struct SetWithValues {
    SetOfMonads* som;
    StrataValue* values;
  };
  struct NodeForm {};

  // A node of a skip list: m_slot holds the link of level 0, and the links of
  // levels 1 to the node's level follow the object in its record.
  InstObject(NodeForm, id_d id, monad_m first, monad_m last, uint32_t flags)
      : m_id_d(id), m_first(first), m_last(last), m_flags(flags) {
    m_slot.link = nullptr;
  }

  [[noreturn]] static void throwBadCount(int32_t count);
  [[noreturn]] static void throwNoValues();
  bool isSetOfOneRange() const;
  SetOfMonads* ownedSet() const;

  // A node first: the objects a query walks are the nodes of their skip lists.
  StrataValue* valueArray() const {
    if ((m_flags & kNode) != 0) {
      const uint32_t count = m_flags & kCountMask;
      return count == 0 ? nullptr
                        : reinterpret_cast<StrataValue*>(const_cast<char*>(
                              reinterpret_cast<const char*>(this) - count * sizeof(StrataValue)));
    }
    if ((m_flags & kOwnsSOM) == 0) {
      return m_slot.values;
    }
    return (m_flags & kSetWithValues) != 0 ? m_slot.set_with_values->values : nullptr;
  }

  // As a node: the object it stands for, its level and its links.
  InstObject* nodeObject() const {
    if ((m_flags & kStub) == 0) {
      return const_cast<InstObject*>(this);
    }
    return *reinterpret_cast<InstObject* const*>(reinterpret_cast<const char*>(this) -
                                                 sizeof(InstObject*));
  }
  int32_t nodeLevel() const { return static_cast<int32_t>(m_flags >> kLevelShift); }
  InstObject** links() {
    return reinterpret_cast<InstObject**>(reinterpret_cast<char*>(this) + kLinksAt);
  }
  InstObject* const* links() const {
    return reinterpret_cast<InstObject* const*>(reinterpret_cast<const char*>(this) + kLinksAt);
  }

  static constexpr uint32_t kCountMask = 0xFFFF;
  static constexpr uint32_t kOwnsSOM = 0x10000;
  static constexpr uint32_t kOwnsValues = 0x20000;
  // m_slot holds a SetWithValues (with kOwnsSOM).
  static constexpr uint32_t kSetWithValues = 0x40000;
  // The object is a skip-list node. Its values lie right before it and, with
  // kOwnsSOM, the address of its set right before them.
  static constexpr uint32_t kNode = 0x80000;
  // A node that stands for an object elsewhere, whose address lies right before
  // the node; its id_d and monads are that object's.
  static constexpr uint32_t kStub = 0x100000;
  // A node's level, in the bits from here up.
  static constexpr int kLevelShift = 21;
  static constexpr size_t kLinksAt = 16;

  id_d m_id_d;
  monad_m m_first;
  monad_m m_last;    // also with an owned set: the set's last monad
  uint32_t m_flags;  // the number of values in the low 16 bits, then the flags above
  union {
    StrataValue* values;             // neither kOwnsSOM nor kNode
    SetOfMonads* som;                // kOwnsSOM alone
    SetWithValues* set_with_values;  // kSetWithValues
    InstObject* link;                // kNode
  } m_slot;
};

// Room in a skip list's arena for one object that will be its own node
// (SkipList::makeRoom): its count values are built at values (null when there are
// none) before the object is added.
struct InstObjectRoom {
  StrataValue* values;
  void* object;
  SetOfMonads** set;  // where the address of an owned set goes; null when none
  int32_t count;
  int32_t level;
};

// Rows of integers, each the whole of an object whose monads are one range and
// whose values are numbers (SkipList::appendRows): row r begins at rows + r * width
// with the id_d and the first monad; the last monad is at last_column (1 for
// objects of one monad), and the numbers of the values, of the kinds given, follow
// from value_column on.
struct InstIntegerRows {
  // The most values an object of such rows can carry.
  static constexpr int32_t kMostValues = 16;

  const int32_t* rows;
  int32_t count;
  int32_t width;
  int32_t last_column;
  int32_t value_column;
  const eEVkind* kinds;  // value_count of them
  int32_t value_count;   // at most kMostValues
};

class SkipList;

// A position in a skip list. At the end it stands on the tail, whose object lies
// above every real one. A default-constructed iterator has no list and throws on use.
class SkipListConstIterator {
 public:
  SkipListConstIterator() : m_pMotherSkipList(nullptr), m_current(nullptr) {}
  SkipListConstIterator(const SkipList* mother, const InstObject* node)
      : m_pMotherSkipList(mother), m_current(node) {}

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
    InstObject* object = m_current->nodeObject();
    m_current = m_current->links()[0];
    return object;
  }
  // The current object without moving (the tail's object at the end).
  InstObject* current() const {
    requireMother(487, "mother skip list is 0");
    return m_current->nodeObject();
  }
  monad_m currentFirstMonad() const {
    requireMother(493, "mother skip list is 0");
    return m_current->first();
  }
  // Moves past every object with the current first monad and returns the next
  // first monad, or 0 when that reaches the end. Throws at the end.
  monad_m advanceToNextStartMonad();

  bool operator==(const SkipListConstIterator& other) const {
    return m_pMotherSkipList == other.m_pMotherSkipList && m_current == other.m_current;
  }
  bool operator!=(const SkipListConstIterator& other) const { return !(*this == other); }

 private:
  const InstObject* tail() const;
  // Throws StratosException with the line and text given when there is no list.
  void requireMother(int32_t line, const char* text) const {
    if (m_pMotherSkipList == nullptr) {
      throwAt(line, text);
    }
  }
  [[noreturn]] static void throwAt(int32_t line, const char* text);

  const SkipList* m_pMotherSkipList;
  const InstObject* m_current;  // a node, or the tail
};

// Objects ordered by first monad, then id_d, both ascending and signed; an object
// equal in both to one present goes before it. Nodes come from the list's own
// arena, in which the objects and their value arrays are meant to live too: the
// list destroys its objects in place (clear, destructor) and never frees them;
// while no object owns anything beyond the arena, none needs to be visited.
// Levels are drawn from a fixed linear congruential generator, so a list's shape
// depends only on the order of insertion.
//
// An object built in room the list gave (makeRoom, addPlaced) is its own node; an
// object inserted from elsewhere gets a node that stands for it.
class SkipList {
 public:
  static constexpr int32_t kMaxLevel = 17;

  SkipList();
  ~SkipList();
  SkipList(const SkipList&) = delete;
  SkipList& operator=(const SkipList&) = delete;

  // obj must not be null and must outlive the list (or the next clear).
  void insert(InstObject* obj);
  // Room for an object of count values, and of an owned set when with_set, that
  // will be its own node at a newly drawn level. Throws StratosException for a
  // count outside 0..InstObject::kMaxFeatureCount. Add the object with addPlaced.
  InstObjectRoom makeRoom(int32_t count, bool with_set);
  // Builds the object id with the monads first..last in room, whose values are
  // built, and links it. som is owned; it must be given exactly when the room was
  // made with a set, and its first and last monad are first and last. owns_nothing
  // is what the object's ownsNothing() will answer.
  InstObject* addPlaced(const InstObjectRoom& room, id_d id, monad_m first, monad_m last,
                        SetOfMonads* som, bool owns_nothing);

  // Builds and appends the objects of the rows for which keep(row) holds, in their
  // order, exactly as makeRoom and addPlaced would one by one (the same records in
  // the arena, levels, links and flags), as long as each comes after every object
  // held and has room in the arena's current chunk; returns how many rows it took,
  // kept or not. The row it stops at, if any, goes the general way. Values that
  // are not numbers, and the general paths, take none. keep must not throw.
  template <typename Keep>
  int32_t appendRows(const InstIntegerRows& rows, Keep keep, monad_m& smallest_first,
                     monad_m& largest_last);

  SkipListConstIterator begin() const;
  SkipListConstIterator end() const;
  bool empty() const { return m_header->links()[0] == m_tail; }
  // Calls visit(const InstObject&) with every object in order: the walk of an
  // iterator from begin to end, without its checks at every step.
  template <typename Visit>
  void forEachObject(Visit&& visit) const {
    for (const InstObject* node = m_header->links()[0]; node != m_tail; node = node->links()[0]) {
      visit(*static_cast<const InstObject*>(node->nodeObject()));
    }
  }
  // The first object whose first monad is not below m; the end when none.
  SkipListConstIterator lowerBound(monad_m m) const;
  bool exists(monad_m m, id_d id) const;
  // Destroys every object in place; the nodes' memory stays with the arena.
  void clear();
  // Takes the objects that end before monad from the front of the list, up to the
  // first that does not, destroys them, and gives the arena's chunks that held only
  // such objects back to the system; returns how many objects it took. Iterators
  // at them are invalid afterwards. Only a list whose every object was appended
  // after those before it, which lie in its arena in their order, gives anything
  // back; any other answers 0.
  int64_t releaseBefore(monad_m monad);

  // The highest level in use: 0 when empty, at most kMaxLevel.
  int32_t getLevel() const { return m_level; }
  const InstObject* getTail() const { return m_tail; }
  Arena* getArena() { return &m_arena; }

 private:
  // An arena record of before bytes, then a node of the given level with its
  // links; returns where the node goes. The links beyond level 0 are left unset.
  void* takeNodeRecord(int32_t before, int32_t level);
  // A newly drawn level, at most one above the highest in use, which it becomes.
  int32_t newNodeLevel();
  // Links node, whose object is built, into its place: appended where it comes
  // after every object held, which is how objects read in order come, and
  // otherwise put where a search finds its place (linkSearching).
  void link(InstObject* node, bool owns_nothing);
  void linkSearching(InstObject* node);
  // Destroys every object in place, leaving the links as they are.
  void destroyObjects();
  // The last node at level 0 whose object lies before (first, id).
  InstObject* findLastBefore(monad_m first, id_d id, InstObject** update) const;
  // A level drawn from the supply of bits, as drawLevelOfSupply draws it: at hand
  // where the supply holds the bits of the draw and more, by drawLevelOfSupply
  // where it must be refilled.
  int32_t drawLevel() {
    const int32_t level = drawLevelAtHand(m_bit_supply, m_bits_left);
    return level >= 0 ? level : drawLevelOfSupply();
  }
  // drawLevel's draw from a supply of bits_left bits (those above them clear)
  // where it holds the bits of the draw and more; -1, with the supply left as it
  // is, where it must be refilled. An empty supply counts 31 zeros, more than it
  // holds.
  static int32_t drawLevelAtHand(uint32_t& supply, int32_t& bits_left) {
    const int32_t zeros = __builtin_ctz(supply | 0x80000000u);
    if (__builtin_expect(zeros + 1 < bits_left, 1)) {
      supply >>= zeros + 1;
      bits_left -= zeros + 1;
      return zeros > kMaxLevel ? kMaxLevel : zeros;
    }
    return -1;
  }
  int32_t drawLevelOfSupply();
  void refillBits();
  // appendRows for rows of kValues values each, or of the rows' own count where
  // kValues is negative: the common counts are known when compiled.
  template <int32_t kValues, typename Keep>
  int32_t appendRowsOf(const InstIntegerRows& rows, const eEVkind* kinds, Keep keep,
                       monad_m& smallest_first, monad_m& largest_last);

  Arena m_arena;
  // The tail node, whose object lies above every real one.
  InstObject m_tail_object;
  // How many objects held own something that only their destruction frees; with
  // none, clearing the list need not visit them.
  int64_t m_owning_objects;
  int32_t m_level;
  InstObject* m_tail;    // m_tail_object
  InstObject* m_header;  // in m_header_record
  // The header node's record, held here rather than in the arena, whose front
  // releaseBefore gives back.
  alignas(InstObject) unsigned char m_header_record[sizeof(InstObject) +
                                                    kMaxLevel * sizeof(InstObject*)];
  // The last node before the tail at each level (the header when none), so that
  // objects inserted in order are appended without a search.
  InstObject* m_last[kMaxLevel + 1];
  // Whether an object after the last one is appended (and looked up) through
  // m_last; on the general paths every insertion and lookup searches.
  bool m_appends_after_last;
  // Whether every object was appended so (releaseBefore).
  bool m_appended_in_order;
  int32_t m_bits_left;
  uint32_t m_bit_supply;  // the bits above the m_bits_left lowest are clear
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
  // Room for an object of count values, and of an owned set when with_set, that
  // will be its own node in the skip list (SkipList::makeRoom); the object is then
  // added with addPlaced. Throws StratosException when frozen.
  InstObjectRoom placeObject(int32_t count, bool with_set) {
    if (m_frozen) {
      throwFrozen();
    }
    return m_skip_list.makeRoom(count, with_set);
  }
  // add for an object built in room (SkipList::addPlaced).
  InstObject* addPlaced(const InstObjectRoom& room, id_d id, monad_m first, monad_m last,
                        SetOfMonads* som, bool owns_nothing) {
    InstObject* object = m_skip_list.addPlaced(room, id, first, last, som, owns_nothing);
    widenBounds(first, last);
    return object;
  }
  // SkipList::appendRows; every object appended widens the bounds. Throws
  // StratosException when frozen.
  template <typename Keep>
  int32_t appendRows(const InstIntegerRows& rows, Keep keep) {
    if (m_frozen) {
      throwFrozen();
    }
    return m_skip_list.appendRows(rows, keep, m_smallest_first, m_largest_last);
  }
  // Clears out, then adds every object's range first..last.
  void getObjectsMonads(FastSetOfMonads& out) const;
  // Clears out, then adds the range from the smallest first to the largest last monad
  // of the objects added; nothing when none was added.
  void getBoundingRange(FastSetOfMonads& out) const;
  // The first object starting at m, or the end when none starts there.
  SkipListConstIterator getIteratorAt(monad_m m) const;
  // Gives back the objects at the front that end before monad, once frozen
  // (SkipList::releaseBefore); returns how many. 0 when not frozen.
  int64_t releaseObjectsBefore(monad_m monad) {
    return m_frozen ? m_skip_list.releaseBefore(monad) : 0;
  }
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

inline const InstObject* SkipListConstIterator::tail() const {
  return m_pMotherSkipList->getTail();
}

inline void* SkipList::takeNodeRecord(int32_t before, int32_t level) {
  static_assert(InstObject::kLinksAt + sizeof(InstObject*) == sizeof(InstObject),
                "the first link ends the object, the others follow it");
  static_assert(sizeof(InstObject) % alignof(InstObject*) == 0 &&
                    sizeof(StrataValue) % alignof(InstObject) == 0 &&
                    alignof(StrataValue) <= alignof(InstObject),
                "values, the object and its links lie aligned one after another");
  const int32_t size =
      before + static_cast<int32_t>(sizeof(InstObject) + level * sizeof(InstObject*));
  unsigned char* record =
      static_cast<unsigned char*>(m_arena.allocateAligned(size, alignof(InstObject)));
  InstObject** more = reinterpret_cast<InstObject**>(record + before + sizeof(InstObject));
  // The links are left unset: whoever takes the node sets every one of them.
  for (int32_t i = 0; i < level; ++i) {
    new (&more[i]) InstObject*;
  }
  return record + before;
}

inline int32_t SkipList::newNodeLevel() {
  int32_t level = drawLevel();
  if (level > m_level) {
    level = m_level + 1;
    m_level = level;
  }
  return level;
}

inline InstObjectRoom SkipList::makeRoom(int32_t count, bool with_set) {
  if (count < 0 || count > InstObject::kMaxFeatureCount) {
    InstObject::throwBadCount(count);
  }
  const int32_t level = newNodeLevel();
  const int32_t set_bytes = with_set ? static_cast<int32_t>(sizeof(SetOfMonads*)) : 0;
  const int32_t values_bytes = count * static_cast<int32_t>(sizeof(StrataValue));
  unsigned char* object =
      static_cast<unsigned char*>(takeNodeRecord(set_bytes + values_bytes, level));
  unsigned char* values = object - values_bytes;
  SetOfMonads** set = nullptr;
  if (with_set) {
    set = new (values - sizeof(SetOfMonads*)) SetOfMonads*(nullptr);
  }
  return InstObjectRoom{count > 0 ? reinterpret_cast<StrataValue*>(values) : nullptr, object, set,
                        count, level};
}

inline InstObject* SkipList::addPlaced(const InstObjectRoom& room, id_d id, monad_m first,
                                       monad_m last, SetOfMonads* som, bool owns_nothing) {
  uint32_t flags = static_cast<uint32_t>(room.count) | InstObject::kNode |
                   (static_cast<uint32_t>(room.level) << InstObject::kLevelShift);
  if (room.set != nullptr) {
    *room.set = som;
    flags |= InstObject::kOwnsSOM;
  }
  InstObject* node = new (room.object) InstObject(InstObject::NodeForm{}, id, first, last, flags);
  link(node, owns_nothing);
  return node;
}

inline void SkipList::link(InstObject* node, bool owns_nothing) {
  if (!owns_nothing) {
    ++m_owning_objects;
  }
  const InstObject* last = m_last[0];
  if (m_appends_after_last &&
      (last == m_header || last->first() < node->first() ||
       (last->first() == node->first() && last->getID_D() < node->getID_D()))) {
    // After every object held: appended behind the last node of each level.
    InstObject* const tail = m_tail;
    InstObject** const links = node->links();
    const int32_t level = node->nodeLevel();
    for (int32_t i = 0; i <= level; ++i) {
      links[i] = tail;
      m_last[i]->links()[i] = node;
      m_last[i] = node;
    }
    return;
  }
  linkSearching(node);
}

template <typename Keep>
int32_t SkipList::appendRows(const InstIntegerRows& rows, Keep keep, monad_m& smallest_first,
                             monad_m& largest_last) {
  const int32_t value_count = rows.value_count;
  eEVkind kinds[InstIntegerRows::kMostValues];
  if (!m_appends_after_last || rows.count <= 0 || value_count < 0 ||
      value_count > InstIntegerRows::kMostValues) {
    return 0;
  }
  for (int32_t k = 0; k < value_count; ++k) {
    kinds[k] = rows.kinds[k];
    if (kinds[k] != kEVInt && kinds[k] != kEVEnum && kinds[k] != kEVID_D) {
      return 0;
    }
  }
  switch (value_count) {
    case 0:
      return appendRowsOf<0>(rows, kinds, keep, smallest_first, largest_last);
    case 1:
      return appendRowsOf<1>(rows, kinds, keep, smallest_first, largest_last);
    default:
      return appendRowsOf<-1>(rows, kinds, keep, smallest_first, largest_last);
  }
}

template <int32_t kValues, typename Keep>
int32_t SkipList::appendRowsOf(const InstIntegerRows& rows, const eEVkind* kinds_given, Keep keep,
                               monad_m& smallest_first, monad_m& largest_last) {
  static_assert(alignof(InstObject) == sizeof(InstObject*) &&
                    sizeof(StrataValue) % alignof(InstObject) == 0,
                "every record is a whole number of links long");
  // Held apart from the nodes the loop writes, which could otherwise alias them.
  const int32_t width = rows.width;
  const int32_t last_column = rows.last_column;
  const int32_t value_column = rows.value_column;
  const int32_t value_count = kValues >= 0 ? kValues : rows.value_count;
  eEVkind kinds[InstIntegerRows::kMostValues];
  for (int32_t k = 0; k < value_count; ++k) {
    kinds[k] = kinds_given[k];
  }
  const int32_t values_bytes = value_count * static_cast<int32_t>(sizeof(StrataValue));
  const int32_t plain_bytes = values_bytes + static_cast<int32_t>(sizeof(InstObject));
  const int32_t largest_record =
      plain_bytes + kMaxLevel * static_cast<int32_t>(sizeof(InstObject*));
  unsigned char* const begin = m_arena.freeBegin(alignof(InstObject));
  if (m_arena.freeEnd() - begin < largest_record) {
    return 0;
  }
  // While at lies before fits, the largest record fits after it.
  const unsigned char* const fits = m_arena.freeEnd() - largest_record;
  const uint32_t plain_flags = static_cast<uint32_t>(value_count) | InstObject::kNode;
  // Each object must come after the last one held; the header's key, which lies
  // below every object's, is taken as the smallest there is, and an object with
  // that key is left to link.
  InstObject* const last_before = m_last[0];
  monad_m last_first = last_before == m_header ? INT32_MIN : last_before->first();
  id_d last_id = last_before == m_header ? INT32_MIN : last_before->getID_D();
  unsigned char* at = begin;
  // The last node at level 0, then at each level (lasts[0] is set once done).
  InstObject* last_node = last_before;
  InstObject* lasts[kMaxLevel + 1];
  for (int32_t i = 0; i <= kMaxLevel; ++i) {
    lasts[i] = m_last[i];
  }
  int32_t level_in_use = m_level;
  uint32_t supply = m_bit_supply;
  int32_t bits_left = m_bits_left;
  monad_m largest = largest_last;
  const int32_t* row = rows.rows;
  const int32_t* const rows_end = row + static_cast<ptrdiff_t>(rows.count) * width;
  for (; row != rows_end; row += width) {
    if (!keep(row)) {
      continue;
    }
    const id_d id = row[0];
    const monad_m first = row[1];
    if (__builtin_expect(first <= last_first, 0) && (first < last_first || id <= last_id)) {
      break;
    }
    if (__builtin_expect(at > fits, 0)) {
      break;
    }
    last_first = first;
    last_id = id;
    const monad_m last_monad = row[last_column];
    int32_t level = drawLevelAtHand(supply, bits_left);
    if (level < 0) {
      m_bit_supply = supply;
      m_bits_left = bits_left;
      level = drawLevelOfSupply();
      supply = m_bit_supply;
      bits_left = m_bits_left;
    }
    if (level > level_in_use) {
      level = ++level_in_use;
    }
    StrataValue* value = reinterpret_cast<StrataValue*>(at);
    const int32_t* number = row + value_column;
    for (int32_t k = 0; k < value_count; ++k) {
      new (value + k) StrataValue(StrataValue::CheckedNumber{}, kinds[k], number[k]);
    }
    InstObject* node = new (at + values_bytes) InstObject(
        InstObject::NodeForm{}, id, first, last_monad,
        plain_flags | (static_cast<uint32_t>(level) << InstObject::kLevelShift));
    at += plain_bytes + level * static_cast<int32_t>(sizeof(InstObject*));
    // Every link of the node is set when the next node of its level comes, or
    // to the tail once the rows are done.
    last_node->links()[0] = node;
    last_node = node;
    for (int32_t i = 1; i <= level; ++i) {
      lasts[i]->links()[i] = node;
      lasts[i] = node;
    }
    largest = last_monad > largest ? last_monad : largest;
  }
  m_bit_supply = supply;
  m_bits_left = bits_left;
  if (at != begin) {
    m_arena.claimUpTo(at);
    // Objects come in order: the smallest first monad is the first one's.
    const monad_m first_appended = last_before->links()[0]->first();
    lasts[0] = last_node;
    for (int32_t i = 0; i <= kMaxLevel; ++i) {
      lasts[i]->links()[i] = m_tail;
      m_last[i] = lasts[i];
    }
    m_level = level_in_use;
    smallest_first = first_appended < smallest_first ? first_appended : smallest_first;
    largest_last = largest;
  }
  return static_cast<int32_t>((row - rows.rows) / width);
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
