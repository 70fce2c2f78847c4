#!/usr/bin/python3
"""What a screen reader asks of the running program and hears from it, through the AT-SPI bus.
Every call to the program has a deadline (CALL_TIMEOUT_MS, 2000 by default): a call that does
not answer in time fails the command instead of hanging it.

Run with Debian's /usr/bin/python3 (python3-gi, gir1.2-atspi-2.0), inside the program's D-Bus
session; controls are found by their accessible name:
    screen_reader.py texts "Углы: градусы" ...   # every text call, boundary and offset from -1
                                                 # to the length + 1 answers at once and as
                                                 # the text interface defines; one attribute run
                                                 # covers the text
    screen_reader.py hears "5000" -- type 5      # the xdotool command runs; a notification of
                                                 # the program then says "5000", once
    screen_reader.py hears "" -- type 0          # ... and no notification comes within 1.5 s
    screen_reader.py quiet "День: секундомер" 10 # no text event from the control for 10 s
    screen_reader.py key "Выход"                 # the key binding of its first action: "Esc"
    screen_reader.py role "Перевод величин"      # "frame"
    screen_reader.py ancestors "Длина: значение" # "panel:Длина|filler:|...|frame:Перевод величин"
    screen_reader.py states "Длина: результат"   # "editable focusable ... read-only ..."
    screen_reader.py value "Длина: единица значения"   # the text of a list's text part
    screen_reader.py focus "Выход"               # the control takes the focus
    screen_reader.py wait-window dialog          # a window of that role shows; prints its name
"""

import os
import subprocess
import sys
import time

import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The calls this speaks are the ones the bus bridge of the program serves.
warnings.filterwarnings("ignore", category=DeprecationWarning)

APP_NAME = "Tarvola"
TIMEOUT = float(os.environ.get("ATSPI_TIMEOUT", "20"))
CALL_TIMEOUT_MS = int(os.environ.get("CALL_TIMEOUT_MS", "2000"))

BOUNDARIES = {
    "char": Atspi.TextBoundaryType.CHAR,
    "word-start": Atspi.TextBoundaryType.WORD_START,
    "word-end": Atspi.TextBoundaryType.WORD_END,
    "sentence-start": Atspi.TextBoundaryType.SENTENCE_START,
    "sentence-end": Atspi.TextBoundaryType.SENTENCE_END,
    "line-start": Atspi.TextBoundaryType.LINE_START,
    "line-end": Atspi.TextBoundaryType.LINE_END,
}


