#!/usr/bin/env bash
# Starts the simulator on a virtual screen with a window manager and an accessibility bus of its
# own, drives the options dialog through the bus and reads the settings file written at exit
# (see atspi_options.py).
#   atspi_options.sh BIN_FOLDER
set -euo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$bin"/. "$work"/
# A first start: no settings file, every option at its design value.
rm -f "$work"/*.in4 "$work"/*.in4.bak
export SDL_AUDIODRIVER=dummy
"$here/atspi_session.sh" --window-manager /usr/bin/python3 "$here/atspi_options.py" "$work"
