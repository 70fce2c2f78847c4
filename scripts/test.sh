#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test
# through CTest: the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, the
# fuzz targets for a bounded time, clang-tidy, then the release build with its benchmarks
# compiled and every test but the real-X-server ones again. Those run once, in the sanitized
# build: it is optimised too (-O2), and only there does a memory fault of the running program
# show. Last, the Debian package is built, installed, started and removed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
jobs=$(nproc)

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan

# Every libFuzzer target for a bounded time (FUZZ_SECONDS, 30 s by default); any finding fails.
bash scripts/fuzz.sh

# clang-tidy with the checks of .clang-tidy over the whole tree; any finding fails.
bash scripts/tidy.sh

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci --label-exclude e2e

# core/ and settings/ with their tests built for Windows (mingw-w64) and run under wine.
bash scripts/windows.sh

# ---- The Debian package as a user gets it: built from the install rules, checked by lintian,
# installed with apt-get, started as an ordinary user in a real X server, closed, removed.
bash tests/package/round_trip.sh "$(bash scripts/package.sh)"
