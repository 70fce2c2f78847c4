# The real-X-server tests' session: an X server of the test's own, a window manager when
# wanted, the program started from a folder of its own (so that its settings file lands
# there), its windows found, focused and measured, its end awaited. Every wait polls for what
# it waits for until a deadline, so a busy machine only makes a test slower, never wrong.
# Source it after `set -euo pipefail` and after setting $exe (the program to test):
#   start_xvfb; start_openbox; start_tarvola; focus_window; ...; close_and_wait Escape
# It sets $work (removed on exit), $DISPLAY, $app (the program's process), $applog (its
# output) and $win (its main window, hex as the root window's lists give it).
# When a test fails, the screen goes to a picture beside the program (e2e-failures/, or
# $TARVOLA_E2E_ARTIFACTS), and the windows, the focus and the logs go to the error output.
# TARVOLA_E2E_TIMEOUT (seconds, 30 by default) bounds each wait.

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvola-e2e.XXXXXX")
pids=()                 # what the test started, ended by process id at exit (and only that:
                        # other sessions' servers run on the same machine)
x_servers=()            # the X servers among them
x_timeout=${TARVOLA_E2E_TIMEOUT:-30}
x_failed=""
x_stopped_at=""
app=""
applog="$work/app/tarvola.log"
main_title="Перевод величин"

x_cleanup() {
  local rc=$? i
  trap - ERR
  if [ "$rc" -ne 0 ] && [ "${#x_servers[@]}" -gt 0 ]; then
    [ -n "$x_failed" ] || echo "FAIL: stopped with status $rc at $x_stopped_at" >&2
    x_diagnose >&2 || true
  fi
  # The program first, then the window manager, the servers last.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop_if_running "${pids[i]}"; done
  for i in "${pids[@]}"; do wait "$i" 2>/dev/null || true; done
  rm -rf "$work"
  exit "$rc"
}
trap x_cleanup EXIT

# Ends process $1, started by this script in the background, if it still runs. The number of
# a process that has ended is free again, and on a busy machine soon another's: never kill by
# a number whose process this shell has seen end.
stop_if_running() {
  local running
  running=" $(jobs -rp | tr '\n' ' ') "
  if [[ "$running" == *" $1 "* ]]; then kill "$1" 2>/dev/null || true; fi
}
# A test stopped from outside (a time limit, Ctrl+C) still ends what it started.
for x_signal in HUP INT TERM; do
  trap "x_stopped_at='the signal $x_signal'; exit \$((128 + \$(kill -l $x_signal)))" "$x_signal"
done
trap 'x_stopped_at="line $LINENO: $BASH_COMMAND"' ERR

fail() {
  x_failed=1
  echo "FAIL: $*" >&2
  exit 1
}

