// Retrieved objects: InstObject (one object with its monads and feature values),
// and Inst, the objects of one object type fetched once for a query, kept in a skip
// list ordered by first monad and then id_d so that retrieval can jump to the
// objects that start at a given monad. Objects, their value arrays and the skip
// list's nodes live in one arena per Inst body and are released all at once.
#ifndef INST_H_
#define INST_H_

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "arena.h"
#include "monads.h"
#include "stratos_types.h"

class FeatureInfo;
class StrataValue;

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
  InstObject(id_d id, monad_m first, monad_m last, StrataValue* values, int32_t count);
  // Takes ownership of som, which must not be null; the first monad is som's. Owns
  // values when owns_values. When it throws (null som, bad count) it frees what it
  // was to own.
  InstObject(id_d id, SetOfMonads* som, StrataValue* values, int32_t count, bool owns_values);
  ~InstObject();
  InstObject(const InstObject&) = delete;
  InstObject& operator=(const InstObject&) = delete;

  id_d getID_D() const { return m_id_d; }
  monad_m first() const { return m_first; }
  monad_m last() const;
  int32_t getFeatureCount() const { return static_cast<int32_t>(m_flags & kCountMask); }

  // The address of value i; i is not checked. Throws StratosException when the
  // object has no values.
  StrataValue* getFeature(int32_t i) const;
  // An owned set is assigned to out; the single range is added to it.
  void getMonads(SetOfMonads& out) const;
  // The single-range form, or a set of exactly one range.
  bool isSingleRange() const;

 private:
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
  SkipListNode** forward;
};

// A position in a skip list. At the end it stands on the tail, whose object lies
// above every real one. A default-constructed iterator has no list and throws on use.
class SkipListConstIterator {
 public:
  SkipListConstIterator() : m_pMotherSkipList(nullptr), m_current(nullptr) {}
  SkipListConstIterator(const SkipList* mother, const SkipListNode* current)
      : m_pMotherSkipList(mother), m_current(current) {}

  bool hasNext() const;
  // The current object; then moves one node on. Throws at the end.
  InstObject* next();
  // The current object without moving (the tail's object at the end).
  InstObject* current() const;
  monad_m currentFirstMonad() const;
  // Moves past every object with the current first monad and returns the next
  // first monad, or 0 when that reaches the end. Throws at the end.
  monad_m advanceToNextStartMonad();

  bool operator==(const SkipListConstIterator& other) const {
    return m_pMotherSkipList == other.m_pMotherSkipList && m_current == other.m_current;
  }
  bool operator!=(const SkipListConstIterator& other) const { return !(*this == other); }

 private:
  const SkipList* m_pMotherSkipList;
  const SkipListNode* m_current;
};

// Objects ordered by first monad, then id_d, both ascending and signed; an object
// equal in both to one present goes before it. Nodes come from the list's own
// arena, in which the objects and their value arrays are meant to live too: the
// list destroys its objects in place (clear, destructor) and never frees them.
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
  Arena* getArena() { return m_arena.get(); }

 private:
  SkipListNode* newNode(InstObject* obj, int32_t level);
  // The last node at level 0 whose object lies before (first, id).
  SkipListNode* findLastBefore(monad_m first, id_d id, SkipListNode** update) const;
  int32_t drawLevel();
  void refillBits();

  std::unique_ptr<Arena> m_arena;
  int32_t m_level;
  SkipListNode* m_tail;    // in the arena; its object is on the heap, owned
  SkipListNode* m_header;  // in the arena
  // The last node before the tail at each level (the header when none), so that
  // objects inserted in order are appended without a search.
  SkipListNode* m_last[kMaxLevel + 1];
  int32_t m_bits_left;
  uint32_t m_bit_supply;
  uint32_t m_state;
};

// The body an Inst shares with its copies: the feature names, the objects and the
// bounds of everything added. Frozen once filled; nothing may be added afterwards.
class InstData {
 public:
  explicit InstData(const std::vector<std::string>& feature_names);
  InstData(const InstData&) = delete;
  InstData& operator=(const InstData&) = delete;

  // Adds obj (placed in getArena()) with its first and last monad. Throws
  // StratosException when frozen; obj then stays the caller's.
  void add(InstObject* obj, monad_m first, monad_m last);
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

 private:
  std::vector<std::string> m_feature_names;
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
  InstData* m_pData;  // owned when m_owns_data
  bool m_owns_data;
};

#endif  // INST_H_
