#!/usr/bin/env bash
# Builds the program and starts it: on a fresh Debian machine it first installs the
# packages that are missing (tools/setup.sh), then configures the release build in
# build/, builds the program, the Latin language database, the fonts and the user's
# guide, and starts build/bin/inflecta. The build tree is laid out as an installed
# program (bin/, db/, font/, art/, doc/), so nothing needs installing.
# Usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tools/run.sh [-j JOBS] [-- PROGRAM_ARGUMENTS...]"
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help)
      echo "$usage"
      echo "Installs what is missing, builds the program in build/ with JOBS compile jobs at"
      echo "once (every core by default) and starts it with the arguments after --."
      exit 0 ;;
    -j)
      [ $# -ge 2 ] || { echo "tools/run.sh: -j needs a value" >&2; echo "$usage" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*)
      jobs="${1#-j}"; shift ;;
    --)
      shift; break ;;
    *)
      echo "$usage" >&2; exit 2 ;;
  esac
done
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "tools/run.sh: the job count must be a positive number" >&2
  echo "$usage" >&2
  exit 2
fi

tools/setup.sh
if [[ ! -f build/CMakeCache.txt ]]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DINFLECTA_TESTS=OFF -DINFLECTA_BENCH=OFF
fi
cmake --build build -j "$jobs"
exec build/bin/inflecta "$@"
