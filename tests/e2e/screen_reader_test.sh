#!/usr/bin/env bash
# A screen reader's use of the running program, through the real AT-SPI bus: every text call on
# a field, a result and a list's text part answers at once (each call has a deadline) and the
# program answers afterwards; attribute runs cover the text; the result the user's typing
# changes is heard through a notification, once; the page a key switched to is heard; the
# shortcuts are the buttons' key bindings and the colour one opens the colour dialog; the idle
# stopwatch sends no text news; the window, pages, lists and results have their names and roles.
#   bash tests/e2e/screen_reader_test.sh path/to/Tarvola
set -euo pipefail

exe=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
source "$here/lib/atspi_session.sh"
run_in_own_dbus "$@"
reader() { /usr/bin/python3 "$here/screen_reader.py" "$@"; }
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  fail "no AT-SPI typelib for /usr/bin/python3 (package gir1.2-atspi-2.0)"

start_xvfb
start_openbox
start_atspi_bus
start_tarvola
focus_window

# Names and roles: the window is a frame; a page is a named panel right inside a filler, with
# no unnamed layered pane to speak; tabs read in words; a list is named by its own name; a
# result is read-only, not editable.
[ "$(reader role "$main_title")" = frame ] || fail "the main window is a $(reader role "$main_title")"
ancestors=$(reader ancestors "Длина: значение")
[[ "$ancestors" == "panel:Длина|filler:|"*"|frame:$main_title" ]] ||
  fail "the length field lies in $ancestors"
[[ "$ancestors" != *layered* ]] || fail "a layered pane holds the pages: $ancestors"
tabs="*Углы: градусы, минуты, секунды и радианы|Длина|Площадь|Масса|Скорость|Пропорция|День|Римские цифры|Опции"
shown=$(read_atspi tabs "Страницы")
[ "$shown" = "$tabs" ] || fail "the tabs read \"$shown\""
[ "$(reader role "Длина: единица значения")" = combo-box ] || fail "no list named by its name"
states=$(reader states "Длина: результат")
[[ " $states " == *" read-only "* && " $states " != *" editable "* ]] ||
  fail "the length result's states: $states"

# The keys of the buttons: the hidden menu's shortcuts.
for pair in "Выход=Esc" "День: старт секундомера=F2" "Опции: справка=F1" \
  "Опции: цвет программы=F3"; do
  key=$(reader key "${pair%=*}")
  [ "$key" = "${pair#*=}" ] || fail "\"${pair%=*}\" tells the key \"$key\", not \"${pair#*=}\""
done

# The angles page: 13 degrees, then every text call on the field, its result and a list's text
# part (with a full stop in it); the program answers at once afterwards.
read_atspi focus "Углы: градусы" || fail "the degrees field does not take the focus"
xdotool type --delay 50 "13"
read_atspi wait-text "Углы: градусы" "13" || fail "13 was not typed"
has_radians() { [ -n "$(read_atspi text "Углы: результат в радианах")" ]; }
wait_for has_radians || fail "13 degrees give no radians"
reader texts "Углы: градусы" "Углы: результат в радианах" "Длина: единица значения, поле ввода" ||
  fail "a text call failed"
xdotool key --clearmodifiers ctrl+Left ctrl+Right BackSpace
read_atspi wait-text "Углы: градусы" "1" || fail "the program no longer answers after the text calls"

# The length page, km to m: typing 5 is heard as 5000, once; a digit that leaves the result as
# it was is not heard again.
read_atspi press-tab "Страницы" "Длина" || fail "the length tab's action does not select it"
read_atspi focus "Длина: единица значения, поле ввода" || fail "the first list takes no focus"
xdotool key --clearmodifiers Down
[ "$(reader value "Длина: единица значения")" = "км." ] || fail "the first list does not read км."
read_atspi focus "Длина: значение" || fail "the length field does not take the focus"
heard=$(reader hears "5000 м." -- type --delay 50 5) || fail "5000 м. was not heard once: $heard"
reader hears "" -- key --clearmodifiers Home type 0 || fail "an unchanged result was heard again"
read_atspi wait-text "Длина: результат" "5000" || fail "05 km do not read 5000 m"

# Ctrl+Tab with the focus on the exit button: the next page is heard.
read_atspi focus "Выход" || fail "the exit button does not take the focus"
reader hears "Площадь" -- key --clearmodifiers ctrl+Tab || fail "the area page was not heard"

# The stopwatch, not started, sends nothing over 10 s.
reader quiet "День: секундомер" 10 || fail "the idle stopwatch sends text news"

# F3 opens the colour dialog from the keyboard; its HTML field's text is one attribute run.
focus_window
xdotool key --clearmodifiers F3
dialog=$(reader wait-window dialog) || fail "F3 opens no dialog"
reader dialog-texts "#" || fail "the colour dialog's field: $dialog"
xdotool key --clearmodifiers Escape
gone() { ! reader wait-window dialog >/dev/null 2>&1; }
ATSPI_TIMEOUT=1 wait_for gone || fail "Esc does not close the colour dialog"

program_running || fail "the program ended"
focus_window
close_and_wait Escape
echo "PASS"
