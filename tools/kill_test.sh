#!/usr/bin/env bash
# Before a release: the test that kills the program in the middle of its saves, run for
# ROUNDS rounds (1000 unless told) instead of the tests' twelve; every round must leave the
# old store or the new one, never a torn one. A thousand rounds take a few minutes.
#   tools/kill_test.sh [ROUNDS [BUILD_DIR]]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rounds=${1:-1000}
build=${2:-"$root/build"}
test_binary="$build/tests/app/app_test_persistence"
if [ ! -x "$test_binary" ]; then
  echo "kill_test: $test_binary is not built; run tools/setup.sh --all first" >&2
  exit 1
fi
QUINTALIS_KILL_ROUNDS=$rounds exec "$test_binary" \
  --gtest_filter=Persistence.KilledDuringRepeatedSavesLeavesAValidStore
