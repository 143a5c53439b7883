#!/usr/bin/env bash
# check_layering_test.sh SCRIPT
# The layering check on tiny trees of its own, outside any git work tree: a clean tree passes (a
# module listed without a folder is passed over, tools/ may use anything), and each fault makes
# it fail with the line that names the fault's file:line.
set -euo pipefail
script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Two modules, top over low, with the module "ghost" between them that has no folder.
clean_tree() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree"/{cmake,top,low,tools}
    cd "$work/tree"
    printf '# from the top down\ntop\nghost\nlow\n' >cmake/layers.txt
    printf 'fareunit_module(low_lib SOURCES low.cpp DEPS Qt6::Core)\n' >low/CMakeLists.txt
    printf '#include "low/low.h"\n' >low/low.cpp
    printf '#pragma once\n' >low/low.h
    cat >top/CMakeLists.txt <<'EOF'
# The top module.
fareunit_module(top_lib
  SOURCES top.cpp
  DEPS low_lib Qt6::Widgets)
add_executable(top_tool main.cpp)
target_link_libraries(top_tool PRIVATE top_lib)
EOF
    printf '#include <QWidget>\n#include "low/low.h"\n#include "top/top.h"\n' >top/top.cpp
    printf '#pragma once\n' >top/top.h
    printf 'add_library(tool_core STATIC core.cpp)\ntarget_link_libraries(tool_core PUBLIC top_lib low_lib)\n' \
        >tools/CMakeLists.txt
    printf '#include "top/top.h"\n' >tools/core.cpp
}

# Each fault: what is done to the clean tree, and the line the check must print for it.
upward_link() {
    cat >>low/CMakeLists.txt <<'EOF'
fareunit_module(low_extra
  SOURCES extra.cpp
  DEPS low_lib
       top_lib)
EOF
}
upward_link_line='low/CMakeLists.txt:5: low_extra links top_lib: top_lib belongs to top/, which is above low/'

upward_include() { printf '#include "top/top.h"\n' >>low/low.cpp; }
upward_include_line='low/low.cpp:2: #include "top/top.h": top/ is above low/'

link_to_tools() { printf 'target_link_libraries(low_lib PRIVATE tool_core)\n' >>low/CMakeLists.txt; }
link_to_tools_line='low/CMakeLists.txt:2: low_lib links tool_core: tool_core belongs to tools/, which is not a module below low/'

include_unlisted() { sed -i 's/DEPS low_lib Qt6::Widgets/DEPS Qt6::Widgets/' top/CMakeLists.txt; }
include_unlisted_line='top/top.cpp:2: includes a header of low/, yet top/ lists no target of low/ among its CMake dependencies'

listed_unincluded() { sed -i '/low\/low.h/d' top/top.cpp; }
listed_unincluded_line='top/CMakeLists.txt:4: top_lib links low_lib, yet no file of top/ includes a header of low/'

failures=0
clean_tree
if ! output=$(bash "$script" "$work/tree" 2>&1); then
    echo "the clean tree failed:"
    echo "$output"
    failures=$((failures + 1))
fi
for fault in upward_link upward_include link_to_tools include_unlisted listed_unincluded; do
    clean_tree
    "$fault"
    expected_name=${fault}_line
    expected=${!expected_name}
    if output=$(bash "$script" "$work/tree" 2>&1); then
        echo "$fault: the check passed"
        failures=$((failures + 1))
    elif ! grep -qxF "$expected" <<<"$output"; then
        echo "$fault: expected the line"
        echo "  $expected"
        echo "got:"
        echo "$output"
        failures=$((failures + 1))
    fi
done
((failures == 0)) || exit 1
echo "the layering check: ok"
