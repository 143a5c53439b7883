#!/usr/bin/env bash
# Without a screen, or with a DISPLAY whose X server does not answer, the simulator says so in one
# line and ends with status 1 at once, instead of Qt's abort.
#   no_screen.sh BIN_DIR
set -u
exe=$1/fareunit
fail=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
check() {
  local what=$1 expected=$2; shift 2
  local err status
  err=$(cd "$work" && timeout 10 env "$@" "$exe" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 1 ] || [ "$err" != "$expected" ]; then
    echo "FAIL $what: status $status, said: $err"
    fail=1
  fi
}
check "no display" \
  "fareunit: 画面がありません。デスクトップのセッションで起動するか、仮想画面の中で起動してください (例: xvfb-run -a make run)。" \
  -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
check "a display nobody serves" \
  "fareunit: 画面 :4242 に接続できません。X サーバーが動いているか、DISPLAY が正しいかを確かめてください。" \
  -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4242
# A socket left behind by an X server that ended: it is there but takes no connection.
stale=/tmp/.X11-unix/X4243
if mkdir -p /tmp/.X11-unix 2>/dev/null && [ ! -e "$stale" ] &&
  python3 -c 'import socket, sys; s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.close()' "$stale"; then
  check "a socket its server left behind" \
    "fareunit: 画面 :4243 に接続できません。X サーバーが動いているか、DISPLAY が正しいかを確かめてください。" \
    -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4243
  rm -f "$stale"
fi
[ $fail -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $fail
