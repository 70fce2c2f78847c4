#!/usr/bin/env bash
# The package in a fresh Debian of the release it was built for (12 bookworm or 13 trixie) as
# `debootstrap` makes it, installed the leanest way apt allows (no recommends): what it pulls
# in, measured against another desktop calculator's package the same way (the first of the
# peers below that the release has); a proportional face as the system's sans default; both
# command names; the one-line error without a display, in Russian; the program started as an
# ordinary user under Russian settings in a real X server, closed with Esc, its settings saved,
# with nothing said on the terminal; and the package removed again.
#   bash tests/package/minimal_system.sh build/package/tarvola_1.01_amd64.deb
#   bash tests/package/minimal_system.sh --prepare   only make the cached system, if needed
#   bash tests/package/minimal_system.sh --release trixie ...   a release other than this
#                                        machine's own (a package built in a Debian 13 system)
# Needs root (chroot, mounts) and the Debian mirror. The debootstrap system is made once per
# release and kept in $TARVOLA_DEBOOTSTRAP_CACHE (/var/cache/tarvola when it can be written,
# else build/debootstrap-cache), with the packages apt fetched; each run installs into a
# throw-away overlay on it, in a mount namespace of its own, so neither a failure nor a kill
# leaves a mount behind or changes the cached system.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then exec sudo -E bash "$0" "$@"; fi
# The release a package is built for is the machine's own that builds it.
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
if [ "${1:-}" = --release ]; then
  release=$2
  shift 2
