#!/usr/bin/env bash
# Takes the pictures of the user guide, docs/images/guide-*.png, from the simulator under a virtual
# X server, as a new user sees it: a copy of build/bin/ with the sample settings that `make run`
# writes (fareunit-tool settings init --examples), started in examples/routes.
#   scripts/guide-screenshots.sh [BIN_FOLDER]
# Needs xvfb-run, openbox, xdotool and ImageMagick (the test set of scripts/install-deps.sh).
set -euo pipefail
# Japanese file names and window titles need a UTF-8 locale, whatever the caller has.
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")/.." && pwd)
out=$here/docs/images

# The arrows and notes drawn onto the pictures use the Gothic face the simulator uses.
font=/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf

# Inside the virtual screen: start the simulator, work the console as a user does, and save each
# window on its own.
if [ "${1:-}" = --inside ]; then
    exe=$2
    shot=$3
    openbox >/dev/null 2>&1 &
    sleep 1
    "$exe" 2> >(grep -v -e QStandardPaths >&2) &
    pid=$!
    sleep 3
    console=$(xdotool search --onlyvisible --name '^集中操作盤$' | head -1)
    panel=$(xdotool search --onlyvisible --name '型番:' | head -1)
    # Clicks at points of the console's client area, in its pixels.
    click() { xdotool mousemove --window "$console" "$1" "$2" click 1; sleep "${3:-0.4}"; }
    save() { import -window "$1" "$shot/$2.png"; }

    save root windows
    save "$console" console
    # The keypad's frame below "リセット", away from every key.
    xdotool mousemove --window "$console" 72 163 click --repeat 2 --delay 80 1
    sleep 0.6
    save "$console" digit-lists
    # The lists' frame, on its caption "系　統" above the lists.
    xdotool mousemove --window "$console" 49 22 click --repeat 2 --delay 80 1
    sleep 0.6
    # 系統 1 2 区間 1, then リセット and the lamp test.
    for xy in '107 56' '16 108' '45 108' '107 82' '16 108'; do click $xy; done
    save "$console" typed
    click 57 140 4.5
    save "$panel" route-12
    # データ送り
    click 296 17 2
    save "$panel" step
    # The backlight: ON1, ON2, then OFF again.
    click 272 56 1
    save "$panel" on1
    click 308 56 1
    save "$panel" on2
    click 236 56 1
    # The ticket preview: ">>" at the console's right edge.
    click 343 90 1.5
    save "$console" preview
    click 343 90 1
    # The options dialog, on its page "パネルと整理券番号表示".
    click 306 142 2
    options=$(xdotool search --onlyvisible --name '^オプション$' | head -1)
    xdotool mousemove --window "$options" 47 87 click 1
    sleep 1
    save "$options" options-panel
    kill "$pid"
    exit 0
fi

bin=$(realpath "${1:-$here/build/bin}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/shots"
cp -a "$bin/fareunit" "$bin/fareunit-tool" "$bin"/libVelkP4Res.so* "$work/bin/"
"$work/bin/fareunit-tool" settings init --examples "$here/examples" -o "$work/bin/fareunit.in4"

cd "$here/examples/routes"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x600x24" \
    bash "$here/scripts/guide-screenshots.sh" --inside "$work/bin/fareunit" "$work/shots"

s=$work/shots
# The screen at the first start, cut to the two windows.
convert "$s/windows.png" -crop 548x480+0+0 +repage "$out/guide-windows.png"
# Where to double-click: a box round the keypad's frame and an arrow at its bottom band.
convert "$s/console.png" -background black -gravity south -splice 0x30 -gravity northwest \
    -fill none -stroke '#ff2020' -strokewidth 2 -draw 'rectangle 4,2 140,171' \
    -draw 'line 72,163 96,188' -draw 'circle 72,163 76,167' \
    -font "$font" -pointsize 14 -fill '#ff4040' -stroke none \
    -annotate +100+182 'ここ（枠の縁）をダブルクリック' "$out/guide-double-click.png"
# And where to double-click to bring the keypad back: the caption "系　統" above the lists.
convert "$s/digit-lists.png" -fill none -stroke '#ff2020' -strokewidth 2 \
    -draw 'rectangle 4,2 140,171' -draw 'ellipse 49,20 24,9 0,360' "$out/guide-digit-lists.png"
for name in typed preview; do cp "$s/$name.png" "$out/guide-$name.png"; done
for name in route-12 step on1 on2; do cp "$s/$name.png" "$out/guide-panel-$name.png"; done
cp "$s/options-panel.png" "$out/guide-options-panel.png"
ls -l "$out"/guide-*.png
