#!/usr/bin/env bash
# The folder of the executable can be copied elsewhere and the simulator still starts from there:
# every library it needs resolves, and it keeps running until it is stopped.
set -euo pipefail
bin_dir=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$bin_dir"/. "$copy"/
# A settings file left in the build folder by an earlier run would not be a first start.
rm -f "$copy"/*.in4 "$copy"/*.in4.bak
if ldd "$copy/fareunit" | grep -q 'not found'; then
  ldd "$copy/fareunit"
  exit 1
fi
status=0
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy timeout 3 "$copy/fareunit" >/dev/null 2>&1 || status=$?
# 124: still running when the time ran out, as it should be.
[ "$status" -eq 124 ] || { echo "fareunit ended by itself with status $status"; exit 1; }
echo "relocated start: ok"
