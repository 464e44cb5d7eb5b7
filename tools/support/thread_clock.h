// The calling thread's processor time, in seconds: what benchmarks compare, and what
// tests that bound how work grows measure, so that other work on a shared machine is
// not counted.
#ifndef THREAD_CLOCK_H_
#define THREAD_CLOCK_H_

#include <time.h>

inline double cpuSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

#endif  // THREAD_CLOCK_H_
