// A piece of a benchmark run in a child process, so that what it measures (its peak
// memory, a heap as bare as a new program's) is its own, and what it reports comes
// back through a pipe.
#ifndef CHILD_PROCESS_H_
#define CHILD_PROCESS_H_

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <stdexcept>
#include <string>

// Writes size bytes of data to fd; false when not all could be written.
inline bool writeAll(int fd, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Forks a child that runs run(fd), fd being the write end of a pipe to this process,
// and ends with status 0 when run returns true (run may also start another program in
// its place, which inherits fd). Returns every byte the child wrote to fd. Throws
// std::runtime_error when the child cannot be started or does not end with status 0.
template <class Run>
std::string outputOfChild(Run run) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("pipe");
  const pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    throw std::runtime_error("fork");
  }
  if (child == 0) {
    close(ends[0]);
    bool ok = false;
    try {
      ok = run(ends[1]);
    } catch (...) {
    }
    _exit(ok ? 0 : 1);
  }
  close(ends[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) {
    output.append(buffer, static_cast<size_t>(got));
  }
  close(ends[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the child process failed");
  }
  return output;
}

#endif  // CHILD_PROCESS_H_
