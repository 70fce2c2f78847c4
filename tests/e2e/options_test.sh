#!/usr/bin/env bash
# The options page in a real X server, once under a window manager (openbox, which frames
# the windows) and once without one: docking along the top and the bottom of the screen and
# freeing the window, frame included; switching stay-on-top off and on keeps the window shown
# where it was; the help dialog comes up centred above the window that stays on top, Esc
# leaves it open, Enter and the window manager's close request (Alt+F4, the close button)
# close it, and after a maximise and a restore it is back at its own size and place; an error
# box stands above that window too.
#   bash tests/e2e/options_test.sh path/to/Tarvola        (TARVOLA_SCREENSHOT_DIR=dir keeps
#                                                         pictures of the options page and of
#                                                         the three help pages)
set -euo pipefail

exe=$(readlink -f "$1")
source "$(dirname "$0")/lib/x_session.sh"
shots=${TARVOLA_SCREENSHOT_DIR:-}

# Frames on the 1024 x 768 screen: the window keeps its height of 129 pixels.
top_frame="0 0 1024 129"
bottom_frame="0 639 1024 129"

# Space on the stay-on-top box: Qt makes a new native window for the new style, which must
# come back shown at the same place; sets $win to it.
toggle_stay_on_top() {
  local what=$1
  xdotool key --clearmodifiers space
  wait_replaced "$win" "$what"
  expect_frame "$win" "$bottom_frame" "$what: in place"
}

# With no settings file the window starts docked along the top, "Вверху" chosen. From the
# exit button: Tab to the tabs, End to the options page, Tab to the docking list; then Down
# and Up step through its items: "Вверху", "Внизу", "Обычное".
docking_and_style() {
  local what=$1
  expect_frame "$win" "$top_frame" "$what: docked along the top at start"
  focus_window
  xdotool key --clearmodifiers Tab End Tab
  if [ -n "$shots" ] && [ "$what" = "openbox" ]; then
    sleep 0.3
    import -window root -crop 1024x160+0+0 "$shots/options.png"
  fi
  xdotool key --clearmodifiers Down
  expect_frame "$win" "$bottom_frame" "$what: docked along the bottom"
  # Freed, the window stays where it was docked. The Tab and Space after the Down are handled
  # after it, and the new native window of the new style comes up where the window then is.
  xdotool key --clearmodifiers Down Tab
  toggle_stay_on_top "$what: freed, it stays where it was docked"
  focus_window
  toggle_stay_on_top "$what: freed, stay-on-top ticked again"
  focus_window
  xdotool key --clearmodifiers shift+Tab Up Up
  expect_frame "$win" "$top_frame" "$what: docked along the top again"
  xdotool key --clearmodifiers Down
  expect_frame "$win" "$bottom_frame" "$what: docked along the bottom again"

  # Tab to the stay-on-top box; Space unticks it and ticks it again.
  xdotool key --clearmodifiers Tab
  toggle_stay_on_top "$what: unticked"
  [ "$what" = "openbox" ] && expect_state "$win" _NET_WM_STATE_ABOVE without "still on top after unticking"
  focus_window
  toggle_stay_on_top "$what: ticked"
  [ "$what" = "openbox" ] && expect_state "$win" _NET_WM_STATE_ABOVE with "not on top after ticking"
  focus_window
}

# ---- Without a window manager: no frames, the same places.
start_xvfb
start_tarvola "$work/bare"
docking_and_style bare
close_and_wait Escape

# ---- Under openbox, in a server of its own.
start_xvfb
start_openbox
start_tarvola "$work/openbox"
docking_and_style openbox
main=$win
# The program's picture is the window's icon (and so the task bar's).
has_icon "$main" || fail "the window has no icon"

