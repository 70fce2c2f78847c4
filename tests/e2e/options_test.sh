#!/usr/bin/env bash
# The options page in a real X server, once under a window manager (openbox, which frames
# the windows) and once without one: docking along the top and the bottom of the screen and
# freeing the window, frame included; switching stay-on-top off and on keeps the window shown
# where it was; the help dialog comes up centred above the window that stays on top, Esc and
# Alt+F4 leave it open and Enter closes it; an error box stands above that window too.
#   bash tests/e2e/options_test.sh path/to/Tarvola        (TARVOLA_SCREENSHOT_DIR=dir keeps
#                                                         pictures of the options page and of
#                                                         the three help pages)
set -euo pipefail

exe=$(readlink -f "$1")
source "$(dirname "$0")/lib/x11.sh"
shots=${TARVOLA_SCREENSHOT_DIR:-}

# Frames on the 1024 x 768 screen: the window keeps its height of 129 pixels.
top_frame="0 0 1024 129"
bottom_frame="0 639 1024 129"

# With no settings file the window starts docked along the top, "Вверху" chosen. From the
# exit button: Tab to the tabs, End to the options page, Tab to the docking list; then Down
# and Up step through its items: "Вверху", "Внизу", "Обычное".
docking_and_style() {
  local what=$1 win
  win=$(window_named "Перевод величин") || fail "$what: no window: $(cat "$applog")"
  expect_frame "$win" "$top_frame" "$what: docked along the top at start"
  focus "$win"
  xdotool key --clearmodifiers Tab End Tab
  sleep 0.3
  [ -n "$shots" ] && [ "$what" = "openbox" ] && import -window root -crop 1024x160+0+0 "$shots/options.png"
  xdotool key --clearmodifiers Down
  expect_frame "$win" "$bottom_frame" "$what: docked along the bottom"
  xdotool key --clearmodifiers Down
  sleep 0.5
  expect_frame "$win" "$bottom_frame" "$what: freed, it stays where it was docked"
  xdotool key --clearmodifiers Up Up
  expect_frame "$win" "$top_frame" "$what: docked along the top again"
  xdotool key --clearmodifiers Down
  expect_frame "$win" "$bottom_frame" "$what: docked along the bottom again"

  # Tab to the stay-on-top box; Space unticks it and ticks it again. Qt makes a new native
  # window each time, which must come back mapped at the same place.
  xdotool key --clearmodifiers Tab space
  sleep 0.5
  win=$(window_named "Перевод величин") || fail "$what: the window is gone after unticking"
  is_mapped "$win" || fail "$what: the window is hidden after unticking"
  expect_frame "$win" "$bottom_frame" "$what: unticked, in place"
  if [ "$what" = "openbox" ]; then
    xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && fail "still on top after unticking"
  fi
  focus "$win"
  xdotool key --clearmodifiers space
  sleep 0.5
  win=$(window_named "Перевод величин") || fail "$what: the window is gone after ticking"
  is_mapped "$win" || fail "$what: the window is hidden after ticking"
  expect_frame "$win" "$bottom_frame" "$what: ticked, in place"
  if [ "$what" = "openbox" ]; then
    xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "not on top after ticking"
  fi
  focus "$win"
}

# ---- Under openbox.
start_x openbox
start_openbox
start_program openbox
docking_and_style openbox
main=$(window_named "Перевод величин")
# The program's picture is the window's icon (and so the task bar's).
has_icon "$main" || fail "the window has no icon"

# "Справка" on the options page (a button that takes no focus): a click at its middle, in
# the window's own coordinates at 96 pixels per inch.
xdotool mousemove --window "$main" 92 61 click 1
help=$(window_named "Справка") || fail "no help dialog after a click on \"Справка\""
# 569 x 377 design pixels at 96 pixels per inch, centred on the screen.
expect_frame "$help" "284 233 455 302" "help dialog"
xprop -id "$help" WM_TRANSIENT_FOR | grep -q "$main" || fail "the help dialog is not transient for the window"
[ "$(stacking | tail -1)" = "$help" ] || fail "the help dialog is not on top: $(stacking | tr '\n' ' ')"
[ -n "$shots" ] && import -window root -crop 455x302+284+233 "$shots/help1.png"
has_icon "$help" || fail "the help dialog has no icon"
xdotool key --clearmodifiers Escape
sleep 0.5
is_mapped "$help" || fail "Esc closed the help dialog"
xdotool key --clearmodifiers alt+F4
sleep 0.5
is_mapped "$help" || fail "Alt+F4 closed the help dialog"
# Tab to the tabs, Right to the next page.
xdotool key --clearmodifiers Tab Right
sleep 0.3
[ -n "$shots" ] && import -window root -crop 455x302+284+233 "$shots/help2.png"
xdotool key --clearmodifiers Right
sleep 0.3
[ -n "$shots" ] && import -window root -crop 455x302+284+233 "$shots/help3.png"
xdotool key --clearmodifiers Return
for _ in $(seq 50); do is_mapped "$help" || break; sleep 0.1; done
is_mapped "$help" && fail "Enter did not close the help dialog"

# The same instance, at the same place, the next time.
focus "$main"
xdotool mousemove --window "$main" 92 61 click 1
help=$(window_named "Справка") || fail "the help dialog does not open a second time"
expect_frame "$help" "284 233 455 302" "help dialog reopened"
xdotool key --clearmodifiers Return
for _ in $(seq 50); do is_mapped "$help" || break; sleep 0.1; done
is_mapped "$help" && fail "Enter did not close the reopened help dialog"

# "Цвет программы" just above it: the colour dialog stands above the window too; Esc cancels.
focus "$main"
xdotool mousemove --window "$main" 92 37 click 1
colours=$(window_named "Select Color") || fail "no colour dialog after a click on \"Цвет программы\""
[ "$(stacking | tail -1)" = "$colours" ] || fail "the colour dialog is not on top: $(stacking | tr '\n' ' ')"
focus "$colours"
xdotool key --clearmodifiers Escape
for _ in $(seq 50); do is_mapped "$colours" || break; sleep 0.1; done
is_mapped "$colours" && fail "Esc did not cancel the colour dialog"

# An error box from the length page: back to the tabs, Home, Right, Tab to its field, "x".
focus "$main"
xdotool key --clearmodifiers shift+Tab shift+Tab Home Right Tab
xdotool type --delay 50 "x"
box=$(window_named "Tarvola") || fail "no error box: $(cat "$applog")"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the window no longer stays on top"
[ "$(stacking | tail -1)" = "$box" ] || fail "the error box is not on top: $(stacking | tr '\n' ' ')"
focus "$box"
xdotool key --clearmodifiers Return
for _ in $(seq 50); do is_mapped "$box" || break; sleep 0.1; done
focus "$main"
xdotool key --clearmodifiers Escape
expect_exit_0

# ---- Without a window manager: no frames, the same places.
start_x bare
start_program bare
docking_and_style bare
xdotool key --clearmodifiers Escape
expect_exit_0

echo "PASS"
