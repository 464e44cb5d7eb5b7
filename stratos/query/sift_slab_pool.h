// Memory for the small objects a retrieval makes by the hundred thousand: matched
// objects, straws, sheaves and the nodes of their lists. They are made in bulk
// while a query runs and freed in bulk with its result, which the general heap
// handles poorly (a free list per size, merged again on the next large request).
//
// Blocks are cut one after the other from slabs of a fixed size, each thread from
// a slab of its own; a slab counts the blocks it handed out that are still in use
// and is freed when its last block is freed after it stopped handing out. A block
// may be freed on any thread. A slab whose blocks are all free while it still hands
// out starts again from its beginning, so that objects made and dropped in turn
// reuse the same memory; a thread keeps a few freed slabs for its next ones (a
// Recycler). Slabs lie side by side in groups, each touched only when used; a group
// is a page block (page_blocks.h), shared with the arenas' chunks, and goes back
// there when none of its slabs is in use.
//
// Built with AddressSanitizer, the same slabs are used; every byte of a slab that is
// not handed out is poisoned (the room not yet cut, freed blocks, a few bytes after
// each block, kept slabs), so that the sanitizer reports a use of a freed block, a
// write past a block's end and a block freed twice.
#ifndef SIFT_SLAB_POOL_H_
#define SIFT_SLAB_POOL_H_

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "stratos/common/address_sanitizer.h"

