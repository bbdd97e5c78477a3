#!/usr/bin/env bash
# The layering check refuses a shared layer including the shell, an area including another
# area (by a quoted or angle path, a path through "..", a macro, from any kind of file), one
# exchange including another (each folder under exchange/ is an area of its own; the files at
# the top of exchange/ are shared by all of them and include none), one print including the
# other (the top of prints/ is shared by both), a room of a print including one above it or
# beside it, a file of a print in none of its rooms, a room of the cellar including a room above
# it or the top of the cellar, a room of the cellar it does not know, and a folder it does not
# know; it accepts the one allowed edge between areas, a room of the cellar using the rooms
# below it, system headers and ".." that stays within the folder.
set -uo pipefail
CONTROLLO="$1"
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT

prova() { # prova <expected exit> <file> <lines after a first allowed include> [reason]
    rm -rf "$cartella/src"
    mkdir -p "$(dirname "$cartella/src/$2")"
    printf '#include "core/StatoSuite.h"\n%s\n' "$3" >"$cartella/src/$2"
    local uscita esito
    uscita=$("$CONTROLLO" "$cartella/src" 2>&1)
    esito=$?
    if [ "$esito" -ne "$1" ]; then
        echo "$2 with $3: exit $esito, expected $1"
        return 1
    fi
    # A refusal names the planted file, so a failing check is not taken for one.
    if [ "$esito" -ne 0 ] && ! grep -q "^$2:" <<<"$uscita"; then
        echo "$2 with $3: refused without naming the file: $uscita"
        return 1
    fi
    # And for the reason planted, not another one the planted path happens to break.
    if [ -n "${4:-}" ] && ! grep -F -q -- "$4" <<<"$uscita"; then
        echo "$2 with $3: refused without \"$4\": $uscita"
        return 1
    fi
}

