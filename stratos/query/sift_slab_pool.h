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

#include <cstddef>

namespace slab_pool {

// The largest block a slab gives.
extern const size_t kLargestBlock;

// The alignment of every block, and the step its size is rounded up in: that of a
// pointer, which is all the objects made here need (they hold pointers and numbers
// of up to 64 bits). A class whose objects come from the pool checks at compile time
// that its alignment is no more.
constexpr size_t kBlockAlignment = alignof(void*);

// A block of at least size bytes, aligned to kBlockAlignment. Throws std::bad_alloc
// when size exceeds kLargestBlock or memory runs out.
void* allocate(size_t size);
// Two blocks, of first and then of second bytes, cut one after the other as two
// calls of allocate would cut them but with one look at the slab: the first is
// returned, the second stored in *then. Each is freed on its own. Throws
// std::bad_alloc as allocate does, neither block being handed out then.
void* allocateTwo(size_t first, size_t second, void** then);
// Frees a block that allocate or allocateTwo gave; null is ignored.
void release(void* block) noexcept;

// While one lives on a thread, the blocks that thread frees are counted per slab
// and given back to their slab together, one count for a run of blocks of the same
// slab, when the slab changes and when the outermost batch ends: deleting a large
// result frees its blocks mostly in the order they were cut, and each free
// otherwise pays an atomic step of its own. Batches nest. A slab stays at least
// until the batch that holds its frees ends.
class ReleaseBatch {
 public:
  ReleaseBatch() noexcept;
  ~ReleaseBatch();
  ReleaseBatch(const ReleaseBatch&) = delete;
  ReleaseBatch& operator=(const ReleaseBatch&) = delete;
};

}  // namespace slab_pool

#endif  // SIFT_SLAB_POOL_H_
