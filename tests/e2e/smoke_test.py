#!/usr/bin/python3
"""Starts the built program in its own X server with a window manager, checks that its window
comes up docked along the top of the screen above other windows, types into the length page
with a real input tool and picks a unit with the keyboard, reading each result back as a
screen reader does (the AT-SPI bus), closes it with Esc and checks the exit code.
    /usr/bin/python3 tests/e2e/smoke_test.py path/to/Tarvola   (TARVOLA_SCREENSHOT=out.png
                                                               keeps a picture of the screen)
"""
import os

from session import main

RESULT = "Длина: результат"


def test(s):
    app = s.start_desktop()

    # Docked along the top at the full width, the frame 129 pixels high, above other windows.
    s.expect_frame(app.win, (0, 0, 1024, 129), "docked along the top at the full width")
    s.expect_state(app.win, "_NET_WM_STATE_ABOVE", True, "the window stays on top")

    # The keyboard alone: Tab from the exit button (the spin edit is hidden) to the tabs, Right
    # to the length page, Tab into its input field, then a number: metres to metres.
    s.keys("Tab", "Right", "Tab")
    s.type("25")
    s.wait_text(RESULT, "25", "25 m is written as 25 m")
    # A pick with the keyboard: the first list from "м." down to "км.".
    s.keys("Tab", "Down")
    s.wait_text(RESULT, "25000", "25 km is written as 25000 m")
    if os.environ.get("TARVOLA_SCREENSHOT"):
        s.shot(os.environ["TARVOLA_SCREENSHOT"], crop="1024x129+0+0")

    # Shift+Esc does nothing: the Up after it, back to "м.", is handled after it, so once the
    # result reads 25 again the window has had Shift+Esc and is still there. Esc closes.
    s.keys("shift+Escape", "Up")
    s.wait_text(RESULT, "25", "the pick of \"м.\" after Shift+Esc is written")
    if not app.running():
        s.fail("Shift+Esc closed the window")
    app.close("Escape")


main(test)
