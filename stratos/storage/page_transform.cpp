// The page transform: key forms, the derivation of a key schedule, the page
// callback and the check records of keyed files. The file-system layer that
// applies them to files is keyed_vfs.cpp.
#include "stratos/storage/page_transform.h"

#include <cstdio>
#include <cstring>
#include <new>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "page_transform_internal.h"

namespace pagecodec {

void wipe(void* data, size_t size) {
  volatile unsigned char* p = static_cast<volatile unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) p[i] = 0;
}

uint32_t load32be(const unsigned char* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

namespace {

uint32_t load32le(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void store32le(unsigned char* p, uint32_t value) {
  p[0] = static_cast<unsigned char>(value);
  p[1] = static_cast<unsigned char>(value >> 8);
  p[2] = static_cast<unsigned char>(value >> 16);
  p[3] = static_cast<unsigned char>(value >> 24);
}

// ---------------------------------------------------------------------------
// File-format values. Keyed files written with them can be read only with the
// same values: never change them.

// The seven key bytes as a 24-bit and a 32-bit integer (byte indices, least
// significant first).
constexpr int kFirstIntegerBytes[3] = {4, 1, 6};
constexpr int kSecondIntegerBytes[4] = {0, 5, 2, 3};
// Added to the derivation generator's starting state. It lies well below
// kMultiplierBound, so that a key whose first integer is 0 (a generator that only
// counts) starts among the accepted values instead of counting up to them.
constexpr uint32_t kDerivationConstant = 0x2545F491u;
// Accepted draws: 1..bound, so that 4v+1 and 2v+1 fit in 32 bits.
constexpr uint32_t kMultiplierBound = 0x3FFFFFFFu;
constexpr uint32_t kAddendBound = 0x7FFFFFFFu;
// Steps skipped between a pair's multiplier and its addend: 1 + (v >> shift).
constexpr int kAddendSkipShift = 27;
// Steps of codecAdvance: base + (state >> shift); the base keeps the windows of
// successive draws apart, so that no two pairs share a value.
constexpr uint32_t kAdvanceBase = 256;
constexpr int kAdvanceShift = 24;
// The page number is multiplied by this constant and then mixed (below).
constexpr uint32_t kPageMixConstant = 0x9E3779B9u;

uint32_t mix32(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

uint32_t mixPageNumber(uint32_t page_number) { return mix32(page_number * kPageMixConstant); }

// The first half of a check record: two chains of mixing over the schedule words.
void scheduleCheck(const KeySchedule& schedule, unsigned char out[8]) {
  uint32_t a = 0x243F6A88u;
  uint32_t b = 0x85A308D3u;
  for (uint32_t word : schedule.words) {
    a = mix32(a ^ word);
    b = mix32(b + word) ^ a;
  }
  store32le(out, a);
  store32le(out + 4, b);
}

// The second half of a check record, from its first half alone.
void recordSeal(const unsigned char check[8], unsigned char out[8]) {
  const uint32_t a = mix32(load32le(check) ^ 0x13198A2Eu);
  const uint32_t b = mix32(load32le(check + 4) + a) ^ 0x03707344u;
  store32le(out, a);
  store32le(out + 4, b);
}

// ---------------------------------------------------------------------------

bool wellFormed(const KeySchedule& schedule) {
  for (int pair = 0; pair < 4; ++pair) {
    if ((schedule.words[2 * pair] & 3u) != 1u || (schedule.words[2 * pair + 1] & 1u) != 1u) {
      return false;
    }
  }
  return true;
}

// A page's keystream: word i is s(i), where s(0) is the page's start and
// s(i + 1) = s(i) * multiplier + addend (modulo 2^32).
struct Keystream {
  uint32_t state;  // s(i) for the next word i
  uint32_t multiplier;
  uint32_t addend;

  uint32_t next() {
    const uint32_t word = state;
    state = state * multiplier + addend;
    return word;
  }
};

// Fills lane[0, lanes) with the next `lanes` words of k, leaving k after them, and
// gives the multiplier and addend that move a word `lanes` steps on. Generators in
// lanes make several words at once without waiting on each other, and make the
// same keystream as one step at a time.
void startLanes(Keystream& k, uint32_t* lane, int lanes, uint32_t& jump_multiplier,
                uint32_t& jump_addend) {
  jump_multiplier = 1;
  jump_addend = 0;
  for (int j = 0; j < lanes; ++j) {
    lane[j] = k.next();
    jump_addend = jump_addend * k.multiplier + k.addend;
    jump_multiplier *= k.multiplier;
  }
}

// A word of a page as stored, least significant byte first.
uint32_t loadWord(const unsigned char* p) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  uint32_t word;
  std::memcpy(&word, p, 4);
  return word;
#else
  return load32le(p);
#endif
}

void storeWord(unsigned char* p, uint32_t word) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  std::memcpy(p, &word, 4);
#else
  store32le(p, word);
#endif
}

// Each of the functions below XORs whole groups of its lanes of words from in
// into out (which may be in), moves k past them and answers how many words it did.

int xorLanes(const unsigned char* in, unsigned char* out, int words, Keystream& k) {
  constexpr int kLanes = 8;
  if (words < kLanes) return 0;
  uint32_t lane[kLanes];
  uint32_t jump_multiplier = 0;
  uint32_t jump_addend = 0;
  startLanes(k, lane, kLanes, jump_multiplier, jump_addend);
  int i = 0;
  for (; i + kLanes <= words; i += kLanes) {
    for (int j = 0; j < kLanes; ++j) {
      storeWord(out + 4 * (i + j), loadWord(in + 4 * (i + j)) ^ lane[j]);
      lane[j] = lane[j] * jump_multiplier + jump_addend;
    }
  }
  k.state = lane[0];
  return i;
}

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && \
    defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define PAGE_TRANSFORM_AVX2 1

// Four vectors of eight lanes: 32 words at a time, enough independent multiplies
// to cover their latency.
__attribute__((target("avx2"))) int xorLanesAvx2(const unsigned char* in, unsigned char* out,
                                                 int words, Keystream& k) {
  constexpr int kLanes = 32;
  if (words < kLanes) return 0;
  uint32_t first[kLanes];
  uint32_t jump_multiplier = 0;
  uint32_t jump_addend = 0;
  startLanes(k, first, kLanes, jump_multiplier, jump_addend);
  __m256i lane[4];
  for (int v = 0; v < 4; ++v) {
    lane[v] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(first + 8 * v));
  }
  const __m256i multiplier = _mm256_set1_epi32(static_cast<int>(jump_multiplier));
  const __m256i addend = _mm256_set1_epi32(static_cast<int>(jump_addend));
  int i = 0;
  for (; i + kLanes <= words; i += kLanes) {
    __m256i data[4];
    for (int v = 0; v < 4; ++v) {
      data[v] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + 4 * (i + 8 * v)));
    }
    for (int v = 0; v < 4; ++v) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * (i + 8 * v)),
                          _mm256_xor_si256(data[v], lane[v]));
      lane[v] = _mm256_add_epi32(_mm256_mullo_epi32(lane[v], multiplier), addend);
    }
  }
  k.state = static_cast<uint32_t>(_mm256_cvtsi256_si32(lane[0]));
  return i;
}

