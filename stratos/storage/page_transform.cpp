// The page transform: key schedule derivation, the page callback, and the
// file-system layer that applies it to keyed database files and their journals.
#include "page_transform.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace pagecodec {

const char* const kKeyedVfsName = "stratos-keyed";

namespace {

// Clears secret memory in a way the optimiser keeps.
void wipe(void* data, size_t size) {
  volatile unsigned char* p = static_cast<volatile unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) p[i] = 0;
}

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

uint32_t load32be(const unsigned char* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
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
// A keyed journal's header carries a check of its schedule here, in the header's
// padding, which SQLite never reads.
constexpr int kJournalCheckOffset = 64;

uint32_t mix32(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

uint32_t mixPageNumber(uint32_t page_number) { return mix32(page_number * kPageMixConstant); }

// Eight bytes that tell whether a journal was written with a schedule, without
// revealing the schedule's words or its keystream.
void journalCheck(const KeySchedule& schedule, unsigned char out[8]) {
  uint32_t a = 0x243F6A88u;
  uint32_t b = 0x85A308D3u;
  for (uint32_t word : schedule.words) {
    a = mix32(a ^ word);
    b = mix32(b + word) ^ a;
  }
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

// XORs size bytes of in with page_number's keystream into out (which may be in);
// bytes past the last whole word are copied. Answers the keystream word that
// follows the page.
uint32_t applyKeystream(const KeySchedule& schedule, uint32_t page_number,
                        const unsigned char* in, unsigned char* out, int size) {
  uint32_t state = 0;
  int pair = 0;
  codecPageStart(page_number, state, pair);
  const uint32_t multiplier = schedule.words[2 * pair];
  const uint32_t addend = schedule.words[2 * pair + 1];
  const int words = size / 4;

  // The generator runs in kLanes interleaved lanes, each jumping kLanes steps at
  // once (multiplier^kLanes, and the matching addend), so the words do not wait
  // on each other; the keystream is the same as one step at a time.
  constexpr int kLanes = 8;
  uint32_t lane[kLanes];
  uint32_t jump_multiplier = 1;
  uint32_t jump_addend = 0;
  for (int j = 0; j < kLanes; ++j) {
    lane[j] = jump_multiplier * state + jump_addend;
    jump_addend = jump_addend * multiplier + addend;
    jump_multiplier *= multiplier;
  }
  int i = 0;
  for (; i + kLanes <= words; i += kLanes) {
    for (int j = 0; j < kLanes; ++j) {
      store32le(out + 4 * (i + j), load32le(in + 4 * (i + j)) ^ lane[j]);
      lane[j] = lane[j] * jump_multiplier + jump_addend;
    }
  }
  state = lane[0];
  for (; i < words; ++i) {
    store32le(out + 4 * i, load32le(in + 4 * i) ^ state);
    state = state * multiplier + addend;
  }
  if (out != in) std::memcpy(out + 4 * words, in + 4 * words, static_cast<size_t>(size % 4));
  return state;
}

// The codec's side buffer, grown to size bytes; null when that fails.
unsigned char* sideBuffer(Codec* codec, int size) {
  if (codec->side_buffer_size < size) {
    codec->side_buffer.reset(new (std::nothrow) unsigned char[static_cast<size_t>(size)]);
    codec->side_buffer_size = codec->side_buffer ? size : 0;
  }
  return codec->side_buffer.get();
}

// codecTransformPage, also answering the mask of the page's journal checksum
// (0 for page 1, which stays plain).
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

}  // namespace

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

// ===========================================================================
// The file-system layer.

namespace {

// File-control codes of our own, understood by the main file of a keyed
// connection.
constexpr int kFcntlAttach = 0x53540001;       // arg: const KeySchedule*
constexpr int kFcntlGetSchedule = 0x53540002;  // arg: KeySchedule*
constexpr int kFcntlIsKeyed = 0x53540003;      // arg: int*

enum class FileKind { kMain, kJournal, kOther };

struct CodecDeleter {
  void operator()(Codec* codec) const { codecFree(codec); }
};

// Where the next record of a rollback journal stands. The pager writes and reads
// a record as three accesses in a row: the page number (4 bytes, big-endian), the
// page image, the checksum (4 bytes); only that sequence marks a page image.
struct JournalCursor {
  bool have_page_number = false;
  int64_t image_offset = 0;
  uint32_t page_number = 0;
  bool have_checksum = false;
  int64_t checksum_offset = 0;
  uint32_t checksum_mask = 0;
};

// Our file object; SQLite allocates it (szOsFile bytes) and the wrapped file of
// the default layer follows it. base must stay first.
struct KeyedFile {
  sqlite3_file base;
  sqlite3_file* real = nullptr;
  FileKind kind = FileKind::kOther;
  std::unique_ptr<Codec, CodecDeleter> codec;  // null: the file is used plain
  JournalCursor cursor;
  bool journal_checked = false;  // the journal's schedule check has been passed
};

constexpr size_t kKeyedFileSize = (sizeof(KeyedFile) + 7) & ~static_cast<size_t>(7);

// The schedule of the keyed open running on this thread; set only inside
// sqlite3_open_keyed, so a main database file is opened through the layer only there.
thread_local const KeySchedule* t_pending_schedule = nullptr;

sqlite3_vfs g_vfs;

KeyedFile* asKeyed(sqlite3_file* file) { return reinterpret_cast<KeyedFile*>(file); }

sqlite3_file* realFileOf(sqlite3_file* file) {
  return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kKeyedFileSize);
}

sqlite3_vfs* realVfs() { return static_cast<sqlite3_vfs*>(g_vfs.pAppData); }

bool isPageSize(int amount) {
  return amount >= 512 && amount <= 65536 && (amount & (amount - 1)) == 0;
}

// The page number that a journal record can never hold: the lock-byte page, which
// the pager writes in its place before a super-journal name.
uint32_t lockBytePage(int page_size) {
  return static_cast<uint32_t>(0x40000000 / page_size) + 1;
}

// --- methods shared by every kind of file ----------------------------------

int fileClose(sqlite3_file* file) {
  KeyedFile* f = asKeyed(file);
  int rc = SQLITE_OK;
  if (f->real->pMethods != nullptr) rc = f->real->pMethods->xClose(f->real);
  f->~KeyedFile();
  file->pMethods = nullptr;
  return rc;
}

int fileTruncate(sqlite3_file* file, sqlite3_int64 size) {
  sqlite3_file* real = asKeyed(file)->real;
  return real->pMethods->xTruncate(real, size);
}

int fileSync(sqlite3_file* file, int flags) {
  sqlite3_file* real = asKeyed(file)->real;
  return real->pMethods->xSync(real, flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
  sqlite3_file* real = asKeyed(file)->real;
  return real->pMethods->xFileSize(real, size);
}

int fileLock(sqlite3_file* file, int level) {
  sqlite3_file* real = asKeyed(file)->real;
  return real->pMethods->xLock(real, level);
}

int fileUnlock(sqlite3_file* file, int level) {
  sqlite3_file* real = asKeyed(file)->real;
  return real->pMethods->xUnlock(real, level);
}

int fileCheckReservedLock(sqlite3_file* file, int* result) {
  sqlite3_file* real = asKeyed(file)->real;
  return real->pMethods->xCheckReservedLock(real, result);
}

int fileControl(sqlite3_file* file, int op, void* arg) {
  KeyedFile* f = asKeyed(file);
  if (op == kFcntlAttach || op == kFcntlGetSchedule || op == kFcntlIsKeyed) {
    if (f->kind != FileKind::kMain) return SQLITE_NOTFOUND;
    if (op == kFcntlIsKeyed) {
      *static_cast<int*>(arg) = f->codec ? 1 : 0;
      return SQLITE_OK;
    }
    if (op == kFcntlAttach) {
      // A file found plain when it was opened stays plain.
      if (f->codec) f->codec->schedule = *static_cast<const KeySchedule*>(arg);
      return SQLITE_OK;
    }
    if (!f->codec) return SQLITE_ERROR;
    *static_cast<KeySchedule*>(arg) = f->codec->schedule;
    return SQLITE_OK;
  }
  return f->real->pMethods->xFileControl(f->real, op, arg);
}

int fileSectorSize(sqlite3_file* file) {
  sqlite3_file* real = asKeyed(file)->real;
  return real->pMethods->xSectorSize(real);
}

int fileDeviceCharacteristics(sqlite3_file* file) {
  sqlite3_file* real = asKeyed(file)->real;
  return real->pMethods->xDeviceCharacteristics(real);
}

// --- plain files: everything passed through ----------------------------------

int plainRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  sqlite3_file* real = asKeyed(file)->real;
  return real->pMethods->xRead(real, buffer, amount, offset);
}

int plainWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  sqlite3_file* real = asKeyed(file)->real;
  return real->pMethods->xWrite(real, buffer, amount, offset);
}

int plainShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** pp) {
  sqlite3_file* real = asKeyed(file)->real;
  if (real->pMethods->iVersion < 2) return SQLITE_IOERR_SHMMAP;
  return real->pMethods->xShmMap(real, region, size, extend, pp);
}

