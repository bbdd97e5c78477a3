#pragma once

// The readers of the interest window, under names that other windows use with other keys.
// Each gives Esito 0 found, 1 not found, kErroreDb with its failure, unreported.

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>

namespace LettureInteressi {

struct ScadenzaLetta {
    qint32 prgDocumento = 0;
    qint16 numRiga = 0;
    QString dataScadenza; // dd/mm/yyyy
    QString importo;      // val_da_pagare
    QString storico;      // des_campo_libero1, "" when Null
};

// Mode other than 0: the instalment of prg_scadenza chiave; mode 0: the instalment of
// prg_documento chiave and num_riga riga.
Lettura<ScadenzaLetta> Leggi_CO_SCADENZE(const ContestoHost& contesto, qint16 modo, qint32 chiave,
                                         qint16 riga = 0);

struct DocumentoLetto {
    QString numero;
    QString serie;
    QString data; // dd/mm/yyyy
    QString pagamento;
};
Lettura<DocumentoLetto> Leggi_CO_DOCUMENTI(const ContestoHost& contesto, qint32 prgDocumento);

// Whether an accounting cause of the "STD" chart exists (common archives).
Lettura<QString> Leggi_CA_CAUCON(const ContestoHost& contesto, const QString& codice);
// Whether a payment code exists (CO_PAGAMT).
Lettura<QString> Leggi_CO_PAGAMENTI(const ContestoHost& contesto, const QString& codice);

// Replaces the interest history of an instalment; none is no failure. The error unreported.
DbError AGGIORNA_CO_SCADENZE(Db& azienda, qint32 prgDocumento, qint16 numRiga,
                             const QString& storico);

} // namespace LettureInteressi
