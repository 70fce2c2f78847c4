#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over core/, settings/, ui/, bench/ and fuzz/,
# from the compile commands of a dev configuration (with the benchmarks) and, when clang is
# there, of the fuzz configuration. Builds only the Qt code generators' output (moc), which
# sources that include their own .moc need.
# Fails when clang-tidy reports anything.
#
#   bash scripts/tidy.sh                 the whole tree
#   bash scripts/tidy.sh 'core/roman'    only the sources whose path matches the pattern
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
filter=${1:-}
tidy=$(command -v run-clang-tidy-14 || command -v run-clang-tidy)
out=$(mktemp)
trap 'rm -f "$out"' EXIT

cmake --preset dev -B build/tidy -DTARVOLA_BUILD_BENCH=ON >/dev/null
autogen=$(cmake --build build/tidy --target help | grep -o -E '[A-Za-z0-9_]+_autogen\b' | sort -u)
# shellcheck disable=SC2086
[ -n "$autogen" ] && cmake --build build/tidy -j "$jobs" --target $autogen >/dev/null
status=0
"$tidy" -quiet -j "$jobs" -p build/tidy \
  "$PWD/(core|settings|ui|bench)/.*(${filter}).*\.cpp\$" 2>/dev/null >>"$out" || status=1

if command -v clang++ >/dev/null; then
  cmake --preset fuzz -B build/tidy-fuzz >/dev/null
  # A pattern that names no fuzz target leaves nothing to check here.
  if ls fuzz/*.cpp | grep -q -E "(${filter})"; then
    "$tidy" -quiet -j "$jobs" -p build/tidy-fuzz "$PWD/fuzz/.*(${filter}).*\.cpp\$" \
      2>/dev/null >>"$out" || status=1
  fi
fi

if [ "$status" -ne 0 ] || grep -q -E '(warning|error):' "$out"; then
  grep -v '^clang-tidy' "$out"
  exit 1
fi
echo "clang-tidy: clean"
