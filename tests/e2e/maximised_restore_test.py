#!/usr/bin/python3
"""A window that was closed maximised, in a real X server under openbox: it starts maximised,
and restored (a double click on its title bar, as the user does) it takes the bounds a first
start gives, docked along the top: the client area as high as then, so the pages' second rows
show. Closed again maximised and restored, the same.
    /usr/bin/python3 tests/e2e/maximised_restore_test.py path/to/Tarvola
"""
import tempfile
from pathlib import Path

from session import main, settings_bytes

MAXIMISED = "_NET_WM_STATE_MAXIMIZED_VERT"


def test(s):
    s.start_x()
    s.start_wm()

    # A first start, with no settings file: the bounds a restored window must have.
    app = s.start()
    s.expect_mapped(app.win, "first start")
    s.until("first start: managed", lambda: app.win in s.client_list())
    s.settled_frame(app.win)
    first_client = s.client(app.win)
    first_frame = s.frame(app.win)
    s.focus(app.win)
    app.close("Escape")

    folder = Path(tempfile.mkdtemp(dir=s.work))
    (folder / "Tarvola.INI").write_bytes(settings_bytes(["[Form]", "WState=2"]))
    for run in (1, 2):
        app = s.start(folder)
        s.expect_state(app.win, MAXIMISED, True, "run %d: starts maximised" % run)
        s.focus(app.win)
        s.double_click_title(app.win)
        s.expect_state(app.win, MAXIMISED, False, "run %d: restored" % run)
        s.settled_frame(app.win)
        height = s.client(app.win)[3]
        if height != first_client[3]:
            s.fail("run %d: restored with a client area %d px high, a first start gives %d" %
                   (run, height, first_client[3]))
        top = s.frame(app.win)[1]
        if top != first_frame[1]:
            s.fail("run %d: restored at top %d, docked at %d" % (run, top, first_frame[1]))
        # Maximised again and closed so: the file holds WState=2 for the next run.
        s.double_click_title(app.win)
        s.expect_state(app.win, MAXIMISED, True, "run %d: maximised again" % run)
        app.close("Escape")
        if b"\r\nWState=2\r\n" not in app.ini.read_bytes():
            s.fail("run %d: not saved as maximised" % run)


main(test)
