// The result of a topographic query. A Sheaf is a list of straws; a Straw is one way
// of matching a block string, the sequence of its MatchedObjects; a matched object is
// one object (or gap) that a block matched, with its own inner sheaf of the matches
// of the blocks inside that block. A FlatSheaf regroups matched objects by object
// type into FlatStraws. Both print as XML, JSON or console text.
//
// Ownership runs down: a sheaf owns its straws, a straw its matched objects, a
// matched object its inner sheaf, its monad set and its values (held in place in one
// block, one slot per feature its block asks for). A matched object carries the node
// that links it into its straw, and a straw the node that links it into its straw
// list, so that neither list allocates nodes of its own: an item is in at most one
// list at a time. A sheaf holds its straw list in place. The top sheaf also
// owns the copies of the query's object blocks that every matched object below it
// points to, and frees them after the straws. None of these classes is polymorphic,
// and none is derived from (they are final).
//
// A query result holds these by the hundred thousand, so they are kept small: most
// matched objects have one monad range and neither values nor an inner sheaf, and
// hold only what every one needs; the rest is reached through one pointer.
#ifndef SIFT_SHEAF_H_
#define SIFT_SHEAF_H_

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stratos/common/stratos_types.h"
#include "stratos/query/sift_block_numbers.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/storage/arena.h"
#include "stratos/storage/llist.h"
#include "stratos/storage/monads.h"

class FlatSheaf;
class Inst;
class InstObject;
class ObjectBlockBase;
class Sheaf;
class SkipListConstIterator;
class StrataOutput;
class StrataValue;

// Whether a feature type is of a list kind (list of integer, of id_d, of enumeration
// constants).
bool isListKind(FEATURE_TYPE type);

// The codes a matched object carries in place of an id_d.
enum eMatchedObjectCode : int32_t {
  kMOEmpty = -1,          // an empty match (optional gap, NOTEXIST, a star taken 0 times)
  kMOGap = -2,            // a gap block, not retrieved
  kMOGapRetrieved = -3,   // a gap block, retrieved
  kMOGapFocus = -4,       // a gap block, retrieved as focus
  kMOFromInstObject = -5  // -5 - id_d: an object read from an InstObject
};

class MatchedObject;
class Straw;

// The node of a matched object: the object's first member, so that the node's
// address is the object's and the node needs no pointer to it.
template <>
struct LListNode<MatchedObject> {
  LListNode* next;

  static void* operator new(size_t size) = delete;
};

template <>
inline MatchedObject* llistItem(const LListNode<MatchedObject>* node);

// The matched objects of a straw, linked in a ring through the nodes they hold: the
// list keeps only its last node, whose next is the first, and its iterators stop
// after the last. It owns the matched objects. It also knows whether they come in
// the order of their last monads (each ends no earlier than the one before it), as
// those of every straw a query makes do, so that a straw finds its last monad at its
// last object.
template <>
class LList<MatchedObject> {
 public:
  LList() : m_tail(0) {}
  ~LList() { clear(); }
  LList(const LList&) = delete;
  LList& operator=(const LList&) = delete;

  // Takes ownership of item, at the end.
  inline void append(MatchedObject* item);
  // Takes ownership of item, in front.
  inline void prepend(MatchedObject* item);
  // Moves the matched objects of other in front, in other's order; other is left
  // empty.
  void prependTaking(LList& other);
  inline void clear();

  bool isEmpty() const { return m_tail == 0; }
  // The last node; null when empty.
  LListNode<MatchedObject>* tail() const {
    return reinterpret_cast<LListNode<MatchedObject>*>(m_tail & ~kOutOfOrder);
  }
  // The first node; null when empty.
  LListNode<MatchedObject>* first() const {
    LListNode<MatchedObject>* last = tail();
    return last != nullptr ? last->next : nullptr;
  }
  // Whether the matched objects come in the order of their last monads.
  bool inOrder() const { return (m_tail & kOutOfOrder) == 0; }
  LListConstIterator<MatchedObject> const_iterator() const {
    return LListConstIterator<MatchedObject>(this, first());
  }
  LListIterator<MatchedObject> iterator() { return LListIterator<MatchedObject>(this, first()); }

