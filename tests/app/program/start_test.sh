#!/usr/bin/env bash
# The program keeps running when its language database is missing or was written
# with another key, and two copies run side by side. Runs under Xvfb.
# Usage: start_test.sh BUILD_DIR STRATOS_RUN LATIN_SIFT
set -euo pipefail
build=$1
stratos_run=$2
latin_sift=$3
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
failures=0

# An installation tree of its own: the program file copied (it finds its folders from
# its real path), the fonts and the sound shared.
make_tree() {
  local tree=$1
  mkdir -p "$tree/bin"
  cp "$build/bin/inflecta" "$tree/bin/"
  ln -s "$build/font" "$tree/font"
  ln -s "$build/art" "$tree/art"
}

# Starts the program of a tree; after a while it must still be running and must
# have reported no sanitizer error.
start() {
  "$1/bin/inflecta" > "$2" 2>&1 &
  echo $!
}
check() {
  local pid=$1 log=$2 what=$3
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: $what: the program ended"; cat "$log"; failures=$((failures + 1)); return
  fi
  if grep -q 'Sanitizer' "$log"; then
    echo "FAIL: $what: sanitizer report"; cat "$log"; failures=$((failures + 1))
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "ok: $what"
}
settle() { sleep "${START_WAIT:-15}"; }

make_tree "$work/missing"
make_tree "$work/wrongkey"
mkdir -p "$work/wrongkey/db"
"$stratos_run" --key-hex 0102030405060a --create "$work/wrongkey/db/latin" "$latin_sift" > /dev/null

missing=$(start "$work/missing" "$work/missing.log")
wrong=$(start "$work/wrongkey" "$work/wrongkey.log")
first=$(start "$build" "$work/first.log")
second=$(start "$build" "$work/second.log")
settle
check "$missing" "$work/missing.log" "no language database"
check "$wrong" "$work/wrongkey.log" "a database under another key"
check "$first" "$work/first.log" "first of two at once"
check "$second" "$work/second.log" "second of two at once"
exit $((failures > 0))
