#!/usr/bin/env bash
# Sets up and builds Quintalis, runs every test, then builds a second directory with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test there too, so that
# memory faults and undefined behaviour fail the run; last, the fuzz targets of the file
# readers and the script reader (clang and libFuzzer) each run for a bounded time in a third.
# The sources are checked against .clang-format after the first tests. Under CI (CI set) a
# phase that cannot run fails the run instead of being skipped.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

"$root/tools/setup.sh" --all "$root/build"
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"
"$root/tools/check_format.sh"

# Test discovery runs the binaries at build time, so the options are set before building.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
"$root/tools/setup.sh" --all "$root/build-sanitize" -DQUINTALIS_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs"

# The fuzz targets need clang's libFuzzer, which the set-up installs; each runs for
# QUINTALIS_FUZZ_SECONDS (25) and a crash fails the run with the input saved beside it.
if clang++ -fsanitize=fuzzer -x c++ -o /dev/null - 2>/dev/null \
  <<<'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }'; then
  "$root/tools/setup.sh" --all "$root/build-fuzz" -DQUINTALIS_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
  ctest --test-dir "$root/build-fuzz" --output-on-failure --parallel "$jobs"
else
  echo "test: clang++ with libFuzzer is not there, so the fuzz targets did not run" >&2
  if [ -n "${CI:-}" ]; then exit 1; fi
fi
