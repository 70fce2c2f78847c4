#!/usr/bin/python3
"""The keyboard focus after the stay-on-top box is switched, in a real X server under openbox,
read through the accessibility bus as a screen reader reads it: Qt makes a new native window
for the new style, and the window must come back active with the focus on the box the user
left it on, not with the keys going to a control nobody can see. The accessibility layer's
focused control is Qt's focus widget of the active window; Tab then moves on from the box to
the rounding button, and Shift+Tab comes back, each time off and on.
    /usr/bin/python3 tests/e2e/stay_on_top_focus_test.py path/to/Tarvola
"""
from session import main

BOX = "Опции: поверх остальных"


def test(s):
    app = s.start_desktop()

    # From the exit button: Tab to the tabs, End to the options page, Tab Tab to the box.
    s.keys("Tab", "End", "Tab", "Tab")
    s.wait_focused(BOX, "before switching: the focus on the box")
    for what in ("unticked", "ticked"):
        s.keys("space")
        win = s.wait_replaced(app.win, what)
        # No help from outside: the window manager and the program give the new window the
        # focus.
        s.expect_focus(win, "%s: the new window" % what)
        s.wait_focused(BOX, "%s: the focus on the box" % what)
        s.keys("Tab")
        s.wait_focused("Округлить до", "%s, then Tab" % what)
        s.keys("shift+Tab")
        s.wait_focused(BOX, "%s, then Shift+Tab" % what)
    if "_NET_WM_STATE_ABOVE" not in s.states(app.win):
        s.fail("not on top after ticking the box again")
    app.close("Escape")


main(test)
