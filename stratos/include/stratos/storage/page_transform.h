// The page transform of keyed database files.
//
// Every page of a keyed database file except page 1 is XORed with a keystream that
// depends on the key schedule and the page number; page 1 stays plain and carries
// the marker byte 60 = 1 and a check record of the key. The transform is a
// file-system layer (VFS) of our own, registered under kKeyedVfsName beside the
// default one, that wraps the default layer: it transforms the pages of the main
// database file and the page images of its rollback journal, and opens no other
// file (no WAL, no temporary files) for a keyed connection, whose temporary
// storage is kept in memory. Files opened without a key go through a second layer,
// kPlainVfsName, that refuses keyed files and keyed journals.
//
// The schedule is captured per open file when the transform is attached; a journal
// takes the schedule of its main database file. A journal's header carries a check
// record of that schedule, so that a journal left behind by a crash is never rolled
// back with another key or without one (which would write noise into the database
// and delete the journal). Keys and schedules are secrets: they never appear in an
// error text, a URI or a file name.
//
// The derivation values below define the file format: files written with other
// values cannot be read.
#ifndef PAGE_TRANSFORM_H_
#define PAGE_TRANSFORM_H_

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>

namespace pagecodec {

// The names under which the file-system layers are registered: the transform's
// layer for keyed opens, and the layer for opens without a key.
extern const char* const kKeyedVfsName;
extern const char* const kPlainVfsName;

// Result codes of our own, extended codes of SQLite's primary ones, so that SQLite
// handles them as it handles those: a keyed file opened without a key, a key that
// another key's check record refuses, a page size change of a keyed file, which
// the transform cannot follow (refused before the file changes), a key in none of
// the forms below, and a key given for a plain file (whose data would otherwise be
// written in the clear while its writer believes it scrambled).
constexpr int kMissingKey = SQLITE_NOTADB | (0xA1 << 8);
constexpr int kWrongKey = SQLITE_NOTADB | (0xA2 << 8);
constexpr int kPageSizeFixed = SQLITE_IOERR | (0xA3 << 8);
constexpr int kBadKey = SQLITE_ERROR | (0xA4 << 8);
constexpr int kNotKeyed = SQLITE_NOTADB | (0xA5 << 8);

// The text of one of the codes above, in the style of SQLite's own texts; null for
// any other code.
const char* errorText(int code);

// Whether the file at path begins with the header of a database file, plain or
// keyed (page 1 of a keyed file is plain).
bool isDatabaseFile(const std::string& path);
// Whether the file at journal_path is a rollback journal of the database file at
// database_path: empty, or a journal header carrying the check record of the
// database's key when the database is keyed and none when it is plain.
bool isJournalOf(const std::string& database_path, const std::string& journal_path);

// Key forms, told apart by their length alone.
constexpr int kScheduleTextLength = 87;  // "0x%08x" eight times, single blanks between
constexpr int kShortKeyTextLength = 21;  // "0x%08x 0x%08x": seven key bytes, low bytes first
constexpr int kRawKeyLength = 7;         // raw key bytes

// Operation codes of codecTransformPage; the bit of value 4 marks an encode.
constexpr int kDecodePage = 3;
constexpr int kEncodeForDatabase = 6;
constexpr int kEncodeForJournal = 7;

// Eight words: multiplier 0, addend 0, ..., multiplier 3, addend 3. Every
// multiplier is 1 more than a multiple of 4 and every addend odd, so each pair
// drives a full-period 32-bit linear congruential generator. Word 0 == 0: no key.
struct KeySchedule {
  uint32_t words[8] = {0, 0, 0, 0, 0, 0, 0, 0};

  bool isSet() const { return words[0] != 0; }
  bool operator==(const KeySchedule& other) const;
  bool operator!=(const KeySchedule& other) const { return !(*this == other); }
};

// The generator that derives a schedule from seven key bytes.
struct DerivationGenerator {
  uint32_t state;
  uint32_t multiplier;
  uint32_t addend;