 protected:
  // Forgets the matched objects without deleting them.
  void forget() { m_tail = 0; }

 private:
  // Set in m_tail once a matched object ends before one in front of it.
  static constexpr uintptr_t kOutOfOrder = 1;

  void setTail(LListNode<MatchedObject>* node) {
    m_tail = reinterpret_cast<uintptr_t>(node) | (m_tail & kOutOfOrder);
  }
  void markOutOfOrder() { m_tail |= kOutOfOrder; }

  // The last node's address, with kOutOfOrder; 0 when empty. (A node's address is
  // that of a matched object, whose alignment leaves the low bit free.)
  uintptr_t m_tail;
};

template <>
inline LListNode<MatchedObject>* llistNext(const LList<MatchedObject>* list,
                                           const LListNode<MatchedObject>* node) {
  return node == list->tail() ? nullptr : node->next;
}

// The node of a straw: the straw's first member, as with a matched object. Its item
// takes no room and reads as the straw (node->item->getLast(), delete node->item):
// it finds the straw from its own address, so it cannot be copied out of the node.
template <>
struct LListNode<Straw> {
  class Item {
   public:
    Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    Straw* operator->() const;
    operator Straw*() const;
  };

  LListNode* next;
  [[no_unique_address]] Item item;

  static void* operator new(size_t size) = delete;
};

template <>
inline Straw* llistItem(const LListNode<Straw>* node);

// The straws of a list, linked in a ring through the nodes they hold as the matched
// objects of a straw are: the list keeps only its last node, whose next is the
// first, and its iterators stop after the last. It owns the straws.
template <>
class LList<Straw> {
 public:
  LList() : tail(nullptr) {}
  ~LList() { clear(); }
  LList(const LList&) = delete;
  LList& operator=(const LList&) = delete;

  // Takes ownership of item, at the end.
  inline void append(Straw* item);
  // Links node, with the straw that holds it, at the end.
  void appendNode(LListNode<Straw>* node) {
    if (tail == nullptr) {
      node->next = node;
    } else {
      node->next = tail->next;
      tail->next = node;
    }
    tail = node;
  }
  // Unlinks the first node and hands it, with its straw, to the caller; null when
  // empty.
  LListNode<Straw>* takeFirst() {
    if (tail == nullptr) {
      return nullptr;
    }
    LListNode<Straw>* node = tail->next;
    if (node == tail) {
      tail = nullptr;
    } else {
      tail->next = node->next;
    }
    node->next = nullptr;
    return node;
  }
  // Moves every straw of other to the end, in other's order; other is left empty.
  void appendTaking(LList& other) {
    if (other.tail == nullptr) {
      return;
    }
    if (tail != nullptr) {
      LListNode<Straw>* head = tail->next;
      tail->next = other.tail->next;
      other.tail->next = head;
    }
    tail = other.tail;
    other.tail = nullptr;
  }
  inline void clear();

  bool isEmpty() const { return tail == nullptr; }
  // The first node; null when empty.
  LListNode<Straw>* first() const { return tail != nullptr ? tail->next : nullptr; }
  LListConstIterator<Straw> const_iterator() const {
    return LListConstIterator<Straw>(this, first());
  }
  LListIterator<Straw> iterator() { return LListIterator<Straw>(this, first()); }

  LListNode<Straw>* tail;
};

template <>
inline LListNode<Straw>* llistNext(const LList<Straw>* list, const LListNode<Straw>* node) {
  return node == list->tail ? nullptr : node->next;
}

class MatchedObject final {
 public:
  static void* operator new(size_t size);
  static void operator delete(void* block) noexcept;

