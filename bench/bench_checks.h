// What the benchmarks share about their checks: a benchmark whose floor gives another
// result than the code it measures (or whose code fails) marks the run failed, and the
// program then exits with 1 after reporting every benchmark (bench_main.cpp), so that
// a figure that cannot be taken is not passed over. With --checks-only the benchmarks
// that call checksOnly stop after their checks, which the tests run.
#ifndef BENCH_BENCH_CHECKS_H
#define BENCH_BENCH_CHECKS_H

#include <benchmark/benchmark.h>

#include <string>

// Whether a benchmark of this run has failed.
inline bool& benchmarkFailed() {
  static bool failed = false;
  return failed;
}

// Whether the run takes only the checks (--checks-only).
inline bool& checksOnlyRun() {
  static bool only = false;
  return only;
}

// Ends the benchmark with why as its error and marks the run failed.
inline void failBenchmark(benchmark::State& state, const std::string& why) {
  benchmarkFailed() = true;
  state.SkipWithError(why.c_str());
}

// Called after a benchmark's checks: in a run of the checks alone it passes over the
// timed rounds (the benchmark library wants its loop run) and gives true.
inline bool checksOnly(benchmark::State& state) {
  if (!checksOnlyRun()) return false;
  for (auto _ : state) {
  }
  return true;
}

#endif  // BENCH_BENCH_CHECKS_H
