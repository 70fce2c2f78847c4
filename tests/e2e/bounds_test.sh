#!/usr/bin/env bash
# Bounds from a hand-edited settings file that no screen can show, in a real X server under
# openbox, which frames the window: a height or width too small for the frame, bounds far
# larger than the screen, a free window far off the screen. Each time the window comes up
# shown and managed, its client area holds at least a row of tabs over a row of fields, its
# frame fits the 1024 x 768 screen, and Esc closes it with exit code 0, writing the bounds it
# was shown with.
#   bash tests/e2e/bounds_test.sh path/to/Tarvola
set -euo pipefail

exe=$(readlink -f "$1")
source "$(dirname "$0")/lib/x_session.sh"

start_xvfb
start_openbox
ini=$work/app/Tarvola.INI
mkdir -p "$work/app"

# The client area of window $1: "width height".
client_size() {
  xwininfo -id "$1" | sed -n 's/.*Width: *//p; s/.*Height: *//p' | tr '\n' ' '
}

# case <what> <keys...>: the window starts from a file holding the keys, shown and managed.
case_of() {
  local what=$1 left top width height cw ch
  shift
  printf '%s\r\n' "[Form]" "$@" >"$ini"
  start_tarvola
  expect_mapped "$win" "$what"
  wait_for xprop_has -root _NET_CLIENT_LIST "${win#0x}" || fail "$what: openbox does not manage it"
  # The frame settles once openbox has framed the window and the program placed it again.
  wait_for frame_fits "$win" || fail "$what: frame $(frame_of "$win") does not fit the screen"
  read -r cw ch <<<"$(client_size "$win")"
  [ "$cw" -ge 120 ] && [ "$ch" -ge 40 ] || fail "$what: client area ${cw}x$ch"
  read -r left top width height <<<"$(frame_of "$win")"
  focus_window
  # What is saved is checked once the program has closed: keep the screen it showed.
  keep_screen
  close_and_wait Escape
  grep -q $'^Top='"$top"$'\r$' "$ini" && grep -q $'^Height='"$height"$'\r$' "$ini" &&
    grep -q $'^Left='"$left"$'\r$' "$ini" && grep -q $'^Width='"$width"$'\r$' "$ini" ||
    fail "$what: shown at $left $top $width $height, saved $(grep -E '^(Top|Left|Width|Height)=' "$ini" | tr -d '\r' | tr '\n' ' ')"
}
frame_fits() {
  local left top width height
  read -r left top width height <<<"$(frame_of "$1")"
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ $((left + width)) -le 1024 ] &&
    [ $((top + height)) -le 768 ]
}

for h in 0 -1 20 25; do
  case_of "docked, Height=$h" "Height=$h"
  case_of "free, Height=$h" "align=2" "Left=100" "Top=100" "Width=600" "Height=$h"
done
for w in 0 -1 1; do
  case_of "free, Width=$w" "align=2" "Left=100" "Top=100" "Width=$w" "Height=129"
done
case_of "docked to the bottom, Height=1" "align=1" "Height=1"
case_of "huge, docked" "Width=2147483647" "Height=2147483647"
case_of "huge, free" "align=2" "Width=2147483647" "Height=2147483647"
case_of "100000 square, free" "align=2" "Left=5" "Top=5" "Width=100000" "Height=100000"
case_of "free, far off the screen" "align=2" "Left=-5000" "Top=-5000" "Width=600" "Height=129"
case_of "free, far below and right" "align=2" "Left=9000" "Top=9000" "Width=600" "Height=129"
echo "PASS"
