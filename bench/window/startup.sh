#!/usr/bin/env bash
# Start-up time and resident memory of the simulator, against a bare Qt Widgets window measured in
# the same run (absolute figures drift from run to run; their ratio holds).
#   bash bench/window/startup.sh BUILD_DIR
# Under a virtual X server with openbox, each program is started RUNS times (default 7), in turn.
# A second reference, text_window, shows two windows with a few words of Japanese text, as the
# simulator must; it tells what the font database and a Japanese face cost, which the bare window
# never pays (its figures are reported beside the others; the ratios are to the bare window). map_watch (beside bare_window in BUILD_DIR/bench/window) starts the program and
# waits for the X server's MapNotify of every window it names: for the simulator the panel and
# the control panel "集中操作盤", for the reference its one window. The time is from just before
# the exec to the last of them mapped; resident memory (VmRSS) and the shared objects mapped are
# read from /proc a settle time (SETTLE_MS, default 1500) after that. The simulator starts from a
# settings file like `make run`'s, made by fareunit-tool in a temporary copy of BUILD_DIR/bin,
# inside examples/routes. Prints one JSON object on stdout (medians and ratios); diagnostics, the
# programs' own messages and every run's figures go to stderr.
set -euo pipefail
export LC_ALL=C.UTF-8
# A real window on the virtual screen, whatever the caller chose.
export QT_QPA_PLATFORM=xcb

if [ $# -ne 1 ]; then
    echo "usage: bash bench/window/startup.sh BUILD_DIR" >&2
    exit 2
fi
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "$1")
runs=${RUNS:-7}
settle=${SETTLE_MS:-1500}
watch=$build/bench/window/map_watch
bare=$build/bench/window/bare_window
text=$build/bench/window/text_window
for f in "$build/bin/fareunit" "$build/bin/fareunit-tool" "$watch" "$bare" "$text"; do
    if [ ! -x "$f" ]; then
        echo "startup.sh: $f is missing; build with -DFAREUNIT_BENCH=ON" >&2
        exit 1
    fi
done

lib=$repo/bench/window/lib/virtual_screen.bash
source "$lib"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy_simulator "$build/bin" "$work/bin" "$repo"

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    source "'"$lib"'"
    start_window_manager
    cd "'"$repo"'/examples/routes"
    for i in $(seq '"$runs"'); do
        line=$("'"$watch"'" --settle '"$settle"' "'"$panel_title"'" "'"$console_title"'" -- \
            "'"$work"'/bin/fareunit")
        echo "fareunit $line"
        line=$("'"$watch"'" --settle '"$settle"' "bare window" -- "'"$bare"'")
        echo "bare $line"
        line=$("'"$watch"'" --settle '"$settle"' "text window" "text window 2" -- "'"$text"'")
        echo "text $line"
    done
    kill $wm_pid
' >"$work/runs.txt"
cat "$work/runs.txt" >&2

python3 - "$work/runs.txt" <<'PY'
import json, statistics, sys
runs = {"fareunit": [], "bare": [], "text": []}
for line in open(sys.argv[1]):
    name, ms, rss, libs = line.split()
    runs[name].append((float(ms), int(rss), int(libs)))
def median(name, field):
    return statistics.median(r[field] for r in runs[name])
out = {
    "runs": len(runs["fareunit"]),
    "startup_ms": median("fareunit", 0),
    "startup_ms_bare_window": median("bare", 0),
    "rss_mb": round(median("fareunit", 1) / 1024, 1),
    "rss_mb_bare_window": round(median("bare", 1) / 1024, 1),
    "libraries": round(median("fareunit", 2)),
    "libraries_bare_window": round(median("bare", 2)),
    "startup_ms_text_window": median("text", 0),
    "rss_mb_text_window": round(median("text", 1) / 1024, 1),
}
out["startup_ratio"] = round(out["startup_ms"] / out["startup_ms_bare_window"], 2)
out["rss_ratio"] = round(out["rss_mb"] / out["rss_mb_bare_window"], 2)
out["startup_ratio_to_text_window"] = round(out["startup_ms"] / out["startup_ms_text_window"], 2)
out["rss_ratio_to_text_window"] = round(out["rss_mb"] / out["rss_mb_text_window"], 2)
print(json.dumps(out))
PY
