#!/usr/bin/python3
"""Both dialogs on a small screen at twice Qt's scale, in a real X server under openbox, which
frames them: on 1280×800 at QT_SCALE_FACTOR=2 the colour dialog is taller than the screen as
designed, so it is sized to the work area; each dialog's frame, title bar included, lies on
the screen, so OK and Cancel can be reached.
    /usr/bin/python3 tests/e2e/dialogs_fit_test.py path/to/Tarvola
"""
from session import main

SCALE = 2


def test(s):
    s.start_x("1280x800")
    s.start_wm()
    s.start_bus()
    app = s.start(env={"QT_SCALE_FACTOR": str(SCALE)})
    s.focus(app.win)
    s.press_tab("Страницы", "Опции")

    def on_screen(frame):
        left, top, width, height = frame
        return left >= 0 and top >= 0 and left + width <= 1280 and top + height <= 800 and \
            height > 100

    for button, closing in (("Опции: цвет программы", "Escape"), ("Опции: справка", "Return")):
        s.click_control(button, scale=SCALE)
        # A shown window of the program other than the main window, managed.
        dialog = s.until("%s: a dialog" % button, lambda: [
            w for w in s.search(pid=app.pid) if w != app.win and w in s.client_list()],
            show=lambda _: "shown: %s" % s.titles())[0]
        s.until("%s: the dialog's frame on the 1280x800 screen" % button,
                lambda: s.frame(dialog), ok=on_screen)
        # Closed again: Esc cancels the colour dialog; the help dialog closes by its OK, Enter.
        s.focus(dialog)
        s.keys(closing)
        s.expect_unmapped(dialog, "%s: the dialog closes" % button)
    s.focus(app.win)
    app.close("Escape")


main(test)
