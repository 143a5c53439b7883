#!/usr/bin/env bash
# The folder of the executable can be copied elsewhere and the simulator still starts from there:
# every library it needs resolves, and it keeps running until it is stopped. The sound libraries
# (the mixer library, SDL2, the MIDI library) are not linked to it: once both windows are painted
# the mixer library loads on a worker from the copy's own folder; the MIDI library, beside it,
# waits for the first MIDI file.
set -euo pipefail
bin_dir=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$bin_dir"/. "$copy"/
# A settings file left in the build folder by an earlier run would not be a first start.
rm -f "$copy"/*.in4 "$copy"/*.in4.bak
if ldd "$copy/fareunit" | grep -q 'not found'; then
  ldd "$copy/fareunit"
  exit 1
fi
[ -f "$copy/libFareUnitMixer.so" ] || { echo "the mixer library is not beside the executable"; exit 1; }
[ -f "$copy/libFareUnitMidi.so" ] || { echo "the MIDI library is not beside the executable"; exit 1; }
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$copy/fareunit" >/dev/null 2>&1 &
pid=$!
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
  status=0
  wait "$pid" || status=$?
  echo "fareunit ended by itself with status $status"
  exit 1
fi
mixer=$(grep -o '/[^ ]*libFareUnitMixer\.so' "/proc/$pid/maps" | sort -u || true)
midi=$(grep -o '/[^ ]*libFareUnitMidi\.so' "/proc/$pid/maps" | sort -u || true)
kill "$pid"
wait "$pid" 2>/dev/null || true
if ldd "$copy/fareunit" | grep -qE 'libFareUnitMixer|libFareUnitMidi|libSDL2|libfluidsynth'; then
  echo "the simulator is linked with the sound libraries"
  exit 1
fi
[ "$mixer" = "$copy/libFareUnitMixer.so" ] || {
  echo "the mixer library loaded after the first paint is not the copy's: '$mixer'"; exit 1; }
[ -z "$midi" ] || { echo "the MIDI library was loaded before any MIDI file: '$midi'"; exit 1; }
echo "relocated start: ok"
