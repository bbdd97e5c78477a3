#!/usr/bin/env bash
# Checks the layering of src/: every source includes only the folders its library may use.
# Usage: scripts/strati.sh [source folder]   (default: src next to this script)
set -euo pipefail

SRC=${1:-"$(dirname "$0")/../src"}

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

errori=0
segnala() {
    echo "$1" >&2
    errori=$((errori + 1))
}

declare -A cartelleViste=()
modello='^(.*):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)"'
while IFS= read -r riga; do
    [[ "$riga" =~ $modello ]] || continue
    relativo=${BASH_REMATCH[1]#"$SRC"/}
    numero=${BASH_REMATCH[2]}
    incluso=${BASH_REMATCH[3]}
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
    destinazione=${incluso%%/*}
    [ "$destinazione" = "$incluso" ] && continue # same-folder include without a path
    if [ "$cartella" = exchange ] && [ "$destinazione" = exchange ]; then
        # One exchange never includes another: exchange/<name> uses only its own folder.
        resto=${relativo#exchange/}
        [[ "$incluso" == "exchange/${resto%%/*}/"* ]] ||
            segnala "$relativo:$numero: includes \"$incluso\", another exchange"
        continue
    fi
    [[ " $permessi " == *" $destinazione "* ]] ||
        segnala "$relativo:$numero: includes \"$incluso\": $cartella may not use $destinazione"
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$SRC" || true)

if ((errori)); then
    echo "Layering: $errori include(s) not allowed" >&2
    exit 1
fi
echo "Layering: every include is allowed"
