#!/usr/bin/env bash
# Starts the simulator under a virtual X server with a small window manager and saves a screenshot
# of the whole screen. With --demo it first loads route 12 on the keypad and steps once (--steps N
# times). The routes are the sample world's in examples/routes; with --routes DIR they are the
# route files in DIR, read by a copy of the simulator that starts without a settings file, so that
# the route folder is the folder it runs in.
#   scripts/screenshot.sh [--demo] [--steps N] [--routes DIR] OUT.png [SECONDS] [WIDTHxHEIGHT]
set -euo pipefail
# Japanese file names and window titles need a UTF-8 locale, whatever the caller has.
export LC_ALL=C.UTF-8
demo=0
steps=1
routes=
tight=0
while [ $# -gt 0 ]; do
  case $1 in
    --demo) demo=1; shift ;;
    --steps) steps=$2; shift 2 ;;
    --routes) routes=$(realpath "$2"); shift 2 ;;
    --tight) tight=1; shift ;;
    *) break ;;
  esac
done
out=$(realpath -m "${1:-docs/screenshot.png}")
wait_s=${2:-3}
size=${3:-1024x600}
exe=$(realpath "${FAREUNIT_EXE:-build/bin/fareunit}")
if [ -n "$routes" ]; then
  copy=$(mktemp -d)
  trap 'rm -rf "$copy"' EXIT
  cp -r "$(dirname "$exe")"/. "$copy"/
  rm -f "$copy"/*.in4 "$copy"/*.in4.bak
  exe=$copy/$(basename "$exe")
  cd "$routes"
else
  cd "$(dirname "$0")/../examples/routes"
fi
xvfb-run -a -s "-screen 0 ${size}x24" bash -c "
  openbox >/dev/null 2>&1 &
  sleep 1
  '$exe' & pid=\$!
  sleep $wait_s
  if [ $demo -eq 1 ]; then
    win=\$(xdotool search --name '集中操作盤' | head -1)
    # Keypad positions inside the control panel: 系統 1 2 区間 1, then リセット.
    for xy in '107 56' '16 108' '45 108' '107 82' '16 108' '57 140'; do
      xdotool mousemove --window \$win \$xy click 1
      sleep 0.3
    done
    sleep 4
    for _ in \$(seq $steps); do
      xdotool mousemove --window \$win 296 17 click 1
      sleep 2
    done
  fi
  import -window root '$out'
  kill \$pid
"
if [ $tight -eq 1 ]; then
  # A black border first, so that the trim takes the screen's black from every side.
  convert "$out" -bordercolor black -border 1 -trim +repage -bordercolor black -border 4 "$out"
fi
echo "saved $out"
