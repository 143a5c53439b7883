#!/usr/bin/env bash
# Runs every benchmark of a build and merges what they measured into one JSON file.
#   run-benchmarks.sh [BUILD_DIR]      (default: build)
#
# - Every Google Benchmark program in BUILD_DIR/bench/ runs with its JSON written aside
#   (--benchmark_out, --benchmark_out_format=json); its table still goes to the terminal.
# - Every script bench/window/NAME.sh runs as `bash bench/window/NAME.sh BUILD_DIR`, for what only
#   a real window shows; it prints one JSON object on stdout, its diagnostics on stderr.
# - BUILD_DIR/bench/results.json then holds one member per program (its Google Benchmark JSON,
#   "context" and "benchmarks") and one per window script (its object), each under its name:
#   {"route_file_bench": {...}, "references": {...}}.
# - Then every performance target is printed with what the run measured and whether it is met
#   (scripts/bench-targets.sh).
#
# A program or script that fails, or prints no JSON object, is reported and left out; the others
# still run and are merged, and the run exits non-zero at the end.
set -uo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build}
bench_dir=$build_dir/bench
results=$bench_dir/results.json
if ! command -v jq >/dev/null; then
    echo "jq is not installed (scripts/install-deps.sh installs it)" >&2
    exit 2
fi
if [ ! -d "$bench_dir" ]; then
    echo "no benchmarks in $bench_dir: build with -DFAREUNIT_BENCH=ON first" >&2
    exit 2
fi

# The benchmark programs run headless unless the caller chose otherwise; the window scripts make
# their own virtual screen and must not inherit this.
bench_qpa=${QT_QPA_PLATFORM:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

parts=$(mktemp -d)
trap 'rm -rf "$parts"' EXIT
failed=()

# Keeps a part only when it is one JSON object; the name becomes its member in the results.
keep() {
    local name=$1 file=$2
    if jq -e 'type == "object"' "$file" >/dev/null 2>&1; then
        jq --arg name "$name" '{($name): .}' "$file" >"$parts/$name.member.json"
    else
        echo "$name gave no JSON object" >&2
        failed+=("$name")
    fi
}

for program in "$bench_dir"/*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    name=$(basename "$program")
    echo "== $name" >&2
    if QT_QPA_PLATFORM=$bench_qpa "$program" --benchmark_out="$parts/$name.json" --benchmark_out_format=json; then
        keep "$name" "$parts/$name.json"
    else
        echo "$name failed" >&2
        failed+=("$name")
    fi
done

for script in bench/window/*.sh; do
    [ -f "$script" ] || continue
    name=$(basename "$script" .sh)
    echo "== window/$name" >&2
    if bash "$script" "$build_dir" >"$parts/$name.json"; then
        keep "$name" "$parts/$name.json"
    else
        echo "window/$name failed" >&2
        failed+=("window/$name")
    fi
done

shopt -s nullglob
members=("$parts"/*.member.json)
if [ ${#members[@]} -eq 0 ]; then
    echo '{}' >"$results"
else
    jq -s 'add' "${members[@]}" >"$results"
fi
echo "results: $results" >&2
bash scripts/bench-targets.sh "$results" >&2 || true

if [ ${#failed[@]} -gt 0 ]; then
    echo "failed: ${failed[*]}" >&2
    exit 1
fi
