// STRATOS_ADDRESS_SANITIZER is defined in a build with AddressSanitizer. The
// library's own pools (the recycler's keep-lists, the slabs of query results, the
// arena's kept chunks) run the same in every build; under the sanitizer, memory a
// pool holds without handing it out is poisoned until it is handed out again, so
// that any use of it meanwhile is reported. The helpers below are that one policy;
// without the sanitizer they do nothing.
#ifndef STRATOS_ADDRESS_SANITIZER_H_
#define STRATOS_ADDRESS_SANITIZER_H_

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define STRATOS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STRATOS_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef STRATOS_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#endif

// Marks size bytes at block as held by a pool: any use of them is reported.
inline void asanPoison(const void* block, size_t size) {
#ifdef STRATOS_ADDRESS_SANITIZER
  ASAN_POISON_MEMORY_REGION(block, size);
#else
  (void)block;
  (void)size;
#endif
}

// Marks size bytes at block as handed out: usable again.
inline void asanUnpoison(const void* block, size_t size) {
#ifdef STRATOS_ADDRESS_SANITIZER
  ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
  (void)block;
  (void)size;
#endif
}

// Poisons the usable bytes from block on, up to the first poisoned one within limit
// bytes: a block handed out without its size being kept, followed by poisoned
// bytes. A block poisoned already (freed twice) is reported, for its first byte is
// read first.
inline void asanPoisonUsableRun(void* block, size_t limit) {
#ifdef STRATOS_ADDRESS_SANITIZER
  (void)*static_cast<volatile const char*>(block);
  const char* end = static_cast<const char*>(__asan_region_is_poisoned(block, limit));
  const size_t size = end != nullptr ? static_cast<size_t>(end - static_cast<char*>(block)) : limit;
  ASAN_POISON_MEMORY_REGION(block, size);
#else
  (void)block;
  (void)limit;
#endif
}

// Marks the heap block at block as held by a pool on purpose: a kept object that
// the pool poisons may still own a block (a kept string its buffer), and the leak
// checker, which reads no poisoned memory, would report that block as lost while
// it is kept. The mark goes with the block when it is freed.
inline void lsanHeldByPool(const void* block) {
#ifdef STRATOS_ADDRESS_SANITIZER
  __lsan_ignore_object(block);
#else
  (void)block;
#endif
}

#endif  // STRATOS_ADDRESS_SANITIZER_H_
