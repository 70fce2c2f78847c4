#!/usr/bin/env bash
# Two builds of one commit give the same package, byte for byte. The second build reuses the
# first one's tree with every packaged source file given a new time, so what a build keeps of
# its files' times (the archives' members, Qt's resource data, the gzip headers) would show,
# for the cost of recompiling the resources and packing again rather than a second build.
# Where a build happens is checked by looking for the source and build folders' paths in
# every file the package holds: a build elsewhere differs only where one of them is written.
#   bash tests/package/reproducible.sh "$(bash scripts/package.sh)"   (a build of the last commit)
#   bash tests/package/reproducible.sh "$(bash scripts/package.sh ci)" ci   (one made as ci)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
first=$(readlink -f "$1")
preset=${2:-package}
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvola-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp "$first" "$work/first.deb"
# Every file the package is made from, newer than when the first build read it.
(cd "$root" && { git ls-files -z resources packaging debian README.md 2>/dev/null ||
  find resources packaging debian README.md -type f -print0; } | xargs -0 touch)
again=$(bash "$root/scripts/package.sh" "$preset" "$root/build/package-again" 2>"$work/build.log") ||
  { tail -n 30 "$work/build.log" >&2; fail "the second build failed"; }

unpack() { mkdir -p "$2" && dpkg-deb -R "$1" "$2"; }
if ! cmp "$work/first.deb" "$again"; then
  unpack "$work/first.deb" "$work/1"
  unpack "$again" "$work/2"
  diff -r "$work/1" "$work/2" >&2 || true
  (cd "$work" && ar tv first.deb && ar tv "$again") >&2
  fail "two builds of one commit differ (is $1 a build of the last commit?)"
fi
unpack "$again" "$work/contents"
found=$(grep -rlaF -e "$root" -e "$(readlink -f "$root/build/$preset")" \
  -e "$(readlink -f "$root/build/deb-$preset")" "$work/contents" || true)
[ -z "$found" ] || fail "the package holds the path it was built at: ${found//$work\/contents/}"
echo "PASS: two builds give $(sha256sum "$again" | cut -c1-16)…, with no build path inside"
