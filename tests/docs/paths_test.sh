#!/usr/bin/env bash
# Every file or folder of the source that the README and docs/ name is there: a page that
# sends its reader to a script, a harness or a folder that was renamed or removed promises a
# command that no longer exists. Names with a placeholder in them (page_<name>.cpp,
# bench/*_bench, fuzz/…) stand for several and are not looked up.
#   bash tests/docs/paths_test.sh [SOURCE_DIR]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
cd "$root"
folders='core|settings|ui|scripts|bench|tests|docs|packaging|resources|cmake|fuzz|\.ci'
missing=0
checked=0
for page in README.md docs/*.md; do
  while read -r path; do
    case $path in *'<'* | *'*'* | *…*) continue ;; esac
    checked=$((checked + 1))
    [ -e "$path" ] || { echo "FAIL: $page names $path, which the source does not hold" >&2; missing=1; }
  done < <(grep -ohP "(?<![\w/.~\$-])(\./)?($folders)/[\w./<>*…-]*" "$page" |
    sed -E 's#^\./##; s#[.,]+$##' | sort -u)
done
[ "$checked" -gt 0 ] || { echo "FAIL: no path found in the pages" >&2; exit 1; }
[ "$missing" -eq 0 ] || exit 1
echo "PASS: $checked paths named by the README and docs/ are in the source"
