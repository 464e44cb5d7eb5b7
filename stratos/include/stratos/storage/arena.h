// Arena: a chunked bump allocator. Many small records are taken from it without
// one heap allocation each, and all are freed at once when the arena goes.
// ArenaConstIterator walks fixed-size records stored in one.
#ifndef ARENA_H_
#define ARENA_H_

#include <cstddef>
#include <cstdint>

// Makes the whole pages within size bytes at data present and writable with one
// call, instead of one page fault each as the memory is first written, which is
// much of the cost of filling it where faults are dear (as in a virtual machine).
// Only a hint: where the system cannot, the pages fault in as they are written.
// The bytes are left as they are.
void prefaultPages(void* data, size_t size);

// Asks the system to back the whole large pages (2 MB) within size bytes at data
// with large pages where it has them: a buffer of many megabytes then takes a page
// fault per 2 MB as it is first written, instead of one per 4 KB, each of which
// costs much more where memory is virtualized. Only a hint; the bytes are left as
// they are.
void preferLargePages(void* data, size_t size);

// The chunk size the library uses wherever it makes an arena.
constexpr int32_t kDefaultArenaChunkSize = 0x80000;

// One chunk of an arena. The data of a chunk of kDefaultArenaChunkSize is a page
// block (page_blocks.h), given back when the chunk goes and kept for the next such
// chunks or slabs, whose pages are then present already: a query fills its arenas
// with tens of megabytes and the next one would otherwise fault all of that in
// afresh.
struct ArenaChunk {
  explicit ArenaChunk(int32_t size);
  ~ArenaChunk();
  ArenaChunk(const ArenaChunk&) = delete;
  ArenaChunk& operator=(const ArenaChunk&) = delete;

  ArenaChunk* next;
  int32_t used;
  unsigned char* data;
  int32_t size;
  bool reused;  // the data was a kept chunk's, its pages written before
};

class Arena {
 public:
  // Throws StratosException for a chunk size below 1.
  explicit Arena(int32_t chunk_size = kDefaultArenaChunkSize);
  virtual ~Arena();
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  // n bytes, unaligned, valid until the arena is destroyed. Throws for n < 0.
  void* allocate(int32_t n);

  // n bytes at an address that is a multiple of alignment (a power of two up to
  // alignof(std::max_align_t)), for records holding pointers and 32-bit fields.
  // Padding is skipped within the current chunk; a new chunk starts aligned.
  // Records of one size that is a multiple of the alignment lie back to back, so
  // ArenaConstIterator walks them with that size as stride. Throws for n < 0 or a
  // bad alignment. A request that fits the current chunk is taken inline.
  void* allocateAligned(int32_t n, int32_t alignment) {
    const int64_t start =
        (static_cast<int64_t>(m_current->used) + alignment - 1) & -static_cast<int64_t>(alignment);
    if (n >= 0 && goodAlignment(alignment) && start + n <= m_chunk_size &&
        start + n <= m_current->size) {
      m_current->used = static_cast<int32_t>(start + n);
      return m_current->data + start;
    }
    return allocateAlignedInNewChunk(n, alignment);
  }

  // The free bytes of the current chunk as allocateAligned hands them out, from
  // the first offset there that is a multiple of alignment (REQUIRES: a good one)
  // up to freeEnd(): records whose sizes are multiples of the alignment, written
  // there one after another, lie where allocateAligned would have put them. They
  // are taken with claimUpTo, before anything else is asked of the arena.
  unsigned char* freeBegin(int32_t alignment) const {
    const int64_t limit = roomLimit();
    const int64_t start =
        (static_cast<int64_t>(m_current->used) + alignment - 1) & -static_cast<int64_t>(alignment);
    return m_current->data + (start < limit ? start : limit);
  }
  unsigned char* freeEnd() const { return m_current->data + roomLimit(); }
  // Takes the bytes of the current chunk up to end, which lies between freeBegin
  // and freeEnd.
  void claimUpTo(const unsigned char* end) {
    m_current->used = static_cast<int32_t>(end - m_current->data);
  }

  // Forgets everything handed out: keeps the first chunk, empty (with no room when
  // its data was given back), and frees the others. Memory handed out before is invalid afterwards.
  void clear();
  // Gives back the chunks that come before the one holding address, all of them but
  // the current one when no chunk holds it; the first chunk, which the arena holds
  // itself, is left with no room. Memory handed out in them is invalid afterwards.
  // For memory handed out in the order of what it holds, whose front is no longer
  // needed.
  void releaseChunksBefore(const void* address);

  int32_t chunkSize() const { return m_chunk_size; }
  const ArenaChunk* firstChunk() const { return m_first; }

 protected:
  // Links a new chunk of the given size after the current one and makes it current.
  // A chunk of the arena's chunk size has its pages made present at once.
  void addChunkOfSize(int32_t size);

  // The first chunk lives in the arena itself: an arena that never grows (most of
  // them) costs no heap allocation of its own.
  ArenaChunk m_first_chunk;
  ArenaChunk* m_current;
  ArenaChunk* m_first;
  int32_t m_chunk_size;

 private:
  // chunk_size, or a StratosException when it is below 1.
  static int32_t checkedChunkSize(int32_t chunk_size);
  static constexpr bool goodAlignment(int32_t alignment) {
    return alignment >= 1 && (alignment & (alignment - 1)) == 0 &&
           alignment <= static_cast<int32_t>(alignof(std::max_align_t));
  }
  // How far into the current chunk allocateAligned hands out bytes.
  int64_t roomLimit() const {
    return m_current->size < m_chunk_size ? m_current->size : m_chunk_size;
  }
  // allocateAligned for what does not fit the current chunk, and its refusals.
  void* allocateAlignedInNewChunk(int32_t n, int32_t alignment);
  // The size of the chunk opened for a request of n bytes that does not fit.
  int32_t grownChunkSize(int32_t n) const;
  // Claims n bytes after pad bytes of padding in the current chunk.
  void* claim(int32_t n, int32_t pad);
};

// Walks records of one size (the stride) stored back to back in an arena, from the
// first chunk on. A record is handed out only when it lies wholly within the used
// bytes of its chunk; chunks with no such record left are passed over. The arena
// must outlive the iterator and must not grow while it is used.
class ArenaConstIterator {
 public:
  // Throws StratosException for a stride below 1.
  ArenaConstIterator(int32_t stride, const Arena* arena);
  virtual ~ArenaConstIterator();

  bool hasNext() const { return m_chunk != nullptr; }
  // The address of the current record; moves on. Throws when !hasNext().
  const void* next();

 private:
  // Moves to the next chunk holding a record while the current one holds none.
  void settle();

  const ArenaChunk* m_chunk;
  int32_t m_offset;
  // The arena walked: part of the iterator's state, though walking needs only
  // the chunks.
  [[maybe_unused]] const Arena* m_arena;
  int32_t m_stride;
};

#endif  // ARENA_H_
