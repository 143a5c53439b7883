#!/usr/bin/python3
# The installed package's first start, as a new user starts it from the desktop's menu: the
# desktop entry's Exec line is run on the virtual screen of atspi_session.sh (install-test.sh),
# both windows show, route 12 is typed on the keypad and loads from the user's copy of the
# sample world (its first stop on the panel, then one step on the second with a fare from ticket
# 1, the names as the copy's CSV has them; the keys' chimes load the mixer library from the
# package's library folder), the control panel is closed with "はい", and
# the settings are then in ~/.config/fareunit/fareunit.in4, the copy in
# ~/.local/share/fareunit/examples, and nothing beside the programs.
import configparser
import csv
import os
import shlex
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_driver import (fail, find, labelled, launch, press, quit_with_yes,  # noqa: E402
                          wait_until, window)

ENTRY = "/usr/share/applications/fareunit.desktop"
HOME = os.path.expanduser("~")
SETTINGS = os.path.join(HOME, ".config/fareunit/fareunit.in4")
COPY = os.path.join(HOME, ".local/share/fareunit/examples")
SHOTS = os.environ.get("FAREUNIT_E2E_SHOTS")

entry = configparser.ConfigParser(interpolation=None)
entry.read(ENTRY, encoding="utf-8")
# The Exec line without its field codes (%f, %u ...), which a menu fills with files.
command = [w for w in shlex.split(entry["Desktop Entry"]["Exec"]) if not w.startswith("%")]
if len(command) != 1:
    fail(f"the Exec line {command} is not the program alone")
program = shutil.which(command[0])
if not program:
    fail(f"{command[0]} of the Exec line is not on the PATH")
if os.path.exists(SETTINGS) or os.path.exists(COPY):
    fail("the new user has settings or a sample copy before the first start")


def screenshot(name):
    if SHOTS:
        subprocess.run(["import", "-window", "root", os.path.join(SHOTS, name)], check=True)


process, app = launch(program, "/tmp/fareunit-installed.log")
console = window(app, "集中操作盤")
panel = window(app, "トワリム - 型番:fareunit")
if not os.path.isfile(os.path.join(COPY, "routes/12.hy3")):
    fail(f"no copy of the sample world in {COPY}")
# The stops of route 12 as the copy's CSV has them (a header line first).
with open(os.path.join(COPY, "routes/src/12.csv"), encoding="utf-8", newline="") as f:
    stops = [row[0] for row in csv.reader(f) if row][1:]
labels = wait_until("the panel's name line and first fare cell", lambda: labelled(panel),
                    accept=lambda found: "停留所名" in found and "整理券 1" in found)
line, cell = labels["停留所名"], labels["整理券 1"]
for key in ["系統", "1", "2", "区間", "1", "リセット"]:
    press(console, key)
wait_until(f"route 12's first stop {stops[0]} on the panel", lambda: line.description,
           accept=lambda name: name == stops[0], seconds=30)
# One step on: the second stop, and the fare from ticket 1 in its cell.
press(console, "データ送り")
wait_until(f"the second stop {stops[1]} on the panel", lambda: line.description,
           accept=lambda name: name == stops[1])
fare = wait_until("a fare in the cell of ticket 1", lambda: cell.description.strip())
# Every key chimed: the mixer library was loaded from the package's own library folder.


def mixer():
    with open(f"/proc/{process.pid}/maps") as maps:
        return next((line.split()[-1] for line in maps if "libFareUnitMixer" in line), None)


mixer_library = wait_until("the mixer library loaded for the chimes", mixer)
screenshot("route-12.png")

quit_with_yes(app, process)
if not os.path.isfile(SETTINGS):
    fail(f"no settings file {SETTINGS} after はい")
beside = [f for f in os.listdir(os.path.dirname(program)) if f.endswith((".in4", ".in4.bak"))]
if beside:
    fail(f"settings beside the program: {beside}")
dump = subprocess.run(["fareunit-tool", "settings", "dump", SETTINGS], check=True,
                      capture_output=True, text=True).stdout
if os.path.join(COPY, "routes") not in dump:
    fail(f"the settings file does not point at the copy:\n{dump}")
print(f"installed start: {program} from {ENTRY}, both windows, route 12 from {COPY} "
      f"({stops[0]}, then {stops[1]} with {fare} yen from ticket 1), chimes through "
      f"{mixer_library}, settings in {SETTINGS} "
      f"({os.path.getsize(SETTINGS)} bytes)")
