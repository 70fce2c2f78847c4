#!/usr/bin/python3
"""What a sighted user meets in a real X server. Without a window manager the window takes
the keys when it starts, a second start (from the settings the first one wrote) included, with
the pointer elsewhere on the screen. Under openbox the docked strip dragged away by its title
bar, or resized, goes back along the top of the screen once the drag ends, keeping the height
the user gave it; and the help dialog asks the window manager for a title bar with no buttons
(_MOTIF_WM_HINTS: functions move and resize, decorations border, resize handles and title).
    /usr/bin/python3 tests/e2e/sighted_test.py path/to/Tarvola
"""
from session import main, run

TOP = (0, 0, 1024, 129)
# Flags functions and decorations; functions move and resize; decorations border, resize
# handles and title; no input mode, no status.
TITLE_BAR_ONLY = "0x3, 0x6, 0xe, 0x0, 0x0"


def test(s):
    # ---- Without a window manager: Esc reaches the new window with no click and no focus
    # given by anyone, the pointer away from it; twice, the second from the saved settings.
    s.start_x()
    folder = None
    for start in ("first start", "restart"):
        app = s.start(folder)
        folder = app.folder
        # The pointer stays where the server put it, in the middle of the screen, below the
        # strip: the keys do not follow it to the window.
        pointer = run("xdotool", "getmouselocation")
        if "window:%d" % int(app.win, 16) in pointer:
            s.fail("%s: the pointer is over the window (%s)" % (start, pointer))
        s.until("%s: the window holds the keys" % start, s.focus_window,
                ok=lambda seen: seen == app.win, show=lambda seen: "the focus on %s" % seen)
        s.keys("Escape")
        app.wait_exit("%s: Esc did not reach the window" % start)

    # ---- Under openbox.
    s.start_x()
    s.start_wm()
    s.start_bus()
    app = s.start()
    s.expect_frame(app.win, TOP, "docked along the top at start")

    # A drag of the title bar from (300, 9) to (400, 300), step by step, as a hand does it.
    s.pointer_to(300, 9)
    run("xdotool", "mousedown", "1")
    for step in range(1, 11):
        run("xdotool", "mousemove", str(300 + 10 * step), str(9 + 29 * step))
    s.until("the drag moves the window", lambda: s.frame(app.win)[1],
            ok=lambda top: top > 100, show=lambda top: "the frame's top at %d" % top)
    run("xdotool", "mouseup", "1")
    s.expect_frame(app.win, TOP, "docked again after a drag")

    # A resize to 600 x 104 (the client area): back to the full width, the new height kept.
    _, _, _, client_height = s.client(app.win)
    decoration = TOP[3] - client_height
    run("xdotool", "windowsize", app.win, "600", "104")
    s.expect_frame(app.win, (0, 0, 1024, 104 + decoration), "docked again after a resize")

    # The help dialog, from the options page (Tab from the exit button to the tabs, End to
    # the last page): no title-bar buttons asked for.
    s.focus(app.win)
    s.keys("Tab", "End")
    s.click_control("Опции: справка")
    help_win = s.window_named("Справка")
    s.until("the help dialog's Motif hints", lambda: s.prop(help_win, "_MOTIF_WM_HINTS"),
            ok=lambda seen: seen.strip().endswith("= " + TITLE_BAR_ONLY))
    s.keys("Return")
    s.expect_unmapped(help_win, "Enter closes the help dialog")
    s.focus(app.win)
    app.close("Escape")


main(test)
