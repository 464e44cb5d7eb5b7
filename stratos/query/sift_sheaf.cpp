// Sheaves, straws and matched objects: construction, deep copies, the straw-list
// operations of the retrieval, and feature values as text.
#include "stratos/query/sift_sheaf.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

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

// Enum lists count as lists too, although their elements are constants with names;
// getFeatureAsString tells them apart by the same kind.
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
// The classes are final: the size asked for is always the class's own, which the
// slab pool then cuts without looking at it.
void* MatchedObject::operator new(size_t) { return slab_pool::allocate(sizeof(MatchedObject)); }
// The block goes back by its address alone, without a size. One delete therefore serves a full
// matched object, a compact one cut off before m_pMore, and one with its value slots behind it.
void MatchedObject::operator delete(void* block) noexcept { slab_pool::release(block); }
void* Straw::operator new(size_t) { return slab_pool::allocate(sizeof(Straw)); }
void Straw::operator delete(void* block) noexcept { slab_pool::release(block); }
void* StrawList::operator new(size_t) { return slab_pool::allocate(sizeof(StrawList)); }
void StrawList::operator delete(void* block) noexcept { slab_pool::release(block); }
void* Sheaf::operator new(size_t) { return slab_pool::allocate(sizeof(Sheaf)); }
void Sheaf::operator delete(void* block) noexcept { slab_pool::release(block); }

// ---- MatchedObject ----

// The slots of one matched object's values in one block: the header, the values in
// place, and a flag per slot for whether it holds a value. Blocks that fit come from
// the slabs of query results, larger ones from the heap; or the slots lie in the
// matched object's own block, after it.
struct MatchedObject::ValueSlots {
  // Tells destroy who owns the memory the slots lie in.
  enum Where : int32_t { kOnSlab, kOnHeap, kAfterObject };

  // Fixed when the slots are made, because the position of the flags is worked out from it.
  int32_t count;
  Where where;

  // The header's size rounded up to the alignment of a value. With a header of 8 bytes, an
  // alignment of 8 gives 8 and an alignment of 16 gives (8 + 15) / 16 * 16 = 16.
  static constexpr size_t kValuesAt =
      (sizeof(int32_t) * 2 + alignof(StrataValue) - 1) / alignof(StrataValue) *
      alignof(StrataValue);

  // Raw room until a slot's flag is set: a value may be read or destroyed only where held() says
  // so.
  StrataValue* values() {
    return reinterpret_cast<StrataValue*>(reinterpret_cast<char*>(this) + kValuesAt);
  }
  // The flags follow directly behind the last value, one for each slot, so count must be set
  // before this is called.
  bool* held() { return reinterpret_cast<bool*>(values() + count); }

  // Three slots take the header's room, three values and three bytes of flags.
  static size_t sizeFor(int32_t count) {
    static_assert(sizeof(ValueSlots) <= kValuesAt, "the values lie after the header");
    return kValuesAt + static_cast<size_t>(count) * (sizeof(StrataValue) + 1);
  }

  // Empty slots in memory of sizeFor(count) bytes.
  static ValueSlots* makeIn(void* memory, int32_t count, Where where) {
    // The header comes first: held() on the next line reads count to find the flags.
    ValueSlots* slots = new (memory) ValueSlots{count, where};
    std::fill_n(slots->held(), count, false);
    return slots;
  }

  // Chooses slab or heap by size and records the choice in where, so that destroy gives the block
  // back to the place it came from.
  static ValueSlots* make(int32_t count) {
    const size_t size = sizeFor(count);
    const bool on_heap = size > slab_pool::kLargestBlock;
    void* memory = on_heap ? ::operator new(size) : slab_pool::allocate(size);
    return makeIn(memory, count, on_heap ? kOnHeap : kOnSlab);
  }

  // Destroys the values held and frees the block (unless it is the object's).
  static void destroy(ValueSlots* slots) {
    // A slot whose flag is false was never constructed, or was destroyed by prepareSlot, so its
    // destructor must not run.
    for (int32_t i = 0; i < slots->count; ++i) {
      if (slots->held()[i]) {
        slots->values()[i].~StrataValue();
      }
    }
    if (slots->where == kOnHeap) {
      ::operator delete(slots);
    } else if (slots->where == kOnSlab) {
      // Slots marked kAfterObject reach neither branch: their memory goes when the matched
      // object's own block is released.
      slab_pool::release(slots);
    }
  }
};

// Holds the parts of a matched object that has had more than one. A single part lies in m_pMore
// itself, and kParts in m_parts tells which of the two m_pMore is.
struct MatchedObject::Parts {
  Sheaf* sheaf;
  SetOfMonads* monads;
  // ValueSlots* for kSlots, const InstObject* for kInstObject; never both.
  const void* values;
};

// The slots after the matched object, where the values' alignment holds (the
// slots' header needs no more).
constexpr size_t kSlotsAfterObject =
    (sizeof(MatchedObject) + alignof(StrataValue) - 1) / alignof(StrataValue) *
    alignof(StrataValue);

