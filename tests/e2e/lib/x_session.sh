# Helpers for the real-X-server tests: a server of their own, a window manager when wanted,
# the program started from a folder of its own, its window focused, its end awaited.
# Source it after `set -euo pipefail`; it sets $work (removed on exit) and $DISPLAY.
#   start_xvfb 1024x768; start_openbox; start_tarvola "$exe"; focus_window; close_and_wait

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A free display, chosen by the server itself.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(cat "$work/display")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  export XDG_SESSION_TYPE=x11 LANG=C.UTF-8
}

start_openbox() {
  command -v openbox >/dev/null || return 1
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && return 0
    sleep 0.05
  done
  fail "openbox did not start: $(cat "$work/openbox.log")"
}

# Starts the program copied into folder $2 (default $work/app), so that its settings file
# lands there; sets $app (the process) and $win (its window).
start_tarvola() {
  local dir=${2:-$work/app}
  mkdir -p "$dir"
  [ -x "$dir/Tarvola" ] || cp "$1" "$dir/Tarvola"
  (cd "$dir" && exec ./Tarvola) >>"$work/tarvola.log" 2>&1 &
  app=$!
  pids+=($app)
  win=$(timeout 30 xdotool search --sync --onlyvisible --name "Перевод величин" | head -1) ||
    fail "no window \"Перевод величин\": $(cat "$work/tarvola.log")"
}

# The window may be mapped a moment before it can take the focus.
focus_window() {
  for _ in $(seq 50); do
    timeout 5 xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
    if timeout 5 xdotool windowfocus --sync "$win" >/dev/null 2>&1; then sleep 0.3; return 0; fi
    sleep 0.1
  done
  fail "the window does not take the focus"
}

# Sends the keys (default Escape) and waits for the program to end with exit code 0.
close_and_wait() {
  xdotool key --clearmodifiers "${1:-Escape}"
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "${1:-Escape} did not close the window"
  local rc=0
  wait "$app" || rc=$?
  [ "$rc" -eq 0 ] || fail "exit code $rc: $(cat "$work/tarvola.log")"
}
