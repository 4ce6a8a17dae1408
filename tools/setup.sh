#!/usr/bin/env bash
# Installs the Debian packages Quintalis needs (only those missing), then configures and
# builds it. Usage: tools/setup.sh [BUILD_DIR [extra cmake options...]]
# Without root (and without a usable sudo) it prints the apt-get line to run and exits 1.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-"$root/build"}
shift || true
packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev libgtest-dev libbenchmark-dev
          clang libclang-rt-dev fonts-dejavu-core)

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

install_missing
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build_dir" --parallel "${JOBS:-$(nproc)}"