bool haveAvx2() {
  static const bool have = __builtin_cpu_supports("avx2");
  return have;
}
#endif

// XORs size bytes of in with page_number's keystream into out (which may be in);
// bytes past the last whole word are copied. Answers the keystream word that
// follows the page.
uint32_t applyKeystream(const KeySchedule& schedule, uint32_t page_number,
                        const unsigned char* in, unsigned char* out, int size) {
  Keystream k{0, 0, 0};
  int pair = 0;
  codecPageStart(page_number, k.state, pair);
  k.multiplier = schedule.words[2 * pair];
  k.addend = schedule.words[2 * pair + 1];
  const int words = size / 4;
  int i = 0;
#ifdef PAGE_TRANSFORM_AVX2
  if (haveAvx2()) i = xorLanesAvx2(in, out, words, k);
#endif
  i += xorLanes(in + 4 * i, out + 4 * i, words - i, k);
  for (; i < words; ++i) storeWord(out + 4 * i, loadWord(in + 4 * i) ^ k.next());
  if (out != in) std::memcpy(out + 4 * words, in + 4 * words, static_cast<size_t>(size % 4));
  return k.state;
}

}  // namespace

unsigned char* sideBuffer(Codec* codec, int size) {
  if (codec->side_buffer_size < size) {
    codec->side_buffer.reset(new (std::nothrow) unsigned char[static_cast<size_t>(size)]);
    codec->side_buffer_size = codec->side_buffer ? size : 0;
  }
  return codec->side_buffer.get();
}

void* transformPage(Codec* codec, void* data, uint32_t page_number, int op, int page_size,
                    uint32_t& mask) {
  unsigned char* in = static_cast<unsigned char*>(data);
  unsigned char* out = in;
  mask = 0;
  if ((op & 4) != 0) {
    out = sideBuffer(codec, page_size);
    if (out == nullptr) return nullptr;
  }
  if (page_number == 1) {
    if (out != in) std::memcpy(out, in, static_cast<size_t>(page_size));
    if (page_size > 60) out[60] = 1;
    return out;
  }
  mask = applyKeystream(codec->schedule, page_number, in, out, page_size);
  return out;
}

bool KeySchedule::operator==(const KeySchedule& other) const {
  return std::memcmp(words, other.words, sizeof(words)) == 0;
}

void codecDrawPair(const DerivationGenerator& generator, uint32_t& multiplier,
                   uint32_t& addend) {
  DerivationGenerator g = generator;
  uint32_t v = 0;
  do {
    v = g.step();
  } while (v == 0 || v > kMultiplierBound);
  multiplier = 4 * v + 1;
  const uint32_t skips = 1 + (v >> kAddendSkipShift);
  for (uint32_t i = 0; i < skips; ++i) g.step();
  do {
    v = g.step();
  } while (v == 0 || v > kAddendBound);
  addend = 2 * v + 1;
}

