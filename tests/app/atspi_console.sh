#!/usr/bin/env bash
# Starts the simulator on a virtual screen with an accessibility bus of its own and drives the
# control panel through it (see atspi_console.py).
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$(dirname "$exe")"/. "$work"/
# A settings file left in the build folder by an earlier run would not be a first start.
rm -f "$work"/*.in4 "$work"/*.in4.bak
export SDL_AUDIODRIVER=dummy QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1024x600x24" dbus-run-session -- bash -c "
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  sleep 1
  '$work/fareunit' >/dev/null 2>&1 & pid=\$!
  status=0
  /usr/bin/python3 '$here/atspi_console.py' fareunit || status=\$?
  kill \$pid 2>/dev/null || true
  exit \$status
" 2> >(grep -v -e 'Failed to set fd limit' -e QStandardPaths >&2)
