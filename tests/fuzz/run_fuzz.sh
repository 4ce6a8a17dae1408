#!/usr/bin/env bash
# Runs one fuzz target for a bounded time: run_fuzz.sh FUZZER SECONDS WORK SEEDS [OPTION...]
# Inputs it finds worth keeping go to WORK/corpus (kept from run to run); the seeds are only
# read. A crash, leak, hang or sanitizer report ends it with a non-zero exit and the input
# saved as WORK/crash-*, leak-* or timeout-*, which libFuzzer names in its last lines; run
# FUZZER on that file alone to see it again.
set -euo pipefail
fuzzer=$1 seconds=$2 work=$3 seeds=$4
shift 4
mkdir -p "$work/corpus"
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
  -artifact_prefix="$work/" -print_final_stats=1 "$@" "$work/corpus" "$seeds"