// Splits one number into kind and id. Codes from 0 up are ids of kind 0; negative codes above
// kMOFromInstObject are kinds without an id; the rest are objects read from an InstObject, whose
// id is the distance below that constant. Id 7 comes in as kMOFromInstObject - 7 and is stored as
// 7, and id 0 comes in as the constant itself.
void MatchedObject::setCode(int64_t code) {
  if (code >= 0) {
    m_kind = 0;
    m_id = static_cast<int32_t>(code);
  } else if (code > kMOFromInstObject) {
    m_kind = static_cast<int8_t>(code);
    m_id = 0;
  } else {
    m_kind = kMOFromInstObject;
    m_id = static_cast<int32_t>(kMOFromInstObject - code);
  }
}

// Read when m_pMore points to a Parts. The default case serves both kSlots and kInstObject, which
// share one field.
void* MatchedObject::partOfParts(ePart which) const {
  const Parts* parts = static_cast<const Parts*>(m_pMore);
  switch (which) {
    case kSheaf:
      return parts->sheaf;
    case kMonads:
      return parts->monads;
    default:
      return const_cast<void*>(parts->values);
  }
}

// Takes pointer over on return. Both places that can throw, the compact check and the allocation
// of the Parts, come before any change to the object, so on an exception the caller still owns
// pointer. A part of the same kind must not be held already, since nothing here frees it.
void MatchedObject::addPart(ePart which, void* pointer) {
  // A compact object's memory ends where m_pMore would begin, so storing a pointer there would
  // write past its block.
  if ((m_parts & kCompact) != 0) {
    STRATOS_THROW(StratosException, kSource, "A compact matched object takes no parts.");
  }
  // kParts is tested as well because a Parts can outlive its contents: after releaseSheaf it may
  // be empty, yet m_pMore still points to it and must not be overwritten.
  if ((m_parts & (kHeldParts | kParts)) == 0) {
    m_pMore = pointer;
    m_parts |= which;
    return;
  }
  if ((m_parts & kParts) == 0) {
    // The one part held so far moves into a Parts.
    Parts* parts = new (slab_pool::allocate(sizeof(Parts))) Parts{nullptr, nullptr, nullptr};
    if ((m_parts & kSheaf) != 0) {
      parts->sheaf = static_cast<Sheaf*>(m_pMore);
    } else if ((m_parts & kMonads) != 0) {
      parts->monads = static_cast<SetOfMonads*>(m_pMore);
    } else {
      // Slots or an InstObject, whichever the one part was; its bit in m_parts stays set and keeps
      // telling which.
      parts->values = m_pMore;
    }
    m_pMore = parts;
    m_parts |= kParts;
  }
  Parts* parts = static_cast<Parts*>(m_pMore);
  if (which == kSheaf) {
    parts->sheaf = static_cast<Sheaf*>(pointer);
  } else if (which == kMonads) {
    parts->monads = static_cast<SetOfMonads*>(pointer);
  } else {
    parts->values = pointer;
  }
  m_parts |= which;
}

// Slots behind the object are found by address and have no pointer to them; others are reached as
// a part. Null where the object has none.
MatchedObject::ValueSlots* MatchedObject::slots() const {
  if ((m_parts & kSlotsAfter) != 0) {
    return reinterpret_cast<ValueSlots*>(
        reinterpret_cast<char*>(const_cast<MatchedObject*>(this)) + kSlotsAfterObject);
  }
  return static_cast<ValueSlots*>(part(kSlots));
}

// Frees what the object owns and leaves it without parts. The destructor uses it, and so do the
// constructors before they throw, since the destructor does not run for an object whose
// constructor failed. An InstObject is borrowed and is left alone.
void MatchedObject::freeParts() noexcept {
  if ((m_parts & kCompact) != 0) {
    return;  // no parts, and no m_pMore
  }
  // Compares the whole of m_parts, not one bit: with any other flag set, the general path below
  // has more to free.
  if (m_parts == kSheaf) {
    // The common case of an object with an inner sheaf alone.
    delete static_cast<Sheaf*>(m_pMore);
    m_pMore = nullptr;
    m_parts = 0;
    return;
  }
  delete getSheaf();
  delete monadSet();
  if (ValueSlots* values = slots()) {
    ValueSlots::destroy(values);
  }
  // The Parts goes last, because the sheaf, the monads and the slots are found through it.
  if ((m_parts & kParts) != 0) {
    slab_pool::release(m_pMore);
  }
  m_pMore = nullptr;
  m_parts = 0;
}