int plainShmLock(sqlite3_file* file, int offset, int n, int flags) {
  sqlite3_file* real = asKeyed(file)->real;
  if (real->pMethods->iVersion < 2) return SQLITE_IOERR_SHMLOCK;
  return real->pMethods->xShmLock(real, offset, n, flags);
}

void plainShmBarrier(sqlite3_file* file) {
  sqlite3_file* real = asKeyed(file)->real;
  if (real->pMethods->iVersion >= 2) real->pMethods->xShmBarrier(real);
}

int plainShmUnmap(sqlite3_file* file, int delete_flag) {
  sqlite3_file* real = asKeyed(file)->real;
  if (real->pMethods->iVersion < 2) return SQLITE_OK;
  return real->pMethods->xShmUnmap(real, delete_flag);
}

int plainFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pp) {
  sqlite3_file* real = asKeyed(file)->real;
  if (real->pMethods->iVersion < 3) {
    *pp = nullptr;
    return SQLITE_OK;
  }
  return real->pMethods->xFetch(real, offset, amount, pp);
}

int plainUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* p) {
  sqlite3_file* real = asKeyed(file)->real;
  if (real->pMethods->iVersion < 3) return SQLITE_OK;
  return real->pMethods->xUnfetch(real, offset, p);
}

// --- keyed main database file ------------------------------------------------