def Retry(what, step, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            result = step()
            if result is not None:
                return result
        except GLib.Error as error:  # a control going away mid-walk: try again
            last_error = error
        if time.monotonic() > deadline:
            raise SystemExit("timed out: %s%s" % (what, " (%s)" % last_error if last_error else ""))
        time.sleep(0.1)


def FindApp():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == APP_NAME:
            return app
    return None


def Walk(node):
    """Every accessible below node but a list's drop-down items (hundreds, never looked for)."""
    stack = [node]
    while stack:
        current = stack.pop()
        yield current
        parent = current.get_parent()
        if current.get_role() == Atspi.Role.LIST and parent is not None and \
                parent.get_role() == Atspi.Role.COMBO_BOX:
            continue
        for i in range(current.get_child_count() - 1, -1, -1):
            child = current.get_child_at_index(i)
            if child is not None:
                stack.append(child)


def Control(name):
    app = Retry("application %s on the bus" % APP_NAME, FindApp)
    return Retry("control %r" % name,
                 lambda: next((n for n in Walk(app) if n.get_name() == name), None))


def Timed(call, *args):
    """One call to the program; its time, its answer, or a failure past the deadline."""
    started = time.monotonic()
    try:
        answer = call(*args)
    except GLib.Error as error:
        raise SystemExit("%s%r did not answer within %d ms: %s" %
                         (call.__name__, args[1:], CALL_TIMEOUT_MS, error.message))
    return time.monotonic() - started, answer


def CheckTexts(name):
    """The boundary x offset matrix on one control (or its name); returns (calls, slowest
    call in s)."""
    node = Control(name) if isinstance(name, str) else name
    text = node.get_text_iface()
    if text is None:
        raise SystemExit("%r has no text interface" % name)
    _, length = Timed(Atspi.Text.get_character_count, text)
    _, whole = Timed(Atspi.Text.get_text, text, 0, -1)
    if length == 0:
        raise SystemExit("%r is empty: nothing to try the boundaries on" % name)
    errors, calls, slowest = [], 0, 0.0
    for label, boundary in BOUNDARIES.items():
        for offset in range(-1, length + 2):
            for kind, call in (("at", Atspi.Text.get_text_at_offset),
                               ("before", Atspi.Text.get_text_before_offset),
                               ("after", Atspi.Text.get_text_after_offset)):
                spent, got = Timed(call, text, offset, boundary)
                calls += 1
                slowest = max(slowest, spent)
                where = "%s %s %d" % (kind, label, offset)
                start, end, part = got.start_offset, got.end_offset, got.content
                if not (0 <= start <= end <= length) or whole[start:end] != part:
                    errors.append("%s: %r at %d..%d" % (where, part, start, end))
                elif offset > length and (start, end, part) != (length, length, ""):
                    errors.append("%s: past the end gives %r at %d..%d" % (where, part, start, end))
                elif kind == "at" and label == "char" and 0 <= offset < length and \
                        part != whole[offset]:
                    errors.append("%s: %r" % (where, part))
                elif kind == "at" and label.startswith("line") and 0 <= offset <= length and \
                        part != whole:
                    errors.append("%s: the line reads %r" % (where, part))
    for offset in range(0, length + 1):
        spent, run = Timed(Atspi.Text.get_attribute_run, text, offset, False)
        calls += 1
        slowest = max(slowest, spent)
        if (run.start_offset, run.end_offset) != (0, length):
            errors.append("attribute run at %d: %d..%d of %d" %
                          (offset, run.start_offset, run.end_offset, length))
    if errors:
        raise SystemExit("%r (%r):\n  %s" % (name, whole, "\n  ".join(errors)))
    return calls, slowest


def Listen(kinds, action, done, timeout):
    """Runs action, then gathers (type, source name, source role) of the events of the kinds
    until done(events) holds or timeout seconds pass; returns the events."""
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
    deadline = time.monotonic() + timeout

    def Check():
        if (done is not None and done(events)) or time.monotonic() > deadline:
            loop.quit()
            return False
        return True

    def Act():
        action()
        return False

    GLib.idle_add(Act)
    GLib.timeout_add(50, Check)
    loop.run()
    for kind in kinds:
        listener.deregister(kind)
    return events


def Notifications(events):
    return [name for kind, name, role, detail in events
            if kind.startswith("object:state-changed:showing") and role == Atspi.Role.NOTIFICATION
            and detail == 1]


def Main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    Atspi.set_timeout(CALL_TIMEOUT_MS, int(TIMEOUT * 1000))
    command, key = argv[1], argv[2]
    if command == "texts":
        total, slowest = 0, 0.0
        for name in argv[2:]:
            calls, spent = CheckTexts(name)
            total, slowest = total + calls, max(slowest, spent)
        print("%d calls, the slowest %.0f ms" % (total, slowest * 1000))
    elif command == "hears":
        keys = argv[argv.index("--") + 1:]
        Retry("application %s on the bus" % APP_NAME, FindApp)
        # Heard once: after the first, a little longer to be sure no second one follows.
        heard_at = []

        def Done(events):
            if not key:
                return False
            if key in Notifications(events) and not heard_at:
                heard_at.append(time.monotonic())
            return bool(heard_at) and time.monotonic() - heard_at[0] > 1.0

        events = Listen(["object:state-changed:showing"],
                        lambda: subprocess.run(["xdotool"] + keys, check=True), Done,
                        TIMEOUT if key else 1.5)
        said = Notifications(events)
        if (said.count(key) != 1 or len(said) != 1) if key else said:
            print("notifications: %r" % said, file=sys.stderr)
            return 1
        print("|".join(said))
    elif command == "quiet":
        seconds = float(argv[3])
        Control(key)
        events = Listen(["object:text-changed"], lambda: None, None, seconds)
        own = [kind for kind, name, role, detail in events if name == key]
        others = len(events) - len(own)
        if own:
            print("%r sent %d text events: %r" % (key, len(own), own[:4]), file=sys.stderr)
            return 1
        print("%d text events from other controls" % others)
    elif command == "key":
        action = Control(key).get_action_iface()
        if action is None or action.get_n_actions() == 0:
            raise SystemExit("%r has no action" % key)
        print(action.get_key_binding(0))
    elif command == "role":
        print(Control(key).get_role().value_nick)
    elif command == "ancestors":
        up, names = Control(key).get_parent(), []
        while up is not None and up.get_role() != Atspi.Role.APPLICATION:
            names.append("%s:%s" % (up.get_role().value_nick, up.get_name()))
            up = up.get_parent()
        print("|".join(names))
    elif command == "states":
        states = Control(key).get_state_set().get_states()
        print(" ".join(sorted(Atspi.StateType(s).value_nick for s in states)))
    elif command == "value":
        node = Control(key)
        print(node.get_text_iface() and Atspi.Text.get_text(node, 0, -1) or
              Atspi.Text.get_text(node.get_child_at_index(1), 0, -1))
    elif command == "focus":
        node = Control(key)
        node.get_component_iface().grab_focus()
        Retry("%r to take the focus" % key,
              lambda: True if node.get_state_set().contains(Atspi.StateType.FOCUSED) else None)
    elif command == "dialog-texts":
        # The fields of the program's showing dialog whose text starts with key ("#": the
        # colour dialog's HTML field).
        app = Retry("application %s on the bus" % APP_NAME, FindApp)
        fields = Retry("a field reading %r in a dialog" % key, lambda: [
            n for i in range(app.get_child_count())
            if app.get_child_at_index(i).get_role() == Atspi.Role.DIALOG
            for n in Walk(app.get_child_at_index(i))
            if n.get_role() == Atspi.Role.TEXT and n.get_text_iface() is not None and
            Atspi.Text.get_text(n, 0, -1).startswith(key)] or None)
        for field in fields:
            print(Atspi.Text.get_text(field, 0, -1))
            calls, _ = CheckTexts(field)
    elif command == "wait-window":
        role = key
        app = Retry("application %s on the bus" % APP_NAME, FindApp)
        window = Retry("a %s of %s" % (role, APP_NAME), lambda: next(
            (app.get_child_at_index(i) for i in range(app.get_child_count())
             if app.get_child_at_index(i).get_role().value_nick == role and
             app.get_child_at_index(i).get_state_set().contains(Atspi.StateType.SHOWING)), None))
        print(window.get_name())
    else:
        raise SystemExit("unknown command %s" % command)
    return 0


if __name__ == "__main__":
    sys.exit(Main(sys.argv))
