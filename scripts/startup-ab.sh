#!/usr/bin/env bash
# Start-up time of two builds of the simulator and a bare Qt Widgets window, measured in turn in
# one run, so that the machine's load weighs on all three alike.
#   bash scripts/startup-ab.sh BUILD_DIR OTHER_BIN_DIR
# BUILD_DIR is a build with -DFAREUNIT_BENCH=ON (its bin/ is "after", its map_watch and
# bare_window do the timing); OTHER_BIN_DIR is a copy of another build's bin/ ("before"). Each
# copy gets a settings file made as `make run` makes it. RUNS rounds (default 11) of before,
# after and the bare window; prints the medians of the start-up time and of the resident memory
# (read 300 ms after the windows are mapped) and their ratios to the bare window as JSON.
set -euo pipefail
export LC_ALL=C.UTF-8
# A real window on the virtual screen, whatever the caller chose.
export QT_QPA_PLATFORM=xcb

if [ $# -ne 2 ]; then
    echo "usage: bash scripts/startup-ab.sh BUILD_DIR OTHER_BIN_DIR" >&2
    exit 2
fi
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
other=$(realpath "$2")
runs=${RUNS:-11}
watch=$build/bench/window/map_watch
bare=$build/bench/window/bare_window
for f in "$build/bin/fareunit" "$other/fareunit" "$watch" "$bare"; do
    if [ ! -x "$f" ]; then
        echo "startup-ab.sh: $f is missing" >&2
        exit 1
    fi
done

lib=$repo/bench/window/lib/virtual_screen.bash
source "$lib"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy_simulator "$other" "$work/before" "$repo"
copy_simulator "$build/bin" "$work/after" "$repo"

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    source "'"$lib"'"
    start_window_manager
    cd "'"$repo"'/examples/routes"
    for i in $(seq '"$runs"'); do
        for side in before after; do
            line=$("'"$watch"'" --settle 300 "'"$panel_title"'" "'"$console_title"'" -- \
                "'"$work"'/$side/fareunit")
            echo "$side $line"
        done
        echo "bare $("'"$watch"'" --settle 300 "bare window" -- "'"$bare"'")"
    done
    kill $wm_pid
' >"$work/runs.txt"
cat "$work/runs.txt" >&2

python3 - "$work/runs.txt" <<'PY'
import json, statistics, sys
runs, rss = {}, {}
for line in open(sys.argv[1]):
    name, ms, kib, _libs = line.split()
    runs.setdefault(name, []).append(float(ms))
    rss.setdefault(name, []).append(int(kib))
m = {name: statistics.median(times) for name, times in runs.items()}
r = {name: statistics.median(sizes) / 1024 for name, sizes in rss.items()}
print(json.dumps({
    "runs": len(runs["bare"]),
    "startup_ms_before": m["before"], "startup_ms_after": m["after"],
    "startup_ms_bare_window": m["bare"],
    "ratio_before": round(m["before"] / m["bare"], 2),
    "ratio_after": round(m["after"] / m["bare"], 2),
    "rss_mb_before": round(r["before"], 1), "rss_mb_after": round(r["after"], 1),
    "rss_mb_bare_window": round(r["bare"], 1),
    "rss_ratio_before": round(r["before"] / r["bare"], 2),
    "rss_ratio_after": round(r["after"] / r["bare"], 2),
}))
PY
