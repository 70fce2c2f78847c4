#!/usr/bin/env bash
# The Debian 13 (trixie) pass, run on a Debian 12 machine: this tree in a debootstrap trixie
# system with the test packages that scripts/deps.sh installs there, checked as on a Debian 13
# machine: the layout check, the package's build with the tests (the ci preset: warnings as
# errors), every CTest layer (the real-X-server tests included) under the users' own locale,
# the Debian package as scripts/package.sh makes it, checked by lintian, installed, run and
# removed in that system (tests/package/round_trip.sh), then installed in a fresh minimal
# trixie without recommends, run and removed (tests/package/minimal_system.sh --release
# trixie).
#   bash tests/package/trixie_pass.sh             the whole pass
#   bash tests/package/trixie_pass.sh --prepare   only make the cached systems, if needed
# Needs root (chroot, mounts) and the Debian mirror. The build system is made once, with
# deps.sh's packages (made again when that list changes), and kept in $TARVOLA_DEBOOTSTRAP_CACHE
# (/var/cache/tarvola when it can be written, else build/debootstrap-cache) beside
# minimal_system.sh's systems; each pass works in a throw-away overlay on it, in a mount
# namespace of its own, so the cached system stays as it was made. The tree is seen at its own
# path; its build trees go to build/trixie/ (build/ in the system). On a Debian 13 machine the
# README's test command is this pass already, and it does nothing.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then exec sudo -E bash "$0" "$@"; fi
prepare_only=""
[ "${1:-}" = --prepare ] && prepare_only=1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/debian_system.sh"
src=$(cd "$here/../.." && pwd)
release=trixie
if [ "$(. /etc/os-release && echo "$VERSION_CODENAME")" = "$release" ]; then
  echo "trixie pass: this machine is Debian 13, whose own run is the pass"
  exit 0
fi
mirror=${TARVOLA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
source "$src/scripts/jobs.sh"

cache=${TARVOLA_DEBOOTSTRAP_CACHE:-/var/cache/tarvola}
mkdir -p "$cache" 2>/dev/null && [ -w "$cache" ] || cache=$src/build/debootstrap-cache
# Folders of fetched packages of its own, apart from the minimal system's that is made beside it.
mkdir -p "$cache/debootstrap-$release-build" "$cache/apt-archives-$release-build/partial"
cache=$(readlink -f "$cache")
base=$cache/$release-build
archives=$cache/apt-archives-$release-build
# What the cached system was made from, the lists of packages it was given included; a system
# made otherwise is made again (so a run never installs a grown list into its overlay anew).
needs=$({ cat "$src/scripts/deps.sh"; cat "$src/debian/control" 2>/dev/null || true; } |
  sha256sum | cut -c1-16)
recipe="$release minbase $mirror debootstrap $(dpkg-query -W -f='${Version}' debootstrap) git deps $needs v1"
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvola-trixie.XXXXXX")
minimal_pid=""
cleanup() {
  local rc=$?
  [ -z "$minimal_pid" ] || kill "$minimal_pid" 2>/dev/null || true
  rm -rf "$work"
  exit "$rc"
}
trap cleanup EXIT

# in_root ROOT OVERLAY COMMAND...: the command in the system at ROOT, in a mount namespace that
# ends with it. OVERLAY is "-" for the system itself, or an overlay's options
# ("lowerdir=...,upperdir=...,workdir=...") mounted at ROOT first. Mounted there and nowhere
# else: the system's /proc, /dev, /dev/shm and /tmp (the X servers' sockets and locks), apt's
# archive folder shared with the cache, and this tree at its own path with build/trixie as its
# build/. ROOT is a mount point, so that an unshare inside (a test's pid namespace of its own)
# can make its mounts private.
in_root() {
  unshare --mount --propagation private sh -ec '
    root=$1 overlay=$2 src=$3 archives=$4; shift 4
    if [ "$overlay" = - ]; then
      mount --bind "$root" "$root"
    else
      mount -t overlay overlay -o "$overlay" "$root"
    fi
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mount --bind "$archives" "$root/var/cache/apt/archives"
    mkdir -p "$root$src" "$src/build/trixie"
    mount --bind "$src" "$root$src"
    mount --bind "$src/build/trixie" "$root$src/build"
    exec chroot "$root" "$@"' sh "$1" "$2" "$src" "$archives" "${@:3}"
}

# ---- The cached build system: debootstrap's minimal set, Debian's security and point-release
# updates, git (the tree's own scripts read its history) and everything scripts/deps.sh --test
# installs on Debian 13. Made in a folder of its own and renamed into place, so a half-made one
# is never taken for the cache; a lock keeps a second run from using it while it is made.
make_base() {
  local new=$base.new
  rm -rf "$new"
  echo "making the cached Debian 13 build system in $base"
  timeout 1200 debootstrap --variant=minbase --cache-dir="$cache/debootstrap-$release-build" "$release" "$new" \
    "$mirror" >"$work/debootstrap.log" 2>&1 || { tail -n 40 "$work/debootstrap.log"; return 1; }
  apt_from_mirror "$new" "$mirror" "$release"
  cp -L /etc/resolv.conf "$new/etc/resolv.conf"
  in_root "$new" - sh -ec "
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends git ca-certificates
    cd '$src' && bash scripts/deps.sh --test
    apt-get clean" >"$work/base.log" 2>&1 || { tail -n 40 "$work/base.log"; return 1; }
  echo "$recipe" >"$new/.tarvola-base"
  rm -rf "$base"
  mv "$new" "$base"
}

# The minimal trixie for the package, made meanwhile (it waits on the mirror, not a core).
bash "$here/minimal_system.sh" --release "$release" --prepare >"$work/minimal-prepare.log" 2>&1 &
minimal_pid=$!
exec 8>"$cache/$release-build.lock"
if [ "$(cat "$base/.tarvola-base" 2>/dev/null)" != "$recipe" ]; then
  flock 8
  [ "$(cat "$base/.tarvola-base" 2>/dev/null)" = "$recipe" ] || make_base
fi
flock -s 8
wait "$minimal_pid" || { cat "$work/minimal-prepare.log"; exit 1; }
minimal_pid=""
[ -z "$prepare_only" ] || exit 0

# ---- This pass's system: the cached one under an overlay whose changes go to $work.
root=$work/root
mkdir -p "$root" "$work/upper/etc" "$work/overlay-work"
cp -L /etc/resolv.conf "$work/upper/etc/resolv.conf"
in_system() {
  in_root "$root" "lowerdir=$base,upperdir=$work/upper,workdir=$work/overlay-work" "$@"
}

rm -rf "$src/build/trixie"
mkdir -p "$src/build/trixie"
# The tree builds at its own path, as on the host; the tests run under the users' own locale,
# the compilations below the tests' priority.
in_system env TARVOLA_JOBS="$jobs" sh -ec "
  cd '$src'
  bash scripts/deps.sh --test
  bash scripts/format.sh --check
  cmake --preset ci >/dev/null
  nice -n 10 cmake --build --preset ci -j $jobs
  env -u LC_ALL -u LANGUAGE LANG=ru_RU.UTF-8 ctest --preset ci -j $jobs
  deb=\$(nice -n 10 bash scripts/package.sh ci)
  bash tests/package/round_trip.sh \"\$deb\"
  cp \"\$deb\" build/"
deb=$(ls "$src"/build/trixie/tarvola_*.deb)
bash "$here/minimal_system.sh" --release "$release" "$deb"
echo "PASS: Debian 13: built with warnings as errors, every test layer passed, the package installed, run and removed in a trixie build system and in a minimal trixie"
