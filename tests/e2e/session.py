"""The real-X-server tests' session: an X server of the test's own, a window manager when
wanted, a private D-Bus session with the accessibility bus on it, the program started from a
folder of its own (so that its settings file lands there), its windows found, focused and
measured, its controls found and read over the bus by their accessible names, as a screen
reader does. Every wait polls until a deadline and, when it gives up, says what it last saw:
a busy machine only makes a test slower, never wrong. Whatever the test started ends with it,
by process id, even when it fails or is stopped from outside; a failure first leaves a
picture of the screen (e2e-failures/ beside the program, or $TARVOLA_E2E_ARTIFACTS) and the
windows, the focus and the logs on the error output.

A test is a function of the session, run by `main` with the program's path from the command
line (Debian's /usr/bin/python3; the bus client is python3-gi's Atspi):

    #!/usr/bin/python3
    from session import main

    def test(s):
        s.start_x()                          # Xvfb on a free display, 1024x768
        s.start_wm()                         # openbox, ready once it manages a window
        s.start_bus()                        # D-Bus session + accessibility bus
        app = s.start()                      # the program in a fresh folder; app.win, app.ini
        s.focus(app.win)
        s.press_tab("Страницы", "Длина")     # a tab's press action, as a screen reader does
        s.grab_focus("Длина: значение")
        s.type("25")
        s.wait_text("Длина: результат", "25")
        s.expect_frame(app.win, (0, 0, 1024, 129), "docked along the top")
        app.close("Escape")                  # the keys, then exit code 0

    main(test)

    /usr/bin/python3 tests/e2e/smoke_test.py build/dev/Tarvola

`s.fail(what)` fails the test; `s.until(what, probe, ok)` is the polled wait the others are
made of. TARVOLA_E2E_TIMEOUT (seconds, 60 by default) bounds each wait. What else there is:

    set-up      start_x(screen) start_wm() start_bus() add_russian_layout()
                start_desktop() -> the three, then start() and focus(): the usual scene
    program     start(folder, env, as_test_user, exe) launch(...) -> Program: .win .ini .log
                .running() .close(keys) .wait_exit() .window(title); give_to_test_user(path)
    windows     window_named(title) dialog_of(win) wait_replaced(old) frame(win) client(win)
                settled_frame(win) states(win) prop(win, name) client_list(stacking) search()
                expect_frame/_state/_mapped/_unmapped/_on_top/_focus has_icon
    keyboard    focus(win) keys(*names) type(text) pointer_to(x, y) click(x, y, button)
                double_click_title(win)
    bus         control(name, description) text(c) wait_text(c, text or test) has_state(c,
                "focused") state_names(c) focused() grab_focus(c) wait_focused(c) wait_showing(c)
                tabs(strip) tab_names(strip) press_tab(strip, tab) press(c, action) extents(c)
                click_control(c, scale) windows_of_role(role) walk(node) listen(kinds, ...)
    pictures    shot(path, window, crop) settled_shot(path, crop) keep_screen()
    settings    first_run_settings() settings_bytes(lines): the file a first run writes;
                expect_settings(app, lines, what)

    /usr/bin/python3 tests/e2e/session.py window --help   the installed program's window, for
                                                          the package tests
"""

import difflib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings
from pathlib import Path

MAIN_TITLE = "Перевод величин"
APP_NAME = "Tarvola"
TEST_USER = "tarvola-test"
TIMEOUT = float(os.environ.get("TARVOLA_E2E_TIMEOUT", "60"))
CALL_TIMEOUT_MS = 10000


class Failure(Exception):
    """What the test found wrong; the message is the test's verdict."""


class Stopped(Exception):
    """A signal from outside (a time limit, Ctrl+C): the test ends, and ends what it started."""


def _stop_on_signal(number, _frame):
    raise Stopped("stopped by signal %d" % number)


def first_run_settings(length_box1=3, page="TabSheet1"):
    """The settings file a first run writes when closed on a 1024-pixel-wide work area, as its
    lines: every key the program saves, in its order. The settings test compares whole files
    against it; other tests take the keys from it."""
    return ["[Form]", "Top=0", "Left=0", "WState=0", "Height=129", "Width=1024",
            "Length_Box1=%d" % length_box1, "Length_Box2=3", "SquareBox1=3", "SquareBox2=3",
            "MassBox_1=2", "MassBox_2=2", "SpeedBox1_1=3", "SpeedBox2_1=3", "SpeedBox1_2=0",
            "SpeedBox2_2=0", "page=%s" % page, "round to=15", "use_round=0",
            "color=-2147483633", "align=0", "FormStyle=3"]


def settings_bytes(lines):
    """The file's bytes for its lines: each ends in CR LF, as the program writes them."""
    return "".join(line + "\r\n" for line in lines).encode()


