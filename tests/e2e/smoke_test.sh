#!/usr/bin/env bash
# Starts the built program in its own X server with a window manager, checks that its window
# comes up docked along the top of the screen above other windows, types into the length
# page with a real input tool and picks a unit with the keyboard, reading each result back as
# a screen reader does (the AT-SPI bus), closes it with Esc and checks the exit code.
#   bash tests/e2e/smoke_test.sh path/to/Tarvola            (TARVOLA_SCREENSHOT=out.png to
#                                                           keep a picture of the screen)
set -euo pipefail

exe=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
source "$here/lib/atspi_session.sh"
run_in_own_dbus "$@"

start_xvfb
start_openbox
start_atspi_bus
start_tarvola "$work"
focus_window

# Docked along the top at the full width, the frame 129 pixels high, above other windows.
# (xwininfo's absolute corner is the client's; xdotool's counts the decorations twice.)
expect_frame "$win" "0 0 1024 129" "docked along the top at the full width"
expect_state "$win" _NET_WM_STATE_ABOVE with "the window does not stay on top"

# The keyboard alone: Tab from the exit button (the spin edit is hidden) to the tabs, Right
# to the length page, Tab into its input field, then a number: metres to metres.
xdotool key --clearmodifiers Tab Right Tab
xdotool type --delay 50 "25"
read_atspi wait-text "Длина: результат" "25" || fail "25 m is not written as 25 m"
# A pick with the keyboard: the first list from "м." down to "км.".
xdotool key --clearmodifiers Tab Down
read_atspi wait-text "Длина: результат" "25000" || fail "25 km is not written as 25000 m"
program_running || fail "the program ended while typing"
if [ -n "${TARVOLA_SCREENSHOT:-}" ]; then
  import -window root -crop 1024x129+0+0 "$TARVOLA_SCREENSHOT"
fi

# Shift+Esc does nothing: the Up after it, back to "м.", is handled after it, so once the
# result reads 25 again the window has had Shift+Esc and is still there. Esc closes.
xdotool key --clearmodifiers shift+Escape Up
read_atspi wait-text "Длина: результат" "25" || fail "the pick of \"м.\" after Shift+Esc is not written"
program_running || fail "Shift+Esc closed the window"
close_and_wait Escape
echo "PASS"
