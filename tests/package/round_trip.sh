#!/usr/bin/env bash
# The package as a user gets it: checked by lintian with the source package and the debug
# symbols built beside it (no error, no warning, nothing pedantic), its Installed-Size what
# dpkg counts of its files, installed with apt-get on this machine, started from the menu's
# command as an ordinary user in a real X server, closed with Esc, its settings found in that
# user's configuration folder, and removed again.
#   bash tests/package/round_trip.sh build/package/tarvola_1.01_amd64.deb
# Needs root (or sudo) for apt-get. The whole install-to-removal runs under a lock, so two runs
# on one machine never remove the package from under each other.
set -euo pipefail
deb=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
exe=/usr/bin/Tarvola
# A failure's screenshot goes to the build tree, not beside the installed program.
export TARVOLA_E2E_ARTIFACTS=${TARVOLA_E2E_ARTIFACTS:-$here/../../build/e2e-failures}
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvola-round-trip.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# The user the program runs as: the real-X-server tests' test user under root.
user=tarvola-test
[ "$(id -u)" -eq 0 ] || user=$(id -un)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# apt's chatter goes to a log, shown when a step fails.
apt_get() {
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -y -qq -o DPkg::Lock::Timeout=600 "$@" \
    >>"$work/apt.log" 2>&1 || { tail -n 30 "$work/apt.log" >&2; return 1; }
}
installed() { dpkg-query -W -f='${Status}' tarvola 2>/dev/null | grep -q "install ok installed"; }

version=$(dpkg-deb -f "$deb" Version)
# ---- lintian on everything dpkg-buildpackage made (the .changes names the source package,
# the program's package and its -dbgsym): an override, if one is ever needed, carries its
# reason beside it in debian/, and what it keeps is shown.
changes=$(dirname "$deb")/tarvola_${version}_$(dpkg-deb -f "$deb" Architecture).changes
[ -f "$changes" ] || fail "no $changes beside the package"
lint=$(lintian --fail-on error,warning,info,pedantic --info --pedantic "$changes" 2>&1) ||
  fail "lintian: $lint"
lintian --show-overrides "$changes" 2>&1 | grep -v "^running with root" || true

# ---- Installed-Size is what dpkg-gencontrol counts in the package's tree: each file's KiB
# rounded up, 1 for every directory and link, and 1 for the control folder it scans too.
counted=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv |
  awk '$1 ~ /^-/ { kib += int(($3 + 1023) / 1024); next } { kib += 1 } END { print kib + 1 }')
[ "$(dpkg-deb -f "$deb" Installed-Size)" = "$counted" ] ||
  fail "Installed-Size $(dpkg-deb -f "$deb" Installed-Size) KiB for $counted KiB of files"

exec 9>/tmp/tarvola-package-round-trip.lock
flock 9
# ---- Install, as a user would, with the dependencies apt resolves.
if installed; then apt_get purge tarvola; fi
apt_get install "$deb" || fail "apt-get install $deb failed"
installed || fail "the package is not installed"
home=""
package_cleanup() {
  local rc=$?
  if installed; then apt_get purge tarvola || true; fi
  [ -z "$home" ] || rm -rf "$home"
  rm -rf "$work"
  exit "$rc"
}
trap package_cleanup EXIT

[ "$("$exe" --version)" = "Tarvola $version" ] || fail "$exe --version: $("$exe" --version)"
entry=/usr/share/applications/io.github.tarvola.Tarvola.desktop
grep -qx "Exec=$exe" "$entry" || fail "the menu entry does not start $exe: $(grep ^Exec "$entry")"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ "$(tarvola --version)" = "Tarvola $version" ] || fail "the lower-case command: $(tarvola --version 2>&1)"
for page in man1/Tarvola man1/tarvola ru/man1/Tarvola ru/man1/tarvola; do
  [ -f "/usr/share/man/$page.1.gz" ] || fail "no manual page $page"
done
# The README is the source's as it stands.
readme=/usr/share/doc/tarvola/README.md.gz
[ -f "$readme" ] || fail "no README"
gzip -dc "$readme" | cmp -s - "$here/../../README.md" || fail "$readme is not the source's README"

# ---- An ordinary user with an empty home starts it in a real X server under a window manager;
# the platform is left to the program. Its window class is the menu entry's, and the next page
# is chosen from the keyboard, so the file tells this run's choice from the defaults.
home=$(mktemp -d /tmp/tarvola-home.XXXXXX)
applog="$work/installed.log"
/usr/bin/python3 -B "$here/../e2e/session.py" window --wm-class "$wm_class" --next-page \
  --as-test-user "$home" --log "$applog" -- "$exe" ||
  fail "the installed program in an X server"

settings="$home/.config/Tarvola/Tarvola.INI"
[ -f "$settings" ] || fail "no settings in the user's folder: $(find "$home" -ls)"
[ ! -e /usr/bin/Tarvola.INI ] || fail "the settings went beside the program"
[ "$(stat -c %U "$settings")" = "$user" ] || fail "$settings is not the user's"
grep -qx $'page=TabSheet2\r' "$settings" || fail "the page chosen was not saved: $(cat "$settings")"
[ "$(wc -l <"$settings")" -eq 22 ] || fail "not the 22 lines of a first save: $(cat "$settings")"
grep -q "Unable to write" "$applog" && fail "an error was reported: $(cat "$applog")"

# ---- Removal leaves nothing of the program behind.
apt_get purge tarvola || fail "apt-get purge failed"
installed && fail "still installed after the removal"
[ ! -e "$exe" ] && [ ! -e "$entry" ] || fail "files left after the removal"
echo "PASS: built, linted, installed, run as $user, removed"
