#!/usr/bin/env bash
# A window that was closed maximised, in a real X server under openbox: it starts maximised,
# and restored (a double click on its title bar, as the user does) it takes the bounds a
# first start gives, docked along the top: the client area as high as then, so the pages'
# second rows show. Closed again maximised and restored, the same.
#   bash tests/e2e/maximised_restore_test.sh path/to/Tarvola
set -euo pipefail

exe=$(readlink -f "$1")
source "$(dirname "$0")/lib/x_session.sh"

client_height() { xwininfo -id "$1" | sed -n 's/.*Height: *//p'; }
maximised() { has_state "$win" _NET_WM_STATE_MAXIMIZED_VERT; }
restored() { ! maximised; }
# A double click on the title bar, a few pixels inside the frame's top edge. (`mousemove
# --sync` waits its full time for a pointer already there, so the pointer's place is polled.)
pointer_at() { [ "$(xdotool getmouselocation 2>/dev/null | sed 's/ screen.*//')" = "x:$1 y:$2" ]; }
double_click_title() {
  local left top width height
  read -r left top width height <<<"$(frame_of "$win")"
  xdotool mousemove $((left + width / 2)) $((top + 6))
  wait_for pointer_at $((left + width / 2)) $((top + 6)) || fail "the pointer does not move"
  xdotool click --repeat 2 --delay 80 1
}
settled_frame() {
  local a b
  a=$(frame_of "$win") && [ "$a" = "$(frame_of "$win")" ] && restored
}

start_xvfb
start_openbox

# A first start, with no settings file: the height a restored window must have.
start_tarvola "$work/first"
expect_mapped "$win" "first start"
wait_for xprop_has -root _NET_CLIENT_LIST "${win#0x}" || fail "first start: not managed"
wait_for settled_frame || fail "first start: the frame does not settle"
first=$(client_height "$win")
read -r _ first_top _ _ <<<"$(frame_of "$win")"
focus_window
close_and_wait Escape

mkdir -p "$work/app"
printf '%s\r\n' "[Form]" "WState=2" >"$work/app/Tarvola.INI"
for run in 1 2; do
  start_tarvola
  wait_for maximised || fail "run $run: the window does not start maximised"
  focus_window
  double_click_title
  wait_for restored || fail "run $run: the window is not restored"
  wait_for settled_frame || fail "run $run: the frame does not settle"
  [ "$(client_height "$win")" = "$first" ] ||
    fail "run $run: restored with a client area $(client_height "$win") px high, a first start gives $first"
  read -r _ top _ _ <<<"$(frame_of "$win")"
  [ "$top" = "$first_top" ] || fail "run $run: restored at top $top, docked at $first_top"
  # Maximised again and closed so: the file holds WState=2 for the next run.
  double_click_title
  wait_for maximised || fail "run $run: the window is not maximised again"
  close_and_wait Escape
  grep -q $'^WState=2\r$' "$work/app/Tarvola.INI" || fail "run $run: not saved as maximised"
done
echo "PASS"
