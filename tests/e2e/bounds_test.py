#!/usr/bin/python3
"""Bounds from a hand-edited settings file that no screen can show, in a real X server under
openbox, which frames the window: a height or width too small for the frame, bounds far larger
than the screen, a free window far off the screen. Each time the window comes up shown and
managed, its client area holds at least a row of tabs over a row of fields, its frame fits the
1024 x 768 screen, and Esc closes it with exit code 0, writing the bounds it was shown with.
    /usr/bin/python3 tests/e2e/bounds_test.py path/to/Tarvola
"""
import re
import tempfile
from pathlib import Path

from session import main, settings_bytes

FREE = ["align=2", "Left=100", "Top=100", "Width=600"]
CASES = [("docked, Height=%s" % h, ["Height=%s" % h]) for h in ("0", "-1", "20", "25")] + \
    [("free, Height=%s" % h, FREE + ["Height=%s" % h]) for h in ("0", "-1", "20", "25")] + \
    [("free, Width=%s" % w, ["align=2", "Left=100", "Top=100", "Width=%s" % w, "Height=129"])
     for w in ("0", "-1", "1")] + [
    ("docked to the bottom, Height=1", ["align=1", "Height=1"]),
    ("huge, docked", ["Width=2147483647", "Height=2147483647"]),
    ("huge, free", ["align=2", "Width=2147483647", "Height=2147483647"]),
    ("100000 square, free", ["align=2", "Left=5", "Top=5", "Width=100000", "Height=100000"]),
    ("free, far off the screen", ["align=2", "Left=-5000", "Top=-5000", "Width=600",
                                  "Height=129"]),
    ("free, far below and right", ["align=2", "Left=9000", "Top=9000", "Width=600",
                                   "Height=129"]),
]


def test(s):
    s.start_x()
    s.start_wm()
    folder = Path(tempfile.mkdtemp(dir=s.work))
    ini = folder / "Tarvola.INI"

    def fits(frame):
        left, top, width, height = frame
        return left >= 0 and top >= 0 and left + width <= 1024 and top + height <= 768

    for what, keys in CASES:
        ini.write_bytes(settings_bytes(["[Form]"] + keys))
        app = s.start(folder)
        s.expect_mapped(app.win, what)
        s.until("%s: openbox manages it" % what, lambda: app.win in s.client_list())
        # The frame settles once openbox has framed the window and the program placed it again.
        frame = s.until("%s: the frame fits the screen" % what, lambda: s.frame(app.win), ok=fits)
        _, _, cw, ch = s.client(app.win)
        if cw < 120 or ch < 40:
            s.fail("%s: client area %dx%d" % (what, cw, ch))
        s.focus(app.win)
        # What is saved is checked once the program has closed: keep the screen it showed.
        s.keep_screen()
        app.close("Escape")
        saved = dict(re.findall(r"^(Left|Top|Width|Height)=(-?\d+)\r$",
                                ini.read_bytes().decode(), re.M))
        shown = dict(zip(("Left", "Top", "Width", "Height"), map(str, frame)))
        if saved != shown:
            s.fail("%s: shown at %s, saved %s" % (what, shown, saved))


main(test)
