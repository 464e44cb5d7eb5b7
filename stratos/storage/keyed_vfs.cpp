// The file-system layers that open database files for the connection.
//
// Two layers are registered beside SQLite's own; each wraps the default layer
// that is current when a main database file is opened:
// - kKeyedVfsName, for opens with a key: it transforms the pages of a keyed main
//   file and the page images of its rollback journal, and opens nothing else (no
//   WAL, no temporary files: a keyed connection keeps its temporary storage in
//   memory and attaches no other database), so nothing of a keyed database is
//   stored plain but page 1.
// - kPlainVfsName, for opens without a key: it passes everything through, but
//   refuses a keyed main file and a keyed journal, so that a connection without
//   the key never reads, writes, plays back or deletes anything of a keyed file.
//
// Check records (page_transform_internal.h) tell which key wrote a file: page 1
// of a keyed file carries one, and so does the header of its rollback journal. A
// main file is opened keyed when it is new and a key is given, when page 1 carries
// the marker byte, or when the journal beside it carries a record of the key
// (the crash that left the journal may have torn page 1). A record of another key
// refuses the open; a record torn by a crash refuses nothing, so that a journal
// is then treated as SQLite treats it for a plain file.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include "page_transform_internal.h"
#include "stratos/storage/page_transform.h"