// What an access to the main file covers: page 1 (from offset 0), a header field
// read on its own, a whole page, or a shape the pager never uses.
enum class MainAccess { kPageOne, kHeaderField, kPage, kInvalid };

MainAccess classifyMainAccess(sqlite3_int64 offset, int amount, uint32_t& page_number) {
  if (offset == 0) {
    page_number = 1;
    return MainAccess::kPageOne;
  }
  if (offset + amount <= 100) return MainAccess::kHeaderField;
  if (isPageSize(amount) && offset % amount == 0 && offset / amount < 0x7FFFFFFF) {
    page_number = static_cast<uint32_t>(offset / amount + 1);
    return MainAccess::kPage;
  }
  return MainAccess::kInvalid;
}

int keyedMainRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  KeyedFile* f = asKeyed(file);
  uint32_t page_number = 0;
  const MainAccess access = classifyMainAccess(offset, amount, page_number);
  if (access == MainAccess::kInvalid) return SQLITE_IOERR_READ;
  const int rc = f->real->pMethods->xRead(f->real, buffer, amount, offset);
  if (rc != SQLITE_OK || access == MainAccess::kHeaderField) return rc;
  codecTransformPage(f->codec.get(), buffer, page_number, kDecodePage, amount);
  return SQLITE_OK;
}

int keyedMainWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  KeyedFile* f = asKeyed(file);
  uint32_t page_number = 0;
  const MainAccess access = classifyMainAccess(offset, amount, page_number);
  if (access == MainAccess::kInvalid) return SQLITE_IOERR_WRITE;
  if (access == MainAccess::kHeaderField) {
    return f->real->pMethods->xWrite(f->real, buffer, amount, offset);
  }
  // The encode reads the page and writes the side buffer only.
  void* out = codecTransformPage(f->codec.get(), const_cast<void*>(buffer), page_number,
                                 kEncodeForDatabase, amount);
  if (out == nullptr) return SQLITE_IOERR_NOMEM;
  return f->real->pMethods->xWrite(f->real, out, amount, offset);
}

