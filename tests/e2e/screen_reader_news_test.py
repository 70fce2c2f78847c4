#!/usr/bin/python3
"""What a screen reader is told, and what it is spared, through the real AT-SPI bus: the page
restored at start-up is named; a focused clock or running stopwatch ticks without text news,
and still reads the time it shows; Tab into a field sends no selection news beside the focus
news, neither from the field entered nor from the one left; results are told with the unit
beside them, from a status line; F2 and the start button tell the stopwatch's start; the Roman
page's fields are labelled by their own labels; the about text has no doubled stops; the
colour dialog's basic colours are a list of cells with the colour, its place, the cursor's
focus and the chosen one.
    /usr/bin/python3 tests/e2e/screen_reader_news_test.py path/to/Tarvola
"""
import time

from session import first_run_settings, main, settings_bytes

TEXT_NEWS = ["object:text-changed", "object:text-selection-changed", "object:text-caret-moved"]


def notifications(s, events):
    """The notifications shown among the events, by their names."""
    return [name for kind, name, role, detail in events
            if kind.startswith("object:state-changed:showing") and detail == 1 and
            role == s.atspi.Role.NOTIFICATION]


def hears(s, expected, action):
    """Runs action; a notification then says each of expected, in order, and nothing else."""
    heard_at = []

    def Done(events):
        if notifications(s, events) == expected and not heard_at:
            heard_at.append(time.monotonic())
        # A little longer, to be sure nothing follows.
        return bool(heard_at) and time.monotonic() - heard_at[0] > 1.0

    events = s.listen(["object:state-changed:showing"], action, Done, timeout=15)
    said = notifications(s, events)
    if said != expected:
        s.fail("a reader heard %r, not %r" % (said, expected))


def news_of(events, names):
    return [(kind, name) for kind, name, role, detail in events
            if name in names and any(kind.startswith(k) for k in TEXT_NEWS)]


def focus_told(events, name):
    return any(kind.startswith("object:state-changed:focused") and detail == 1 and who == name
               for kind, who, role, detail in events)


