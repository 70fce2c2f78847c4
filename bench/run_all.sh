#!/usr/bin/env bash
# Every benchmark in one command: builds the bench preset, runs each Google Benchmark harness
# (each prints its ratios against its baseline, measured in the same run), then the start-up and
# memory comparison against the bare form in a private X server.
#
#   bash bench/run_all.sh            # RUNS, SETTLE_MS, WM as for bench/run_startup.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
TARVOLA_JOBS=${TARVOLA_JOBS:-${JOBS:-}} source scripts/jobs.sh
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs"

build=$root/build/bench
status=0
for bench in "$build"/bench/*_bench; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  # The window's harnesses need no screen.
  QT_QPA_PLATFORM=offscreen "$bench" || status=1
done

echo "== start-up and memory"
bash "$root/bench/run_startup.sh" "$build" || status=1
exit $status