// --- rollback journal of a keyed file ------------------------------------------

enum class JournalAccess { kPageNumber, kImage, kChecksum, kOther };

// Classifies an access by the record sequence and moves the cursor on. For an
// image it answers the page number; for a checksum the mask.
JournalAccess stepJournalCursor(JournalCursor& cursor, sqlite3_int64 offset, int amount,
                                uint32_t& page_number, uint32_t& mask) {
  if (amount == 4 && cursor.have_checksum && offset == cursor.checksum_offset) {
    mask = cursor.checksum_mask;
    cursor = JournalCursor();
    return JournalAccess::kChecksum;
  }
  if (isPageSize(amount) && cursor.have_page_number && offset == cursor.image_offset &&
      cursor.page_number != 0 && cursor.page_number != lockBytePage(amount)) {
    page_number = cursor.page_number;
    cursor = JournalCursor();
    return JournalAccess::kImage;
  }
  cursor = JournalCursor();
  return amount == 4 ? JournalAccess::kPageNumber : JournalAccess::kOther;
}

void expectImage(JournalCursor& cursor, sqlite3_int64 offset, const void* page_number) {
  cursor.have_page_number = true;
  cursor.image_offset = offset + 4;
  cursor.page_number = load32be(static_cast<const unsigned char*>(page_number));
}

void expectChecksum(JournalCursor& cursor, sqlite3_int64 offset, int amount, uint32_t mask) {
  cursor.have_checksum = true;
  cursor.checksum_offset = offset + amount;
  cursor.checksum_mask = mask;
}

void maskChecksum(unsigned char* checksum, uint32_t mask) {
  for (int i = 0; i < 4; ++i) checksum[i] ^= static_cast<unsigned char>(mask >> (8 * i));
}

// Before a journal is first read from its start (to roll it back), its schedule
// check must match: a journal left by a writer with another key must not be
// played back, as its decoded pages would overwrite the database with noise.
int verifyJournalCheck(KeyedFile* f) {
  unsigned char stored[8];
  const int rc = f->real->pMethods->xRead(f->real, stored, 8, kJournalCheckOffset);
  if (rc == SQLITE_IOERR_SHORT_READ) return SQLITE_OK;  // too short to hold records
  if (rc != SQLITE_OK) return rc;
  static const unsigned char kNone[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  unsigned char expected[8];
  journalCheck(f->codec->schedule, expected);
  if (std::memcmp(stored, kNone, 8) != 0 && std::memcmp(stored, expected, 8) != 0) {
    return SQLITE_NOTADB;
  }
  f->journal_checked = true;
  return SQLITE_OK;
}

int journalRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  KeyedFile* f = asKeyed(file);
  if (offset == 0 && !f->journal_checked) {
    const int rc = verifyJournalCheck(f);
    if (rc != SQLITE_OK) return rc;
  }
  const int rc = f->real->pMethods->xRead(f->real, buffer, amount, offset);
  if (rc != SQLITE_OK) {
    f->cursor = JournalCursor();
    return rc;
  }
  uint32_t page_number = 0;
  uint32_t mask = 0;
  switch (stepJournalCursor(f->cursor, offset, amount, page_number, mask)) {
    case JournalAccess::kPageNumber:
      expectImage(f->cursor, offset, buffer);
      break;
    case JournalAccess::kImage:
      transformPage(f->codec.get(), buffer, page_number, kDecodePage, amount, mask);
      expectChecksum(f->cursor, offset, amount, mask);
      break;
    case JournalAccess::kChecksum:
      maskChecksum(static_cast<unsigned char*>(buffer), mask);
      break;
    case JournalAccess::kOther:
      break;
  }
  return SQLITE_OK;
}

int journalWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  KeyedFile* f = asKeyed(file);
  if (offset == 0 && amount >= kJournalCheckOffset + 8) {
    // The journal header: it carries the check of our schedule.
    f->cursor = JournalCursor();
    unsigned char* header = sideBuffer(f->codec.get(), amount);
    if (header == nullptr) return SQLITE_IOERR_NOMEM;
    std::memcpy(header, buffer, static_cast<size_t>(amount));
    journalCheck(f->codec->schedule, header + kJournalCheckOffset);
    f->journal_checked = true;
    return f->real->pMethods->xWrite(f->real, header, amount, offset);
  }
  uint32_t page_number = 0;
  uint32_t mask = 0;
  switch (stepJournalCursor(f->cursor, offset, amount, page_number, mask)) {
    case JournalAccess::kPageNumber:
      expectImage(f->cursor, offset, buffer);
      break;
    case JournalAccess::kImage: {
      void* out = transformPage(f->codec.get(), const_cast<void*>(buffer), page_number,
                                kEncodeForJournal, amount, mask);
      if (out == nullptr) return SQLITE_IOERR_NOMEM;
      const int rc = f->real->pMethods->xWrite(f->real, out, amount, offset);
      if (rc == SQLITE_OK) expectChecksum(f->cursor, offset, amount, mask);
      return rc;
    }
    case JournalAccess::kChecksum: {
      unsigned char checksum[4];
      std::memcpy(checksum, buffer, 4);
      maskChecksum(checksum, mask);
      return f->real->pMethods->xWrite(f->real, checksum, 4, offset);
    }
    case JournalAccess::kOther:
      break;
  }
  return f->real->pMethods->xWrite(f->real, buffer, amount, offset);
}

// Keyed files and their journals offer no shared memory and no memory mapping, so
// SQLite reads every page through the transform and cannot use WAL.
const sqlite3_io_methods kKeyedMainMethods = {
    1,
    fileClose,
    keyedMainRead,
    keyedMainWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckReservedLock,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr
};

const sqlite3_io_methods kJournalMethods = {
    1,
    fileClose,
    journalRead,
    journalWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckReservedLock,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr
};

const sqlite3_io_methods kPlainMethods = {
    3,
    fileClose,
    plainRead,
    plainWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckReservedLock,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    plainShmMap,
    plainShmLock,
    plainShmBarrier,
    plainShmUnmap,
    plainFetch,
    plainUnfetch
};

// The attach rules for a main file just opened: an empty file is keyed; a
// non-empty one is keyed when byte 60 of its header is 1.
int mainFileIsKeyed(sqlite3_file* real, bool& keyed) {
  sqlite3_int64 size = 0;
  int rc = real->pMethods->xFileSize(real, &size);
  if (rc != SQLITE_OK) return rc;
  if (size == 0) {
    keyed = true;
    return SQLITE_OK;
  }
  unsigned char header[512];
  rc = real->pMethods->xRead(real, header, sizeof(header), 0);
  if (rc != SQLITE_OK) return rc;
  keyed = header[60] == 1;
  return SQLITE_OK;
}

