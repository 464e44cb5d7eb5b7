#!/usr/bin/env bash
# Builds the program and starts it: on a fresh Debian machine it first installs the
# packages that are missing (tools/setup.sh), then configures the release build in
# build/, builds the program, the Latin language database, the fonts and the user's
# guide, and starts build/bin/inflecta. The build tree is laid out as an installed
# program (bin/, db/, font/, art/, doc/), so nothing needs installing.
# Usage: tools/run.sh [-j JOBS] [program arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
if [[ "${1:-}" == "-j" && -n "${2:-}" ]]; then
  jobs=$2
  shift 2
fi

tools/setup.sh
if [[ ! -f build/CMakeCache.txt ]]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DINFLECTA_TESTS=OFF -DINFLECTA_BENCH=OFF
fi
cmake --build build -j "$jobs"
exec build/bin/inflecta "$@"
