#!/usr/bin/env bash
# Both windows come back exactly where they were left, over many restarts, on a virtual screen
# with a window manager (openbox, whose frame has a title bar) and without one. The first start
# places them itself; after three restarts they are moved elsewhere, as a user drags them, and
# must stay there for the rest. Each run ends with SIGTERM, which saves as a confirmed close does.
#   window_places.sh BIN_DIR
set -euo pipefail
bin_dir=$1

# A virtual screen of its own: the server takes the first free display and names it.
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -z "${wm:-}" ] || kill "$wm" 2>/dev/null || true
      [ -z "${screen:-}" ] || kill "$screen" 2>/dev/null || true' EXIT
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
screen=$!
for _ in $(seq 1 200); do
  grep -qx '[0-9]\+' "$work/display" && break
  sleep 0.1
done
grep -qx '[0-9]\+' "$work/display" || { echo "FAIL: no virtual screen"; exit 1; }
export DISPLAY=:$(cat "$work/display")
unset QT_QPA_PLATFORM
cp -r "$bin_dir"/. "$work"/
export SDL_AUDIODRIVER=dummy

# The window of the process with that caption, looked up anew each time: while a window is made
# (slowly, in a sanitizer build) an id found a moment before may already be gone.
window() { xdotool search --all --sync --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1; }
# The place of the inside of the window (PID, caption) on the screen, "x,y".
place() {
  xdotool getwindowgeometry "$(window "$1" "$2")" 2>/dev/null |
    sed -n 's/^ *Position: \([0-9]*,[0-9]*\).*/\1/p'
}
# settled_place PID CAPTION: waits until the window's place holds still for half a second (a window
# manager frames it and the console's first place follows the frame).
settled_place() {
  local last='' now
  for _ in $(seq 1 40); do
    now=$(place "$1" "$2")
    [ "$now" = "$last" ] && { echo "$now"; return; }
    last=$now
    sleep 0.5
  done
  echo "$now"
}

runs=10
for manager in openbox none; do
  rm -f "$work"/*.in4 "$work"/*.in4.bak
  wm=
  if [ "$manager" = openbox ]; then
    openbox >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 1 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
      sleep 0.05
    done
  fi
  expected=
  for run in $(seq 1 "$runs"); do
    "$work/fareunit" >/dev/null 2>&1 &
    pid=$!
    shown="panel $(settled_place "$pid" "トワリム - 型番") console $(settled_place "$pid" "集中操作盤")"
    if [ -n "$expected" ] && [ "$shown" != "$expected" ]; then
      echo "FAIL ($manager, start $run): $shown, left at $expected"
      kill -KILL "$pid"
      exit 1
    fi
    if [ "$run" = 4 ]; then
      xdotool windowmove "$(window "$pid" "トワリム - 型番")" 40 50 \
        windowmove "$(window "$pid" "集中操作盤")" 300 200
      shown="panel $(settled_place "$pid" "トワリム - 型番") console $(settled_place "$pid" "集中操作盤")"
    fi
    expected=$shown
    kill -TERM "$pid"
    wait "$pid"
  done
  echo "$manager: $runs starts, both windows in place ($expected)"
  [ -z "$wm" ] || { kill "$wm"; wait "$wm" 2>/dev/null || true; wm=; }
done
