#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build, test and run Inflecta.
# Only packages that are missing are installed; an up-to-date machine is left alone.
# With --fuzz it also installs what the libFuzzer build of fuzz/ needs.
set -euo pipefail

packages=(
  # build tools and test frameworks
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  # libraries the program links
  libsqlite3-dev libpcre2-dev libfreetype-dev libharfbuzz-dev libwxgtk3.2-dev
  # the update check reads its feed over https
  libcurl4-openssl-dev
  # the build draws the program's pictures into PNG files
  libpng-dev
  # parser generator
  lemon
  # another HTML engine, the yardstick of a layout benchmark
  liblitehtml-dev
  # the sqlite3 shell, used by tests to look into database files
  sqlite3
  # strict XML and JSON parsers that check the output writer's documents, and the
  # layer check run by the tests
  python3
  # expat, the strict XML parser that checks the quiz pages in the tests
  libexpat1-dev
  # window tests and fonts (Liberation gives the Arial metric)
  xvfb xauth fonts-dejavu-core fonts-liberation fonts-sil-gentiumplus fonts-sil-ezra
  # a light window manager, under which the start benchmark runs and the start is
  # tested as on a desktop
  openbox libx11-dev
  # a font collection (two faces in one file) for the word renderer's tests
  fonts-wqy-microhei
)

case "${1:-}" in
  -h|--help)
    echo "usage: tools/setup.sh [--fuzz]"
    echo "Installs the Debian packages that building, testing and running need and are"
    echo "missing (with apt-get, through sudo when not root); --fuzz adds clang and libFuzzer."
    exit 0 ;;
  # The fuzz build (by hand, not in CI) needs clang with its libFuzzer runtime.
  --fuzz)
    packages+=(clang libclang-rt-14-dev) ;;
  "") ;;
  *)
    echo "usage: tools/setup.sh [--fuzz]" >&2
    exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