falliti=0
prova 1 hostdb/Sbagliato.cpp '#include "shell/Q_QxMenu.h"' || falliti=1
prova 1 core/Sbagliato.h '#include "hostdb/ContestoHost.h"' || falliti=1
prova 1 wine/Sbagliato.cpp '#include "excise/Accise.h"' || falliti=1
prova 1 oil/Sbagliato.cpp '#include "milling/Molitura.h"' || falliti=1
prova 1 exchange/uno/Sbagliato.cpp '#include "exchange/due/Altro.h"' || falliti=1
prova 1 exchange/uno/Sbagliato.cpp '#include <exchange/due/Altro.h>' || falliti=1
prova 1 exchange/Sbagliato.cpp '#include "exchange/uno/Altro.h"' || falliti=1
prova 1 exchange/Sbagliato.h '#include "uno/Altro.h"' || falliti=1
prova 1 exchange/Sbagliato.cpp '#include <exchange/uno/sotto/Altro.h>' || falliti=1
prova 1 exchange/uno/sotto/Sbagliato.cpp '#include "../../due/Altro.h"' || falliti=1
prova 1 hostdocs/Sbagliato.cpp '#include "exchange/uno/Altro.h"' || falliti=1
prova 1 prints/parametric/windows/Sbagliato.cpp '#include "prints/templates/state/Fusione.h"' 'another print' || falliti=1
prova 1 prints/templates/windows/Sbagliato.cpp '#include "../../parametric/state/Stampa.h"' 'another print' || falliti=1
prova 1 prints/templates/engine/sotto/Sbagliato.cpp '#include <prints/parametric/state/Stampa.h>' 'another print' || falliti=1
prova 1 prints/parametric/windows/Sbagliato.cpp '#include "prints/templates/windows/Fusione.h"' 'another print' || falliti=1
prova 1 prints/templates/state/Sbagliato.h '#include "../../parametric/state/Stampa.h"' 'another print' || falliti=1
prova 1 sconosciuta/Sbagliato.cpp '#include "core/Formattazione.h"' || falliti=1
prova 1 cellar/Sbagliato.cpp '#include <wine/Vino.h>' || falliti=1
prova 1 cellar/Sbagliato.cpp '#include "cellar/../wine/Vino.h"' || falliti=1
prova 1 cellar/Sbagliato.cpp '#include "../wine/Vino.h"' || falliti=1
prova 1 cellar/windows/Sbagliato.cpp '#include "./../../wine/Vino.h"' || falliti=1
prova 1 exchange/uno/Sbagliato.cpp '#include "../due/Altro.h"' || falliti=1
prova 1 cellar/Sbagliato.cpp '#include "../../fuori.h"' || falliti=1
prova 1 cellar/Sbagliato.cpp '#include "/usr/include/stdio.h"' || falliti=1
prova 1 cellar/Sbagliato.cpp $'#define H "wine/Vino.h"\n#include H' || falliti=1
prova 1 cellar/Sbagliato.cpp $'#include \\\n"wine/Vino.h"' || falliti=1
prova 1 cellar/Sbagliato.cpp $'#inc\\\nlude "wine/Vino.h"' || falliti=1
prova 1 cellar/Sbagliato.cpp $' \t#  \tinclude\t"wine/Vino.h"' || falliti=1
prova 1 cellar/Sbagliato.cpp '%:include "wine/Vino.h"' || falliti=1
prova 1 cellar/Sbagliato.hpp '#include "wine/Vino.h"' || falliti=1
prova 1 cellar/Sbagliato.inl '#include "wine/Vino.h"' || falliti=1
prova 1 cellar/Sbagliato '#include "wine/Vino.h"' || falliti=1
# Each print's rooms lean one way: windows, engine, then readers and output side by side,
# then state; a room uses its own and those below it, at any depth, by any kind of path.
for stampa in parametric templates; do
    for coppia in state:readers state:output state:engine state:windows readers:output \
        readers:engine readers:windows output:readers output:engine output:windows \
        engine:windows; do
        da=${coppia%%:*} a=${coppia#*:}
        prova 1 "prints/$stampa/$da/Sbagliato.cpp" "#include \"prints/$stampa/$a/Altro.h\"" \
            "the room $da may not use $a" || falliti=1
    done
    for coppia in windows:windows windows:engine windows:readers windows:output windows:state \
        engine:engine engine:readers engine:output engine:state readers:readers readers:state \
        output:output output:state state:state; do
        da=${coppia%%:*} a=${coppia#*:}
        prova 0 "prints/$stampa/$da/Giusto.cpp" "#include \"prints/$stampa/$a/Altro.h\"" ||
            falliti=1
    done
done
prova 1 prints/parametric/output/Sbagliato.cpp '#include "../engine/Riga.h"' \
    'the room output may not use engine' || falliti=1
prova 1 prints/templates/state/sotto/Sbagliato.h '#include "../../readers/Modelli.h"' \
    'the room state may not use readers' || falliti=1
prova 1 prints/templates/readers/Sbagliato.cpp '#include <prints/templates/output/Uscita.h>' \
    'the room readers may not use output' || falliti=1
prova 1 prints/parametric/engine/Sbagliato.cpp '#include "prints/parametric/Stampa.h"' \
    'in no room of its print' || falliti=1
prova 1 prints/parametric/Sbagliato.cpp '#include "core/Formattazione.h"' \
    'in no room of its print' || falliti=1
prova 1 prints/templates/varie/Sbagliato.cpp '#include "core/Formattazione.h"' \
    'in no room of its print' || falliti=1
prova 1 prints/Sbagliato.cpp '#include "prints/templates/engine/Fusione.h"' \
    "the top of prints/ uses only the prints' windows" || falliti=1
prova 1 prints/Sbagliato.cpp '#include "./parametric/state/Stato.h"' \
    "the top of prints/ uses only the prints' windows" || falliti=1
prova 0 prints/parametric/engine/Giusto.cpp '#include "Vicino.h"' || falliti=1
prova 0 prints/templates/output/sotto/Giusto.cpp '#include "../../state/Contesto.h"' || falliti=1
prova 0 milling/Giusto.cpp '#include "oil/Registro.h"' || falliti=1
prova 0 exchange/uno/Giusto.cpp '#include "exchange/uno/Altro.h"' || falliti=1
prova 0 exchange/uno/sotto/Giusto.cpp '#include "exchange/uno/Altro.h"' || falliti=1
prova 0 exchange/uno/Giusto.cpp '#include "hostdocs/RegistrazioneDocumento.h"' || falliti=1
prova 0 exchange/uno/Giusto.cpp '#include "exchange/CorsaImport.h"' || falliti=1
prova 0 exchange/uno/sotto/Giusto.cpp '#include "../../CorniceImport.h"' || falliti=1
prova 0 exchange/Giusto.cpp '#include "CorniceImport.h"' || falliti=1
prova 0 prints/templates/windows/Giusto.cpp '#include "prints/SalvataggioStampe.h"' || falliti=1
prova 0 prints/templates/engine/Giusto.cpp '#include "prints/templates/state/Fusione.h"' || falliti=1
prova 0 prints/Giusto.cpp '#include "prints/parametric/windows/Stampa.h"' || falliti=1
prova 0 prints/parametric/windows/sotto/Giusto.cpp '#include "prints/parametric/engine/altra/Stampa.h"' || falliti=1
prova 0 prints/templates/engine/Giusto.cpp '#include "../output/Fusione.h"' || falliti=1
prova 0 prints/templates/state/Giusto.cpp '#include "../../SalvataggioStampe.h"' || falliti=1
prova 0 shell/Giusto.cpp '#include "lookup/List_Rec.h"' || falliti=1
prova 0 cellar/Giusto.cpp $'#include <QString>\n#include <vector>\n#include <sys/stat.h>' || falliti=1
prova 0 cellar/Giusto.cpp '#include <core/Formattazione.h>' || falliti=1
prova 0 cellar/windows/Giusto.cpp '#include "../posting/Cantina.h"' || falliti=1
prova 0 milling/sotto/Giusto.inl '#include "../../oil/Registro.h"' || falliti=1
prova 0 cellar/Giusto.cpp '#include "Vicino.h"' || falliti=1
# The rooms of the cellar lean one way: window, posting, validation, layouts.
prova 1 cellar/posting/Sbagliato.cpp '#include "cellar/windows/Q_G_PROD.h"' || falliti=1
prova 1 cellar/layouts/Sbagliato.h '#include "../validation/Campi.h"' || falliti=1
prova 1 cellar/validation/Sbagliato.cpp '#include <cellar/posting/Registrazione.h>' || falliti=1
prova 1 cellar/validation/sotto/Sbagliato.cpp '#include "../../posting/Registrazione.h"' || falliti=1
prova 1 cellar/layouts/Sbagliato.cpp '#include "cellar/layouts/../windows/Q_G_PROD.h"' || falliti=1
prova 1 cellar/windows/Sbagliato.cpp '#include "cellar/FinestreCantina.h"' || falliti=1
prova 1 cellar/posting/Sbagliato.cpp '#include "../FinestreCantina.h"' || falliti=1
prova 1 cellar/windows/Sbagliato.cpp '#include "cellar/stanza/Altro.h"' || falliti=1
prova 1 cellar/stanza/Sbagliato.cpp '#include "core/Formattazione.h"' || falliti=1
prova 0 cellar/windows/Giusto.cpp '#include "cellar/layouts/LayoutControlli.h"' || falliti=1
prova 0 cellar/posting/Giusto.cpp $'#include "Vicino.h"\n#include "cellar/validation/Dati.h"' || falliti=1
prova 0 cellar/validation/sotto/Giusto.cpp '#include "cellar/validation/Altro.h"' || falliti=1
prova 0 cellar/validation/Giusto.cpp '#include "../layouts/Cella.h"' || falliti=1
prova 0 cellar/Giusto.cpp '#include "cellar/windows/Q_G_PROD.h"' || falliti=1
prova 0 wine/sotto/Giusto.cpp '#include "wine/FinestreVino.h"' || falliti=1
exit $falliti
