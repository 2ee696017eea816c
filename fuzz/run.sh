#!/usr/bin/env bash
# Fuzzes loading a saved game for a given time: run.sh <build-fuzz folder> <seconds>.
# Seeds are the committed sample saves; what the fuzzer learns stays in the build folder.
# Ends with an error and the input in <folder>/artifacts/ if any input crashes, hangs,
# leaks or trips a sanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-fuzz}
seconds=${2:-60}
mkdir -p "$build/corpus" "$build/artifacts"
log="$build/fuzz.log"
export LSAN_OPTIONS="suppressions=$here/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
"$build/fuzz/load_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -dict="$here/fuzz/save.dict" -artifact_prefix="$build/artifacts/" \
    "$build/corpus" "$here/tests/save/samples" >"$log" 2>&1 || status=$?
runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
if [ "$status" -ne 0 ]; then
    tail -60 "$log"
    echo "fuzz: FAILED after ${runs:-?} executions; the input is in $build/artifacts/" >&2
    exit "$status"
fi
echo "fuzz: ${runs} executions in ${seconds} s, corpus $(ls "$build/corpus" | wc -l) files, no crash, hang, leak or sanitizer report"
