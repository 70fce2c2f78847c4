#!/usr/bin/python3
"""The options page in a real X server, once under a window manager (openbox, which frames the
windows) and once without one: docking along the top and the bottom of the screen and freeing
the window, frame included; switching stay-on-top off and on keeps the window shown where it
was; the help dialog comes up centred above the window that stays on top, Esc leaves it open,
Enter and the window manager's close request (Alt+F4, the close button) close it, and after a
maximise and a restore it is back at its own size and place; an error box stands above that
window too. The buttons are found by their accessible names.
    /usr/bin/python3 tests/e2e/options_test.py path/to/Tarvola   (TARVOLA_SCREENSHOT_DIR=dir
                                                                 keeps pictures of the options
                                                                 page and of the help pages)
"""
import os
from pathlib import Path

from session import main

# Frames on the 1024 x 768 screen: the window keeps its height of 129 pixels.
TOP = (0, 0, 1024, 129)
BOTTOM = (0, 639, 1024, 129)
# 569 x 377 design pixels at 96 pixels per inch, centred on the screen.
HELP = (284, 233, 455, 302)
SHOTS = os.environ.get("TARVOLA_SCREENSHOT_DIR")


def test(s):
    def picture(name, crop):
        if SHOTS:
            s.settled_shot(Path(SHOTS) / name, crop)

    def toggle_stay_on_top(what):
        """Space on the stay-on-top box: Qt makes a new native window for the new style, which
        must come back shown at the same place."""
        s.keys("space")
        s.wait_replaced(s.app.win, what)
        s.expect_frame(s.app.win, BOTTOM, "%s: in place" % what)

    def docking_and_style(what):
        """With no settings file the window starts docked along the top, "Вверху" chosen. From
        the exit button: Tab to the tabs, End to the options page, Tab to the docking list;
        then Down and Up step through its items: "Вверху", "Внизу", "Обычное"."""
        framed = what == "openbox"
        s.expect_frame(s.app.win, TOP, "%s: docked along the top at start" % what)
        s.focus()
        s.keys("Tab", "End", "Tab")
        if framed:
            picture("options.png", "1024x160+0+0")
        s.keys("Down")
        s.expect_frame(s.app.win, BOTTOM, "%s: docked along the bottom" % what)
        # Freed, the window stays where it was docked. The Tab and Space after the Down are
        # handled after it, and the new native window of the new style comes up where the
        # window then is.
        s.keys("Down", "Tab")
        toggle_stay_on_top("%s: freed, it stays where it was docked" % what)
        s.focus()
        toggle_stay_on_top("%s: freed, stay-on-top ticked again" % what)
        s.focus()
        s.keys("shift+Tab", "Up", "Up")
        s.expect_frame(s.app.win, TOP, "%s: docked along the top again" % what)
        s.keys("Down")
        s.expect_frame(s.app.win, BOTTOM, "%s: docked along the bottom again" % what)
        # Tab to the stay-on-top box; Space unticks it and ticks it again.
        s.keys("Tab")
        toggle_stay_on_top("%s: unticked" % what)
        if framed:
            s.expect_state(s.app.win, "_NET_WM_STATE_ABOVE", False, "unticked: not on top")
        s.focus()
        toggle_stay_on_top("%s: ticked" % what)
        if framed:
            s.expect_state(s.app.win, "_NET_WM_STATE_ABOVE", True, "ticked: on top")
        s.focus()

    def open_help(what):
        # "Справка" is a button that takes no focus: a click at its middle.
        s.focus(main_win)
        s.click_control("Опции: справка")
        help_win = s.window_named("Справка")
        s.expect_frame(help_win, HELP, "%s: the help dialog centred" % what)
        s.expect_focus(help_win, "%s: the help dialog has the focus" % what)
        return help_win

    # ---- Without a window manager: no frames, the same places.
    s.start_x()
    app = s.start()
    docking_and_style("bare")
    app.close("Escape")

    # ---- Under openbox, in a server of its own.
    s.start_x()
    s.start_wm()
    s.start_bus()
    app = s.start()
    docking_and_style("openbox")
    main_win = app.win
    # The program's picture is the window's icon (and so the task bar's).
    s.has_icon(main_win, "the main window")

    help_win = open_help("first showing")
    if main_win not in s.prop(help_win, "WM_TRANSIENT_FOR"):
        s.fail("the help dialog is not transient for the window")
    s.expect_on_top(help_win, "the help dialog")
    picture("help1.png", "455x302+284+233")
    s.has_icon(help_win, "the help dialog")
    # Esc leaves the dialog open: the keys after it (Tab Right, below) reach the dialog only
    # while it is shown, and each check of it on the way finds it shown.
    s.keys("Escape")
    # Openbox draws a maximise button anyway: a double click on the title bar maximises,
    # another restores, and the dialog is back at its own size and place.
    s.double_click_title(help_win)
    s.expect_frame(help_win, (0, 0, 1024, 768), "the maximised help dialog")
    s.double_click_title(help_win)
    s.expect_frame(help_win, HELP, "the help dialog restored from maximised")
    s.expect_focus(help_win, "the restored help dialog")
    # Tab to the tabs, Right to the next page, and the next.
    s.keys("Tab", "Right")
    picture("help2.png", "455x302+284+233")
    s.keys("Right")
    picture("help3.png", "455x302+284+233")
    # The window manager's close request (Alt+F4 here) acts as OK: the dialog hides, and the
    # program goes on.
    s.keys("alt+F4")
    s.expect_unmapped(help_win, "Alt+F4 closes the help dialog")
    # The close button openbox draws at the title bar's right end does the same.
    help_win = open_help("reopened after Alt+F4")
    left, top, width, _ = s.frame(help_win)
    s.click(left + width - 12, top + 10)
    s.expect_unmapped(help_win, "the title bar's close button closes the help dialog")
    # The same instance, at the same place, the next time; Enter (OK) closes it.
    help_win = open_help("reopened")
    s.keys("Return")
    s.expect_unmapped(help_win, "Enter closes the reopened help dialog")

    # "Цвет программы": the colour dialog stands above the window too; Esc cancels.
    s.focus(main_win)
    s.click_control("Опции: цвет программы")
    colours = s.dialog_of(main_win, "the colour dialog")
    s.expect_on_top(colours, "the colour dialog")
    s.focus(colours)
    s.keys("Escape")
    s.expect_unmapped(colours, "Esc cancels the colour dialog")

    # An error box from the length page: back to the tabs, Home, Right, Tab to its field, "x".
    s.focus(main_win)
    s.keys("shift+Tab", "shift+Tab", "Home", "Right", "Tab")
    s.type("x")
    box = s.window_named("Tarvola")
    if "_NET_WM_STATE_ABOVE" not in s.states(main_win):
        s.fail("the window no longer stays on top")
    s.expect_on_top(box, "the error box")
    s.focus(box)
    s.keys("Return")
    s.expect_unmapped(box, "Enter closes the error box")
    s.focus(main_win)
    app.close("Escape")


main(test)