  // An object matched by block, with its inner sheaf (taken over; may be null).
  // The monad set must not be empty.
  MatchedObject(id_d id, const SetOfMonads& monads, Sheaf* inner, ObjectBlockBase* block);
  // The same for an object whose monads are the one range first..last.
  MatchedObject(id_d id, monad_m first, monad_m last, Sheaf* inner, ObjectBlockBase* block);
  // The same, made with its value slots (one per feature block asks for) in the
  // matched object's own block of memory; deleted as any other. Without an inner
  // sheaf, for a block that asks for no features, it is made without room for the
  // parts it can never have.
  static MatchedObject* withValueSlots(id_d id, monad_m first, monad_m last, Sheaf* inner,
                                       ObjectBlockBase* block);
  // What withValueSlots makes without an inner sheaf for a block that asks for no
  // features, made directly: the object of the one range first..last, without
  // parts. Throws StratosException when first..last holds no monad and when block
  // gets no number (ObjectBlockBase::numberOf).
  static MatchedObject* compact(id_d id, monad_m first, monad_m last,
                                const ObjectBlockBase* block);
  // compact for the block whose number (ObjectBlockBase::numberOf) is block, which
  // the caller has taken already: throws only when first..last holds no monad.
  static MatchedObject* compactNumbered(id_d id, monad_m first, monad_m last, uint16_t block);
  // A gap matched by the block made for it.
  MatchedObject(const SetOfMonads& monads, ObjectBlockBase* gap_block, bool retrieved, bool focus,
                Sheaf* inner);
  // An empty match standing at monad m.
  explicit MatchedObject(monad_m m);
  // An object of a flat result read on the fly: its values stay in object, which
  // must outlive the matched object.
  MatchedObject(const InstObject& object, ObjectBlockBase* block);
  // Copies the inner sheaf, the monads and every value; shares the block and an
  // InstObject.
  MatchedObject(const MatchedObject& other);
  MatchedObject& operator=(const MatchedObject&) = delete;
  ~MatchedObject();

  // The id_d of an object (NIL for gaps and empty matches).
  id_d getID_D() const;
  // The id_d, or an eMatchedObjectCode (kMOFromInstObject - id_d for an object read
  // from an InstObject).
  int64_t getCode() const {
    return m_kind == 0                   ? m_id
           : m_kind == kMOFromInstObject ? static_cast<int64_t>(kMOFromInstObject) - m_id
                                         : m_kind;
  }
  monad_m getFirst() const { return m_first; }
  monad_m getLast() const { return m_last; }
  // Whether the monads are kept as one range.
  bool isOneRange() const { return (m_parts & kMonads) == 0; }
  SetOfMonads getMonads() const;
  bool getRetrieved() const;
  bool getFocus() const;
  // "pow_m" for gaps and empty matches.
  std::string getObjectTypeName() const;
  std::string getMarks() const;
  ObjectBlockBase* getObjectBlock() const { return block_numbers::numbered(m_block); }
  bool isGapOrEmpty() const { return m_kind <= kMOEmpty && m_kind >= kMOGapFocus; }

  Sheaf* getSheaf() const { return static_cast<Sheaf*>(part(kSheaf)); }
  // No inner sheaf, a failed one, or one without straws.
  bool sheafIsEmpty() const;
  // Hands the inner sheaf over to the caller; the matched object then has none.
  Sheaf* releaseSheaf();

