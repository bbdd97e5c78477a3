#pragma once

// The lists of the oil register window: the depot list, whose positions are the depot columns
// of the totals, and the origin table, whose positions are their rows. Neither has a limit.

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"
#include "oil/register/StatoRegistroOlio.h"

#include <QString>
#include <QStringList>

namespace Olio {

struct ListaDepositiOlio {
    QStringList voci; // "<cod_dep> - <Des_Dep>" of the depots of type 0, in code order
    int scelta = -1;  // the entry of the first export depot, -1 when none has its code
};

// The depots of type 0; the chosen one is the first depot of export record "012" ("000" when
// it is empty). kErroreDb with the failure, unreported.
Lettura<ListaDepositiOlio> Leggi_Lista_MG_DEPOSITI(const ContestoHost& contesto,
                                                   const QString& primoDepositoExport);

// Fills CatOlio with the origins valid at the reference date (yyyymmdd: the last final print,
// else the start date) and Origini with every origin. The failure of the read, unreported.
std::optional<Fallimento> Leggi_Lista_CATEG_OLIO(const ContestoHost& contesto,
                                                 const QString& dataRiferimento,
                                                 StatoRegistroOlio& stato);

} // namespace Olio
