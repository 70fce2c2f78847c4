#!/usr/bin/python3
"""Reads the running program's window through the AT-SPI accessibility bus, as a screen reader
does: controls are found by their accessible name (or, for drop-down lists, whose name is their
current text, by their description).

Run with Debian's /usr/bin/python3 (python3-pyatspi), inside the program's D-Bus session:
    atspi_read.py wait-text "Длина: результат" 5000     # exit 0 once the field reads "5000"
    atspi_read.py focus "Длина: значение"               # the field takes the keyboard focus
    atspi_read.py list-name "Единица длины, в которой введено значение"   # prints "м."
    atspi_read.py tabs "Страницы"            # the tab names in order, "|" between, the selected
                                             # one marked "*": "*Гр.м.с <->рад|Длина|..."
    atspi_read.py press-tab "Страницы" "Длина"   # the tab's press action; exit 0 once selected
    atspi_read.py wait-focused "Опции: поверх остальных"   # exit 0 once it has the focus, as
                                             # the user left it (nothing is asked of it)
    atspi_read.py focused -                  # the names of the controls that have the focus
Commands wait up to TIMEOUT seconds (default 20) for the application "Tarvola" and the control.
"""

import os
import sys
import time

import pyatspi

APP_NAME = "Tarvola"
TIMEOUT = float(os.environ.get("ATSPI_TIMEOUT", "20"))


def FindApp():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP_NAME:
            return app
    return None


def Walk(node):
    """Every accessible below node; a list's drop-down items are left out (hundreds of them,
    and never what a test looks for)."""
    stack = [node]
    while stack:
        current = stack.pop()
        yield current
        if current.getRole() == pyatspi.ROLE_LIST and current.parent is not None and \
                current.parent.getRole() == pyatspi.ROLE_COMBO_BOX:
            continue
        for i in range(current.childCount - 1, -1, -1):
            child = current.getChildAtIndex(i)
            if child is not None:
                stack.append(child)


def Find(app, name=None, description=None):
    for node in Walk(app):
        if name is not None and node.name == name:
            return node
        if description is not None and node.description == description:
            return node
    return None


def Retry(what, step, timeout=TIMEOUT):
    """step() until it returns something other than None; the bus may not know the window yet."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            result = step()
            if result is not None:
                return result
        except Exception as error:  # a control going away mid-walk: try again
            last_error = error
        if time.monotonic() > deadline:
            raise SystemExit("timed out: %s%s" % (what, " (%s)" % last_error if last_error else ""))
        time.sleep(0.1)


def WaitApp(timeout=TIMEOUT):
    return Retry("application %s on the accessibility bus" % APP_NAME, FindApp, timeout)


def WaitControl(app, name=None, description=None):
    return Retry("control %r" % (name or description),
                 lambda: Find(app, name=name, description=description))


def Text(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def State(node):
    # The bus library keeps a control's states from the events it saw; a page hidden or
    # shown need not send one for each control on it, so ask the program afresh.
    node.clear_cache()
    return node.getState()


def Showing(node):
    return State(node).contains(pyatspi.STATE_SHOWING)


def Focused(node):
    return State(node).contains(pyatspi.STATE_FOCUSED)


def Extents(node):
    """The control's place on the screen: x, y, width, height."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def Tabs(node):
    """The page tabs of a page tab list, in order."""
    if node.getRole() != pyatspi.ROLE_PAGE_TAB_LIST:
        raise SystemExit("%r is not a page tab list" % node.name)
    tabs = [node.getChildAtIndex(i) for i in range(node.childCount)]
    return [tab for tab in tabs if tab is not None and tab.getRole() == pyatspi.ROLE_PAGE_TAB]


def Selected(node):
    return State(node).contains(pyatspi.STATE_SELECTED)


def Press(node):
    """Runs the control's press action, as a screen reader's "activate" does."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for i, name in enumerate(names):
        if name.lower() == "press":
            action.doAction(i)
            return
    raise SystemExit("%r has no press action, only %s" % (node.name, names))


def Main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    command, key = argv[1], argv[2]
    app = WaitApp()
    if command == "focused":
        print("|".join(node.name for node in Walk(app) if Focused(node)))
        return 0
    if command == "list-name":
        print(WaitControl(app, description=key).name)
        return 0
    node = WaitControl(app, name=key)
    if command == "text":
        print(Text(node))
    elif command == "wait-text":
        expected = argv[3]
        try:
            Retry("%r to read %r" % (key, expected), lambda: True if Text(node) == expected else None)
        except SystemExit:
            print("%r reads %r, not %r" % (key, Text(node), expected), file=sys.stderr)
            return 1
    elif command == "wait-showing":
        Retry("%r to show" % key, lambda: True if Showing(node) else None)
    elif command == "focus":
        node.queryComponent().grabFocus()
        Retry("%r to take the focus" % key, lambda: True if Focused(node) else None)
    elif command == "wait-focused":
        try:
            Retry("%r to have the focus" % key, lambda: True if Focused(node) else None)
        except SystemExit:
            focused = [n.name for n in Walk(app) if Focused(n)]
            print("%r has no focus; focused: %r" % (key, focused), file=sys.stderr)
            return 1
    elif command == "tabs":
        print("|".join(("*" if Selected(tab) else "") + tab.name for tab in Tabs(node)))
    elif command == "press-tab":
        wanted = argv[3]
        tab = Retry("tab %r in %r" % (wanted, key),
                    lambda: next((t for t in Tabs(node) if t.name == wanted), None))
        Press(tab)
        Retry("tab %r to be selected" % wanted, lambda: True if Selected(tab) else None)
    elif command == "extents":
        print(*Extents(node))
    else:
        raise SystemExit("unknown command %s" % command)
    return 0


if __name__ == "__main__":
    sys.exit(Main(sys.argv))
