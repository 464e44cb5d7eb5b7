// Building sets of monads: ascending ranges appended to a SetOfMonads and random
// ranges merged into a FastSetOfMonads, each beside the plain container doing the
// same inserts without merging (a vector, a std::map). Each runs at 10^4, 10^5 and
// 10^6 ranges; "per_range" is the time of one add, and the fitted complexity shows
// the growth (ascending should be linear, random n log n). Building includes
// destroying the set.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "stratos/storage/monads.h"

namespace {

typedef std::vector<std::pair<monad_m, monad_m>> Ranges;

// n ranges of two monads with a gap of one monad between neighbours.
Ranges ascendingRanges(int64_t n) {
  Ranges ranges;
  ranges.reserve(static_cast<size_t>(n));
  for (int64_t i = 0; i < n; ++i) {
    monad_m first = static_cast<monad_m>(3 * i + 1);
    ranges.emplace_back(first, first + 1);
  }
  return ranges;
}

// n ranges of 1 to 5 monads starting anywhere in 1..8n, so that about half of them
// merge with ranges already there.
Ranges randomRanges(int64_t n) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<monad_m> first(1, static_cast<monad_m>(8 * n));
  std::uniform_int_distribution<monad_m> length(0, 4);
  Ranges ranges;
  ranges.reserve(static_cast<size_t>(n));
  for (int64_t i = 0; i < n; ++i) {
    monad_m f = first(random);
    ranges.emplace_back(f, f + length(random));
  }
  return ranges;
}

void finish(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
  state.counters["per_range"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SetOfMonadsAscending(benchmark::State& state) {
  Ranges ranges = ascendingRanges(state.range(0));
  for (auto _ : state) {
    SetOfMonads set;
    for (const auto& range : ranges) {
      set.add(range.first, range.second);
    }
    benchmark::DoNotOptimize(set.last());
  }
  finish(state);
}

void BM_PlainVectorAscending(benchmark::State& state) {
  Ranges ranges = ascendingRanges(state.range(0));
  for (auto _ : state) {
    Ranges plain;
    for (const auto& range : ranges) {
      plain.push_back(range);
    }
    benchmark::DoNotOptimize(plain.data());
  }
  finish(state);
}

void BM_FastSetOfMonadsRandom(benchmark::State& state) {
  Ranges ranges = randomRanges(state.range(0));
  for (auto _ : state) {
    FastSetOfMonads set;
    for (const auto& range : ranges) {
      set.add(range.first, range.second);
    }
    benchmark::DoNotOptimize(set.last());
  }
  finish(state);
}

void BM_PlainMapRandom(benchmark::State& state) {
  Ranges ranges = randomRanges(state.range(0));
  for (auto _ : state) {
    std::map<monad_m, monad_m> plain;
    for (const auto& range : ranges) {
      plain.emplace(range.first, range.second);
    }
    benchmark::DoNotOptimize(plain.size());
  }
  finish(state);
}

}  // namespace

BENCHMARK(BM_SetOfMonadsAscending)
    ->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_PlainVectorAscending)
    ->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_FastSetOfMonadsRandom)
    ->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_PlainMapRandom)
    ->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
