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

# The rooms of an area that lean one way, top to bottom: a file of a room uses its own room and
# those below it; the files at the top of the area (the window registration) stand above every
# room. Every subfolder of such an area is one of its rooms.
declare -A STANZE=(
    [cellar]="windows posting validation layouts"
)

# The position of room $2 in the rooms of area $1 into $posizione (0 the top room); fails for a
# folder that is not one of them.
posizioneStanza() {
    local stanza
    posizione=0
    for stanza in ${STANZE[$1]}; do
        [ "$stanza" = "$2" ] && return 0
        posizione=$((posizione + 1))
    done
    return 1
}

# The rooms of each print, top to bottom: a room uses the rooms below it and its own, readers
# and output stand side by side. Every file of a print sits in one of them, at any depth.
declare -A STANZE_STAMPE=(
    [windows]="windows engine readers output state"
    [engine]="engine readers output state"
    [readers]="readers state"
    [output]="output state"
    [state]="state"
)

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
    echo "$*" >&2
    errori=$((errori + 1))
}

# The room of a file of prints/<print>/ into $stanza: "" when it sits in none.
stanzaStampa() {
    local resto=${1#prints/*/}
    stanza=${resto%%/*}
    if [ "$stanza" = "$resto" ] || [ -z "${STANZE_STAMPE[$stanza]:-}" ]; then stanza=; fi
}

declare -A fileSenzaStanza=()
# A file of prints/<print> outside its rooms, reported once.
senzaStanza() {
    local stanza
    [[ "$1" == prints/*/* ]] || return 0
    stanzaStampa "$1"
    [ -z "$stanza" ] && [ -z "${fileSenzaStanza[$1]:-}" ] || return 0
    fileSenzaStanza[$1]=1
    segnala "$1: in no room of its print (windows engine readers output state)"
}

# An include of prints/ by a file of prints/. The parametric and the template prints stand
# apart: a file of prints/<print> uses its own print's rooms and the files at the top of
# prints/, which both share; a file at the top uses only the prints' windows, which it
# registers.
controllaStampe() {
    local relativo=$1 numero=$2 scritto=$3 normale=$4 stanza stampa
    local destinazioneStampa='' stanzaDestinazione=''
    if [[ "$normale" == prints/*/* ]]; then
        destinazioneStampa=${normale#prints/}
        destinazioneStampa=${destinazioneStampa%%/*}
        stanzaStampa "$normale"
        stanzaDestinazione=$stanza
    fi
    if [[ "$relativo" != prints/*/* ]]; then
        [[ "$normale" != prints/*/* || "$stanzaDestinazione" = windows ]] ||
            segnala "$relativo:$numero: includes $scritto: the top of prints/ uses only the prints' windows"
        return
    fi
    stampa=${relativo#prints/}
    stampa=${stampa%%/*}
    stanzaStampa "$relativo"
    [ -n "$stanza" ] || return 0 # reported once by senzaStanza
    [[ "$normale" == prints/*/* ]] || return 0 # a file at the top of prints/
    if [ "$destinazioneStampa" != "$stampa" ]; then
        segnala "$relativo:$numero: includes $scritto, another print"
    elif [ -z "$stanzaDestinazione" ]; then
        segnala "$relativo:$numero: includes $scritto, in no room of its print"
    elif [[ " ${STANZE_STAMPE[$stanza]} " != *" $stanzaDestinazione "* ]]; then
        segnala "$relativo:$numero: includes $scritto: the room $stanza may not use $stanzaDestinazione"
    fi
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
    senzaStanza "$relativo"
    permessi=${PERMESSI[$cartella]:-}
    if [ -z "$permessi" ]; then
        if [ -z "${cartelleViste[$cartella]:-}" ]; then
            cartelleViste[$cartella]=1
            segnala "$relativo: the folder '$cartella' has no entry in scripts/strati.sh"
        fi
        continue
    fi
    stanza=
    if [ -n "${STANZE[$cartella]:-}" ] && [[ "$relativo" == "$cartella"/*/* ]]; then
        stanza=${relativo#"$cartella"/}
        stanza=${stanza%%/*}
        if ! posizioneStanza "$cartella" "$stanza"; then
            if [ -z "${cartelleViste[$cartella/$stanza]:-}" ]; then
                cartelleViste[$cartella/$stanza]=1
                segnala "$relativo: the room '$stanza' of $cartella has no place in" \
                    "scripts/strati.sh"
            fi
            continue
        fi
        posizioneSorgente=$posizione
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
    if [ "$cartella" = prints ] && [ "$destinazione" = prints ]; then
        controllaStampe "$relativo" "$numero" "$scritto" "$normale"
        continue
    fi
    if [ -n "$stanza" ] && [ "$destinazione" = "$cartella" ]; then
        # A room uses its own room and those below it, never the top of its area.
        resto=${normale#"$cartella"/}
        if [[ "$resto" != */* ]]; then
            segnala "$relativo:$numero: includes $scritto: the top of $cartella stands above" \
                "its room $stanza"
        elif ! posizioneStanza "$cartella" "${resto%%/*}" || ((posizione < posizioneSorgente)); then
            segnala "$relativo:$numero: includes $scritto: the room $stanza of $cartella may not" \
                "use ${resto%%/*}"
        fi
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
