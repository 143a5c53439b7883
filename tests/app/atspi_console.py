#!/usr/bin/python3
# Drives the simulator's control panel through the accessibility bus, as a screen reader or an
# automation tool would: finds the keypad keys by role and caption, presses them through their
# actions, and reads back the route entry display.
#   atspi_console.py EXECUTABLE (its output goes to fareunit.log beside it)
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_driver import find, launch, press, wait_until, window  # noqa: E402

exe = sys.argv[1]
process, app = launch(exe, os.path.join(os.path.dirname(exe), "fareunit.log"))
console = window(app, "集中操作盤")
for caption in ["系統", "1", "2", "区間", "3"]:
    press(console, caption)
wait_until("the entry display to read 12 - 3",
           lambda: (find(console, "label", "系統").description,
                    find(console, "label", "区間").description),
           accept=lambda entry: entry == ("12", "3"))
print("accessibility: keys pressed by name, entry reads 12 - 3")
