#!/usr/bin/env bash
# A start on native Wayland with no X server, as in a Wayland session without XWayland: the
# program falls back from X11 to Wayland without a word on the terminal (what it says about the
# X display it could not open belongs only to a start where no window system opens at all),
# and its main window is shown. The compositor is weston on a headless screen; its protocol log
# tells when the program's window has its title and has answered the first configure event.
#   bash tests/e2e/wayland_start_test.sh path/to/Tarvola
set -euo pipefail
exe=$(readlink -f "$1")
source "$(dirname "$0")/lib/x_session.sh"
command -v weston >/dev/null || fail "weston is not installed (scripts/deps.sh --test)"
# A copy of its own, so the settings it may save stay in the test's folder.
mkdir -p "$work/app"
cp "$exe" "$work/app/Tarvola"

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=tarvola-wayland-$$
WAYLAND_DEBUG=server weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  >"$work/weston.log" 2>&1 &
pids+=("$!")
wait_for test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start: $(tail -n 20 "$work/weston.log")"

# Whether the log, from line $1 on, shows the main window titled and configured. (libwayland
# names an object interface@id up to 1.22, interface#id from 1.23 on.)
shown() {
  tail -n "+$1" "$work/weston.log" | sed -n "/xdg_toplevel[@#][0-9]*\.set_title(\"$main_title\")/,\$p" |
    grep -aq 'ack_configure('
}
for lang in ru_RU.UTF-8 C.UTF-8; do
  from=$(($(wc -l <"$work/weston.log") + 1))
  applog="$work/app-$lang.log"
  env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" LANG="$lang" LC_ALL="$lang" "$work/app/Tarvola" \
    >"$applog" 2>&1 &
  app=$!
  pids+=("$app")
  wait_for shown "$from" || fail "$lang: no window shown on Wayland: $(cat "$applog")"
  program_running || fail "$lang: the program ended: $(cat "$applog")"
  [ ! -s "$applog" ] || fail "$lang: the Wayland start said: $(cat "$applog")"
  kill "$app"
  wait "$app" 2>/dev/null || true
done
echo "PASS"
