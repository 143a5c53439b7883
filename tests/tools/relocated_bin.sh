#!/usr/bin/env bash
# The folder build/bin can be copied elsewhere and its programs run from the copy with the build
# folder's libraries out of reach: every program and library there looks for the libraries beside
# itself ($ORIGIN) and nowhere else but in the installed layout's folder relative to itself, every
# library each one needs
# resolves in the copy or on the system, and fareunit-tool answers --help from the copy.
# Where the system gives a mount namespace of one's own, the build folder's bin/ is covered by an
# empty folder while the copy is checked and run; elsewhere the checks of ldd's answers stand alone.
set -euo pipefail
bin_dir=$(cd "$1" && pwd)

if [[ ${2:-} != --hidden ]] && unshare --user --map-root-user --mount true 2>/dev/null; then
    exec unshare --user --map-root-user --mount "$0" "$bin_dir" --hidden
fi

copy=$(mktemp -d)
empty=$(mktemp -d)
trap 'rm -rf "$copy" "$empty"' EXIT
cp -r "$bin_dir"/. "$copy"/
if [[ ${2:-} == --hidden ]]; then
    mount --bind "$empty" "$bin_dir"
    [[ -z $(ls -A "$bin_dir") ]] || { echo "the build folder's bin/ could not be covered"; exit 1; }
fi

failures=0
fail() {
    echo "$*"
    failures=$((failures + 1))
}

for file in "$copy"/*; do
    [[ -f $file && $(head -c 4 "$file") == $'\x7fELF' ]] || continue
    name=${file##*/}
    path=$(readelf -d "$file" | sed -nE 's/.*\((RUNPATH|RPATH)\).*\[(.*)\]/\2/p')
    # Beside itself first; the programs also in the installed layout's library folder, relative
    # to themselves too. No empty entry: the loader would read it as the current folder.
    [[ $path == '$ORIGIN' || $path =~ ^'$ORIGIN'(:'$ORIGIN'/\.\./[^:]+)*$ ]] ||
        fail "$name: run-time path \"$path\", not \$ORIGIN"
    while read -r line; do
        fail "$name: $line"
    done < <(ldd "$file" | grep -E "not found|=> $bin_dir/" || true)
done

status=0
"$copy/fareunit-tool" --help >/dev/null || status=$?
((status == 0)) || fail "fareunit-tool --help from the copy ended with status $status"

((failures == 0)) || exit 1
echo "relocated bin/: ok"
