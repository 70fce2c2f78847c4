# What the accessibility tests add to lib/x_session.sh: a D-Bus session of the test's own with
# the accessibility bus on it, the program told to speak to that bus, and a Russian keyboard
# layout. Source it after lib/x_session.sh, and call run_in_own_dbus first of all:
#   run_in_own_dbus "$@"; start_xvfb; start_openbox; add_russian_layout
#   start_atspi_bus; start_tarvola; focus_window

atspi_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Reads or acts on the program's accessible objects over the bus (tests/e2e/atspi_read.py).
read_atspi() { /usr/bin/python3 "$atspi_lib/../atspi_read.py" "$@"; }

# Re-runs the script inside a session bus of its own, so that the accessibility bus it starts
# is the program's and ends with the test. The bus daemon's chatter goes to a log that is
# shown only when the test fails.
run_in_own_dbus() {
  if [ -n "${ATSPI_SESSION_BUS:-}" ]; then
    exec 2>&4 4>&-  # inside: the script's own messages go to the caller's error output
    return 0
  fi
  export ATSPI_SESSION_BUS=1
  # The accessibility bus puts its socket in the user's runtime folder (or ~/.cache when
  # there is none): a folder of the test's own keeps tests running side by side apart.
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  local rc=0
  dbus-run-session -- bash "$0" "$@" 4>&2 2>"$work/dbus.log" || rc=$?
  [ "$rc" -eq 0 ] || cat "$work/dbus.log" >&2
  exit "$rc"
}

# The accessibility bus (at-spi-bus-launcher, from at-spi2-core) started as a desktop session
# starts it: asked for on the session bus, which launches it and ends it with the session;
# that bus starts the registry (at-spi2-registryd) when the program first registers. Qt speaks
# to it only when a screen reader asks for it, or when told to, as here.
start_atspi_bus() {
  local address=""
  for _ in $(seq 50); do
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress 2>/dev/null) && [ -n "$address" ] && break
    sleep 0.1
  done
  [ -n "$address" ] || fail "the accessibility bus did not start (package at-spi2-core)"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  [ -x /usr/bin/python3 ] && /usr/bin/python3 -c "import pyatspi" 2>/dev/null ||
    fail "no pyatspi for /usr/bin/python3 (package python3-pyatspi)"
}

# Russian beside the US layout, before the program reads the keymap, so that Cyrillic letters
# are typed through keys of their own: an input tool that rebinds a spare key for a character
# the keymap lacks makes the program re-read the keymap mid-stream.
add_russian_layout() {
  setxkbmap -layout us,ru 2>"$work/setxkbmap.log" ||
    fail "setxkbmap (package x11-xkb-utils): $(cat "$work/setxkbmap.log")"
}
