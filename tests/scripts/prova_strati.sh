#!/usr/bin/env bash
# The layering check refuses a shared layer including the shell, an area including another
# area (by a quoted or angle path, a path through "..", a macro, from any kind of file), one
# exchange including another (each folder under exchange/ is an area of its own; the files at
# the top of exchange/ are shared by all of them and include none), one room of the prints
# including the other (the top of prints/ is shared by both) and a folder it does not know; it
# accepts the one allowed edge between areas, system headers and ".." that stays within the
# folder.
set -uo pipefail
CONTROLLO="$1"
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT

prova() { # prova <expected exit> <file> <lines after a first allowed include>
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
prova 1 prints/parametric/Sbagliato.cpp '#include "prints/templates/Fusione.h"' || falliti=1
prova 1 prints/templates/Sbagliato.cpp '#include "../parametric/Stampa.h"' || falliti=1
prova 1 prints/templates/sotto/Sbagliato.cpp '#include <prints/parametric/Stampa.h>' || falliti=1
prova 1 prints/parametric/sotto/Sbagliato.cpp '#include "prints/templates/sotto/Fusione.h"' || falliti=1
prova 1 prints/templates/sotto/Sbagliato.h '#include "../../parametric/sotto/Stampa.h"' || falliti=1
prova 1 sconosciuta/Sbagliato.cpp '#include "core/Formattazione.h"' || falliti=1
prova 1 cellar/Sbagliato.cpp '#include <wine/Vino.h>' || falliti=1
prova 1 cellar/Sbagliato.cpp '#include "cellar/../wine/Vino.h"' || falliti=1
prova 1 cellar/Sbagliato.cpp '#include "../wine/Vino.h"' || falliti=1
prova 1 cellar/sotto/Sbagliato.cpp '#include "./../../wine/Vino.h"' || falliti=1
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
prova 0 milling/Giusto.cpp '#include "oil/Registro.h"' || falliti=1
prova 0 exchange/uno/Giusto.cpp '#include "exchange/uno/Altro.h"' || falliti=1
prova 0 exchange/uno/sotto/Giusto.cpp '#include "exchange/uno/Altro.h"' || falliti=1
prova 0 exchange/uno/Giusto.cpp '#include "hostdocs/RegistrazioneDocumento.h"' || falliti=1
prova 0 exchange/uno/Giusto.cpp '#include "exchange/CorsaImport.h"' || falliti=1
prova 0 exchange/uno/sotto/Giusto.cpp '#include "../../CorniceImport.h"' || falliti=1
prova 0 exchange/Giusto.cpp '#include "CorniceImport.h"' || falliti=1
prova 0 prints/templates/Giusto.cpp '#include "prints/SalvataggioStampe.h"' || falliti=1
prova 0 prints/templates/Giusto.cpp '#include "prints/templates/Fusione.h"' || falliti=1
prova 0 prints/Giusto.cpp '#include "prints/parametric/Stampa.h"' || falliti=1
prova 0 prints/parametric/sotto/Giusto.cpp '#include "prints/parametric/altra/Stampa.h"' || falliti=1
prova 0 prints/templates/sotto/Giusto.cpp '#include "../altra/Fusione.h"' || falliti=1
prova 0 prints/templates/sotto/Giusto.cpp '#include "../../SalvataggioStampe.h"' || falliti=1
prova 0 shell/Giusto.cpp '#include "lookup/List_Rec.h"' || falliti=1
prova 0 cellar/Giusto.cpp $'#include <QString>\n#include <vector>\n#include <sys/stat.h>' || falliti=1
prova 0 cellar/Giusto.cpp '#include <core/Formattazione.h>' || falliti=1
prova 0 cellar/sotto/Giusto.cpp '#include "../Cantina.h"' || falliti=1
prova 0 milling/sotto/Giusto.inl '#include "../../oil/Registro.h"' || falliti=1
prova 0 cellar/Giusto.cpp '#include "Vicino.h"' || falliti=1
exit $falliti
