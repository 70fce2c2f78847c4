#!/usr/bin/env bash
# Starts the built program in its own X server with a window manager, checks that its window
# comes up docked along the top of the screen above other windows, types into the length
# page with a real input tool, closes it with Esc and checks the exit code.
#   bash tests/e2e/smoke_test.sh path/to/Tarvola            (TARVOLA_SCREENSHOT=out.png to
#                                                           keep a picture of the screen)
set -euo pipefail

exe=$(readlink -f "$1")
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A copy of its own, so that the settings file lands in the temporary folder.
cp "$exe" "$work/Tarvola"

# A free display, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_SESSION_TYPE=x11 LANG=C.UTF-8

if command -v openbox >/dev/null; then
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
fi

(cd "$work" && exec ./Tarvola) >"$work/tarvola.log" 2>&1 &
app=$!
pids+=($app)

win=$(timeout 30 xdotool search --sync --name "Перевод величин" | head -1) ||
  fail "no window \"Перевод величин\": $(cat "$work/tarvola.log")"
# The window may be mapped a moment before it can take the focus.
focused=""
for _ in $(seq 50); do
  timeout 5 xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
  if timeout 5 xdotool windowfocus --sync "$win" >/dev/null 2>&1; then focused=1; break; fi
  sleep 0.1
done
[ -n "$focused" ] || fail "the window does not take the focus"
sleep 0.3

# Docked along the top at the full width, the frame 129 pixels high, above other windows.
# (xwininfo's absolute corner is the client's; xdotool's counts the decorations twice.)
info=$(xwininfo -id "$win")
X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
extents=$(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
IFS=, read -r fl fr ft fb <<<"${extents:-0,0,0,0}"
[ "$((X - fl))" -eq 0 ] && [ "$((Y - ft))" -eq 0 ] || fail "frame at $((X - fl)),$((Y - ft)), not 0,0"
[ "$((WIDTH + fl + fr))" -eq 1024 ] || fail "frame $((WIDTH + fl + fr)) wide, not 1024"
[ "$((HEIGHT + ft + fb))" -eq 129 ] || fail "frame $((HEIGHT + ft + fb)) high, not 129"
xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "window does not stay on top"

# The keyboard alone: Tab from the exit button (the spin edit is hidden) to the tabs, Right
# to the length page, Tab into its input field, then a number.
xdotool key --clearmodifiers Tab Right Tab
xdotool type --delay 50 "25"
# A pick with the keyboard: the first list from "м." down to "км.".
xdotool key --clearmodifiers Tab Down
sleep 0.5
kill -0 "$app" 2>/dev/null || fail "the program ended while typing: $(cat "$work/tarvola.log")"
if [ -n "${TARVOLA_SCREENSHOT:-}" ]; then
  import -window root -crop 1024x129+0+0 "$TARVOLA_SCREENSHOT"
fi

# Shift+Esc does nothing; Esc closes.
xdotool key --clearmodifiers shift+Escape
sleep 0.5
kill -0 "$app" 2>/dev/null || fail "Shift+Esc closed the window"
xdotool key --clearmodifiers Escape
rc=0
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "Esc did not close the window"
wait "$app" || rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc: $(cat "$work/tarvola.log")"
echo "PASS"
