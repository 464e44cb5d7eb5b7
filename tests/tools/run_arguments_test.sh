#!/usr/bin/env bash
# tools/run.sh reads its arguments as tools/test.sh does: "-j N" and "-jN" both name
# the job count, anything else before "--" is refused with the usage. The cases that
# go on to the build run a copy of the script in a scratch tree whose set-up, cmake and
# program only say how they were called.
# Usage: run_arguments_test.sh SOURCE_DIR
set -uo pipefail
run=$1/tools/run.sh
failures=0
expect() {
  local want_status=$1 want_text=$2; shift 2
  local out status
  out=$("$run" "$@" 2>&1); status=$?
  if [[ $status -ne $want_status || "$out" != *"$want_text"* ]]; then
    echo "FAIL: run.sh $*: status $status, output: $out"; failures=$((failures + 1))
  else
    echo "ok: run.sh $*"
  fi
}
usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
expect 0 "$usage" --help
expect 0 "$usage" -h
for spelling in "-j0" "-j 0" "-jx" "-j -4"; do
  # shellcheck disable=SC2086
  expect 2 "the job count must be a positive number" $spelling
done
expect 2 "-j needs a value" -j
for refused in "/TSet" "-x" "-j4 extra" "--jobs 4"; do
  # shellcheck disable=SC2086
  expect 2 "$usage" $refused
done

# A start that goes on: the build with the job count, then the program with the
# arguments after "--".
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/tools" "$scratch/build/bin" "$scratch/stubs"
cp "$run" "$scratch/tools/run.sh"
printf '#!/bin/sh\necho "setup"\n' > "$scratch/tools/setup.sh"
printf '#!/bin/sh\necho "cmake $*"\n' > "$scratch/stubs/cmake"
printf '#!/bin/sh\necho "program $*"\n' > "$scratch/build/bin/inflecta"
touch "$scratch/build/CMakeCache.txt"
chmod +x "$scratch/tools/setup.sh" "$scratch/stubs/cmake" "$scratch/build/bin/inflecta"
for spelling in "-j4" "-j 4"; do
  # shellcheck disable=SC2086
  out=$(PATH="$scratch/stubs:$PATH" "$scratch/tools/run.sh" $spelling -- /TSet 2>&1); status=$?
  want=$'setup\ncmake --build build -j 4\nprogram /TSet'
  if [[ $status -ne 0 || "$out" != "$want" ]]; then
    echo "FAIL: run.sh $spelling -- /TSet: status $status, output: $out"; failures=$((failures + 1))
  else
    echo "ok: run.sh $spelling -- /TSet"
  fi
done
exit $((failures > 0))
