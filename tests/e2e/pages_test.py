#!/usr/bin/python3
"""Every page of the real program computes, in a real X server under openbox, read back through
the accessibility bus as a screen reader reads it: one typed value on each page and its result
(the angles both ways and a refused minute, area, mass, speed with its time list and the knot
rule, proportion, Roman numerals both ways), the rounding button and its places refreshing
every page, the clock ticking and the stopwatch running after F2, and the page keys: Ctrl+Tab,
Ctrl+PgDn, Ctrl+PgUp and Ctrl+Shift+Tab, round the ends both ways. The unit tables themselves
are the unit layers' to check; here each page shows that the running program computes. Under
the users' own Russian settings, so the decimal separator is the comma.
    /usr/bin/python3 tests/e2e/pages_test.py path/to/Tarvola
"""
import re

from session import main

RUSSIAN = {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8"}
TABS = ["Углы: градусы, минуты, секунды и радианы", "Длина", "Площадь", "Масса", "Скорость",
        "Пропорция", "День", "Римские цифры", "Опции"]


def test(s):
    s.start_x()
    s.start_wm()
    s.start_bus()
    app = s.start(env=RUSSIAN)
    s.focus(app.win)

    def enter(field, text):
        s.grab_focus(field)
        s.type(text)
        s.wait_text(field, text, "%r typed into %s" % (text, field))

    def expect(field, text, what):
        s.wait_text(field, text, "%s: %s reads %r" % (what, field, text))

    def pick(unit_list, downs, unit):
        """Steps the unit list down from its unit to the one named."""
        s.grab_focus(unit_list + ", поле ввода")
        s.keys(*["Down"] * downs)
        expect(unit_list, unit, "the pick of %r" % unit)

    # Angles, the page shown at the start: 180 degrees are half the page's full turn of
    # 6,283185307 radians; minutes of 60 are refused with a message and reset to 0; radians
    # of that half turn are exactly 180 degrees.
    enter("Углы: градусы", "180")
    expect("Углы: результат в радианах", "3,1415926535", "180°")
    s.grab_focus("Углы: минуты")
    s.type("60")
    box = s.window_named("Tarvola")
    message = s.until("the minutes message", lambda: [
        n.get_name() for n in s.walk() if n.get_name().startswith("Значение минут")],
        show=lambda _: "no text of it on the bus")
    if message[0].strip() != "Значение минут должно быть в пределах 0-59":
        s.fail("the minutes message reads %r" % message[0])
    s.focus(box)
    s.keys("Return")
    s.expect_unmapped(box, "Enter closes the minutes message")
    expect("Углы: минуты", "0", "60 minutes refused")
    expect("Углы: результат в радианах", "3,1415926535", "180° 0'")
    enter("Углы: радианы", "3,1415926535")
    expect("Углы: результат в градусах, минутах и секундах", "180° 0' 0\" ", "half a turn")

    # Area: the unit of the value from "кв. м." to "кв. км.", squared.
    s.press_tab("Страницы", "Площадь")
    enter("Площадь: значение", "1")
    expect("Площадь: результат", "1", "1 m² in m²")
    pick("Площадь: единица значения", 1, "кв. км.")
    expect("Площадь: результат", "1000000", "1 km² in m²")

    # Mass: 2 "центнер" in "кг.".
    s.press_tab("Страницы", "Масса")
    enter("Масса: значение", "2")
    pick("Масса: единица значения", 1, "центнер")
    expect("Масса: результат", "200", "2 centners in kg")

    # Speed: 1 m/s in m/min through the result's time list; then the knot on the value's
    # side, which is a nautical mile an hour: its time list goes to "час" and hides.
    s.press_tab("Страницы", "Скорость")
    enter("Скорость: значение", "1")
    pick("Скорость: единица времени результата", 1, "мин.")
    expect("Скорость: результат", "60", "1 m/s in m/min")
    pick("Скорость: единица расстояния значения", 16, "узел (=миля/час)")
    expect("Скорость: результат", "30,8666666666667", "1 knot in m/min")
    expect("Скорость: единица времени значения", "час", "the knot's time list")
    if s.has_state("Скорость: единица времени значения", "showing"):
        s.fail("the knot's time list is still shown")

    # Proportion: if 3 % are 1, 1 % is a third, in single precision.
    s.press_tab("Страницы", "Пропорция")
    enter("Пропорция: значение первой строки", "1")
    enter("Пропорция: проценты второй строки", "1")
    enter("Пропорция: проценты первой строки", "3")
    expect("Пропорция: результат", "0,333333343267441", "1 × 1 ÷ 3")

    # Roman numerals, both rows.
    s.press_tab("Страницы", "Римские цифры")
    enter("Римские: арабское число", "1999")
    expect("Римские: римское число, результат", "MCMXCIX", "1999")
    enter("Римские: римское число до 10000", "MMMDCCCLXXXVIII")
    expect("Римские: арабское число, результат", "3888", "MMMDCCCLXXXVIII")

    # The rounding button shows the places (15); 2 places refresh every page that formats a
    # number, and the button again gives all the digits back.
    s.press("Округлить до", "toggle")
    s.wait_showing("Число знаков после запятой", "rounding on: the places show")
    expect("Число знаков после запятой", "15", "the places at the start")
    s.grab_focus("Число знаков после запятой")
    s.keys("ctrl+a")
    s.type("2")
    for field, text in (("Пропорция: результат", "0,33"), ("Скорость: результат", "30,87"),
                        ("Углы: результат в радианах", "3,14"),
                        ("Площадь: результат", "1000000")):
        expect(field, text, "rounded to 2 places")
    s.press("Округлить до", "toggle")
    expect("Пропорция: результат", "0,333333343267441", "rounding off again")

    # The day page: the clock ticks; F2 starts the stopwatch from any page.
    clock = s.text("День: часы")
    s.until("the clock ticks", lambda: s.text("День: часы"), ok=lambda now: now != clock)
    if s.text("День: секундомер") != "0:00:00":
        s.fail("the stopwatch reads %r before its start" % s.text("День: секундомер"))
    s.focus(app.win)
    s.keys("F2")

    def elapsed(text):
        parts = re.fullmatch(r"(\d+):(\d\d):(\d\d)", text)
        return parts and int(parts[1]) * 3600 + int(parts[2]) * 60 + int(parts[3])
    s.wait_text("День: секундомер", lambda text: bool(elapsed(text)) and elapsed(text) < 60,
                "the stopwatch runs after F2")

    # The page keys from wherever the focus is, round the ends both ways. The options page
    # shows now, after the rounding button.
    s.press_tab("Страницы", TABS[0])
    for keys, page in (("ctrl+Tab", 1), ("ctrl+Next", 2), ("ctrl+Prior", 1),
                       ("ctrl+shift+Tab", 0), ("ctrl+Prior", 8), ("ctrl+Tab", 0),
                       ("ctrl+shift+Tab", 8), ("ctrl+Next", 0)):
        s.keys(keys)
        s.until("%s shows %s" % (keys, TABS[page]), lambda: s.tab_names("Страницы"),
                ok=lambda names: "*" + TABS[page] in names.split("|"))
    app.close("Escape")


main(test)
