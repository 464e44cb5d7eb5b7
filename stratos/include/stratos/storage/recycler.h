// Recycler: keeps the blocks a thread frees for its next blocks of the same size.
// Some objects are made and freed by the thousand and soon made again on the same
// thread (the nodes of query and constraint trees, token records and their texts,
// start-monad iterators), and some memory is large and soon needed again (the slabs
// of query results, arena chunks whose pages are present already); keeping the
// freed blocks spares the heap an allocation and a release for each.
// Every caller keeps its blocks through a recycler of its own, and every recycler
// keeps them in the same way: per thread, by size in the recycler's steps, a fixed
// number of each, handed to the recycler's discard function when the thread ends.
// Built with AddressSanitizer, a kept block is poisoned until it is taken again, so
// that the sanitizer reports any use of it meanwhile; the code that runs is the same
// in every build.
#ifndef RECYCLER_H_
#define RECYCLER_H_

#include <cstddef>
#include <cstdint>

class Recycler {
 public:
  // Keeps blocks of up to largest bytes (rounded up to a step), by size in steps of
  // step bytes, at most kept of each size per thread; discard frees a block (of
  // blockSize of its size) that a thread still keeps when it ends. Recyclers live as
  // long as the process (function-local statics); at most sixteen exist.
  Recycler(size_t step, size_t largest, int32_t kept,
           void (*discard)(void* block, size_t size) noexcept);
  Recycler(const Recycler&) = delete;
  Recycler& operator=(const Recycler&) = delete;

  // The size to make a block for size bytes with: size rounded up to a step where
  // such blocks are kept, so that any block kept for size fits.
  size_t blockSize(size_t size) const {
    return size <= m_largest ? (size + m_step - 1) / m_step * m_step : size;
  }
  // A block kept for size, or null when the thread keeps none.
  void* take(size_t size) noexcept;
  // Keeps block, made with blockSize(size), for the thread's next take of that size;
  // false when it is not kept (too large, the size's list full, the thread ending),
  // and then the caller frees it.
  bool keep(void* block, size_t size) noexcept;

 private:
  friend struct RecyclerThreadEnd;

  size_t sizes() const { return m_largest / m_step + 1; }

  int32_t m_id;  // where the recycler's lists stand among each thread's
  size_t m_step;
  size_t m_largest;
  int32_t m_kept;
  void (*m_discard)(void*, size_t) noexcept;
};

#endif  // RECYCLER_H_
