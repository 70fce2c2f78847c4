#!/usr/bin/env bash
# The settings file through the real program in a real X server. With no window manager the
# frame is the client area: a first run closed at once with Esc writes exactly the file of a
# 1024-pixel-wide work area. A second run changes a unit and the page with the keyboard; a
# third run, closed at once, writes back what it read, so it restored all of it. Under a
# window manager, closing with Alt+F4 writes the frame's bounds: still 1024 wide, 129 high;
# a saved maximised or minimised state shows at the start.
#   bash tests/e2e/settings_test.sh path/to/Tarvola     (TARVOLA_SCREENSHOT=out.png to keep
#                                                        a picture of the restored window)
set -euo pipefail
exe=$(readlink -f "$1")
source "$(dirname "$0")/lib/x_session.sh"

sample() {
  printf '%s\r\n' "[Form]" "Top=0" "Left=0" "WState=0" "Height=129" "Width=1024" \
    "Length_Box1=$1" "Length_Box2=3" "SquareBox1=3" "SquareBox2=3" "MassBox_1=2" "MassBox_2=2" \
    "SpeedBox1_1=3" "SpeedBox2_1=3" "SpeedBox1_2=0" "SpeedBox2_2=0" "page=$2" "round to=15" \
    "use_round=0" "color=-2147483633" "align=0" "FormStyle=3"
}
same_file() {  # file expected-file what
  cmp -s "$1" "$2" || fail "$3: $(diff <(tr -d '\r' <"$2") <(tr -d '\r' <"$1") || true)"
}

start_xvfb
ini=$work/app/Tarvola.INI

# 1. No settings file; closed at once.
start_tarvola
[ ! -e "$ini" ] || fail "a settings file before the first close"
focus_window
close_and_wait Escape
[ -f "$ini" ] || fail "no Tarvola.INI after closing"
sample 3 TabSheet1 >"$work/expected"
same_file "$ini" "$work/expected" "first run"

# 2. The keyboard: Tab to the tabs, Right to the length page, Tab Tab into its first list,
#    Down from "м." to "км.".
start_tarvola
focus_window
xdotool key --clearmodifiers Tab Right Tab Tab Down
close_and_wait Escape  # the program handles the keys in turn: Esc comes last
sample 4 TabSheet2 >"$work/expected"
same_file "$ini" "$work/expected" "after a pick and a page change"

# 3. Restored: closed at once, it writes back what it read.
start_tarvola
focus_window
[ -n "${TARVOLA_SCREENSHOT:-}" ] && import -window root -crop 1024x129+0+0 "$TARVOLA_SCREENSHOT"
close_and_wait Escape
same_file "$ini" "$work/expected" "the file read back"

# 4. A window manager frames the window; Alt+F4 closes it through the window manager.
start_openbox
rm -f "$ini"
start_tarvola
focus_window
close_and_wait alt+F4
sample 3 TabSheet1 >"$work/expected"
same_file "$ini" "$work/expected" "framed by a window manager, closed with Alt+F4"

# 5. The saved state shows at the start: maximised, then minimised to the task bar.
printf '[Form]\r\nWState=2\r\n' >"$ini"
start_tarvola
expect_state "$win" _NET_WM_STATE_MAXIMIZED_HORZ with "WState=2 did not open maximised"
expect_state "$win" _NET_WM_STATE_MAXIMIZED_VERT with "WState=2 did not open maximised"
focus_window
close_and_wait alt+F4
grep -q $'^WState=2\r$' "$ini" || fail "a maximised window saved $(grep WState "$ini")"

printf '[Form]\r\nWState=1\r\n' >"$ini"
launch_tarvola  # the window is not shown, only its task-bar button
win=$(window_named "$main_title" any) || fail "no window for WState=1"
wait_for xprop_has -id "$win" WM_STATE Iconic ||
  fail "WState=1 did not open minimised: $(xprop -id "$win" WM_STATE 2>&1)"
focus_window  # activating it restores it
close_and_wait Escape
grep -q $'^WState=0\r$' "$ini" || fail "a restored window saved $(grep WState "$ini")"
echo "PASS"
