# Helpers for the real-X-server tests: a private X server, a window manager, the program in a
# folder of its own, and the geometry of its windows as the user sees them (frame included).
# Source it after `set -euo pipefail`; it sets $work, $pids and the cleanup trap.

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts Xvfb on a display it picks itself and exports DISPLAY. $1: a name for its log.
start_x() {
  local name=$1
  rm -f "$work/$name.display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/$name.display" 2>"$work/$name.xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/$name.display" ] && break; sleep 0.05; done
  [ -s "$work/$name.display" ] || fail "Xvfb did not start: $(cat "$work/$name.xvfb.log")"
  export DISPLAY=":$(cat "$work/$name.display")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  export XDG_SESSION_TYPE=x11 LANG=C.UTF-8
}

start_openbox() {
  command -v openbox >/dev/null || fail "openbox is not installed"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && return 0
    sleep 0.05
  done
  fail "openbox did not start: $(cat "$work/openbox.log")"
}

# Starts a copy of the program in $work/$1 (so that its settings file lands there); sets $app.
start_program() {
  local dir="$work/$1"
  mkdir -p "$dir"
  cp "$exe" "$dir/Tarvola"
  (cd "$dir" && exec ./Tarvola) >"$dir/tarvola.log" 2>&1 &
  app=$!
  pids+=($app)
  applog="$dir/tarvola.log"
}

# The id of the mapped window titled $1, in hex as the root window's lists give it. Qt makes
# a new native window when the window's style changes, so look it up again after that.
window_named() {
  local id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { printf '0x%x\n' "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Gives window $1 the keyboard focus (with or without a window manager).
focus() {
  for _ in $(seq 50); do
    timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    timeout 5 xdotool windowfocus --sync "$1" >/dev/null 2>&1 && { sleep 0.2; return 0; }
    sleep 0.1
  done
  fail "window $1 does not take the focus"
}

# "left top width height" of window $1's frame: the client's corner from xwininfo less the
# frame extents the window manager reports (none without one).
frame_of() {
  local info x y w h extents fl fr ft fb
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r fl fr ft fb <<<"${extents:-0,0,0,0}"
  echo "$((x - fl)) $((y - ft)) $((w + fl + fr)) $((h + ft + fb))"
}

# Waits until window $1's frame is "$2" (left top width height); fails with $3 otherwise.
expect_frame() {
  local got=""
  for _ in $(seq 50); do
    got=$(frame_of "$1" 2>/dev/null || true)
    [ "$got" = "$2" ] && return 0
    sleep 0.1
  done
  fail "$3: frame at \"$got\", wanted \"$2\""
}

is_mapped() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }

# The managed windows from the bottom of the stack to its top.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ',' | tr ' ' '\n' | sed '/^$/d'; }

# Waits until the program has ended and checks its exit code.
expect_exit_0() {
  local rc=0
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "the program did not end"
  wait "$app" || rc=$?
  [ "$rc" -eq 0 ] || fail "exit code $rc: $(cat "$applog")"
}