def run(*command, timeout=20, check=True):
    """A tool's output (stdout), or Failure when it fails or hangs."""
    try:
        done = subprocess.run(command, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure("%s did not answer within %d s" % (" ".join(command), timeout))
    if check and done.returncode != 0:
        raise Failure("%s: status %d: %s" % (" ".join(command), done.returncode,
                                             done.stderr.strip()))
    return done.stdout


def hexid(window):
    """A window id as the root window's lists give it: 0x... in lower case."""
    return "0x%x" % int(str(window), 0)


class Program:
    """One start of the program: its process, folder, output and main window."""

    def __init__(self, session, process, folder, log, win=None):
        self.s, self.process, self.folder, self.log, self.win = session, process, folder, log, win
        self.ini = folder / "Tarvola.INI"

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process.poll() is None

    def output(self, lines=40):
        try:
            return "\n".join(self.log.read_text(errors="replace").splitlines()[-lines:])
        except OSError:
            return ""

    def close(self, keys="Escape"):
        """Sends the keys to the focus window and waits for exit code 0."""
        self.s.keys(*keys.split())
        self.wait_exit("%s did not close the program" % keys)

    def wait_exit(self, what="the program did not end"):
        self.s.until(what, self.running, ok=lambda running: not running, watch=False,
                     show=lambda _: "still running")
        if self.s.app is self:
            self.s.app = None  # ended as it should: the waits that follow no longer watch it
        if self.process.returncode != 0:
            self.s.fail("exit code %d: %s" % (self.process.returncode, self.output()))

    def window(self, title=MAIN_TITLE, shown=True):
        """Its window titled so, once there is one (shown, or with shown=False also one not
        yet mapped); sets .win when it is the main window. Qt makes a new native window when
        the window's style changes, so look it up again after that."""
        found = self.s.window_named(title, shown)
        if title == MAIN_TITLE:
            self.win = found
        return found


class Session:
    def __init__(self, exe):
        self.exe = Path(exe).resolve() if exe else None
        self.timeout = TIMEOUT
        self.work = Path(tempfile.mkdtemp(prefix="tarvola-e2e.", dir=os.environ.get("TMPDIR")))
        self.processes = []  # what the test started, ended by process id, last first
        self.groups = []     # process groups of daemons that start helpers of their own
        self.app = None      # the program started last: waits fail at once when it ends
        self.last = None     # the same, still known once it has ended as it should
        self.wm_log = None
        self.atspi = None
        self._controls = {}
        self._before_close = None

    # ---- Failing and waiting.

    def fail(self, what):
        raise Failure(what)

    def until(self, what, probe, ok=bool, show=repr, timeout=None, watch=True, pause=0.05):
        """probe() until ok(its value); returns the value. Fails with `what` and the last value
        seen (through show) after the deadline, or at once when the program has ended (unless
        watch is False). A probe that raises Failure or an error of the bus is tried again."""
        deadline = time.monotonic() + (self.timeout if timeout is None else timeout)
        last = "nothing"
        while True:
            try:
                value = probe()
                if ok(value):
                    return value
                last = show(value)
            except Failure as error:
                last = str(error)
            except subprocess.TimeoutExpired as error:
                last = "no answer: %s" % error
            except Exception as error:  # noqa: BLE001 - a control gone mid-walk, a bus hiccup
                if type(error).__name__ != "GError":
                    raise
                last = "bus error: %s" % error
            if watch and self.app is not None and not self.app.running():
                self.fail("%s: the program ended with status %d (last saw %s): %s" %
                          (what, self.app.process.returncode, last, self.app.output()))
            if time.monotonic() > deadline:
                self.fail("%s (after %.0f s, last saw %s)" %
                          (what, self.timeout if timeout is None else timeout, last))
            time.sleep(pause)

    # ---- Processes.

    def spawn(self, command, log=None, group=False, **options):
        """Starts a process the session ends at its end; its output goes to log (a path)."""
        out = open(log, "ab") if log else subprocess.DEVNULL
        try:
            process = subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT,
                                       stdin=subprocess.DEVNULL, start_new_session=group,
                                       **options)
        finally:
            if log:
                out.close()
        self.processes.append(process)
        if group:
            self.groups.append(process)
        return process

    def _stop(self, process):
        # Popen knows whether it has reaped the process: a number it has seen end is never
        # signalled, since on a busy machine it is soon another's.
        if process.poll() is None:
            try:
                if process in self.groups:
                    os.killpg(process.pid, signal.SIGTERM)
                else:
                    process.terminate()
            except ProcessLookupError:
                pass
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        if process in self.groups:
            # The helpers a daemon started (the accessibility bus and its registry) share its
            # group; they go with it.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass

    def close_all(self):
        for process in reversed(self.processes):
            self._stop(process)
        self.processes = []

    # ---- The X server and the window manager.

    def start_x(self, screen="1024x768"):
        """An X server with a screen of that size; sets DISPLAY for all that follows. The
        server picks its own display number and writes it to -displayfd once it listens: the
        first number whose every socket it could bind. Servers of other sessions may sit in
        another /tmp, where their lock files are not seen, yet share the abstract socket
        namespace, which X clients try first; a number picked outside the server, checked and
        then asked for, can be taken in between, and a server given that number runs on with
        only its file socket, while the program connects to the stranger's."""
        log = self.work / ("xvfb%d.log" % len(self.processes))
        for _ in range(10):
            read, write = os.pipe()
            # -noreset: by default the server resets when its last client leaves, and with no
            # window manager the test's own tools are often that client; a program connecting
            # during the reset is refused and gives up ("could not connect to display").
            server = self.spawn(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                 "%sx24" % screen, "-nolisten", "tcp", "-noreset"], log=log,
                                pass_fds=(write,))
            os.close(write)
            answer = b""
            deadline = time.monotonic() + self.timeout
            os.set_blocking(read, False)
            while not answer.endswith(b"\n") and server.poll() is None and \
                    time.monotonic() < deadline:
                try:
                    answer += os.read(read, 16) or b""
                except BlockingIOError:
                    time.sleep(0.02)
            os.close(read)
            if answer.strip().isdigit():
                os.environ["DISPLAY"] = ":%s" % answer.decode().strip()
                os.environ["XDG_SESSION_TYPE"] = "x11"
                for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
                    os.environ.pop(name, None)
                self.screen = tuple(int(v) for v in screen.split("x"))
                return os.environ["DISPLAY"]
            self._stop(server)
        self.fail("Xvfb did not start: %s" % log.read_text(errors="replace"))

    def start_wm(self):
        """Openbox on the current display. It is ready once it manages a window mapped after
        it started: it names itself on the root window well before its event loop runs, and a
        window mapped in between may never be managed. A small window of x11-utils is that
        probe, mapped afresh until one is managed; it is gone again before this returns."""
        if not shutil.which("openbox"):
            self.fail("openbox is not installed (scripts/deps.sh --test)")
        self.wm_log = self.work / "openbox.log"
        for attempt in range(3):
            # On a busy machine openbox now and then fails to open a display that answers
            # every other client; a new openbox on the same server then starts normally.
            wm = self.spawn(["openbox", "--sm-disable"], log=self.wm_log)
            self.until("openbox names itself on the root window",
                       lambda: wm.poll() is not None or
                       "window id" in self.prop("-root", "_NET_SUPPORTING_WM_CHECK"),
                       show=lambda _: self.wm_output())
            if wm.poll() is None:
                break
            print("note: openbox ended at start, attempt %d" % (attempt + 1), file=sys.stderr)
        title = "tarvola-wm-probe-%d" % os.getpid()
        tries = 0
        deadline = time.monotonic() + self.timeout
        managed = None
        while managed is None:
            if wm.poll() is not None:
                self.fail("openbox ended: %s" % self.wm_output())
            if time.monotonic() > deadline:
                self.fail("openbox managed none of %d windows mapped after it started: %s" %
                          (tries, self.wm_output()))
            tries += 1
            probe = subprocess.Popen(["xmessage", "-title", title, "-geometry", "+0+0", "probe"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                for _ in range(60):
                    managed = self._managed_named(title)
                    if managed:
                        break
                    time.sleep(0.05)
            finally:
                probe.terminate()
                probe.wait()
        self.until("openbox drops the probe window %s from its lists" % managed,
                   lambda: managed not in self.client_list(), show=lambda _: "still listed")
        if tries > 1:
            print("note: openbox managed the probe window at try %d" % tries, file=sys.stderr)
        self.wm = wm

    def wm_output(self):
        if self.wm_log and self.wm_log.exists():
            return "\n".join(self.wm_log.read_text(errors="replace").splitlines()[-20:])
        return ""

    def _managed_named(self, title):
        found = self.search(title)
        return found[0] if found and found[0] in self.client_list() else None

    def add_russian_layout(self):
        """Russian beside the US layout, before the program reads the keymap, so that Cyrillic
        letters are typed through keys of their own: an input tool that rebinds a spare key
        for a character the keymap lacks makes the program re-read the keymap mid-stream."""
        run("setxkbmap", "-layout", "us,ru")

    # ---- The D-Bus session and the accessibility bus.

    def start_bus(self):
        """A D-Bus session of the test's own, asked for the accessibility bus as a desktop
        session asks (at-spi-bus-launcher, from at-spi2-core; it starts the registry when the
        program first registers), and the program told to speak to it (Qt does only when a
        screen reader asks, or when told to). Call after start_x: the bus launcher takes the
        display from the session's environment."""
        # The accessibility bus puts its socket in the user's runtime folder: a folder of the
        # test's own keeps tests running side by side apart.
        runtime = self.work / "runtime"
        runtime.mkdir(mode=0o700)
        os.environ["XDG_RUNTIME_DIR"] = str(runtime)
        read, write = os.pipe()
        self.spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                    "--print-address=%d" % write], log=self.work / "dbus.log", group=True,
                   pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as answer:
            address = answer.readline().strip()
        if not address:
            self.fail("dbus-daemon did not start: %s" % (self.work / "dbus.log").read_text())
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        self.until("the accessibility bus starts (package at-spi2-core)",
                   lambda: run("dbus-send", "--session", "--print-reply=literal",
                               "--dest=org.a11y.Bus", "/org/a11y/bus",
                               "org.a11y.Bus.GetAddress").strip(), watch=False)
        os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        try:
            import gi
            gi.require_version("Atspi", "2.0")
            from gi.repository import Atspi
        except (ImportError, ValueError) as error:
            self.fail("no AT-SPI client for %s (packages python3-gi, gir1.2-atspi-2.0): %s" %
                      (sys.executable, error))
        # The bus calls this client makes are the ones the program's bridge serves, whatever
        # newer names the binding prefers.
        warnings.filterwarnings("ignore", category=DeprecationWarning)
        Atspi.init()
        # A call to the program fails after CALL_TIMEOUT_MS (and a wait tries it again). The
        # library's own 800 ms, enforced from 15 s after the program's start, gives up on a
        # sanitized program on a loaded machine. Nothing is kept from events, which only a
        # main loop would deliver: each read asks the program afresh.
        Atspi.set_timeout(CALL_TIMEOUT_MS, -1)
        Atspi.get_desktop(0).set_cache_mask(Atspi.Cache.NONE)
        self.atspi = Atspi

    # ---- The program.

    def launch(self, folder=None, env=None, as_test_user=False, exe=None, replace_env=False):
        """Starts a copy of the program in its folder (a fresh one by default) without waiting
        for anything; its output goes to <folder>/tarvola.log. env adds to the test's
        environment (or with replace_env is all of it). With as_test_user it runs as an
        ordinary user (see test_user_command) in a bare environment, as a desktop session
        gives it: HOME is then env["HOME"]. With exe it runs that program where it is."""
        folder = Path(folder) if folder else Path(tempfile.mkdtemp(prefix="app.", dir=self.work))
        folder.mkdir(parents=True, exist_ok=True)
        program = Path(exe) if exe else folder / "Tarvola"
        if not exe and not program.exists():
            shutil.copy(self.exe, program)
        log = folder / "tarvola.log"
        if as_test_user:
            environment = {"DISPLAY": os.environ["DISPLAY"], "PATH": "/usr/bin:/bin",
                           "LANG": "C.UTF-8", "XDG_SESSION_TYPE": "x11", **(env or {})}
            command = self.test_user_command([str(program)])
            log = self.work / ("tarvola-%d.log" % len(self.processes))
        else:
            environment = dict(env or {}) if replace_env else {**os.environ, **(env or {})}
            command = ["./Tarvola"] if not exe else [str(program)]
        process = self.spawn(command, log=log, cwd=folder, env=environment)
        self.app = self.last = Program(self, process, folder, log)
        return self.app

    def start(self, folder=None, env=None, **options):
        """Starts the program and waits for its main window, shown."""
        app = self.launch(folder, env, **options)
        app.window()
        return app

    def start_desktop(self):
        """The scene most tests begin in: an X server, the window manager, the accessibility
        bus and the program started in a fresh folder, its window focused."""
        self.start_x()
        self.start_wm()
        self.start_bus()
        app = self.start()
        self.focus(app.win)
        return app

    def test_user_command(self, command):
        """The command run as an ordinary user, so that permission bits and per-user folders
        mean what they mean for the people who use the program: CI runs as root, and there it
        runs as the test user (created on first use); anyone else runs it as themselves."""
        if os.getuid() != 0:
            return command
        self.ensure_test_user()
        return ["setpriv", "--reuid=" + TEST_USER, "--regid=" + TEST_USER, "--clear-groups",
                "--"] + command

    def ensure_test_user(self):
        if os.getuid() == 0 and subprocess.run(["id", "-u", TEST_USER],
                                               capture_output=True).returncode != 0:
            run("useradd", "--system", "--no-create-home", "--home-dir", "/nonexistent",
                "--shell", "/usr/sbin/nologin", TEST_USER)

    def give_to_test_user(self, *paths):
        """Hands the paths and everything under them to the test user (under root)."""
        if os.getuid() == 0:
            self.ensure_test_user()
            run("chown", "-R", "%s:%s" % (TEST_USER, TEST_USER), *map(str, paths))

    # ---- Windows as the user sees them.

    def search(self, title=None, shown=True, pid=None):
        """Windows titled exactly so (or of the process), hex."""
        command = ["xdotool", "search"] + (["--onlyvisible"] if shown else [])
        command += ["--pid", str(pid)] if pid else ["--name", "^%s$" % re.escape(title)
                                                     if title else "."]
        done = subprocess.run(command, capture_output=True, text=True, timeout=20)
        return [hexid(w) for w in done.stdout.split()]

    def window_named(self, title=MAIN_TITLE, shown=True):
        """A window titled so, once there is one."""
        return self.until("a window \"%s\" %s" % (title, "shown" if shown else "made"),
                          lambda: self.search(title, shown),
                          show=lambda _: "none; shown: %s" % self.titles())[0]

    def titles(self):
        try:
            return ", ".join("%s \"%s\"" % (w, run("xdotool", "getwindowname", w).strip())
                             for w in self.search())
        except Failure as error:
            return str(error)

    def dialog_of(self, win, what="a dialog"):
        """A shown window transient for window win (a dialog of it), found by its place among
        the windows, not by a title that the locale translates."""
        def Transients():
            return [w for w in self.search()
                    if re.search(r"\b%s\b" % hexid(win), self.prop(w, "WM_TRANSIENT_FOR"))]
        return self.until("%s of window %s" % (what, win), Transients,
                          show=lambda _: "shown: %s" % self.titles())[0]

    def prop(self, window, name):
        """`xprop` of one property of a window (or -root); "" when there is none."""
        command = ["xprop"] + (["-root"] if window == "-root" else ["-id", window]) + [name]
        done = subprocess.run(command, capture_output=True, text=True, timeout=20)
        return done.stdout if done.returncode == 0 else ""

    def client_list(self, stacking=False):
        """The managed windows (from the bottom of the stack to its top with stacking)."""
        value = self.prop("-root", "_NET_CLIENT_LIST_STACKING" if stacking else
                          "_NET_CLIENT_LIST")
        return [hexid(w) for w in re.findall(r"0x[0-9a-fA-F]+", value.partition("#")[2])]

    def info(self, win):
        return run("xwininfo", "-id", win)

    def mapped(self, win):
        done = subprocess.run(["xwininfo", "-id", win], capture_output=True, text=True,
                              timeout=20)
        return "Map State: IsViewable" in done.stdout

    def client(self, win):
        """The client area: (left, top, width, height) on the screen."""
        info = self.info(win)
        return tuple(int(re.search(r"%s: *(-?\d+)" % key, info).group(1)) for key in
                     ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def frame(self, win):
        """(left, top, width, height) of the window's frame: the client area and the frame
        extents the window manager reports (none without one)."""
        x, y, w, h = self.client(win)
        extents = re.findall(r"-?\d+", self.prop(win, "_NET_FRAME_EXTENTS").partition("=")[2])
        fl, fr, ft, fb = map(int, extents) if len(extents) == 4 else (0, 0, 0, 0)
        return x - fl, y - ft, w + fl + fr, h + ft + fb

    def expect_settings(self, app, lines, what):
        """The program's settings file is exactly these lines, as it writes them; a failure
        shows the difference."""
        if not app.ini.exists():
            self.fail("%s: no Tarvola.INI" % what)
        written = app.ini.read_bytes()
        if written != settings_bytes(lines):
            diff = difflib.unified_diff([line + "\r\n" for line in lines],
                                        written.decode(errors="replace").splitlines(True),
                                        "expected", "written", lineterm="")
            self.fail("%s:\n%s" % (what, "".join(diff).replace("\r", "")))

    def expect_frame(self, win, frame, what):
        self.until("%s: window %s's frame at %s" % (what, win, frame), lambda: self.frame(win),
                   ok=lambda seen: seen == tuple(frame))

    def settled_frame(self, win):
        """The frame once two readings in a row agree."""
        def Twice():
            first = self.frame(win)
            return first if self.frame(win) == first else None
        return self.until("window %s's frame settles" % win, Twice)

    def expect_mapped(self, win, what):
        self.until("%s: window %s is shown" % (what, win), lambda: self.mapped(win),
                   show=lambda _: "not shown")

    def expect_unmapped(self, win, what):
        self.until("%s: window %s is hidden or gone" % (what, win),
                   lambda: not self.mapped(win), show=lambda _: "still shown")

    def states(self, win):
        """The window's _NET_WM_STATE atoms."""
        return set(re.findall(r"_NET_WM_STATE_\w+", self.prop(win, "_NET_WM_STATE")))

    def expect_state(self, win, state, present, what):
        self.until("%s: window %s %s %s" % (what, win, "with" if present else "without", state),
                   lambda: self.states(win), ok=lambda states: (state in states) == present,
                   show=lambda states: " ".join(sorted(states)) or "no state")

    def expect_on_top(self, win, what):
        self.until("%s: window %s on top of the stack" % (what, win),
                   lambda: self.client_list(stacking=True),
                   ok=lambda stack: bool(stack) and stack[-1] == win,
                   show=lambda stack: "stack " + " ".join(stack))

    def has_icon(self, win, what):
        self.until("%s: window %s carries an icon" % (what, win),
                   lambda: "Icon (" in self.prop(win, "_NET_WM_ICON"), show=lambda _: "none")

    def wait_replaced(self, old, what):
        """After a change of the window's style, which makes Qt replace its native window: the
        new main window, shown. The old one goes first, but the new one may be looked up just
        before the old one is gone."""
        def New():
            found = [w for w in self.search(MAIN_TITLE) if w != old]
            return found[0] if found and self.mapped(found[0]) else None
        self.app.win = self.until("%s: a new shown main window in place of %s" % (what, old),
                                  New, show=lambda _: "shown: %s" % self.titles())
        return self.app.win

    # ---- The keyboard and the pointer.

    def focus_window(self):
        done = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True,
                              timeout=20)
        return hexid(done.stdout.strip()) if done.stdout.strip().isdigit() else "none"

    def focus(self, win=None):
        """Gives window win (the program's main window by default) the keyboard focus, with or
        without a window manager (which also restores a minimised window). Keys sent after
        this reach it: the server hands them to the focus window, behind the focus event that
        the program handles first."""
        win = win or self.app.win

        def Take():
            subprocess.run(["xdotool", "windowactivate", "--sync", win], capture_output=True,
                           timeout=5)
            subprocess.run(["xdotool", "windowfocus", "--sync", win], capture_output=True,
                           timeout=5)
            return self.focus_window()

        def Try():
            try:
                return Take()
            except subprocess.TimeoutExpired:
                return "no answer within 5 s"
        self.until("window %s takes the focus" % win, Try, ok=lambda seen: seen == win,
                   show=lambda seen: "the focus on %s" % seen)

    def expect_focus(self, win, what):
        """Waits until window win holds the focus by itself (the window manager or the
        program gave it)."""
        self.until("%s: the focus on window %s" % (what, win), self.focus_window,
                   ok=lambda seen: seen == win, show=lambda seen: "the focus on %s" % seen)

    def keys(self, *keys):
        """Keys to the focus window, in turn: xdotool key names ("Tab", "ctrl+Prior")."""
        run("xdotool", "key", "--clearmodifiers", *keys)

    def type(self, text, delay=50):
        """Text typed into the focus window, one key after another."""
        run("xdotool", "type", "--delay", str(delay), text)

    def pointer_to(self, x, y):
        """Moves the pointer and waits until it is there (`mousemove --sync` waits its full
        time for a pointer already there)."""
        run("xdotool", "mousemove", str(x), str(y))
        self.until("the pointer at %d,%d" % (x, y),
                   lambda: run("xdotool", "getmouselocation").split(" screen")[0],
                   ok=lambda seen: seen == "x:%d y:%d" % (x, y))

    def click(self, x, y, button=1, repeat=1, delay=100):
        """Clicks at a place on the screen."""
        self.pointer_to(x, y)
        run("xdotool", "click", "--repeat", str(repeat), "--delay", str(delay), str(button))

    def double_click_title(self, win):
        """A double click on the window's title bar, a few pixels inside its frame's top edge
        (maximises or restores under openbox)."""
        left, top, width, _ = self.frame(win)
        self.click(left + width // 2, top + 6, repeat=2, delay=80)

    # ---- Controls over the accessibility bus.

    def _need_bus(self):
        if self.atspi is None:
            self.fail("the test reads controls but started no bus (start_bus)")
        return self.atspi

    def application(self):
        """The program's accessible application, once it is on the bus."""
        Atspi = self._need_bus()

        def Find():
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_name() == APP_NAME:
                    return app
            return None
        return self.until("the application %s on the accessibility bus" % APP_NAME, Find,
                          show=lambda _: "not there")

    def walk(self, node=None):
        """Every accessible below node (the application by default) but a drop-down list's
        items (hundreds, and never what a test looks for)."""
        Atspi = self._need_bus()
        stack = [node or self.application()]
        while stack:
            current = stack.pop()
            yield current
            if current.get_role() == Atspi.Role.LIST:
                parent = current.get_parent()
                if parent is not None and parent.get_role() == Atspi.Role.COMBO_BOX:
                    continue
            for i in range(current.get_child_count() - 1, -1, -1):
                child = current.get_child_at_index(i)
                if child is not None:
                    stack.append(child)

    def control(self, name=None, description=None):
        """A control found by its accessible name (or its description: a drop-down list is
        named by what it is for, and described by what its unit means), once the bus shows it.
        Found controls are remembered while they keep that name: the bus's objects outlive a
        change of the window's native window."""
        key = (name, description)
        known = self._controls.get(key)
        if known is not None:
            try:
                if self._matches(known, *key):
                    return known
            except Exception as error:  # noqa: BLE001 - gone: look again
                if type(error).__name__ != "GError":
                    raise
            del self._controls[key]

        def Find():
            return next((n for n in self.walk() if self._matches(n, *key)), None)
        found = self.until("a control %s" % " ".join(
            "%s %r" % pair for pair in (("named", name), ("described", description)) if pair[1]),
            Find, show=lambda _: "none such")
        self._controls[key] = found
        return found

    @staticmethod
    def _matches(node, name, description):
        if name is not None and node.get_name() != name:
            return False
        return description is None or node.get_description() == description

    def node(self, control):
        return self.control(control) if isinstance(control, str) else control

    def text(self, control):
        """What the control's text reads (a list's text part for a drop-down list)."""
        Atspi = self._need_bus()
        node = self.node(control)
        if node.get_text_iface() is None and node.get_role() == Atspi.Role.COMBO_BOX:
            node = next(node.get_child_at_index(i) for i in range(node.get_child_count())
                        if node.get_child_at_index(i).get_text_iface() is not None)
        return Atspi.Text.get_text(node, 0, -1)

    def wait_text(self, control, expected, what=None):
        """Waits until the control reads `expected` (or, given a function, until it holds for
        the text); returns the text."""
        ok = expected if callable(expected) else (lambda text: text == expected)
        return self.until(what or "%s reads %r" % (control, expected),
                          lambda: self.text(control), ok=ok)

    def has_state(self, control, state):
        """Whether the control has the state ("focused", "showing", "selected", ...)."""
        Atspi = self._need_bus()
        return self.node(control).get_state_set().contains(
            getattr(Atspi.StateType, state.upper().replace("-", "_")))

    def state_names(self, control):
        Atspi = self._need_bus()
        return sorted(Atspi.StateType(s).value_nick
                      for s in self.node(control).get_state_set().get_states())

    def focused(self):
        """The names of the controls that have the focus."""
        return [n.get_name() for n in self.walk() if self.has_state(n, "focused")]

    def grab_focus(self, control):
        """Gives the control the focus, as a screen reader does, and waits until it has it."""
        self.node(control).get_component_iface().grab_focus()
        self.wait_focused(control, "%s takes the focus" % control)

    def wait_focused(self, control, what):
        """Waits until the control has the focus (given by the program or the user)."""
        self.until(what, lambda: self.has_state(control, "focused"),
                   show=lambda _: "the focus on %s" % self.focused())

    def wait_showing(self, control, what):
        self.until(what, lambda: self.has_state(control, "showing"),
                   show=lambda _: "not showing")

    def tabs(self, strip):
        """The page tabs of a page tab list, in order."""
        Atspi = self._need_bus()
        node = self.node(strip)
        if node.get_role() != Atspi.Role.PAGE_TAB_LIST:
            self.fail("%s is not a page tab list but a %s" % (strip, node.get_role().value_nick))
        children = [node.get_child_at_index(i) for i in range(node.get_child_count())]
        return [c for c in children if c is not None and c.get_role() == Atspi.Role.PAGE_TAB]

    def tab_names(self, strip):
        """The tabs' names joined by "|", the selected one marked "*"."""
        return "|".join(("*" if self.has_state(t, "selected") else "") + t.get_name()
                        for t in self.tabs(strip))

    def press_tab(self, strip, tab):
        """Runs the tab's press action, as a screen reader's "activate" does, and waits until
        it is selected."""
        node = self.until("a tab %r in %s" % (tab, strip),
                          lambda: next((t for t in self.tabs(strip) if t.get_name() == tab),
                                       None), show=lambda _: self.tab_names(strip))
        self.press(node)
        self.until("the tab %r selected" % tab, lambda: self.has_state(node, "selected"),
                   show=lambda _: self.tab_names(strip))

    def press(self, control, action="press"):
        """Runs the control's action of that name ("press"; "toggle" for a check button), as
        a screen reader's "activate" does."""
        actions = self.node(control).get_action_iface()
        names = [actions.get_action_name(i) for i in range(actions.get_n_actions())] \
            if actions else []
        for i, name in enumerate(names):
            if name.lower() == action:
                actions.do_action(i)
                return
        self.fail("%s has no %s action, only %s" % (control, action, names))

    def extents(self, control):
        """The control's place on the screen, in Qt's own pixels: (x, y, width, height)."""
        Atspi = self._need_bus()
        box = self.node(control).get_component_iface().get_extents(Atspi.CoordType.SCREEN)
        return box.x, box.y, box.width, box.height

    def click_control(self, control, scale=1, button=1):
        """A click at the control's middle. Qt's accessibility layer gives places in its own
        pixels, the scale factor's; X wants the screen's."""
        x, y, w, h = self.extents(control)
        self.click(int((x + w // 2) * scale), int((y + h // 2) * scale), button)

    def windows_of_role(self, role):
        """The program's shown top-level accessibles of a role ("dialog", "frame")."""
        app = self.application()
        children = [app.get_child_at_index(i) for i in range(app.get_child_count())]
        return [c for c in children if c is not None and c.get_role().value_nick == role and
                self.has_state(c, "showing")]

    def listen(self, kinds, action, done=None, timeout=None):
        """Runs action, then gathers the bus events of the kinds ("object:text-changed") as
        (type, source name, source role, detail1) until done(events) holds or timeout seconds
        pass; returns them."""
        Atspi = self._need_bus()
        from gi.repository import GLib
        events = []

        def Heard(event):
            try:
                source = event.source
                events.append((event.type, source.get_name(), source.get_role(), event.detail1))
            except GLib.Error:
                events.append((event.type, None, None, event.detail1))

        listener = Atspi.EventListener.new(Heard)
        for kind in kinds:
            listener.register(kind)
        loop = GLib.MainLoop()
        deadline = time.monotonic() + (self.timeout if timeout is None else timeout)
        failure = []

        def Check():
            if (done is not None and done(events)) or time.monotonic() > deadline:
                loop.quit()
                return False
            return True

        def Act():
            try:
                action()
            except Failure as error:
                failure.append(error)
                loop.quit()
            return False

        GLib.idle_add(Act)
        GLib.timeout_add(50, Check)
        loop.run()
        for kind in kinds:
            listener.deregister(kind)
        if failure:
            raise failure[0]
        return events

    # ---- Pictures.

    def shot(self, path, window="root", crop=None):
        """A picture of the screen (or a window) in a file."""
        run("import", "-window", window, *(["-crop", crop] if crop else []), str(path),
            timeout=30)

    def settled_shot(self, path, crop=None):
        """A picture of the screen once it has settled: two pictures in a row alike."""
        def Twice():
            self.shot(path, crop=crop)
            first = Path(path).read_bytes()
            self.shot(path, crop=crop)
            return Path(path).read_bytes() == first
        self.until("the screen settles for %s" % path, Twice, show=lambda _: "still changing")

    def keep_screen(self):
        """Keeps a picture of the screen as it is now, shown with the others when the test
        fails: the program's last state, for a failure found only after it has closed."""
        self._before_close = self.work / "before-close.png"
        try:
            self.shot(self._before_close)
        except Failure:
            self._before_close = None

    # ---- What was on the screen when the test failed.

    def diagnose(self, name):
        out = sys.stderr
        if not os.environ.get("DISPLAY") or subprocess.run(
                ["xdpyinfo"], capture_output=True, timeout=20).returncode != 0:
            print("(no X server to look at)", file=out)
        else:
            folder = Path(os.environ.get("TARVOLA_E2E_ARTIFACTS") or
                          (self.exe.parent if self.exe else Path(".")) / "e2e-failures")
            folder.mkdir(parents=True, exist_ok=True)
            stem = "%s-%s-%d" % (name, time.strftime("%Y%m%d-%H%M%S"), os.getpid())
            try:
                self.shot(folder / (stem + ".png"))
                print("--- screenshot of %s: %s" % (os.environ["DISPLAY"],
                                                    folder / (stem + ".png")), file=out)
            except Failure:
                print("--- no screenshot of %s" % os.environ["DISPLAY"], file=out)
            if self._before_close and self._before_close.exists():
                kept = folder / (stem + "-before-close.png")
                shutil.move(str(self._before_close), kept)
                print("--- the screen before the program was last closed: %s" % kept, file=out)
            print("--- windows shown (id, frame, title): ", file=out)
            for win in self.search():
                try:
                    print("%s %s \"%s\"" % (win, self.frame(win),
                                            run("xdotool", "getwindowname", win).strip()),
                          file=out)
                except Failure:
                    pass
            print("--- stacking, bottom to top: %s" % " ".join(self.client_list(True)), file=out)
            print("--- focus: %s" % self.focus_window(), file=out)
        if self.last is not None:
            print("--- the program (%d) %s" % (self.last.pid, "is running" if self.last.running()
                                                else "has ended"), file=out)
            if self.last.output():
                print("--- the program's output (last lines):\n" + self.last.output(), file=out)
        if self.wm_output():
            print("--- openbox:\n" + self.wm_output(), file=out)


def main(test, exe=None, name=None):
    """Runs test(session) with the program named by the first argument (or exe); prints PASS,
    or FAIL with what was on the screen, and exits 0 or 1. Whatever the test started ends with
    it."""
    for number in (signal.SIGHUP, signal.SIGINT, signal.SIGTERM):
        signal.signal(number, _stop_on_signal)
    name = name or Path(sys.argv[0]).stem
    if exe is None and len(sys.argv) > 1:
        exe = sys.argv[1]
    session = Session(exe)
    status = 0
    try:
        test(session)
        print("PASS")
    except (Failure, Stopped) as error:
        status = 1
        print("FAIL: %s" % error, file=sys.stderr)
        _diagnose_quietly(session, name)
    except Exception:  # noqa: BLE001 - a fault of the test itself still ends what it started
        status = 1
        import traceback
        traceback.print_exc()
        _diagnose_quietly(session, name)
    finally:
        for number in (signal.SIGHUP, signal.SIGINT, signal.SIGTERM):
            signal.signal(number, signal.SIG_IGN)
        session.close_all()
        shutil.rmtree(session.work, ignore_errors=True)
    sys.exit(status)


def _diagnose_quietly(session, name):
    try:
        session.diagnose(name)
    except Exception as error:  # noqa: BLE001 - the diagnosis must not hide the failure
        print("(the diagnosis failed: %s)" % error, file=sys.stderr)


def _window_of(argv):
    """The window of a program that another test installed (the package tests): see the
    usage below."""
    import argparse
    parser = argparse.ArgumentParser(
        prog="session.py window", description="Starts COMMAND in an X server of its own under "
        "openbox, waits for its main window, focuses it, closes it with Esc and checks exit "
        "code 0. Each {display} in COMMAND is replaced by the display's name.")
    parser.add_argument("--wm-class", help="the window's WM_CLASS must name this class")
    parser.add_argument("--next-page", action="store_true",
                        help="Ctrl+Tab must change the strip of page tabs (as a picture: no "
                        "bus is asked of an installed program)")
    parser.add_argument("--as-test-user", metavar="HOME", help="run COMMAND as the ordinary "
                        "test user with this home, in a bare environment (see launch)")
    parser.add_argument("--log", required=True, help="the program's output goes here")
    parser.add_argument("command", nargs="+")
    options = parser.parse_args(argv)

    def test(s):
        s.start_x()
        s.start_wm()
        command = [part.replace("{display}", os.environ["DISPLAY"]) for part in options.command]
        if options.as_test_user:
            s.give_to_test_user(options.as_test_user)
            app = s.launch(Path(options.as_test_user), env={"HOME": options.as_test_user},
                           as_test_user=True, exe=command[0])
        else:
            process = s.spawn(command, log=options.log)
            s.app = s.last = Program(s, process, s.work, Path(options.log))
            app = s.app
        app.window()
        if options.wm_class and '"%s"' % options.wm_class not in s.prop(app.win, "WM_CLASS"):
            s.fail("window class %s does not name %s" % (s.prop(app.win, "WM_CLASS").strip(),
                                                         options.wm_class))
        s.focus(app.win)
        if options.next_page:
            # The strip along the window's top shows the page; the fields' blinking caret is
            # below it.
            strip = s.work / "strip.rgb"

            def Strip():
                s.shot(strip, window=app.win, crop="560x22+0+0")
                return strip.read_bytes()
            before = Strip()
            s.keys("ctrl+Tab")
            s.until("Ctrl+Tab shows the next page", Strip, ok=lambda now: now != before,
                    show=lambda _: "the same tab strip")
        app.close("Escape")
        if options.as_test_user:
            shutil.copy(app.log, options.log)
    main(test, exe="", name="window")


if __name__ == "__main__":
    if sys.argv[1:2] != ["window"]:
        raise SystemExit("usage: session.py window --help")
    _window_of(sys.argv[2:])
