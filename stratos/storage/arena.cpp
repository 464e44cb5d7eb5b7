// The arena's chunk chain and its allocation rule.
#include "arena.h"

#include "stratos_exception.h"
#include "string_func.h"

ArenaChunk::ArenaChunk(int32_t chunk_size)
    : next(nullptr), used(0), data(new unsigned char[static_cast<size_t>(chunk_size)]),
      size(chunk_size) {}

ArenaChunk::~ArenaChunk() { delete[] data; }

Arena::Arena(int32_t chunk_size)
    : m_current(nullptr), m_first(nullptr), m_chunk_size(chunk_size) {
  if (chunk_size < 1) {
    STRATOS_THROW(StratosException, "arena",
                  "chunk size must be positive: " + long2string(chunk_size));
  }
  m_first = m_current = new ArenaChunk(chunk_size);
}

Arena::~Arena() {
  ArenaChunk* chunk = m_first;
  while (chunk != nullptr) {
    ArenaChunk* next = chunk->next;
    delete chunk;
    chunk = next;
  }
}

void Arena::addChunkOfSize(int32_t size) {
  ArenaChunk* chunk = new ArenaChunk(size);
  m_current->next = chunk;
  m_current = chunk;
}

void* Arena::allocate(int32_t n) {
  if (n < 0) {
    STRATOS_THROW(StratosException, "arena", "negative size = " + long2string(n));
  }
  // Compared with the arena's chunk size, not the current chunk's own: a request
  // after an over-large chunk starts a fresh one.
  if (static_cast<int64_t>(m_current->used) + n > m_chunk_size) {
    int32_t size = m_chunk_size;
    if (n > m_chunk_size) {
      // 2n with the two lowest bits cleared; n itself where 2n does not fit in 32 bits.
      int64_t doubled = (static_cast<int64_t>(n) * 2) & ~static_cast<int64_t>(3);
      size = doubled > INT32_MAX ? n : static_cast<int32_t>(doubled);
    }
    addChunkOfSize(size);
  }
  if (static_cast<int64_t>(m_current->used) + n <= m_current->size) {
    void* result = m_current->data + m_current->used;
    m_current->used += n;
    return result;
  }
  STRATOS_THROW(StratosException, "arena",
                "Chunk not grown correctly. size = " + long2string(n) +
                    ", m_chunk_size = " + long2string(m_chunk_size));
}