  uint32_t step() {
    state = state * multiplier + addend;
    return state;
  }
};

// The schedule derived from seven raw key bytes.
KeySchedule codecSetKey(const unsigned char key[kRawKeyLength]);

// Draws one (multiplier, addend) pair from a copy of the generator's state.
void codecDrawPair(const DerivationGenerator& generator, uint32_t& multiplier, uint32_t& addend);

// Moves the generator on a number of steps that depends on its state; it never
// rests on state 0.
void codecAdvance(DerivationGenerator& generator);

// Sets schedule from a key of any accepted form; false (schedule untouched) for a
// key of another length or a text form whose words do not all parse.
bool scheduleFromKey(const void* key, int length, KeySchedule& schedule);

// The 87-character text of a schedule.
std::string scheduleText(const KeySchedule& schedule);

// The start of page page_number's keystream and the index (0 to 3) of the
// schedule pair that drives it; both depend on the page number alone.
void codecPageStart(uint32_t page_number, uint32_t& start, int& pair_index);

// The transform record of one open file: its schedule and the side buffer that
// receives encoded pages, so that the caller's page stays untouched.
struct Codec {
  explicit Codec(const KeySchedule& key_schedule) : schedule(key_schedule) {}
  ~Codec();
  Codec(const Codec&) = delete;
  Codec& operator=(const Codec&) = delete;

  KeySchedule schedule;
  std::unique_ptr<unsigned char[]> side_buffer;  // null until the first encode
  int side_buffer_size = 0;
};

// The page callback. Page 1 is not transformed: its byte 60 becomes 1 (in the side
// buffer for an encode, in place for a decode). Any other page is XORed with its
// keystream: an encode (op & 4) writes into the codec's side buffer and answers it,
// leaving data untouched; a decode works in place and answers data. Null when the
// side buffer cannot be allocated.
void* codecTransformPage(Codec* codec, void* data, uint32_t page_number, int op, int page_size);

// Frees the side buffer, wipes the schedule and frees the record.
void codecFree(Codec* codec);

// Opens filename read-write (created when missing). A non-empty key is turned into
// a schedule first (refused: answers kBadKey, *db null); the file is opened
// through the transform's file-system layer, its temporary storage kept in memory,
// and the transform attached with sqlite3CodecAttach. An empty key opens the file
// plainly, through the layer that refuses keyed files. A keyed file opened without
// a key answers kMissingKey, with a key that its check record (in page 1 or in the
// journal beside it) refuses kWrongKey; its journal stays untouched. An existing
// plain file opened with a key answers kNotKeyed. As with
// sqlite3_open, *db may be set even when the answer is not SQLITE_OK; the caller
// closes it.
int sqlite3_open_keyed(const char* filename, const void* key, int length, sqlite3** db);

// sqlite3CodecAttach(db, 0, key, length).
int sqlite3_key(sqlite3* db, const void* key, int length);

// Sets the schedule of database db_index (0 main, 1 temporary) of a connection
// opened by sqlite3_open_keyed. The main file: a keyed file takes the new schedule
// unless page 1 carries the check record of another key (kWrongKey); a file found
// plain when it was opened (an existing non-empty file whose byte 60 is not 1)
// stays plain. The temporary database lives in memory and needs nothing. Answers
// SQLITE_OK, kBadKey for a key in none of the forms, SQLITE_ERROR for a connection not opened through
// the transform and for attached databases, which the transform does not open.
int sqlite3CodecAttach(sqlite3* db, int db_index, const void* key, int length);

// The 87-character text of the schedule of database db_index's main file, in
// memory from sqlite3_malloc that the caller frees with sqlite3_free; *length is
// 87, or 0 with *key null when there is no keyed file or no memory.
void sqlite3CodecGetKey(sqlite3* db, int db_index, void** key, int* length);

}  // namespace pagecodec

#endif  // PAGE_TRANSFORM_H_
