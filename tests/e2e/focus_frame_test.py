#!/usr/bin/python3
"""The focus frame after the stay-on-top switch, in a real X server under openbox, at Qt's
scale 1 and 2: the user Tabs to "Поверх остальных" (the frame shows) and presses Space twice.
Each press makes a new native window for the new style; after the second the box is ticked
again, so the window must look exactly as before the first, its focus frame included, with no
Tab in between.
    /usr/bin/python3 tests/e2e/focus_frame_test.py path/to/Tarvola
"""
import shutil
import subprocess

from session import main


def test(s):
    if not (shutil.which("import") and shutil.which("compare")):
        s.fail("ImageMagick's import and compare are not installed (scripts/deps.sh --test)")
    before, now = s.work / "before.png", s.work / "now.png"

    def differing(picture):
        """How many pixels of the window as drawn now differ from the picture."""
        s.shot(now, window=s.app.win)
        done = subprocess.run(["compare", "-metric", "AE", str(picture), str(now), "null:"],
                              capture_output=True, text=True, timeout=30)
        return done.stderr.strip()

    def settled():
        """A picture of the window, taken when a second one right after it shows the same."""
        s.shot(before, window=s.app.win)
        return differing(before)

    s.start_x()
    s.start_wm()
    for scale in ("1", "2"):
        app = s.start(env={"QT_SCALE_FACTOR": scale})
        s.focus(app.win)
        # From the exit button: Tab to the tabs, End to the options page, Tab Tab to the box.
        s.keys("Tab", "End", "Tab", "Tab")
        # The frame drawn by the Tabs, once the options page has been painted.
        s.until("scale %s: the window settles" % scale, settled, ok=lambda d: d == "0",
                show=lambda d: "%s pixels changing" % d)
        for what in ("unticked", "ticked"):
            s.keys("space")
            win = s.wait_replaced(app.win, "scale %s, %s" % (scale, what))
            s.expect_focus(win, "scale %s, %s: the new window" % (scale, what))
        s.until("scale %s: after the switch the window looks as before it (focus frame lost?)"
                % scale, lambda: differing(before), ok=lambda d: d == "0",
                show=lambda d: "%s pixels differ" % d)
        app.close("Escape")


main(test)
