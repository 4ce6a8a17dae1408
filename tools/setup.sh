#!/usr/bin/env bash
# Installs the Debian packages Quintalis needs (only those missing), then configures and
# builds it: the program only, or with --all every target (the tests too).
# Usage: tools/setup.sh [--all] [BUILD_DIR [extra cmake options...]]
# Without --all it installs only what the program needs to build and run, and a compiler
# warning stays a warning (a newer compiler's new warning must not stop a first build); with
# --all it adds the test libraries, clang for the fuzz build, clang-format and the tools the
# tests use, and a warning is an error.
# Configure and build print one line each (and the build's progress on a terminal); their
# whole output goes to BUILD_DIR/setup.log and is shown when a step fails.
# Without root (and without a usable sudo) it prints the apt-get line to run and exits 1.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
all=false
if [ "${1:-}" = "--all" ]; then
  all=true
  shift
fi
build_dir=${1:-"$root/build"}
shift || true
packages=(g++ cmake ninja-build qt6-base-dev qt6-base-private-dev qt6-svg-dev libfontconfig-dev)
# The tests' libraries, clang with libFuzzer, the formatter, the fonts the font tests compare
# against, the locale sources a test makes a German locale from, and the validators,
# packaging tools and man page formatter of the package tests.
test_packages=(libgtest-dev libbenchmark-dev clang libclang-rt-dev clang-format
               fonts-dejavu-core locales desktop-file-utils appstream dpkg-dev file groff-base)
if $all; then
  packages+=("${test_packages[@]}")
  testing=(-DBUILD_TESTING=ON -DQUINTALIS_WERROR=ON)
else
  testing=(-DBUILD_TESTING=OFF -DQUINTALIS_WERROR=OFF)
fi

missing_packages() {
  local p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' ||
      echo "$p"
  done
}

# apt-get update is needed only when apt knows no candidate for one of the packages.
needs_update() {
  local p
  for p in "$@"; do
    apt-cache policy "$p" 2>/dev/null | grep -q 'Candidate: [^(]' || return 0
  done
  return 1
}

install_missing() {
  local missing
  mapfile -t missing < <(missing_packages)
  [ ${#missing[@]} -eq 0 ] && return 0
  local line="apt-get install -y --no-install-recommends ${missing[*]}"
  local run=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
      run=(sudo)
    else
      echo "setup: these Debian packages are missing: ${missing[*]}" >&2
      echo "setup: run as root:  apt-get update && $line" >&2
      exit 1
    fi
  fi
  echo "setup: installing ${missing[*]}"
  if needs_update "${missing[@]}"; then "${run[@]}" apt-get update; fi
  "${run[@]}" env DEBIAN_FRONTEND=noninteractive $line
}

# Keeps every line in the log; on a terminal shows the build's [done/total] on one line.
log_with_progress() {
  local line
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [[ -t 1 && $line =~ ^\[([0-9]+/[0-9]+)\] ]]; then
      printf '\rsetup: building %s ' "${BASH_REMATCH[1]}"
    fi
  done
  if [ -t 1 ]; then printf '\r\033[K'; fi
}

# Runs a step with its output in the log; a failure shows the log's end and stops.
quietly() {
  local what=$1
  shift
  echo "setup: $what"
  if ! "$@" 2>&1 | log_with_progress; then
    tail -n 60 "$log" >&2
    echo "setup: $what failed; the whole output is in $log" >&2
    exit 1
  fi
}

install_missing
mkdir -p "$build_dir"
log="$build_dir/setup.log"
: >"$log"
quietly "configuring $build_dir" \
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${testing[@]}" "$@"
if $all; then
  quietly "building everything in $build_dir" cmake --build "$build_dir" --parallel "${JOBS:-$(nproc)}"
else
  quietly "building the program in $build_dir" \
    cmake --build "$build_dir" --parallel "${JOBS:-$(nproc)}" --target quintalis
fi
