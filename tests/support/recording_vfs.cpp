// The recording file-system layer of the crash tests.
#include "recording_vfs.h"

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>
#include <utility>

namespace recording_vfs {

namespace {

// What one recording needs, shared by the callbacks that SQLite calls and by the functions tests
// call. The vfs and inner are set by the first start and kept for later ones; the rest is reset by
// each start.
struct State {
  sqlite3_vfs vfs;
  sqlite3_vfs* inner = nullptr;  // the default layer that recording replaced
  bool recording = false;
  std::string prefix;            // the folder, with a trailing "/"
  std::vector<Change> changes;
  // Index of the change to die before; SIZE_MAX stands for none, as the record never grows that
  // long.
  size_t kill_at = SIZE_MAX;
  std::function<void(const Change&)> observer;
};

State& state() {
  // SQLite keeps a pointer to the vfs inside, so it must stay at one address for as long as it is
  // registered or a connection uses it.
  static State s;
  return s;
}

// The file name inside the folder, or empty for a file that is not recorded.
std::string watchedName(const char* path) {
  const State& s = state();
  // A null path, which SQLite passes for temporary files, must be caught before the string is
  // built from it.
  if (!s.recording || path == nullptr) return std::string();
  const std::string p(path);
  // The match is on text, so SQLite's path must begin exactly as the folder was given to start.
  // With prefix "/t/a/", "/t/a/x.db" gives "x.db", and "/t/ab/x.db" gives an empty name.
  if (p.compare(0, s.prefix.size(), s.prefix) != 0) return std::string();
  return p.substr(s.prefix.size());
}

void beforeChange() {
  // The number of changes recorded so far is the index of the next one: with kill_at 3 the process
  // dies with changes 0, 1 and 2 made. SIGKILL cannot be caught, so no destructor or rollback
  // runs.
  if (state().changes.size() == state().kill_at) kill(getpid(), SIGKILL);
}

void afterChange(Change change) {
  State& s = state();
  // Recorded before the observer runs, so the observer sees a record that includes this change.
  // The reference it gets holds only until the next change grows the vector.
  s.changes.push_back(std::move(change));
  if (s.observer) s.observer(s.changes.back());
}

// Our file; SQLite allocates szOsFile bytes and the wrapped file follows it.
struct RecFile {
  // Must stay the first member: SQLite knows the object only as a sqlite3_file, and asRec casts
  // that pointer back.
  sqlite3_file base;
  sqlite3_file* real;
  std::string name;  // inside the folder; empty when not recorded
};

// Rounded up to a multiple of 16 so that the wrapped file placed behind it is aligned: 41 gives
// 48, and 48 stays 48.
constexpr size_t kRecFileSize = (sizeof(RecFile) + 15) & ~static_cast<size_t>(15);

RecFile* asRec(sqlite3_file* file) { return reinterpret_cast<RecFile*>(file); }
sqlite3_file* realOf(sqlite3_file* file) { return asRec(file)->real; }

int recClose(sqlite3_file* file) {
  sqlite3_file* real = realOf(file);
  const int rc = real->pMethods->xClose(real);
  // The object was made by placement new in SQLite's memory, so its destructor is called by hand
  // to release the name; SQLite frees the memory itself.
  asRec(file)->~RecFile();
  file->pMethods = nullptr;
  return rc;
}

int recRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  sqlite3_file* real = realOf(file);
  return real->pMethods->xRead(real, buffer, amount, offset);
}

int recWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  RecFile* f = asRec(file);
  // Recording is asked again at each change, since a file opened during a recording can still be
  // written after stop.
  if (!f->name.empty() && state().recording) beforeChange();
  const int rc = f->real->pMethods->xWrite(f->real, buffer, amount, offset);
  // A failed write is not recorded, so it does not move the count that killBefore refers to.
  if (rc == SQLITE_OK && !f->name.empty() && state().recording) {
    afterChange({Change::kWrite, f->name, offset,
                 std::string(static_cast<const char*>(buffer), static_cast<size_t>(amount))});
  }
  return rc;
}

int recTruncate(sqlite3_file* file, sqlite3_int64 size) {
  RecFile* f = asRec(file);
  if (!f->name.empty() && state().recording) beforeChange();
  const int rc = f->real->pMethods->xTruncate(f->real, size);
  if (rc == SQLITE_OK && !f->name.empty() && state().recording) {
    afterChange({Change::kTruncate, f->name, size, std::string()});
  }
  return rc;
}

// Durability is what the record simulates: the disk itself is never asked to
// flush, which keeps crash runs fast.
int recSync(sqlite3_file*, int) { return SQLITE_OK; }

int recFileSize(sqlite3_file* file, sqlite3_int64* size) {
  sqlite3_file* real = realOf(file);
  return real->pMethods->xFileSize(real, size);
}

