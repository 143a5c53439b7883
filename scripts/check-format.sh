#!/usr/bin/env bash
# Checks that every tracked C++ source is as clang-format writes it with the repository's
# .clang-format. Prints each difference and exits non-zero when there is one; changes nothing.
# Fix with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."

format=$(command -v clang-format || command -v clang-format-14 || true)
if [ -z "$format" ]; then
    echo "clang-format is not installed (scripts/install-deps.sh installs it)" >&2
    exit 2
fi

files=()
while IFS= read -r -d '' f; do
    files+=("$f")
done < <(git ls-files -z -- '*.cpp' '*.h')

if ! "$format" --dry-run --Werror "${files[@]}"; then
    echo "Some sources differ from the repository's clang-format style" >&2
    exit 1
fi
