#!/usr/bin/env bash
# Starts the simulator under a virtual X server with a small window manager and saves a screenshot
# of the whole screen.
#   scripts/screenshot.sh OUT.png [SECONDS] [WIDTHxHEIGHT]
set -euo pipefail
out=${1:-docs/screenshot.png}
wait_s=${2:-3}
size=${3:-1024x600}
exe=${FAREUNIT_EXE:-build/bin/fareunit}
xvfb-run -a -s "-screen 0 ${size}x24" bash -c "
  xsetroot -solid '#3a4a5a' 2>/dev/null || true
  openbox >/dev/null 2>&1 &
  sleep 1
  '$exe' & pid=\$!
  sleep $wait_s
  import -window root '$out'
  kill \$pid
"
echo "saved $out"
