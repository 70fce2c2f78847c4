#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over core/, settings/, ui/, bench/ and fuzz/.
# Fails when clang-tidy reports anything.
#
#   bash scripts/tidy.sh                 the whole tree, from trees of its own: a dev
#                                        configuration with the benchmarks (only its Qt code
#                                        generators' output is built, which sources that
#                                        include their own .moc need) and, when clang is
#                                        there, the fuzz configuration
#   bash scripts/tidy.sh 'core/roman'    only the sources whose path matches the pattern
#   bash scripts/tidy.sh --from build/asan core,settings,ui --from build/fuzz fuzz [PATTERN]
#                                        the named folders from trees already built (as
#                                        scripts/test.sh does), so nothing is configured again
#
# The compile commands are read without the precompiled header, which is GCC's and no use to
# clang. The sources that share a command line are checked several at a time (scripts/
# tidy_units.py): clang-tidy's time goes to the Qt headers each source includes.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
trees=()
folders=()
while [ "${1:-}" = --from ]; do
  trees+=("$2")
  folders+=("$3")
  shift 3
done
filter=${1:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ "${#trees[@]}" -eq 0 ]; then
  cmake --preset dev -B build/tidy -DTARVOLA_BUILD_BENCH=ON >/dev/null
  autogen=$(cmake --build build/tidy --target help | grep -o -E '[A-Za-z0-9_]+_autogen\b' | sort -u)
  # shellcheck disable=SC2086
  [ -n "$autogen" ] && cmake --build build/tidy -j "$jobs" --target $autogen >/dev/null
  trees+=(build/tidy)
  folders+=(core,settings,ui,bench)
  if command -v clang++ >/dev/null; then
    cmake --preset fuzz -B build/tidy-fuzz >/dev/null
    trees+=(build/tidy-fuzz)
    folders+=(fuzz)
  fi
fi

status=0
for i in "${!trees[@]}"; do
  tree=${trees[i]}
  [ -f "$tree/compile_commands.json" ] || { echo "no $tree/compile_commands.json" >&2; exit 2; }
  dir=$work/$i
  mkdir -p "$dir"
  python3 - "$tree/compile_commands.json" "$dir/compile_commands.json" <<'EOF'
import json, re, sys
entries = json.load(open(sys.argv[1]))
for entry in entries:
    entry["command"] = re.sub(r" -Winvalid-pch| -include \S*cmake_pch\.hxx", "", entry["command"])
json.dump(entries, open(sys.argv[2], "w"))
EOF
  pattern="$PWD/(${folders[i]//,/|})/.*(${filter}).*\.cpp\$"
  # A pattern that names no source here leaves nothing to check in this tree.
  if git ls-files '*.cpp' | grep -q -E "^(${folders[i]//,/|})/.*(${filter}).*\.cpp\$"; then
    python3 scripts/tidy_units.py "$tidy" "$PWD/.clang-tidy" "$dir" "$pattern" "$jobs" >>"$work/out" \
      2>>"$work/counts" || status=1
  fi
done

if [ "$status" -ne 0 ] || grep -q -E '(warning|error):' "$work/out" 2>/dev/null; then
  cat "$work/out" "$work/counts" 2>/dev/null
  exit 1
fi
checked=$(awk '/^clang-tidy sources:/ {n += $3} END {print n + 0}' "$work/counts" 2>/dev/null || true)
echo "clang-tidy: clean (${checked:-0} sources)"
