#!/usr/bin/env bash
# Checks the layering of src/: every source includes only the folders its library may use.
# Every file under src/ is read, whatever its extension. Quoted and angle includes are both
# checked once "." and ".." are resolved: a quoted path starting with "." or without a folder
# is relative to the including file, any other path to src/. An angle include whose first
# folder is not one of src/ (<QString>, <sys/stat.h>) is left alone. An include whose operand
# is not a quoted or angle path (a macro), an absolute path and a path climbing out of src/
# are refused.
# Usage: scripts/strati.sh [source folder]   (default: src next to this script)
set -euo pipefail
export LC_ALL=C

SRC=${1:-"$(dirname "$0")/../src"}
SRC=${SRC%/}

# Shared layers, bottom to top: each may use the ones below it.
CONDIVISI="platform core hostdb suitedb lookup registers hostdocs"
AREE="cellar vessels wine excise oil milling prints interest tools exchange"

declare -A PERMESSI=(
    [platform]="platform"
    [core]="platform core"
    [hostdb]="platform core hostdb"
    [suitedb]="platform core hostdb suitedb"
    [lookup]="platform core hostdb suitedb lookup"
    [registers]="platform core hostdb suitedb lookup registers"
    [hostdocs]="$CONDIVISI"
    [shell]="$CONDIVISI shell"
    [app]="$CONDIVISI $AREE shell app"
)
for area in $AREE; do
    PERMESSI[$area]="$CONDIVISI $area"
done
# The one edge between areas.
PERMESSI[milling]+=" oil"

# The folders an angle include is checked for: the known ones and any present in src/.
declare -A cartelleProgetto=()
for cartella in "${!PERMESSI[@]}"; do
    cartelleProgetto[$cartella]=1
done
for percorso in "$SRC"/*/; do
    [ -d "$percorso" ] || continue
    percorso=${percorso%/}
    cartelleProgetto[${percorso##*/}]=1
done

errori=0
segnala() {
    echo "$1" >&2
    errori=$((errori + 1))
}

# Resolves "." and ".." of a path under src/ into $normale; fails when it climbs out of src/.
normalizza() {
    local resto=$1 pezzo
    local -a parti=()
    while [ -n "$resto" ]; do
        pezzo=${resto%%/*}
        if [[ "$resto" == */* ]]; then resto=${resto#*/}; else resto=; fi
        case "$pezzo" in
        '' | .) ;;
        ..)
            ((${#parti[@]})) || return 1
            unset 'parti[-1]'
            ;;
        *) parti+=("$pezzo") ;;
        esac
    done
    local IFS=/
    normale="${parti[*]}"
}

# Every line that starts a directive include, or a directive cut by a line continuation.
# Read from a string rather than a pipe: bash reads a pipe one byte at a time.
direttive=$(grep -rnaE '^[[:space:]]*(#|%:)[[:space:]]*(include|[[:alpha:]_]*\\[[:space:]]*$)' "$SRC") ||
    [ $? -eq 1 ] || { echo "Layering: cannot read every file of $SRC" >&2; exit 1; }

declare -A cartelleViste=()
# "#" or its digraph "%:", then include; the operand is parsed below.
modello='^(.*):([0-9]+):[[:space:]]*(#|%:)[[:space:]]*include(_next)?[[:space:]]*(.*)$'
spezzata='^(.*):([0-9]+):' # a directive cut by a line continuation before its operand
virgolette='^"([^"]*)"'
angolari='^<([^>]*)>'
while IFS= read -r riga; do
    if [[ "$riga" =~ $modello ]]; then
        operando=${BASH_REMATCH[5]}
    elif [[ "$riga" =~ $spezzata ]]; then
        operando=$'\n' # no operand line can hold a newline
    else
        continue
    fi
    relativo=${BASH_REMATCH[1]#"$SRC"/}
    numero=${BASH_REMATCH[2]}
    cartella=${relativo%%/*}
    [ "$cartella" = "$relativo" ] && continue # a file at the top of src/
    permessi=${PERMESSI[$cartella]:-}
    if [ -z "$permessi" ]; then
        if [ -z "${cartelleViste[$cartella]:-}" ]; then
            cartelleViste[$cartella]=1
            segnala "$relativo: the folder '$cartella' has no entry in scripts/strati.sh"
        fi
        continue
    fi
    if [[ "$operando" =~ $virgolette ]]; then
        incluso=${BASH_REMATCH[1]}
        scritto="\"$incluso\""
        angolare=
    elif [[ "$operando" =~ $angolari ]]; then
        incluso=${BASH_REMATCH[1]}
        scritto="<$incluso>"
        angolare=1
        [[ "$incluso" == */* ]] || continue # <vector>, <QString>
    elif [ "$operando" = $'\n' ]; then
        segnala "$relativo:$numero: a directive cut by a line continuation"
        continue
    else
        segnala "$relativo:$numero: includes ${operando:-nothing}: not a quoted or angle path"
        continue
    fi
    if [[ "$incluso" == /* ]]; then
        segnala "$relativo:$numero: includes $scritto: an absolute path"
        continue
    fi
    percorso=$incluso
    if [ -z "$angolare" ] && [[ "$incluso" == ./* || "$incluso" == ../* || "$incluso" != */* ]]; then
        percorso=${relativo%/*}/$incluso # relative to the including file
    fi
    if [[ "/$percorso/" != */./* && "/$percorso/" != */../* && "$percorso" != *//* ]]; then
        normale=$percorso
    elif ! normalizza "$percorso"; then
        segnala "$relativo:$numero: includes $scritto: climbs out of src/"
        continue
    fi
    destinazione=${normale%%/*}
    [ "$destinazione" = "$normale" ] && continue # a file at the top of src/
    [ -n "$angolare" ] && [ -z "${cartelleProgetto[$destinazione]:-}" ] && continue
    if [ "$cartella" = exchange ] && [ "$destinazione" = exchange ]; then
        # One exchange never includes another: exchange/<name> uses its own folder and the
        # files at the top of exchange/, which every exchange shares; those use none.
        resto=${relativo#exchange/}
        if [[ "$resto" != */* ]]; then
            [[ "${normale#exchange/}" != */* ]] ||
                segnala "$relativo:$numero: includes $scritto, an exchange from what they share"
        else
            [[ "$normale" == "exchange/${resto%%/*}/"* || "${normale#exchange/}" != */* ]] ||
                segnala "$relativo:$numero: includes $scritto, another exchange"
        fi
        continue
    fi
    if [ "$cartella" = prints ] && [ "$destinazione" = prints ] && [[ "$relativo" == prints/*/* ]]; then
        # The parametric and the template prints stand apart: a file at any depth of
        # prints/<print> uses that print's folder and the files at the top of prints/, which
        # both share.
        resto=${relativo#prints/}
        [[ "$normale" == "prints/${resto%%/*}/"* || "${normale#prints/}" != */* ]] ||
            segnala "$relativo:$numero: includes $scritto, another room of the prints"
        continue
    fi
    [[ " $permessi " == *" $destinazione "* ]] ||
        segnala "$relativo:$numero: includes $scritto: $cartella may not use $destinazione"
done <<<"$direttive"

if ((errori)); then
    echo "Layering: $errori include(s) not allowed" >&2
    exit 1
fi
echo "Layering: every include is allowed"
