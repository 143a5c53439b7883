#!/usr/bin/env bash
# Starts the simulator under a virtual X server and saves a screenshot of the whole screen.
#   scripts/screenshot.sh OUT.png [SECONDS] [WIDTHxHEIGHT]
set -euo pipefail
out=${1:-docs/screenshot.png}
wait_s=${2:-3}
size=${3:-1024x600}
exe=${FAREUNIT_EXE:-build/bin/fareunit}
xvfb-run -a -s "-screen 0 ${size}x24" bash -c "
  '$exe' & pid=\$!
  sleep $wait_s
  import -window root '$out'
  kill \$pid
"
echo "saved $out"
