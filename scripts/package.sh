#!/usr/bin/env bash
# Builds the Debian package build/package/tarvola_1.01-1_amd64.deb from the program's install
# rules (the `package` preset: a release build with Debian's hardening flags) and prints its
# path. Install it with: sudo apt-get install ./build/package/tarvola_1.01-1_amd64.deb
#   bash scripts/package.sh ci            the same package from the ci tree (the package preset
#                                         with the tests beside it), without compiling the
#                                         program again
#   bash scripts/package.sh PRESET FOLDER the package goes to FOLDER instead of build/PRESET
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-package}
out=${2:-build/$preset}
bash scripts/deps.sh --package >&2
source scripts/jobs.sh
# Every time in the package (its archives' members, the times Qt's resource compiler keeps of
# each file) is the last commit's, so two builds of one commit give the same bytes wherever
# they are made. A caller's own SOURCE_DATE_EPOCH wins; a tree without its history takes the
# changelog's time.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) ||
    SOURCE_DATE_EPOCH=$(stat -c %Y packaging/changelog.Debian)
fi
export SOURCE_DATE_EPOCH
[ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs" >&2
mkdir -p "$out"
rm -f "$out"/tarvola_*.deb
cpack --preset "$preset" -B "$(realpath -m "$out")" >&2
ls "$out"/tarvola_*.deb
