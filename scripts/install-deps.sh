#!/usr/bin/env bash
# Installs the Debian packages the simulator needs.
#   install-deps.sh run      what building and running the simulator needs
#   install-deps.sh package  that and what making and checking its Debian package needs
#   install-deps.sh          that of run and everything the tests, checks, fuzzing and
#                            benchmarks need
# Idempotent: when everything is already installed it does nothing at all.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  # user interface, its Japanese translation and the Japanese faces of the dot display; Qt D-Bus
  # (the remote on the session bus and fareunit-tool's client of it) comes with qt6-base-dev
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
  # the scrolling stop name is copied on the X server (xcb, the library under Qt's X11 windows)
  libxcb1-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  # sound channels (mixed on SDL2), MIDI rendering and its soundfont
  libsdl2-dev libfluidsynth-dev timgm6mb-soundfont
  # Japanese speech
  # (MeCab and eSpeak NG are loaded at run time; without them the tape stays silent)
  libmecab-dev mecab-ipadic-utf8 libespeak-ng-dev espeak-ng-data
  # fareunit-tool reads GTFS-JP feeds, which are zip archives
  libzip-dev
  # a virtual screen for a machine without a desktop: `xvfb-run -a make run`
  xvfb xauth
)

test_packages=(
  # fuzzing (clang with libFuzzer) and the formatting check
  clang libclang-rt-14-dev clang-format
  # tests and benchmarks, and the merging of the benchmarks' JSON results
  libgtest-dev libgmock-dev googletest libbenchmark-dev jq
  # the start-up measurement's window watcher (maps, and the damage of the first paint)
  libx11-dev libxdamage-dev
  # tests that queue user input as the window system delivers it
  qt6-base-private-dev
  # the wave conversion's test holds it against SDL_mixer's own loader
  libsdl2-mixer-dev
  # real-window checks and screenshots; xdotool presses keys in a real window
  x11-utils x11-xserver-utils imagemagick openbox wmctrl xdotool
  # private session buses (the remote's tests, two simulators on one bus), the accessibility bus
  # and a client of it, for the test that drives the console through it
  dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  # fareunit-tool record writes videos through FFmpeg's libraries (43 packages, about 107 MB
  # installed, so not in the run set: without them record says so); ffmpeg and ffprobe read the
  # recordings back in the tests
  libavcodec-dev libavformat-dev libswscale-dev libswresample-dev libavutil-dev ffmpeg
)

# `make package` and `make install-test`: the manual page from the tool's --help, the package's
# dependencies and its check, and the fresh Debian 12 the package is installed into.
package_packages=(help2man dpkg-dev lintian debootstrap)

case "${1:-all}" in
  run) ;;
  package) packages+=("${package_packages[@]}") ;;
  *) packages+=("${test_packages[@]}") ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
