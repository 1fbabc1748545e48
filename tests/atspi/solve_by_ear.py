#!/usr/bin/python3
"""Solves a puzzle's first entry as a screen-reader user does, through AT-SPI only.

Run by tests/atspi/solve-by-ear.sh on a display of its own with the accessibility bus. It
finds the program and its grid table, reads cells, presses keys with xdotool, and reports
what a screen reader is told: the focused cell's name after every key, and the clue of
each entry the cursor comes into. It never reads the screen's pixels. It ends with
"N passed, N failed" and exits non-zero on any failure.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "PlenkWin"
passed = failed = 0


def check(ok, what):
    global passed, failed
    if ok:
        passed += 1
        print("ok:", what)
    else:
        failed += 1
        print("FAILED:", what)
    return ok


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def find_app(timeout=20):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == APP_NAME:
                return app
        time.sleep(0.2)
    return None


def find(node, predicate, depth=0):
    if predicate(node):
        return node
    if depth > 8:
        return None
    for child in node:
        if child is not None:
            found = find(child, predicate, depth + 1)
            if found is not None:
                return found
    return None


class Listener:
    """What the program tells a screen reader: focus moves and descriptions set."""

    def __init__(self):
        self.focused = []       # names of objects that took the focus, in order
        self.descriptions = []  # the cursor cell's description, set when the entry changes
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self.on_description, "object:property-change:accessible-description")

    def on_focus(self, event):
        if event.detail1 == 1:
            self.focused.append(event.source.name)

    def on_description(self, event):
        text = event.source.description
        if text and event.source.getRoleName() == "table cell":
            self.descriptions.append(text)

    def take(self):
        focused, descriptions = self.focused, self.descriptions
        self.focused, self.descriptions = [], []
        return focused, descriptions


def is_active(frame, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if frame.getState().contains(pyatspi.STATE_ACTIVE):
            return True
        pump(0.1)
    return False


def activate(app, frame, display):
    """The window manager gives a new window the keyboard; when it has not after a while
    (a loaded machine), the window is asked for as a pager asks, then given the keyboard
    outright."""
    if is_active(frame, 5):
        return True
    for how in ("windowactivate", "windowfocus"):
        done = subprocess.run(["timeout", "10", "xdotool", "search", "--sync", "--onlyvisible", "--pid",
                               str(app.get_process_id()), how, "--sync"],
                              env={"DISPLAY": display}, check=False, capture_output=True, text=True)
        if is_active(frame, 5):
            return True
        print(f"xdotool {how}: {done.returncode} {done.stderr.strip()}")
    print("the main window's states:", frame.getState().getStates())
    return False


def press(display, *keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True, env={"DISPLAY": display})


def say(listener, what, timeout=10):
    """What the reader was told after a key: waits for the focus to move, then a little
    for the clue that may come with it."""
    end = time.monotonic() + timeout
    while not listener.focused and time.monotonic() < end:
        pump(0.05)
    pump(0.3)
    focused, descriptions = listener.take()
    print(f"{what:>14}: focus {focused[-1] if focused else '-'!r}", end="")
    print(f"; announced {descriptions[-1]!r}" if descriptions else "")
    return (focused[-1] if focused else None), (descriptions[-1] if descriptions else None)


def main(display, answer):
    app = find_app()
    check(app is not None, "the program is on the accessibility bus as " + APP_NAME)
    if app is None:
        return
    table = find(app, lambda n: n.getRoleName() == "table")
    check(table is not None and table.name == "Grid", "the grid is a table named Grid")
    if table is None:
        return
    grid = table.queryTable()
    print(f"the grid: {grid.nRows} rows, {grid.nColumns} columns")
    check(grid.nRows == grid.nColumns and grid.nRows >= 11, "a square table of the grid's side")
    print("row 1:", " | ".join(grid.getAccessibleAt(0, c).name for c in range(grid.nColumns)))
    check(grid.getAccessibleAt(0, 0).name == "block", "the top left square reads block")
    check(grid.getAccessibleAt(0, 0).getRoleName() == "table cell", "a square is a table cell")

    listener = Listener()
    frame = find(app, lambda n: n.getRoleName() == "frame")
    if not check(activate(app, frame, display), "the main window is active"):
        return

    press(display, "ctrl+Right")
    name, clue = say(listener, "ctrl+Right")
    check(name is not None and name.startswith("1 Across, 1 of"), "Ctrl+Right starts on 1 Across")
    check(clue is not None and clue.startswith("1 Across: "), "the entry's clue is announced")
    length = int(clue.rsplit(", ", 1)[1].split()[0]) if clue else 0
    check(length == len(answer), f"the clue says {len(answer)} letters")

    for i, letter in enumerate(answer):
        press(display, letter.lower())
        name, _ = say(listener, letter)
        if i + 1 < len(answer):
            check(name is not None and name.startswith(f"1 Across, {i + 2} of {length}, blank"),
                  f"after {letter} the next square is read")

    cells = [grid.getAccessibleAt(0, c) for c in range(grid.nColumns)]
    typed = [c.name.split(", ")[2] for c in cells if c.name.startswith("1 Across")]
    print("1 Across now reads:", " ".join(typed))
    check("".join(typed) == answer, "every square of 1 Across reads its typed letter")

    press(display, "ctrl+Tab")
    name, clue = say(listener, "ctrl+Tab")
    check(clue is not None and not clue.startswith("1 Across"), "Ctrl+Tab goes on to the next entry and says its clue")

    # The tool windows by keyboard: F6 to the panel's first button, on to the Clue window,
    # and Escape back to the grid's cursor.
    press(display, "F6")
    name, _ = say(listener, "F6")
    check(name == "Across", "F6 brings the keyboard to the Solve panel's Across button")
    press(display, "F6")
    name, _ = say(listener, "F6")
    check(name == "Clue", "F6 again to the Clue window")
    press(display, "Escape")
    name, _ = say(listener, "Escape")
    check(name is not None and name.startswith("1 Down, 1 of 7"), "Escape back to the grid's cursor")

    clue_window = find(app, lambda n: n.name == "Clue" and n.getRoleName() == "label")
    if clue_window is not None:
        text = clue_window.queryText()
        print("the Clue window says:", repr(text.getText(0, -1)))
    buttons = []
    find(app, lambda n: n.getRoleName() == "push button" and buttons.append(n.name) and False)
    print("push buttons:", buttons)
    check(buttons and all(buttons), "every push button has a name")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
    print(f"{passed} passed, {failed} failed")
    sys.exit(1 if failed else 0)
