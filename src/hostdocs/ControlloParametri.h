#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

// The host codes of one charge group of the consortium import's parameters.
struct GruppoAddebito {
    QString tipoDocumento; // MG_TIPODOC, looked up without the blanks around it
    QString conto;         // CA_PIACONT, standard chart
    QString codiceIva;     // CA_IVA
    QString listino;       // PZ_LISTINI
};

// "" when every code of the seal-charge group, then of the fee-charge group, exists; else the
// sentence naming the first code missing, the later ones not looked at. A code that could not
// be read counts as missing: the sentence then comes with the read's failure (errore()), for
// the window to show before it.
Lettura<QString> Controlla_Parametri(const ContestoHost& contesto,
                                     const GruppoAddebito& contrassegni,
                                     const GruppoAddebito& quote);

// The same check on one group (the web DDT import's parameters).
Lettura<QString> Controlla_Parametri(const ContestoHost& contesto, const GruppoAddebito& gruppo);
