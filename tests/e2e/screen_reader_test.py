#!/usr/bin/python3
"""A screen reader's use of the running program, through the real AT-SPI bus: every text call on
a field, a result and a list's text part answers at once (each call has a deadline) and the
program answers afterwards; attribute runs cover the text; the result the user's typing changes
is heard through a notification, once; the page a key switched to is heard; the shortcuts are
the buttons' key bindings and the colour one opens the colour dialog; the idle stopwatch sends
no text news; the window, pages, lists and results have their names and roles.
    /usr/bin/python3 tests/e2e/screen_reader_test.py path/to/Tarvola
"""
import time

from session import CALL_TIMEOUT_MS, MAIN_TITLE, main

TABS = "*Углы: градусы, минуты, секунды и радианы|Длина|Площадь|Масса|Скорость|Пропорция|" \
       "День|Римские цифры|Опции"
# A text call that takes longer than this fails: a screen reader waits on each.
CALL_DEADLINE_MS = 2000


def check_texts(s, node, label):
    """Every text call, boundary and offset from -1 to the length + 1, answers at once and as
    the text interface defines; one attribute run covers the text."""
    Atspi = s.atspi
    # Every text call has its deadline here: one that does not answer in time fails.
    Atspi.set_timeout(CALL_DEADLINE_MS, -1)
    try:
        check_text_calls(s, node, label)
    finally:
        Atspi.set_timeout(CALL_TIMEOUT_MS, -1)


def check_text_calls(s, node, label):
    Atspi = s.atspi
    from gi.repository import GLib
    text = node.get_text_iface()
    if text is None:
        s.fail("%s has no text interface" % label)

    def timed(call, *args):
        started = time.monotonic()
        try:
            answer = call(text, *args)
        except GLib.Error as error:
            s.fail("%s: %s%r did not answer within %d ms: %s" %
                   (label, call.__name__, args, CALL_DEADLINE_MS, error.message))
        return time.monotonic() - started, answer

    _, length = timed(Atspi.Text.get_character_count)
    _, whole = timed(Atspi.Text.get_text, 0, -1)
    if length == 0:
        s.fail("%s is empty: nothing to try the boundaries on" % label)
    boundaries = {name.lower().replace("_", "-"): getattr(Atspi.TextBoundaryType, name)
                  for name in ("CHAR", "WORD_START", "WORD_END", "SENTENCE_START",
                               "SENTENCE_END", "LINE_START", "LINE_END")}
    errors = []
    for name, boundary in boundaries.items():
        for offset in range(-1, length + 2):
            for kind, call in (("at", Atspi.Text.get_text_at_offset),
                               ("before", Atspi.Text.get_text_before_offset),
                               ("after", Atspi.Text.get_text_after_offset)):
                _, got = timed(call, offset, boundary)
                where = "%s %s %d" % (kind, name, offset)
                start, end, part = got.start_offset, got.end_offset, got.content
                if not (0 <= start <= end <= length) or whole[start:end] != part:
                    errors.append("%s: %r at %d..%d" % (where, part, start, end))
                elif offset > length and (start, end, part) != (length, length, ""):
                    errors.append("%s: past the end gives %r at %d..%d" % (where, part, start, end))
                elif kind == "at" and name == "char" and 0 <= offset < length and \
                        part != whole[offset]:
                    errors.append("%s: %r" % (where, part))
                elif kind == "at" and name.startswith("line") and 0 <= offset <= length and \
                        part != whole:
                    errors.append("%s: the line reads %r" % (where, part))
    for offset in range(0, length + 1):
        _, run = timed(Atspi.Text.get_attribute_run, offset, False)
        if (run.start_offset, run.end_offset) != (0, length):
            errors.append("attribute run at %d: %d..%d of %d" %
                          (offset, run.start_offset, run.end_offset, length))
    if errors:
        s.fail("%s (%r):\n  %s" % (label, whole, "\n  ".join(errors)))


def notifications(s, events):
    return [name for kind, name, role, detail in events
            if kind.startswith("object:state-changed:showing") and
            role == s.atspi.Role.NOTIFICATION and detail == 1]


def hears(s, said, keys):
    """Sends the keys; a notification of the program then says `said`, once (and, with said
    empty, none comes within 1.5 s)."""
    heard_at = []

    def done(events):
        if said and said in notifications(s, events) and not heard_at:
            heard_at.append(time.monotonic())
        # Heard once: after the first, a little longer to be sure no second one follows.
        return bool(heard_at) and time.monotonic() - heard_at[0] > 1.0

    events = s.listen(["object:state-changed:showing"], lambda: s.keys(*keys), done,
                      None if said else 1.5)
    heard = notifications(s, events)
    if heard != ([said] if said else []):
        s.fail("%s: heard %r, wanted %r" % (" ".join(keys), heard, [said] if said else []))


