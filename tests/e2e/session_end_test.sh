#!/usr/bin/env bash
# The run ending without a close, through the real program in a real X server under openbox.
# Each time the user changes the page with Ctrl+Tab (seen done over the accessibility bus),
# the program is then ended from outside while idle, and Tarvola.INI must hold exactly what
# an Esc close writes for that page (the frame's bounds included); the program must end as
# whoever ended it expects:
#   1. kill -TERM, -HUP, -INT: saved, then ended by that signal (status 143, 129, 130); and a
#      second signal arriving while the save runs (strace sends it as the save's first fsync
#      starts) leaves the save whole and the end the first signal's;
#   2. the window destroyed by another client (xdotool windowclose): saved, status 0;
#   3. a session manager (xsm): its checkpoint saves while the program goes on, its logout
#      (xsm's own SIGTERM: a fast local shutdown) saves and ends the program with status 0;
#   4. the X server killed under it: saved, status 1 (the window system's connection broke).
#   bash tests/e2e/session_end_test.sh path/to/Tarvola
set -euo pipefail
exe=$(readlink -f "$1")
source "$(dirname "$0")/lib/x_session.sh"
source "$(dirname "$0")/lib/atspi_session.sh"
run_in_own_dbus "$@"
for tool in strace xsm iceauth; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/deps.sh --test)"
done

ini=$work/app/Tarvola.INI
tabs="Страницы"

# What a close writes with the window docked along the top under openbox, on page $1.
sample() {
  printf '%s\r\n' "[Form]" "Top=0" "Left=0" "WState=0" "Height=129" "Width=1024" \
    "Length_Box1=3" "Length_Box2=3" "SquareBox1=3" "SquareBox2=3" "MassBox_1=2" "MassBox_2=2" \
    "SpeedBox1_1=3" "SpeedBox2_1=3" "SpeedBox1_2=0" "SpeedBox2_2=0" "page=$1" "round to=15" \
    "use_round=0" "color=-2147483633" "align=0" "FormStyle=3"
}
expect_saved() {  # page what
  sample "$1" >"$work/expected"
  [ -f "$ini" ] || fail "$2: no Tarvola.INI"
  cmp -s "$ini" "$work/expected" ||
    fail "$2: $(diff <(tr -d '\r' <"$work/expected") <(tr -d '\r' <"$ini") || true)"
}

# Starts the program as a terminal's foreground job starts it: with the default action for
# the hang-up, the interrupt and the termination (a script's background job ignores the
# interrupt, and the program keeps what it was started with). Sets $app, $applog and $win.
start_program() {
  rm -f "$ini"
  mkdir -p "$work/app"
  [ -x "$work/app/Tarvola" ] || cp "$exe" "$work/app/Tarvola"
  applog="$work/app/tarvola.log"
  (cd "$work/app" && exec env --default-signal=HUP,INT,TERM ./Tarvola) >>"$applog" 2>&1 &
  app=$!
  pids+=("$app")
  win=$(window_named "$main_title") ||
    fail "no window \"$main_title\" shown within ${x_timeout} s: $(tail -n 20 "$applog")"
}

# Ctrl+Tab to the next page, $1, and waits until the program shows it.
next_page() {
  focus_window
  xdotool key --clearmodifiers ctrl+Tab
  wait_for tab_selected "$1" || fail "Ctrl+Tab did not show $1: $(read_atspi tabs "$tabs")"
}
tab_selected() { read_atspi tabs "$tabs" | grep -q -E "(^|\|)\*$1(\||\$)"; }

# Waits for the program to end; fails unless its exit status is $1.
expect_status() {  # status what
  wait_for program_ended || fail "$2: the program is still running"
  local rc=0
  wait "$app" || rc=$?
  [ "$rc" -eq "$1" ] || fail "$2: exit status $rc, not $1: $(tail -n 20 "$applog")"
}

start_xvfb
start_openbox
start_atspi_bus

# 1. Signals, each to an idle program.
for row in "TERM 143" "HUP 129" "INT 130"; do
  read -r signal status <<<"$row"
  start_program
  next_page Длина
  kill -"$signal" "$app"
  expect_status "$status" "kill -$signal"
  expect_saved TabSheet2 "kill -$signal"
done

# A TERM, and an INT as the save's first fsync starts.
start_program
next_page Длина
strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:signal=INT:when=1 -p "$app" &
pids+=("$!")
wait_for grep -q "^TracerPid:[[:space:]]*[1-9]" "/proc/$app/status" || fail "strace did not attach"
kill -TERM "$app"
expect_status 143 "kill -TERM with an INT during the save"
expect_saved TabSheet2 "kill -TERM with an INT during the save"

# 2. Another client destroys the window.
start_program
next_page Длина
xdotool windowclose "$win"
expect_status 0 "the window destroyed by another client"
expect_saved TabSheet2 "the window destroyed by another client"

# 3. A session manager of the test's own: its startup file hands over its address, and the
#    program is started here with it, so that its end is this script's to see.
export HOME=$work/home
mkdir -p "$HOME"
printf '%s\n' "sh -c 'echo \"\$SESSION_MANAGER\" >$work/sm.new && mv $work/sm.new $work/sm'" \
  >"$HOME/.xsmstartup"
xsm >"$work/xsm.log" 2>&1 &
xsm=$!
pids+=("$xsm")
wait_for test -s "$work/sm" || fail "xsm did not start: $(cat "$work/xsm.log")"
SESSION_MANAGER=$(cat "$work/sm")
export SESSION_MANAGER
start_program
next_page Длина
kill -USR1 "$xsm"  # xsm: a checkpoint, local, no interaction
sample TabSheet2 >"$work/expected"
wait_for cmp -s "$ini" "$work/expected" ||
  fail "a checkpoint did not save: $(cat "$ini" 2>/dev/null || echo no file)"
program_running || fail "the program ended at a checkpoint"
next_page Площадь
kill -TERM "$xsm"  # xsm: the logout, fast, local, no interaction
expect_status 0 "the session manager's logout"
expect_saved TabSheet9 "the session manager's logout"
wait "$xsm" || fail "xsm ended with status $?: $(cat "$work/xsm.log")"
unset SESSION_MANAGER

# 4. The X server goes away.
start_program
next_page Длина
kill -TERM "${x_servers[0]}"
expect_status 1 "the X server killed"
expect_saved TabSheet2 "the X server killed"
grep -q "X11 connection broke" "$applog" || fail "the program ended for another reason: $(cat "$applog")"
echo "PASS"