def test(s):
    s.start_x()
    s.start_wm()
    s.start_bus()
    Atspi = s.atspi

    # Start-up on the day page, as the settings left it: after the window and the focused
    # exit button, the page is named; the focus stays on the exit button.
    folder = s.work / "app"
    folder.mkdir()
    (folder / "Tarvola.INI").write_bytes(settings_bytes(first_run_settings(page="TabSheet7")))
    started = []
    hears(s, ["Страница: День"], lambda: started.append(s.start(folder)))
    app = started[0]
    s.focus(app.win)
    s.wait_focused("Выход", "the exit button has the focus at start")

    # The notification is in a status line, so a reader says its news with no role word.
    note = next(n for n in s.walk() if n.get_role() == Atspi.Role.NOTIFICATION)
    if note.get_parent().get_role() != Atspi.Role.STATUS_BAR:
        s.fail("the notification lies in a %s" % note.get_parent().get_role().value_nick)

    # Tab from field to field: the focus news alone, no selection news from either field.
    s.grab_focus("День: сегодня")
    fields = ["День: сегодня", "День: дата и день недели"]
    # Selection news would come with the focus news: two seconds hold both.
    events = s.listen(TEXT_NEWS + ["object:state-changed:focused"], lambda: s.keys("Tab"),
                      timeout=2)
    if not focus_told(events, fields[1]):
        s.fail("Tab told no focus on %s: %r" % (fields[1], events))
    if news_of(events, fields):
        s.fail("Tab into a field sent %r" % news_of(events, fields))

    # The clock: unfocused it sends its ticks (the listener hears them); focused, nothing for
    # three seconds, and it still reads the time it shows.
    clock = "День: часы"
    events = s.listen(["object:text-changed"], lambda: None,
                      lambda e: bool(news_of(e, [clock])), timeout=5)
    if not news_of(events, [clock]):
        s.fail("the unfocused clock sent no news: the listener hears nothing")
    s.keys("Tab")
    s.wait_focused(clock, "Tab reaches the clock")
    shown = s.text(clock)
    events = s.listen(TEXT_NEWS, lambda: None, timeout=3.5)
    if news_of(events, [clock]):
        s.fail("the focused clock sent %r" % news_of(events, [clock])[:4])
    s.wait_text(clock, lambda text: text != shown, "the focused clock reads the new time")

    # F2 starts the stopwatch, and says so; then the stopwatch, focused and running, is quiet.
    hears(s, ["Секундомер запущен"], lambda: s.keys("F2"))
    s.keys("Tab")
    stopwatch = "День: секундомер"
    s.wait_focused(stopwatch, "Tab reaches the stopwatch")
    s.wait_text(stopwatch, lambda text: text != "0:00:00", "the stopwatch runs")
    events = s.listen(TEXT_NEWS, lambda: None, timeout=3.5)
    if news_of(events, [stopwatch]):
        s.fail("the focused stopwatch sent %r" % news_of(events, [stopwatch])[:4])
    # The start button says it restarted.
    s.keys("Tab")
    s.wait_focused("День: старт секундомера", "Tab reaches the start button")
    hears(s, ["Секундомер запущен заново"], lambda: s.keys("space"))

    # A result with its unit: 5 km are 5000 m; Tab into the list sends no selection news.
    s.press_tab("Страницы", "Длина")
    s.grab_focus("Длина: значение")
    listed = ["Длина: значение", "Длина: единица значения, поле ввода"]
    events = s.listen(TEXT_NEWS + ["object:state-changed:focused"], lambda: s.keys("Tab"),
                      timeout=2)
    if not focus_told(events, "Длина: единица значения"):
        s.fail("Tab told no focus on the list: %r" % events)
    if news_of(events, listed):
        s.fail("Tab into a list sent %r" % news_of(events, listed))
    s.keys("Down")
    s.wait_text("Длина: единица значения", "км.", "Down picks kilometres")
    s.keys("shift+Tab")
    s.wait_focused("Длина: значение", "Shift+Tab goes back")
    hears(s, ["5000 м."], lambda: s.type("5"))
    # A speed reads its distance and its time.
    s.press_tab("Страницы", "Скорость")
    s.grab_focus("Скорость: значение")
    hears(s, ["7 м./сек."], lambda: s.type("7"))

    # The Roman page: each field is labelled by the label beside it, named as the field.
    for field in ["Римские: арабское число", "Римские: римское число, результат",
                  "Римские: римское число до 10000", "Римские: арабское число, результат"]:
        relations = s.control(field).get_relation_set()
        labels = [r.get_target(i) for r in relations
                  if r.get_relation_type() == Atspi.RelationType.LABELLED_BY
                  for i in range(r.get_n_targets())]
        if [(label.get_role(), label.get_name()) for label in labels] != \
                [(Atspi.Role.LABEL, field)]:
            s.fail("%s is labelled by %r" % (field, [(label.get_role().value_nick,
                                                      label.get_name()) for label in labels]))

    # The help dialog's about text, without doubled stops.
    s.focus(app.win)
    s.keys("F1")
    dialog = s.until("the help dialog", lambda: next(iter(s.windows_of_role("dialog")), None))
    about = dialog.get_description()
    if about != ("Tarvola v1.01. 13142 комбинаций. Разработчики Tarvola. Сборка: февраль 2002г. "
                 "Исходный код и описание: файл README.md в исходных текстах проекта. "
                 "Вопросы и замечания — в трекере задач проекта"):
        s.fail("the about text reads %r" % about)
    s.keys("Return")
    s.until("the help dialog closed", lambda: not s.windows_of_role("dialog"))

    # The colour dialog opens on its basic colours, black chosen: Right moves the cursor to
    # the next cell, which the reader is told of as focused; Space chooses it.
    s.focus(app.win)
    s.keys("F3")
    s.until("the colour dialog", lambda: next(iter(s.windows_of_role("dialog")), None))
    grid = s.until("the basic colours focused, a list of 48", lambda: next(
        (n for n in s.walk(s.windows_of_role("dialog")[0])
         if n.get_role() == Atspi.Role.LIST and n.get_child_count() == 48 and
         s.has_state(n, "focused")), None))
    first = grid.get_child_at_index(0)
    if (first.get_name(), s.has_state(first, "selected")) != ("#000000, строка 1, столбец 1", True):
        s.fail("the first cell reads %r, selected: %s" % (first.get_name(),
                                                          s.has_state(first, "selected")))
    cell = "#aa0000, строка 1, столбец 2"
    events = s.listen(["object:state-changed:focused"], lambda: s.keys("Right"),
                      lambda e: any(n == cell and d == 1 for k, n, r, d in e), timeout=10)
    if not any(n == cell and d == 1 for k, n, r, d in events):
        s.fail("Right told %r" % events)
    events = s.listen(["object:state-changed:selected"], lambda: s.keys("space"),
                      lambda e: any(n == cell and d == 1 for k, n, r, d in e), timeout=10)
    if not any(n == cell and d == 1 for k, n, r, d in events):
        s.fail("Space told %r" % events)
    if not s.has_state(grid.get_child_at_index(1), "selected") or s.has_state(first, "selected"):
        s.fail("Space did not choose the second cell")
    s.keys("Escape")
    s.until("the colour dialog closed", lambda: not s.windows_of_role("dialog"))

    s.focus(app.win)
    app.close("Escape")


main(test)
