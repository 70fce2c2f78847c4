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

# A display number that no X server on this machine uses. Servers of other sessions may sit
# in another /tmp, so their lock files are not seen here, yet share the abstract socket
# namespace; X clients try the abstract socket first, so a number whose abstract socket is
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

# Starts Xvfb on a free display and exports DISPLAY. $1: a name for its log.
start_x() {
  local name=$1 n
  for _ in $(seq 10); do
    n=$(free_display) || fail "no free display number"
    rm -f "$work/$name.display"
    Xvfb ":$n" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/$name.display" 2>"$work/$name.xvfb.log" &
    local server=$!
    for _ in $(seq 100); do
      [ -s "$work/$name.display" ] && break
      kill -0 "$server" 2>/dev/null || break  # the number was taken meanwhile
      sleep 0.05
    done
    if [ -s "$work/$name.display" ]; then
      pids+=($server)
      export DISPLAY=":$n"
      unset WAYLAND_DISPLAY QT_QPA_PLATFORM
      export XDG_SESSION_TYPE=x11 LANG=C.UTF-8
      return 0
    fi
    kill "$server" 2>/dev/null || true
  done
  fail "Xvfb did not start: $(cat "$work/$name.xvfb.log")"
}

start_openbox() {
  command -v openbox >/dev/null || fail "openbox is not installed"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  # Openbox names itself on the root window early and sets up its desktops and lists later;
  # a window mapped in between may never be managed, so wait for the lists as well.
  for _ in $(seq 200); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window &&
       xprop -root _NET_WORKAREA 2>/dev/null | grep -q "=" &&
       xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -q "window id"; then
      sleep 0.2
      return 0
    fi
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

# Whether window $1 carries an icon, waiting a moment for it: the program sets its icon once
# its window is on the screen.
has_icon() {
  for _ in $(seq 50); do
    xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -q "Icon (" && return 0
    sleep 0.1
  done
  return 1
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
