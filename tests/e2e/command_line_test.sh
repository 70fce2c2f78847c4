#!/usr/bin/env bash
# The program's command line and its choice of window system, with no display at all (so a
# window that opened would end the program with an error):
# - --help and --version print their text and exit 0 without a window; an unknown argument
#   ends the run with status 2 (tests/cli has its cases); --help speaks Russian under Russian
#   settings, English otherwise;
# - with no display named at all the program says so in one line, in the user's language, and
#   ends with status 1 (not Qt's abort);
# - with no platform chosen the program asks for X11 first and then native Wayland, and a
#   platform the user chose is left alone; with a display named, Qt's reasons come before the
#   line.
#   bash tests/e2e/command_line_test.sh path/to/Tarvola
set -euo pipefail
exe=$(readlink -f "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }
nowhere() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_MESSAGES \
    XDG_RUNTIME_DIR=/nonexistent LC_ALL=C.UTF-8 LANG=C.UTF-8 "$@"
}
no_display_en="Tarvola: no display could be opened (neither an X server nor a Wayland compositor answered)"
no_display_ru="Tarvola: не удалось открыть дисплей (не ответили ни X-сервер, ни композитор Wayland)"

out=$(nowhere "$exe" --version) || fail "--version: exit $?"
[ "$out" = "Tarvola 1.01" ] || fail "--version printed \"$out\""
status=0
out=$(nowhere "$exe" --unknown --version 2>&1) || status=$?
[ "$status" -eq 2 ] || fail "an unknown argument before --version: exit $status: $out"

# Each locale: the first line of --help, and the one line said without a display.
while read -r lang usage no_display; do
  out=$(nowhere LC_ALL="$lang" LANG="$lang" "$exe" --help) || fail "$lang: --help: exit $?"
  [ "$(head -1 <<<"$out")" = "${usage//_/ }" ] || fail "$lang: --help printed \"$out\""
  status=0
  out=$(nowhere LC_ALL="$lang" LANG="$lang" timeout 20 "$exe" 2>&1) || status=$?
  [ "$status" -eq 1 ] || fail "$lang: without a display the exit status is $status: $out"
  [ "$out" = "${!no_display}" ] || fail "$lang: without a display it said \"$out\""
done <<'CASES'
C.UTF-8     Usage:_Tarvola_[--help_|_--version]  no_display_en
en_US.UTF-8 Usage:_Tarvola_[--help_|_--version]  no_display_en
ru_RU.UTF-8 Запуск:_Tarvola_[--help_|_--version] no_display_ru
CASES

# No X server and no compositor: X11 is tried, then Wayland, then the program gives up.
status=0
log=$(nowhere DISPLAY=:65535 timeout 20 "$exe" 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "an unreachable display: exit status $status: $log"
[ "$(tail -n 1 <<<"$log")" = "$no_display_en" ] || fail "an unreachable display: $log"
x11=$(grep -n 'platform plugin "xcb"' <<<"$log" | cut -d: -f1 | head -1)
wayland=$(grep -n 'platform plugin "wayland"' <<<"$log" | cut -d: -f1 | head -1)
[ -n "$x11" ] && [ -n "$wayland" ] && [ "$x11" -lt "$wayland" ] ||
  fail "not X11 then Wayland: $log"
# A platform the user chose is the only one tried.
log=$(nowhere QT_QPA_PLATFORM=xcb DISPLAY=:65535 timeout 20 "$exe" 2>&1) && fail "started"
grep -q 'platform plugin "wayland"' <<<"$log" && fail "Wayland tried although X11 was chosen: $log"
echo "PASS"
