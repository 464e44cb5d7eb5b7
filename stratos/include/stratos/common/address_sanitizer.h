// STRATOS_ADDRESS_SANITIZER is defined in a build with AddressSanitizer. The
// library's own pools (slabs, arena chunks, blocks kept per thread) then take each
// block from the heap, so that the sanitizer sees every block's lifetime.
#ifndef STRATOS_ADDRESS_SANITIZER_H_
#define STRATOS_ADDRESS_SANITIZER_H_

#if defined(__SANITIZE_ADDRESS__)
#define STRATOS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STRATOS_ADDRESS_SANITIZER 1
#endif
#endif

#endif  // STRATOS_ADDRESS_SANITIZER_H_
