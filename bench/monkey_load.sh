#!/usr/bin/env bash
# The monkey test (tests/e2e/monkey_test.py) run again and again on a loaded machine, counting
# the runs that fail: races between the program and the window manager that an idle machine
# hides (a window replaced for a new style, a box that takes the focus late) show up here.
# Not part of CI: a loaded run takes minutes and proves nothing about speed.
#
# The load is made where it bites without slowing the whole shared machine: the test, its X
# server, window manager and accessibility bus, and LOAD busy processes are all held to the
# CPUs in CPUS, so the program gets a share of them as it would on a machine whose load is
# LOAD / (number of CPUS) + 1 per processor.
#
#   bash bench/monkey_load.sh [PROGRAM]        # default: build/dev/Tarvola
#
# Environment: RUNS (20), CPUS ("0,1", a taskset list), LOAD (2 per CPU in CPUS),
# SEED_BASE (1100: run n uses the monkey's seed SEED_BASE + n, so every run sends other events),
# KEEP (a folder for the failed runs' output).
# Prints one line per run and then "failures: F of N runs".
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$(readlink -f "${1:-$here/../build/dev/Tarvola}")
runs=${RUNS:-20}
cpus=${CPUS:-0,1}
count=$(taskset -c "$cpus" nproc)
load=${LOAD:-$((2 * count))}
[ -x "$program" ] || { echo "no program at $program (build the dev preset first)" >&2; exit 1; }
command -v taskset >/dev/null || { echo "taskset (util-linux) is missing" >&2; exit 1; }

workers=()
cleanup() {
  local pid
  for pid in "${workers[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${workers[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT
for _ in $(seq "$load"); do
  taskset -c "$cpus" bash -c 'while :; do :; done' &
  workers+=($!)
done

echo "monkey under load: $load busy processes on CPUs $cpus, $runs runs of $program"
failures=0
for run in $(seq "$runs"); do
  log=$(mktemp)
  start=$SECONDS
  status=0
  MONKEY_SEED=$((${SEED_BASE:-1100} + run)) taskset -c "$cpus" \
    /usr/bin/python3 -B "$here/../tests/e2e/monkey_test.py" "$program" >"$log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    echo "run $run: passed ($((SECONDS - start)) s)"
  else
    failures=$((failures + 1))
    echo "run $run: FAILED with status $status ($((SECONDS - start)) s): $(grep -m1 '^FAIL' "$log" || tail -n 1 "$log")"
    if [ -n "${KEEP:-}" ]; then mkdir -p "$KEEP"; cp "$log" "$KEEP/run-$run.log"; fi
  fi
  rm -f "$log"
done
echo "failures: $failures of $runs runs"
[ "$failures" -eq 0 ]
