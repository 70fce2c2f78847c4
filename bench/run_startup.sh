#!/usr/bin/env bash
# Start-up time to the mapped window and resident memory of Tarvola against the bare Qt form
# with the same nine tabs, in a private Xvfb (with openbox, as on a desktop, when installed).
#
#   bash bench/run_startup.sh [BUILD_DIR]          # default: build/bench
#
# Environment: RUNS (20 each), SETTLE_MS (200), WM (openbox | none), PROGRAM (BUILD_DIR/Tarvola),
# TITLE ("Перевод величин"), PROBE_ARGS (more options for startup_probe, e.g. --raw).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/bench}
build=$(cd "$build" && pwd)
probe=$build/bench/startup/startup_probe
baseline=$build/bench/startup/bare_form
program=${PROGRAM:-$build/Tarvola}
title=${TITLE:-Перевод величин}
runs=${RUNS:-20}
settle=${SETTLE_MS:-200}
wm=${WM:-openbox}

for f in "$probe" "$baseline" "$program"; do
  [ -x "$f" ] || { echo "missing $f (build the bench preset first)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/deps.sh)" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  # Only what still runs: the number of a process that has ended may be another's by now.
  local running
  running=" $(jobs -rp | tr '\n' ' ') "
  for pid in "${pids[@]}"; do
    if [[ "$running" == *" $pid "* ]]; then kill "$pid" 2>/dev/null || true; fi
  done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes the display number it took once it accepts connections.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")

if [ "$wm" = openbox ] && command -v openbox >/dev/null; then
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  # Ready once it names itself on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
fi

# A desktop has a session bus, which Qt looks for at start-up; without one, each program would
# spawn its own through dbus-launch and time that too. Give the private server a bus of its own.
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
if command -v dbus-daemon >/dev/null; then
  dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$work/bus" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 100); do
    [ -s "$work/bus" ] && break
    sleep 0.05
  done
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
  export DBUS_SESSION_BUS_ADDRESS
fi
export QT_QPA_PLATFORM=xcb

# shellcheck disable=SC2086
"$probe" --runs "$runs" --settle "$settle" ${PROBE_ARGS:-} \
  "$title" "$program" "Bare form" "$baseline"
