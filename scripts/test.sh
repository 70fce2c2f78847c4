#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test
# through CTest: the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, the
# fuzz targets for a bounded time, clang-tidy, then the release build with its benchmarks
# compiled and every test but the real-X-server ones again. Those run once, in the sanitized
# build: it is optimised too (-O2), and only there does a memory fault of the running program
# show. Last, the Debian package is built, installed, started and removed, on this machine and
# in a fresh Debian 12 (made from the mirror while the builds run), and built again to compare.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
jobs=$(nproc)
# The fresh Debian 12 for the package's minimal round trip, made (once, then cached) from the
# mirror while the builds run; it waits for nothing and prints only when it fails.
bash tests/package/minimal_system.sh --prepare >/dev/null &
minimal_system=$!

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

# ---- The Debian package as a user gets it: built from the install rules, checked by lintian,
# installed with apt-get, started as an ordinary user in a real X server, closed, removed; in
# the fresh Debian 12 without recommends; and built a second time to the same bytes.
deb=$(bash scripts/package.sh)
wait "$minimal_system"
bash tests/package/minimal_system.sh "$deb"
bash tests/package/reproducible.sh "$deb"
bash tests/package/round_trip.sh "$deb"
