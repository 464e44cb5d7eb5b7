// The kept page blocks, and their mapping from the system.
#include "stratos/storage/page_blocks.h"

#include <sys/mman.h>

#include <mutex>

#include "stratos/common/address_sanitizer.h"

namespace page_blocks {

namespace {

// Kept blocks, the last given first taken (its pages the most likely to be in the
// caches). Constant-initialized, so that blocks given back while the process ends
// find them.
std::mutex g_lock;
void* g_kept[kKeptPageBlocks];
int32_t g_kept_count = 0;

// A block mapped afresh: more than a block is mapped, and what lies before and
// after the aligned part is unmapped again.
void* map() noexcept {
  const size_t mapped = 2 * kPageBlockSize;
  void* memory = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    return nullptr;
  }
  char* start = static_cast<char*>(memory);
  char* aligned = reinterpret_cast<char*>(
      (reinterpret_cast<uintptr_t>(start) + kPageBlockSize - 1) & ~(kPageBlockSize - 1));
  if (aligned != start) {
    munmap(start, static_cast<size_t>(aligned - start));
  }
  char* end = start + mapped;
  if (aligned + kPageBlockSize != end) {
    munmap(aligned + kPageBlockSize, static_cast<size_t>(end - (aligned + kPageBlockSize)));
  }
#ifdef STRATOS_ADDRESS_SANITIZER
  __lsan_register_root_region(aligned, kPageBlockSize);
#endif
  return aligned;
}

void unmap(void* block) noexcept {
#ifdef STRATOS_ADDRESS_SANITIZER
  __lsan_unregister_root_region(block, kPageBlockSize);
#endif
  asanUnpoison(block, kPageBlockSize);
  munmap(block, kPageBlockSize);
}

}  // namespace

void* take(bool& kept) noexcept {
  {
    std::lock_guard<std::mutex> hold(g_lock);
    if (g_kept_count > 0) {
      void* block = g_kept[--g_kept_count];
      asanUnpoison(block, kPageBlockSize);
      kept = true;
      return block;
    }
  }
  kept = false;
  return map();
}

void give(void* block) noexcept {
  if (block == nullptr) {
    return;
  }
  {
    std::lock_guard<std::mutex> hold(g_lock);
    if (g_kept_count < kKeptPageBlocks) {
      asanPoison(block, kPageBlockSize);
      g_kept[g_kept_count++] = block;
      return;
    }
  }
  unmap(block);
}

int32_t keptCount() noexcept {
  std::lock_guard<std::mutex> hold(g_lock);
  return g_kept_count;
}

}  // namespace page_blocks
