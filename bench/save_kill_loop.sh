#!/usr/bin/env bash
# Saves killed at random moments on a slow disk, counting the settings files they leave that
# are neither the whole old state nor the whole new one. A kill part way through a save must
# leave one of the two: a file that mixes them holds two runs at once. Not part of CI.
#
# Each round saves the other of two windows that differ in every key, over a file that also
# holds lines and a section added by hand, with every flush slowed (the tests' slow disk),
# and kills the writer with SIGKILL at a moment drawn evenly from the time an unkilled save
# takes. The writer first removes what killed saves left, as the program's start does.
#
#   bash bench/save_kill_loop.sh [BUILD]    # default build/bench (cmake --preset bench), whose
#                                           # settings_writer and bench_slow_fsync it builds
#
# Environment: KILLS (300), DELAY_MS (each flush's delay, 20). Prints each torn file, then
# "torn: T of N kills (K during a save)".
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
kills=${KILLS:-300}
delay=${DELAY_MS:-20}
if [ -z "${1:-}" ]; then
  TARVOLA_JOBS=${TARVOLA_JOBS:-${JOBS:-}} source "$root/scripts/jobs.sh"
  cmake --preset bench -S "$root" >/dev/null
  cmake --build "$build" -j "$jobs" --target settings_writer bench_slow_fsync >/dev/null
fi
writer=$build/bench/save_kill/settings_writer
shim=$build/bench/save_kill/libbench_slow_fsync.so
[ -x "$writer" ] && [ -f "$shim" ] || { echo "no settings_writer or slow disk in $build" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvola-save-kill.XXXXXX")
trap 'rm -rf "$work"' EXIT
hand=$'; kept by hand\r\n[Form]\r\nMine=1\r\n\r\n[Other]\r\nx=y\r\n'
file=$work/Tarvola.INI

# The two whole states, each saved alone over the hand-made file.
for which in 0 1; do
  printf '%s' "$hand" >"$work/whole$which"
  "$writer" "$work/whole$which" "$which"
done
cmp -s "$work/whole0" "$work/whole1" && { echo "the two states are the same" >&2; exit 1; }

# Through env, so that the process started in the background is the writer itself.
slow() { env LD_PRELOAD="$shim" TARVOLA_FSYNC_DELAY_MS="$delay" "$writer" "$@"; }
now_ms() { date +%s%3N; }

# How long an unkilled slowed save takes, the longest of five.
cp "$work/whole0" "$file"
span=1
for which in 1 0 1 0 1; do
  start=$(now_ms)
  slow "$file" "$which"
  took=$(($(now_ms) - start))
  [ "$took" -gt "$span" ] && span=$took
done
cp "$work/whole0" "$file"
current=0
echo "saves of $span ms at most with every flush $delay ms slower; $kills kills"

torn=0 during=0
for round in $(seq "$kills"); do
  next=$((1 - current))
  env LD_PRELOAD="$shim" TARVOLA_FSYNC_DELAY_MS="$delay" "$writer" "$file" "$next" 2>/dev/null &
  pid=$!
  ms=$((RANDOM % span))
  sleep "$((ms / 1000)).$(printf '%03d' $((ms % 1000)))"
  if kill -KILL "$pid" 2>/dev/null; then :; fi
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 137 ] && during=$((during + 1))
  if cmp -s "$file" "$work/whole$next"; then
    current=$next
  elif ! cmp -s "$file" "$work/whole$current"; then
    torn=$((torn + 1))
    echo "round $round: torn file, from state $current to $next:"
    diff <(tr -d '\r' <"$work/whole$current") <(tr -d '\r' <"$file") | sed 's/^/    /' || true
    cp "$work/whole$current" "$file"  # start the next round from a whole state again
  fi
done
echo "torn: $torn of $kills kills ($during during a save)"
[ "$torn" -eq 0 ]