  // Takes over value and stores it in slot index, making the slots (one per feature
  // the block asks for) first. Throws StratosException (and frees value) for an
  // object read from an InstObject, for a matched object without a block, and for an
  // index outside the slots.
  void addStrataValue(int32_t index, StrataValue* value);
  // The same with a copy of value, made in its slot; value stays the caller's.
  void setStrataValue(int32_t index, const StrataValue& value);
  // The same for a string value that reads its text where it is (a value with
  // ownsNothing()); the slot reads it there too. REQUIRES: the block keeps the text
  // (ObjectBlockBase::keepTexts), since copies of the matched object share it as well.
  void shareStrataValue(int32_t index, const StrataValue& value);
  // The value in slot index; null when there is none or index is out of range.
  StrataValue* getStrataValue(int32_t index) const;
  // An object with values (value slots or an InstObject), not a gap.
  bool hasValues() const;
  // Value index as text. Throws StratosException for a missing value.
  std::string getFeatureAsString(int32_t index) const;

  void printXML(StrataOutput* out, bool print_inner_sheaf) const;
  void printJSON(StrataOutput* out, bool print_inner_sheaf) const;
  void printConsole(StrataOutput* out, bool print_inner_sheaf) const;

 private:
  // The slots: a count, then the values in place, then whether each slot holds one.
  struct ValueSlots;
  // The parts held through m_pMore when there are several.
  struct Parts;

  // The parts a matched object may have, as bits of m_parts. A part with a pointer
  // is held in m_pMore when it is the only one, else in the Parts m_pMore points to.
  enum ePart : uint8_t {
    kSheaf = 1,        // the inner sheaf
    kMonads = 2,       // the monads as a set of several ranges
    kSlots = 4,        // value slots in a block of their own
    kSlotsAfter = 8,   // value slots in the object's own block, after it
    kInstObject = 16,  // the InstObject holding the values (not owned)
    kParts = 32,       // m_pMore points to a Parts
    kCompact = 64      // the object's block ends before m_pMore: it has no parts
  };
  static constexpr uint8_t kHeldParts = kSheaf | kMonads | kSlots | kInstObject;

  struct CompactForm {};
  // An object of the one range first..last, without parts, in a block that ends
  // before m_pMore (which it leaves alone); block is the block's number.
  MatchedObject(CompactForm, id_d id, monad_m first, monad_m last, uint16_t block);
  // compact once first..last and block's number have been checked: in memory of
  // offsetof(MatchedObject, m_pMore) bytes.
  static MatchedObject* compactIn(void* memory, id_d id, monad_m first, monad_m last,
                                  uint16_t block) noexcept;
  // The object of the one range first..last with the inner sheaf inner as its only
  // part, once first..last and block's number have been checked: in memory of
  // sizeof(MatchedObject) bytes.
  static MatchedObject* withSheafIn(void* memory, id_d id, monad_m first, monad_m last,
                                    Sheaf* inner, uint16_t block) noexcept;
  // compactNumbered where the current slab has no room: out of line, so that the
  // common path saves no registers.
  static MatchedObject* compactInNewSlab(id_d id, monad_m first, monad_m last, uint16_t block);

  // Names block (may be null) by its number; on a throw, frees the parts the object
  // was given.
  void setBlock(const ObjectBlockBase* block);
  // Gives the object the code (an id_d or an eMatchedObjectCode), as getCode answers it.
  void setCode(int64_t code);
  bool isFromInstObject() const { return m_kind == kMOFromInstObject; }
  // The pointer of part which (one of kHeldParts); null when it has none.
  void* part(ePart which) const {
    if ((m_parts & which) == 0) {
      return nullptr;
    }
    return (m_parts & kParts) == 0 ? m_pMore : partOfParts(which);
  }
  // part where the parts are held in a Parts.
  void* partOfParts(ePart which) const;
  // Adds part which, with its pointer (owned as the part says). Throws
  // std::bad_alloc, the part then staying the caller's.
  void addPart(ePart which, void* pointer);
  SetOfMonads* monadSet() const { return static_cast<SetOfMonads*>(part(kMonads)); }
  ValueSlots* slots() const;
  const InstObject* instObject() const {
    return static_cast<const InstObject*>(part(kInstObject));
  }
  // Frees every part; the object then has none.
  void freeParts() noexcept;
  // Keeps monads (not empty): as first and last when it is one range, else as a
  // part too. On a throw, frees the inner sheaf the object was given.
  void storeMonads(const SetOfMonads& monads);
  // The inner sheaf printed for it: its own when it has straws, else the empty sheaf.
  const Sheaf& sheafToPrint(bool print_inner_sheaf) const;
  int32_t featureCount() const;
  // Throws as addStrataValue does unless slot index can take a value; makes the
  // slots first, and empties slot index.
  void prepareSlot(int32_t index);