// Makes the smallest form that fits: a compact object when there is neither a value nor an inner
// sheaf to hold, an ordinary one when no values are asked for or the slots would not fit a slab
// block, and otherwise object and slots in one block. Takes inner over, also when it throws.
MatchedObject* MatchedObject::withValueSlots(id_d id, monad_m first, monad_m last, Sheaf* inner,
                                             ObjectBlockBase* block) {
  const int32_t count =
      block != nullptr ? static_cast<int32_t>(block->getFeatureRequests().size()) : 0;
  static_assert(alignof(ValueSlots) <= alignof(StrataValue), "see kSlotsAfterObject");
  const size_t size = kSlotsAfterObject + ValueSlots::sizeFor(count);
  if (count == 0 && inner == nullptr) {
    return compact(id, first, last, block);
  }
  // With values asked for but too large a size, the slots are not made here; prepareSlot makes
  // them on the heap when the first value is set.
  if (count == 0 || size > slab_pool::kLargestBlock) {
    return new MatchedObject(id, first, last, inner, block);
  }
  void* memory = nullptr;
  try {
    memory = slab_pool::allocate(size);
  } catch (...) {
    // No matched object has taken the sheaf over yet, so it is deleted here.
    delete inner;
    throw;
  }
  MatchedObject* mo = nullptr;
  try {
    mo = ::new (memory) MatchedObject(id, first, last, inner, block);
  } catch (...) {
    // Only the raw memory is left to give back: the constructor has freed inner through freeParts
    // before throwing.
    slab_pool::release(memory);
    throw;
  }
  ValueSlots::makeIn(static_cast<char*>(memory) + kSlotsAfterObject, count,
                     ValueSlots::kAfterObject);
  // Set once the slots' header and flags are in place, because slots() and freeParts rely on them
  // as soon as this bit is there.
  mo->m_parts |= kSlotsAfter;
  return mo;
}

// Stores the bounds, and a copy of the set only where the bounds do not describe it. For 1-3 and
// 7-9 the first range ends at 3 and the set at 9, so a copy is kept; for 1-9 both are 9 and the
// bounds are enough.
void MatchedObject::storeMonads(const SetOfMonads& monads) {
  if (monads.isEmpty()) {
    // This runs inside constructors, so an inner sheaf already taken over has to be freed before
    // the exception leaves.
    freeParts();
    STRATOS_THROW(StratosException, kSource, "A matched object needs at least one monad.");
  }
  m_first = monads.first();
  m_last = monads.last();
  if (monads.const_iterator().current().last() != m_last) {
    std::unique_ptr<SetOfMonads> copy;
    try {
      copy.reset(new SetOfMonads(monads));
      addPart(kMonads, copy.get());
    } catch (...) {
      freeParts();
      throw;
    }
    // The matched object owns the copy from here; had addPart thrown, the unique_ptr would have
    // deleted it.
    copy.release();
  }
}

// Looking up the block's number may throw, and the constructors that call this already own their
// inner sheaf by then, hence the freeParts.
void MatchedObject::setBlock(const ObjectBlockBase* block) {
  try {
    m_block = ObjectBlockBase::numberOf(block);
  } catch (...) {
    freeParts();
    throw;
  }
}

MatchedObject::MatchedObject(id_d id, const SetOfMonads& monads, Sheaf* inner,
                             ObjectBlockBase* block)
    : m_link{nullptr}, m_first(0), m_last(0), m_id(0), m_kind(0),
      m_parts(inner != nullptr ? kSheaf : 0), m_block(0), m_pMore(inner) {
  // The sheaf was taken over in the initializer list, so each of these three steps frees it if it
  // throws.
  setBlock(block);
  setCode(id);
  storeMonads(monads);
}

MatchedObject::MatchedObject(id_d id, monad_m first, monad_m last, Sheaf* inner,
                             ObjectBlockBase* block)
    : m_link{nullptr}, m_first(first), m_last(last), m_id(0), m_kind(0),
      m_parts(inner != nullptr ? kSheaf : 0), m_block(0), m_pMore(inner) {
  static_assert(std::is_standard_layout<MatchedObject>::value &&
                    offsetof(MatchedObject, m_link) == 0,
                "llistItem finds a matched object at its node's address");
  setBlock(block);
  setCode(id);
  // Refuses a range such as 5 to 3, and one that ends below 0.
  if (first > last || last < 0) {
    freeParts();
    STRATOS_THROW(StratosException, kSource, "A matched object needs at least one monad.");
  }
}

// m_pMore lies outside the object's block and is left alone.
MatchedObject::MatchedObject(CompactForm, id_d id, monad_m first, monad_m last, uint16_t block)
    : m_link{nullptr}, m_first(first), m_last(last), m_id(id), m_kind(0), m_parts(kCompact),
      m_block(block) {
  // The initializer has already stored an id from 0 up; a negative code still has to be split into
  // kind and id.
  if (id < 0) {
    setCode(id);
  }
}

// Needs only the bytes before m_pMore. The caller has checked the range and taken the block's
// number, so nothing is left here that reports an error.
inline MatchedObject* MatchedObject::compactIn(void* memory, id_d id, monad_m first,
                                               monad_m last, uint16_t block) noexcept {
  return ::new (memory) MatchedObject(CompactForm(), id, first, last, block);
}

