#!/usr/bin/env bash
# Runs a command on a virtual screen of its own, with a private session bus and the accessibility
# bus on it, so that the applications it starts are driven through the accessibility bus and
# nothing of the machine's own session is seen. With --window-manager, a window manager runs on
# the screen too (windows then get frames and close through it). Ends with the command's status.
#   atspi_session.sh [--window-manager] COMMAND [ARGUMENT...]
set -euo pipefail

# Runs the check until it succeeds, within a bounded number of tries (a loaded machine is slow to
# start a daemon); fails with what the check said last.
poll() {
    local what=$1 said
    shift
    for _ in $(seq 1 200); do
        said=$("$@" 2>&1) && return 0
        sleep 0.1
    done
    echo "FAIL: waited 20 s for $what; last heard: ${said:-nothing}" >&2
    exit 1
}

if [ -z "${ATSPI_SESSION_BUS:-}" ]; then
    # The server takes the first free display itself and names it once it takes clients, so
    # sessions started side by side (other tests, other checkouts) never share a screen. It must
    # not reset when its last client leaves: clients come and go here (the accessibility library
    # reads the bus's address from the screen and leaves, just as the simulator starts), and a
    # reset drops a client that is connecting meanwhile; Qt aborts a program whose connection
    # to the screen fails.
    number=$(mktemp)
    trap 'rm -f "$number"; [ -z "${screen:-}" ] || kill "$screen" 2>/dev/null || true' EXIT
    Xvfb -displayfd 3 -screen 0 1024x600x24 -nolisten tcp -noreset 3>"$number" >/dev/null 2>&1 &
    screen=$!
    poll "the virtual screen" grep -qx '[0-9]\+' "$number"
    export DISPLAY=:$(cat "$number") ATSPI_SESSION_BUS=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    unset QT_QPA_PLATFORM
    status=0
    dbus-run-session -- "$0" "$@" 2> >(grep -v -e 'Failed to set fd limit' -e QStandardPaths >&2) ||
        status=$?
    exit $status
fi

# Started here rather than on demand, where its daemons would talk on the session's output.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
a11y_bus_runs() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}
poll "the accessibility bus" a11y_bus_runs
wm=
if [ "${1:-}" = --window-manager ]; then
    shift
    openbox >/dev/null 2>&1 &
    wm=$!
    poll "the window manager" wmctrl -m
fi
status=0
"$@" || status=$?
[ -z "$wm" ] || kill "$wm" 2>/dev/null || true
exit $status
