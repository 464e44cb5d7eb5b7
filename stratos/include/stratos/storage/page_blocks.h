// Page blocks: the large memory of the library's pools, in blocks of kPageBlockSize
// bytes aligned to their size, mapped from the system. The arenas' chunks of the
// default size and the groups of the query results' slabs both take it from here, so
// that what one gives back the other takes next: a query walks its fetched objects
// and gives them back while its result grows, and the result then fills the pages
// the objects had, instead of faulting in pages of its own while those sit idle.
// A block given back is kept for the next one taken, up to kKeptPageBlocks of them
// (its pages then present already: a large query is often followed by another, and
// memory mapped afresh costs a fault per page when first written); beyond that it
// goes back to the system. Any thread may take and give.
//
// Built with AddressSanitizer, a kept block is poisoned until it is taken again, and
// every mapped block is a root region of the leak checker, since objects in it may
// hold the only pointers to heap blocks.
#ifndef PAGE_BLOCKS_H_
#define PAGE_BLOCKS_H_

#include <cstddef>
#include <cstdint>

namespace page_blocks {

constexpr size_t kPageBlockSize = size_t(1) << 19;
constexpr int32_t kKeptPageBlocks = 512;

// A block of kPageBlockSize bytes aligned to its size, or null when the system gives
// no memory; kept tells whether it is one given back before (its pages written
// already) rather than mapped afresh.
void* take(bool& kept) noexcept;
// Gives back a block that take gave.
void give(void* block) noexcept;

// How many blocks are kept now.
int32_t keptCount() noexcept;

}  // namespace page_blocks

#endif  // PAGE_BLOCKS_H_
