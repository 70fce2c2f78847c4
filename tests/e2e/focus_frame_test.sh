#!/usr/bin/env bash
# The focus frame after the stay-on-top switch, in a real X server under openbox, at Qt's
# scale 1 and 2: the user Tabs to "Поверх остальных" (the frame shows) and presses Space
# twice. Each press makes a new native window for the new style; after the second the box is
# ticked again, so the window must look exactly as before the first, its focus frame
# included, with no Tab in between.
#   bash tests/e2e/focus_frame_test.sh path/to/Tarvola
set -euo pipefail

exe=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"

command -v import >/dev/null && command -v compare >/dev/null ||
  fail "ImageMagick's import and compare are not installed (scripts/deps.sh --test)"

# The window's client area as drawn, in a file.
shot() { import -window "$win" "$1" 2>/dev/null; }
# Whether the window now looks as picture $1 does, pixel for pixel.
looks_like() {
  shot "$work/now.png" &&
    [ "$(compare -metric AE "$1" "$work/now.png" null: 2>&1 || true)" = 0 ]
}

# Picture $1 of the window, taken when a second one right after it shows the same.
settled() { shot "$1" && looks_like "$1"; }

start_xvfb
start_openbox
for scale in 1 2; do
  export QT_SCALE_FACTOR=$scale
  start_tarvola "$work/app$scale"
  focus_window
  # From the exit button: Tab to the tabs, End to the options page, Tab Tab to the box.
  xdotool key --clearmodifiers Tab End Tab Tab
  # The frame drawn by the Tabs, once the options page has been painted: two pictures alike.
  wait_for settled "$work/before.png" || fail "scale $scale: the window does not settle"
  for what in unticked ticked; do
    xdotool key --clearmodifiers space
    wait_replaced "$win" "scale $scale, $what"
    expect_focus "$win" "scale $scale, $what: the new window"
  done
  wait_for looks_like "$work/before.png" ||
    fail "scale $scale: after the switch the window does not look as before it (focus frame lost?): $(compare -metric AE "$work/before.png" "$work/now.png" null: 2>&1 || true) pixels differ"
  close_and_wait Escape
done
echo "PASS"
