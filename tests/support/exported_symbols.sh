#!/usr/bin/env bash
# exported_symbols.sh LIBRARY PATTERN
# A shared library exports its API and nothing else: every symbol that `nm -D --defined-only`
# lists, by its demangled name, matches PATTERN (an extended regular expression), and at least one
# does. Beside the API only two kinds may show, neither of them code of ours:
#  - the linker's marks of the end of the data: __bss_start, _edata, _end;
#  - weak copies of inline code and type information of the C++ standard library (std::) and of
#    Qt's exported classes (QString::operator[], QColor::isValid ... where the compiler does not
#    inline them): their headers declare them visible, so hidden visibility does not reach them.
#    An optimised build keeps shared_ptr's type information only; a debug build a few more.
set -euo pipefail
library=$1
allowed=$2
marks='^(__bss_start|_edata|_end)$'
foreign='^((typeinfo|typeinfo name|vtable) for )?(std::|Q[A-Za-z0-9_]*(::|<))'

stray=() api=0
while read -r _ type name; do
    if [[ $name =~ $allowed ]]; then
        api=$((api + 1))
    elif [[ $name =~ $marks ]] || [[ $type == [WVu] && $name =~ $foreign ]]; then
        continue
    else
        stray+=("$type $name")
    fi
done < <(nm -D --defined-only -C "$library")

if ((${#stray[@]} > 0)); then
    echo "${library##*/} exports symbols beyond its API:"
    printf '  %s\n' "${stray[@]}"
    exit 1
fi
((api > 0)) || { echo "${library##*/} exports none of its API"; exit 1; }
echo "${library##*/}: $api symbols of its API, nothing else"