def test(s):
    app = s.start_desktop()
    Atspi = s.atspi

    # Names and roles: the window is a frame; a page is a named panel right inside a filler,
    # with no unnamed layered pane to speak; tabs read in words; a list is named by its own
    # name; a result is read-only, not editable.
    role = s.control(MAIN_TITLE).get_role().value_nick
    if role != "frame":
        s.fail("the main window is a %s" % role)
    up, ancestors = s.control("Длина: значение").get_parent(), []
    while up is not None and up.get_role() != Atspi.Role.APPLICATION:
        ancestors.append("%s:%s" % (up.get_role().value_nick, up.get_name()))
        up = up.get_parent()
    if ancestors[:2] != ["panel:Длина", "filler:"] or ancestors[-1] != "frame:" + MAIN_TITLE or \
            any(a.startswith("layered") for a in ancestors):
        s.fail("the length field lies in %s" % "|".join(ancestors))
    if s.tab_names("Страницы") != TABS:
        s.fail("the tabs read %r" % s.tab_names("Страницы"))
    if s.control("Длина: единица значения").get_role() != Atspi.Role.COMBO_BOX:
        s.fail("no list named by its name")
    states = s.state_names("Длина: результат")
    if "read-only" not in states or "editable" in states:
        s.fail("the length result's states: %s" % states)

    # The keys of the buttons: the hidden menu's shortcuts.
    for button, key in (("Выход", "Esc"), ("День: старт секундомера", "F2"),
                        ("Опции: справка", "F1"), ("Опции: цвет программы", "F3")):
        action = s.control(button).get_action_iface()
        told = action.get_key_binding(0) if action and action.get_n_actions() else None
        if told != key:
            s.fail("%r tells the key %r, not %r" % (button, told, key))

    # The angles page: 13 degrees, then every text call on the field, its result and a list's
    # text part (with a full stop in it); the program answers at once afterwards.
    s.grab_focus("Углы: градусы")
    s.type("13")
    s.wait_text("Углы: градусы", "13", "13 typed")
    s.wait_text("Углы: результат в радианах", bool, "13 degrees give radians")
    for name in ("Углы: градусы", "Углы: результат в радианах",
                 "Длина: единица значения, поле ввода"):
        check_texts(s, s.control(name), name)
    s.keys("ctrl+Left", "ctrl+Right", "BackSpace")
    s.wait_text("Углы: градусы", "1", "the program answers after the text calls")

    # The length page, km to m: typing 5 is heard as 5000, once; a digit that leaves the
    # result as it was is not heard again.
    s.press_tab("Страницы", "Длина")
    s.grab_focus("Длина: единица значения, поле ввода")
    s.keys("Down")
    s.wait_text("Длина: единица значения", "км.", "the first list reads км.")
    s.grab_focus("Длина: значение")
    hears(s, "5000 м.", ["5"])
    hears(s, "", ["Home", "0"])
    s.wait_text("Длина: результат", "5000", "05 km read 5000 m")

    # Ctrl+Tab with the focus on the exit button: the next page is heard.
    s.grab_focus("Выход")
    hears(s, "Площадь", ["ctrl+Tab"])

    # The stopwatch, not started, sends nothing over 10 s.
    s.control("День: секундомер")
    events = s.listen(["object:text-changed"], lambda: None, None, 10)
    own = [event for event in events if event[1] == "День: секундомер"]
    if own:
        s.fail("the idle stopwatch sent %d text events: %r" % (len(own), own[:4]))

    # F3 opens the colour dialog from the keyboard; its HTML field's text is one attribute run.
    s.focus(app.win)
    s.keys("F3")
    dialog = s.until("F3 opens a dialog", lambda: s.windows_of_role("dialog"),
                     show=lambda _: "none")[0]
    fields = s.until("a field reading #... in the colour dialog", lambda: [
        n for n in s.walk(dialog) if n.get_role() == Atspi.Role.TEXT and
        n.get_text_iface() is not None and Atspi.Text.get_text(n, 0, -1).startswith("#")])
    for field in fields:
        check_texts(s, field, "the colour dialog's field")
    s.keys("Escape")
    s.until("Esc closes the colour dialog", lambda: not s.windows_of_role("dialog"),
            show=lambda _: "still shown")
    s.focus(app.win)
    app.close("Escape")


main(test)
