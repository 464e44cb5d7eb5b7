#!/usr/bin/env bash
# Sets up the machine, builds everything with AddressSanitizer and UBSan, and runs every test;
# then builds the tests again as a Release build without sanitizers and runs them there too,
# so that the code that ships (the pools and recyclers that the sanitizers' build leaves out,
# the optimizer's view of it) is tested as well. Any sanitizer report fails the run.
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

# The same tests on the build that ships: optimized, without sanitizers.
release=build/release-test
cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DINFLECTA_SANITIZE=OFF
cmake --build "$release" -j "$jobs"
ctest --test-dir "$release" --output-on-failure -j "$jobs"