  friend class LList<MatchedObject>;
  friend class Straw;

  LListNode<MatchedObject> m_link;  // the next in its straw; first, see llistItem
  monad_m m_first;
  monad_m m_last;
  // The id_d of an object, also of one read from an InstObject; 0 otherwise.
  int32_t m_id;
  // 0 for an object, else the eMatchedObjectCode (kMOFromInstObject for an object
  // read from an InstObject).
  int8_t m_kind;
  uint8_t m_parts;  // ePart bits
  // The block's number (ObjectBlockBase::numberOf; the block not owned); 0 for an
  // empty match.
  uint16_t m_block;
  // The parts with a pointer, see ePart; last, so that a compact object's block can
  // end before it.
  void* m_pMore;
};

template <>
inline MatchedObject* llistItem(const LListNode<MatchedObject>* node) {
  // The node is the object's first member, and the object of standard layout.
  return reinterpret_cast<MatchedObject*>(const_cast<LListNode<MatchedObject>*>(node));
}

// The matched objects of a straw; owned unless the list is cleared without them.
class MatchedObjectList : public LList<MatchedObject> {
 public:
  // Empties the list, deleting the matched objects when delete_objects; otherwise
  // they are the caller's.
  void clear(bool delete_objects);
};

class Straw final {
 public:
  static void* operator new(size_t size);
  static void operator delete(void* block) noexcept;

  Straw();
  // A straw holding only the matched object MatchedObject::compact makes of its
  // arguments, the straw made first (see strawOfObject); throws as compact does.
  static Straw* ofCompactObject(id_d id, monad_m first, monad_m last,
                                const ObjectBlockBase* block);
  // The same for the block whose number (ObjectBlockBase::numberOf) is block, as
  // MatchedObject::compactNumbered takes it.
  static Straw* ofCompactObjectNumbered(id_d id, monad_m first, monad_m last, uint16_t block);
  // The same for the matched object MatchedObject::withValueSlots makes of the
  // object id of the one range first..last with its inner sheaf inner (not null,
  // taken over) for a block that asks for no features; throws as that does, freeing
  // inner.
  static Straw* ofObjectWithSheaf(id_d id, monad_m first, monad_m last, Sheaf* inner,
                                  const ObjectBlockBase* block);
  // The same for the block whose number is block, as ofCompactObjectNumbered takes it.
  static Straw* ofObjectWithSheafNumbered(id_d id, monad_m first, monad_m last, Sheaf* inner,
                                          uint16_t block);
  // Deep: a copy of every matched object.
  Straw(const Straw& other);
  Straw& operator=(const Straw&) = delete;
  ~Straw();

  // Adds mo (taken over) at the end.
  void append(MatchedObject* mo) { m_list.append(mo); }
  // Puts copies of other's matched objects in front, in other's order.
  void prepend(const Straw& other);
  // Puts mo (taken over) in front.
  void prepend(MatchedObject* mo);
  // Moves other's matched objects in front, in other's order; other is left empty.
  void prependTaking(Straw& other);
  // The largest last monad of the matched objects; 0 for an empty straw, and for
  // one whose objects all end before monad 0 (an empty match at the start).
  monad_m getLast() const {
    const LListNode<MatchedObject>* last = m_list.tail();
    if (last == nullptr) {
      return 0;
    }
    if (!m_list.inOrder()) {
      return largestLast();
    }
    const monad_m m = llistItem(last)->getLast();
    return m > 0 ? m : 0;
  }
  bool isEmpty() const { return m_list.isEmpty(); }
  LListConstIterator<MatchedObject> const_iterator() const { return m_list.const_iterator(); }

