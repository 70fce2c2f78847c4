#!/usr/bin/python3
"""The mouse wheel in a real X server under openbox, as the user turns it: with the focus in
"Длина: значение", two notches over the result's unit list change nothing (the list, the
result); with the focus in that list, a notch steps to the next unit. The controls are found
and read through the accessibility bus.
    /usr/bin/python3 tests/e2e/wheel_test.py path/to/Tarvola
"""
from session import main

FIELD = "Длина: значение"
RESULT = "Длина: результат"
# The list's unit is what its text part shows (the list itself is named by its purpose).
LIST_TEXT = "Длина: единица результата, поле ввода"


def test(s):
    app = s.start_desktop()
    s.press_tab("Страницы", "Длина")
    s.grab_focus(FIELD)
    s.keys("5")
    s.wait_text(RESULT, "5", "5 gives a result")
    before = s.text(LIST_TEXT)

    # Over the list, the focus elsewhere: two notches down. A key after the notches: once it
    # shows, the notches have been handled before it.
    x, y, w, h = s.extents(LIST_TEXT)
    s.pointer_to(x + w // 2, y + h // 2)
    s.click(x + w // 2, y + h // 2, button=5, repeat=2, delay=20)
    s.keys("0")
    s.wait_text(RESULT, "50", "the result unchanged by the wheel over a list without the focus")
    if s.text(LIST_TEXT) != before:
        s.fail("the wheel turned %r into %r without the focus" % (before, s.text(LIST_TEXT)))

    # The focused list turns as ever.
    s.grab_focus(LIST_TEXT)
    s.click(x + w // 2, y + h // 2, button=5)
    s.wait_text(LIST_TEXT, lambda unit: unit != before, "the focused list turns with the wheel")
    s.focus(app.win)
    app.close("Escape")


main(test)
