# Drives a running application through the accessibility bus, as a screen reader or an automation
# tool would: finds controls by role and caption, presses them through their actions, reads what
# they show, and waits for a state by polling for it within a time limit, never by a fixed sleep.
import atexit
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# A busy application (a loaded machine, a sanitizer build) may take a while to answer one call.
pyatspi.setTimeout(10000, 30000)
# With ATSPI_DRIVER_TRACE set, every wait tells on standard error when it ended and how long it took.
TRACE = bool(os.environ.get("ATSPI_DRIVER_TRACE"))
STARTED = time.monotonic()
# The output files of the programs launched, told on standard error when the drive fails.
LOGS = []


def fail(message):
    for log in LOGS:
        try:
            with open(log, errors="replace") as f:
                said = f.read()
        except OSError as e:
            said = f"(unreadable: {e})\n"
        sys.stderr.write(f"--- output of {os.path.basename(log)}:\n{said}--- end\n")
    sys.exit(f"FAIL: {message}")


def wait_until(what, read, accept=bool, seconds=20, interval=0.05):
    """Reads until accept(reading) holds and returns the reading; fails naming what was awaited
    and what was last read. A call the bus refuses (a window going away) counts as no reading."""
    begun = time.monotonic()
    deadline = begun + seconds
    seen = "nothing"
    while True:
        try:
            reading = read()
            if accept(reading):
                if TRACE:
                    now = time.monotonic()
                    print(f"{now - STARTED:7.2f} +{now - begun:5.2f} {what}", file=sys.stderr)
                return reading
            seen = repr(reading)
        except (GLib.Error, LookupError) as e:
            seen = f"an error: {e}"
        if time.monotonic() > deadline:
            fail(f"waited {seconds} s for {what}; last read {seen}")
        time.sleep(interval)


def nodes(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def application(name):
    """The application of that name on the bus, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def launch(exe, log):
    """Starts the program, its output into the file log, and returns the process and the
    application once it is on the bus. A failed drive tells what the program wrote."""
    process = subprocess.Popen([exe], stdout=open(log, "wb"), stderr=subprocess.STDOUT)
    LOGS.append(log)
    # A drive that fails leaves nothing running behind it.
    atexit.register(lambda: process.poll() is None and process.kill())
    name = os.path.basename(exe)

    def app():
        if process.poll() is not None:
            fail(f"{name} ended with status {process.returncode} before it was on the bus")
        return application(name)
    return process, wait_until(f"the application {name!r} on the accessibility bus", app)


def ended(process, seconds):
    """The exit status once the process has ended within seconds, else None."""
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        return None


def lookup(root, role, name):
    """The showing node under root with that role and name, or None."""
    for node in nodes(root):
        if node.getRoleName() == role and node.name == name and showing(node):
            return node
    return None


def labelled(root, role="label"):
    """The showing nodes under root with that role, by name."""
    return {node.name: node for node in nodes(root)
            if node.getRoleName() == role and showing(node)}


def find(root, role, name, seconds=20):
    return wait_until(f"a showing {role} {name!r}", lambda: lookup(root, role, name),
                      seconds=seconds)


def window(app, name, seconds=20):
    """The application's showing top-level window of that title."""
    def top():
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name == name and showing(w):
                return w
        return None
    return wait_until(f"the window {name!r}", top, seconds=seconds)


def window_gone(app, name, seconds=20):
    def gone():
        return all(w is None or w.name != name or not showing(w)
                   for w in (app.getChildAtIndex(i) for i in range(app.childCount)))
    wait_until(f"the window {name!r} to close", gone, seconds=seconds)


def press(root, caption, role="push button", let_go=True):
    """Presses the enabled control with that caption through its first action ("Press" for a
    button, "Toggle" for a switch). A pressed button shows itself held down until its click is
    delivered; this returns once it is let go (unless let_go is false: a press that ends the
    application)."""
    control = wait_until(
        f"an enabled {role} {caption!r}", lambda: lookup(root, role, caption),
        accept=lambda c: c is not None and c.getState().contains(pyatspi.STATE_ENABLED))
    action = control.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)
    if let_go:
        wait_until(f"{caption!r} to be let go",
                   lambda: control.getState().contains(pyatspi.STATE_PRESSED),
                   accept=lambda held: not held)
    return control


def quit_with_yes(app, process):
    """Closes the control panel through the window manager and answers its question with はい, as
    a user ends the simulator; fails unless the process then ends, with status 0, within a minute
    (it writes its settings on the way out)."""
    subprocess.run(["wmctrl", "-c", "集中操作盤"], check=True)
    question = window(app, "トワリムの終了確認")
    press(question, "はい(Y)", let_go=False)
    status = ended(process, 60)
    if status is None:
        process.kill()
        fail("the simulator still runs 60 s after はい")
    if status != 0:
        fail(f"the simulator ended with status {status} after はい")


def settings_fields(tool, settings_file):
    """The fields of a settings file as `fareunit-tool settings dump` prints them, by control
    name: one "name = value" a line, a quoted text with its doubled quotes, the field's caption
    after "  # " left out."""
    import re
    dump = subprocess.run([tool, "settings", "dump", settings_file], check=True,
                          capture_output=True, text=True).stdout
    return dict(re.findall(r'^(\S+) = ("(?:[^"]|"")*"|.*?)(?: +# .*)?$', dump, re.M))