  // Deletes the matched objects that are not retrieved. False when none is kept.
  bool keepRetrievedOnly();
  // Moves every matched object into flat (deleting those it does not take) and
  // flattens their inner sheaves (one that failed adds nothing); the straw is left
  // empty.
  void flattenInto(FlatSheaf* flat);

 private:
  friend class LList<Straw>;

  // getLast where the matched objects are not in the order of their last monads.
  monad_m largestLast() const;
  // The Numbered makers where the current slab has no room for the straw and its
  // object: out of line, as MatchedObject::compactInNewSlab is.
  static Straw* ofCompactObjectInNewSlab(id_d id, monad_m first, monad_m last, uint16_t block);
  static Straw* ofObjectWithSheafInNewSlab(id_d id, monad_m first, monad_m last, Sheaf* inner,
                                           uint16_t block);

  // Two pointers: a result holds a straw per match. The last monad is read from the
  // matched objects.
  LListNode<Straw> m_link;  // the next in its straw list; first, see llistItem
  MatchedObjectList m_list;
};

template <>
inline Straw* llistItem(const LListNode<Straw>* node) {
  // The node is the straw's first member, and the straw of standard layout.
  return reinterpret_cast<Straw*>(const_cast<LListNode<Straw>*>(node));
}

inline Straw* LListNode<Straw>::Item::operator->() const {
  const char* node = reinterpret_cast<const char*>(this) - offsetof(LListNode<Straw>, item);
  return llistItem(reinterpret_cast<const LListNode<Straw>*>(node));
}

inline LListNode<Straw>::Item::operator Straw*() const { return operator->(); }

// A list of straws that owns them.
class StrawList final : public LList<Straw> {
 public:
  static void* operator new(size_t size);
  static void operator delete(void* block) noexcept;

  // Appends a deep copy of every straw of source, in order.
  void appendCopiesOf(const StrawList& source);
  // Moves every straw of other to the end of this list and deletes other.
  void join(StrawList* other);
  // Appends copies of the straws of other at positions start to start + count - 1
  // (fewer when other ends sooner), deletes other, and returns how many it appended.
  int32_t appendWindowOf(StrawList* other, int32_t start, int32_t count);
  // Appends, for each straw of other, a straw of copies of its retrieved matched
  // objects, unless none is retrieved; deletes other and returns how many it appended.
  int32_t keepRetrieved(StrawList* other);
  // The same, leaving other empty instead of deleting it.
  int32_t keepRetrieved(StrawList& other);
  // Puts copies of straw's matched objects in front of every straw; an empty list
  // gets a copy of straw as its only straw.
  void prependToEach(const Straw& straw);
};

inline void LList<MatchedObject>::append(MatchedObject* item) {
  LListNode<MatchedObject>* node = &item->m_link;
  LListNode<MatchedObject>* last = tail();
  if (last == nullptr) {
    node->next = node;
  } else {
    if (item->m_last < llistItem(last)->m_last) {
      markOutOfOrder();
    }
    node->next = last->next;
    last->next = node;
  }
  setTail(node);
}

inline void LList<MatchedObject>::prepend(MatchedObject* item) {
  LListNode<MatchedObject>* node = &item->m_link;
  LListNode<MatchedObject>* last = tail();
  if (last == nullptr) {
    node->next = node;
    setTail(node);
  } else {
    if (item->m_last > llistItem(last->next)->m_last) {
      markOutOfOrder();
    }
    node->next = last->next;
    last->next = node;
  }
}

