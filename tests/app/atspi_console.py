#!/usr/bin/python3
# Drives the running simulator's control panel through the accessibility bus, as a screen reader or
# an automation tool would: finds the keypad keys by role and caption, presses them through their
# actions, and reads back the route entry display.
import sys
import time

import pyatspi


def find_app(name, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit(f"no application {name!r} on the accessibility bus")


def nodes(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def find(app, role, name):
    for node in nodes(app):
        if node.getRoleName() == role and node.name == name and node.getState().contains(
                pyatspi.STATE_SHOWING):
            return node
    sys.exit(f"no {role} {name!r}")


def press(app, caption):
    button = find(app, "push button", caption)
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)
    time.sleep(0.2)


app = find_app(sys.argv[1])
for caption in ["系統", "1", "2", "区間", "3"]:
    press(app, caption)
# The display's descriptions arrive as events; a slow build may take a moment.
deadline = time.time() + 10
while True:
    route = find(app, "label", "系統").description
    section = find(app, "label", "区間").description
    if (route, section) == ("12", "3"):
        break
    if time.time() > deadline:
        sys.exit(f"entry display reads {route!r} - {section!r}, not 12 - 3")
    time.sleep(0.2)
print("accessibility: keys pressed by name, entry reads 12 - 3")
