#!/usr/bin/env python3
"""fareunit-tool's GTFS-JP readers against Python's csv module reading the same feed folder, in
one interleaved run (the tool and the reference alternately, each round pinned to the same cores):
wall time and peak resident memory of each process, paired ratios per round, min/median/max.

    taskset -c 12-14 python3 bench/tool/gtfs_bench.py BUILD_DIR [ROUNDS]

Prints one JSON object on stdout; the feeds are made in a temporary folder."""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

build, rounds = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 15
here = os.path.dirname(os.path.abspath(__file__))
tool = os.path.join(build, "bin", "fareunit-tool")


def run(args):
    """Wall seconds and peak resident KiB of one process."""
    start = time.perf_counter()
    p = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) not in (0, 1):
        sys.exit(f"{args} failed")
    return wall, usage.ru_maxrss


def size_of(folder):
    return sum(os.path.getsize(os.path.join(folder, n)) for n in os.listdir(folder))


def spread(values):
    return {"min": min(values), "median": statistics.median(values), "max": max(values)}


with tempfile.TemporaryDirectory() as tmp:
    big, small = os.path.join(tmp, "big"), os.path.join(tmp, "small")
    # 960,000 stop_times and 230,000 fare rules; 700 stops, 20,000 stop_times, 64,000 rules.
    subprocess.run([sys.executable, os.path.join(here, "make_feed.py"), big, "36", "80", "334",
                    "2880"], check=True)
    subprocess.run([sys.executable, os.path.join(here, "make_feed.py"), small, "10", "81", "25",
                    "700"], check=True)
    reference = [sys.executable, os.path.join(here, "read_feed.py")]
    out = os.path.join(tmp, "out")
    measures = {
        "from_gtfs_one_route": ([tool, "route", "from-gtfs", big, "--route", "R001",
                                 "--direction", "0", "--number", "1", "-q", "-o", out], big),
        "gtfs_routes": ([tool, "gtfs", "routes", small], small),
        "from_gtfs_all": ([tool, "route", "from-gtfs", small, "--all", "-q", "-o", out], small),
    }
    result = {"load_average": os.getloadavg(), "rounds": rounds}
    for name, (command, feed) in measures.items():
        ratios, walls, refs, peaks, ref_peaks = [], [], [], [], []
        for _ in range(rounds):
            wall, peak = run(command)
            ref, ref_peak = run(reference + [feed])
            ratios.append(wall / ref)
            walls.append(wall)
            refs.append(ref)
            peaks.append(peak)
            ref_peaks.append(ref_peak)
        result[name] = {
            "feed_bytes": size_of(feed),
            "tool_s": spread(walls),
            "python_csv_s": spread(refs),
            "ratio": spread(ratios),
            "tool_peak_kib": max(peaks),
            "peak_to_feed": max(peaks) * 1024 / size_of(feed),
        }
    print(json.dumps(result, indent=2))
