// RecordingVfs: a file-system layer for crash tests.
//
// Started over a folder, it becomes SQLite's default layer, wraps the layer it
// replaces and passes every call through; for the files in that folder it records
// each change as it reaches the disk: a file created, bytes written, a size cut, a
// file deleted. From the record the folder can be rebuilt as it stood after any
// number of changes, with the next one torn: what a power loss at that moment
// leaves on a disk that keeps the order of writes. In a child process it can
// instead end the process just before a chosen change, as a killed writer.
// One recording at a time, on one thread.
#ifndef RECORDING_VFS_H_
#define RECORDING_VFS_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace recording_vfs {

struct Change {
  enum Kind { kCreate, kWrite, kTruncate, kDelete };
  Kind kind;
  std::string name;     // the file's name inside the folder
  int64_t offset = 0;   // kWrite: where the bytes go; kTruncate: the new size
  std::string data;     // kWrite: the bytes
};

// How far the change after the last whole one got. A write keeps its first
// `kept` bytes; with `zero_rest` the rest of its range reads as zeros (a sector
// that never reached the disk), otherwise that rest is left as it was. Any other
// change is made when `kept` is not 0.
struct Tear {
  size_t kept = 0;
  bool zero_rest = false;
};

// Starts recording the files of folder (a path without a trailing "/").
void start(const std::string& folder);

// Stops recording, puts the replaced layer back as the default and answers the
// changes in the order they were made.
std::vector<Change> stop();

// While recording: kill this process with SIGKILL just before change number n
// (counted from 0) would be made.
void killBefore(size_t n);

// While recording: called after every change is made.
void observe(std::function<void(const Change&)> observer);

// Makes changes[0, count) in folder, then the torn change changes[count] when
// there is one. The folder must hold the files as they stood when recording began.
void replay(const std::string& folder, const std::vector<Change>& changes, size_t count,
            const Tear& tear);

}  // namespace recording_vfs

#endif  // RECORDING_VFS_H_
