#!/usr/bin/env bash
# Builds the sample route fare files examples/routes/N.hy3 from their CSVs in examples/routes/src/
# with fareunit-tool. Run it after changing a CSV and commit both.
#   scripts/build-sample-routes.sh [FAREUNIT_TOOL] [OUTPUT_FOLDER]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-$here/build/bin/fareunit-tool}
out=${2:-$here/examples/routes}
for csv in "$here"/examples/routes/src/*.csv; do
    name=$(basename "$csv" .csv)
    "$tool" route build "$csv" -o "$out/$name.hy3"
    echo "$out/$name.hy3"
done
