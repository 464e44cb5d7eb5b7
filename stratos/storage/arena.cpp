// The arena's chunk chain, its allocation rules and the record iterator.
#include "stratos/storage/arena.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>

#include "stratos/common/stratos_exception.h"
#include "stratos/storage/page_blocks.h"
#include "stratos/storage/string_func.h"

void prefaultPages(void* data, size_t size) {
#ifdef MADV_POPULATE_WRITE
  static const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t start = (reinterpret_cast<uintptr_t>(data) + page - 1) & ~(page - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) & ~(page - 1);
  if (end > start) {
    madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
  }
#else
  (void)data;
  (void)size;
#endif
}

void preferLargePages(void* data, size_t size) {
#ifdef MADV_HUGEPAGE
  constexpr uintptr_t kLargePage = uintptr_t{1} << 21;
  const uintptr_t start = (reinterpret_cast<uintptr_t>(data) + kLargePage - 1) & ~(kLargePage - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) & ~(kLargePage - 1);
  if (end > start) {
    madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  }
#else
  (void)data;
  (void)size;
#endif
}

namespace {

static_assert(kDefaultArenaChunkSize == page_blocks::kPageBlockSize,
              "a chunk of the default size is a page block");

// The data for a chunk of size bytes: a page block for the default size (reused set
// when it was given back before), the heap's otherwise.
unsigned char* chunkData(int32_t size, bool& reused) {
  reused = false;
  if (size == kDefaultArenaChunkSize) {
    void* block = page_blocks::take(reused);
    if (block == nullptr) {
      throw std::bad_alloc();
    }
    return static_cast<unsigned char*>(block);
  }
  return new unsigned char[static_cast<size_t>(size)];
}

// What the first chunk of an arena holds once its data is given back: no room.
unsigned char g_no_room[1];

// Gives the data of a chunk of size bytes back (none when null or no room).
void releaseChunkData(unsigned char* data, int32_t size) {
  if (data == nullptr || data == g_no_room) {
    return;
  }
  if (size == kDefaultArenaChunkSize) {
    page_blocks::give(data);
    return;
  }
  delete[] data;
}

}  // namespace

ArenaChunk::ArenaChunk(int32_t chunk_size)
    : next(nullptr), used(0), data(nullptr), size(chunk_size), reused(false) {
  data = chunkData(chunk_size, reused);
}

ArenaChunk::~ArenaChunk() { releaseChunkData(data, size); }

int32_t Arena::checkedChunkSize(int32_t chunk_size) {
  if (chunk_size < 1) {
    STRATOS_THROW(StratosException, "arena",
                  "chunk size must be positive: " + long2string(chunk_size));
  }
  return chunk_size;
}

Arena::Arena(int32_t chunk_size)
    : m_first_chunk(checkedChunkSize(chunk_size)),
      m_current(&m_first_chunk),
      m_first(&m_first_chunk),
      m_chunk_size(chunk_size) {}

Arena::~Arena() {
  ArenaChunk* chunk = m_first->next;
  while (chunk != nullptr) {
    ArenaChunk* next = chunk->next;
    delete chunk;
    chunk = next;
  }
}

void Arena::clear() {
  ArenaChunk* chunk = m_first->next;
  while (chunk != nullptr) {
    ArenaChunk* next = chunk->next;
    delete chunk;
    chunk = next;
  }
  m_first->next = nullptr;
  m_first->used = 0;
  m_current = m_first;
}

void Arena::releaseChunksBefore(const void* address) {
  const unsigned char* at = static_cast<const unsigned char*>(address);
  const auto holds = [at](const ArenaChunk* chunk) {
    return at >= chunk->data && at < chunk->data + chunk->size;
  };
  if (holds(m_first) || m_first == m_current) {
    return;
  }
  // The first chunk lives in the arena: its data goes, and it is left with no room.
  releaseChunkData(m_first->data, m_first->size);
  m_first->data = g_no_room;
  m_first->size = 0;
  m_first->used = 0;
  while (ArenaChunk* chunk = m_first->next) {
    if (chunk == m_current || holds(chunk)) {
      return;
    }
    m_first->next = chunk->next;
    delete chunk;
  }
}

