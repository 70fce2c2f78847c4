#!/usr/bin/python3
"""What a screen reader sees of the running program, read through the AT-SPI accessibility bus
in a private X server and D-Bus session: the page tabs read by their captions, the length page
shown by its tab's action, its fields found by their Russian names, a number typed into the
input field, the result read back as text by its name, and a list found by its description,
named by its own name.
    /usr/bin/python3 tests/e2e/accessibility_test.py path/to/Tarvola
"""
from session import main

TABS = "*Углы: градусы, минуты, секунды и радианы|Длина|Площадь|Масса|Скорость|Пропорция|" \
       "День|Римские цифры|Опции"


def test(s):
    app = s.start_desktop()

    # The length page: the tab strip takes the focus, reads its tabs by their captions with
    # the angles page selected, and the length tab's press action shows its page.
    s.grab_focus("Страницы")
    if s.tab_names("Страницы") != TABS:
        s.fail("the tabs read %r" % s.tab_names("Страницы"))
    s.press_tab("Страницы", "Длина")
    s.wait_showing("Длина: значение", "the length page shows")

    # Typed with a real input tool into the field found by its name: metres to metres.
    s.grab_focus("Длина: значение")
    s.type("5")
    s.wait_text("Длина: результат", "5", "the length result reads 5")

    # The first list, found by its description, is named by its own name.
    first = s.control(description="Единица длины, в которой введено значение")
    if first.get_name() != "Длина: единица значения":
        s.fail("the first length list is named %r" % first.get_name())
    # Its text part carries the list's own name; Down picks the next unit, kilometres.
    s.grab_focus("Длина: единица значения, поле ввода")
    s.keys("Down")
    s.wait_text("Длина: результат", "5000", "5 km read as 5000 m")
    app.close("Escape")


main(test)