// Starts from the compact form and then gives it a sheaf, so memory must have room for a whole
// MatchedObject. Assigning m_parts also drops kCompact, after which addPart and freeParts treat
// the object as an ordinary one.
inline MatchedObject* MatchedObject::withSheafIn(void* memory, id_d id, monad_m first,
                                                 monad_m last, Sheaf* inner,
                                                 uint16_t block) noexcept {
  MatchedObject* mo = ::new (memory) MatchedObject(CompactForm(), id, first, last, block);
  mo->m_parts = kSheaf;
  mo->m_pMore = inner;
  return mo;
}

namespace {

// Whether first..last holds no monad a matched object can have.
inline bool noMonads(monad_m first, monad_m last) { return first > last || last < 0; }

[[noreturn]] void throwNoMonads() {
  STRATOS_THROW(StratosException, kSource, "A matched object needs at least one monad.");
}

}  // namespace

MatchedObject* MatchedObject::compact(id_d id, monad_m first, monad_m last,
                                      const ObjectBlockBase* block) {
  return compactNumbered(id, first, last, ObjectBlockBase::numberOf(block));
}

// The range is checked before memory is taken, so a refused range leaves nothing to release.
MatchedObject* MatchedObject::compactNumbered(id_d id, monad_m first, monad_m last,
                                              uint16_t block) {
  if (noMonads(first, last)) {
    throwNoMonads();
  }
  // Asks for the bytes up to m_pMore alone. A null answer is no error: the allocation is then made
  // by compactInNewSlab.
  void* memory = slab_pool::allocateFromRoom(offsetof(MatchedObject, m_pMore));
  if (memory == nullptr) {
    return compactInNewSlab(id, first, last, block);
  }
  return compactIn(memory, id, first, last, block);
}

// Kept out of line so that compactNumbered stays short for the usual case. The range has been
// checked by its caller.
__attribute__((noinline)) MatchedObject* MatchedObject::compactInNewSlab(id_d id, monad_m first,
                                                                         monad_m last,
                                                                         uint16_t block) {
  return compactIn(slab_pool::allocate(offsetof(MatchedObject, m_pMore)), id, first, last, block);
}

MatchedObject::MatchedObject(const SetOfMonads& monads, ObjectBlockBase* gap_block,
                             bool retrieved, bool focus, Sheaf* inner)
    : m_link{nullptr}, m_first(0), m_last(0), m_id(0), m_kind(0),
      m_parts(inner != nullptr ? kSheaf : 0), m_block(0), m_pMore(inner) {
  setBlock(gap_block);
  // Focus wins over retrieved: with focus true and retrieved false the gap becomes kMOGapFocus,
  // which getRetrieved also counts as retrieved.
  setCode(focus ? kMOGapFocus : retrieved ? kMOGapRetrieved : kMOGap);
  storeMonads(monads);
}

// An empty match stands at one monad and has no object block, so members that ask the block must
// test the kind first.
MatchedObject::MatchedObject(monad_m m)
    : m_link{nullptr}, m_first(m), m_last(m), m_id(0), m_kind(kMOEmpty), m_parts(0), m_block(0),
      m_pMore(nullptr) {}

// Refers to object without copying it, so object must outlive the matched object. Its values are
// read from there directly, and no slots can be added.
MatchedObject::MatchedObject(const InstObject& object, ObjectBlockBase* block)
    : m_link{nullptr}, m_first(object.first()), m_last(object.last()), m_id(0), m_kind(0),
      m_parts(kInstObject), m_block(ObjectBlockBase::numberOf(block)),
      m_pMore(const_cast<InstObject*>(&object)) {
  // Worked out in 64 bits, so that a large id cannot overflow on the way; setCode recovers the id
  // by the reverse subtraction.
  setCode(static_cast<int64_t>(kMOFromInstObject) - object.getID_D());
  if (!object.isSingleRange()) {
    std::unique_ptr<SetOfMonads> monads(new SetOfMonads());
    object.getMonads(*monads);
    // The InstObject held so far and the monads are two parts, so this moves both into a Parts.
    addPart(kMonads, monads.get());
    monads.release();
  }
}

// A deep copy that belongs to no list. m_parts starts at 0 and the parts are added one by one, so
// the form of the original is not carried over: the copy of a compact object is a full one, and
// slots behind the original become a block of their own.
MatchedObject::MatchedObject(const MatchedObject& other)
    : m_link{nullptr}, m_first(other.m_first), m_last(other.m_last), m_id(other.m_id),
      m_kind(other.m_kind), m_parts(0), m_block(other.m_block),
      m_pMore(nullptr) {
  try {
    if (const Sheaf* sheaf = other.getSheaf()) {
      // Copying a sheaf throws if that sheaf owns an object block vector.
      std::unique_ptr<Sheaf> copy(new Sheaf(*sheaf));
      addPart(kSheaf, copy.get());
      copy.release();
    }
    if (const SetOfMonads* monads = other.monadSet()) {
      std::unique_ptr<SetOfMonads> copy(new SetOfMonads(*monads));
      addPart(kMonads, copy.get());
      copy.release();
    }
    // The InstObject itself is shared, so it must outlive the copy as well.
    if (const InstObject* object = other.instObject()) {
      addPart(kInstObject, const_cast<InstObject*>(object));
    }
    if (ValueSlots* values = other.slots()) {
      for (int32_t i = 0; i < values->count; ++i) {
        if (values->held()[i]) {
          const StrataValue& value = values->values()[i];
          // A string value that owns nothing refers to text kept elsewhere. The copy refers to the
          // same text, which must therefore outlive both; other values are copied.
          if (value.getKind() == kEVString && value.ownsNothing()) {
            shareStrataValue(i, value);
          } else {
            setStrataValue(i, value);
          }
        }
      }
    }
  } catch (...) {
    freeParts();
    throw;
  }
}

