#!/usr/bin/env bash
# A free window started and closed again and again on a loaded machine, counting the closes
# whose saved bounds differ from the frame shown: while openbox reparents a window its frame
# is briefly 1 x 1, and bounds read from it then would be saved as Width=1 Height=1. An idle
# machine almost never shows the race, so this is a loop rather than a test; not part of CI.
# A close counts as failed when the saved bounds are not those of the frame shown.
#
#   bash bench/bounds_load.sh [PROGRAM]        # default: build/dev/Tarvola
#
# Environment: RUNS (200), CPUS ("0,1", a taskset list), LOAD (3 busy processes per CPU in
# CPUS), WIDTH (the file's width, 1), CLOSE (the key that closes it: Escape, or alt+F4 for
# the window manager's close, as the title bar's button does). The program, its X server and openbox run on CPUS with
# the load. Prints one line per failed close and then "failures: F of N closes".
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
exe=$(readlink -f "${1:-$here/../build/dev/Tarvola}")
runs=${RUNS:-200}
cpus=${CPUS:-0,1}
count=$(taskset -c "$cpus" nproc)
load=${LOAD:-$((3 * count))}
width=${WIDTH:-1}
[ -x "$exe" ] || { echo "no program at $exe (build the dev preset first)" >&2; exit 1; }
taskset -pc "$cpus" $$ >/dev/null
source "$here/../tests/e2e/lib/x_session.sh"

for _ in $(seq "$load"); do
  bash -c 'while :; do :; done' &
  pids+=($!)
done
start_xvfb
start_openbox || fail "openbox is not installed"
ini=$work/app/Tarvola.INI
mkdir -p "$work/app"

echo "free window, Width=$width, under load: $load busy processes on CPUs $cpus, $runs closes"
failures=0
for run in $(seq "$runs"); do
  printf '%s\r\n' "[Form]" "align=2" "FormStyle=0" "Left=100" "Top=100" "Width=$width" \
    "Height=129" >"$ini"
  start_tarvola
  wait_for xprop_has -root _NET_CLIENT_LIST "${win#0x}" || fail "run $run: not managed"
  shown=$(frame_of "$win")
  focus_window
  close_and_wait "${CLOSE:-Escape}"
  saved=$(for k in Left Top Width Height; do sed -n "s/^$k=\([-0-9]*\)\r$/\1/p" "$ini"; done |
    tr '\n' ' ')
  read -r _ _ w h <<<"$saved"
  if [ "$w" -lt 100 ] || [ "$h" -lt 40 ] || [ "$saved" != "$shown " ]; then
    failures=$((failures + 1))
    echo "run $run: shown at $shown, saved $saved"
  fi
done
echo "failures: $failures of $runs closes"
[ "$failures" -eq 0 ] || { x_failed=1; exit 1; }  # counted above: no screen dump
