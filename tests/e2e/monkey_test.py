#!/usr/bin/python3
"""Thousands of random keystrokes, clicks and page switches on the real program in a private X
server with a window manager: typing (digits, separators, exponents, Latin and Cyrillic letters,
and texts that a careless parser would take for infinities), clicks anywhere in the window, page
switches on the tab strip, typing into the unit lists' text parts and wheel turns, with every
box the program shows answered. Esc is kept for the end.

The program must never end, no result field may ever read "inf" or "nan" (read through the
AT-SPI bus every POLL events and at the end), and at the end Esc closes it with exit code 0,
leaving a well-formed settings file beside it: the section and every key a first run writes,
each once, lines ending in CR LF. Deterministic in what it sends: a fixed seed (MONKEY_SEED), a
fixed number of events (MONKEY_EVENTS) and a time cap (MONKEY_SECONDS).
    /usr/bin/python3 tests/e2e/monkey_test.py path/to/Tarvola   (MONKEY_SCREENSHOT=out.png
                                                                keeps a picture of the end,
                                                                MONKEY_KEEP_LOG=file the
                                                                events sent)
"""

import os
import random
import re
import shutil
import subprocess
import time

from session import Failure, first_run_settings, main

SEED = int(os.environ.get("MONKEY_SEED", "1101"))
EVENTS = int(os.environ.get("MONKEY_EVENTS", "3000"))
SECONDS = float(os.environ.get("MONKEY_SECONDS", "150"))
POLL = 50
MAIN_TITLE = "^Перевод величин$"
BOX_TITLES = "^(Tarvola|Ошибка)$"  # the application's title and the unit box's caption

DIGITS = "0123456789"
CYRILLIC = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
LATIN = "abcdefghijklmnopqrstuvwxyzIVXLCDM"
# Texts that probe the edges: separators, exponents, overflow and what a C parser would read
# as an infinity or not-a-number.
TOKENS = ["inf", "nan", "INF", "NaN", "1E308", "9E4932", "1E-400", "-0", "1,5E", "E", "e5",
          "--1", ",", ".", "1.5", "2,5", "-", "0", "99999999", "100001", "MMMMMMMMMM", "IIII",
          "0x10", "$10", " 1", "1 "]
# The keys that type each character; Cyrillic comes from the Russian layout beside the US
# one (group 2), so no key is rebound while the program reads the keyboard.
_RUSSIAN = ["a", "be", "ve", "ghe", "de", "ie", "io", "zhe", "ze", "i", "shorti", "ka", "el",
            "em", "en", "o", "pe", "er", "es", "te", "u", "ef", "ha", "tse", "che", "sha",
            "shcha", "hardsign", "yeru", "softsign", "e", "yu", "ya"]
_LOWER = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
KEYSYM = {c: "Cyrillic_" + n for c, n in zip(_LOWER, _RUSSIAN)}
KEYSYM.update({c.upper(): "Cyrillic_" + n.upper() for c, n in zip(_LOWER, _RUSSIAN)})
KEYSYM.update({",": "comma", ".": "period", "-": "minus", " ": "space", "$": "dollar"})
KEYS = ["BackSpace"] * 6 + ["Tab"] * 4 + ["shift+Tab"] * 2 + ["Left", "Right"] * 2 + \
       ["Up", "Down"] * 3 + ["Home", "End", "Delete", "F2", "space", "Return"]
# Roles of the text on each page: which page shows is told by which of these show.
PAGE_MARKERS = {
    "Углы: градусы": "angles", "Длина: значение": "length", "Площадь: значение": "area",
    "Масса: значение": "mass", "Скорость: значение": "speed",
    "Пропорция: результат": "proportion", "День: часы": "day",
    "Римские: арабское число": "roman", "Опции: окно, поле ввода": "options",
}


