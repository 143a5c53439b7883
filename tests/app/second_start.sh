#!/usr/bin/env bash
# One simulator per settings file. A second start of a copy of the program's folder, while the
# first runs, ends with status 0 within a few seconds and leaves the first running alone; a start
# from another copy is a simulator of its own, and of two starts at once one runs. "--help" and "--version" answer on standard output
# without a display and write no settings file.
set -euo pipefail
bin_dir=$1
copy=$(mktemp -d)
other=$(mktemp -d)
third=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$copy" "$other" "$third"
}
trap cleanup EXIT
cp -r "$bin_dir"/. "$copy"/
rm -f "$copy"/*.in4 "$copy"/*.in4.bak
cp -r "$copy"/. "$other"/
fail() { echo "FAIL: $*"; exit 1; }

# Without a display, as a terminal without a session would run it.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$copy/fareunit" --version)
[[ $version =~ ^fareunit\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$copy/fareunit" --help)
grep -q "^使い方: fareunit" <<<"$help" || fail "--help printed: $help"
grep -qF "$copy/fareunit.in4" <<<"$help" || fail "--help does not tell the settings file: $help"
ls "$copy"/*.in4 2>/dev/null && fail "--help or --version wrote a settings file"

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
"$copy/fareunit" >/dev/null 2>&1 &
first=$!
pids+=("$first")
# The first listens once its socket, named by the settings file and the user, is in the temporary
# folder; its windows come a little later.
name=fareunit-$(printf '%s\n%s' "$(realpath "$copy")/fareunit.in4" "$(id -u)" | sha256sum | cut -c1-32)
socket=${TMPDIR:-/tmp}/$name
for _ in $(seq 1 100); do
    kill -0 "$first" 2>/dev/null || fail "the first simulator ended by itself"
    [ -S "$socket" ] && break
    sleep 0.1
done
[ -S "$socket" ] || fail "the first simulator does not listen on $socket"
sleep 2

start=$SECONDS
status=0
timeout 10 "$copy/fareunit" --settings ignored >/dev/null 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
((SECONDS - start <= 5)) || fail "the second start took $((SECONDS - start)) s"
kill -0 "$first" 2>/dev/null || fail "the first simulator ended on the second start"
[ "$(pgrep -cxf "$copy/fareunit" || true)" -eq 1 ] || fail "more than one simulator runs: $(pgrep -af "$copy/fareunit")"

# Two starts at once over a third folder: one runs, the other ends with status 0.
cp -r "$copy"/. "$third"/
rm -f "$third"/*.in4 "$third"/*.in4.bak
"$third/fareunit" >/dev/null 2>&1 &
a=$!
"$third/fareunit" >/dev/null 2>&1 &
b=$!
pids+=("$a" "$b")
for _ in $(seq 1 100); do
    kill -0 "$a" 2>/dev/null && kill -0 "$b" 2>/dev/null || break
    sleep 0.1
done
sleep 1
if kill -0 "$a" 2>/dev/null; then running=$a ended=$b; else running=$b ended=$a; fi
kill -0 "$running" 2>/dev/null || fail "neither of two starts at once kept running"
kill -0 "$ended" 2>/dev/null && fail "both of two starts at once keep running"
status=0
wait "$ended" || status=$?
[ "$status" -eq 0 ] || fail "the later of two starts at once ended with status $status"
kill "$running"

# Another folder is another settings file, and so another simulator.
"$other/fareunit" >/dev/null 2>&1 &
pids+=("$!")
sleep 2
kill -0 "$!" 2>/dev/null || fail "a simulator of another folder did not keep running"
echo "second start: ok"
