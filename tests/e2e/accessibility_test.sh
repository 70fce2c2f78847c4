#!/usr/bin/env bash
# What a screen reader sees of the running program, read through the AT-SPI accessibility bus
# in a private X server and D-Bus session: the page tabs read by their captions, the length
# page shown by its tab's action, its fields found by their Russian names, a number typed into
# the input field, the result read back as text by its name, and a list found by its
# description, named by its own name.
#   bash tests/e2e/accessibility_test.sh path/to/Tarvola
set -euo pipefail

exe=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/x_session.sh"
source "$here/lib/atspi_session.sh"
run_in_own_dbus "$@"

start_xvfb
start_openbox
start_atspi_bus
start_tarvola
focus_window

# The length page: the tab strip takes the focus, reads its tabs by their captions with the
# angles page selected, and the length tab's press action shows its page.
read_atspi focus "Страницы" || fail "the tab strip does not take the focus"
tabs="*Углы: градусы, минуты, секунды и радианы|Длина|Площадь|Масса|Скорость|Пропорция|День|Римские цифры|Опции"
shown=$(read_atspi tabs "Страницы")
[ "$shown" = "$tabs" ] || fail "the tabs read \"$shown\""
read_atspi press-tab "Страницы" "Длина" || fail "the length tab's action does not select it"
read_atspi wait-showing "Длина: значение" || fail "the length page does not show"

# Typed with a real input tool into the field found by its name: metres to metres.
read_atspi focus "Длина: значение" || fail "the length field does not take the focus"
xdotool type --delay 50 "5"
read_atspi wait-text "Длина: результат" "5" || fail "the length result is not read as 5"

# The first list, found by its description, is named by its own name.
first="Единица длины, в которой введено значение"
list="Длина: единица значения"
[ "$(read_atspi list-name "$first")" = "$list" ] || fail "the first length list is not named \"$list\""
# Its text part carries the list's own name; Down picks the next unit, kilometres.
read_atspi focus "Длина: единица значения, поле ввода" || fail "the first list does not take the focus"
xdotool key --clearmodifiers Down
read_atspi wait-text "Длина: результат" "5000" || fail "5 km is not read as 5000 m"

program_running || fail "the program ended"
close_and_wait Escape
echo "PASS"
