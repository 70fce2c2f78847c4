#!/usr/bin/python3
"""The run ending without a close, through the real program in a real X server under openbox.
Each time the user changes the page with Ctrl+Tab (seen done over the accessibility bus), the
program is then ended from outside while idle, and Tarvola.INI must hold exactly what an Esc
close writes for that page (the frame's bounds included); the program must end as whoever
ended it expects:
  1. kill -TERM, -HUP, -INT: saved, then ended by that signal (a shell's 143, 129, 130); and
     a second signal arriving while the save runs (strace sends an INT as the save's first
     fsync starts) leaves the save whole and the end the first signal's;
  2. the window destroyed by another client (xdotool windowclose): saved, status 0;
  3. a session manager (xsm): its checkpoint saves while the program goes on, its logout
     (xsm's own SIGTERM: a fast local shutdown) saves and ends the program with status 0;
  4. the X server killed under it: saved, status 1 (the window system's connection broke).
    /usr/bin/python3 tests/e2e/session_end_test.py path/to/Tarvola
"""
import os
import shutil
import signal
import tempfile
from pathlib import Path

from session import first_run_settings, main, run, settings_bytes

TABS = "Страницы"


def test(s):
    for tool in ("strace", "xsm", "iceauth"):
        if shutil.which(tool) is None:
            s.fail("%s is not installed (scripts/deps.sh --test)" % tool)
    folder = Path(tempfile.mkdtemp(dir=s.work))

    def start(env=None):
        (folder / "Tarvola.INI").unlink(missing_ok=True)
        app = s.start(folder, env)
        return app

    def next_page(app, name):
        s.focus(app.win)
        s.keys("ctrl+Tab")
        s.until("Ctrl+Tab shows the page %s" % name, lambda: s.tab_names(TABS),
                ok=lambda tabs: ("*" + name) in tabs.split("|"))

    def expect_saved(app, page, what):
        s.expect_settings(app, first_run_settings(page=page), what)

    def expect_status(app, status, what):
        # Popen gives the end by a signal as its negative number.
        s.until("%s: the program ends" % what, app.running, ok=lambda running: not running,
                watch=False, show=lambda _: "still running")
        s.app = None
        if app.process.returncode != status:
            s.fail("%s: exit status %d, not %d: %s" %
                   (what, app.process.returncode, status, app.output()))

    s.start_x()
    s.start_wm()
    s.start_bus()

    # 1. Signals, each to an idle program.
    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        what = "kill -%s" % number.name[3:]
        app = start()
        next_page(app, "Длина")
        os.kill(app.pid, number)
        expect_status(app, -number, what)
        expect_saved(app, "TabSheet2", what)

    # A TERM, and an INT as the save's first fsync starts.
    what = "kill -TERM with an INT during the save"
    app = start()
    next_page(app, "Длина")
    s.spawn(["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync",
             "-e", "inject=fsync:signal=INT:when=1", "-p", str(app.pid)])
    s.until("strace attaches", lambda: Path("/proc/%d/status" % app.pid).read_text(),
            ok=lambda status: "\nTracerPid:\t0\n" not in status, show=lambda _: "not traced")
    os.kill(app.pid, signal.SIGTERM)
    expect_status(app, -signal.SIGTERM, what)
    expect_saved(app, "TabSheet2", what)

    # 2. Another client destroys the window.
    what = "the window destroyed by another client"
    app = start()
    next_page(app, "Длина")
    run("xdotool", "windowclose", app.win)
    expect_status(app, 0, what)
    expect_saved(app, "TabSheet2", what)

    # 3. A session manager of the test's own: its startup file hands over its address, and the
    #    program is started here with it, so that its end is this test's to see.
    home = s.work / "home"
    home.mkdir()
    address = s.work / "session-manager"
    (home / ".xsmstartup").write_text(
        "sh -c 'echo \"$SESSION_MANAGER\" >%s.new && mv %s.new %s'\n" % ((address,) * 3))
    xsm = s.spawn(["xsm"], log=s.work / "xsm.log", env={**os.environ, "HOME": str(home)})
    manager = s.until("xsm starts", lambda: address.exists() and address.read_text().strip(),
                      watch=False)
    app = start({"HOME": str(home), "SESSION_MANAGER": manager})
    next_page(app, "Длина")
    xsm.send_signal(signal.SIGUSR1)  # xsm: a checkpoint, local, no interaction
    expected = settings_bytes(first_run_settings(page="TabSheet2"))
    s.until("a checkpoint saves", lambda: app.ini.exists() and app.ini.read_bytes(),
            ok=lambda written: written == expected)
    next_page(app, "Площадь")
    xsm.send_signal(signal.SIGTERM)  # xsm: the logout, fast, local, no interaction
    expect_status(app, 0, "the session manager's logout")
    expect_saved(app, "TabSheet9", "the session manager's logout")
    s.until("xsm ends", xsm.poll, ok=lambda status: status is not None, watch=False,
            show=lambda _: "still running")
    if xsm.returncode != 0:
        s.fail("xsm ended with status %d" % xsm.returncode)

    # 4. The X server goes away.
    what = "the X server killed"
    app = start()
    next_page(app, "Длина")
    server = next(p for p in s.processes if p.args[0] == "Xvfb" and p.poll() is None)
    server.terminate()
    expect_status(app, 1, what)
    expect_saved(app, "TabSheet2", what)
    if "X11 connection broke" not in app.output():
        s.fail("%s: the program ended for another reason: %s" % (what, app.output()))


main(test)