# What was on the screen when the test failed: a picture, the windows shown with their frames,
# the stacking order, the focus, the program's and the window manager's output.
x_diagnose() {
  [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1 || { echo "(no X server to look at)"; return; }
  local dir=${TARVOLA_E2E_ARTIFACTS:-$(dirname "${exe:-.}")/e2e-failures} shot id
  mkdir -p "$dir"
  shot="$dir/$(basename "$0" .sh)-$(date +%Y%m%d-%H%M%S)-$$.png"
  if timeout 20 import -window root "$shot" 2>/dev/null; then
    echo "--- screenshot of $DISPLAY: $shot"
  else
    echo "--- no screenshot of $DISPLAY"
  fi
  if [ -f "$work/before-close.png" ]; then
    mv "$work/before-close.png" "${shot%.png}-before-close.png"
    echo "--- the screen before the program was last closed: ${shot%.png}-before-close.png"
  fi
  echo "--- windows shown (id, frame left top width height, title):"
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    id=$(printf '0x%x' "$id")
    echo "$id $(frame_of "$id" 2>/dev/null) \"$(xdotool getwindowname "$id" 2>/dev/null)\""
  done
  echo "--- stacking, bottom to top: $(stacking 2>/dev/null | tr '\n' ' ')"
  echo "--- focus: $(printf '0x%x' "$(xdotool getwindowfocus 2>/dev/null || echo 0)")"
  if [ -n "$app" ]; then
    kill -0 "$app" 2>/dev/null && echo "--- the program ($app) is running" ||
      echo "--- the program ($app) has ended"
  fi
  [ -s "$applog" ] && { echo "--- the program's output (last lines):"; tail -n 40 "$applog"; }
  [ -s "$work/openbox.log" ] && { echo "--- openbox:"; tail -n 20 "$work/openbox.log"; }
  return 0
}

# Runs "$@" until it succeeds, for at most $x_timeout seconds.
wait_for() {
  local end=$((SECONDS + x_timeout + 1))
  until "$@" 2>/dev/null; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# ---- The X server and the window manager.

# A display number that no X server on this machine uses. Servers of other sessions may sit
# in another /tmp, so their lock files are not seen here, yet share the abstract socket
# namespace, and X clients try the abstract socket first: a number whose abstract socket is
# taken would connect the program to a stranger's server.
free_display() {
  local n
  for n in $(seq 20 400 | shuf); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
    echo "$n"
    return 0
  done
  return 1
}

# An X server on a free display number with a screen of $1 (1024x768 by default); exports
# DISPLAY. The server refuses a number taken meanwhile (it cannot bind the socket), so that
# only costs another try.
start_xvfb() {
  local screen=${1:-1024x768} n server log="$work/xvfb${#x_servers[@]}.log" ready="$work/display"
  for _ in $(seq 10); do
    n=$(free_display) || fail "no free display number"
    rm -f "$ready"
    Xvfb ":$n" -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$ready" 2>"$log" &
    server=$!
    # The server writes its number once it listens, or ends when the number is taken.
    local end=$((SECONDS + x_timeout + 1))
    while [ ! -s "$ready" ] && kill -0 "$server" 2>/dev/null && [ "$SECONDS" -lt "$end" ]; do
      sleep 0.02
    done
    if [ -s "$ready" ]; then
      pids+=("$server")
      x_servers+=("$server")
      export DISPLAY=":$n"
      unset WAYLAND_DISPLAY QT_QPA_PLATFORM
      # The locale stays the run's own (the users' ru_RU.UTF-8 in CI's sanitized pass): a
      # test that depends on it sets it.
      export XDG_SESSION_TYPE=x11
      return 0
    fi
    stop_if_running "$server"
    wait "$server" 2>/dev/null || true
  done
  fail "Xvfb did not start: $(cat "$log")"
}

# Openbox on the current display. Without it the test fails: scripts/deps.sh --test installs
# it, and a test that went on without its window manager, or skipped, would pass unseen. It is
# ready once it manages a window mapped after it started: it names itself on the root window
# well before its event loop runs, and a window mapped in between may never be managed. A
# small window of x11-utils is that probe, mapped afresh until one is managed; it is gone
# again before this returns.
start_openbox() {
  command -v openbox >/dev/null || fail "openbox is not installed (scripts/deps.sh --test)"
  local wm probe id="" title="tarvola-wm-probe-$$" end tries=0 attempt
  # On a busy machine openbox now and then fails to open a display that answers every other
  # client; a new openbox on the same server then starts normally.
  for attempt in 1 2 3; do
    openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    wm=$!
    pids+=("$wm")
    wait_for wm_started "$wm" || fail "openbox did not start: $(cat "$work/openbox.log")"
    kill -0 "$wm" 2>/dev/null && break
    echo "note: openbox ended at start, attempt $attempt: $(tail -n 1 "$work/openbox.log")" >&2
  done
  xprop_has -root _NET_SUPPORTING_WM_CHECK "window id" ||
    fail "openbox did not start: $(cat "$work/openbox.log")"
  end=$((SECONDS + x_timeout + 1))
  while [ -z "$id" ] && [ "$SECONDS" -lt "$end" ]; do
    kill -0 "$wm" 2>/dev/null || fail "openbox ended: $(cat "$work/openbox.log")"
    tries=$((tries + 1))
    xmessage -title "$title" -geometry +0+0 probe >/dev/null 2>&1 &
    probe=$!
    for _ in $(seq 60); do
      id=$(managed_window_named "$title") && break
      sleep 0.05
    done
    stop_if_running "$probe"
    wait "$probe" 2>/dev/null || true
  done
  [ -n "$id" ] ||
    fail "openbox managed none of $tries windows mapped after it started: $(cat "$work/openbox.log")"
  wait_for not_listed "$id" || fail "openbox keeps the probe window $id in its lists"
  [ "$tries" -eq 1 ] || echo "note: openbox managed the probe window at try $tries" >&2
}

# The id of the window titled $1 if it is shown and in the window manager's list of the
# windows it manages.
managed_window_named() {
  local id
  id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] || return 1
  id=$(printf '0x%x' "$id")
  xprop -root _NET_CLIENT_LIST | grep -qi "$id\b" && echo "$id"
}
not_listed() { ! xprop -root _NET_CLIENT_LIST | grep -qi "$1\b"; }

# ---- The program.

# Starts a copy of $exe in folder $1 ($work/app by default) and waits for its main window,
# shown: sets $app, $applog and $win.
start_tarvola() {
  launch_tarvola "$@"
  win=$(window_named "$main_title") ||
    fail "no window \"$main_title\" shown within ${x_timeout} s: $(tail -n 20 "$applog")"
}

# Starts a copy of $exe in folder $1 ($work/app by default) without waiting for anything.
launch_tarvola() {
  local dir=${1:-$work/app}
  mkdir -p "$dir"
  [ -x "$dir/Tarvola" ] || cp "$exe" "$dir/Tarvola"
  applog="$dir/tarvola.log"
  (cd "$dir" && exec ./Tarvola) >>"$applog" 2>&1 &
  app=$!
  pids+=("$app")
}

program_running() { [ -n "$app" ] && kill -0 "$app" 2>/dev/null; }

# The id of a window titled $1, in hex as the root window's lists give it, once there is one:
# shown, or with $2 = any, also one not (yet) mapped. Returns 1 after the deadline, or at once
# when the program has ended. Qt makes a new native window when the window's style changes,
# so look it up again after that.
window_named() {
  local found="" end=$((SECONDS + x_timeout + 1)) visible=--onlyvisible
  [ "${2:-}" = any ] && visible=""
  while :; do
    found=$(xdotool search $visible --name "^$1\$" 2>/dev/null | head -1) || true
    [ -n "$found" ] && { printf '0x%x\n' "$found"; return 0; }
    [ -z "$app" ] || kill -0 "$app" 2>/dev/null || return 1
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# The id of a shown window transient for window $1 (a dialog of it), once there is one; found
# by its place among the windows, not by a title that the locale translates. Returns 1 after
# the deadline, or at once when the program has ended.
dialog_of() {
  local end=$((SECONDS + x_timeout + 1)) id
  while :; do
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      id=$(printf '0x%x' "$id")
      xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | grep -qi "$1\b" && { echo "$id"; return 0; }
    done
    [ -z "$app" ] || kill -0 "$app" 2>/dev/null || return 1
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# After a change of the window's style, which makes Qt replace its native window: waits for a
# shown main window other than $1 and sets $win to it; fails with $2 otherwise. The old one
# goes first, but the new one may be looked up just before the old one is gone.
wait_replaced() {
  local old=$1
  for _ in $(seq 2); do
    win=$(window_named "$main_title") || fail "$2: the window is gone"
    [ "$win" != "$old" ] && break
    expect_unmapped "$old" "$2: no new window for the new style"
  done
  [ "$win" != "$old" ] || fail "$2: window $old was not replaced"
  is_mapped "$win" || fail "$2: the window is hidden"
}

# Waits until window $1 (the main window by default) holds the keyboard focus, given it with
# or without a window manager (which also restores a minimised window). Keys sent after this
# reach the window: the server hands them to the focus window, behind the focus event that
# the program handles first.
focus_window() {
  local id=${1:-$win}
  wait_for take_focus "$id" ||
    fail "window $id does not take the focus (focus on $(printf '0x%x' "$(xdotool getwindowfocus 2>/dev/null || echo 0)"))"
}
take_focus() {
  timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  timeout 5 xdotool windowfocus --sync "$1" >/dev/null 2>&1 || return 1
  has_focus "$1"
}
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($1))" ]; }

# Waits until window $1 holds the focus by itself (the window manager or the program gave it).
expect_focus() {
  wait_for has_focus "$1" ||
    fail "$2: focus on $(printf '0x%x' "$(xdotool getwindowfocus 2>/dev/null || echo 0)"), not on $1"
}

# Keeps a picture of the screen as it is now, shown with the others when the test fails: the
# program's last state, for a failure found only after it has closed.
keep_screen() { timeout 20 import -window root "$work/before-close.png" 2>/dev/null || true; }

# Sends the keys (Escape by default) and waits for the program to end with exit code 0.
close_and_wait() {
  xdotool key --clearmodifiers "${1:-Escape}"
  wait_exit_0 "${1:-Escape} did not close the window"
}

# Waits for the program to end and checks its exit code; $1 says what failed if it goes on.
wait_exit_0() {
  wait_for program_ended || fail "${1:-the program did not end}"
  local rc=0
  wait "$app" || rc=$?
  [ "$rc" -eq 0 ] || fail "exit code $rc: $(tail -n 40 "$applog")"
}
program_ended() { ! program_running; }

# ---- Windows as the user sees them.

# Whether `xprop $1.. $2` (a window or -root, then a property) contains $3.
# Whether the window manager $1 has named itself on the root window, or has ended.
wm_started() {
  kill -0 "$1" 2>/dev/null || return 0
  xprop_has -root _NET_SUPPORTING_WM_CHECK "window id"
}

xprop_has() {
  local value
  value=$(xprop "${@:1:$#-1}" 2>/dev/null) && grep -q -- "${!#}" <<<"$value"
}

is_mapped() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }
is_unmapped() { ! is_mapped "$1"; }

# "left top width height" of window $1's frame: the client's corner from xwininfo less the
# frame extents the window manager reports (none without one).
frame_of() {
  local info x y w h extents fl fr ft fb
  info=$(xwininfo -id "$1") || return 1
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r fl fr ft fb <<<"${extents:-0,0,0,0}"
  echo "$((x - fl)) $((y - ft)) $((w + fl + fr)) $((h + ft + fb))"
}
frame_is() { [ "$(frame_of "$1")" = "$2" ]; }

# Waits until window $1's frame is "$2" (left top width height); fails with $3 otherwise.
expect_frame() {
  wait_for frame_is "$1" "$2" ||
    fail "$3: window $1's frame at \"$(frame_of "$1" 2>/dev/null || echo gone)\", wanted \"$2\""
}

# Waits until window $1 is shown; fails with $2 otherwise.
expect_mapped() { wait_for is_mapped "$1" || fail "$2: window $1 is not shown"; }
# Waits until window $1 is hidden or gone; fails with $2 otherwise.
expect_unmapped() { wait_for is_unmapped "$1" || fail "$2: window $1 is still shown"; }

# Whether window $1 carries an icon: the program sets it once the window is on the screen.
has_icon() { wait_for xprop_has -id "$1" _NET_WM_ICON "Icon ("; }

# Whether window $1 exists and its _NET_WM_STATE has (has_state) or lacks (lacks_state) $2.
has_state() { xprop_has -id "$1" _NET_WM_STATE "$2"; }
lacks_state() {
  local value
  value=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null) && ! grep -q -- "$2" <<<"$value"
}

# Waits until window $1's _NET_WM_STATE has (or with $3 = without, lacks) $2; fails with $4.
expect_state() {
  local check=has_state
  [ "${3:-}" = without ] && check=lacks_state
  wait_for "$check" "$1" "$2" ||
    fail "$4: window $1: $(xprop -id "$1" _NET_WM_STATE 2>&1), wanted it ${3:-with} $2"
}

# The managed windows from the bottom of the stack to its top.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ',' | tr ' ' '\n' | sed '/^$/d'; }
on_top() { [ "$(stacking | tail -1)" = "$1" ]; }

# Waits until window $1 is at the top of the window manager's stack; fails with $2 otherwise.
expect_on_top() {
  wait_for on_top "$1" || fail "$2: window $1 is not on top: $(stacking | tr '\n' ' ')"
}
