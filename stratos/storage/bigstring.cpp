// Bigstring's appends and its single copy out.
#include "bigstring.h"

#include <cstring>

void Bigstring::addChunk() { addChunkOfSize(m_chunk_size); }

void Bigstring::addChar(char c) {
  if (m_current->used + 1 >= m_chunk_size) {
    addChunk();
  }
  m_current->data[m_current->used++] = static_cast<unsigned char>(c);
}

void Bigstring::addChars(const char* bytes, int32_t length) {
  while (length > 0) {
    if (m_current->used == m_current->size) {
      addChunk();
    }
    int32_t room = m_current->size - m_current->used;
    int32_t n = length < room ? length : room;
    std::memcpy(allocate(n), bytes, static_cast<size_t>(n));
    bytes += n;
    length -= n;
  }
}

std::string Bigstring::toString() const {
  size_t total = 0;
  for (const ArenaChunk* chunk = m_first; chunk != nullptr; chunk = chunk->next) {
    total += static_cast<size_t>(chunk->used);
  }
  std::string text;
  text.reserve(total);
  for (const ArenaChunk* chunk = m_first; chunk != nullptr; chunk = chunk->next) {
    text.append(reinterpret_cast<const char*>(chunk->data), static_cast<size_t>(chunk->used));
  }
  return text;
}
