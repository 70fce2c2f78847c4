#!/usr/bin/env bash
# Builds the Debian package build/package/tarvola_1.01-1_amd64.deb from the program's install
# rules (the `package` preset: a release build with Debian's hardening flags) and prints its
# path. Install it with: sudo apt-get install ./build/package/tarvola_1.01-1_amd64.deb
#   bash scripts/package.sh ci    the same package from the ci tree (the package preset with
#                                 the tests beside it), without compiling the program again
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-package}
bash scripts/deps.sh --package >&2
source scripts/jobs.sh
[ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs" >&2
rm -f "build/$preset"/tarvola_*.deb
cpack --preset "$preset" >&2
ls "build/$preset"/tarvola_*.deb
