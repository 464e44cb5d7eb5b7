// Flat sheaves: matched objects filed by object type, and the flattening that moves
// the matched objects of a sheaf, inner sheaves included, into one.
#include <memory>

#include "sift_slab_pool.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_query.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/inst.h"

namespace {

const char kSource[] = "sift_sheaf";

// The object type id a matched object is filed under.
id_d filingId(const MatchedObject& mo) {
  return mo.isGapOrEmpty() ? -1 : mo.getObjectBlock()->getObjectTypeId();
}

}  // namespace

// ---- FlatStraw ----

FlatStraw::FlatStraw(const std::string& object_type_name)
    : m_pArena(new Arena(kDefaultArenaChunkSize)), m_pObjectBlock(nullptr),
      m_objectTypeName(object_type_name) {}

// Leaves m_pArena null, and that null is how the other methods tell an Inst-backed straw from one
// that stores its own objects.
FlatStraw::FlatStraw(const std::string& object_type_name, Inst* inst, ObjectBlockBase* block)
    : m_pInst(inst), m_pObjectBlock(block), m_objectTypeName(object_type_name) {}

// The arena holds only pointers, so each object has to be deleted here. This runs in the
// destructor body, while the arena's memory still exists. An Inst-backed straw has nothing to
// delete at this point.
FlatStraw::~FlatStraw() {
  if (m_pArena) {
    slab_pool::ReleaseBatch batch;
    for (ArenaConstIterator it(sizeof(MatchedObject*), m_pArena.get()); it.hasNext();) {
      delete *static_cast<MatchedObject* const*>(it.next());
    }
  }
}

// Takes ownership of mo even on failure: a straw without an arena deletes it before throwing, so
// the caller must not touch it afterwards.
void FlatStraw::addMO(MatchedObject* mo) {
  if (!m_pArena) {
    delete mo;
    STRATOS_THROW(StratosException, kSource,
                  "Error: FlatStraw::addMO() was called, even though this was not an "
                  "Arena-based FlatStraw.");
  }
  void* slot = m_pArena->allocateAligned(sizeof(MatchedObject*), alignof(MatchedObject*));
  *static_cast<MatchedObject**>(slot) = mo;
}

FlatStrawConstIterator FlatStraw::const_iterator() const { return FlatStrawConstIterator(this); }

FlatStrawConstIterator::FlatStrawConstIterator(const FlatStraw* straw) : m_straw(straw) {
  if (straw->m_pArena) {
    m_arena_it.reset(new ArenaConstIterator(sizeof(MatchedObject*), straw->m_pArena.get()));
  } else {
    // Every object of the Inst, whatever window it had.
    straw->m_pInst->setMonads(SetOfMonads(1, MAX_MONAD));
    m_inst_it.reset(new SkipListConstIterator(straw->m_pInst->const_iterator()));
  }
}

FlatStrawConstIterator::~FlatStrawConstIterator() = default;

bool FlatStrawConstIterator::hasNext() const {
  return m_arena_it ? m_arena_it->hasNext() : m_inst_it->hasNext();
}

const MatchedObject* FlatStrawConstIterator::next() {
  if (!hasNext()) {
    STRATOS_THROW(StratosException, kSource, "hasNext() was false");
  }
  if (m_arena_it) {
    return *static_cast<MatchedObject* const*>(m_arena_it->next());
  }
  // Objects from an Inst are built on demand, and the last two are kept. After calls returning A,
  // B and C, B and C are alive and A is gone, so a pointer stays valid through one further call
  // only. Arena objects instead live as long as their straw.
  m_made[0] = std::move(m_made[1]);
  m_made[1].reset(new MatchedObject(*m_inst_it->next(), m_straw->m_pObjectBlock));
  return m_made[1].get();
}

// ---- FlatSheaf ----

FlatSheaf::FlatSheaf(const FlatObjectTypes& object_types)
    : m_bAllObjectTypes(false), m_bFailed(false) {
  for (const auto& type : object_types) {
    addFlatStraw(type.first, type.second);
  }
}

FlatSheaf::FlatSheaf() : m_bAllObjectTypes(true), m_bFailed(false) {}

FlatSheaf::~FlatSheaf() = default;

FlatStraw* FlatSheaf::addFlatStraw(id_d id, const std::string& object_type_name) {
  FlatStraw* straw = new FlatStraw(object_type_name);
  replaceFlatStraw(id, straw);
  return straw;
}

// Takes ownership of straw. One already filed under this id is destroyed along with the objects it
// owns, so pointers to it become invalid.
void FlatSheaf::replaceFlatStraw(id_d id, FlatStraw* straw) { m_straws[id].reset(straw); }

// Returns false when the type has no straw and the sheaf is limited to listed types; mo then still
// belongs to the caller. With all types allowed, the first object of a type creates its straw.
bool FlatSheaf::addMO(MatchedObject* mo) {
  const id_d id = filingId(*mo);
  auto filed = m_straws.find(id);
  if (filed == m_straws.end()) {
    if (!m_bAllObjectTypes) {
      return false;
    }
    addFlatStraw(id, mo->getObjectTypeName())->addMO(mo);
    return true;
  }
  filed->second->addMO(mo);
  return true;
}

FlatSheafConstIterator FlatSheaf::const_iterator() const { return FlatSheafConstIterator(this); }

const FlatStraw* FlatSheafConstIterator::next() {
  if (!hasNext()) {
    STRATOS_THROW(StratosException, kSource, "hasNext() was false");
  }
  return (m_it++)->second.get();
}

// ---- Flattening ----

void Sheaf::flattenInto(FlatSheaf* flat) {
  if (isFail()) {
    flat->setFailed();
    return;
  }
  for (LListIterator<Straw> it = m_list.iterator(); it.hasNext();) {
    it.next()->flattenInto(flat);
  }
  m_list.clear();
}

void Straw::flattenInto(FlatSheaf* flat) {
  for (LListIterator<MatchedObject> it = m_list.iterator(); it.hasNext();) {
    MatchedObject* mo = it.next();
    // An object that is not taken is kept until its inner sheaf has been handled, since an
    // unlisted type may still contain objects of listed types.
    const bool taken = flat->addMO(mo);
    // An inner sheaf that failed holds no matches; only a failed top sheaf makes
    // the flat sheaf fail.
    std::unique_ptr<Sheaf> inner(mo->releaseSheaf());
    if (inner && !inner->isFail()) {
      inner->flattenInto(flat);
    }
    if (!taken) {
      delete mo;
    }
  }
  // Every object listed here now belongs to the flat sheaf or has been deleted, so the list must
  // not delete them again.
  m_list.clear(false);
}
