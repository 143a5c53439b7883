#!/usr/bin/env bash
# The bundled route fare files are what fareunit-tool builds from their CSVs, byte for byte, and
# the simulator loads every one of them.
#   sample_routes.sh FAREUNIT_TOOL SOURCE_DIR
set -euo pipefail
tool=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$src/scripts/build-sample-routes.sh" "$tool" "$work" >/dev/null
status=0
for csv in "$src"/examples/routes/src/*.csv; do
    name=$(basename "$csv" .csv)
    if ! cmp "$work/$name.hy3" "$src/examples/routes/$name.hy3"; then
        echo "examples/routes/$name.hy3 is not what src/$name.csv builds:" \
            "run scripts/build-sample-routes.sh" >&2
        status=1
    fi
    if ! "$tool" route check "$work/$name.hy3" >"$work/check.txt"; then
        cat "$work/check.txt" >&2
        status=1
    fi
    if [ ! -f "$src/examples/routes/${name}tp.csv" ]; then
        echo "examples/routes/${name}tp.csv is missing" >&2
        status=1
    fi
done
exit $status
