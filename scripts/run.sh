#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
source scripts/jobs.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
exec ./build/release/Tarvola