void codecAdvance(DerivationGenerator& generator) {
  const uint32_t steps = kAdvanceBase + (generator.state >> kAdvanceShift);
  for (uint32_t i = 0; i < steps; ++i) generator.step();
  while (generator.state == 0) generator.step();
}

KeySchedule codecSetKey(const unsigned char key[kRawKeyLength]) {
  uint32_t first = 0;
  for (int i = 0; i < 3; ++i) first |= static_cast<uint32_t>(key[kFirstIntegerBytes[i]]) << (8 * i);
  uint32_t second = 0;
  for (int i = 0; i < 4; ++i) {
    second |= static_cast<uint32_t>(key[kSecondIntegerBytes[i]]) << (8 * i);
  }
  DerivationGenerator g;
  g.multiplier = 4 * first + 1;
  g.addend = 2 * second + 1;
  g.state = (g.multiplier ^ ((g.addend << 11) | (g.addend >> 21))) + kDerivationConstant;

  KeySchedule schedule;
  for (int pair = 0; pair < 4; ++pair) {
    codecDrawPair(g, schedule.words[2 * pair], schedule.words[2 * pair + 1]);
    codecAdvance(g);
  }
  wipe(&g, sizeof(g));
  return schedule;
}

bool scheduleFromKey(const void* key, int length, KeySchedule& schedule) {
  if (key == nullptr) return false;
  const unsigned char* bytes = static_cast<const unsigned char*>(key);
  if (length == kRawKeyLength) {
    schedule = codecSetKey(bytes);
    return true;
  }
  if (length != kScheduleTextLength && length != kShortKeyTextLength) return false;

  char text[kScheduleTextLength + 1];
  std::memcpy(text, bytes, static_cast<size_t>(length));
  text[length] = '\0';
  unsigned int w[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  bool ok = false;
  KeySchedule parsed;
  if (length == kScheduleTextLength) {
    ok = std::sscanf(text, "%x %x %x %x %x %x %x %x", &w[0], &w[1], &w[2], &w[3], &w[4], &w[5],
                     &w[6], &w[7]) == 8;
    for (int i = 0; i < 8; ++i) parsed.words[i] = w[i];
    // A schedule that could not have been derived (no key, or a generator
    // without full period) is refused.
    ok = ok && wellFormed(parsed);
  } else {
    ok = std::sscanf(text, "%x %x", &w[0], &w[1]) == 2;
    if (ok) {
      unsigned char raw[kRawKeyLength];
      for (int i = 0; i < 4; ++i) raw[i] = static_cast<unsigned char>(w[0] >> (8 * i));
      for (int i = 0; i < 3; ++i) raw[4 + i] = static_cast<unsigned char>(w[1] >> (8 * i));
      parsed = codecSetKey(raw);
      wipe(raw, sizeof(raw));
    }
  }
  if (ok) schedule = parsed;
  wipe(text, sizeof(text));
  wipe(w, sizeof(w));
  wipe(&parsed, sizeof(parsed));
  return ok;
}

std::string scheduleText(const KeySchedule& schedule) {
  char text[kScheduleTextLength + 1];
  const uint32_t* w = schedule.words;
  std::snprintf(text, sizeof(text), "0x%08x 0x%08x 0x%08x 0x%08x 0x%08x 0x%08x 0x%08x 0x%08x",
                static_cast<unsigned>(w[0]), static_cast<unsigned>(w[1]),
                static_cast<unsigned>(w[2]), static_cast<unsigned>(w[3]),
                static_cast<unsigned>(w[4]), static_cast<unsigned>(w[5]),
                static_cast<unsigned>(w[6]), static_cast<unsigned>(w[7]));
  std::string result(text, kScheduleTextLength);
  wipe(text, sizeof(text));
  return result;
}

void codecPageStart(uint32_t page_number, uint32_t& start, int& pair_index) {
  const uint32_t h = mixPageNumber(page_number);
  start = h;
  pair_index = static_cast<int>(h >> 30);
}

Codec::~Codec() { wipe(&schedule, sizeof(schedule)); }

void* codecTransformPage(Codec* codec, void* data, uint32_t page_number, int op, int page_size) {
  uint32_t mask = 0;
  return transformPage(codec, data, page_number, op, page_size, mask);
}

void codecFree(Codec* codec) { delete codec; }

void writeCheckRecord(const KeySchedule& schedule, unsigned char record[kCheckRecordSize]) {
  scheduleCheck(schedule, record);
  recordSeal(record, record + 8);
}

KeyMark readCheckRecord(const unsigned char record[kCheckRecordSize],
                        const KeySchedule* schedule) {
  unsigned char expected[8];
  recordSeal(record, expected);
  if (std::memcmp(expected, record + 8, 8) != 0) return KeyMark::kNone;
  if (schedule == nullptr) return KeyMark::kOther;
  scheduleCheck(*schedule, expected);
  return std::memcmp(expected, record, 8) == 0 ? KeyMark::kOurs : KeyMark::kOther;
}

}  // namespace pagecodec
