#!/usr/bin/env bash
# The layers without Qt (core/, settings/) and their tests, built for 64-bit Windows with
# mingw-w64 and run under wine: the settings file's replacement, size limit and hidden
# mark through Windows' own file calls. Each test program is one CTest test, labelled with its
# layer and "windows". The wine prefix is the build tree's own (build/windows/wine), made on
# the first run; its server is ended afterwards.
#   bash scripts/windows.sh                     configure, build, test
#   ctest --preset windows -R settings_inifile  one test program again
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh

prefix="$PWD/build/windows/wine"
# wine's first start takes a while, mostly waiting: the prefix is made while the build runs.
bash tests/support/wine.sh "$prefix" &
boot=$!
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
wait "$boot" || true  # a prefix that could not be made is reported by the first test
status=0
ctest --preset windows -j "$jobs" || status=$?
WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
exit "$status"
