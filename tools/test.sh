#!/usr/bin/env bash
# Sets up the machine, builds everything with AddressSanitizer and UBSan, and runs every test.
# Any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh

build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DINFLECTA_SANITIZE=ON
cmake --build "$build"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
