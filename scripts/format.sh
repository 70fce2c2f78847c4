#!/usr/bin/env bash
# The C++ sources in the layout of .clang-format.
#   bash scripts/format.sh           reformats every tracked .cpp and .h in place
#   bash scripts/format.sh --check   changes nothing; lists each line out of layout and fails
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format) ||
  { echo "clang-format is not installed (scripts/deps.sh --test)" >&2; exit 1; }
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
