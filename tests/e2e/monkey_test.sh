#!/usr/bin/env bash
# Thousands of random keystrokes, clicks and page switches on the real program in a private
# X server with a window manager, every box answered (tests/e2e/monkey.py). The program must
# never end, no result field may ever read "inf" or "nan", and at the end Esc closes it with
# exit code 0, leaving a well-formed settings file beside it.
#   bash tests/e2e/monkey_test.sh path/to/Tarvola     (MONKEY_SEED, MONKEY_EVENTS,
#                                                      MONKEY_SECONDS change the run;
#                                                      MONKEY_SCREENSHOT=out.png keeps
#                                                      a picture of the end)
set -euo pipefail

exe=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
source "$here/lib/atspi_session.sh"
run_in_own_dbus "$@"

start_xvfb
start_openbox
add_russian_layout
start_atspi_bus
start_tarvola
focus_window

rc=0
timeout 240 /usr/bin/python3 "$here/monkey.py" "$app" "$win" "$work/monkey.log" || rc=$?
if [ "$rc" -ne 0 ]; then
  echo "--- the last events:" >&2
  tail -n 30 "$work/monkey.log" >&2 || true
  echo "--- the program's output:" >&2
  cat "$applog" >&2
  if ! kill -0 "$app" 2>/dev/null; then
    status=0
    wait "$app" || status=$?
    echo "--- the program ended with status $status" >&2
  fi
  [ -n "${MONKEY_KEEP_LOG:-}" ] && cp "$work/monkey.log" "$MONKEY_KEEP_LOG"
  fail "the monkey stopped (status $rc)"
fi

# The monkey's last Esc has closed the window.
rc=0
wait "$app" || rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc: $(cat "$applog")"

# The settings file: the section and the 21 keys, each once, lines ending in CR LF.
ini="$work/app/Tarvola.INI"
[ -f "$ini" ] || fail "no settings file beside the program"
/usr/bin/python3 - "$ini" <<'EOF' || fail "malformed settings file: $(cat -A "$ini")"
import re, sys
data = open(sys.argv[1], "rb").read()
assert data.endswith(b"\r\n") and data.count(b"\n") == data.count(b"\r\n"), "lines must end in CR LF"
lines = data.decode("ascii").split("\r\n")[:-1]
assert len(lines) == 22 and lines[0] == "[Form]", "%d lines, first %r" % (len(lines), lines[0])
keys = ["WState", "Top", "Left", "Height", "Width", "color", "Length_Box1", "Length_Box2",
        "SquareBox1", "SquareBox2", "MassBox_1", "MassBox_2", "SpeedBox1_1", "SpeedBox2_1",
        "SpeedBox1_2", "SpeedBox2_2", "FormStyle", "round to", "use_round", "page", "align"]
found = [line.split("=", 1)[0] for line in lines[1:]]
assert sorted(found) == sorted(keys), "keys %s" % found
for line in lines[1:]:
    key, value = line.split("=", 1)
    pattern = r"TabSheet[1-9]" if key == "page" else r"-?\d+"
    assert re.fullmatch(pattern, value), "%s=%r" % (key, value)
EOF
echo "PASS"
