#!/usr/bin/env python3
"""The program's command line on a machine with no display at all, so that a window which
opened would end the run with the no-display line and status 1 instead of what is asked:

- an argument the program does not know is told in one line that names it and points at
  --help, with status 2, in the user's language;
- -h and -v answer as --help and --version;
- Qt's own options reach Qt: -platform offscreen opens a window where there is no display,
  and Qt reads -style;
- with no display and no runtime folder (XDG_RUNTIME_DIR unset) the program's own line is
  all that is said.

    python3 tests/cli/command_line_test.py path/to/Tarvola VERSION
"""

import os
import subprocess
import sys
import tempfile
import time

exe, version = sys.argv[1], sys.argv[2]
failures = []
home = tempfile.mkdtemp(prefix="tarvola-cli.")


def environment(lang, **extra):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                        "XDG_RUNTIME_DIR", "LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    env.update(LANG=lang, LC_ALL=lang, HOME=home, XDG_CONFIG_HOME=home)
    env.update(extra)
    return env


def run(arguments, lang="C.UTF-8"):
    done = subprocess.run([exe, *arguments], env=environment(lang), capture_output=True,
                          text=True, timeout=60)
    return done.returncode, done.stdout, done.stderr


def check(what, ok, said):
    if not ok:
        failures.append(f"{what}: {said!r}")


RU = "ru_RU.UTF-8"
NO_DISPLAY = ("Tarvola: no display could be opened (neither an X server nor a Wayland "
              "compositor answered)\n")
# arguments, locale, status, what stdout starts with, the whole of stderr
CASES = [
    (["--bogus"], "C.UTF-8", 2, "", "Tarvola: unknown option '--bogus' (see Tarvola --help)\n"),
    (["--bogus"], RU, 2, "", "Tarvola: неизвестный параметр «--bogus» (см. Tarvola --help)\n"),
    (["--help", "-x"], "C.UTF-8", 2, "", "Tarvola: unknown option '-x' (see Tarvola --help)\n"),
    (["help"], "C.UTF-8", 2, "", "Tarvola: unexpected argument 'help' (see Tarvola --help)\n"),
    (["-style"], "C.UTF-8", 2, "",
     "Tarvola: the option '-style' needs a value (see Tarvola --help)\n"),
    (["-h"], "C.UTF-8", 0, "Usage: Tarvola [--help | --version]\n", ""),
    (["-h"], RU, 0, "Запуск: Tarvola [--help | --version]\n", ""),
    (["-v"], "C.UTF-8", 0, f"Tarvola {version}\n", ""),
    (["-style", "fusion", "--version"], "C.UTF-8", 0, f"Tarvola {version}\n", ""),
    ([], "C.UTF-8", 1, "", NO_DISPLAY),
    ([], RU, 1, "",
     "Tarvola: не удалось открыть дисплей (не ответили ни X-сервер, ни композитор Wayland)\n"),
]
for arguments, lang, status, out, err in CASES:
    got = run(arguments, lang)
    check(f"{arguments} under {lang}", got[0] == status and got[1].startswith(out) and
          (out or not got[1]) and got[2] == err, got)

# Qt's own options: on the offscreen platform the window opens with no display, and the style
# asked for is Qt's to refuse. The program runs until it is stopped.
with subprocess.Popen([exe, "-platform", "offscreen", "-style", "no-such-style"],
                      env=environment("C.UTF-8"), stderr=subprocess.PIPE, text=True) as app:
    said = []
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline and app.poll() is None:
        line = app.stderr.readline()
        said.append(line)
        if "no-such-style" in line:
            break
    running = app.poll() is None
    app.kill()
    check("-platform offscreen -style no-such-style", running and "no-such-style" in said[-1],
          "".join(said))

if failures:
    print("FAIL:\n" + "\n".join(failures), file=sys.stderr)
    sys.exit(1)
print("PASS")
