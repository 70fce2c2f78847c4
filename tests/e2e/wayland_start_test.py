#!/usr/bin/python3
"""A start on native Wayland with no X server, as in a Wayland session without XWayland: the
program falls back from X11 to Wayland without a word on the terminal (what it says about the
X display it could not open belongs only to a start where no window system opens at all), and
its main window is shown. The compositor is weston on a headless screen; its protocol log tells
when the program's window has its title and has answered the first configure event.
    /usr/bin/python3 tests/e2e/wayland_start_test.py path/to/Tarvola
"""
import os
import re
import shutil
import tempfile
from pathlib import Path

from session import MAIN_TITLE, main

# The title request in weston's protocol log: "xdg_toplevel@16.set_title(...)", or from
# libwayland 1.23 on "xdg_toplevel#16.set_title(...)".
TITLED = re.compile(r'xdg_toplevel[@#]\d+\.set_title\("%s"\)' % re.escape(MAIN_TITLE))


def test(s):
    if not shutil.which("weston"):
        s.fail("weston is not installed (scripts/deps.sh --test)")
    runtime = s.work / "runtime"
    runtime.mkdir(mode=0o700)
    os.environ["XDG_RUNTIME_DIR"] = str(runtime)
    socket = "tarvola-wayland-%d" % os.getpid()
    log = s.work / "weston.log"
    s.spawn(["weston", "--backend=headless-backend.so", "--socket=" + socket, "--idle-time=0"],
            log=log, env={**os.environ, "WAYLAND_DEBUG": "server"})
    s.until("weston starts", lambda: (runtime / socket).is_socket(),
            show=lambda _: log.read_text(errors="replace")[-2000:])

    def shown(start):
        """Whether the log, from byte start on, shows the main window titled and configured."""
        text = log.read_bytes()[start:].decode(errors="replace")
        titled = TITLED.search(text)
        return bool(titled) and "ack_configure(" in text[titled.end():]

    folder = Path(tempfile.mkdtemp(dir=s.work))
    for lang in ("ru_RU.UTF-8", "C.UTF-8"):
        start = log.stat().st_size
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        env.update(WAYLAND_DISPLAY=socket, LANG=lang, LC_ALL=lang)
        app = s.launch(folder, env=env, replace_env=True)
        s.until("%s: a window shown on Wayland" % lang, lambda: shown(start),
                show=lambda _: app.output())
        if not app.running():
            s.fail("%s: the program ended: %s" % (lang, app.output()))
        if app.output():
            s.fail("%s: the Wayland start said: %s" % (lang, app.output()))
        s._stop(app.process)
        s.app = None
        app.log.unlink()


main(test)
