#!/usr/bin/env bash
# The program's command line and its choice of window system, with no display at all (so a
# window that opened would end the program with an error):
# - --help and --version print their text and exit 0 without a window; other arguments are
#   ignored as before;
# - with no platform chosen the program asks for X11 first and then native Wayland, and a
#   platform the user chose is left alone.
#   bash tests/e2e/command_line_test.sh path/to/Tarvola
set -euo pipefail
exe=$(readlink -f "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }
nowhere() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR=/nonexistent "$@"; }

out=$(nowhere "$exe" --version) || fail "--version: exit $?"
[ "$out" = "Tarvola 1.01" ] || fail "--version printed \"$out\""
out=$(nowhere "$exe" --help) || fail "--help: exit $?"
grep -q "^Usage: Tarvola \[--help | --version\]" <<<"$out" || fail "--help printed \"$out\""
out=$(nowhere "$exe" --unknown --version) || fail "an unknown argument before --version: exit $?"
[ "$out" = "Tarvola 1.01" ] || fail "an unknown argument changed --version: \"$out\""

# No X server and no compositor: X11 is tried, then Wayland, then the program gives up.
log=$(nowhere DISPLAY=:65535 timeout 20 "$exe" 2>&1) && fail "started with no display at all"
x11=$(grep -n 'platform plugin "xcb"' <<<"$log" | cut -d: -f1 | head -1)
wayland=$(grep -n 'platform plugin "wayland"' <<<"$log" | cut -d: -f1 | head -1)
[ -n "$x11" ] && [ -n "$wayland" ] && [ "$x11" -lt "$wayland" ] ||
  fail "not X11 then Wayland: $log"
# A platform the user chose is the only one tried.
log=$(nowhere QT_QPA_PLATFORM=xcb DISPLAY=:65535 timeout 20 "$exe" 2>&1) && fail "started"
grep -q 'platform plugin "wayland"' <<<"$log" && fail "Wayland tried although X11 was chosen: $log"
echo "PASS"