MatchedObject::~MatchedObject() { freeParts(); }

// Gaps and empty matches carry no id, so they answer NIL and not the 0 stored in m_id.
id_d MatchedObject::getID_D() const {
  return m_kind == 0 || isFromInstObject() ? m_id : NIL;
}

// Where no set was kept, the monads are one range and the set is built from the bounds.
SetOfMonads MatchedObject::getMonads() const {
  const SetOfMonads* monads = monadSet();
  return monads != nullptr ? *monads : SetOfMonads(m_first, m_last);
}

// A gap carries the answer in its own kind, and an empty match is never retrieved. An object asks
// its block each time, so the block must still exist.
bool MatchedObject::getRetrieved() const {
  if (isGapOrEmpty()) {
    return m_kind == kMOGapRetrieved || m_kind == kMOGapFocus;
  }
  return getObjectBlock()->getRetrieval() != kNoRetrieve;
}

bool MatchedObject::getFocus() const {
  if (isGapOrEmpty()) {
    return m_kind == kMOGapFocus;
  }
  return getObjectBlock()->getRetrieval() == kRetrieveFocus;
}

std::string MatchedObject::getObjectTypeName() const {
  return isGapOrEmpty() ? "pow_m" : getObjectBlock()->getObjectTypeName();
}

// Gaps do have a block, and so marks; an empty match has none to ask.
std::string MatchedObject::getMarks() const {
  return m_kind == kMOEmpty ? std::string() : getObjectBlock()->getMark();
}

bool MatchedObject::sheafIsEmpty() const {
  const Sheaf* sheaf = getSheaf();
  return sheaf == nullptr || !sheaf->hasStraws();
}

// Hands the inner sheaf to the caller, or null if there is none. An existing Parts stays, with
// kParts set, even if nothing is left in it.
Sheaf* MatchedObject::releaseSheaf() {
  Sheaf* sheaf = getSheaf();
  if (sheaf != nullptr) {
    if ((m_parts & kParts) != 0) {
      static_cast<Parts*>(m_pMore)->sheaf = nullptr;
    } else {
      m_pMore = nullptr;
    }
    // Without clearing the bit the object would still claim a sheaf it no longer owns. The other
    // flags stay as they are.
    m_parts &= static_cast<uint8_t>(~kSheaf);
  }
  return sheaf;
}

// Makes sure that slot index exists and is empty, so that the caller can construct a value in it.
// The slots are made on the first call, unless they already lie behind the object.
void MatchedObject::prepareSlot(int32_t index) {
  if (isFromInstObject()) {
    STRATOS_THROW(StratosException, kSource,
                  "MatchedObject::addStrataValue called even though m_values is a const "
                  "InstObject*.  You cannot do this!");
  }
  ValueSlots* values = slots();
  // A compact object has no m_pMore to hang slots on, so any index is out of range for it.
  if (values == nullptr && (m_parts & kCompact) != 0) {
    // Its block asks for no features.
    STRATOS_THROW(StratosException, kSource,
                  "MatchedObject::addStrataValue: index " + long2string(index) +
                      " out of range.");
  }
  if (values == nullptr) {
    // Without a block there are no feature requests to tell how many slots to make.
    if (m_block == 0) {
      STRATOS_THROW(StratosException, kSource, "pObjectBlock was 0");
    }
    // One slot per feature request: those of the GET clause, which are printed, and
    // those the symbol stage adds for object reference usages that read this block.
    values =
        ValueSlots::make(static_cast<int32_t>(getObjectBlock()->getFeatureRequests().size()));
    try {
      addPart(kSlots, values);
    } catch (...) {
      // The slots did not become part of the object, so they are freed here.
      ValueSlots::destroy(values);
      throw;
    }
  }
  if (index < 0 || index >= values->count) {
    STRATOS_THROW(StratosException, kSource,
                  "MatchedObject::addStrataValue: index " + long2string(index) +
                      " out of range.");
  }
  if (values->held()[index]) {
    // The flag is cleared before the old value is destroyed and stays false until the caller has
    // built the new one. If building it throws, the slot is simply empty and freeParts does not
    // destroy the old value again.
    values->held()[index] = false;
    values->values()[index].~StrataValue();
  }
}

