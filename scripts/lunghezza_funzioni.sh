#!/usr/bin/env bash
# Lists the functions of the C++ sources longest first: lines, file:line, scope and name.
# A lambda counts within the function that holds it and is also listed as "(lambda)".
# Needs Universal Ctags.
# Usage: scripts/lunghezza_funzioni.sh [-m MIN_LINES] [-f] [folder...]   (default: src)
#   -m  only the functions of at least MIN_LINES lines (default 1)
#   -f  only the functions that build a window: constructors, costruisci*, crea*,
#       imposta*Controlli*
set -euo pipefail
export LC_ALL=C

minimo=1
finestre=0
while getopts "m:f" opzione; do
    case $opzione in
    m) minimo=$OPTARG ;;
    f) finestre=1 ;;
    *)
        echo "usage: $0 [-m lines] [-f] [folder...]" >&2
        exit 2
        ;;
    esac
done
shift $((OPTIND - 1))
if [ $# -eq 0 ]; then
    cd "$(dirname "$0")/.."
    set -- src
fi

if ! ctags --version 2>/dev/null | grep -q "Universal Ctags"; then
    echo "$0: needs Universal Ctags (scripts/dipendenze.sh installs it)" >&2
    exit 2
fi

ctags -R --languages=C++ --kinds-C++=f --fields=+neS -x \
    --_xformat='%{end}	%{line}	%F	%{scope}	%N' "$@" 2>/dev/null |
    awk -F'\t' -v minimo="$minimo" -v finestre="$finestre" '
        $1 == "" { next }
        {
            righe = $1 - $2 + 1
            gsub(/__anon[0-9a-f]+/, "(anonymous)", $4)
            sub(/^__anon[0-9a-f]+$/, "(lambda)", $5)
            ambito = $4
            sub(/.*::/, "", ambito)
            if (finestre && !($5 == ambito || $5 ~ /^(costruisci|crea)/ ||
                              $5 ~ /^imposta.*Controlli/))
                next
            if (righe >= minimo)
                printf "%d\t%s:%s\t%s%s%s\n", righe, $3, $2, $4, ($4 == "" ? "" : "::"), $5
        }' |
    sort -t'	' -k1,1nr -k2,2
