#!/usr/bin/env bash
# A new user's first session with the sample world, driven from outside like a person at the
# screen: the real executable on a virtual screen with a window manager, a settings file made by
# fareunit-tool settings init, keys and clicks by xdotool, screenshots read by ImageMagick.
# Route 12 is loaded and stepped twice, the display cleared and restored, the options dialog
# opened and confirmed, and the console closed with "はい"; the settings file is written at exit
# and the process ends with status 0 (in a sanitizer build: after a leak check that found none).
#   sample_world_e2e.sh BIN_FOLDER SOURCE_FOLDER
set -euo pipefail
bin=$1
src=$2
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$bin"/. "$work"/
rm -f "$work"/*.in4 "$work"/*.in4.bak
"$work/fareunit-tool" settings init --examples "$src/examples" -o "$work/fareunit.in4"
# Dated in the past, to tell it from the file written at exit.
touch -d '2001-01-01' "$work/fareunit.in4"

cat >"$work/drive.sh" <<'DRIVE'
set -u
work=$1
shot() { import -window root "$work/$1.png"; }
# The share of the pixels of one colour in a rectangle of a screenshot, in per mille.
share() {
    convert "$work/$1.png" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
        -format '%[fx:int(mean*1000)]' info:
}
waitfor() {
    local w=""
    for _ in $(seq 1 40); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$w" ] && break
        sleep 0.25
    done
    echo "$w"
}
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.4
}
fail() { echo "FAIL: $*" >&2; status=1; }
status=0

openbox >/dev/null 2>&1 &
sleep 1
"$work/fareunit" >"$work/fareunit.log" 2>&1 &
pid=$!
ctl=$(waitfor '集中操作盤')
[ -n "$ctl" ] || { echo "FAIL: the control panel did not open" >&2; kill $pid; exit 1; }
sleep 1.5

# The lit segments (0x0072D2F8) in the cells, the name's dots (0x0000FFFF) in the dot line.
cells=497x135+33+120
dots=430x55+82+20
lit='#F8D272'
dot='#FFFF00'

# 系統 1 2, 区間 1, リセット; the route load lamp-tests the cells for 3 seconds.
for xy in '116 58' '26 112' '55 112' '116 86' '26 112' '70 141'; do click "$ctl" $xy; done
sleep 4.5
# At the first stop nobody holds a ticket yet: its name shows, every fare cell is blank.
shot loaded
[ "$(share loaded $dots $dot)" -gt 0 ] || fail "no dots on the stop-name line after the load"
[ "$(share loaded $cells $lit)" -eq 0 ] || fail "a fare cell lit at the first stop"
# Two steps forward (データ送り): at the third stop tickets 1 and 2 pay 200 and 170 yen.
click "$ctl" 283 18
sleep 1
click "$ctl" 283 18
sleep 1.5
shot stepped
[ "$(share stepped $cells $lit)" -gt 0 ] || fail "no lit fare cell after two steps"
[ "$(share stepped $dots $dot)" -gt 0 ] || fail "no dots on the stop-name line after two steps"

# 表示消去 blanks the panel; a second click brings it back.
click "$ctl" 175 54
sleep 1
shot cleared
[ "$(share cleared $cells $lit)" -eq 0 ] || fail "fare cells still lit after 表示消去"
[ "$(share cleared $dots $dot)" -eq 0 ] || fail "stop name still shown after 表示消去"
click "$ctl" 175 54
sleep 1.5
shot restored
[ "$(share restored $cells $lit)" -gt 0 ] || fail "no lit fare cell after the second 表示消去"

# 設定... opens the options dialog; its OK button closes it.
click "$ctl" 304 141
dlg=$(waitfor 'オプション')
sleep 1
shot options
if [ -z "$dlg" ] || [ "$dlg" = "$ctl" ]; then
    fail "the options dialog did not open"
else
    # OK sits in the dialog's bottom right-hand corner.
    eval "$(xdotool getwindowgeometry --shell "$dlg")"
    click "$dlg" $((WIDTH - 60)) $((HEIGHT - 18))
    sleep 1
    xdotool search --onlyvisible --name 'オプション' | grep -qx "$dlg" && fail "OK did not close the options dialog"
fi
shot after-options
[ "$(share after-options $cells $lit)" -gt 0 ] || fail "no lit fare cell after the options dialog"

# Closing the console asks whether to quit; Return answers はい.
wmctrl -c '集中操作盤'
box=$(waitfor '終了確認')
[ -n "$box" ] || fail "closing the control panel asked nothing"
sleep 0.5
xdotool key Return
# A sanitizer build looks for leaks before it ends, which takes a few seconds.
for _ in $(seq 1 80); do kill -0 $pid 2>/dev/null || break; sleep 0.25; done
if kill -0 $pid 2>/dev/null; then
    fail "the simulator still runs after はい"
    kill $pid
else
    wait $pid
    rc=$?
    if [ $rc -ne 0 ]; then
        fail "the simulator ended with status $rc after はい"
        cat "$work/fareunit.log" >&2
    fi
fi
exit $status
DRIVE

status=0
xvfb-run -a -s "-screen 0 1024x600x24" bash "$work/drive.sh" "$work" || status=$?
if [ -n "${FAREUNIT_E2E_SHOTS:-}" ]; then cp "$work"/*.png "$FAREUNIT_E2E_SHOTS"/; fi
if [ ! -f "$work/fareunit.in4" ] || [ "$(stat -c %Y "$work/fareunit.in4")" -lt 1000000000 ]; then
    echo "FAIL: the settings file was not written at exit" >&2
    status=1
fi
# The file opens with the fare data folder: its length, then the text.
routes="$src/examples/routes"
length=$(printf %s "$routes" | wc -c)
if [ "$(head -c $((2 + length)) "$work/fareunit.in4" | tail -c +3)" != "$routes" ]; then
    echo "FAIL: the settings file does not start with the folder texts" >&2
    status=1
fi
exit $status