// Takes value over, which must not be null: a copy goes into the slot and the original is deleted,
// also when the index is refused.
void MatchedObject::addStrataValue(int32_t index, StrataValue* value) {
  std::unique_ptr<StrataValue> owned(value);
  setStrataValue(index, *owned);
}

// value must not be the one held in this same slot, because prepareSlot destroys that before the
// copy is made.
void MatchedObject::setStrataValue(int32_t index, const StrataValue& value) {
  prepareSlot(index);
  ValueSlots* values = slots();
  new (values->values() + index) StrataValue(value);
  // Set only after the constructor has succeeded, since freeParts destroys whatever is flagged.
  values->held()[index] = true;
}

void MatchedObject::shareStrataValue(int32_t index, const StrataValue& value) {
  // Tested before prepareSlot, so that a refused value leaves the slot's old contents in place.
  if (value.getKind() != kEVString || !value.ownsNothing()) {
    STRATOS_THROW(StratosException, kSource,
                  "MatchedObject::shareStrataValue: the value owns what it holds.");
  }
  prepareSlot(index);
  ValueSlots* values = slots();
  // Stores the address of the text and not a copy, so the text must outlive this matched object.
  new (values->values() + index) StrataValue(StrataValue::SharedText(), &value.getString());
  values->held()[index] = true;
}

// The value stays owned by the object or its InstObject. For an InstObject, index counts that
// object's own features; otherwise it counts the block's feature requests. Null for a negative
// index, one past the end, or a slot not filled.
StrataValue* MatchedObject::getStrataValue(int32_t index) const {
  if (index < 0) {
    return nullptr;
  }
  if (isFromInstObject()) {
    const InstObject* object = instObject();
    return index < object->getFeatureCount() ? object->getFeature(index) : nullptr;
  }
  ValueSlots* values = slots();
  if (values == nullptr || index >= values->count || !values->held()[index]) {
    return nullptr;
  }
  return values->values() + index;
}

// Tells whether there is a place to read values from; single slots may still be empty, for which
// getStrataValue answers null.
bool MatchedObject::hasValues() const {
  return !isGapOrEmpty() && (isFromInstObject() || slots() != nullptr);
}