// Deletes the items of the ring whose last node is last, walked up to it without
// being opened first: the items going away are only read.
template <class T>
inline void deleteRing(LListNode<T>* last) {
  LListNode<T>* node = last->next;
  for (;;) {
    LListNode<T>* next = node->next;
    const bool was_last = node == last;
    delete llistItem(node);
    if (was_last) {
      return;
    }
    node = next;
  }
}

inline void LList<MatchedObject>::clear() {
  LListNode<MatchedObject>* last = tail();
  if (last == nullptr) {
    return;
  }
  m_tail = 0;
  deleteRing(last);
}

inline void LList<Straw>::append(Straw* item) {
  appendNode(&item->m_link);
}

inline void LList<Straw>::clear() {
  LListNode<Straw>* last = tail;
  if (last == nullptr) {
    return;
  }
  tail = nullptr;
  deleteRing(last);
}

class Sheaf final {
 public:
  static void* operator new(size_t size);
  static void operator delete(void* block) noexcept;

  // A new empty straw list, or none when failed.
  explicit Sheaf(bool failed) : m_blocks(failed ? kFailed : 0) {}
  // A sheaf of the straws of straws (which it deletes); a failed one for null.
  explicit Sheaf(StrawList* straws);
  // Copies the straws (a failed sheaf copies as failed). Throws StratosException
  // when other holds an object-block vector.
  Sheaf(const Sheaf& other);
  Sheaf& operator=(const Sheaf&) = delete;
  // The straws first, then the object blocks they refer to.
  ~Sheaf();

  // No straw list: the query failed (as opposed to matching nothing).
  bool isFail() const { return (m_blocks & kFailed) != 0; }
  bool hasStraws() const { return !isFail() && !m_list.isEmpty(); }
  LListConstIterator<Straw> const_iterator() const;
  // Null for a failed sheaf. The list is the sheaf's own, living as long as it.
  StrawList* getStrawList() const { return isFail() ? nullptr : &m_list; }

  // The copies of the query's object blocks; only a top sheaf holds them.
  ObjectBlockVector* getOBBVec() const {
    return reinterpret_cast<ObjectBlockVector*>(m_blocks & ~kFailed);
  }
  // Takes ownership of vec; one held already is deleted first.
  void setOBBVec(ObjectBlockVector* vec);
  ObjectBlockVector* releaseOBBVec();

  // Moves every matched object into flat; a failed sheaf marks flat failed. The
  // straw list stays, empty.
  void flattenInto(FlatSheaf* flat);

  // A failed sheaf prints nothing in XML and JSON; an empty one nothing in JSON.
  void printXML(StrataOutput* out) const;
  void printJSON(StrataOutput* out) const;
  void printConsole(StrataOutput* out) const;
  // The declaration lines of the sheaf's XML form.
  static void printDTD(StrataOutput* out);

 private:
  static constexpr uintptr_t kFailed = 1;

  // Empty when failed. Mutable: the sheaf hands it out from const members, as it
  // handed out the list it held by pointer.
  mutable StrawList m_list;
  // The owned object-block vector's address (or 0), with kFailed set when failed.
  uintptr_t m_blocks;
};

// The empty sheaf that is printed in place of a missing or empty inner sheaf.
const Sheaf& emptySheaf();

class FlatStrawConstIterator;

// The matched objects of one object type. Arena-based: it owns matched objects moved
// out of a sheaf. Inst-based: it reads them on the fly from an Inst it owns and
// can take no more.
class FlatStraw {
 public:
  explicit FlatStraw(const std::string& object_type_name);
  // Takes over inst; block describes its objects and is not owned.
  FlatStraw(const std::string& object_type_name, Inst* inst, ObjectBlockBase* block);
  ~FlatStraw();
  FlatStraw(const FlatStraw&) = delete;
  FlatStraw& operator=(const FlatStraw&) = delete;

  const std::string& getObjectTypeName() const { return m_objectTypeName; }
  // Takes over mo. Throws StratosException for an Inst-based flat straw.
  void addMO(MatchedObject* mo);
  FlatStrawConstIterator const_iterator() const;

