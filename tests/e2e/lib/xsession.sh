# A private desktop for one real-X-server test: an X server, a window manager, a session bus
# with the accessibility bus on it, and the program started from a copy of its own.
# Source it from a test script after `set -euo pipefail`:
#   source "$(dirname "$0")/lib/xsession.sh"
#   xsession_in_dbus "$@"            # re-runs the script inside its own D-Bus session
#   xsession_start "$1"              # sets $work, $DISPLAY, $app (the program's pid), $win
# Everything started is ended when the script exits; fail MESSAGE ends the test.

pids=()
work=""
xsession_cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -n "$work" ]; then rm -rf "$work"; fi
}
trap xsession_cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A session bus of the test's own, so the accessibility bus it starts is the program's and
# ends with the test. The bus daemon's chatter goes to a log of its own.
xsession_in_dbus() {
  if [ -z "${XSESSION_IN_DBUS:-}" ]; then
    export XSESSION_IN_DBUS=1
    local log
    log=$(mktemp)
    local rc=0
    dbus-run-session -- bash "$0" "$@" 3>&2 2>"$log" || rc=$?
    [ "$rc" -eq 0 ] || cat "$log" >&2
    rm -f "$log"
    exit "$rc"
  fi
  # Inside: the script's own messages go to the caller's error output again.
  exec 2>&3 3>&-
}

# The accessibility bus (at-spi-bus-launcher, from at-spi2-core) started as a desktop session
# starts it: asked for on the session bus, which launches it and ends it with the session;
# the bus starts the registry (at-spi2-registryd) when the program first registers.
xsession_start_atspi() {
  local address=""
  for _ in $(seq 50); do
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress 2>/dev/null) && [ -n "$address" ] && return 0
    sleep 0.1
  done
  fail "the accessibility bus did not start (package at-spi2-core)"
}

xsession_start() {
  local exe
  exe=$(readlink -f "$1")
  work=$(mktemp -d)
  # A copy of its own, so that the settings file lands in the temporary folder.
  cp "$exe" "$work/Tarvola"

  # A free display, chosen by the server itself.
  Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(cat "$work/display")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  export XDG_SESSION_TYPE=x11 LANG=C.UTF-8

  if command -v openbox >/dev/null; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
      sleep 0.05
    done
  fi
  xsession_start_atspi
  # Russian beside the US layout, before the program reads the keymap, so that Cyrillic
  # letters are typed through keys of their own: an input tool that rebinds a spare key for
  # a character the keymap lacks makes the program re-read the keymap mid-stream.
  setxkbmap -layout us,ru 2>"$work/setxkbmap.log" || fail "setxkbmap: $(cat "$work/setxkbmap.log")"

  # Qt speaks to the accessibility bus only when a screen reader asks for it, or when told to.
  (cd "$work" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec ./Tarvola) >"$work/tarvola.log" 2>&1 &
  app=$!
  pids+=($app)

  win=$(timeout 30 xdotool search --sync --name "Перевод величин" | head -1) ||
    fail "no window \"Перевод величин\": $(cat "$work/tarvola.log")"
  xsession_focus "$win" || fail "the window does not take the focus"
}

# The window may be mapped a moment before it can take the focus.
xsession_focus() {
  for _ in $(seq 50); do
    timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    timeout 5 xdotool windowfocus --sync "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Esc closes the window; the program must end by itself with exit code 0.
xsession_close_with_esc() {
  local rc=0
  xdotool key --clearmodifiers Escape
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "Esc did not close the window"
  wait "$app" || rc=$?
  [ "$rc" -eq 0 ] || fail "exit code $rc: $(cat "$work/tarvola.log")"
}
