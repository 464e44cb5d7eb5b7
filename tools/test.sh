#!/usr/bin/env bash
# Sets up the machine, builds everything with AddressSanitizer and UBSan, and runs every test;
# then builds the tests again as a Release build without sanitizers and runs them there too,
# so that the code that ships (the pools and recyclers that the sanitizers' build leaves out,
# the optimizer's view of it) is tested as well. Between the two, where clang is installed,
# it builds the fuzz targets with libFuzzer as the README shows and runs each a few seconds
# over its corpus. Any sanitizer report fails the run.
#
# Usage: tools/test.sh [-j JOBS]   (JOBS compile and test jobs at once; every core by default)
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/test.sh [-j JOBS]"
jobs="$(nproc)"
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds build/test with the sanitizers and runs every test,"
      echo "then builds build/release-test without them and runs every test again, with JOBS"
      echo "compile and test jobs at once (every core by default)."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/test.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/test.sh: the job count must be a positive number" >&2
  exit 2
fi

tools/setup.sh

build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DINFLECTA_SANITIZE=ON
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$jobs"

# The fuzz targets, built and run as the README's fuzzing commands do, a few seconds each,
# so that those commands keep working (a report of the sanitizers or of the leak checker
# stops a target and fails the run).
if command -v clang++ >/dev/null 2>&1; then
  tools/setup.sh --fuzz
  fuzz=build/fuzz
  CC=clang CXX=clang++ cmake -S . -B "$fuzz" -G Ninja -DINFLECTA_FUZZ=ON -DINFLECTA_TESTS=OFF -DINFLECTA_BENCH=OFF
  targets=()
  for source in fuzz/*_fuzz.cpp; do
    targets+=("$(basename "$source" _fuzz.cpp)")
  done
  cmake --build "$fuzz" -j "$jobs" --target "${targets[@]/%/_fuzz}"
  for name in "${targets[@]}"; do
    run=("$fuzz/fuzz/${name}_fuzz" "$fuzz/corpus-$name" "fuzz/corpus/$name")
    if [ -f "fuzz/$name.dict" ]; then
      run+=("-dict=fuzz/$name.dict")
    fi
    run+=(-max_total_time=5 "-artifact_prefix=$fuzz/")
    # The page target starts the toolkit, which needs a display.
    if [ "$name" = page ]; then
      run=(xvfb-run -a "${run[@]}")
    fi
    mkdir -p "$fuzz/corpus-$name"
    echo "fuzz target $name: 5 seconds over its corpus"
    if ! "${run[@]}" > "$fuzz/$name.log" 2>&1; then
      cat "$fuzz/$name.log"
      echo "tools/test.sh: the fuzz target $name failed (its log: $fuzz/$name.log)" >&2
      exit 1
    fi
    grep -E '^Done [0-9]+ runs' "$fuzz/$name.log" || true
  done
else
  echo "tools/test.sh: clang is not installed, so the fuzz targets are not built and run"
fi

# The same tests on the build that ships: optimized, without sanitizers.
release=build/release-test
cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DINFLECTA_SANITIZE=OFF
cmake --build "$release" -j "$jobs"
ctest --test-dir "$release" --output-on-failure -j "$jobs"