// Not the number of slots: those are counted by getFeatureRequests, which also holds requests
// added for object references.
int32_t MatchedObject::featureCount() const {
  return m_block != 0 ? getObjectBlock()->getRequestedFeatureCount() : 0;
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
          getObjectBlock()->getFeatureRetrievalFeature(index)->getEnumConstants();
      auto name = names.find(value->getInt());
      // A number without a constant gives empty text, not an exception.
      return name != names.end() ? name->second : std::string();
    }
    case kEVID_D:
      return id_d2string(value->getInt());
    case kEVString:
      return value->getString();
    case kEVListOfInteger: {
      const FeatureRequest* request = getObjectBlock()->getFeatureRetrievalFeature(index);
      // Lists of integers and of enum constants arrive as the same kind of value; only the
      // request's type tells whether names are to be written.
      const bool constants = featureKind(request->getType()) == kFeatureKindListOfEnum;
      std::string text = "(";
      bool first = true;
      // A null list is written like an empty one, as "()". Elements 3, 1 and 2 give "(3,1,2)".
      if (const IntegerList* list = value->getIntegerList()) {
        for (ParserListConstIterator<int32_t> it = list->const_iterator(); it.hasNext();) {
          const int32_t element = it.next();
          if (!first) {
            text += ",";
          }
          first = false;
          if (constants) {
            auto name = request->getEnumConstants().find(element);
            // An element without a constant adds nothing but its comma stays, so the positions of
            // the others can still be read.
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

void LList<MatchedObject>::prependTaking(LList& other) {
  // The list is a ring known by its last node, whose next is the first. With A, B here and X, Y in
  // other, Y is linked to A and B to X; B remains the tail, and the ring reads X, Y, A, B without
  // a walk over either list.
  LListNode<MatchedObject>* other_last = other.tail();
  if (other_last == nullptr) {
    return;
  }
  LListNode<MatchedObject>* last = tail();
  if (last == nullptr) {
    // Copied raw, so that the out-of-order bit in the address comes along with it.
    m_tail = other.m_tail;
  } else {
    LListNode<MatchedObject>* head = last->next;
    // Order is kept only if other is in order itself and its last object ends no later than the
    // first one here: ends 5 and 8 keep it, 9 and 8 do not. A mark already set here stays.
    if (!other.inOrder() || llistItem(other_last)->m_last > llistItem(head)->m_last) {
      markOutOfOrder();
    }
    last->next = other_last->next;
    other_last->next = head;
  }
  // The nodes belong to this list now; other must not delete them.
  other.m_tail = 0;
}

void MatchedObjectList::clear(bool delete_objects) {
  if (delete_objects) {
    LList<MatchedObject>::clear();
    return;
  }
  // Drops the nodes without deleting them, so the caller must already hold them by other means.
  forget();
}

static_assert(sizeof(Straw) == 2 * sizeof(void*), "a straw is two pointers");
static_assert(alignof(MatchedObject) > 1, "the out-of-order bit lies in the last node's address");

Straw::Straw() : m_link{nullptr, {}} {
  static_assert(std::is_standard_layout<Straw>::value && offsetof(Straw, m_link) == 0,
                "llistItem finds a straw at its node's address");
}

// Each matched object is copied deeply, inner sheaves included, and the new straw stands in no
// list.
Straw::Straw(const Straw& other) : m_link{nullptr, {}} {
  for (LListConstIterator<MatchedObject> it = other.const_iterator(); it.hasNext();) {
    m_list.append(new MatchedObject(*it.next()));
  }
}

Straw* Straw::ofCompactObject(id_d id, monad_m first, monad_m last,
                              const ObjectBlockBase* block) {
  return ofCompactObjectNumbered(id, first, last, ObjectBlockBase::numberOf(block));
}

// Straw and matched object come from one request, the straw's block returned and the object's
// through object_memory. The range is checked first, so a refusal leaves no memory behind.
Straw* Straw::ofCompactObjectNumbered(id_d id, monad_m first, monad_m last, uint16_t block) {
  if (noMonads(first, last)) {
    throwNoMonads();
  }
  void* object_memory = nullptr;
  void* straw_memory = slab_pool::allocateTwoFromRoom(
      sizeof(Straw), offsetof(MatchedObject, m_pMore), &object_memory);
  if (straw_memory == nullptr) {
    return ofCompactObjectInNewSlab(id, first, last, block);
  }
  Straw* straw = ::new (straw_memory) Straw();
  straw->m_list.append(MatchedObject::compactIn(object_memory, id, first, last, block));
  return straw;
}

__attribute__((noinline)) Straw* Straw::ofCompactObjectInNewSlab(id_d id, monad_m first,
                                                                 monad_m last, uint16_t block) {
  void* object_memory = nullptr;
  void* straw_memory =
      slab_pool::allocateTwo(sizeof(Straw), offsetof(MatchedObject, m_pMore), &object_memory);
  Straw* straw = ::new (straw_memory) Straw();
  straw->m_list.append(MatchedObject::compactIn(object_memory, id, first, last, block));
  return straw;
}

Straw* Straw::ofObjectWithSheaf(id_d id, monad_m first, monad_m last, Sheaf* inner,
                                const ObjectBlockBase* block) {
  // Holds the sheaf while the block's number is looked up, which may throw; after that the
  // numbered form owns it.
  std::unique_ptr<Sheaf> taken(inner);
  const uint16_t number = ObjectBlockBase::numberOf(block);
  return ofObjectWithSheafNumbered(id, first, last, taken.release(), number);
}

// Owns inner from the moment it is called, which is why a refused range deletes it before
// throwing.
Straw* Straw::ofObjectWithSheafNumbered(id_d id, monad_m first, monad_m last, Sheaf* inner,
                                        uint16_t block) {
  if (noMonads(first, last)) {
    delete inner;
    throwNoMonads();
  }
  void* object_memory = nullptr;
  // Room for a whole MatchedObject is asked for, unlike in the compact form, because the sheaf's
  // pointer goes into m_pMore.
  void* straw_memory =
      slab_pool::allocateTwoFromRoom(sizeof(Straw), sizeof(MatchedObject), &object_memory);
  if (straw_memory == nullptr) {
    return ofObjectWithSheafInNewSlab(id, first, last, inner, block);
  }
  Straw* straw = ::new (straw_memory) Straw();
  straw->m_list.append(MatchedObject::withSheafIn(object_memory, id, first, last, inner, block));
  return straw;
}

__attribute__((noinline)) Straw* Straw::ofObjectWithSheafInNewSlab(id_d id, monad_m first,
                                                                   monad_m last, Sheaf* inner,
                                                                   uint16_t block) {
  // The allocation below may throw, and no matched object holds the sheaf yet.
  std::unique_ptr<Sheaf> taken(inner);
  void* object_memory = nullptr;
  void* straw_memory =
      slab_pool::allocateTwo(sizeof(Straw), sizeof(MatchedObject), &object_memory);
  Straw* straw = ::new (straw_memory) Straw();
  straw->m_list.append(
      MatchedObject::withSheafIn(object_memory, id, first, last, taken.release(), block));
  return straw;
}

Straw::~Straw() = default;

void Straw::prepend(const Straw& other) {
  // The copies are gathered in a list of their own and joined at the end, so that an exception
  // halfway leaves this straw as it was.
  MatchedObjectList copies;
  for (LListConstIterator<MatchedObject> it = other.const_iterator(); it.hasNext();) {
    copies.append(new MatchedObject(*it.next()));
  }
  m_list.prependTaking(copies);
}

// Looks at all objects, since the last one in the straw need not reach furthest. An empty straw
// gives 0.
monad_m Straw::largestLast() const {
  monad_m last = 0;
  for (LListConstIterator<MatchedObject> it = const_iterator(); it.hasNext();) {
    last = std::max(last, it.next()->getLast());
  }
  return last;
}

// Deletes the matched objects that are not retrieved, along with their inner sheaves, and answers
// whether any are left. The inner sheaves of those kept are not looked into.
bool Straw::keepRetrievedOnly() {
  // The ring is opened into a chain, and the matched objects kept are linked again.
  LListNode<MatchedObject>* node = m_list.first();
  if (node != nullptr) {
    // Without this cut the walk below would come round to the first node again and not end.
    m_list.tail()->next = nullptr;
  }
  // Forgets the nodes without deleting them; from here node is the only way to them.
  m_list.clear(false);
  while (node != nullptr) {
    // Read before the node is used: append links it anew, and delete frees it.
    LListNode<MatchedObject>* next = node->next;
    MatchedObject* mo = llistItem(node);
    if (mo->getRetrieved()) {
      m_list.append(mo);
    } else {
      delete mo;
    }
    node = next;
  }
  return !m_list.isEmpty();
}

void Straw::prepend(MatchedObject* mo) { m_list.prepend(mo); }

void Straw::prependTaking(Straw& other) { m_list.prependTaking(other.m_list); }

void StrawList::appendCopiesOf(const StrawList& source) {
  for (LListConstIterator<Straw> it = source.const_iterator(); it.hasNext();) {
    append(new Straw(*it.next()));
  }
}

// Takes the straws without copying and then deletes the emptied list, so other must come from new
// and must not be null.
void StrawList::join(StrawList* other) {
  appendTaking(*other);
  delete other;
}

// Appends copies of at most count straws from position start, counted from 0, and returns how many
// there were; other is deleted in any case. With four straws, start 2 and count 3, those at 2 and
// 3 are appended and the answer is 2.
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
  // Deletes the list when done, whereas the overload called here leaves its caller an emptied one.
  std::unique_ptr<StrawList> owned(other);
  return keepRetrieved(*other);
}

int32_t StrawList::keepRetrieved(StrawList& other) {
  int32_t appended = 0;
  // The nodes of the straws kept move over; the others go with their straws.
  while (LListNode<Straw>* node = other.takeFirst()) {
    // The node was taken out of other first, so the straw can be moved or deleted without
    // disturbing the loop.
    if (llistItem(node)->keepRetrievedOnly()) {
      appendNode(node);
      ++appended;
    } else {
      delete llistItem(node);
    }
  }
  return appended;
}

void StrawList::prependToEach(const Straw& straw) {
  // An empty list ends up with one straw, the copy of straw itself, as if it had held one empty
  // straw.
  if (isEmpty()) {
    append(new Straw(straw));
    return;
  }
  for (LListIterator<Straw> it = iterator(); it.hasNext();) {
    it.next()->prepend(straw);
  }
}

// ---- Sheaf ----

static_assert(alignof(ObjectBlockVector) > 1, "the failed bit lies in the vector's address");
static_assert(sizeof(Sheaf) == 2 * sizeof(void*), "a sheaf is two pointers");

// Null makes a failed sheaf, while an empty list makes one that succeeded without straws. The
// straws are moved over and their list deleted.
Sheaf::Sheaf(StrawList* straws) : m_blocks(straws == nullptr ? kFailed : 0) {
  if (straws != nullptr) {
    m_list.join(straws);
  }
}

Sheaf::Sheaf(const Sheaf& other) : m_blocks(other.m_blocks & kFailed) {
  // The vector has one owner, which deletes it, so a sheaf holding one cannot be copied. The
  // failed bit is carried over.
  if (other.getOBBVec() != nullptr) {
    STRATOS_THROW(StratosException, kSource, "other.m_pOBBVec was non-0");
  }
  m_list.appendCopiesOf(other.m_list);
}

// The straws go first, then the object blocks they point to.
Sheaf::~Sheaf() {
  {
    // The inner braces end the batch before the object blocks are deleted.
    slab_pool::ReleaseBatch batch;
    m_list.clear();
  }
  deleteObjectBlockVector(getOBBVec());
}

void Sheaf::setOBBVec(ObjectBlockVector* vec) {
  ObjectBlockVector* held = getOBBVec();
  // Setting the vector already held must do nothing, or the last line would delete the one just
  // stored.
  if (vec == held) {
    return;
  }
  // The failed bit shares this word with the address and has to survive the change.
  m_blocks = reinterpret_cast<uintptr_t>(vec) | (m_blocks & kFailed);
  deleteObjectBlockVector(held);
}

// The caller owns the vector afterwards; whether the sheaf failed stays known.
ObjectBlockVector* Sheaf::releaseOBBVec() {
  ObjectBlockVector* held = getOBBVec();
  m_blocks &= kFailed;
  return held;
}

LListConstIterator<Straw> Sheaf::const_iterator() const {
  // A failed sheaf is walked like one without straws, so callers that must tell the two apart have
  // to ask isFail.
  return isFail() ? LListConstIterator<Straw>() : m_list.const_iterator();
}

const Sheaf& emptySheaf() {
  // Made on the first call and shared by all callers, who must not delete it.
  static const Sheaf empty(false);
  return empty;
}
