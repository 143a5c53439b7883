#!/usr/bin/env bash
# fareunit-tool render draws what the simulator's own window shows: the real executable runs
# on a virtual X server with a window manager, with the sample world's settings, route 12 is
# entered on its keypad and stepped, and the panel on the screen must come to equal, pixel for
# pixel, what render writes for stop 1 (the name without "次は") and then for stop 3 (with it).
# The screen is read again until it does (a busy machine is slow to start and to step), within
# a time limit. Only the window's cut corners (its rounded region) are left out. --scale must
# give whole pixels.
#   render_matches_window.sh BIN_FOLDER SOURCE_FOLDER
set -euo pipefail
bin=$1
src=$2
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$bin"/. "$work"/
rm -f "$work"/*.in4 "$work"/*.in4.bak
"$work/fareunit-tool" settings init --examples "$src/examples" -o "$work/fareunit.in4"
cp "$work/fareunit.in4" "$work/sample.in4"
route="$src/examples/routes/12.hy3"
for stop in 1 3; do
  "$work/fareunit-tool" render "$route" --stop $stop --settings "$work/sample.in4" \
      -o "$work/render$stop.png"
done

cat > "$work/session.sh" <<'SESSION'
set -u
work=$1
# The window's region cuts its four corners; the screen shows the desktop there.
masked() {
  convert "$1" -fill black -draw 'rectangle 0,0 2,2' -draw 'rectangle 542,0 544,2' \
      -draw 'rectangle 0,280 2,282' -draw 'rectangle 542,280 544,282' -alpha off "$2"
}
# Reads the panel (the screen's top left) until it equals the picture, for up to 30 seconds.
until_equal() {
  masked "$work/render$1.png" "$work/r.ppm"
  for _ in $(seq 100); do
    import -window root -crop 545x283+0+0 +repage "$work/window.png"
    masked "$work/window.png" "$work/w.ppm"
    differing=$(compare -metric AE "$work/w.ppm" "$work/r.ppm" null: 2>&1 || true)
    [ "$differing" = 0 ] && return 0
    sleep 0.3
  done
  echo "FAIL: stop $1: $differing pixels differ from the window"
  return 1
}
openbox >/dev/null 2>&1 &
sleep 1
# The real window on the virtual screen, whatever platform the tests run the rest on.
QT_QPA_PLATFORM=xcb "$work/fareunit" > "$work/fareunit.log" 2>&1 &
pid=$!
win=
for _ in $(seq 150); do
  win=$(xdotool search --name '集中操作盤' 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.2
done
if [ -z "$win" ]; then
  echo "FAIL: the control panel did not open on $DISPLAY"
  cat "$work/fareunit.log"
  xdotool search --name . getwindowname %@ 2>/dev/null | head
  kill $pid
  exit 1
fi
# The control panel away from the panel, which it would otherwise touch.
sleep 1
xdotool windowmove "$win" 600 400
sleep 1
status=0
# Keypad positions inside the control panel: 系統 1 2 区間 1, then リセット.
for xy in '107 56' '16 108' '45 108' '107 82' '16 108' '57 140'; do
  xdotool mousemove --window "$win" $xy click 1
  sleep 0.3
done
# The lamp test's three seconds, then the first stop.
sleep 3
until_equal 1 || status=1
for _ in 1 2; do
  xdotool mousemove --window "$win" 296 17 click 1
  sleep 0.5
done
until_equal 3 || status=1
kill $pid
exit $status
SESSION

status=0
xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/session.sh" "$work" || status=1

"$work/fareunit-tool" render "$route" --stop 3 --settings "$work/sample.in4" --scale 3 \
    -o "$work/scaled.png"
convert "$work/render3.png" -filter point -resize 300% "$work/expected.png"
differing=$(compare -metric AE "$work/scaled.png" "$work/expected.png" null: 2>&1 || true)
if [ "$differing" != 0 ]; then
  echo "FAIL: --scale 3: $differing pixels differ from the picture scaled by whole pixels"
  status=1
fi
exit $status
