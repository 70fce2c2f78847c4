#!/usr/bin/env bash
# The settings of a program installed where its user cannot write, as that user (root would be
# let through by every permission bit): a read-only Tarvola.INI in a read-only folder is the
# starting point, read at start-up; the close writes the user's own copy in the configuration
# folder, with the keys added by hand kept, and leaves the file beside the program as it was.
# A temporary file that a first copy killed part way left in the configuration folder is gone
# once the next start has loaded, before any save.
#   bash tests/e2e/settings_location_test.sh path/to/Tarvola
set -euo pipefail

exe=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
source "$here/lib/unprivileged.sh"

# Outside $work, which only root may enter.
root=$(mktemp -d "${TMPDIR:-/tmp}/tarvola-location.XXXXXX")
trap 'rc=$?; set +e; chmod -R u+w "$root"; rm -rf "$root"; (exit $rc); x_cleanup' EXIT
mkdir -p "$root/bin" "$root/home"
cp "$exe" "$root/bin/Tarvola"
beside="$root/bin/Tarvola.INI"
printf '[Form]\r\n; the administrator'"'"'s choice\r\nExtra=1\r\npage=TabSheet2\r\n' >"$beside"
own_folder="$root/home/.config/Tarvola"
mkdir -p "$own_folder"
stale="$own_folder/.Tarvola.INI.999999999-0.tmp"
printf '[Form]\r\n; the administrator' >"$stale"
give_to_test_user "$root"
chmod 0444 "$beside"
chmod 0555 "$root/bin"
before=$(cat "$beside")

start_xvfb
applog="$work/location.log"
launch_as_test_user "$root/home" "$root/bin/Tarvola"
win=$(window_named "$main_title") || fail "no window: $(cat "$applog")"
[ ! -e "$stale" ] || fail "the start left a killed copy's temporary file: $(ls -a "$own_folder")"
focus_window
close_and_wait Escape

own="$own_folder/Tarvola.INI"
[ -f "$own" ] || fail "no settings in the user's folder: $(find "$root" -ls)"
grep -qx $'Extra=1\r' "$own" || fail "the hand-made key was lost: $(cat "$own")"
# The starting point was read: its page showed, and the close wrote it back.
grep -qx $'page=TabSheet2\r' "$own" || fail "the starting point was not read: $(cat "$own")"
grep -qx $'FormStyle=3\r' "$own" || fail "the keys were not all written: $(cat "$own")"
[ "$(cat "$beside")" = "$before" ] || fail "the file beside the program changed"
grep -q "Unable to write" "$applog" && fail "an error was reported: $(cat "$applog")"
echo "PASS"
