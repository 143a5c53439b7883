#!/usr/bin/python3
# A new user's first session with the sample world, driven through the accessibility bus as a
# screen reader or an automation tool would drive it: the keys of the control panel pressed by
# caption, and after every step the 23 fare cells and the stop name read back from the panel and
# held against the route's CSV and the sample settings. Route 12 is loaded from its first
# section and stepped to its last stop and back one, the display cleared and restored, the
# options dialog opened and confirmed, and the control panel closed with "はい"; the simulator
# must end with status 0 (in a sanitizer build: after a leak check that found none). One
# screenshot checks that the cells and the name line are lit where the panel says they are.
#   sample_world_e2e.py WORK_FOLDER ROUTE_CSV
# WORK_FOLDER holds fareunit, fareunit-tool and the sample settings file fareunit.in4.
import csv
import os
import re
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_driver import (fail, find, labelled, launch, press, quit_with_yes,  # noqa: E402
                          settings_fields, wait_until, window, window_gone)

work, route_csv = sys.argv[1], sys.argv[2]
CELLS = 23
VALUE_COLUMNS = 150
# What is typed on the keypad: the route and its starting section.
ROUTE, SECTION = "12", "1"
START = int(SECTION)

# The stops of the route in running order: name, ticket number, data columns 1 to 150 (missing
# numbers are 0); the first line is a header.
with open(route_csv, encoding="utf-8", newline="") as f:
    rows = [r for r in csv.reader(f) if r][1:]
stops = [{"name": r[0], "ticket": int(r[1] or 0),
          "values": [int(v or 0) for v in r[2:]] + [0] * (VALUE_COLUMNS - len(r[2:]))}
         for r in rows]

# The sample settings as fareunit-tool writes them out.
settings = settings_fields(os.path.join(work, "fareunit-tool"), os.path.join(work, "fareunit.in4"))
formats = {i: dict((k, int(v)) for k, v in re.findall(r"(\w+) (-?\d+)", settings[f"Degit({i})"]))
           for i in range(1, CELLS + 1)}


def option(name):
    return int(settings[name])


def drawn(value, cell, positions):
    """What a fare cell draws for a whole number or a text: its zero mode turns 0 (and -1) into
    a blank or a 0, zeros fill a number to FillZero digits, Shift blanks follow, and the last
    positions are shown. The cell keeps Shift below its positions and FillZero within them."""
    f = formats[cell]
    number = value if isinstance(value, int) else None
    if isinstance(value, str) and re.fullmatch(r"\s*-?\d+\s*", value):
        number = int(value)
    zero, minus_one, blank = number == 0, number == -1, value == ""
    mode = f["ZeroMode"]
    if (mode == 0 and (zero or blank)) or (mode == 2 and zero):
        value, number = "", None
    elif (mode in (1, 3) and (zero or blank)) or (mode in (2, 3) and minus_one):
        value, number = 0, 0
    fill = min(f["FillZero"], positions)
    text = str(value)
    if number is not None and fill > 0:
        text = ("-" if number < 0 else "") + str(abs(number)).zfill(fill)
    text += " " * max(min(f["Shift"], positions - 1), 0)
    return text[-positions:]


def information_digits(n, stop):
    """The information digits the settings show, in the order they are written: the stop's
    position, its ticket number, the route number, and a data column's value; the cell is the
    position of the Combo4 list plus one."""
    digits = []
    if option("Check3(0)"):
        digits.append(("Combo4(0)", n - 1 if option("Check3(4)") else n))
    if option("Check3(1)"):
        digits.append(("Combo4(1)", stop["ticket"]))
    if option("Check3(2)"):
        digits.append(("Combo4(2)", ROUTE))
    if option("Check3(3)"):
        digits.append(("Combo4(3)", stop["values"][option("Combo4(4)")]))
    return [(option(place) + 1, value) for place, value in digits]


def at_stop(n, positions):
    """The cells and the name line at stop n (from 1): the fares of the stop from the starting
    section on, the cells before it at the 0 of the route selection, then the information
    digits; the name behind "次は" when the prefix is chosen, except at the first stop."""
    stop = stops[n - 1]
    values = {i: stop["values"][i - 1] if i >= START else 0 for i in range(1, CELLS + 1)}
    for cell, value in information_digits(n, stop):
        if 1 <= cell <= CELLS:
            values[cell] = value
    cells = tuple(drawn(values[i], i, positions[i - 1]) for i in range(1, CELLS + 1))
    prefix = "次は" if option("Combo6") != 0 and n != 1 else ""
    return cells, prefix + stop["name"]


