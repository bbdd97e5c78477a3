#!/usr/bin/env bash
# The layering check refuses a shared layer including the shell, an area including another
# area, one exchange including another and a folder it does not know; it accepts the one
# allowed edge between areas.
set -uo pipefail
CONTROLLO="$1"
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT

prova() { # prova <expected exit> <file> <include>
    rm -rf "$cartella/src"
    mkdir -p "$(dirname "$cartella/src/$2")"
    printf '#include "core/StatoSuite.h"\n#include "%s"\n' "$3" >"$cartella/src/$2"
    "$CONTROLLO" "$cartella/src" >/dev/null 2>&1
    local esito=$?
    if [ "$esito" -ne "$1" ]; then
        echo "$2 including $3: exit $esito, expected $1"
        return 1
    fi
}

falliti=0
prova 1 hostdb/Sbagliato.cpp shell/Q_QxMenu.h || falliti=1
prova 1 core/Sbagliato.h hostdb/ContestoHost.h || falliti=1
prova 1 wine/Sbagliato.cpp excise/Accise.h || falliti=1
prova 1 oil/Sbagliato.cpp milling/Molitura.h || falliti=1
prova 1 exchange/uno/Sbagliato.cpp exchange/due/Altro.h || falliti=1
prova 1 sconosciuta/Sbagliato.cpp core/Formattazione.h || falliti=1
prova 0 milling/Giusto.cpp oil/Registro.h || falliti=1
prova 0 exchange/uno/Giusto.cpp exchange/uno/Altro.h || falliti=1
prova 0 shell/Giusto.cpp lookup/List_Rec.h || falliti=1
exit $falliti
