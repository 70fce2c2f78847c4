#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) and runs each for a bounded time on a copy
# of its seed corpus, so the corpus in the repository never grows. Any finding (a crash, a
# failed check, a leak, a timeout, undefined behaviour) fails the run; its input is kept in
# build/fuzz/findings/<target>/ to replay with: build/fuzz/fuzz/<target> <file>.
#
#   FUZZ_SECONDS=30 bash scripts/fuzz.sh            every target, 30 s each (the default)
#   FUZZ_SECONDS=5 bash scripts/fuzz.sh strtoint    only the named targets
#
# Prints the number of inputs each target ran (libFuzzer's stat::number_of_executed_units).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}
source scripts/jobs.sh

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

# The longest input worth trying: a little above the longest text each reading can make
# something of (a Roman numeral, an integer with blanks and prefix, a byte and a double).
max_len() {
  case "$1" in
    roman) echo 32 ;;
    strtoint) echo 64 ;;
    formatfloat) echo 9 ;;
    strtofloat) echo 4096 ;;
    ini) echo 4096 ;;
    *) echo 4096 ;;
  esac
}

if [ $# -gt 0 ]; then
  names=("$@")
else
  names=()
  for source in fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    names+=("$name")
  done
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

failed=0
summary=()
for name in "${names[@]}"; do
  target=${name}_fuzz
  binary=build/fuzz/fuzz/$target
  [ -x "$binary" ] || { echo "no fuzz target $target" >&2; exit 2; }
  corpus=$work/$name
  mkdir -p "$corpus"
  [ -d "fuzz/corpus/$name" ] && cp -R "fuzz/corpus/$name/." "$corpus/"
  findings=build/fuzz/findings/$target
  rm -rf "$findings"
  mkdir -p "$findings"
  options=(-max_total_time="$seconds" -max_len="$(max_len "$name")" -timeout=10
           -print_final_stats=1 -artifact_prefix="$findings/")
  [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")

  echo "== $target: ${seconds} s"
  log=$work/$target.log
  status=0
  "$binary" "${options[@]}" "$corpus" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ "$status" -eq 0 ] && ! ls -A "$findings" | grep -q .; then
    result=ok
    rmdir "$findings"
  else
    result="FAILED (exit $status)"
    failed=1
    tail -n 40 "$log" >&2
  fi
  summary+=("$(printf '%-18s %14s  %s' "$target" "${runs:-?}" "$result")")
done

echo
printf '%-18s %14s  %s\n' target executions result
printf '%s\n' "${summary[@]}"
exit "$failed"
