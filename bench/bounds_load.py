#!/usr/bin/python3
"""A free window started and closed again and again on a loaded machine, counting the closes
whose saved bounds differ from the frame shown: while openbox reparents a window its frame is
briefly 1 x 1, and bounds read from it then would be saved as Width=1 Height=1. An idle machine
almost never shows the race, so this is a loop rather than a test; not part of CI. A close
counts as failed when the saved bounds are not those of the frame shown.

    /usr/bin/python3 bench/bounds_load.py [PROGRAM]        # default: build/dev/Tarvola

Environment: RUNS (200), CPUS ("0,1", the CPUs to run on), LOAD (3 busy processes per CPU in
CPUS), WIDTH (the file's width, 1), CLOSE (the key that closes it: Escape, or alt+F4 for the
window manager's close, as the title bar's button does). The program, its X server and openbox
run on CPUS with the load. Prints one line per failed close and then "failures: F of N closes".
"""
import os
import re
import sys
import tempfile
from pathlib import Path

here = Path(__file__).resolve().parent
sys.path.insert(0, str(here.parent / "tests" / "e2e"))
from session import main, settings_bytes  # noqa: E402


def cpu_list(text):
    cpus = set()
    for part in text.split(","):
        first, _, last = part.partition("-")
        cpus.update(range(int(first), int(last or first) + 1))
    return cpus


def test(s):
    runs = int(os.environ.get("RUNS", "200"))
    cpus = cpu_list(os.environ.get("CPUS", "0,1"))
    load = int(os.environ.get("LOAD", str(3 * len(cpus))))
    width = os.environ.get("WIDTH", "1")
    close = os.environ.get("CLOSE", "Escape")
    if not s.exe or not s.exe.exists():
        s.fail("no program at %s (build the dev preset first)" % s.exe)
    os.sched_setaffinity(0, cpus)  # what starts from here on runs there too
    for _ in range(load):
        s.spawn([sys.executable, "-c", "while True: pass"])
    s.start_x()
    s.start_wm()
    folder = Path(tempfile.mkdtemp(dir=s.work))
    ini = folder / "Tarvola.INI"
    print("free window, Width=%s, under load: %d busy processes on CPUs %s, %d closes" %
          (width, load, sorted(cpus), runs))
    failures = 0
    for run in range(1, runs + 1):
        ini.write_bytes(settings_bytes(["[Form]", "align=2", "FormStyle=0", "Left=100",
                                        "Top=100", "Width=%s" % width, "Height=129"]))
        app = s.start(folder)
        s.until("run %d: managed" % run, lambda: app.win in s.client_list())
        shown = s.frame(app.win)
        s.focus(app.win)
        app.close(close)
        saved = dict(re.findall(r"^(Left|Top|Width|Height)=(-?\d+)\r$",
                                ini.read_bytes().decode(), re.M))
        saved = tuple(int(saved.get(key, "0")) for key in ("Left", "Top", "Width", "Height"))
        if saved[2] < 100 or saved[3] < 40 or saved != shown:
            failures += 1
            print("run %d: shown at %s, saved %s" % (run, shown, saved))
    print("failures: %d of %d closes" % (failures, runs))
    if failures:
        s.fail("%d of %d closes saved other bounds than shown" % (failures, runs))


main(test, exe=sys.argv[1] if len(sys.argv) > 1 else str(here.parent / "build/dev/Tarvola"))