# "Справка" on the options page (a button that takes no focus): a click at its middle, in
# the window's own coordinates at 96 pixels per inch.
xdotool mousemove --window "$main" 92 61 click 1
help=$(window_named "Справка") || fail "no help dialog after a click on \"Справка\""
# 569 x 377 design pixels at 96 pixels per inch, centred on the screen.
expect_frame "$help" "284 233 455 302" "help dialog"
xprop -id "$help" WM_TRANSIENT_FOR | grep -q "$main" || fail "the help dialog is not transient for the window"
expect_on_top "$help" "the help dialog"
[ -n "$shots" ] && import -window root -crop 455x302+284+233 "$shots/help1.png"
has_icon "$help" || fail "the help dialog has no icon"
# The window manager gives the new dialog the focus; the keys below are meant for it.
expect_focus "$help" "the help dialog"
# Esc leaves the dialog open: the keys after it (Tab Right, below) reach the dialog only while
# it is shown, and each check of it on the way finds it shown.
xdotool key --clearmodifiers Escape
# Openbox draws a maximise button anyway: a double click on the title bar maximises, another
# restores, and the dialog is back at its own size and place.
xdotool mousemove 511 242 click --repeat 2 --delay 100 1
expect_frame "$help" "0 0 1024 768" "the maximised help dialog"
xdotool mousemove 511 8 click --repeat 2 --delay 100 1
expect_frame "$help" "284 233 455 302" "the help dialog restored from maximised"
expect_focus "$help" "the restored help dialog"
# Tab to the tabs, Right to the next page.
xdotool key --clearmodifiers Tab Right
if [ -n "$shots" ]; then sleep 0.3; import -window root -crop 455x302+284+233 "$shots/help2.png"; fi
xdotool key --clearmodifiers Right
if [ -n "$shots" ]; then sleep 0.3; import -window root -crop 455x302+284+233 "$shots/help3.png"; fi
# The window manager's close request (Alt+F4 here) acts as OK: the dialog hides, and the
# program goes on.
xdotool key --clearmodifiers alt+F4
expect_unmapped "$help" "Alt+F4 did not close the help dialog"
program_running || fail "Alt+F4 on the help dialog ended the program"
# The close button openbox draws at the title bar's right end does the same.
focus_window "$main"
xdotool mousemove --window "$main" 92 61 click 1
help=$(window_named "Справка") || fail "the help dialog does not open after Alt+F4"
expect_frame "$help" "284 233 455 302" "help dialog reopened after Alt+F4"
expect_focus "$help" "the help dialog reopened after Alt+F4"
xdotool mousemove $((284 + 455 - 12)) $((233 + 10)) click 1
expect_unmapped "$help" "the title bar's close button did not close the help dialog"
program_running || fail "the close button of the help dialog ended the program"

# The same instance, at the same place, the next time; Enter (OK) closes it.
focus_window "$main"
xdotool mousemove --window "$main" 92 61 click 1
help=$(window_named "Справка") || fail "the help dialog does not open a second time"
expect_frame "$help" "284 233 455 302" "help dialog reopened"
expect_focus "$help" "the reopened help dialog"
xdotool key --clearmodifiers Return
expect_unmapped "$help" "Enter did not close the reopened help dialog"

# "Цвет программы" just above it: the colour dialog stands above the window too; Esc cancels.
focus_window "$main"
xdotool mousemove --window "$main" 92 37 click 1
colours=$(dialog_of "$main") || fail "no colour dialog after a click on \"Цвет программы\""
expect_on_top "$colours" "the colour dialog"
focus_window "$colours"
xdotool key --clearmodifiers Escape
expect_unmapped "$colours" "Esc did not cancel the colour dialog"

# An error box from the length page: back to the tabs, Home, Right, Tab to its field, "x".
focus_window "$main"
xdotool key --clearmodifiers shift+Tab shift+Tab Home Right Tab
xdotool type --delay 50 "x"
box=$(window_named "Tarvola") || fail "no error box"
has_state "$main" _NET_WM_STATE_ABOVE || fail "the window no longer stays on top"
expect_on_top "$box" "the error box"
focus_window "$box"
xdotool key --clearmodifiers Return
expect_unmapped "$box" "Enter did not close the error box"
focus_window "$main"
close_and_wait Escape

echo "PASS"
