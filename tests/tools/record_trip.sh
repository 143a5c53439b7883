#!/usr/bin/env bash
# fareunit-tool record of a three-stop route, read back with FFmpeg's own tools: the MP4 holds
# 3 x hold x 48 frames at 48 a second and lasts 3 x hold seconds, its sound is heard where the
# step sound plays and silent before it; the lossless APNG's frames equal render at that stop
# and that time of the scroll; driven by the announcement tape, its speech is in the track.
# Skipped (77) when record was built without FFmpeg's libraries.
#   record_trip.sh BIN_FOLDER SOURCE_FOLDER
set -euo pipefail
bin=$1
src=$2
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tool=$bin/fareunit-tool
if ! command -v ffprobe >/dev/null; then echo "ffprobe is missing"; exit 77; fi
"$tool" settings init --examples "$src/examples" -o "$work/sample.in4"
# The middle stop's name is long enough to scroll behind "次は".
cat > "$work/route.csv" <<'CSV'
停留所名,整理券番号,データ列1
駅前,1,0
市民病院前北口バスのりば,2,170
終点,3,200,170
CSV
"$tool" route build "$work/route.csv" -o "$work/7.hy3"
if ! "$tool" record "$work/7.hy3" --hold 2 --settings "$work/sample.in4" -q -o "$work/trip.mp4" \
    2> "$work/err"; then
  if grep -q FFmpeg "$work/err"; then cat "$work/err"; exit 77; fi
  cat "$work/err"; exit 1
fi
status=0
fail() { echo "FAIL: $*"; status=1; }

probe() { ffprobe -v error -count_frames -select_streams "$1" -show_entries "$2" -of csv=p=0 "$3"; }
[ "$(probe v stream=nb_read_frames "$work/trip.mp4")" = 288 ] || fail "frames: $(probe v stream=nb_read_frames "$work/trip.mp4")"
[ "$(probe v stream=r_frame_rate "$work/trip.mp4")" = 48/1 ] || fail "rate: $(probe v stream=r_frame_rate "$work/trip.mp4")"
[ "$(probe v stream=duration "$work/trip.mp4")" = 6.000000 ] || fail "duration: $(probe v stream=duration "$work/trip.mp4")"
[ "$(probe a stream=codec_name "$work/trip.mp4")" = aac ] || fail "no AAC sound track"

# The loudest sample of a stretch of the sound track, in dB.
loudest() {
  ffmpeg -hide_banner -nostats -ss "$1" -t "$2" -i "$work/trip.mp4" -vn -af volumedetect -f null - 2>&1 |
    sed -n 's/.*max_volume: \(-\?[0-9.inf]*\) dB.*/\1/p'
}
before=$(loudest 0.5 1.4)
chime=$(loudest 2.0 0.5)
awk -v b="$before" -v c="$chime" 'BEGIN { exit !(c > -30 && (b == "-inf" || b < -80)) }' ||
  fail "sound: before the step $before dB, at the step $chime dB"

"$tool" record "$work/7.hy3" --hold 2 --settings "$work/sample.in4" -q -o "$work/trip.apng"
# Frame 96 is the arrival at stop 2, frame 96 + 60 its scroll 1.25 s later, frame 200 stop 3.
for case in "96 2 0" "156 2 1.25" "200 3 0.1666666"; do
  read -r frame stop after <<< "$case"
  ffmpeg -v error -y -i "$work/trip.apng" -vf "select=eq(n\,$frame)" -frames:v 1 "$work/frame.png"
  "$tool" render "$work/7.hy3" --stop "$stop" --after "$after" --settings "$work/sample.in4" \
      -o "$work/render.png"
  differing=$(compare -metric AE "$work/frame.png" "$work/render.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || fail "frame $frame: $differing pixels differ from render --stop $stop --after $after"
done
# Driven by route 12's announcement tape: its first entry is spoken at stop 1 (and moves
# nothing), the next two each step on, so three holds reach stop 3; the speech is heard from the
# start, where the data steps alone are silent.
"$tool" record "$src/examples/routes/12.hy3" --tape --to 3 --hold 2 --settings "$work/sample.in4" \
    -q -o "$work/tape.mp4"
[ "$(probe v stream=nb_read_frames "$work/tape.mp4")" = 288 ] ||
  fail "tape: frames: $(probe v stream=nb_read_frames "$work/tape.mp4")"
spoken=$(ffmpeg -hide_banner -nostats -ss 0.2 -t 1 -i "$work/tape.mp4" -vn -af volumedetect -f null - 2>&1 |
  sed -n 's/.*max_volume: \(-\?[0-9.inf]*\) dB.*/\1/p')
awk -v s="$spoken" 'BEGIN { exit !(s > -30) }' || fail "tape: no speech at stop 1 ($spoken dB)"

# The scroll moves: the frames at the stop's arrival and 1.25 s later differ.
"$tool" render "$work/7.hy3" --stop 2 --settings "$work/sample.in4" -o "$work/a.png"
"$tool" render "$work/7.hy3" --stop 2 --after 1.25 --settings "$work/sample.in4" -o "$work/b.png"
[ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)" != 0 ] ||
  fail "the stop name did not scroll"
exit $status