namespace slab_pool {

// The alignment of every block, and the step its size is rounded up in: that of a
// pointer, which is all the objects made here need (they hold pointers and numbers
// of up to 64 bits). A class whose objects come from the pool checks at compile time
// that its alignment is no more.
constexpr size_t kBlockAlignment = alignof(void*);

// What the inline paths below read; the rest of the pool is sift_slab_pool.cpp's.
namespace detail {

// A power of two: a block's slab is found by clearing the low bits of its address.
constexpr size_t kSlabSize = 32768;

struct Slab {
  // Blocks in use once retired; while handing out, kHandingOut minus the blocks
  // freed.
  std::atomic<int64_t> in_use;
  // Blocks handed out; only the thread that hands out reads and writes it.
  int64_t handed_out;
  char* top;  // the next free byte
};

constexpr size_t roundUp(size_t size) {
  return (size + kBlockAlignment - 1) & ~(kBlockAlignment - 1);
}

constexpr size_t kHeader = roundUp(sizeof(Slab));

// Under AddressSanitizer each block is followed by this many bytes that stay
// poisoned: release, which is told no size, poisons the block up to them, and a
// write past the block's end is reported.
#ifdef STRATOS_ADDRESS_SANITIZER
constexpr size_t kGuard = kBlockAlignment;
#else
constexpr size_t kGuard = 0;
#endif

inline char* slabEnd(Slab* slab) { return reinterpret_cast<char*>(slab) + kSlabSize; }

inline Slab* slabOf(void* block) {
  return reinterpret_cast<Slab*>(reinterpret_cast<uintptr_t>(block) & ~(kSlabSize - 1));
}

// What a thread hands out from and the frees of its batches not yet given back
// (pending_count blocks of pending, which is null outside a batch). Plain data,
// zero at the start of a thread, reached without a call (__thread: nothing to
// initialize on first use); the pool retires the current slab when the thread ends.
struct ThreadSlabs {
  Slab* current;
  int32_t batch_depth;
  Slab* pending;
  int64_t pending_count;
};

extern __thread ThreadSlabs t_slabs;

// allocate where the current slab has no room (or there is none). room is the
// block's size rounded up, with its guard.
void* allocateFromNewSlab(size_t size, size_t room);
// allocateTwo where the current slab has no room for both.
void* allocateTwoApart(size_t first, size_t second, void** then);
// release past its inline path: outside a batch, for a block of a slab other than
// the one the batch counts frees of, and for every block under the sanitizer.
void releaseElsewhere(void* block) noexcept;
// Gives the pending frees back to their slab, as the outermost batch ends.
void flushPending() noexcept;

}  // namespace detail

// The largest block a slab gives.
constexpr size_t kLargestBlock = detail::kSlabSize - detail::kHeader - detail::kGuard;

// allocate's block when the current slab has room for it, cut without a call; null
// otherwise (allocate then takes a new slab). REQUIRES: size <= kLargestBlock.
inline void* allocateFromRoom(size_t size) {
  size = size == 0 ? 1 : size;
  const size_t room = detail::roundUp(size) + detail::kGuard;
  detail::Slab* slab = detail::t_slabs.current;
  if (slab == nullptr || slab->top + room > detail::slabEnd(slab)) {
    return nullptr;
  }
  void* block = slab->top;
  slab->top += room;
  ++slab->handed_out;
  asanUnpoison(block, size);
  return block;
}

// A block of at least size bytes, aligned to kBlockAlignment. Throws std::bad_alloc
// when size exceeds kLargestBlock or memory runs out.
inline void* allocate(size_t size) {
  // A size beyond a slab leaves no room in any.
  void* block = size <= kLargestBlock ? allocateFromRoom(size) : nullptr;
  if (block == nullptr) {
    size = size == 0 ? 1 : size;
    return detail::allocateFromNewSlab(size, detail::roundUp(size) + detail::kGuard);
  }
  return block;
}

// allocateTwo's blocks when the current slab has room for both, cut without a
// call; null otherwise, neither block being cut. REQUIRES: first and second are at
// most kLargestBlock.
inline void* allocateTwoFromRoom(size_t first, size_t second, void** then) {
  first = first == 0 ? 1 : first;
  second = second == 0 ? 1 : second;
  const size_t room_first = detail::roundUp(first) + detail::kGuard;
  const size_t room = room_first + detail::roundUp(second) + detail::kGuard;
  detail::Slab* slab = detail::t_slabs.current;
  if (slab == nullptr || slab->top + room > detail::slabEnd(slab)) {
    return nullptr;
  }
  char* block = slab->top;
  slab->top += room;
  slab->handed_out += 2;
  asanUnpoison(block, first);
  asanUnpoison(block + room_first, second);
  *then = block + room_first;
  return block;
}

// Two blocks, of first and then of second bytes, cut one after the other as two
// calls of allocate would cut them but with one look at the slab: the first is
// returned, the second stored in *then. Each is freed on its own. Throws
// std::bad_alloc as allocate does, neither block being handed out then.
inline void* allocateTwo(size_t first, size_t second, void** then) {
  void* block = first <= kLargestBlock && second <= kLargestBlock
                    ? allocateTwoFromRoom(first, second, then)
                    : nullptr;
  return block != nullptr ? block : detail::allocateTwoApart(first, second, then);
}

// Frees a block that allocate or allocateTwo gave; null is ignored.
inline void release(void* block) noexcept {
#ifndef STRATOS_ADDRESS_SANITIZER
  // Within a batch, a block of the slab whose frees it counts is one more count.
  // (Under the sanitizer every block is poisoned first, out of line.)
  if (block != nullptr && detail::slabOf(block) == detail::t_slabs.pending) {
    ++detail::t_slabs.pending_count;
    return;
  }
#endif
  detail::releaseElsewhere(block);
}

// While one lives on a thread, the blocks that thread frees are counted per slab
// and given back to their slab together, one count for a run of blocks of the same
// slab, when the slab changes and when the outermost batch ends: deleting a large
// result frees its blocks mostly in the order they were cut, and each free
// otherwise pays an atomic step of its own. Batches nest. A slab stays at least
// until the batch that holds its frees ends.
class ReleaseBatch {
 public:
  ReleaseBatch() noexcept { ++detail::t_slabs.batch_depth; }
  ~ReleaseBatch() {
    if (--detail::t_slabs.batch_depth == 0) {
      detail::flushPending();
    }
  }
  ReleaseBatch(const ReleaseBatch&) = delete;
  ReleaseBatch& operator=(const ReleaseBatch&) = delete;
};

}  // namespace slab_pool

#endif  // SIFT_SLAB_POOL_H_
