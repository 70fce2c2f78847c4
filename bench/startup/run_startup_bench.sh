#!/usr/bin/env bash
# Start-up to the mapped window and resident memory then: Tarvola against a bare Qt form,
# alternating in the same run, in an X server of its own without a window manager.
#   bash bench/startup/run_startup_bench.sh BUILD_DIR [RUNS]      (BUILD_DIR: e.g. build/bench)
set -euo pipefail
build=$(readlink -f "$1")
runs=${2:-15}
work=$(mktemp -d)
xvfb=""
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
# The program's own folder, so that its settings file lands there.
cp "$build/Tarvola" "$work/Tarvola"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
cd "$work"
# One warm-up run each, so that both find the libraries and fonts in the page cache.
"$build/bench/startup/startup_probe" 1 "$work/Tarvola" "$build/bench/startup/bare_form" >/dev/null
"$build/bench/startup/startup_probe" "$runs" "$work/Tarvola" "$build/bench/startup/bare_form"
