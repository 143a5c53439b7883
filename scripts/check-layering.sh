#!/usr/bin/env bash
# check-layering.sh [ROOT]
# Checks the layering of the modules against their one order, cmake/layers.txt (from the top
# down), which the top-level CMakeLists.txt adds them by too. A module uses its own module and the
# modules below it, never one above it, nor tools/, tests/ or any other folder; tools/, tests/,
# bench/ and fuzz/ stand outside the layers and may use anything.
#  - Includes: a source file of a module includes headers of its own module and of those below.
#  - CMake: each dependency written in a module folder's CMakeLists.txt (the DEPS of
#    fareunit_module, and target_link_libraries) is a target of its own module or of one below.
#    A target belongs to the module whose folder declares it; an external one (Qt6::Core) or an
#    unknown name (a system library) is not checked.
#  - Both agree: a module lists a target of every module below it whose headers it includes, and
#    includes a header of every module below it that it lists a target of.
# A module listed in cmake/layers.txt without a folder is passed over. Prints every offence as
# file:line and what is wrong, and exits non-zero when there is one. ROOT is the repository's root
# (by default the one this script lies in); outside a git work tree every file in it is checked.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# The files matching the name patterns: the tracked ones, or all when ROOT is not a work tree.
source_files() {
    if [[ $(git rev-parse --show-toplevel 2>/dev/null) == "$PWD" ]]; then
        git ls-files -- "$@"
    else
        local names=() pattern
        for pattern in "$@"; do names+=(-o -name "$pattern"); done
        find . -type f \( "${names[@]:1}" \) | sed 's|^\./||' | sort
    fi
}

modules=()
while read -r module; do
    [[ -n $module ]] && modules+=("$module")
done < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' cmake/layers.txt)

declare -A rank
for i in "${!modules[@]}"; do
    rank[${modules[$i]}]=$i
done

offences=0
offence() {
    echo "$*"
    offences=$((offences + 1))
}

# --- Includes -------------------------------------------------------------------------------------

declare -A included  # "module to" -> file:line of the first include of a header of to/
while IFS= read -r file; do
    module=${file%%/*}
    [[ -v rank[$module] ]] || continue
    while IFS=$'\t' read -r line quote target; do
        [[ $target == */* ]] || continue  # a header beside the file
        to=${target%%/*}
        if [[ -v rank[$to] ]]; then
            if ((rank[$to] >= rank[$module])); then
                [[ $to == "$module" || -v included["$module $to"] ]] ||
                    included["$module $to"]="$file:$line"
                continue
            fi
            why="$to/ is above $module/"
        elif [[ $quote == '<' ]]; then
            continue  # a system or library header
        else
            why="$to/ is not a module below $module/"
        fi
        close='"'
        [[ $quote == '<' ]] && close='>'
        offence "$file:$line: #include ${quote}${target}${close}: $why"
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" |
        sed -nE 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^">]+)[">].*/\1\t\2\t\3/p')
done < <(source_files '*.cpp' '*.h')

# --- CMake ----------------------------------------------------------------------------------------

# The commands of a CMakeLists.txt: "C line name" where one begins, "A line argument" for each of
# its arguments (those inside nested parentheses left out) and "E" where it ends. Comments and
# quoted arguments are taken as CMake takes them.
cmake_commands() {
    awk '
    function flush() {
        if (tok != "") {
            if (depth == 0) name = tok
            else if (depth == 1) printf "A\t%d\t%s\n", tokline, tok
        }
        tok = ""
    }
    {
        n = length($0)
        for (i = 1; i <= n; i++) {
            c = substr($0, i, 1)
            if (quoted) {
                tok = tok c
                if (c == "\\") { i++; tok = tok substr($0, i, 1) }
                else if (c == "\"") quoted = 0
                continue
            }
            if (c == "#") break
            if (c == "(") { flush(); if (depth == 0) printf "C\t%d\t%s\n", NR, tolower(name); depth++; continue }
            if (c == ")") { flush(); if (--depth == 0) print "E"; continue }
            if (c == " " || c == "\t") { flush(); continue }
            if (tok == "") tokline = NR
            if (c == "\"") quoted = 1
            tok = tok c
        }
        if (quoted) tok = tok "\n"; else flush()
    }' "$1"
}

# Reads the commands of a CMakeLists.txt and calls $2 with the file, the command's name and its
# arguments as "line<TAB>argument" words.
each_command() {
    local file=$1 handler=$2 kind line word name="" args=()
    while IFS=$'\t' read -r kind line word; do
        case $kind in
            C) name=$word args=() ;;
            A) args+=("$line"$'\t'"$word") ;;
            E) "$handler" "$file" "$name" "${args[@]}" ;;
        esac
    done < <(cmake_commands "$file")
}

