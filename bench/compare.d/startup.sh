#!/usr/bin/env bash
# Start-up to the first menu of the whole process, headless, in the release build.
# Called by bench/compare with the build folder as $1.
set -euo pipefail
build=$1
read -r time_part mem_part < <("$build/bench/rechnika_process_stats" 31 "$build/src/rechnika" --headless)
echo "startup/first-menu: ours ${time_part#median_ms=} ms"
echo "startup/peak-memory: ours $(awk -v kb="${mem_part#peak_kb=}" 'BEGIN { printf "%.2f", kb / 1024 }') MB"
