#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest: the release
# build with its benchmarks compiled, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
jobs=$(nproc)

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan

# Every libFuzzer target for a bounded time (FUZZ_SECONDS, 30 s by default); any finding fails.
bash scripts/fuzz.sh

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci
