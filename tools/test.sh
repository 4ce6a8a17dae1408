#!/usr/bin/env bash
# Sets up and builds Quintalis, runs every test, then builds a second directory with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test there too, so that
# memory faults and undefined behaviour fail the run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

"$root/tools/setup.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

# Test discovery runs the binaries at build time, so the options are set before building.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
"$root/tools/setup.sh" "$root/build-sanitize" -DQUINTALIS_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs"