declare -A owner  # target -> the top folder whose CMakeLists.txt declares it
declare_target() {
    local file=$1 name=$2 folder=${1%%/*}
    shift 2
    (($# > 0)) || return 0
    [[ $file == */* ]] || return 0
    local target=${1#*$'\t'}
    case $name in
        add_library | add_executable) owner[$target]=$folder ;;
        fareunit_module)
            owner[$target]=$folder
            # A shared module library is made from its parts (cmake/Module.cmake).
            local arg
            for arg in "$@"; do
                if [[ ${arg#*$'\t'} == SHARED ]]; then owner[${target}_parts]=$folder; fi
            done
            ;;
    esac
}

cmake_files=()
while IFS= read -r file; do
    cmake_files+=("$file")
done < <(source_files 'CMakeLists.txt' '*/CMakeLists.txt')
for file in "${cmake_files[@]}"; do
    each_command "$file" declare_target
done

declare -A linked  # "module to" -> file:line and target of the first dependency on to/
check_dependencies() {
    local file=$1 name=$2
    shift 2
    (($# > 0)) || return 0
    local target=${1#*$'\t'} arg line dep listing=0
    case $name in
        fareunit_module) ;;
        target_link_libraries) listing=1 ;;
        *) return 0 ;;
    esac
    local module=${owner[$target]:-${file%%/*}}
    shift
    for arg in "$@"; do
        line=${arg%%$'\t'*} dep=${arg#*$'\t'}
        if [[ $name == fareunit_module ]]; then
            case $dep in
                DEPS) listing=1 && continue ;;
                SOURCES | SHARED) listing=0 && continue ;;
            esac
        fi
        ((listing)) || continue
        case $dep in
            PUBLIC | PRIVATE | INTERFACE | LINK_PUBLIC | LINK_PRIVATE) continue ;;
        esac
        [[ -v owner[$dep] ]] || continue  # external (Qt6::Core, PkgConfig::XCB) or a system library
        local to=${owner[$dep]}
        [[ $to == "$module" ]] && continue
        if [[ -v rank[$to] ]] && ((rank[$to] > rank[$module])); then
            [[ -v linked["$module $to"] ]] || linked["$module $to"]="$file:$line: $target links $dep"
        elif [[ -v rank[$to] ]]; then
            offence "$file:$line: $target links $dep: $dep belongs to $to/, which is above $module/"
        else
            offence "$file:$line: $target links $dep: $dep belongs to $to/, which is not a module below $module/"
        fi
    done
}

for file in "${cmake_files[@]}"; do
    [[ -v rank[${file%%/*}] && $file == */* ]] || continue
    each_command "$file" check_dependencies
done

# --- Agreement ------------------------------------------------------------------------------------

for module in "${modules[@]}"; do
    [[ -d $module ]] || continue
    for to in "${modules[@]}"; do
        ((rank[$to] > rank[$module])) || continue
        key="$module $to"
        if [[ -v included[$key] && ! -v linked[$key] ]]; then
            offence "${included[$key]}: includes a header of $to/, yet $module/ lists no target of $to/ among its CMake dependencies"
        elif [[ -v linked[$key] && ! -v included[$key] ]]; then
            offence "${linked[$key]}, yet no file of $module/ includes a header of $to/"
        fi
    done
done

if ((offences > 0)); then
    echo "$offences offence(s) against the layering of the modules (cmake/layers.txt)" >&2
    exit 1
fi
