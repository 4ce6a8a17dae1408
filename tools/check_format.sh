#!/usr/bin/env bash
# Checks that the C++ sources follow the repository's .clang-format: prints each file that
# differs with clang-format's own report and exits 1; `clang-format -i FILE` mends a file.
# Usage: tools/check_format.sh (from anywhere). Needs clang-format (tools/setup.sh --all).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
command -v clang-format >/dev/null ||
  { echo "check_format: clang-format is missing (Debian package clang-format)" >&2; exit 1; }
mapfile -t sources < <(find src tests bench tools -name '*.cpp' -o -name '*.h' | sort)
unformatted=()
for source in "${sources[@]}"; do
  clang-format --dry-run --Werror "$source" 2>/dev/null || unformatted+=("$source")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  clang-format --dry-run "${unformatted[@]:0:3}" 2>&1 | head -n 30 >&2 || true
  echo "check_format: ${#unformatted[@]} of ${#sources[@]} files differ from .clang-format:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "check_format: clang-format -i FILE... mends them" >&2
  exit 1
fi
echo "check_format: the ${#sources[@]} sources follow .clang-format"