int recLock(sqlite3_file* file, int level) {
  sqlite3_file* real = realOf(file);
  return real->pMethods->xLock(real, level);
}

int recUnlock(sqlite3_file* file, int level) {
  sqlite3_file* real = realOf(file);
  return real->pMethods->xUnlock(real, level);
}

int recCheckReservedLock(sqlite3_file* file, int* result) {
  sqlite3_file* real = realOf(file);
  return real->pMethods->xCheckReservedLock(real, result);
}

int recFileControl(sqlite3_file* file, int op, void* arg) {
  sqlite3_file* real = realOf(file);
  return real->pMethods->xFileControl(real, op, arg);
}

int recSectorSize(sqlite3_file* file) {
  sqlite3_file* real = realOf(file);
  return real->pMethods->xSectorSize(real);
}

int recDeviceCharacteristics(sqlite3_file* file) {
  sqlite3_file* real = realOf(file);
  return real->pMethods->xDeviceCharacteristics(real);
}

// Shared memory is passed through and leaves nothing in the record, so a replayed folder has no
// trace of it.
int recShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** pp) {
  sqlite3_file* real = realOf(file);
  return real->pMethods->xShmMap(real, region, size, extend, pp);
}

int recShmLock(sqlite3_file* file, int offset, int n, int flags) {
  sqlite3_file* real = realOf(file);
  return real->pMethods->xShmLock(real, offset, n, flags);
}

void recShmBarrier(sqlite3_file* file) {
  sqlite3_file* real = realOf(file);
  real->pMethods->xShmBarrier(real);
}

int recShmUnmap(sqlite3_file* file, int delete_flag) {
  sqlite3_file* real = realOf(file);
  return real->pMethods->xShmUnmap(real, delete_flag);
}

// No memory mapping: every read goes through xRead.
int recFetch(sqlite3_file*, sqlite3_int64, int, void** pp) {
  *pp = nullptr;
  return SQLITE_OK;
}

int recUnfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

// Version 3 tells SQLite that the table reaches as far as the shared-memory and fetch entries. The
// order is fixed by sqlite3_io_methods.
const sqlite3_io_methods kMethods = {
    3,         recClose,     recRead,      recWrite,         recTruncate,
    recSync,   recFileSize,  recLock,      recUnlock,        recCheckReservedLock,
    recFileControl, recSectorSize, recDeviceCharacteristics, recShmMap, recShmLock,
    recShmBarrier,  recShmUnmap,   recFetch,                 recUnfetch};

int recOpen(sqlite3_vfs*, const char* path, sqlite3_file* file, int flags, int* out_flags) {
  // SQLite calls xClose only where pMethods is set, so a failed open must leave it null.
  file->pMethods = nullptr;
  State& s = state();
  const std::string name = watchedName(path);
  // Asked before the wrapped open, which would itself make the file exist. Opening an existing
  // file with the create flag is no change.
  const bool creates = !name.empty() && (flags & SQLITE_OPEN_CREATE) != 0 &&
                       !std::filesystem::exists(path);
  if (creates) beforeChange();
  sqlite3_file* real =
      reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kRecFileSize);
  const int rc = s.inner->xOpen(s.inner, path, real, flags, out_flags);
  if (rc != SQLITE_OK) return rc;
  // Only after a successful open does the file get our methods; from here SQLite's calls on it
  // arrive at the functions above.
  new (file) RecFile{{&kMethods}, real, name};
  if (creates) afterChange({Change::kCreate, name, 0, std::string()});
  return SQLITE_OK;
}

int recDelete(sqlite3_vfs*, const char* path, int) {
  State& s = state();
  const std::string name = watchedName(path);
  if (!name.empty()) beforeChange();
  // The last argument, which asks for a flush of the directory, is passed as 0 for the same reason
  // that recSync does nothing.
  const int rc = s.inner->xDelete(s.inner, path, 0);
  if (rc == SQLITE_OK && !name.empty()) afterChange({Change::kDelete, name, 0, std::string()});
  return rc;
}

int recAccess(sqlite3_vfs*, const char* path, int flags, int* result) {
  return state().inner->xAccess(state().inner, path, flags, result);
}

int recFullPathname(sqlite3_vfs*, const char* path, int size, char* out) {
  return state().inner->xFullPathname(state().inner, path, size, out);
}

int recRandomness(sqlite3_vfs*, int size, char* out) {
  return state().inner->xRandomness(state().inner, size, out);
}

int recSleep(sqlite3_vfs*, int microseconds) {
  return state().inner->xSleep(state().inner, microseconds);
}

int recCurrentTime(sqlite3_vfs*, double* now) {
  return state().inner->xCurrentTime(state().inner, now);
}

