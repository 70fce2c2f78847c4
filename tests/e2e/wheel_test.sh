#!/usr/bin/env bash
# The mouse wheel in a real X server under openbox, as the user turns it: with the focus in
# "Длина: значение", two notches over the result's unit list change nothing (the list, the
# result); with the focus in that list, a notch steps to the next unit. The controls are
# found and read through the accessibility bus.
#   bash tests/e2e/wheel_test.sh path/to/Tarvola
set -euo pipefail

exe=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
source "$here/lib/atspi_session.sh"
run_in_own_dbus "$@"

field="Длина: значение"
result="Длина: результат"
list_text="Длина: единица результата, поле ввода"
# The list's unit is what its text part shows (the list itself is named by its purpose).
unit() { read_atspi text "$list_text"; }
unit_is_not() { [ "$(unit)" != "$1" ]; }

start_xvfb
start_openbox
start_atspi_bus
start_tarvola
focus_window
read_atspi press-tab "Страницы" "Длина" || fail "no length page"
read_atspi focus "$field" || fail "the value field takes no focus"
xdotool key --clearmodifiers 5
read_atspi wait-text "$result" 5 || fail "5 gives no result"
before=$(unit)

# Over the list, the focus elsewhere: two notches down.
read -r x y w h <<<"$(read_atspi extents "$list_text")"
xdotool mousemove --sync $((x + w / 2)) $((y + h / 2))
xdotool click 5 click 5
# A key after the notches: once it shows, the notches have been handled before it.
xdotool key --clearmodifiers 0
read_atspi wait-text "$result" 50 || fail "the result changed with the wheel over a list without the focus"
[ "$(unit)" = "$before" ] || fail "the wheel turned \"$before\" into \"$(unit)\" without the focus"

# The focused list turns as ever.
read_atspi focus "$list_text" || fail "the list takes no focus"
xdotool click 5
wait_for unit_is_not "$before" || fail "the focused list did not turn with the wheel"
focus_window
close_and_wait Escape
echo "PASS"
