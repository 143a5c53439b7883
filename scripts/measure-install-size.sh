#!/usr/bin/env bash
# Measures the disk space the Debian packages of `make run` and then of `make test` take on a fresh
# Debian 12: debootstraps a minimal bookworm into FOLDER (or reuses one made before), brings it up
# to date, and installs the two package sets of scripts/install-deps.sh into it one after the other
# as that script does, printing apt's own figure for each. Needs root and debootstrap.
#   scripts/measure-install-size.sh FOLDER
# FOLDER is left behind; remove it with rm -rf when done.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
root=$(realpath -m "${1:?usage: measure-install-size.sh FOLDER}")
mirror=http://deb.debian.org/debian

if [ ! -e "$root/etc/debian_version" ]; then
    debootstrap --variant=minbase bookworm "$root" "$mirror" >/dev/null
fi
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"
mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT

in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C "$@"; }
in_root apt-get update >/dev/null
in_root apt-get -y upgrade >/dev/null

# The two package lists, read from the installer itself so that they never drift apart.
eval "$(sed -n '/^packages=(/,/^)/p; /^test_packages=(/,/^)/p' "$here/scripts/install-deps.sh")"

install_set() {
    local name=$1
    shift
    local log
    log=$(in_root apt-get install -y --no-install-recommends "$@")
    echo "$name: $(grep -E 'newly installed' <<<"$log")"
    echo "$name: $(grep -E '^Need to get' <<<"$log")"
    echo "$name: $(grep -E '^After this operation' <<<"$log")"
}

# What the system takes on disk, without the downloaded packages apt keeps in its cache.
on_disk() { in_root apt-get clean && echo "$1: $(du -sxm "$root" | cut -f1) MB on disk"; }

on_disk "fresh system"
install_set run "${packages[@]}"
on_disk "after run"
install_set test "${test_packages[@]}"
on_disk "after test"