int recGetLastError(sqlite3_vfs*, int size, char* out) {
  return state().inner->xGetLastError(state().inner, size, out);
}

}  // namespace

void start(const std::string& folder) {
  State& s = state();
  if (s.recording) throw std::logic_error("recording_vfs: already recording");
  sqlite3_vfs* current = sqlite3_vfs_find(nullptr);
  if (current == nullptr) throw std::runtime_error("recording_vfs: no default layer");
  // The layer is filled in once. Its file size is computed from the layer wrapped then, so a later
  // start accepts only that same layer as the default.
  if (s.inner == nullptr) {
    s.inner = current;
    std::memset(&s.vfs, 0, sizeof(s.vfs));
    // With version 1 SQLite uses xCurrentTime and does not look for the later entries, which are
    // left zero.
    s.vfs.iVersion = 1;
    // Room for both objects in one allocation: with 48 bytes for ours and 120 for the wrapped one,
    // SQLite allocates 168, and recOpen puts the second at byte 48.
    s.vfs.szOsFile = static_cast<int>(kRecFileSize) + current->szOsFile;
    s.vfs.mxPathname = current->mxPathname;
    s.vfs.zName = "recording";
    s.vfs.xOpen = recOpen;
    s.vfs.xDelete = recDelete;
    s.vfs.xAccess = recAccess;
    s.vfs.xFullPathname = recFullPathname;
    s.vfs.xRandomness = recRandomness;
    s.vfs.xSleep = recSleep;
    s.vfs.xCurrentTime = recCurrentTime;
    s.vfs.xGetLastError = recGetLastError;
  } else if (current != s.inner) {
    throw std::logic_error("recording_vfs: the default layer changed");
  }
  s.prefix = folder + "/";
  s.changes.clear();
  s.kill_at = SIZE_MAX;
  s.observer = nullptr;
  s.recording = true;
  // Becomes the default for databases opened from now on; connections already open keep their old
  // layer and are not recorded.
  sqlite3_vfs_register(&s.vfs, 1);
}

std::vector<Change> stop() {
  State& s = state();
  // Files still open keep working through this layer, but their changes are no longer recorded.
  s.recording = false;
  s.observer = nullptr;
  s.kill_at = SIZE_MAX;
  sqlite3_vfs_unregister(&s.vfs);
  sqlite3_vfs_register(s.inner, 1);
  return std::move(s.changes);
}

// Call it after start, which resets the number. The test is for equality, so an n below the count
// already reached never fires.
void killBefore(size_t n) { state().kill_at = n; }

void observe(std::function<void(const Change&)> observer) {
  state().observer = std::move(observer);
}

namespace {

void writeAt(const std::string& path, int64_t offset, const char* data, size_t size) {
  // Opening for both reading and writing keeps the bytes already there but fails on a missing
  // file, so the file is made first.
  if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary);
  std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(offset);
  out.write(data, static_cast<std::streamsize>(size));
  if (!out) throw std::runtime_error("recording_vfs: cannot write " + path);
}

void make(const std::string& folder, const Change& change, const Tear* tear) {
  const std::string path = folder + "/" + change.name;
  // Changes other than writes have no halfway state: a tear with nothing kept leaves them out, any
  // other makes them whole.
  if (tear != nullptr && change.kind != Change::kWrite && tear->kept == 0) return;
  switch (change.kind) {
    case Change::kCreate:
      if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary);
      break;
    case Change::kWrite: {
      // For a torn write, kept must not exceed the size of the data, as that many bytes are read
      // from it.
      const size_t kept = tear == nullptr ? change.data.size() : tear->kept;
      writeAt(path, change.offset, change.data.data(), kept);
      // A write of 4096 bytes at 8192 with 512 kept puts data at 8192 to 8703 and zeros at 8704 to
      // 12287.
      if (tear != nullptr && tear->zero_rest && kept < change.data.size()) {
        const std::string zeros(change.data.size() - kept, '\0');
        writeAt(path, change.offset + static_cast<int64_t>(kept), zeros.data(), zeros.size());
      }
      break;
    }
    case Change::kTruncate:
      std::filesystem::resize_file(path, static_cast<uintmax_t>(change.offset));
      break;
    case Change::kDelete:
      std::filesystem::remove(path);
      break;
  }
}

}  // namespace

void replay(const std::string& folder, const std::vector<Change>& changes, size_t count,
            const Tear& tear) {
  for (size_t i = 0; i < count && i < changes.size(); ++i) make(folder, changes[i], nullptr);
  // With five changes and count 2, changes 0 and 1 are made whole, 2 is torn, and 3 and 4 are left
  // out. With count 5 or more the tear is not used.
  if (count < changes.size()) make(folder, changes[count], &tear);
}

}  // namespace recording_vfs
