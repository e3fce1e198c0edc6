#!/usr/bin/env bash
# Builds the fuzz targets (clang with libFuzzer, AddressSanitizer and UBSan) and runs each from its committed corpus
# for a while; a crash, a sanitizer report, a leak or a hang fails it, and the input that did it is kept in
# build/fuzz/findings/. New inputs found on the way go to a scratch folder, so the corpus stays as committed.
#   scripts/fuzz.sh [SECONDS]   (each target's run; 60 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
findings=build/fuzz/findings
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
for target in http_head service_body; do
    mkdir -p "$scratch/$target"
    log=build/fuzz/$target.log
    if build/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/$target-" "$scratch/$target" "tests/backend/fuzz/corpus/$target" >"$log" 2>&1; then
        echo "fuzz_$target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs, no finding"
    else
        echo "fuzz_$target failed; its log is $log:" >&2
        tail -n 40 "$log" >&2
        failed=1
    fi
done
exit "$failed"