 private:
  friend class FlatStrawConstIterator;

  std::unique_ptr<Arena> m_pArena;  // MatchedObject pointers, owned
  std::unique_ptr<Inst> m_pInst;
  ObjectBlockBase* m_pObjectBlock;  // not owned
  std::string m_objectTypeName;
};

// Walks the matched objects of a flat straw. For an Inst-based flat straw it makes
// each one as it goes and keeps the last two it made: a matched object handed out
// stays valid until the iterator has moved two steps further.
class FlatStrawConstIterator {
 public:
  explicit FlatStrawConstIterator(const FlatStraw* straw);
  ~FlatStrawConstIterator();
  FlatStrawConstIterator(const FlatStrawConstIterator&) = delete;
  FlatStrawConstIterator& operator=(const FlatStrawConstIterator&) = delete;

  bool hasNext() const;
  // Throws StratosException when !hasNext().
  const MatchedObject* next();

 private:
  const FlatStraw* m_straw;
  std::unique_ptr<ArenaConstIterator> m_arena_it;
  std::unique_ptr<SkipListConstIterator> m_inst_it;
  std::unique_ptr<MatchedObject> m_made[2];  // the newer in m_made[1]
};

// The object types of a restricted flat sheaf: (object type id, name).
typedef std::list<std::pair<id_d, std::string>> FlatObjectTypes;

class FlatSheafConstIterator;

class FlatSheaf {
 public:
  // Restricted to the listed object types, one flat straw each.
  explicit FlatSheaf(const FlatObjectTypes& object_types);
  // For every object type: a flat straw is made for each type that comes.
  FlatSheaf();
  // The flat straws first, then the object blocks they refer to.
  ~FlatSheaf();
  FlatSheaf(const FlatSheaf&) = delete;
  FlatSheaf& operator=(const FlatSheaf&) = delete;

  // A new arena-based flat straw filed under id, in place of one filed there before.
  FlatStraw* addFlatStraw(id_d id, const std::string& object_type_name);
  // Files straw (taken over) under id, deleting one filed there before.
  void replaceFlatStraw(id_d id, FlatStraw* straw);
  // Files mo (taken over) under its object type id (-1 for gaps and empty matches);
  // false, mo staying the caller's, when a restricted flat sheaf has no flat straw
  // for it.
  bool addMO(MatchedObject* mo);

  bool isFail() const { return m_bFailed; }
  void setFailed() { m_bFailed = true; }
  ObjectBlockVector* getOBBVec() const { return m_OBBVec.get(); }
  // Takes ownership of vec; one held already is deleted first.
  void setOBBVec(ObjectBlockVector* vec) { m_OBBVec.reset(vec); }
  // The flat straws in ascending object type id.
  FlatSheafConstIterator const_iterator() const;

  void printXML(StrataOutput* out) const;
  void printJSON(StrataOutput* out) const;
  void printConsole(StrataOutput* out) const;
  static void printDTD(StrataOutput* out);

 private:
  friend class FlatSheafConstIterator;

  OwnedObjectBlocks m_OBBVec;  // destroyed after the flat straws
  std::map<id_d, std::unique_ptr<FlatStraw>> m_straws;
  bool m_bAllObjectTypes;
  bool m_bFailed;
};

class FlatSheafConstIterator {
 public:
  explicit FlatSheafConstIterator(const FlatSheaf* sheaf)
      : m_sheaf(sheaf), m_it(sheaf->m_straws.begin()) {}

  bool hasNext() const { return m_it != m_sheaf->m_straws.end(); }
  // Throws StratosException when !hasNext().
  const FlatStraw* next();

 private:
  const FlatSheaf* m_sheaf;
  std::map<id_d, std::unique_ptr<FlatStraw>>::const_iterator m_it;
};

#endif  // SIFT_SHEAF_H_
