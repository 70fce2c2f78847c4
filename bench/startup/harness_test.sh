#!/usr/bin/env bash
# The start-up harness as a test: it must end with exit code 0 and print the complete table,
# the ratio of the program against the bare form included. The figures are not judged (the
# machines are shared and noisy).
#   bash bench/startup/harness_test.sh BUILD_DIR
set -euo pipefail
rc=0
out=$(bash "$(dirname "$0")/../run_startup.sh" "$1" 2>&1) || rc=$?
echo "$out"
[ "$rc" -eq 0 ] || { echo "FAIL: the harness ended with exit code $rc" >&2; exit 1; }
grep -q -E 'Tarvola / bare_form +[0-9.]+x' <<<"$out" ||
  { echo "FAIL: no ratio of Tarvola against the bare form in the table" >&2; exit 1; }
