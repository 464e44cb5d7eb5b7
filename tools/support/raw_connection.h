// A read-only SQLite connection opened the way the library opens its own: one
// thread uses it, so without SQLite's mutex on every call. The hand-written sides
// of benchmarks read the database file through it, so that both sides pay the same
// for the library they share.
#ifndef RAW_CONNECTION_H_
#define RAW_CONNECTION_H_

#include <sqlite3.h>

#include <stdexcept>
#include <string>

// Caller owns the result and closes it with sqlite3_close.
inline sqlite3* openRaw(const std::string& path) {
  sqlite3* handle = nullptr;
  if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    sqlite3_close(handle);
    throw std::runtime_error("opening " + path + " failed");
  }
  return handle;
}

#endif  // RAW_CONNECTION_H_
