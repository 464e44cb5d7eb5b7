// Slabs of small blocks for the objects of query results.
#include "sift_slab_pool.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>

#include "stratos/common/address_sanitizer.h"
#include "stratos/storage/page_blocks.h"
#include "stratos/storage/recycler.h"

namespace {

using slab_pool::detail::kGuard;
using slab_pool::detail::kHeader;
using slab_pool::detail::kSlabSize;
using slab_pool::detail::roundUp;
using slab_pool::detail::Slab;
using slab_pool::detail::slabEnd;
using slab_pool::detail::t_slabs;

// Added to a slab's count of blocks in use while it hands out, so that frees
// cannot bring the count to zero before the slab is retired.
constexpr int64_t kHandingOut = int64_t(1) << 40;
// Freed slabs a thread keeps for its next ones.
constexpr int32_t kSpareSlabs = 64;

// ---- Groups of slabs ----
//
// Slabs are cut from groups: page blocks (page_blocks.h), aligned to their size,
// whose first slot holds the group's header (only its first page is ever touched)
// and whose other slots are slabs, handed out lowest first and touched only when
// used. (Aligned slabs from the heap would each leave a free gap before them, whose
// first and last pages stay resident.) A group none of whose slabs is in use goes
// back to the page blocks, which keep it for the next slabs or arena chunks.

constexpr size_t kGroupSize = page_blocks::kPageBlockSize;
constexpr int32_t kGroupSlabs = static_cast<int32_t>(kGroupSize / kSlabSize) - 1;
static_assert(kGroupSlabs >= 1 && kGroupSlabs < 32, "a group's free slabs fit a mask");
constexpr uint32_t kAllFree = (uint32_t{1} << kGroupSlabs) - 1;

struct Group {
  uint32_t free_slabs;  // bit i: the slab in slot i + 1 is not in use
  // Neighbours in the list of groups with a free slab.
  Group* previous;
  Group* next;
};

// The groups with a free slab and slabs in use. All constant-initialized, so that
// slabs freed while the process ends find them.
std::mutex g_groups_lock;
Group* g_groups_with_room = nullptr;

Group* groupOf(void* slab) {
  return reinterpret_cast<Group*>(reinterpret_cast<uintptr_t>(slab) & ~(kGroupSize - 1));
}

char* slotOf(Group* group, int32_t slab) {
  return reinterpret_cast<char*>(group) + (static_cast<size_t>(slab) + 1) * kSlabSize;
}

void unlinkGroup(Group* group) {
  (group->previous != nullptr ? group->previous->next : g_groups_with_room) = group->next;
  if (group->next != nullptr) {
    group->next->previous = group->previous;
  }
}

void linkGroupFirst(Group* group) {
  group->previous = nullptr;
  group->next = g_groups_with_room;
  if (g_groups_with_room != nullptr) {
    g_groups_with_room->previous = group;
  }
  g_groups_with_room = group;
}

// A group made in a page block; null when the system gives no memory.
Group* newGroup() {
  bool kept = false;
  void* block = page_blocks::take(kept);
  if (block == nullptr) {
    return nullptr;
  }
  Group* group = new (block) Group;
  group->free_slabs = kAllFree;
  asanPoison(static_cast<char*>(block) + sizeof(Group), kGroupSize - sizeof(Group));
  return group;
}

// A slab not in use, from a group with room or a new one; null when the system
// gives no memory.
void* takeSlabFromGroup() {
  std::lock_guard<std::mutex> hold(g_groups_lock);
  Group* group = g_groups_with_room;
  if (group == nullptr) {
    group = newGroup();
    if (group == nullptr) {
      return nullptr;
    }
    linkGroupFirst(group);
  }
  const int32_t slab = __builtin_ctz(group->free_slabs);
  group->free_slabs &= ~(uint32_t{1} << slab);
  if (group->free_slabs == 0) {
    unlinkGroup(group);
  }
  char* memory = slotOf(group, slab);
  asanUnpoison(memory, kSlabSize);
  return memory;
}

// Gives a slab back to its group. A group no slab of which is in use any more goes
// back to the page blocks.
void giveSlabToGroup(void* memory) noexcept {
  asanPoison(memory, kSlabSize);
  std::lock_guard<std::mutex> hold(g_groups_lock);
  Group* group = groupOf(memory);
  const int32_t slab =
      static_cast<int32_t>((static_cast<char*>(memory) - reinterpret_cast<char*>(group)) /
                           static_cast<ptrdiff_t>(kSlabSize)) - 1;
  if (group->free_slabs == 0) {
    linkGroupFirst(group);
  }
  group->free_slabs |= uint32_t{1} << slab;
  if (group->free_slabs == kAllFree) {
    unlinkGroup(group);
    group->~Group();
    page_blocks::give(group);
  }
}

void discardSlab(void* memory, size_t) noexcept { giveSlabToGroup(memory); }

// Slabs freed on a thread, kept for its next slabs, so that building and deleting
// sheaves in turn does not take the groups' lock, nor map memory, each time.
Recycler& spareSlabs() {
  static Recycler recycler(kSlabSize, kSlabSize, kSpareSlabs, &discardSlab);
  return recycler;
}

Slab* newSlab() {
  void* memory = spareSlabs().take(kSlabSize);
  if (memory == nullptr) {
    memory = takeSlabFromGroup();
    if (memory == nullptr) {
      throw std::bad_alloc();
    }
  }
  // Nothing is handed out yet.
  asanPoison(static_cast<char*>(memory) + kHeader, kSlabSize - kHeader);
  Slab* slab = new (memory) Slab;
  slab->in_use.store(kHandingOut, std::memory_order_relaxed);
  slab->handed_out = 0;
  slab->top = static_cast<char*>(memory) + kHeader;
  return slab;
}

void freeSlab(Slab* slab) {
  slab->~Slab();
  if (!spareSlabs().keep(slab, kSlabSize)) {
    giveSlabToGroup(slab);
  }
}

// The slab hands out no more: it goes when its last block in use is freed (now,
// when there is none).
void retire(Slab* slab) {
  const int64_t unused = kHandingOut - slab->handed_out;
  if (slab->in_use.fetch_sub(unused, std::memory_order_acq_rel) == unused) {
    freeSlab(slab);
  }
}

// Whether every block the slab handed out has been freed; then it starts again.
bool restart(Slab* slab) {
  if (slab->in_use.load(std::memory_order_acquire) != kHandingOut - slab->handed_out) {
    return false;
  }
  slab->in_use.store(kHandingOut, std::memory_order_relaxed);
  slab->handed_out = 0;
  slab->top = reinterpret_cast<char*>(slab) + kHeader;
  return true;
}

struct ThreadEnd {
  bool armed = false;
  ~ThreadEnd() {
    if (t_slabs.current != nullptr) {
      retire(t_slabs.current);
      t_slabs.current = nullptr;
    }
  }
};

thread_local ThreadEnd t_thread_end;

// Gives slab back count blocks; frees it when they were its last in use.
void giveBack(Slab* slab, int64_t count) {
  if (slab->in_use.fetch_sub(count, std::memory_order_acq_rel) == count) {
    freeSlab(slab);
  }
}


// A slab to hand out from when the current one is full: the current one started
// again, or a new one (the current one retired).
Slab* slabFor() {
  Slab* slab = t_slabs.current;
  if (slab != nullptr && restart(slab)) {
    return slab;
  }
  Slab* fresh = newSlab();
  if (slab != nullptr) {
    retire(slab);
  }
  t_thread_end.armed = true;
  t_slabs.current = fresh;
  return fresh;
}

}  // namespace

