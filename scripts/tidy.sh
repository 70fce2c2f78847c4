#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy through Debian's run-clang-tidy over the
# sources of core/, settings/, ui/, bench/ and fuzz/. Fails when clang-tidy reports anything.
#
#   bash scripts/tidy.sh                     everything: core, settings and ui as the dev
#                                            preset compiles them, bench as the bench preset
#                                            does, fuzz as the fuzz preset does (with clang)
#   bash scripts/tidy.sh 'core/roman'        only the sources whose path matches the pattern,
#                                            each on its own
#   bash scripts/tidy.sh --preset asan core,settings,ui --preset fuzz fuzz [PATTERN]
#                                            the named folders as those presets compile them
#
# Each preset is configured again in build/tidy-PRESET as a CMake unity build (sources of one
# target eight to a unit, without the precompiled headers, which are GCC's): nearly all of
# clang-tidy's time goes to the Qt headers a source includes, and a unit reads them once for
# all its sources. Only the Qt code generators' output is built there.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
presets=()
folders=()
while [ "${1:-}" = --preset ]; do
  presets+=("$2")
  folders+=("$3")
  shift 2 && shift
done
filter=${1:-}
if [ "${#presets[@]}" -eq 0 ]; then
  presets=(dev bench)
  folders=(core,settings,ui bench)
  if command -v clang++ >/dev/null; then
    presets+=(fuzz)
    folders+=(fuzz)
  fi
fi

out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
for i in "${!presets[@]}"; do
  preset=${presets[i]}
  dirs=${folders[i]//,/|}
  # A pattern that names no source of these folders leaves nothing to check in this tree.
  git ls-files '*.cpp' | grep -q -E "^($dirs)/.*(${filter}).*\.cpp\$" || continue
  tree=build/tidy-$preset
  # With a pattern, its sources one by one: a unit holds others beside them.
  unity=ON
  selected="^$PWD/$tree/($dirs)/.*/Unity/unity_[0-9]+_cxx\.cxx\$"
  if [ -n "$filter" ]; then
    unity=OFF
    selected="^$PWD/($dirs)/.*(${filter}).*\.cpp\$"
  fi
  cmake --preset "$preset" -B "$tree" -DTARVOLA_BUILD_TESTS=OFF -DCMAKE_AUTOGEN_ORIGIN_DEPENDS=OFF -DCMAKE_UNITY_BUILD=$unity \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DCMAKE_PROJECT_INCLUDE="$PWD/cmake/tidy_units.cmake" \
    >/dev/null
  autogen=$(cmake --build "$tree" --target help | { grep -o -E '[A-Za-z0-9_]+_autogen\b' || true; } | sort -u)
  # shellcheck disable=SC2086
  [ -z "$autogen" ] || cmake --build "$tree" -j "$jobs" --target $autogen >/dev/null
  # A unit's own sources are included files to clang-tidy: the header filter takes them in
  # with the project's headers (also as a layer's include root in the tree reaches them),
  # and leaves out what the generators wrote into the tree.
  run-clang-tidy -quiet -j "$jobs" -p "$tree" \
    -header-filter="^$PWD/($tree/layers/[a-z]+/)?(core|settings|ui|bench|fuzz)/.*\.(h|cpp)\$" \
    "$selected" >>"$out" 2>/dev/null || status=1
done

if [ "$status" -ne 0 ] || grep -q -E '(warning|error):' "$out"; then
  # run-clang-tidy colours clang-tidy's output whatever it is written to.
  sed 's/\x1b\[[0-9;]*m//g' "$out"
  exit 1
fi
echo "clang-tidy: clean"
