#pragma once

// A second workstation that works on the host tables of its company database, as company
// "001", year "00", with scripted dialogs.
#include "hostdb/ContestoHost.h"
#include "support/ScriptedDialoghi.h"
#include "support/SecondaPostazione.h"

template <typename Lavoro> int eseguiPostazioneHost(int argc, char* argv[], Lavoro lavoro) {
    return eseguiSecondaPostazione(argc, argv, [&](Db& db, const ArgomentiPostazione& argomenti) {
        ScriptedDialoghi dialoghi;
        const ContestoHost contesto{db,
                                    db,
                                    argomenti.database,
                                    argomenti.database,
                                    QStringLiteral("001"),
                                    QStringLiteral("00"),
                                    dialoghi};
        return lavoro(db, argomenti, contesto, dialoghi);
    });
}