namespace slab_pool {

namespace detail {

__thread ThreadSlabs t_slabs;

void* allocateFromNewSlab(size_t size, size_t room) {
  if (size > kLargestBlock) {
    throw std::bad_alloc();
  }
  Slab* slab = slabFor();
  void* block = slab->top;
  slab->top += room;
  ++slab->handed_out;
  asanUnpoison(block, size);
  return block;
}

// One block at a time.
void* allocateTwoApart(size_t first, size_t second, void** then) {
  void* block = allocate(first);
  try {
    *then = allocate(second);
  } catch (...) {
    release(block);
    throw;
  }
  return block;
}

void releaseElsewhere(void* block) noexcept {
  if (block == nullptr) {
    return;
  }
  Slab* slab = slabOf(block);
  // Poisoned before the slab hears of it: the slab may hand the block out again at
  // once on its own thread.
  asanPoisonUsableRun(block, static_cast<size_t>(slabEnd(slab) - static_cast<char*>(block)));
  if (t_slabs.batch_depth == 0) {
    giveBack(slab, 1);
    return;
  }
  if (slab != t_slabs.pending) {
    flushPending();
    t_slabs.pending = slab;
  }
  ++t_slabs.pending_count;
}

void flushPending() noexcept {
  if (t_slabs.pending != nullptr) {
    Slab* slab = t_slabs.pending;
    const int64_t count = t_slabs.pending_count;
    t_slabs.pending = nullptr;
    t_slabs.pending_count = 0;
    giveBack(slab, count);
  }
}

}  // namespace detail

}  // namespace slab_pool
