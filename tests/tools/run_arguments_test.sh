#!/usr/bin/env bash
# tools/run.sh reads its arguments as tools/test.sh does: "-j N" and "-jN" both name
# the job count, anything else before "--" is refused with the usage. Only the cases
# that end before the build are run here.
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
exit $((failures > 0))
