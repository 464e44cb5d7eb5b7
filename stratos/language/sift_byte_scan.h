// Sift text looked at sixteen bytes at a time, for the statement splitter and the
// scanner: which of the sixteen belong to a class (the bytes that end a run of
// literal text, those where the splitter stops), as a mask with bit i for byte i. Both read
// texts that end in a NUL byte, and read sixteen bytes at once only where those lie
// within the text and its NUL byte; their byte loops do the same work for the last
// bytes of a text, and everywhere where SSE2 is missing (SIFT_SIXTEEN_BYTES
// undefined).
#ifndef SIFT_BYTE_SCAN_H_
#define SIFT_BYTE_SCAN_H_

#if defined(__SSE2__)
#include <emmintrin.h>

#define SIFT_SIXTEEN_BYTES 1
#endif

namespace sift_bytes {

// Whether the sixteen bytes from p on lie within a text whose NUL byte is at end.
inline bool hasSixteen(const char* p, const char* end) { return end - p >= 15; }

#if defined(SIFT_SIXTEEN_BYTES)

inline __m128i load16(const char* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline unsigned maskOf(__m128i matches) {
  return static_cast<unsigned>(_mm_movemask_epi8(matches));
}

// Setting bit 5 lower-cases a letter; no other byte becomes one.
inline __m128i caseFolded(__m128i bytes) { return _mm_or_si128(bytes, _mm_set1_epi8(0x20)); }

// The double quote, the backslash and the NUL byte.
inline unsigned literalStopMask(__m128i bytes) {
  return maskOf(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                                          _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))),
                             _mm_cmpeq_epi8(bytes, _mm_setzero_si128())));
}

// The bytes at which the statement splitter stops reading plain text: the slash,
// either quote, the NUL byte, and G and Q in either case, which may begin GO or
// QUIT, unless a letter or an underscore among the sixteen bytes stands right
// before them and makes them part of a longer word.
inline unsigned splitterStopMask(__m128i bytes) {
  const __m128i folded = caseFolded(bytes);
  // Each byte's predecessor; the first byte's counts as no letter.
  const __m128i before = _mm_slli_si128(bytes, 1);
  const __m128i foldedBefore = caseFolded(before);
  const __m128i letterBefore = _mm_or_si128(
      _mm_and_si128(_mm_cmpgt_epi8(foldedBefore, _mm_set1_epi8('a' - 1)),
                    _mm_cmpgt_epi8(_mm_set1_epi8('z' + 1), foldedBefore)),
      _mm_cmpeq_epi8(before, _mm_set1_epi8('_')));
  const __m128i wordStartGQ =
      _mm_andnot_si128(letterBefore, _mm_or_si128(_mm_cmpeq_epi8(folded, _mm_set1_epi8('g')),
                                                  _mm_cmpeq_epi8(folded, _mm_set1_epi8('q'))));
  return maskOf(_mm_or_si128(
      _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('/')),
                                _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\''))),
                   _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                                _mm_cmpeq_epi8(bytes, _mm_setzero_si128()))),
      wordStartGQ));
}

// The index of the lowest bit set in mask, or 16 where bits 0 to 15 are clear.
inline unsigned firstOf(unsigned mask) {
  return static_cast<unsigned>(__builtin_ctz(mask | 0x10000u));
}

#endif  // SIFT_SIXTEEN_BYTES

// The first double quote, backslash or NUL byte from p on, in a text whose NUL
// byte is at end: where a run of a double-quoted literal's plain bytes ends.
template <class Char>
Char* literalRunEnd(Char* p, const char* end) {
#if defined(SIFT_SIXTEEN_BYTES)
  while (hasSixteen(p, end)) {
    const unsigned stops = literalStopMask(load16(p));
    if (stops != 0) {
      return p + firstOf(stops);
    }
    p += 16;
  }
#endif
  while (*p != '"' && *p != '\\' && *p != '\0') {
    ++p;
  }
  return p;
}

}  // namespace sift_bytes

#endif  // SIFT_BYTE_SCAN_H_
