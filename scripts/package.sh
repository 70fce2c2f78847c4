#!/usr/bin/env bash
# Builds the Debian package the Debian way, from debian/ (debhelper driving the CMake build,
# the flags from dpkg-buildflags), and prints the path of the program's package. Beside it go
# its debug symbols (tarvola-dbgsym_…), the source package (.dsc and .tar.xz), the .buildinfo
# and the .changes. Install it with: sudo apt-get install ./build/package/tarvola_*_amd64.deb
#   bash scripts/package.sh               build/package/tarvola_<version>_amd64.deb
#   bash scripts/package.sh NAME          the package goes to build/NAME (test.sh: build/ci)
#   bash scripts/package.sh NAME FOLDER   the package goes to FOLDER
# It is built as `dpkg-buildpackage -us -uc` builds it, in a clean copy of the tree's files
# (those git knows and the new ones it does not ignore) in build/deb-NAME/, so the tree itself
# is left as it is. The compiled files are kept beside that copy: a second package of the
# same tree compiles only what changed. DEB_BUILD_OPTIONS is the caller's; when unset the
# tests are left to scripts/test.sh, which runs them itself (nocheck), and the build takes
# scripts/jobs.sh's count of jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
name=${1:-package}
out=$(realpath -m "${2:-build/$name}")
bash scripts/deps.sh --package >&2
source scripts/jobs.sh
# Every time in the package (its archives' members, the times Qt's resource compiler keeps of
# each file) is the last commit's, so two builds of one commit give the same bytes wherever
# they are made. A caller's own SOURCE_DATE_EPOCH wins; a tree without its history takes the
# changelog's time.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) ||
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -S Timestamp)
fi
export SOURCE_DATE_EPOCH
if [ -z "${DEB_BUILD_OPTIONS+set}" ]; then
  export DEB_BUILD_OPTIONS="nocheck parallel=$jobs" DEB_BUILD_PROFILES=nocheck
fi

version=$(dpkg-parsechangelog -S Version)
work=$root/build/deb-$name
copy=$work/source/tarvola-$version
rm -rf "$work/source"
mkdir -p "$copy"
# The tree's files with their own times, so what did not change is not compiled again.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done
else
  find . -path ./build -prune -o -path ./.git -prune -o ! -type d -print0
fi | tar -c --null -T - -f - | tar -x -f - -C "$copy"
# CMake keeps the flags of a build tree's first configuration: a tree made under other rules,
# options, flags or compiler is made anew.
made_by=$( (cat debian/rules debian/control; echo "$DEB_BUILD_OPTIONS ${DEB_BUILD_PROFILES:-}"
  dpkg-buildflags; c++ --version) | sha256sum)
[ "$(cat "$work/obj.made-by" 2>/dev/null)" = "$made_by" ] || rm -rf "$work/obj"
(cd "$copy" && TARVOLA_DEB_BUILDDIR=$work/obj dpkg-buildpackage -us -uc -F -nc) >&2
echo "$made_by" >"$work/obj.made-by"

mkdir -p "$out"
rm -f "$out"/tarvola_* "$out"/tarvola-dbgsym_*
# (No -dbgsym package under nostrip.)
shopt -s nullglob
mv "$work"/source/tarvola_"$version"* "$work"/source/tarvola-dbgsym_"$version"* "$out"/
ls "$out"/tarvola_"$version"_*.deb
