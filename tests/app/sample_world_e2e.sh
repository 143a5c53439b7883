#!/usr/bin/env bash
# A new user's first session with the sample world, driven from outside like a person at the
# screen: the real executable on a virtual screen with a window manager and an accessibility bus
# of its own, a settings file made by fareunit-tool settings init, the control panel driven and
# the panel read back through the accessibility bus (sample_world_e2e.py). The settings file is
# written at exit.
#   sample_world_e2e.sh BIN_FOLDER SOURCE_FOLDER
set -euo pipefail
bin=$1
src=$2
here=$(cd "$(dirname "$0")" && pwd)
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$bin"/. "$work"/
rm -f "$work"/*.in4 "$work"/*.in4.bak
"$work/fareunit-tool" settings init --examples "$src/examples" -o "$work/fareunit.in4"
# Dated in the past, to tell it from the file written at exit.
touch -d '2001-01-01' "$work/fareunit.in4"

status=0
"$here/atspi_session.sh" --window-manager /usr/bin/python3 "$here/sample_world_e2e.py" "$work" \
    "$src/examples/routes/src/12.csv" || status=$?
if [ ! -f "$work/fareunit.in4" ] || [ "$(stat -c %Y "$work/fareunit.in4")" -lt 1000000000 ]; then
    echo "FAIL: the settings file was not written at exit" >&2
    status=1
fi
# The file opens with the fare data folder: its length, then the text.
routes="$src/examples/routes"
length=$(printf %s "$routes" | wc -c)
if [ "$(head -c $((2 + length)) "$work/fareunit.in4" | tail -c +3)" != "$routes" ]; then
    echo "FAIL: the settings file does not start with the folder texts" >&2
    status=1
fi
exit $status
