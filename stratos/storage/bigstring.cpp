// Bigstring's appends and its single copy out.
#include "stratos/storage/bigstring.h"

#include <algorithm>
#include <cstring>

namespace {

// Bytes are copied in runs of at most this many. The C library copies a larger
// block with the processor's string-move instruction, which on some processors
// crawls, at a tenth of the speed or less, when destination and source lie a
// multiple of 4 KB apart, as a chunk and a text allocated right behind it do.
constexpr size_t kCopyRun = 2048;

// Calls copy(offset, length) for runs of at most kCopyRun bytes that cover n bytes.
template <class Copy>
void inRuns(size_t n, Copy copy) {
  for (size_t done = 0; done < n; done += kCopyRun) {
    copy(done, std::min(kCopyRun, n - done));
  }
}

}  // namespace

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
    unsigned char* to = static_cast<unsigned char*>(allocate(n));
    inRuns(static_cast<size_t>(n),
           [&](size_t at, size_t run) { std::memcpy(to + at, bytes + at, run); });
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
    const char* from = reinterpret_cast<const char*>(chunk->data);
    inRuns(static_cast<size_t>(chunk->used),
           [&](size_t at, size_t run) { text.append(from + at, run); });
  }
  return text;
}

std::string Bigstring::takeString() {
  size_t total = 0;
  for (const ArenaChunk* chunk = m_first; chunk != nullptr; chunk = chunk->next) {
    total += static_cast<size_t>(chunk->used);
  }
  std::string text;
  text.reserve(total);
  ArenaChunk* chunk = m_first;
  while (chunk != nullptr) {
    const char* from = reinterpret_cast<const char*>(chunk->data);
    // The pages the chunk's bytes go to are made present as the chunk before was
    // freed, never the whole text's at once.
    prefaultPages(&text[0] + text.size(), static_cast<size_t>(chunk->used));
    inRuns(static_cast<size_t>(chunk->used),
           [&](size_t at, size_t run) { text.append(from + at, run); });
    ArenaChunk* next = chunk->next;
    if (chunk != m_first) {
      m_first->next = next;
      delete chunk;
    }
    chunk = next;
  }
  m_first->next = nullptr;
  m_first->used = 0;
  m_current = m_first;
  return text;
}
