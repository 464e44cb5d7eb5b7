// Arena: a chunked bump allocator. Many small records are taken from it without
// one heap allocation each, and all are freed at once when the arena goes.
#ifndef ARENA_H_
#define ARENA_H_

#include <cstdint>

// The chunk size the library uses wherever it makes an arena.
constexpr int32_t kDefaultArenaChunkSize = 0x80000;

struct ArenaChunk {
  explicit ArenaChunk(int32_t size);
  ~ArenaChunk();
  ArenaChunk(const ArenaChunk&) = delete;
  ArenaChunk& operator=(const ArenaChunk&) = delete;

  ArenaChunk* next;
  int32_t used;
  unsigned char* data;
  int32_t size;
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

  int32_t chunkSize() const { return m_chunk_size; }
  const ArenaChunk* firstChunk() const { return m_first; }

 protected:
  // Links a new chunk of the given size after the current one and makes it current.
  void addChunkOfSize(int32_t size);

  ArenaChunk* m_current;
  ArenaChunk* m_first;
  int32_t m_chunk_size;
};

#endif  // ARENA_H_
