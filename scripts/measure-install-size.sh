#!/usr/bin/env bash
# Measures the disk space the Debian packages of `make run` and then of `make test` take on a fresh
# Debian 12: debootstraps a minimal bookworm into FOLDER (or reuses one made before), brings it up
# to date, and installs the two package sets of scripts/install-deps.sh into it one after the other
# as that script does, printing apt's own figure for each. Needs root and debootstrap.
#   scripts/measure-install-size.sh FOLDER
# FOLDER is left behind; remove it with rm -rf when done.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/scripts/fresh-root.sh"
fresh_root "${1:?usage: measure-install-size.sh FOLDER}"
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
