#!/usr/bin/env bash
# fareunit-tool render draws what the simulator's own window shows: the real executable runs
# on a virtual X server with a window manager, with the sample world's settings, route 12 is
# entered on its keypad and stepped, and a screenshot of the panel at stop 1 (the name without
# "次は") and at stop 3 (with it) must equal, pixel for pixel, what render writes for the same
# stop and settings. Only the window's cut corners (its rounded region) are left out. --scale
# must give whole pixels.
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

xvfb-run -a -s "-screen 0 1280x800x24" bash -c "
  openbox >/dev/null 2>&1 &
  sleep 1
  QT_QPA_PLATFORM=xcb '$work/fareunit' >/dev/null 2>&1 & pid=\$!
  for _ in \$(seq 50); do
    win=\$(xdotool search --name '集中操作盤' 2>/dev/null | head -1) && [ -n \"\$win\" ] && break
    sleep 0.2
  done
  # The control panel away from the panel, which it would otherwise touch.
  xdotool windowmove \$win 600 400
  sleep 1
  # Keypad positions inside the control panel: 系統 1 2 区間 1, then リセット.
  for xy in '107 56' '16 108' '45 108' '107 82' '16 108' '57 140'; do
    xdotool mousemove --window \$win \$xy click 1
    sleep 0.3
  done
  # The lamp test's three seconds, then the first stop.
  sleep 4.5
  import -window root -crop 545x283+0+0 +repage '$work/window1.png'
  for _ in 1 2; do
    xdotool mousemove --window \$win 296 17 click 1
    sleep 1
  done
  sleep 1
  import -window root -crop 545x283+0+0 +repage '$work/window3.png'
  kill \$pid
"

status=0
for stop in 1 3; do
  "$work/fareunit-tool" render "$route" --stop $stop --settings "$work/sample.in4" \
      -o "$work/render$stop.png"
  # The window's region cuts its four corners; the screen shows the desktop there.
  corners=(-fill black -draw 'rectangle 0,0 2,2' -draw 'rectangle 542,0 544,2'
           -draw 'rectangle 0,280 2,282' -draw 'rectangle 542,280 544,282')
  convert "$work/window$stop.png" "${corners[@]}" -alpha off "$work/w.ppm"
  convert "$work/render$stop.png" "${corners[@]}" -alpha off "$work/r.ppm"
  differing=$(compare -metric AE "$work/w.ppm" "$work/r.ppm" null: 2>&1 || true)
  if [ "$differing" != 0 ]; then
    echo "FAIL: stop $stop: $differing pixels differ from the window"
    cp "$work/window$stop.png" "$work/render$stop.png" "${TMPDIR:-/tmp}/" 2>/dev/null || true
    status=1
  fi
done
# --scale 3: every pixel three by three, nothing blurred.
"$work/fareunit-tool" render "$route" --stop 3 --settings "$work/sample.in4" --scale 3 \
    -o "$work/scaled.png"
convert "$work/render3.png" -filter point -resize 300% "$work/expected.png"
differing=$(compare -metric AE "$work/scaled.png" "$work/expected.png" null: 2>&1 || true)
if [ "$differing" != 0 ]; then
  echo "FAIL: --scale 3: $differing pixels differ from the picture scaled by whole pixels"
  status=1
fi
exit $status
