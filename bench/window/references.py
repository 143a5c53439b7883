"""The measuring half of references.sh, run on its virtual screen (see there)."""
import argparse
import glob
import json
import os
import statistics
import subprocess
import sys
import time

p = argparse.ArgumentParser()
for name in ("bin", "window", "routes", "panel-title", "console-title"):
    p.add_argument("--" + name, required=True)
p.add_argument("--rounds", type=int, default=15)
p.add_argument("--settle", type=int, default=1500)
p.add_argument("--only", default="startup,tool,sound,scroll",
               help="the measures to run, of startup, tool, sound and scroll")
a = p.parse_args()
ONLY = set(a.only.split(","))
W = a.window
CYCLE_S = (432 + 9 * 54) / 48 + 1.5  # one pass of the nine-cell name and its pause


def log(*what):
    print(*what, file=sys.stderr, flush=True)


def load():
    return float(open("/proc/loadavg").read().split()[0])


def spread(values):
    return {"min": round(min(values), 3), "median": round(statistics.median(values), 3),
            "max": round(max(values), 3)}


def cpu_ns(pid):
    total = 0
    for f in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            total += int(open(f).read().split()[0])
        except (OSError, ValueError):
            pass
    return total


def stop(proc):
    proc.terminate()
    try:
        proc.wait(5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
for _ in range(100):
    if b"window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                      capture_output=True).stdout:
        break
    time.sleep(0.05)
load_start = load()
out = {"rounds": a.rounds, "load_start": load_start}


def watch(titles, program, cwd=None):
    line = subprocess.run([f"{W}/map_watch", "--paint", "--settle", str(a.settle), *titles, "--",
                           *program], capture_output=True, text=True, cwd=cwd, check=True).stdout
    ms, rss, _libs, paint = line.split()
    return float(ms), float(paint), int(rss) / 1024


# Start-up and memory.
sim_runs, ref_runs = [], []
for r in range(a.rounds if "startup" in ONLY else 0):
    order = [("sim", ([a.panel_title, a.console_title], [f"{a.bin}/fareunit"], a.routes)),
             ("ref", (["same ui panel", "same ui console"], [f"{W}/same_ui"], None))]
    if r % 2:
        order.reverse()
    got = {}
    for name, (titles, program, cwd) in order:
        got[name] = watch(titles, program, cwd)
    sim_runs.append(got["sim"])
    ref_runs.append(got["ref"])
    log(f"round {r + 1} start-up (map ms, paint ms, MB): simulator {got['sim']} same_ui "
        f"{got['ref']} load {load()}")
for key, field in (("map", 0), ("paint", 1), ("rss", 2)) if sim_runs else ():
    out[f"startup_{key}"] = {
        "simulator": round(statistics.median(s[field] for s in sim_runs), 2),
        "same_ui": round(statistics.median(s[field] for s in ref_runs), 2),
        "ratio": spread([s[field] / f[field] for s, f in zip(sim_runs, ref_runs)])}

# fareunit-tool --help against its Qt Core reference.
def exec_ms(program):
    return float(subprocess.run([f"{W}/exec_time", *program], capture_output=True, text=True,
                                check=True).stdout)


if "tool" in ONLY:
    tool, ref = [], []
    for r in range(a.rounds):
        pair = [("tool", [f"{a.bin}/fareunit-tool", "--help"]),
                ("ref", [f"{W}/tool_help", "--help"])]
        if r % 2:
            pair.reverse()
        got = {name: exec_ms(program) for name, program in pair}
        tool.append(got["tool"])
        ref.append(got["ref"])
    log(f"tool --help ms: {[round(t, 2) for t in tool]} reference {[round(t, 2) for t in ref]}")
    out["tool_help"] = {"tool_ms": round(statistics.median(tool), 2),
                        "reference_ms": round(statistics.median(ref), 2),
                        "ratio": spread([t / f for t, f in zip(tool, ref)])}

# The first sound, each in a fresh process.
if "sound" in ONLY:
    first, unloaded = [], []
    for r in range(a.rounds):
        for runs, extra in ((first, []), (unloaded, ["--no-preload"])):
            line = subprocess.run([f"{W}/first_sound", f"{a.bin}/libFareUnitMixer.so", *extra],
                                  capture_output=True, text=True, check=True).stdout
            runs.append(float(line.split()[0]))
    log(f"first sound ms: {first}; with the library loaded at the play: {unloaded}")
    out["first_sound_ms"] = spread(first)
    out["first_sound_ms_loaded_at_play"] = spread(unloaded)

# Scrolling: the three side by side, one cycle of the motion a round.
if "scroll" in ONLY:
    sim = subprocess.Popen([f"{a.bin}/fareunit"], cwd=a.routes, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    console = ""
    for _ in range(40):
        time.sleep(0.25)
        console = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", a.console_title],
                                 capture_output=True, text=True).stdout.split()
        if console:
            break
    time.sleep(1.5)
    # The keypad: 系統 3 5, 区間 1, then リセット; the lamp test takes three seconds.
    for x, y in ((107, 56), (74, 108), (45, 82), (107, 82), (16, 108), (57, 140)):
        subprocess.run(["xdotool", "mousemove", "--window", console[0], str(x), str(y),
                        "click", "1"])
        time.sleep(0.3)
    refs = {"x11_scroll": subprocess.Popen([f"{W}/x11_scroll"]),
            "timer_scroll": subprocess.Popen([f"{W}/timer_scroll"], stderr=subprocess.DEVNULL)}
    time.sleep(5)
    procs = {"simulator": sim, **refs}
    rows = []
    for r in range(a.rounds):
        before = {n: cpu_ns(q.pid) for n, q in procs.items()}
        t0 = time.monotonic()
        time.sleep(CYCLE_S)
        seconds = time.monotonic() - t0
        row = {n: 100 * (cpu_ns(q.pid) - before[n]) / 1e9 / seconds for n, q in procs.items()}
        rows.append(row)
        log(f"round {r + 1} scrolling % of a core: " +
            " ".join(f"{n} {v:.3f}" for n, v in row.items()) + f" load {load()}")
    for q in procs.values():
        stop(q)
    out["scroll_cpu_percent"] = {n: round(statistics.median(row[n] for row in rows), 3)
                                 for n in procs}
    out["scroll_ratio_x11"] = spread([row["simulator"] / row["x11_scroll"] for row in rows])
    out["scroll_ratio_timer"] = spread([row["simulator"] / row["timer_scroll"] for row in rows])
    out["scroll_simulator_percent"] = spread([row["simulator"] for row in rows])
out["load_end"] = load()
stop(wm)
print(json.dumps(out))
