#!/usr/bin/env bash
# One simulator per settings file, with real processes on a real X server and a session bus of
# their own (run inside atspi_session.sh). While one runs, the console steps by the keyboard
# (xdotool) and by fareunit-tool remote; a second start from the same folder ends with status 0
# within a few seconds and opens no second window, by whatever path it is started, and of two
# starts at once one runs; a start from another folder is a simulator of its own; a first one that
# does not answer is told in a message box. "--help" and "--version" answer on standard output
# without a display.
#   second_start.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin_dir=$1
source_dir=$2
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -CONT "$pid" 2>/dev/null || true; kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
export SDL_AUDIODRIVER=dummy
copy=$work/copy
mkdir "$copy"
cp -r "$bin_dir"/. "$copy"/
rm -f "$copy"/*.in4 "$copy"/*.in4.bak
tool=$copy/fareunit-tool
"$tool" settings init --examples "$source_dir/examples" -o "$copy/fareunit.in4"

# Without a display, as a terminal without a session would run it.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$copy/fareunit" --version)
[[ $version =~ ^fareunit\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$copy/fareunit" --help)
grep -q "^使い方: fareunit" <<<"$help" || fail "--help printed: $help"
grep -qF "$copy/fareunit.in4" <<<"$help" || fail "--help does not tell the settings file: $help"

# waits_for WHAT COMMAND...: runs the command until it succeeds, for at most 20 s.
waits_for() {
    local what=$1
    shift
    for _ in $(seq 1 200); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "waited 20 s for $what"
}
windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
field() { "$tool" remote --settings "$copy/fareunit.in4" status | sed -n "s/^$1: //p"; }

(cd "$copy" && exec ./fareunit) >"$work/first.log" 2>&1 &
first=$!
pids+=("$first")
waits_for "the first simulator on the bus" "$tool" remote status
waits_for "the console's window" test "$(windows '^集中操作盤$')" -eq 1

# The keyboard and the remote step the panel.
"$tool" remote load 12 || fail "remote load 12"
[ "$(field StopIndex)" = 1 ] || fail "the load did not start at the first stop"
console=$(xdotool search --onlyvisible --name '^集中操作盤$' | head -1)
xdotool key --window "$console" Right
waits_for "the Right key's step" test "$(field StopIndex)" = 2
"$tool" remote step.next || fail "remote step.next"
[ "$(field StopIndex)" = 3 ] || fail "remote step.next did not step"
[ -n "$(field StopName)" ] || fail "remote status tells no stop name"
[[ $(field Fares) =~ ^[0-9] ]] || fail "remote status tells no fare: $(field Fares)"

# A second start from the same folder, by a relative and by an absolute path.
for start in ./fareunit "$copy/fareunit"; do
    begin=$SECONDS
    status=0
    (cd "$copy" && timeout 15 "$start" --ignored-argument) >"$work/second.log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "the second start ($start) ended with status $status: $(cat "$work/second.log")"
    ((SECONDS - begin <= 5)) || fail "the second start took $((SECONDS - begin)) s"
    kill -0 "$first" 2>/dev/null || fail "the first simulator ended on the second start"
    [ "$(windows '^集中操作盤$')" -eq 1 ] || fail "a second console window opened"
    [ "$(windows '^トワリム - 型番:fareunit$')" -eq 1 ] || fail "a second panel window opened"
done
[ "$(field StopIndex)" = 3 ] || fail "the first simulator lost its stop"

# A first simulator that does not answer: the second says so in a box and ends with status 1.
kill -STOP "$first"
(cd "$copy" && exec timeout 30 ./fareunit) >"$work/stuck.log" 2>&1 &
stuck=$!
pids+=("$stuck")
# The box (titled by the program's name) is answered as it shows: Return, with the box focused.
press_ok() {
    local box
    box=$(xdotool search --onlyvisible --name '^fareunit$' | tail -1)
    [ -n "$box" ] && xdotool windowfocus "$box" && xdotool key Return
}
waits_for "the box about the silent simulator, answered" press_ok
status=0
wait "$stuck" || status=$?
[ "$status" -eq 1 ] || fail "the start beside a silent simulator ended with status $status"
kill -CONT "$first"

# Another folder is another settings file, and so another simulator; the tool then asks which.
other=$work/other
cp -r "$copy"/. "$other"/
(cd "$other" && exec ./fareunit) >"$work/other.log" 2>&1 &
pids+=("$!")
waits_for "the other folder's simulator" "$tool" remote --settings "$other/fareunit.in4" status
status=0
"$tool" remote status >/dev/null 2>"$work/which.log" || status=$?
[ "$status" -eq 2 ] && grep -q "シミュレーターが 2 つ起動しています" "$work/which.log" ||
    fail "with two simulators the tool said ($status): $(cat "$work/which.log")"
kill "$!"

# Two starts at once over a third folder: one runs, the other ends with status 0.
third=$work/third
cp -r "$copy"/. "$third"/
(cd "$third" && exec ./fareunit) >/dev/null 2>&1 &
a=$!
(cd "$third" && exec ./fareunit) >/dev/null 2>&1 &
b=$!
pids+=("$a" "$b")
waits_for "the third folder's simulator" "$tool" remote --settings "$third/fareunit.in4" status
sleep 1
if kill -0 "$a" 2>/dev/null; then running=$a ended=$b; else running=$b ended=$a; fi
kill -0 "$running" 2>/dev/null || fail "neither of two starts at once kept running"
kill -0 "$ended" 2>/dev/null && fail "both of two starts at once keep running"
status=0
wait "$ended" || status=$?
[ "$status" -eq 0 ] || fail "the later of two starts at once ended with status $status"
echo "second start: ok"