class Monkey:
    def __init__(self, session, log):
        self.s = session
        self.pid = session.app.pid
        self.window = str(int(session.app.win, 16))
        self.log = log
        self.rng = random.Random(SEED)
        self.pages_seen = set()
        self.boxes_answered = 0
        self.events = 0
        self.batch, self.batched = [], 0
        self.unsettled = 0

    # --- the X side -------------------------------------------------------------------------
    def Send(self, *command):
        """Queues one event's xdotool command; they go out in one chain per few events."""
        self.batch.extend(command)
        self.batched += 1
        if self.batched >= 8:
            self.Flush()

    def Flush(self):
        if self.batch:
            self.X(*self.batch)
        self.batch, self.batched = [], 0

    def X(self, *args):
        try:
            return subprocess.run(["xdotool", *args], capture_output=True, text=True,
                                  timeout=10).stdout
        except subprocess.TimeoutExpired:
            return ""

    def Note(self, text):
        self.log.write(text + "\n")

    def Alive(self):
        try:
            with open("/proc/%d/stat" % self.pid) as stat:
                return stat.read().split(")")[-1].split()[0] not in ("Z", "X")
        except OSError:
            return False

    def RefreshWindow(self):
        # The window's X id changes when its stay-on-top style does.
        found = self.X("search", "--onlyvisible", "--name", MAIN_TITLE).split()
        if found:
            self.window = found[0]

    def ClientOrigin(self):
        info = subprocess.run(["xwininfo", "-id", self.window], capture_output=True,
                              text=True).stdout
        x = int(re.search(r"Absolute upper-left X:\s*(-?\d+)", info).group(1))
        y = int(re.search(r"Absolute upper-left Y:\s*(-?\d+)", info).group(1))
        return x, y

    def AnswerBoxes(self):
        """Enter on every box until none is left (one may follow another)."""
        for _ in range(20):
            boxes = self.X("search", "--onlyvisible", "--name", BOX_TITLES).split()
            if not boxes:
                return
            for box in boxes:
                self.X("windowactivate", "--sync", box)
                self.X("key", "--clearmodifiers", "Return")
                self.boxes_answered += 1
                self.Note("answered box %s" % box)
            time.sleep(0.1)
        self.s.fail("boxes keep coming")

    # --- the accessibility side -------------------------------------------------------------
    def Learn(self):
        """Where the controls are, in the window's own coordinates, and the nodes to read."""
        nodes = {}
        for node in self.s.walk():
            if node.get_name():
                nodes.setdefault(node.get_name(), node)
        self.results = [node for name, node in nodes.items()
                        if "результат" in name and not name.endswith(", поле ввода") and
                        node.get_role() == self.s.atspi.Role.TEXT]
        if len(self.results) != 9:
            self.s.fail("expected 9 result fields, found %d: %s" %
                        (len(self.results), [n.get_name() for n in self.results]))
        self.list_texts = [node for name, node in nodes.items() if name.endswith(", поле ввода")]
        self.markers = {nodes[name]: page for name, page in PAGE_MARKERS.items()}
        self.exit_button = nodes["Выход"]
        strip = nodes["Страницы"]
        ox, oy = self.ClientOrigin()

        def Local(node):
            x, y, w, h = self.s.extents(node)
            return x - ox, y - oy, w, h

        # The options page's buttons open dialogs of their own: learn where they are from
        # that page, then keep every click away from them and from the exit button.
        help_button = nodes["Опции: справка"]

        def ToLastPage():
            strip.get_component_iface().grab_focus()
            self.s.until("the tab strip takes the focus",
                         lambda: self.s.has_state(strip, "focused"))
            self.X("key", "--clearmodifiers", "End")
            return self.s.until("the options page shows",
                                lambda: self.s.has_state(help_button, "showing"), timeout=2,
                                watch=False) if self.Idle() else False

        self.s.until("the options page", ToLastPage, pause=0.1)
        self.forbidden = [Local(nodes["Опции: цвет программы"]), Local(help_button),
                          Local(self.exit_button)]
        self.X("key", "--clearmodifiers", "Home")
        self.strip = Local(strip)
        geometry = self.X("getwindowgeometry", self.window)
        w, h = re.search(r"Geometry:\s*(\d+)x(\d+)", geometry).groups()
        self.size = int(w), int(h)
        self.Note("size %s strip %s forbidden %s" % (self.size, self.strip, self.forbidden))

    def ReadResults(self, when):
        for node in self.results:
            try:
                text = self.s.text(node)
            except Exception:
                if not self.Alive():
                    self.s.fail("%s: the program ended" % when)
                raise
            if "inf" in text.lower() or "nan" in text.lower():
                self.s.fail("%s: %r reads %r" % (when, node.get_name(), text))
        for node, page in self.markers.items():
            if self.s.has_state(node, "showing"):
                self.pages_seen.add(page)

    def Idle(self, samples=3, timeout=3.0):
        """Whether every thread of the program sleeps in SAMPLES readings in a row, within
        TIMEOUT seconds: the X events already sent are then handled (the thread that reads
        the X connection wakes as soon as they arrive). On a busy machine that takes longer
        than any fixed pause would allow for."""
        deadline = time.monotonic() + timeout
        quiet = 0
        while time.monotonic() < deadline:
            try:
                tasks = os.listdir("/proc/%d/task" % self.pid)
                states = []
                for task in tasks:
                    with open("/proc/%d/task/%s/stat" % (self.pid, task)) as stat:
                        states.append(stat.read().rsplit(")", 1)[-1].split()[0])
            except OSError:
                return False  # ended, or a thread came and went: look again later
            quiet = quiet + 1 if all(state == "S" for state in states) else 0
            if quiet >= samples:
                return True
            time.sleep(0.01)
        return False

    def ExitFocused(self):
        """Whether the exit button holds the focus, once the keys already sent are handled;
        when the program does not settle, as good as yes (a space there would end the run)."""
        if not self.Idle():
            self.Note("not idle: taken as the exit button focused")
            self.unsettled += 1
            return True
        return self.s.has_state(self.exit_button, "focused")

    # --- the events -------------------------------------------------------------------------
    def Allowed(self, x, y):
        margin = 4
        return all(not (fx - margin <= x < fx + fw + margin and fy - margin <= y < fy + fh + margin)
                   for fx, fy, fw, fh in self.forbidden)

    def Click(self, x, y, button="1"):
        if not self.Allowed(x, y):
            return
        self.Note("click %s at %d,%d" % (button, x, y))
        self.Send("mousemove", "--window", self.window, str(x), str(y), "click", "--delay", "1",
                  button)

    def Key(self, *keys):
        self.Send("key", "--clearmodifiers", "--delay", "3", *keys)

    def TypeSomething(self):
        r = self.rng.random()
        if r < 0.25:
            text = self.rng.choice(TOKENS)
        else:
            alphabet = self.rng.choice([DIGITS * 4 + ",.-E", CYRILLIC, LATIN, DIGITS + CYRILLIC])
            text = "".join(self.rng.choice(alphabet) for _ in range(self.rng.randint(1, 4)))
        if " " in text:
            self.Flush()
            if self.ExitFocused():
                text = text.replace(" ", "")  # space on the exit button would end the run
            if not text:
                return
        self.Note("type %r" % text)
        self.Key(*[KEYSYM.get(c, c) for c in text])

    def OneEvent(self):
        r = self.rng.random()
        w, h = self.size
        if r < 0.34:
            self.TypeSomething()
        elif r < 0.64:
            key = self.rng.choice(KEYS)
            if key in ("space", "Return"):
                self.Flush()
                if self.ExitFocused():
                    key = "Tab"  # space or Enter on the exit button would end the run early
            self.Note("key %s" % key)
            self.Key(key)
        elif r < 0.84:
            self.Click(self.rng.randrange(w), self.rng.randrange(h))
        elif r < 0.92:
            sx, sy, sw, sh = self.strip
            self.Click(sx + self.rng.randrange(max(1, sw)), sy + self.rng.randrange(max(1, sh)))
        elif r < 0.97:
            # Into a unit list's text part (a hidden page's list cannot take the focus).
            node = self.rng.choice(self.list_texts)
            self.Flush()
            if self.s.has_state(node, "showing"):
                self.Note("focus %s" % node.get_name())
                node.get_component_iface().grab_focus()
                time.sleep(0.02)
                self.TypeSomething()
        else:
            self.Click(self.rng.randrange(w), self.rng.randrange(h), self.rng.choice(["4", "5"]))

    def Poll(self, when):
        self.Flush()
        time.sleep(0.05)
        if not self.Alive():
            self.s.fail("%s: the program ended" % when)
        self.AnswerBoxes()
        self.RefreshWindow()
        self.X("windowactivate", "--sync", self.window)
        self.ReadResults(when)

    def Run(self):
        self.Learn()
        started = time.monotonic()
        while self.events < EVENTS and time.monotonic() - started < SECONDS:
            self.OneEvent()
            self.events += 1
            if self.events % POLL == 0:
                self.Poll("after %d events" % self.events)
        time.sleep(0.3)
        self.Poll("at the end")
        print("%d events in %.0f s, %d boxes answered, %d spaces held back for a busy program, "
              "pages seen: %s" % (self.events, time.monotonic() - started, self.boxes_answered,
                                  self.unsettled, " ".join(sorted(self.pages_seen))))
        print("results at the end: " +
              "; ".join("%s %r" % (node.get_name(), self.s.text(node)) for node in self.results))
        if os.environ.get("MONKEY_SCREENSHOT"):
            subprocess.run(["import", "-window", "root", os.environ["MONKEY_SCREENSHOT"]])
        if self.events < min(EVENTS, 500):
            self.s.fail("only %d events within the time cap" % self.events)
        if len(self.pages_seen) < 5:
            self.s.fail("the page switches reached only %s" % sorted(self.pages_seen))
        self.Close()

    def Close(self):
        # Esc closes the window; one may first close an open drop-down or a box.
        for _ in range(10):
            self.AnswerBoxes()
            self.RefreshWindow()
            self.X("windowactivate", "--sync", self.window)
            self.Note("key Escape")
            self.X("key", "--clearmodifiers", "Escape")
            for _ in range(20):
                if not self.Alive():
                    return
                time.sleep(0.1)
        self.s.fail("Esc did not close the window")