namespace pagecodec {

const char* const kKeyedVfsName = "stratos-keyed";
const char* const kPlainVfsName = "stratos-plain";

const char* errorText(int code) {
  switch (code) {
    case kMissingKey:
      return "the database file is keyed and no key was given";
    case kWrongKey:
      return "the key does not match the database file";
    case kPageSizeFixed:
      return "the page size of a keyed database file cannot be changed";
    case kBadKey:
      return "the key must be 7 bytes, the 21-character text of two hexadecimal words or the "
             "87-character text of a key schedule";
    case kNotKeyed:
      return "the database file is not keyed";
    default:
      return nullptr;
  }
}

namespace {

// --- file-format facts ---------------------------------------------------------

// The database header: the page size (2 bytes, big-endian; 1 stands for 65536);
// byte 60, the first of SQLite's user version, is 1 in a keyed file; the check
// record lies in bytes 72 to 87, inside the bytes 72 to 91 that SQLite reserves
// for expansion, keeps zero and never reads.
constexpr int kPageSizeOffset = 16;
constexpr int kMarkerOffset = 60;
constexpr int kPageOneCheckOffset = 72;
constexpr int kDatabaseHeaderSize = 100;

// A journal header: the magic (8 bytes), the record count, the checksum seed, the
// original page count, the sector size and the page size (4 bytes each,
// big-endian), then padding, in which a keyed journal carries its check record.
constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr int kJournalSectorSizeOffset = 20;
constexpr int kJournalPageSizeOffset = 24;
constexpr int kJournalCheckOffset = 64;
constexpr int kJournalHeadSize = kJournalCheckOffset + kCheckRecordSize;

// File-control codes of our own, understood by a main file.
constexpr int kFcntlAttach = 0x53540001;       // arg: const KeySchedule*
constexpr int kFcntlGetSchedule = 0x53540002;  // arg: KeySchedule*
constexpr int kFcntlIsKeyed = 0x53540003;      // arg: int*

bool isPowerOfTwoIn(uint32_t value, uint32_t low, uint32_t high) {
  return value >= low && value <= high && (value & (value - 1)) == 0;
}

bool isPageSize(int amount) {
  return isPowerOfTwoIn(static_cast<uint32_t>(amount), 512, 65536);
}

// The page number that a journal record can never hold: the lock-byte page, which
// the pager writes in its place before a super-journal name.
uint32_t lockBytePage(int page_size) {
  return static_cast<uint32_t>(0x40000000 / page_size) + 1;
}

uint32_t pageSizeOf(const unsigned char* header) {
  const uint32_t size = (static_cast<uint32_t>(header[kPageSizeOffset]) << 8) |
                        header[kPageSizeOffset + 1];
  return size == 1 ? 65536 : size;
}

// Whether SQLite reads head (kJournalHeadSize bytes) as a journal header; from a
// header it does not read it plays nothing back.
bool isJournalHeader(const unsigned char* head) {
  return std::memcmp(head, kJournalMagic, sizeof(kJournalMagic)) == 0 &&
         isPowerOfTwoIn(load32be(head + kJournalSectorSizeOffset), 32, 65536) &&
         isPowerOfTwoIn(load32be(head + kJournalPageSizeOffset), 512, 65536);
}

// --- our file object -------------------------------------------------------------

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

// SQLite allocates it (szOsFile bytes); base must stay first.
struct KeyedFile {
  sqlite3_file base;
  sqlite3_file* real = nullptr;  // owned (sqlite3_malloc): the file of `inner`
  sqlite3_vfs* inner = nullptr;
  FileKind kind = FileKind::kOther;
  std::unique_ptr<Codec, CodecDeleter> codec;  // null: the file is used plain
  // A main file opened without a key, or its journal: a keyed page 1 or journal
  // header met later is refused.
  bool keyless = false;
  JournalCursor cursor;
  bool journal_checked = false;  // the journal header's key has been checked
};

KeyedFile* asKeyed(sqlite3_file* file) { return reinterpret_cast<KeyedFile*>(file); }

// The schedule of the keyed open running on this thread; set only inside
// sqlite3_open_keyed, so that the keyed layer opens a main file only there.
thread_local const KeySchedule* t_pending_schedule = nullptr;

sqlite3_vfs g_keyed_vfs;
sqlite3_vfs g_plain_vfs;
sqlite3_vfs* g_first_default = nullptr;  // the default layer when ours were registered

// The layer ours wrap: the default one, unless one of ours was made the default.
sqlite3_vfs* defaultLayer() {
  sqlite3_vfs* current = sqlite3_vfs_find(nullptr);
  if (current == nullptr || current == &g_keyed_vfs || current == &g_plain_vfs) {
    return g_first_default;
  }
  return current;
}

// Opens name through inner into a new file of its own; null when that fails.
sqlite3_file* openReal(sqlite3_vfs* inner, const char* name, int flags, int* out_flags,
                       int& rc) {
  sqlite3_file* real = static_cast<sqlite3_file*>(sqlite3_malloc(inner->szOsFile));
  if (real == nullptr) {
    rc = SQLITE_NOMEM;
    return nullptr;
  }
  std::memset(real, 0, static_cast<size_t>(inner->szOsFile));
  rc = inner->xOpen(inner, name, real, flags, out_flags);
  if (rc != SQLITE_OK) {
    sqlite3_free(real);
    return nullptr;
  }
  return real;
}

int closeReal(sqlite3_file* real) {
  const int rc = real->pMethods != nullptr ? real->pMethods->xClose(real) : SQLITE_OK;
  sqlite3_free(real);
  return rc;
}

// --- which key wrote a file --------------------------------------------------

// The mark of the journal header in real: kNone when the file is too short to
// hold one or SQLite would not read its header. An I/O error is answered.
int journalMark(sqlite3_file* real, const KeySchedule* schedule, KeyMark& mark) {
  mark = KeyMark::kNone;
  unsigned char head[kJournalHeadSize];
  const int rc = real->pMethods->xRead(real, head, sizeof(head), 0);
  if (rc == SQLITE_IOERR_SHORT_READ) return SQLITE_OK;
  if (rc != SQLITE_OK) return rc;
  if (isJournalHeader(head)) mark = readCheckRecord(head + kJournalCheckOffset, schedule);
  return SQLITE_OK;
}

// The mark of the rollback journal beside the main file `name`; kNone when there
// is none or it cannot be read (SQLite then meets it through our layer).
KeyMark markOfJournalBeside(sqlite3_vfs* inner, const char* name, const KeySchedule* schedule) {
  const std::string journal = std::string(name) + "-journal";
  int exists = 0;
  if (inner->xAccess(inner, journal.c_str(), SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK ||
      exists == 0) {
    return KeyMark::kNone;
  }
  int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_JOURNAL;
  int rc = SQLITE_OK;
  sqlite3_file* real = openReal(inner, journal.c_str(), flags, &flags, rc);
  if (real == nullptr) return KeyMark::kNone;
  KeyMark mark = KeyMark::kNone;
  if (journalMark(real, schedule, mark) != SQLITE_OK) mark = KeyMark::kNone;
  closeReal(real);
  return mark;
}

// Decides how the main file `name`, just opened as real, is used: keyed with
// given, plain, or refused (kWrongKey, kMissingKey).
int examineMainFile(sqlite3_vfs* inner, const char* name, sqlite3_file* real,
                    const KeySchedule* given, bool& keyed) {
  keyed = false;
  sqlite3_int64 size = 0;
  int rc = real->pMethods->xFileSize(real, &size);
  if (rc != SQLITE_OK) return rc;
  unsigned char header[kDatabaseHeaderSize] = {};
  if (size > 0) {
    const int amount = static_cast<int>(std::min<sqlite3_int64>(size, kDatabaseHeaderSize));
    rc = real->pMethods->xRead(real, header, amount, 0);
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) return rc;
  }
  // The journal speaks first: the crash that left it may have torn page 1.
  switch (markOfJournalBeside(inner, name, given)) {
    case KeyMark::kOurs:
      keyed = true;
      return SQLITE_OK;
    case KeyMark::kOther:
      return given != nullptr ? kWrongKey : kMissingKey;
    case KeyMark::kNone:
      break;
  }
  if (size == 0) {
    keyed = given != nullptr;
    return SQLITE_OK;
  }
  if (size <= kMarkerOffset || header[kMarkerOffset] != 1) {
    // A key for a plain file would leave its data in the clear.
    return given != nullptr && size >= kDatabaseHeaderSize ? kNotKeyed : SQLITE_OK;
  }
  if (given == nullptr) return kMissingKey;
  // A page 1 without a whole record (written before records existed, or torn)
  // cannot tell; a record of another key refuses.
  if (size >= kPageOneCheckOffset + kCheckRecordSize &&
      readCheckRecord(header + kPageOneCheckOffset, given) == KeyMark::kOther) {
    return kWrongKey;
  }
  keyed = true;
  return SQLITE_OK;
}

// --- methods shared by every kind of file ----------------------------------

int fileClose(sqlite3_file* file) {
  KeyedFile* f = asKeyed(file);
  const int rc = closeReal(f->real);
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

// Gives a keyed main file another schedule; refused (kWrongKey) when page 1
// carries the record of another key.
int attachSchedule(KeyedFile* f, const KeySchedule& schedule) {
  if (!f->codec) return SQLITE_OK;  // a file found plain when it was opened stays plain
  if (schedule != f->codec->schedule) {
    unsigned char header[kPageOneCheckOffset + kCheckRecordSize];
    const int rc = f->real->pMethods->xRead(f->real, header, sizeof(header), 0);
    if (rc == SQLITE_OK &&
        readCheckRecord(header + kPageOneCheckOffset, &schedule) == KeyMark::kOther) {
      return kWrongKey;
    }
  }
  f->codec->schedule = schedule;
  return SQLITE_OK;
}

int fileControl(sqlite3_file* file, int op, void* arg) {
  KeyedFile* f = asKeyed(file);
  if (op == kFcntlAttach || op == kFcntlGetSchedule || op == kFcntlIsKeyed) {
    if (f->kind != FileKind::kMain) return SQLITE_NOTFOUND;
    if (op == kFcntlIsKeyed) {
      *static_cast<int*>(arg) = f->codec ? 1 : 0;
      return SQLITE_OK;
    }
    if (op == kFcntlAttach) return attachSchedule(f, *static_cast<const KeySchedule*>(arg));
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

// A file opened without a key refuses page 1 of a keyed file (marker and a whole
// record) and the header of a keyed journal: a keyed writer may have made the
// file after it was opened.
int plainRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  KeyedFile* f = asKeyed(file);
  const int rc = f->real->pMethods->xRead(f->real, buffer, amount, offset);
  if (rc != SQLITE_OK || !f->keyless || offset != 0) return rc;
  if (f->kind == FileKind::kMain) {
    const unsigned char* page = static_cast<const unsigned char*>(buffer);
    if (amount >= kPageOneCheckOffset + kCheckRecordSize && page[kMarkerOffset] == 1 &&
        readCheckRecord(page + kPageOneCheckOffset, nullptr) != KeyMark::kNone) {
      return kMissingKey;
    }
  } else if (f->kind == FileKind::kJournal && !f->journal_checked) {
    KeyMark mark = KeyMark::kNone;
    const int check = journalMark(f->real, nullptr, mark);
    if (check != SQLITE_OK) return check;
    if (mark != KeyMark::kNone) return kMissingKey;
    f->journal_checked = true;
  }
  return SQLITE_OK;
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
  if (offset + amount <= kDatabaseHeaderSize) return MainAccess::kHeaderField;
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
  // Page 1 is read whenever another connection has changed the file: a writer
  // with another key refuses this connection from then on.
  if (access == MainAccess::kPageOne && amount >= kPageOneCheckOffset + kCheckRecordSize &&
      readCheckRecord(static_cast<const unsigned char*>(buffer) + kPageOneCheckOffset,
                      &f->codec->schedule) == KeyMark::kOther) {
    return kWrongKey;
  }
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
  // The keystream of a page depends on the page size, so the file cannot take
  // another one (VACUUM after PRAGMA page_size writes page 1 with the new size
  // into a page of the old one; page 1 is written first, so nothing changes).
  const bool page_one = access == MainAccess::kPageOne && amount >= kDatabaseHeaderSize;
  if (page_one && pageSizeOf(static_cast<const unsigned char*>(buffer)) !=
                      static_cast<uint32_t>(amount)) {
    return kPageSizeFixed;
  }
  // The encode reads the page and writes the side buffer only.
  unsigned char* out = static_cast<unsigned char*>(codecTransformPage(
      f->codec.get(), const_cast<void*>(buffer), page_number, kEncodeForDatabase, amount));
  if (out == nullptr) return SQLITE_IOERR_NOMEM;
  if (page_one) writeCheckRecord(f->codec->schedule, out + kPageOneCheckOffset);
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

int journalRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  KeyedFile* f = asKeyed(file);
  // Before a journal is first read from its start (to roll it back), a whole
  // header of another key refuses it: its pages decoded with this key would be
  // noise, and SQLite would delete the journal its writer needs.
  if (offset == 0 && !f->journal_checked) {
    KeyMark mark = KeyMark::kNone;
    const int rc = journalMark(f->real, &f->codec->schedule, mark);
    if (rc != SQLITE_OK) return rc;
    if (mark == KeyMark::kOther) return kWrongKey;
    f->journal_checked = true;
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
  if (offset == 0 && amount >= kJournalHeadSize) {
    // The journal header: it carries the check record of our schedule.
    f->cursor = JournalCursor();
    unsigned char* header = sideBuffer(f->codec.get(), amount);
    if (header == nullptr) return SQLITE_IOERR_NOMEM;
    std::memcpy(header, buffer, static_cast<size_t>(amount));
    writeCheckRecord(f->codec->schedule, header + kJournalCheckOffset);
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

// --- the layers ------------------------------------------------------------------

int vfsOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags) {
  file->pMethods = nullptr;
  const bool keyed_layer = vfs == &g_keyed_vfs;
  sqlite3_vfs* inner = defaultLayer();
  std::unique_ptr<Codec, CodecDeleter> codec;
  const sqlite3_io_methods* methods = &kPlainMethods;
  FileKind kind = FileKind::kOther;
  bool keyless = false;
  const KeySchedule* given = nullptr;

  if ((flags & SQLITE_OPEN_MAIN_DB) != 0) {
    kind = FileKind::kMain;
    if (keyed_layer) {
      // Only the open inside sqlite3_open_keyed; an ATTACH on a keyed connection
      // has no schedule to give the file.
      given = t_pending_schedule;
      if (given == nullptr) return SQLITE_CANTOPEN;
      t_pending_schedule = nullptr;
    } else {
      keyless = true;
    }
  } else if ((flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL)) != 0) {
    KeyedFile* main = mainFileOf(name);
    if (main == nullptr) return SQLITE_CANTOPEN;
    inner = main->inner;
    if ((flags & SQLITE_OPEN_MAIN_JOURNAL) != 0) kind = FileKind::kJournal;
    keyless = main->keyless;
    if (main->codec) {
      if ((flags & SQLITE_OPEN_WAL) != 0) return SQLITE_CANTOPEN;
      codec.reset(new (std::nothrow) Codec(main->codec->schedule));
      if (!codec) return SQLITE_NOMEM;
      methods = &kJournalMethods;
    }
  } else if (keyed_layer) {
    // Temporary files, statement and super-journals: a keyed connection keeps its
    // temporary storage in memory and attaches no other database.
    return SQLITE_CANTOPEN;
  }

  int rc = SQLITE_OK;
  sqlite3_file* real = openReal(inner, name, flags, out_flags, rc);
  if (real == nullptr) return rc;
  if (kind == FileKind::kMain) {
    bool keyed = false;
    rc = examineMainFile(inner, name, real, given, keyed);
    if (rc == SQLITE_OK && keyed) {
      codec.reset(new (std::nothrow) Codec(*given));
      if (!codec) rc = SQLITE_NOMEM;
      methods = &kKeyedMainMethods;
    }
    if (rc != SQLITE_OK) {
      closeReal(real);
      return rc;
    }
  }

  KeyedFile* f = new (file) KeyedFile();
  f->real = real;
  f->inner = inner;
  f->kind = kind;
  f->codec = std::move(codec);
  f->keyless = keyless;
  f->base.pMethods = methods;
  return SQLITE_OK;
}

int vfsDelete(sqlite3_vfs*, const char* name, int sync_dir) {
  sqlite3_vfs* inner = defaultLayer();
  return inner->xDelete(inner, name, sync_dir);
}

int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* result) {
  sqlite3_vfs* inner = defaultLayer();
  return inner->xAccess(inner, name, flags, result);
}

int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  sqlite3_vfs* inner = defaultLayer();
  return inner->xFullPathname(inner, name, size, out);
}

void* vfsDlOpen(sqlite3_vfs*, const char* name) {
  sqlite3_vfs* inner = defaultLayer();
  return inner->xDlOpen(inner, name);
}

void vfsDlError(sqlite3_vfs*, int size, char* message) {
  sqlite3_vfs* inner = defaultLayer();
  inner->xDlError(inner, size, message);
}

void (*vfsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
  sqlite3_vfs* inner = defaultLayer();
  return inner->xDlSym(inner, handle, symbol);
}

void vfsDlClose(sqlite3_vfs*, void* handle) {
  sqlite3_vfs* inner = defaultLayer();
  inner->xDlClose(inner, handle);
}

int vfsRandomness(sqlite3_vfs*, int size, char* out) {
  sqlite3_vfs* inner = defaultLayer();
  return inner->xRandomness(inner, size, out);
}

int vfsSleep(sqlite3_vfs*, int microseconds) {
  sqlite3_vfs* inner = defaultLayer();
  return inner->xSleep(inner, microseconds);
}

int vfsCurrentTime(sqlite3_vfs*, double* now) {
  sqlite3_vfs* inner = defaultLayer();
  return inner->xCurrentTime(inner, now);
}

int vfsGetLastError(sqlite3_vfs*, int size, char* out) {
  sqlite3_vfs* inner = defaultLayer();
  return inner->xGetLastError(inner, size, out);
}

int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
  sqlite3_vfs* inner = defaultLayer();
  if (inner->iVersion >= 2 && inner->xCurrentTimeInt64 != nullptr) {
    return inner->xCurrentTimeInt64(inner, now);
  }
  double day = 0;
  const int rc = inner->xCurrentTime(inner, &day);
  *now = static_cast<sqlite3_int64>(day * 86400000.0);
  return rc;
}

void fillLayer(sqlite3_vfs& vfs, const char* name, sqlite3_vfs* first_default) {
  std::memset(&vfs, 0, sizeof(vfs));
  vfs.iVersion = 2;
  vfs.szOsFile = static_cast<int>(sizeof(KeyedFile));
  vfs.mxPathname = first_default->mxPathname;
  vfs.zName = name;
  vfs.xOpen = vfsOpen;
  vfs.xDelete = vfsDelete;
  vfs.xAccess = vfsAccess;
  vfs.xFullPathname = vfsFullPathname;
  vfs.xDlOpen = vfsDlOpen;
  vfs.xDlError = vfsDlError;
  vfs.xDlSym = vfsDlSym;
  vfs.xDlClose = vfsDlClose;
  vfs.xRandomness = vfsRandomness;
  vfs.xSleep = vfsSleep;
  vfs.xCurrentTime = vfsCurrentTime;
  vfs.xGetLastError = vfsGetLastError;
  vfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
}

// Registers both layers once.
int registerLayers() {
  static const int rc = [] {
    g_first_default = sqlite3_vfs_find(nullptr);
    if (g_first_default == nullptr) return SQLITE_ERROR;
    fillLayer(g_keyed_vfs, kKeyedVfsName, g_first_default);
    fillLayer(g_plain_vfs, kPlainVfsName, g_first_default);
    const int keyed = sqlite3_vfs_register(&g_keyed_vfs, 0);
    return keyed != SQLITE_OK ? keyed : sqlite3_vfs_register(&g_plain_vfs, 0);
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

// The code of an open that failed: the extended one, which names our refusals.
int failedOpenCode(int rc, sqlite3* db) {
  return db != nullptr ? sqlite3_extended_errcode(db) : rc;
}

// Reads up to size bytes from the start of the file at path into bytes (the rest
// stays zero); the number read, -1 when the file cannot be read.
int64_t readHead(const std::string& path, unsigned char* bytes, size_t size) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(size));
  return in.bad() ? -1 : static_cast<int64_t>(in.gcount());
}

constexpr unsigned char kDatabaseMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                              'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

}  // namespace

bool isDatabaseFile(const std::string& path) {
  unsigned char header[kDatabaseHeaderSize] = {};
  return readHead(path, header, sizeof(header)) == kDatabaseHeaderSize &&
         std::memcmp(header, kDatabaseMagic, sizeof(kDatabaseMagic)) == 0;
}

bool isJournalOf(const std::string& database_path, const std::string& journal_path) {
  unsigned char header[kDatabaseHeaderSize] = {};
  unsigned char head[kJournalHeadSize] = {};
  if (readHead(database_path, header, sizeof(header)) != kDatabaseHeaderSize) return false;
  const int64_t size = readHead(journal_path, head, sizeof(head));
  // An empty journal is what a finished transaction may leave; it holds nothing.
  if (size == 0) return true;
  if (size < static_cast<int64_t>(sizeof(kJournalMagic)) ||
      std::memcmp(head, kJournalMagic, sizeof(kJournalMagic)) != 0) {
    return false;
  }
  const unsigned char* record = header + kPageOneCheckOffset;
  const unsigned char* journal_record = head + kJournalCheckOffset;
  const bool journal_keyed = readCheckRecord(journal_record, nullptr) != KeyMark::kNone;
  if (header[kMarkerOffset] != 1) {
    return !journal_keyed;  // a plain file's journal is plain
  }
  // A keyed file's journal carries the record of the file's key; a page 1 without a
  // whole record cannot tell the key.
  if (readCheckRecord(record, nullptr) == KeyMark::kNone) return true;
  return journal_keyed && std::memcmp(record, journal_record, kCheckRecordSize) == 0;
}

int sqlite3_open_keyed(const char* filename, const void* key, int length, sqlite3** db) {
  *db = nullptr;
  // A connection is used by one thread at a time: SQLite's own mutex on every
  // call would only cost time.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const std::string path = literalPath(filename);
  const bool keyed = key != nullptr && length > 0;
  KeySchedule schedule;
  if (keyed && !scheduleFromKey(key, length, schedule)) return kBadKey;
  int rc = registerLayers();
  if (rc != SQLITE_OK) return rc;
  if (!keyed) {
    rc = sqlite3_open_v2(path.c_str(), db, flags, kPlainVfsName);
    return rc == SQLITE_OK ? rc : failedOpenCode(rc, *db);
  }

  t_pending_schedule = &schedule;
  rc = sqlite3_open_v2(path.c_str(), db, flags, kKeyedVfsName);
  t_pending_schedule = nullptr;
  wipe(&schedule, sizeof(schedule));
  if (rc != SQLITE_OK) return failedOpenCode(rc, *db);

  rc = sqlite3_exec(*db, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return rc;
  int is_keyed = 0;
  rc = sqlite3_file_control(*db, "main", kFcntlIsKeyed, &is_keyed);
  if (rc != SQLITE_OK) return rc;
  if (is_keyed != 0) sqlite3_set_authorizer(*db, refuseWal, nullptr);
  return sqlite3CodecAttach(*db, 0, key, length);
}

int sqlite3_key(sqlite3* db, const void* key, int length) {
  return sqlite3CodecAttach(db, 0, key, length);
}

int sqlite3CodecAttach(sqlite3* db, int db_index, const void* key, int length) {
  if (db == nullptr) return SQLITE_MISUSE;
  KeySchedule schedule;
  if (!scheduleFromKey(key, length, schedule)) return kBadKey;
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