// Our main file behind a journal or WAL name, or null.
KeyedFile* mainFileOf(const char* name) {
  if (name == nullptr) return nullptr;
  sqlite3_file* main = sqlite3_database_file_object(name);
  if (main == nullptr ||
      (main->pMethods != &kKeyedMainMethods && main->pMethods != &kPlainMethods)) {
    return nullptr;
  }
  KeyedFile* f = asKeyed(main);
  return f->kind == FileKind::kMain ? f : nullptr;
}

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
  file->pMethods = nullptr;
  std::unique_ptr<Codec, CodecDeleter> codec;
  const sqlite3_io_methods* methods = &kPlainMethods;
  FileKind kind = FileKind::kOther;
  const KeySchedule* pending = nullptr;

  if ((flags & SQLITE_OPEN_MAIN_DB) != 0) {
    // Only the open inside sqlite3_open_keyed; an ATTACH on a keyed connection has
    // no schedule to give the file.
    pending = t_pending_schedule;
    if (pending == nullptr) return SQLITE_CANTOPEN;
    t_pending_schedule = nullptr;
    kind = FileKind::kMain;
  } else if ((flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL)) != 0) {
    KeyedFile* main = mainFileOf(name);
    if (main == nullptr) return SQLITE_CANTOPEN;
    if (main->codec) {
      if ((flags & SQLITE_OPEN_WAL) != 0) return SQLITE_CANTOPEN;
      codec.reset(new (std::nothrow) Codec(main->codec->schedule));
      if (!codec) return SQLITE_NOMEM;
      methods = &kJournalMethods;
      kind = FileKind::kJournal;
    }
  } else {
    // Temporary files, statement and super-journals: a keyed connection keeps its
    // temporary storage in memory and attaches no other database.
    return SQLITE_CANTOPEN;
  }

  sqlite3_file* real = realFileOf(file);
  sqlite3_vfs* inner = realVfs();
  int rc = inner->xOpen(inner, name, real, flags, out_flags);
  if (rc != SQLITE_OK) return rc;

  if (kind == FileKind::kMain) {
    bool keyed = false;
    rc = mainFileIsKeyed(real, keyed);
    if (rc != SQLITE_OK) {
      real->pMethods->xClose(real);
      return rc;
    }
    if (keyed) {
      codec.reset(new (std::nothrow) Codec(*pending));
      if (!codec) {
        real->pMethods->xClose(real);
        return SQLITE_NOMEM;
      }
      methods = &kKeyedMainMethods;
    }
  }

  KeyedFile* f = new (file) KeyedFile();
  f->real = real;
  f->kind = kind;
  f->codec = std::move(codec);
  f->base.pMethods = methods;
  return SQLITE_OK;
}

int vfsDelete(sqlite3_vfs*, const char* name, int sync_dir) {
  return realVfs()->xDelete(realVfs(), name, sync_dir);
}

int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* result) {
  return realVfs()->xAccess(realVfs(), name, flags, result);
}

int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return realVfs()->xFullPathname(realVfs(), name, size, out);
}

void* vfsDlOpen(sqlite3_vfs*, const char* name) { return realVfs()->xDlOpen(realVfs(), name); }

void vfsDlError(sqlite3_vfs*, int size, char* message) {
  realVfs()->xDlError(realVfs(), size, message);
}

void (*vfsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
  return realVfs()->xDlSym(realVfs(), handle, symbol);
}

void vfsDlClose(sqlite3_vfs*, void* handle) { realVfs()->xDlClose(realVfs(), handle); }

int vfsRandomness(sqlite3_vfs*, int size, char* out) {
  return realVfs()->xRandomness(realVfs(), size, out);
}

int vfsSleep(sqlite3_vfs*, int microseconds) {
  return realVfs()->xSleep(realVfs(), microseconds);
}

int vfsCurrentTime(sqlite3_vfs*, double* now) { return realVfs()->xCurrentTime(realVfs(), now); }

int vfsGetLastError(sqlite3_vfs*, int size, char* out) {
  return realVfs()->xGetLastError(realVfs(), size, out);
}

int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
  sqlite3_vfs* inner = realVfs();
  if (inner->iVersion >= 2 && inner->xCurrentTimeInt64 != nullptr) {
    return inner->xCurrentTimeInt64(inner, now);
  }
  double day = 0;
  const int rc = inner->xCurrentTime(inner, &day);
  *now = static_cast<sqlite3_int64>(day * 86400000.0);
  return rc;
}

// Registers the layer once, over the default layer of that moment.
int registerKeyedVfs() {
  static const int rc = [] {
    sqlite3_vfs* inner = sqlite3_vfs_find(nullptr);
    if (inner == nullptr) return SQLITE_ERROR;
    g_vfs.iVersion = 2;
    g_vfs.szOsFile = static_cast<int>(kKeyedFileSize) + inner->szOsFile;
    g_vfs.mxPathname = inner->mxPathname;
    g_vfs.pNext = nullptr;
    g_vfs.zName = kKeyedVfsName;
    g_vfs.pAppData = inner;
    g_vfs.xOpen = vfsOpen;
    g_vfs.xDelete = vfsDelete;
    g_vfs.xAccess = vfsAccess;
    g_vfs.xFullPathname = vfsFullPathname;
    g_vfs.xDlOpen = vfsDlOpen;
    g_vfs.xDlError = vfsDlError;
    g_vfs.xDlSym = vfsDlSym;
    g_vfs.xDlClose = vfsDlClose;
    g_vfs.xRandomness = vfsRandomness;
    g_vfs.xSleep = vfsSleep;
    g_vfs.xCurrentTime = vfsCurrentTime;
    g_vfs.xGetLastError = vfsGetLastError;
    g_vfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    return sqlite3_vfs_register(&g_vfs, 0);
  }();
  return rc;
}

