// The main of the benchmarks: the benchmark library's own, and an exit status of 1
// when a benchmark failed its checks (bench_checks.h). "--checks-only" runs only the
// checks of the benchmarks that have them.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_checks.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--checks-only") != 0) continue;
    checksOnlyRun() = true;
    for (int j = i; j < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    --i;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return benchmarkFailed() ? 1 : 0;
}
