#!/usr/bin/env bash
# The keyboard focus after the stay-on-top box is switched, in a real X server under openbox,
# read through the accessibility bus as a screen reader reads it: Qt makes a new native window
# for the new style, and the window must come back active with the focus on the box the user
# left it on, not with the keys going to a control nobody can see. The accessibility layer's
# focused control is Qt's focus widget of the active window; Tab then moves on from the box
# to the rounding button, and Shift+Tab comes back, each time off and on.
#   bash tests/e2e/stay_on_top_focus_test.sh path/to/Tarvola
set -euo pipefail

exe=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
source "$here/lib/atspi_session.sh"
run_in_own_dbus "$@"

box="Опции: поверх остальных"
expect_focused() {  # name what
  read_atspi wait-focused "$1" || fail "$2: the focus is not on \"$1\" (focused: \"$(read_atspi focused - 2>/dev/null || true)\")"
}

start_xvfb
start_openbox
start_atspi_bus
start_tarvola
focus_window

# From the exit button: Tab to the tabs, End to the options page, Tab Tab to the box.
xdotool key --clearmodifiers Tab End Tab Tab
expect_focused "$box" "before switching"
for what in unticked ticked; do
  xdotool key --clearmodifiers space
  wait_replaced "$win" "$what"
  # No help from outside: the window manager and the program give the new window the focus.
  expect_focus "$win" "$what: the new window"
  expect_focused "$box" "$what"
  xdotool key --clearmodifiers Tab
  expect_focused "Округлить до" "$what, then Tab"
  xdotool key --clearmodifiers shift+Tab
  expect_focused "$box" "$what, then Shift+Tab"
done
has_state "$win" _NET_WM_STATE_ABOVE || fail "not on top after ticking the box again"
close_and_wait Escape
echo "PASS"