process, app = launch(os.path.join(work, "fareunit"), os.path.join(work, "fareunit.log"))
console = window(app, "集中操作盤")
panel = window(app, "トワリム - 型番:fareunit")
names = [f"整理券 {i}" for i in range(1, CELLS + 1)] + ["停留所名"]
labels = wait_until("the panel's fare cells and its name line", lambda: labelled(panel),
                    accept=lambda found: all(name in found for name in names))
cells, line = [labels[name] for name in names[:-1]], labels[names[-1]]


def shown():
    return tuple(c.description for c in cells), line.description


def expect(what, state, seconds=20):
    return wait_until(f"{what}: cells {state[0]}, name {state[1]!r}", shown,
                      accept=lambda s: s == state, seconds=seconds)


# Nothing is on the panel before a route is chosen (every cell blank, the name line empty), and
# typing on the keypad changes nothing there.
def blank(state):
    return all(not t.strip() for t in state[0]) and state[1] == ""


wait_until("a blank panel at the start", shown, accept=blank)
for key in ["系統", *ROUTE, "区間", *SECTION]:
    press(console, key)
wait_until(f"the entry display to read {ROUTE} - {SECTION}",
           lambda: (find(console, "label", "系統").description,
                    find(console, "label", "区間").description),
           accept=lambda e: e == (ROUTE, SECTION))
wait_until("a blank panel after typing", shown, accept=blank)

# リセット loads the route: "系統選別中" and every segment of every cell lit for three seconds,
# which also tells how many positions each cell has.
press(console, "リセット")
lamp_test = wait_until("the route selection: every cell lit as 8s, the name 系統選別中", shown,
                       accept=lambda s: all(t and t == "8" * len(t) for t in s[0])
                       and s[1] == "系統選別中")
positions = [len(t) for t in lamp_test[0]]

expect("the first stop", at_stop(START, positions))
n = START
for n in range(START + 1, len(stops) + 1):
    press(console, "データ送り")
    expect(f"stop {n} after データ送り", at_stop(n, positions))
press(console, "データ戻し")
n -= 1
state = expect(f"stop {n} after データ戻し", at_stop(n, positions))

# A lit segment of a fare cell, and a dot of the stop name in the colour of the sample settings.
LIT_SEGMENT, NAME_DOT = bytes.fromhex("F8D272"), bytes.fromhex("FFFF00")


def screenshot():
    """The screen's width and its pixels, 3 bytes each, as ImageMagick reads the screen."""
    ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True,
                         capture_output=True).stdout
    # "P6", width, height and 255, each followed by one blank, then the pixels.
    header = ppm.split(maxsplit=4)[:4]
    width, pixels = int(header[1]), ppm[sum(len(h) + 1 for h in header):]
    if os.environ.get("FAREUNIT_E2E_SHOTS"):
        subprocess.run(["convert", "ppm:-", os.path.join(os.environ["FAREUNIT_E2E_SHOTS"],
                                                         "panel.png")], input=ppm, check=True)
    return width, pixels


def count(shot, node, colour):
    """How many pixels of that colour the node covers on the screen."""
    width, pixels = shot
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    n = 0
    for y in range(box.y, box.y + box.height):
        row = pixels[3 * (y * width + box.x):3 * (y * width + box.x + box.width)]
        n += sum(row[i:i + 3] == colour for i in range(0, len(row), 3))
    return n


def lit():
    """Which cells and whether the name line show lit pixels on the screen now."""
    shot = screenshot()
    return [count(shot, c, LIT_SEGMENT) > 0 for c in cells], count(shot, line, NAME_DOT) > 0


# The panel draws what it reports: the cells with digits and the name line are lit, the blank
# cells are not.
wanted = [bool(t.strip()) for t in state[0]], bool(state[1])
wait_until(f"the screen to light the cells {wanted[0]} and the name line ({wanted[1]})", lit,
           accept=lambda seen: seen == wanted)

# 表示消去 blanks every cell and the name; a second press brings the stop back.
press(console, "表示消去", role="check box")
expect("a cleared display after 表示消去", (("",) * CELLS, ""))
press(console, "表示消去", role="check box")
expect(f"stop {n} after the second 表示消去", state)

# 設定... opens the options dialog; OK closes it and leaves the panel as it was.
press(console, "設定...")
options = window(app, "オプション")
press(options, "OK")
window_gone(app, "オプション")
expect(f"stop {n} after the options dialog", state)

# Closing the control panel through the window manager asks whether to quit; はい ends the
# simulator, which writes its settings on the way out.
quit_with_yes(app, process)
print(f"sample world: route {ROUTE} driven from stop {START} to {len(stops)} and back, "
      "cells and names as the route file says")
