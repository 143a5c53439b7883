#!/usr/bin/env bash
# Checks the layering of the modules: a source file of a module includes headers of its own module
# and of the modules below it, never of one above it, nor of tools/, tests/ or any other folder.
# tools/, tests/, bench/ and fuzz/ stand outside the layers and may include anything.
# Prints every include that breaks the rule as file:line and exits non-zero when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The modules from the top down, as the README's layout table lists them.
modules=(app console settings preview route panel sound controls reslib options platform)

declare -A rank
for i in "${!modules[@]}"; do
    rank[${modules[$i]}]=$i
done

offences=0
while IFS= read -r file; do
    module=${file%%/*}
    [[ -v rank[$module] ]] || continue
    while IFS=$'\t' read -r line quote target; do
        [[ $target == */* ]] || continue  # a header beside the file
        to=${target%%/*}
        if [[ -v rank[$to] ]]; then
            ((rank[$to] >= rank[$module])) && continue
            why="$to/ is above $module/"
        elif [[ $quote == '<' ]]; then
            continue  # a system or library header
        else
            why="$to/ is not a module below $module/"
        fi
        close='"'
        [[ $quote == '<' ]] && close='>'
        echo "$file:$line: #include ${quote}${target}${close}: $why"
        offences=$((offences + 1))
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" |
        sed -nE 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^">]+)[">].*/\1\t\2\t\3/p')
done < <(git ls-files -- '*.cpp' '*.h')

if ((offences > 0)); then
    echo "$offences include(s) against the layering of the modules" >&2
    exit 1
fi
