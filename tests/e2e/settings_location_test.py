#!/usr/bin/python3
"""The settings of a program installed where its user cannot write, as that user (root would be
let through by every permission bit): a read-only Tarvola.INI in a read-only folder is the
starting point, read at start-up; the close writes the user's own copy in the configuration
folder, with the keys added by hand kept, and leaves the file beside the program as it was. A
temporary file that a first copy killed part way left in the configuration folder is gone once
the next start has loaded, before any save.
    /usr/bin/python3 tests/e2e/settings_location_test.py path/to/Tarvola
"""
import os
import shutil
import tempfile
from pathlib import Path

from session import main, settings_bytes


def test(s):
    # Outside the session's folder, which only root may enter.
    root = Path(tempfile.mkdtemp(prefix="tarvola-location.", dir=os.environ.get("TMPDIR")))
    try:
        check(s, root)
    finally:
        for folder, _, files in os.walk(root):
            os.chmod(folder, 0o755)
            for name in files:
                os.chmod(os.path.join(folder, name), 0o644)
        shutil.rmtree(root, ignore_errors=True)


def check(s, root):
    (root / "bin").mkdir()
    shutil.copy(s.exe, root / "bin" / "Tarvola")
    beside = root / "bin" / "Tarvola.INI"
    beside.write_bytes(settings_bytes(["[Form]", "; the administrator's choice", "Extra=1",
                                       "page=TabSheet2"]))
    own_folder = root / "home" / ".config" / "Tarvola"
    own_folder.mkdir(parents=True)
    stale = own_folder / ".Tarvola.INI.999999999-0.tmp"
    stale.write_bytes(b"[Form]\r\n; the administrator")
    s.give_to_test_user(root)
    beside.chmod(0o444)
    (root / "bin").chmod(0o555)
    before = beside.read_bytes()

    s.start_x()
    app = s.start(root / "bin", env={"HOME": str(root / "home")}, as_test_user=True,
                  exe=root / "bin" / "Tarvola")
    if stale.exists():
        s.fail("the start left a killed copy's temporary file: %s" % os.listdir(own_folder))
    s.focus(app.win)
    app.close("Escape")

    own = own_folder / "Tarvola.INI"
    if not own.exists():
        s.fail("no settings in the user's folder: %s" % list(root.rglob("*")))
    lines = own.read_bytes().split(b"\r\n")
    for line, what in ((b"Extra=1", "the hand-made key was lost"),
                       # The starting point was read: its page showed, and the close wrote it.
                       (b"page=TabSheet2", "the starting point was not read"),
                       (b"FormStyle=3", "the keys were not all written")):
        if line not in lines:
            s.fail("%s: %r" % (what, own.read_bytes()))
    if beside.read_bytes() != before:
        s.fail("the file beside the program changed")
    if "Unable to write" in app.output(1000):
        s.fail("an error was reported: %s" % app.output())


main(test)