def check_settings(s, ini):
    """The file the monkey's last Esc wrote: the keys of a first run's file, each once, with
    numbers for values (a page name for the page), lines ending in CR LF."""
    if not ini.exists():
        s.fail("no settings file beside the program")
    data = ini.read_bytes()
    if not data.endswith(b"\r\n") or data.count(b"\n") != data.count(b"\r\n"):
        s.fail("lines must end in CR LF: %r" % data)
    lines = data.decode("ascii").split("\r\n")[:-1]
    expected = first_run_settings()
    if lines[:1] != ["[Form]"] or len(lines) != len(expected):
        s.fail("%d lines, first %r: %r" % (len(lines), lines[:1], data))
    keys = sorted(line.split("=", 1)[0] for line in lines[1:])
    if keys != sorted(line.split("=", 1)[0] for line in expected[1:]):
        s.fail("keys %s" % keys)
    for line in lines[1:]:
        key, value = line.split("=", 1)
        if not re.fullmatch(r"TabSheet[1-9]" if key == "page" else r"-?\d+", value):
            s.fail("%s=%r" % (key, value))


def test(s):
    s.start_x()
    s.start_wm()
    s.add_russian_layout()
    s.start_bus()
    app = s.start()
    s.focus(app.win)
    log_path = s.work / "monkey.log"
    with open(log_path, "w", buffering=1) as log:
        try:
            Monkey(s, log).Run()
        except Failure:
            lines = log_path.read_text().splitlines()[-30:]
            print("--- the last events:\n" + "\n".join(lines))
            if os.environ.get("MONKEY_KEEP_LOG"):
                shutil.copy(log_path, os.environ["MONKEY_KEEP_LOG"])
            raise
    # The monkey's last Esc has closed the window.
    app.wait_exit()
    check_settings(s, app.ini)


main(test)
