#!/usr/bin/env bash
# Installs what is missing and runs every check, the independent ones side by side:
#   format      every C++ line in the layout of .clang-format
#   sanitized   the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, the
#               real-X-server tests included, under the users' own locale (ru_RU.UTF-8); the
#               program is optimised there too (-O2), and only there does a memory fault of
#               the running program show
#   release     the release build with its benchmarks compiled, every test but the
#               real-X-server ones again, under C.UTF-8; then the Debian package, built by
#               dpkg-buildpackage from a copy of the same files (its tests left to this
#               pass), checked with its source package and debug symbols, built again to
#               the same bytes, installed, started as a user and removed
#   minimal     that package in a fresh Debian 12 without recommends (the system made from
#               the mirror while the builds run, then cached)
#   trixie      on Debian 12, the same tree in a cached Debian 13 system: the layout check,
#               the release build with its tests (the real-X-server ones too), its package
#               checked, installed, run and removed there and in a fresh minimal Debian 13
#               (tests/package/trixie_pass.sh)
#   fuzz        every libFuzzer target for a bounded time (FUZZ_SECONDS, 30 s by default)
#   tidy        clang-tidy with the checks of .clang-tidy, with the sanitized, release and
#               fuzz presets' compile options (scripts/tidy.sh)
#   windows     core/ and settings/ with their tests built with mingw-w64, run under wine
# Builds and tests use scripts/jobs.sh's count (TARVOLA_JOBS=2 for two). The steps and what
# each needs are in scripts/steps.mk; each step's output goes to build/logs/<step>.log and is
# shown at the end; any failed step fails the run. The closing lines are the two test passes'
# own.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
source scripts/jobs.sh
bash scripts/format.sh --check

# The steps side by side (scripts/steps.mk). make runs in a process group of its own, which a
# run stopped from outside (a time limit, a kill, Ctrl+C) ends whole: the steps' processes
# would otherwise go on without it.
logs=build/logs
rm -rf "$logs"
mkdir -p "$logs"
started=$(date +%s)
setsid make -f scripts/steps.mk -j -k LOGS="$logs" JOBS="$jobs" T0="$started" all \
  >"$logs/make.log" 2>&1 </dev/null &
steps=$!
trap 'kill -TERM -- "-$steps" 2>/dev/null; exit 129' HUP
trap 'kill -TERM -- "-$steps" 2>/dev/null; exit 130' INT
trap 'kill -TERM -- "-$steps" 2>/dev/null; exit 143' TERM
wait "$steps" || true
trap - HUP INT TERM

# The table of steps, then each one's log; the test passes last, so their closing lines end
# the run. A step that did not run (a step it needs failed) has no status.
order=(configure_asan configure_ci configure_fuzz sanitized_build release_build fuzz_build fuzz
  tidy tidy_bench windows package minimal_prepare minimal trixie sanitized_tests release_tests)
failed=()
table=()
for name in "${order[@]}"; do
  state=passed
  if [ ! -e "$logs/$name.status" ]; then
    state="not run"
    failed+=("$name")
  elif [ "$(cat "$logs/$name.status")" != 0 ]; then
    state="FAILED (exit $(cat "$logs/$name.status"))"
    failed+=("$name")
  fi
  cpu=$(awk '{ printf "%.0f", $1 + $2 }' "$logs/$name.times" 2>/dev/null || echo -)
  table+=("$(printf '%-16s %5s s %5s s %6s s  %s' "$name" "$(cat "$logs/$name.start" 2>/dev/null ||
    echo -)" "$(cat "$logs/$name.end" 2>/dev/null || echo -)" "${cpu:--}" "$state")")
done
echo "======== steps: start, end (seconds into the run), processor time, result"
printf '%s\n' "${table[@]}"
echo "total: $(($(date +%s) - started)) s"
for name in "${order[@]}"; do
  echo
  echo "======== $name"
  cat "$logs/$name.log" 2>/dev/null || echo "not run: a step it needs failed"
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo
  echo "FAILED: ${failed[*]}"
  exit 1
fi
