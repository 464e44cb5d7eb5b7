// Slabs of small blocks for the objects of query results.
#include "sift_slab_pool.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "stratos/common/address_sanitizer.h"

// SLAB_POOL_SLABS keeps the slabs under AddressSanitizer too: the pool's own test
// builds it so, to check the slabs where the sanitizer checks the test.
#if defined(STRATOS_ADDRESS_SANITIZER) && !defined(SLAB_POOL_SLABS)
#define SLAB_POOL_PLAIN_HEAP 1
#endif

namespace {

// A power of two: a block's slab is found by clearing the low bits of its address.
constexpr size_t kSlabSize = 32768;
constexpr size_t kAlignment = alignof(std::max_align_t);
// Added to a slab's count of blocks in use while it hands out, so that frees
// cannot bring the count to zero before the slab is retired.
constexpr int64_t kHandingOut = int64_t(1) << 40;

struct Slab {
  // Blocks in use once retired; while handing out, kHandingOut minus the blocks
  // freed.
  std::atomic<int64_t> in_use;
  // Blocks handed out; only the thread that hands out reads and writes it.
  int64_t handed_out;
  char* top;  // the next free byte
};

constexpr size_t roundUp(size_t size) { return (size + kAlignment - 1) & ~(kAlignment - 1); }

constexpr size_t kHeader = roundUp(sizeof(Slab));

#ifndef SLAB_POOL_PLAIN_HEAP

// Slabs freed on this thread, kept for its next slabs (up to kSpares), so that
// building and deleting sheaves in turn does not ask the heap for aligned memory
// each time. Given back when the thread ends.
constexpr int kSpares = 64;
thread_local Slab* t_spares[kSpares];
thread_local int t_spare_count = 0;
thread_local bool t_thread_ended = false;

void armThreadEnd();

Slab* newSlab() {
  void* memory = nullptr;
  if (t_spare_count > 0) {
    memory = t_spares[--t_spare_count];
  } else {
    memory = std::aligned_alloc(kSlabSize, kSlabSize);
    if (memory == nullptr) {
      throw std::bad_alloc();
    }
  }
  Slab* slab = new (memory) Slab;
  slab->in_use.store(kHandingOut, std::memory_order_relaxed);
  slab->handed_out = 0;
  slab->top = static_cast<char*>(memory) + kHeader;
  return slab;
}

void freeSlab(Slab* slab) {
  slab->~Slab();
  if (!t_thread_ended && t_spare_count < kSpares) {
    armThreadEnd();
    t_spares[t_spare_count++] = slab;
    return;
  }
  std::free(slab);
}

// The slab hands out no more: it goes when its last block in use is freed (now,
// when there is none).
void retire(Slab* slab) {
  const int64_t unused = kHandingOut - slab->handed_out;
  if (slab->in_use.fetch_sub(unused, std::memory_order_acq_rel) == unused) {
    freeSlab(slab);
  }
}

// Whether every block the slab handed out has been freed; then it starts again.
bool restart(Slab* slab) {
  if (slab->in_use.load(std::memory_order_acquire) != kHandingOut - slab->handed_out) {
    return false;
  }
  slab->in_use.store(kHandingOut, std::memory_order_relaxed);
  slab->handed_out = 0;
  slab->top = reinterpret_cast<char*>(slab) + kHeader;
  return true;
}

// The slab the thread hands out from. A plain pointer, so that reaching it costs
// nothing; the guard below, made with the thread's first slab, retires it when
// the thread ends.
thread_local Slab* t_current = nullptr;

struct ThreadEnd {
  bool armed = false;
  ~ThreadEnd() {
    if (t_current != nullptr) {
      retire(t_current);
      t_current = nullptr;
    }
    t_thread_ended = true;
    while (t_spare_count > 0) {
      std::free(t_spares[--t_spare_count]);
    }
  }
};

thread_local ThreadEnd t_thread_end;

void armThreadEnd() { t_thread_end.armed = true; }

// The frees of the thread's batches not yet given back: count blocks of slab.
struct PendingFrees {
  int depth = 0;
  Slab* slab = nullptr;
  int64_t count = 0;
};

thread_local PendingFrees t_pending;

// Gives slab back count blocks; frees it when they were its last in use.
void giveBack(Slab* slab, int64_t count) {
  if (slab->in_use.fetch_sub(count, std::memory_order_acq_rel) == count) {
    freeSlab(slab);
  }
}

void flushPending() {
  if (t_pending.slab != nullptr) {
    Slab* slab = t_pending.slab;
    const int64_t count = t_pending.count;
    t_pending.slab = nullptr;
    t_pending.count = 0;
    giveBack(slab, count);
  }
}

// A slab to hand out from when the current one is full: the current one started
// again, or a new one (the current one retired).
Slab* slabFor() {
  Slab* slab = t_current;
  if (slab != nullptr && restart(slab)) {
    return slab;
  }
  Slab* fresh = newSlab();
  if (slab != nullptr) {
    retire(slab);
  }
  armThreadEnd();
  t_current = fresh;
  return fresh;
}

#endif

}  // namespace

namespace slab_pool {

const size_t kLargestBlock = kSlabSize - kHeader;

#ifdef SLAB_POOL_PLAIN_HEAP

void* allocate(size_t size) {
  if (size > kLargestBlock) {
    throw std::bad_alloc();
  }
  return ::operator new(size);
}

void release(void* block) noexcept { ::operator delete(block); }

ReleaseBatch::ReleaseBatch() noexcept = default;

ReleaseBatch::~ReleaseBatch() = default;

#else

namespace {

// allocate where the current slab has no room (or there is none): kept out of the
// common path, which then saves no registers.
__attribute__((noinline)) void* allocateFromNewSlab(size_t size) {
  if (size > kLargestBlock) {
    throw std::bad_alloc();
  }
  Slab* slab = slabFor();
  void* block = slab->top;
  slab->top += size;
  ++slab->handed_out;
  return block;
}

}  // namespace

void* allocate(size_t size) {
  size = roundUp(size == 0 ? 1 : size);
  Slab* slab = t_current;
  // A size beyond a slab leaves no room in any.
  if (slab == nullptr || size > kLargestBlock ||
      slab->top + size > reinterpret_cast<char*>(slab) + kSlabSize) {
    return allocateFromNewSlab(size);
  }
  void* block = slab->top;
  slab->top += size;
  ++slab->handed_out;
  return block;
}

namespace {

// Frees slab, whose last block in use was freed.
__attribute__((noinline)) void freeEmptySlab(Slab* slab) noexcept { freeSlab(slab); }

// release within a batch for a block of a slab other than the one it counts frees
// of.
__attribute__((noinline)) void releaseToOtherSlab(Slab* slab) noexcept {
  flushPending();
  t_pending.slab = slab;
  ++t_pending.count;
}

}  // namespace

void release(void* block) noexcept {
  if (block == nullptr) {
    return;
  }
  Slab* slab = reinterpret_cast<Slab*>(reinterpret_cast<uintptr_t>(block) & ~(kSlabSize - 1));
  if (t_pending.depth == 0) {
    if (slab->in_use.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      freeEmptySlab(slab);
    }
    return;
  }
  if (slab == t_pending.slab) {
    ++t_pending.count;
    return;
  }
  releaseToOtherSlab(slab);
}

ReleaseBatch::ReleaseBatch() noexcept { ++t_pending.depth; }

ReleaseBatch::~ReleaseBatch() {
  if (--t_pending.depth == 0) {
    flushPending();
  }
}

#endif

}  // namespace slab_pool
