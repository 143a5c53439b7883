#!/usr/bin/env bash
# Installs the Debian package in a fresh Debian 12 and starts it there as a user would: makes a
# minimal bookworm in FOLDER with debootstrap (or reuses one made before, the package purged
# first), lets apt install the package with what it depends on and nothing it only recommends,
# and then, as a new user "rider" with an empty home, runs the desktop entry's Exec line on a
# virtual screen with a window manager and an accessibility bus (scripts/installed_start.py):
# both windows show, route 12 loads from the user's copy of the sample world, and "はい" ends
# the simulator, which keeps its settings in ~/.config/fareunit/. Needs root, debootstrap and the
# package mirror; `make install-test` runs it.
#   scripts/install-test.sh PACKAGE.deb FOLDER
# FOLDER is left behind; remove it with rm -rf when done.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
deb=$(realpath "${1:?usage: install-test.sh PACKAGE.deb FOLDER}")
source "$here/scripts/fresh-root.sh"
fresh_root "${2:?usage: install-test.sh PACKAGE.deb FOLDER}"
in_root apt-get update >/dev/null
in_root apt-get -y upgrade >/dev/null
in_root apt-get -y purge fareunit >/dev/null 2>&1 || true

cp "$deb" "$root/tmp/"
log=$(in_root apt-get install -y --no-install-recommends "/tmp/$(basename "$deb")")
echo "install: $(grep -E 'newly installed' <<<"$log")"
echo "install: $(grep -E '^After this operation' <<<"$log")"

# What the check itself needs: the virtual screen, a window manager, the accessibility bus and
# its Python client, the screenshot.
in_root apt-get install -y --no-install-recommends xvfb xauth openbox wmctrl x11-utils \
    imagemagick dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 >/dev/null

check=$root/opt/install-check
rm -rf "$check"
mkdir -p "$check"
cp "$here/tests/app/atspi_session.sh" "$here/tests/app/atspi_driver.py" \
    "$here/scripts/installed_start.py" "$check/"
in_root userdel -r rider >/dev/null 2>&1 || true
in_root useradd --create-home --shell /bin/bash rider
shots=$root/home/rider/shots
status=0
mkdir -p "$shots"
# The user's numbers, as the new system gave them (the host may not know the name).
user=$(in_root id -u rider):$(in_root id -g rider)
chown "$user" "$shots"
chroot --userspec="$user" "$root" env -i HOME=/home/rider USER=rider LOGNAME=rider \
    PATH=/usr/local/bin:/usr/bin:/bin LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy \
    FAREUNIT_E2E_SHOTS=/home/rider/shots /bin/sh -c 'cd && exec /opt/install-check/atspi_session.sh \
    --window-manager /usr/bin/python3 /opt/install-check/installed_start.py' || status=$?
ls "$shots"/*.png 2>/dev/null | sed 's/^/screenshot: /' || true
exit $status
