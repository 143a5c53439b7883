#!/usr/bin/env bash
# A logout (SIGHUP) or a service manager (SIGTERM) ends the simulator as a confirmed close does:
# the settings file is written, and the process ends at once with status 0. Each run is a first
# start in a copy of the executable's folder, so the file can only come from the save.
set -euo pipefail
bin_dir=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$bin_dir"/. "$copy"/

# Whether the process still runs (an ended one waiting to be reaped does not).
running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  [[ $stat != *") Z "* ]]
}
# Whether the simulator catches both SIGHUP and SIGTERM, which it does once its start has ended.
# Until the shell's child has become the simulator, the signals it catches are the shell's.
catches_both() {
  local mask
  [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$copy/fareunit" ] || return 1
  mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (( (16#$mask & 16#4001) == 16#4001 ))
}

for signal in TERM HUP; do
  rm -f "$copy"/*.in4 "$copy"/*.in4.bak
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$copy/fareunit" >"$copy/run.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 400); do
    catches_both "$pid" && break
    running "$pid" || break
    sleep 0.05
  done
  catches_both "$pid" || { echo "SIG$signal: fareunit did not take the signals"; exit 1; }
  kill -s "$signal" "$pid" || { wait "$pid"; echo "SIG$signal: fareunit ended before the signal with status $?:"; cat "$copy/run.log"; exit 1; }
  # At once, which a loaded machine may stretch: ten seconds tell a hang.
  for _ in $(seq 1 200); do
    running "$pid" || break
    sleep 0.05
  done
  if running "$pid"; then
    kill -KILL "$pid" 2>/dev/null || true
    echo "SIG$signal: fareunit still ran ten seconds after the signal"
    exit 1
  fi
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "SIG$signal: fareunit ended with status $status"; exit 1; }
  size=$(stat -c %s "$copy/fareunit.in4" 2>/dev/null || echo 0)
  [ "$size" -ge 386 ] || { echo "SIG$signal: no settings file was saved"; exit 1; }
done
echo "termination signals save the settings: ok"
