#!/usr/bin/python3
"""The settings file through the real program in a real X server. With no window manager the
frame is the client area: a first run closed at once with Esc writes exactly the file of a
1024-pixel-wide work area. A second run changes a unit and the page with the keyboard; a third
run, closed at once, writes back what it read, so it restored all of it. Under a window
manager, closing with Alt+F4 writes the frame's bounds: still 1024 wide, 129 high; a saved
maximised or minimised state shows at the start.
    /usr/bin/python3 tests/e2e/settings_test.py path/to/Tarvola   (TARVOLA_SCREENSHOT=out.png
                                                                  keeps a picture of the
                                                                  restored window)
"""
import os
import tempfile
from pathlib import Path

from session import first_run_settings, main, settings_bytes


def test(s):
    folder = Path(tempfile.mkdtemp(dir=s.work))

    def start_and_focus():
        app = s.start(folder)
        s.focus(app.win)
        return app

    s.start_x()
    # 1. No settings file; closed at once.
    app = s.start(folder)
    if app.ini.exists():
        s.fail("a settings file before the first close")
    s.focus(app.win)
    app.close("Escape")
    s.expect_settings(app, first_run_settings(), "first run")

    # 2. The keyboard: Tab to the tabs, Right to the length page, Tab Tab into its first
    #    list, Down from "м." to "км.". The program handles the keys in turn: Esc comes last.
    app = start_and_focus()
    s.keys("Tab", "Right", "Tab", "Tab", "Down")
    app.close("Escape")
    changed = first_run_settings(length_box1=4, page="TabSheet2")
    s.expect_settings(app, changed, "after a pick and a page change")

    # 3. Restored: closed at once, it writes back what it read.
    app = start_and_focus()
    if os.environ.get("TARVOLA_SCREENSHOT"):
        s.shot(os.environ["TARVOLA_SCREENSHOT"], crop="1024x129+0+0")
    app.close("Escape")
    s.expect_settings(app, changed, "the file read back")

    # 4. A window manager frames the window; Alt+F4 closes it through the window manager.
    s.start_wm()
    app.ini.unlink()
    app = start_and_focus()
    app.close("alt+F4")
    s.expect_settings(app, first_run_settings(), "framed by a window manager, closed with Alt+F4")

    # 5. The saved state shows at the start: maximised, then minimised to the task bar.
    app.ini.write_bytes(settings_bytes(["[Form]", "WState=2"]))
    app = s.start(folder)
    for state in ("_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT"):
        s.expect_state(app.win, state, True, "WState=2 opens maximised")
    s.focus(app.win)
    app.close("alt+F4")
    if b"\r\nWState=2\r\n" not in app.ini.read_bytes():
        s.fail("a maximised window saved %r" % app.ini.read_bytes())

    app.ini.write_bytes(settings_bytes(["[Form]", "WState=1"]))
    app = s.launch(folder)  # the window is not shown, only its task-bar button
    win = app.window(shown=False)
    s.until("WState=1 opens minimised", lambda: s.prop(win, "WM_STATE"),
            ok=lambda state: "Iconic" in state)
    s.focus(win)  # activating it restores it
    app.close("Escape")
    if b"\r\nWState=0\r\n" not in app.ini.read_bytes():
        s.fail("a restored window saved %r" % app.ini.read_bytes())


main(test)