fi
prepare_only=""
[ "${1:-}" = --prepare ] && prepare_only=1
deb=""
[ -n "$prepare_only" ] || deb=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/debian_system.sh"
mirror=${TARVOLA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
# The calculators whose package the footprint is held against, the first one the release
# has (Debian 13 has no speedcrunch).
peers=(speedcrunch qalculate-qt)
exe=/usr/bin/tarvola
# A failure's screenshot goes to the build tree, not beside the installed program.
export TARVOLA_E2E_ARTIFACTS=${TARVOLA_E2E_ARTIFACTS:-$here/../../build/e2e-failures}
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvola-minimal.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cache=${TARVOLA_DEBOOTSTRAP_CACHE:-/var/cache/tarvola}
mkdir -p "$cache" 2>/dev/null && [ -w "$cache" ] || cache=$here/../../build/debootstrap-cache
# Each release has its folders of fetched packages, so that the systems of two releases can be
# made and used at once.
mkdir -p "$cache/debootstrap-$release" "$cache/apt-archives-$release/partial"
cache=$(readlink -f "$cache")
base=$cache/$release
# What the cached system was made from; a system made otherwise is made again.
recipe="$release $mirror debootstrap $(dpkg-query -W -f='${Version}' debootstrap) locales ru_RU.UTF-8 v1"
user=reader

log="$work/steps.log"
step() {
  echo "--- $*" >>"$log"
  "$@" >>"$log" 2>&1 || { echo "FAIL: $* (exit $?); its output:" >&2; tail -n 40 "$log" >&2; return 1; }
}

# ---- The cached system: debootstrap's default set of packages, Debian's security and
# point-release updates as an installed system has them, the Russian locale generated and an
# ordinary user. Made in a folder of its own and renamed into place, so a half-made one is
# never taken for the cache; a lock keeps a second run from using it while it is made.
make_base() {
  local new=$base.new
  rm -rf "$new"
  step timeout 1200 debootstrap --cache-dir="$cache/debootstrap-$release" "$release" "$new" "$mirror"
  apt_from_mirror "$new" "$mirror" "$release"
  step chroot "$new" apt-get update -qq
  step chroot "$new" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends locales
  sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' "$new/etc/locale.gen"
  step chroot "$new" locale-gen
  step chroot "$new" useradd --create-home --shell /bin/bash "$user"
  chroot "$new" apt-get clean
  echo "$recipe" >"$new/.tarvola-base"
  rm -rf "$base"
  mv "$new" "$base"
}
exec 8>"$cache/$release.lock"
if [ "$(cat "$base/.tarvola-base" 2>/dev/null)" != "$recipe" ]; then
  flock 8
  [ "$(cat "$base/.tarvola-base" 2>/dev/null)" = "$recipe" ] || make_base
fi
flock -s 8
[ -z "$prepare_only" ] || exit 0

# ---- A fresh system for this run: the cached one under an overlay whose changes go to $work.
root=$work/root
mkdir -p "$root" "$work/upper" "$work/overlay-work"
# The package file, seen as /tarvola.deb in the system, and the host's name servers of today.
cp "$deb" "$work/upper/tarvola.deb"
mkdir -p "$work/upper/etc"
cp -L /etc/resolv.conf "$work/upper/etc/resolv.conf"
# in_system COMMAND...: runs the command in the fresh system, in a mount namespace that ends with
# it (the overlay, /proc, /dev and apt's archive folder are mounted there and nowhere else).
# It execs, so a command started in the background keeps the process id it was started with.
in_system() {
  unshare --mount --propagation private sh -ec '
    root=$1 base=$2 upper=$3 wd=$4 archives=$5; shift 5
    mount -t overlay overlay -o "lowerdir=$base,upperdir=$upper,workdir=$wd" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --bind "$archives" "$root/var/cache/apt/archives"
    exec chroot "$root" "$@"' sh "$root" "$base" "$work/upper" "$work/overlay-work" \
    "$cache/apt-archives-$release" "$@"
}
apt_in_system() {
  in_system env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o Acquire::Retries=3 \
    -o Acquire::http::Timeout=30 -o DPkg::Lock::Timeout=600 "$@"
}

# ---- What each package pulls in without recommends: packages, and KiB by their Installed-Size.
# The peer is known to the mirror's lists, ours is the file; apt simulates both.
footprint() {
  local list packages kib own
  list=$(in_system apt-get install -s --no-install-recommends "$1" | sed -n 's/^Inst \([^ ]*\) (\([^ ]*\) .*/\1=\2/p') &&
    [ -n "$list" ] || return 1
  packages=$(wc -l <<<"$list")
  # shellcheck disable=SC2086 # one argument per package
  kib=$(in_system apt-cache show $(grep -v '^tarvola=' <<<"$list") 2>/dev/null |
    awk '/^Installed-Size:/ { kib += $2 } END { print kib + 0 }')
  if grep -q '^tarvola=' <<<"$list"; then
    own=$(dpkg-deb -f "$deb" Installed-Size)
    kib=$((kib + own))
  fi
  echo "$packages $kib"
}
# The lists of the cached system grow old as the mirror moves on (a security update replaces a
# package's file); fetched again once when they no longer serve.
refresh_lists() { step in_system apt-get update -qq; }
peer=""
for candidate in "${peers[@]}"; do
  if in_system apt-cache show --no-all-versions "$candidate" >/dev/null 2>&1; then
    peer=$candidate
    break
  fi
done
[ -n "$peer" ] || fail "Debian $release has none of the peers: ${peers[*]}"
footprint "$peer" >/dev/null 2>&1 && in_system apt-get install -s --no-install-recommends /tarvola.deb >/dev/null 2>&1 ||
  refresh_lists
ours=$(footprint /tarvola.deb) || fail "apt cannot install the package: $(in_system apt-get install -s --no-install-recommends /tarvola.deb 2>&1 | tail -n 20)"
theirs=$(footprint "$peer") || fail "apt cannot simulate installing $peer"
read -r ours ours_kib <<<"$ours"
read -r theirs theirs_kib <<<"$theirs"
echo "without recommends, each counted with itself: tarvola pulls $ours packages, $ours_kib KiB; $peer $theirs packages, $theirs_kib KiB"
[ "$ours_kib" -le "$theirs_kib" ] || fail "the package pulls in more than $peer's"

# ---- The real install, as a user would type it.
apt_in_system install --no-install-recommends /tarvola.deb >>"$log" 2>&1 ||
  { refresh_lists && apt_in_system install --no-install-recommends /tarvola.deb >>"$log" 2>&1; } ||
  fail "apt-get install --no-install-recommends failed: $(tail -n 30 "$log")"
for left_out in qt6-wayland qt6-translations-l10n; do
  ! in_system dpkg-query -W -f='${Status}' "$left_out" 2>/dev/null | grep -q "ok installed" ||
    fail "$left_out came in although recommends were left out"
done

# The sans default that Qt's menus and dialogs are drawn in is proportional.
sans=$(in_system fc-match -f '%{family[0]}|%{spacing}\n' sans-serif)
[ -n "${sans%%|*}" ] && [ -z "${sans#*|}" ] && ! grep -qi mono <<<"$sans" ||
  fail "fc-match sans-serif gives a monospace face: $sans"

# Both names start the program and open its manual page, in English and in Russian.
for name in tarvola Tarvola; do
  [ "$(in_system "/usr/bin/$name" --version)" = "Tarvola $(dpkg-deb -f "$deb" Version)" ] ||
    fail "$name --version"
  for page in /usr/share/man/man1/$name.1.gz /usr/share/man/ru/man1/$name.1.gz; do
    in_system test -f "$page" || fail "no manual page $page"
  done
done

# as_user VARIABLE=VALUE...: the program as the user of a desktop session starts it, with the
# session's bare environment (its home, runtime folder, path and Russian settings) and more.
uid=$(in_system id -u "$user")
in_system install -d -m 700 -o "$user" -g "$user" "/run/user/$uid"
as_user() {
  in_system env -i HOME="/home/$user" XDG_RUNTIME_DIR="/run/user/$uid" PATH=/usr/bin:/bin \
    LANG=ru_RU.UTF-8 "$@" setpriv --reuid="$user" --regid="$user" --init-groups -- "$exe"
}
# No display at all: one line, in Russian, and status 1.
status=0
out=$(as_user 2>&1) || status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <<<"$out")" -eq 1 ] && grep -q "дисплей" <<<"$out" ||
  fail "without a display: status $status, said: $out"

