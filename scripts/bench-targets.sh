#!/usr/bin/env bash
# Prints every performance target of docs/performance.md with the ratio or figure measured in a
# `make bench` run and whether it is met, from that run's results:
#   bench-targets.sh [BUILD_DIR/bench/results.json]
# A ratio is the median of the run's paired ratios, with their min and max beside it. Exits 0
# whether or not the targets are met (the run itself reports failures); 2 without results.
set -euo pipefail
results=${1:-build/bench/results.json}
[ -f "$results" ] || { echo "no results in $results: run make bench first" >&2; exit 2; }
python3 - "$results" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
rows = []

def spread(s):
    return f"{s['median']:.3g} ({s['min']:.3g}-{s['max']:.3g})"

def row(measure, shown, met, target):
    rows.append((measure, shown, target, "met" if met else "NOT met"))

ref = r.get("references")
if ref:
    for key, name, limit in (("startup_map", "start-up to both windows mapped, vs same_ui", 1.0),
                             ("startup_paint", "start-up to the first full paint, vs same_ui", 0.85),
                             ("startup_rss", "resident memory 1.5 s after the map, vs same_ui", 1.0)):
        m = ref[key]
        unit = " MB" if key == "startup_rss" else " ms"
        row(name, f"{spread(m['ratio'])}; {m['simulator']}{unit} against {m['same_ui']}{unit}",
            m["ratio"]["median"] <= limit, f"<= {limit}")
    cpu = ref["scroll_cpu_percent"]
    row("scrolling at Speed 150, process CPU, vs x11_scroll",
        f"{spread(ref['scroll_ratio_x11'])}; {cpu['simulator']}% of a core against {cpu['x11_scroll']}%",
        ref["scroll_ratio_x11"]["median"] <= 1.1 and cpu["simulator"] <= 0.5,
        "<= 1.1, and <= 0.5% of a core")
    row("scrolling, vs timer_scroll",
        f"{spread(ref['scroll_ratio_timer'])}; against {cpu['timer_scroll']}%",
        ref["scroll_ratio_timer"]["median"] <= 0.25, "<= 0.25")
    fs = ref["first_sound_ms"]
    row("the first sound played after start, in a fresh process",
        f"{spread(fs)} ms; loaded at the play: {spread(ref['first_sound_ms_loaded_at_play'])} ms",
        fs["median"] < 5, "< 5 ms")
    th = ref["tool_help"]
    row("fareunit-tool --help, vs a Qt Core program parsing the same options",
        f"{spread(th['ratio'])}; {th['tool_ms']} ms against {th['reference_ms']} ms",
        th["ratio"]["median"] <= 2, "<= 2")
else:
    rows.append(("(references.sh)", "not in the results", "", "NOT measured"))

dd = r.get("disp_data_bench")
runs = [b for b in (dd or {}).get("benchmarks", [])
        if b["name"].startswith("BM_DispDataNewCharacters/prepared:1")
        and b.get("run_type") == "iteration"]
if runs:
    p99 = sorted(b["p99_ms"] for b in runs)
    cpu = sorted(b["cpu_p99_ms"] for b in runs)
    median = p99[len(p99) // 2] if len(p99) % 2 else (p99[len(p99) // 2 - 1] + p99[len(p99) // 2]) / 2
    row("DispData p99, a stop whose name has characters not shown before",
        f"{median:.3f} ms, routes {p99[0]:.3f}-{p99[-1]:.3f} ms (CPU time {cpu[0]:.3f}-{cpu[-1]:.3f} ms)",
        median <= 0.5, "<= 0.5 ms")
else:
    rows.append(("DispData, new characters", "not in the results", "", "NOT measured"))
rows.append(("route from-gtfs of a big feed", "not measured by make bench", "<= 0.35", "-"))

if ref:
    print(f"load average {ref['load_start']} at the start of the window run, {ref['load_end']} at its end; "
          f"{ref['rounds']} rounds")
width = max(len(m) for m, *_ in rows)
for measure, shown, target, met in rows:
    print(f"{measure:<{width}}  {shown:<60}  {target:<30}  {met}")
PY
