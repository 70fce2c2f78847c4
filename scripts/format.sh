#!/usr/bin/env bash
# The C++ sources in the layout of .clang-format.
#   bash scripts/format.sh           reformats every tracked .cpp and .h in place
#   bash scripts/format.sh --check   changes nothing; lists each line out of layout and fails
set -euo pipefail
cd "$(dirname "$0")/.."
# One version on Debian 12 and 13 alike (both carry clang-format 19.1): formatters of two
# versions lay out some lines differently, and the check must give one verdict everywhere.
format=$(command -v clang-format-19) ||
  { echo "clang-format-19 is not installed (scripts/deps.sh --test)" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
case "${1:-}" in
  --check)
    # --dry-run -Werror reports every line clang-format would change, and then fails.
    if ! "$format" --dry-run -Werror "${files[@]}"; then
      echo "format: lines out of layout; bash scripts/format.sh reformats them" >&2
      exit 1
    fi
    echo "format: ${#files[@]} files in layout"
    ;;
  "") "$format" -i "${files[@]}" ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
