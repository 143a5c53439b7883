#!/usr/bin/env bash
# Saves one picture of each page of the options dialog under Xvfb into docs/images/, and page 1
# once more at twice the scale:
#   docs/images/options-page-0.png ... options-page-5.png, docs/images/options-page-1@2x.png
set -euo pipefail
# Japanese file names and window titles need a UTF-8 locale, whatever the caller has.
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
exe=$(realpath "${OPTIONS_SCREENSHOTS_EXE:-build/tests/options_screenshots}")
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x800x24" bash -c "
  '$exe' docs/images/options-page-%1.png 0 1 2 3 4 5
  QT_SCALE_FACTOR=2 '$exe' docs/images/options-page-%1@2x.png 1
" 2> >(grep -v -e QStandardPaths >&2)
