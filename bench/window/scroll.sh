#!/usr/bin/env bash
# CPU of a long stop name scrolling on the real panel, against a naive scrolling widget, both in a
# real X window (Xvfb with openbox). The simulator runs from a copy of BUILD_DIR/bin with a fresh
# sample-world settings file (scroll speed 150, pause 1500 ms) and loads route 35 on the keypad;
# its first stop 中央バスターミナル scrolls. The reference is BUILD_DIR/bench/window/naive_scroll
# with the same name, speed and pause. Each program's own CPU and the X server's CPU are read
# from /proc/PID/stat (utime + stime) over the same window of time, the programs in turn. A third
# program, BUILD_DIR/bench/window/idle_timer, only wakes as often as the scroll's frames come: the
# floor under any scrolling done with a Qt timer, reported as timer_floor_cpu_percent.
#   bash bench/window/scroll.sh BUILD_DIR
# Environment: SCROLL_SECONDS (20) per measurement, SCROLL_ROUNDS (2) rounds of the three programs,
# SCROLL_SHOT=FILE.png saves the screen of the first simulator round.
# One JSON object goes to stdout; progress to stderr.
set -euo pipefail
export LC_ALL=C.UTF-8
# A real window on the virtual screen, whatever the caller chose.
export QT_QPA_PLATFORM=xcb
build=$(realpath "${1:?usage: bash bench/window/scroll.sh BUILD_DIR}")
repo=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${SCROLL_SECONDS:-20}
rounds=${SCROLL_ROUNDS:-2}
shot=${SCROLL_SHOT:-}
reference=$build/bench/window/naive_scroll
floor=$build/bench/window/idle_timer
for f in "$build/bin/fareunit" "$build/bin/fareunit-tool" "$reference" "$floor"; do
  [ -x "$f" ] || { echo "missing $f (build with FAREUNIT_BENCH=ON)" >&2; exit 2; }
done

tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

cp -r "$build/bin" "$tmp/bin"
rm -f "$tmp/bin/fareunit.in4"
"$tmp/bin/fareunit-tool" settings init --examples "$repo/examples" -o "$tmp/bin/fareunit.in4" >&2

# Our own X server: -displayfd hands back the display number it took.
Xvfb -displayfd 3 -screen 0 1024x600x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
pids+=("$xvfb")
for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$tmp/display")"
openbox >/dev/null 2>&1 &
pids+=("$!")
sleep 1

ticks=$(getconf CLK_TCK)
# utime + stime of a process, in clock ticks (fields 14 and 15; the name in field 2 may hold
# spaces, so count from its closing parenthesis).
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# Measures process $1 and the X server over $seconds; prints "process_percent xserver_percent".
measure() {
  local p0 x0 p1 x1
  p0=$(cpu_ticks "$1"); x0=$(cpu_ticks "$xvfb")
  sleep "$seconds"
  p1=$(cpu_ticks "$1"); x1=$(cpu_ticks "$xvfb")
  awk -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v s="$seconds" -v t="$ticks" \
    'BEGIN { printf "%.3f %.3f\n", 100 * p / t / s, 100 * x / t / s }'
}

stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

run_simulator() {
  (cd "$repo/examples/routes" && exec "$tmp/bin/fareunit") >/dev/null 2>&1 &
  local pid=$!
  sleep 3
  local win
  win=$(xdotool search --name '集中操作盤' | head -1)
  # Keypad of the control panel: 系統 3 5, 区間 1, then リセット; the lamp test takes 3 seconds.
  for xy in '107 56' '74 108' '45 82' '107 82' '16 108' '57 140'; do
    xdotool mousemove --window "$win" $xy click 1
    sleep 0.3
  done
  sleep 5
  if [ -n "$shot" ]; then import -window root "$shot"; shot=; fi
  local r
  r=$(measure "$pid")
  stop "$pid"
  echo "$r"
}

# Starts a program with its arguments, lets it settle and measures it.
run_program() {
  "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep 3
  local r
  r=$(measure "$pid")
  stop "$pid"
  echo "$r"
}

sim=() ref=() flo=()
for round in $(seq "$rounds"); do
  s=$(run_simulator)
  echo "round $round simulator: process% xserver% = $s" >&2
  r=$(run_program "$reference" 1e9 150 1500 中央バスターミナル)
  echo "round $round reference: process% xserver% = $r" >&2
  f=$(run_program "$floor")
  echo "round $round idle timer: process% xserver% = $f" >&2
  sim+=("$s") ref+=("$r") flo+=("$f")
done
printf '%s\n' "${flo[@]}" >"$tmp/floor"

printf '%s\n' "${sim[@]}" >"$tmp/sim"
printf '%s\n' "${ref[@]}" >"$tmp/ref"
awk -v seconds="$seconds" -v rounds="$rounds" '
  FNR == 1 { f++ }
  f == 1 { sp += $1; sx += $2 }
  f == 2 { rp += $1; rx += $2 }
  f == 3 { fp += $1 }
  END {
    sp /= rounds; sx /= rounds; rp /= rounds; rx /= rounds; fp /= rounds
    printf "{\"seconds_per_run\": %s, \"rounds\": %s, \"speed\": 150, ", seconds, rounds
    printf "\"simulator_cpu_percent\": %.3f, \"simulator_xserver_cpu_percent\": %.3f, ", sp, sx
    printf "\"reference_cpu_percent\": %.3f, \"reference_xserver_cpu_percent\": %.3f, ", rp, rx
    printf "\"timer_floor_cpu_percent\": %.3f, ", fp
    printf "\"ratio_cpu\": %.3f, \"ratio_cpu_with_xserver\": %.3f}\n",
      (rp > 0 ? sp / rp : 0), (rp + rx > 0 ? (sp + sx) / (rp + rx) : 0)
  }' "$tmp/sim" "$tmp/ref" "$tmp/floor"