# ---- The program on an X server of the host (X clients reach it by its abstract socket, which
# a chroot shares), started as the ordinary user under Russian settings, with a window manager.
applog="$work/app.log"
export root base work cache release user uid exe
export -f in_system as_user
/usr/bin/python3 -B "$here/../e2e/session.py" window --log "$applog" -- \
  bash -c 'as_user DISPLAY="$1" XDG_SESSION_TYPE=x11' _ {display} ||
  fail "the program in an X server: $(cat "$applog")"
in_system test -s "/home/$user/.config/Tarvola/Tarvola.INI" ||
  fail "no settings saved in the user's folder"
[ "$(in_system stat -c %U "/home/$user/.config/Tarvola/Tarvola.INI")" = "$user" ] ||
  fail "the settings file is not the user's"
[ ! -s "$applog" ] || fail "the program said on the terminal: $(cat "$applog")"

# ---- Removed, as a user would: nothing of it stays but the user's own settings.
apt_in_system purge tarvola >>"$log" 2>&1 || fail "apt-get purge tarvola failed: $(tail -n 30 "$log")"
! in_system dpkg-query -W -f='${Status}' tarvola 2>/dev/null | grep -q "ok installed" ||
  fail "tarvola is still installed after the purge"
for gone in /usr/bin/tarvola /usr/bin/Tarvola /usr/share/man/man1/tarvola.1.gz; do
  ! in_system test -e "$gone" || fail "$gone is left after the purge"
done
echo "PASS: Debian $release: installed without recommends in a debootstrap system, run as $user under ru_RU.UTF-8, removed"
