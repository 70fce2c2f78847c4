#!/usr/bin/python3
"""The program's command line and its choice of window system, with no display at all (so a
window that opened would end the program with an error):
- --help and --version print their text and exit 0 without a window; an unknown argument
  ends the run with status 2 (tests/cli has its cases); --help speaks Russian under Russian
  settings, English otherwise;
- with no display named at all the program says so in one line, in the user's language, and
  ends with status 1 (not Qt's abort);
- with no platform chosen the program asks for X11 first and then native Wayland, and a
  platform the user chose is left alone; with a display named, Qt's reasons come before the
  line.
    /usr/bin/python3 tests/e2e/command_line_test.py path/to/Tarvola
"""
import os
import subprocess

from session import main

NO_DISPLAY_EN = "Tarvola: no display could be opened (neither an X server nor a Wayland " \
                "compositor answered)"
NO_DISPLAY_RU = "Tarvola: не удалось открыть дисплей (не ответили ни X-сервер, ни композитор " \
                "Wayland)"
LOCALES = [("C.UTF-8", "Usage: Tarvola [--help | --version]", NO_DISPLAY_EN),
           ("en_US.UTF-8", "Usage: Tarvola [--help | --version]", NO_DISPLAY_EN),
           ("ru_RU.UTF-8", "Запуск: Tarvola [--help | --version]", NO_DISPLAY_RU)]


def test(s):
    def nowhere(*args, said=False, **env):
        """The program with no display, no compositor and the locale given: its status and
        what it printed (with said, all it said on both outputs in their order)."""
        environment = {k: v for k, v in os.environ.items() if k not in (
            "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_MESSAGES")}
        environment.update(XDG_RUNTIME_DIR="/nonexistent", LC_ALL="C.UTF-8", LANG="C.UTF-8")
        environment.update(env)
        try:
            done = subprocess.run([str(s.exe), *args], env=environment, text=True,
                                  stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT if said else subprocess.DEVNULL,
                                  timeout=20)
        except subprocess.TimeoutExpired:
            s.fail("%s with %s did not end within 20 s" % (args, env))
        return done.returncode, done.stdout.rstrip("\n")

    status, out = nowhere("--version")
    if (status, out) != (0, "Tarvola 1.01"):
        s.fail("--version: status %d, printed %r" % (status, out))
    status, said = nowhere("--unknown", "--version", said=True)
    if status != 2:
        s.fail("an unknown argument before --version: status %d: %s" % (status, said))

    # Each locale: the first line of --help, and the one line said without a display.
    for lang, usage, no_display in LOCALES:
        status, out = nowhere("--help", LC_ALL=lang, LANG=lang)
        if status != 0 or out.split("\n")[0] != usage:
            s.fail("%s: --help: status %d, printed %r" % (lang, status, out))
        status, said = nowhere(said=True, LC_ALL=lang, LANG=lang)
        if status != 1 or said != no_display:
            s.fail("%s: without a display: status %d, said %r" % (lang, status, said))

    # No X server and no compositor: X11 is tried, then Wayland, then the program gives up.
    status, said = nowhere(said=True, DISPLAY=":65535")
    log = said.split("\n")
    if status != 1 or log[-1] != NO_DISPLAY_EN:
        s.fail("an unreachable display: status %d: %s" % (status, log))
    x11 = next((i for i, line in enumerate(log) if 'platform plugin "xcb"' in line), None)
    wayland = next((i for i, line in enumerate(log) if 'platform plugin "wayland"' in line), None)
    if x11 is None or wayland is None or x11 >= wayland:
        s.fail("not X11 then Wayland: %s" % log)
    # A platform the user chose is the only one tried.
    status, said = nowhere(said=True, QT_QPA_PLATFORM="xcb", DISPLAY=":65535")
    if status == 0:
        s.fail("started with QT_QPA_PLATFORM=xcb and no X server")
    if 'platform plugin "wayland"' in said:
        s.fail("Wayland tried although X11 was chosen: %s" % said)


main(test)
