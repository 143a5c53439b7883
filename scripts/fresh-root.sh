# Sourced by the scripts that try things on a fresh Debian 12: makes a minimal bookworm in a
# folder with debootstrap (or reuses one made before), points it at the mirror and mounts /proc
# in it until the script ends. Needs root and debootstrap.
#   fresh_root FOLDER     then   in_root COMMAND...   runs a command inside it
fresh_root_mirror=http://deb.debian.org/debian

fresh_root() {
    root=$(realpath -m "$1")
    if [ ! -e "$root/etc/debian_version" ]; then
        debootstrap --variant=minbase bookworm "$root" "$fresh_root_mirror" >/dev/null
    fi
    cat >"$root/etc/apt/sources.list" <<SOURCES
deb $fresh_root_mirror bookworm main
deb $fresh_root_mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SOURCES
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
    trap 'umount "$root/proc"' EXIT
}

in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C "$@"; }
