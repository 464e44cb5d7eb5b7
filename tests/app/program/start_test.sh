#!/usr/bin/env bash
# The program keeps running when its language database is missing or was written
# with another key, and two copies run side by side; a normal start prints nothing,
# on a bare display and under a window manager (openbox, on a second display of
# its own). Runs under Xvfb.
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
# have reported no sanitizer error (with "silent" as the fourth argument of check,
# it must have printed nothing at all).
start() {
  "$1/bin/inflecta" > "$2" 2>&1 &
  echo $!
}
check() {
  local pid=$1 log=$2 what=$3 silent=${4:-}
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: $what: the program ended"; cat "$log"; failures=$((failures + 1)); return
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  if grep -q 'Sanitizer' "$log"; then
    echo "FAIL: $what: sanitizer report"; cat "$log"; failures=$((failures + 1)); return
  fi
  if [ -n "$silent" ] && [ -s "$log" ]; then
    echo "FAIL: $what: the start printed"; cat "$log"; failures=$((failures + 1)); return
  fi
  echo "ok: $what"
}
settle() { sleep "${START_WAIT:-15}"; }
# A normal start of the build tree on display $1, with settings of its own; its
# standard output and error go to $2.
start_alone() {
  XDG_CONFIG_HOME="$2.config" DISPLAY=$1 "$build/bin/inflecta" > "$2" 2>&1 &
  echo $!
}

# The window manager's display: a window manager shows a frame once it has told the
# frame's decorations, which is where a start can go wrong.
managed_display=""
if command -v openbox > /dev/null; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> /dev/null &
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  managed_display=:$(cat "$work/display")
  DISPLAY=$managed_display openbox > /dev/null 2>&1 &
  sleep 2
else
  echo "note: openbox is not installed (tools/setup.sh installs it); no start under a window manager"
fi

make_tree "$work/missing"
make_tree "$work/wrongkey"
mkdir -p "$work/wrongkey/db"
"$stratos_run" --key-hex 0102030405060a --create "$work/wrongkey/db/latin" "$latin_sift" > /dev/null

missing=$(start "$work/missing" "$work/missing.log")
wrong=$(start "$work/wrongkey" "$work/wrongkey.log")
first=$(start "$build" "$work/first.log")
second=$(start "$build" "$work/second.log")
bare=$(start_alone "$DISPLAY" "$work/bare.log")
if [ -n "$managed_display" ]; then managed=$(start_alone "$managed_display" "$work/managed.log"); fi
settle
check "$missing" "$work/missing.log" "no language database"
check "$wrong" "$work/wrongkey.log" "a database under another key"
check "$first" "$work/first.log" "first of two at once"
check "$second" "$work/second.log" "second of two at once"
check "$bare" "$work/bare.log" "a normal start on a bare display" silent
if [ -n "$managed_display" ]; then
  check "$managed" "$work/managed.log" "a normal start under a window manager" silent
fi
exit $((failures > 0))