// WAL would write pages outside the transform; the layer cannot open a WAL file
// for a keyed database, so switching to it is refused before it breaks the file.
int refuseWal(void*, int action, const char* name, const char* value, const char*,
              const char*) {
  if (action == SQLITE_PRAGMA && name != nullptr && value != nullptr &&
      sqlite3_stricmp(name, "journal_mode") == 0 && sqlite3_stricmp(value, "wal") == 0) {
    return SQLITE_DENY;
  }
  return SQLITE_OK;
}

// With URI names enabled in the library, a name such as "file:x?vfs=unix" could
// pick another layer; "./" keeps every name a plain path to the same file.
std::string literalPath(const char* filename) {
  std::string path(filename);
  if (path.compare(0, 5, "file:") == 0) path.insert(0, "./");
  return path;
}

}  // namespace

int sqlite3_open_keyed(const char* filename, const void* key, int length, sqlite3** db) {
  *db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const std::string path = literalPath(filename);
  if (key == nullptr || length <= 0) return sqlite3_open_v2(path.c_str(), db, flags, nullptr);

  KeySchedule schedule;
  if (!scheduleFromKey(key, length, schedule)) return SQLITE_ERROR;
  int rc = registerKeyedVfs();
  if (rc != SQLITE_OK) return rc;
  t_pending_schedule = &schedule;
  rc = sqlite3_open_v2(path.c_str(), db, flags, kKeyedVfsName);
  t_pending_schedule = nullptr;
  wipe(&schedule, sizeof(schedule));
  if (rc != SQLITE_OK) return rc;

  rc = sqlite3_exec(*db, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return rc;
  int keyed = 0;
  rc = sqlite3_file_control(*db, "main", kFcntlIsKeyed, &keyed);
  if (rc != SQLITE_OK) return rc;
  if (keyed != 0) sqlite3_set_authorizer(*db, refuseWal, nullptr);
  return sqlite3CodecAttach(*db, 0, key, length);
}

int sqlite3_key(sqlite3* db, const void* key, int length) {
  return sqlite3CodecAttach(db, 0, key, length);
}

int sqlite3CodecAttach(sqlite3* db, int db_index, const void* key, int length) {
  if (db == nullptr) return SQLITE_MISUSE;
  KeySchedule schedule;
  if (!scheduleFromKey(key, length, schedule)) return SQLITE_ERROR;
  int rc = SQLITE_OK;
  if (db_index == 0) {
    rc = sqlite3_file_control(db, "main", kFcntlAttach, &schedule);
    if (rc == SQLITE_NOTFOUND) rc = SQLITE_ERROR;
  } else if (db_index != 1) {
    rc = SQLITE_ERROR;
  }
  wipe(&schedule, sizeof(schedule));
  return rc;
}

void sqlite3CodecGetKey(sqlite3* db, int db_index, void** key, int* length) {
  *key = nullptr;
  *length = 0;
  if (db == nullptr || db_index != 0) return;
  KeySchedule schedule;
  if (sqlite3_file_control(db, "main", kFcntlGetSchedule, &schedule) != SQLITE_OK) return;
  char* text = static_cast<char*>(sqlite3_malloc(kScheduleTextLength + 1));
  if (text != nullptr) {
    std::string formatted = scheduleText(schedule);
    std::memcpy(text, formatted.c_str(), kScheduleTextLength + 1);
    wipe(&formatted[0], formatted.size());
    *key = text;
    *length = kScheduleTextLength;
  }
  wipe(&schedule, sizeof(schedule));
}

}  // namespace pagecodec
