#!/usr/bin/env bash
# Both dialogs on a small screen at twice Qt's scale, in a real X server under openbox, which
# frames them: on 1280×800 at QT_SCALE_FACTOR=2 the colour dialog is taller than the screen
# as designed, so it is sized to the work area; each dialog's frame, title bar included,
# lies on the screen, so OK and Cancel can be reached.
#   bash tests/e2e/dialogs_fit_test.sh path/to/Tarvola
set -euo pipefail

exe=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
source "$here/lib/atspi_session.sh"
run_in_own_dbus "$@"

# A shown window of the program other than the main window, once there is one.
dialog=""
find_dialog() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    id=$(printf '0x%x' "$id")
    [ "$id" != "$win" ] && xprop_has -root _NET_CLIENT_LIST "${id#0x}" && { dialog=$id; return 0; }
  done
  return 1
}
on_screen() {
  local left top width height
  read -r left top width height <<<"$(frame_of "$dialog")"
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ $((left + width)) -le 1280 ] &&
    [ $((top + height)) -le 800 ] && [ "$height" -gt 100 ]
}
# Qt's accessibility layer gives places in its own pixels, the scale factor's; X wants the
# screen's.
click_control() {
  local x y w h
  read -r x y w h <<<"$(read_atspi extents "$1")"
  xdotool mousemove --sync $(((x + w / 2) * QT_SCALE_FACTOR)) $(((y + h / 2) * QT_SCALE_FACTOR)) click 1
}

start_xvfb 1280x800
start_openbox
start_atspi_bus
export QT_SCALE_FACTOR=2
start_tarvola
focus_window
read_atspi press-tab "Страницы" "Опции" || fail "no options page"
for button in "Опции: цвет программы" "Опции: справка"; do
  click_control "$button"
  wait_for find_dialog || fail "$button: no dialog"
  wait_for on_screen || fail "$button: the dialog's frame $(frame_of "$dialog") is not on the 1280x800 screen"
  # Closed again: Esc cancels the colour dialog; the help dialog closes by its OK, Enter.
  focus_window "$dialog"
  if [ "$button" = "Опции: справка" ]; then xdotool key --clearmodifiers Return; else xdotool key --clearmodifiers Escape; fi
  expect_unmapped "$dialog" "$button: the dialog does not close"
done
focus_window
close_and_wait Escape
echo "PASS"