void Arena::addChunkOfSize(int32_t size) {
  ArenaChunk* chunk = new ArenaChunk(size);
  // A chunk of the usual size follows a full one and will most likely be filled
  // too; an arena that never grows (most of them) keeps faulting in only what it
  // uses, and an over-large chunk is left to what its one request writes.
  if (size == m_chunk_size && !chunk->reused) {
    prefaultPages(chunk->data, static_cast<size_t>(size));
  }
  m_current->next = chunk;
  m_current = chunk;
}

int32_t Arena::grownChunkSize(int32_t n) const {
  if (n <= m_chunk_size) {
    return m_chunk_size;
  }
  // 2n with the two lowest bits cleared; n itself where 2n does not fit in 32 bits.
  int64_t doubled = (static_cast<int64_t>(n) * 2) & ~static_cast<int64_t>(3);
  return doubled > INT32_MAX ? n : static_cast<int32_t>(doubled);
}

void* Arena::claim(int32_t n, int32_t pad) {
  if (static_cast<int64_t>(m_current->used) + pad + n <= m_current->size) {
    m_current->used += pad;
    void* result = m_current->data + m_current->used;
    m_current->used += n;
    return result;
  }
  STRATOS_THROW(StratosException, "arena",
                "Chunk not grown correctly. size = " + long2string(n) +
                    ", m_chunk_size = " + long2string(m_chunk_size));
}

void* Arena::allocate(int32_t n) {
  if (n < 0) {
    STRATOS_THROW(StratosException, "arena", "negative size = " + long2string(n));
  }
  // Compared with the arena's chunk size, not only the current chunk's own: a
  // request after an over-large chunk starts a fresh one.
  if (static_cast<int64_t>(m_current->used) + n > std::min(m_chunk_size, m_current->size)) {
    addChunkOfSize(grownChunkSize(n));
  }
  return claim(n, 0);
}

void* Arena::allocateAlignedInNewChunk(int32_t n, int32_t alignment) {
  if (n < 0) {
    STRATOS_THROW(StratosException, "arena", "negative size = " + long2string(n));
  }
  if (alignment < 1 || (alignment & (alignment - 1)) != 0 ||
      alignment > static_cast<int32_t>(alignof(std::max_align_t))) {
    STRATOS_THROW(StratosException, "arena", "bad alignment = " + long2string(alignment));
  }
  // Chunk data comes from new[] or is a page block, aligned for any fundamental
  // type either way, so offsets that are multiples of the alignment give aligned
  // addresses.
  int32_t pad = (alignment - m_current->used % alignment) % alignment;
  if (static_cast<int64_t>(m_current->used) + pad + n > std::min(m_chunk_size, m_current->size)) {
    addChunkOfSize(grownChunkSize(n));
    pad = 0;
  }
  return claim(n, pad);
}

ArenaConstIterator::ArenaConstIterator(int32_t stride, const Arena* arena)
    : m_chunk(arena == nullptr ? nullptr : arena->firstChunk()),
      m_offset(0),
      m_arena(arena),
      m_stride(stride) {
  if (stride < 1) {
    STRATOS_THROW(StratosException, "arena", "stride must be positive: " + long2string(stride));
  }
  settle();
}

ArenaConstIterator::~ArenaConstIterator() {}

void ArenaConstIterator::settle() {
  while (m_chunk != nullptr &&
         static_cast<int64_t>(m_offset) + m_stride > static_cast<int64_t>(m_chunk->used)) {
    m_chunk = m_chunk->next;
    m_offset = 0;
  }
}

const void* ArenaConstIterator::next() {
  if (!hasNext()) {
    STRATOS_THROW_AT(StratosException, "arena", 313, "hasNext() is false");
  }
  const void* record = m_chunk->data + m_offset;
  m_offset += m_stride;
  settle();
  return record;
}
