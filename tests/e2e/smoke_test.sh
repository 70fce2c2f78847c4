#!/usr/bin/env bash
# Starts the built program in its own X server with a window manager, checks that its window
# comes up docked along the top of the screen above other windows, types into the length
# page with a real input tool, closes it with Esc and checks the exit code.
#   bash tests/e2e/smoke_test.sh path/to/Tarvola            (TARVOLA_SCREENSHOT=out.png to
#                                                           keep a picture of the screen)
set -euo pipefail

exe=$(readlink -f "$1")
source "$(dirname "$0")/lib/x_session.sh"

start_xvfb
start_openbox || true
start_tarvola "$work"
focus_window

# Docked along the top at the full width, the frame 129 pixels high, above other windows.
# (xwininfo's absolute corner is the client's; xdotool's counts the decorations twice.)
expect_frame "$win" "0 0 1024 129" "docked along the top at the full width"
expect_state "$win" _NET_WM_STATE_ABOVE with "the window does not stay on top"

# The keyboard alone: Tab from the exit button (the spin edit is hidden) to the tabs, Right
# to the length page, Tab into its input field, then a number.
xdotool key --clearmodifiers Tab Right Tab
xdotool type --delay 50 "25"
# A pick with the keyboard: the first list from "м." down to "км.".
xdotool key --clearmodifiers Tab Down
sleep 0.5  # nothing to wait for: the program must go on
program_running || fail "the program ended while typing"
if [ -n "${TARVOLA_SCREENSHOT:-}" ]; then
  import -window root -crop 1024x129+0+0 "$TARVOLA_SCREENSHOT"
fi

# Shift+Esc does nothing; Esc closes.
xdotool key --clearmodifiers shift+Escape
sleep 0.5
program_running || fail "Shift+Esc closed the window"
close_and_wait Escape
echo "PASS"
