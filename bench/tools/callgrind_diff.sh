#!/usr/bin/env bash
# Inclusive instruction cost by function in two callgrind profiles, largest excess first:
# what the program spends up to its first frame that the reference window does not.
#
#   bench/tools/callgrind_diff.sh build/bench-results/<time>/callgrind.tema12.out \
#                                 build/bench-results/<time>/callgrind.bare_qt.out [LINES]
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 PROGRAM.out REFERENCE.out [LINES]" >&2; exit 2; }
inclusive() { # profile: "cost<TAB>function [object]" for every function
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
        sed -n 's/^ *\([0-9,][0-9,]*\) ([ 0-9.]*%)  \(.*\)$/\1\t\2/p' |
        awk -F'\t' '{ gsub(",", "", $1); print $1 "\t" $2 }'
}
{
    inclusive "$2" | sed 's/^/R\t/'
    inclusive "$1" | sed 's/^/P\t/'
} | awk -F'\t' '
    $1 == "R" { ref[$3] = $2; next }
    { printf "%12d %12d %12d  %s\n", $2 - ref[$3], $2, ref[$3] + 0, $3 }' |
    sort -k1,1nr | head -n "${3:-40}" |
    awk 'BEGIN { printf "%12s %12s %12s  %s\n", "excess", "program", "reference", "function (inclusive Ir)" } { print }'
