#!/usr/bin/env bash
# The simulator against the references of its performance targets, all in one interleaved run
# (docs/performance.md has the targets):
#   bash bench/window/references.sh BUILD_DIR
# - start-up: exec to both windows mapped and exec to the first full paint (the last XDamage
#   event before a quiet spell), resident memory SETTLE_MS (1500) after the map; the simulator
#   and same_ui in turn, the order swapped every round;
# - scrolling: the simulator scrolling 中央バスターミナル at Speed 150 (route 35 loaded on the
#   keypad), x11_scroll and timer_scroll run side by side; every round is one whole cycle of the
#   motion (the pass and the 1,500 ms pause, 20.6 s), and each program's CPU over it is the run
#   time of all its threads (/proc/PID/task/*/schedstat, in nanoseconds);
# - fareunit-tool --help against tool_help (Qt Core, the same options), in turn, fresh processes
#   timed from exec to exit by exec_time;
# - the first sound in a fresh process (first_sound: the mixer library loaded on a worker once
#   the windows would be painted, then a key click played; timed to the channel playing).
# ROUNDS (15) rounds of each; every round gives a paired ratio, reported as min/median/max with
# the medians of the figures themselves and the machine's load average at the start and end.
# Everything the programs run on inherits the caller's CPU affinity (taskset -c 12-14 bash ...).
# FAREUNIT_BIN=DIR measures another build's bin/ instead of BUILD_DIR/bin (the references and the
# watcher still come from BUILD_DIR).
# ONLY=startup,tool,sound,scroll (all by default) runs only the measures named.
# One JSON object goes to stdout; every round's figures to stderr.
set -euo pipefail
export LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=xcb
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
build=$(realpath "${1:?usage: bash bench/window/references.sh BUILD_DIR}")
repo=$(cd "$(dirname "$0")/../.." && pwd)
window=$build/bench/window
for f in "$build/bin/fareunit" "$build/bin/fareunit-tool" "$window/map_watch" "$window/same_ui" \
    "$window/x11_scroll" "$window/timer_scroll" "$window/tool_help" "$window/first_sound" "$window/exec_time"; do
    [ -x "$f" ] || { echo "references.sh: $f is missing; build with -DFAREUNIT_BENCH=ON" >&2; exit 1; }
done
source "$repo/bench/window/lib/virtual_screen.bash"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy_simulator "${FAREUNIT_BIN:-$build/bin}" "$work/bin" "$repo"

xvfb-run -a -s "-screen 0 1024x768x24" python3 "$repo/bench/window/references.py" \
    --bin "$work/bin" --window "$window" --routes "$repo/examples/routes" \
    --rounds "${ROUNDS:-15}" --settle "${SETTLE_MS:-1500}" --only "${ONLY:-startup,tool,sound,scroll}" \
    --panel-title "$panel_title" --console-title "$console_title"
