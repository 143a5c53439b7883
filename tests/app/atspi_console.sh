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
export SDL_AUDIODRIVER=dummy
"$here/atspi_session.sh" /usr/bin/python3 "$here/atspi_console.py" "$work/$(basename "$exe")"
