#!/usr/bin/env bash
# Builds the Debian package build/package/tarvola_1.01-1_amd64.deb from the program's install
# rules (the `package` preset: a release build with Debian's hardening flags) and prints its
# path. Install it with: sudo apt-get install ./build/package/tarvola_1.01-1_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --package >&2
source scripts/jobs.sh
cmake --preset package >/dev/null
cmake --build --preset package -j "$jobs" >&2
cpack --preset package >&2
ls build/package/tarvola_*.deb
