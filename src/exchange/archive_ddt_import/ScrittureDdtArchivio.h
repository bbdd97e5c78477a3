#pragma once

#include "core/DecimaleFisso.h"
#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"

#include <QDate>
#include <QString>
#include <array>

// The current row of an archive DDT (MOVBOL) with its companion record (CLIBRB).
struct RigaArchivio {
    QString codiceArticolo; // the archive's 15 characters; the code is characters 3-15
    QString descrizione;
    QString um;
    double quantita = 0;
    double prezzo = 0;
    double sconto1 = 0; // percentages
    double sconto2 = 0;
    qint16 codiceIva = 0;
    QString classeRicavo; // a digit 0-9
    double colli = 0;
    QString testoA;
    QString testoB;
};

// What the archive rows take from the import's parameters and the DDT head.
struct ParametriRigheArchivio {
    QString tipoDoc;
    QString deposito;
    std::array<QString, 10> contiRicavo; // by revenue class 0-9
    qint32 dataDdt = 0;                  // DDMMYYYY as a number
};

// The head of an archive DDT as its movement head takes it, with two of the import's
// parameters.
struct TestataDdtArchivio {
    QString numero; // the DDT number as text, also the protocol number
    QString cliente;
    QDate data;
    QString serie;
    QString tipoDoc;        // the import's document type
    QString deposito;       // the import's depot
    QString listinoRiserva; // the import's price list for a customer without one
    double sconto1 = 0;     // percentages
    double sconto2 = 0;
};

namespace ImportArchivio {
// The value of a row: quantity x price less its two discounts (percentages), to two decimals.
double valoreRiga(double quantita, double prezzo, double sconto1, double sconto2);

// A row of an archive DDT: the master data of an article row are created when missing. Msg ""
// when all went well, else what the run log shows.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, qint32 Mov, qint16 Rig,
                                 const RigaArchivio& riga, const ParametriRigheArchivio& parametri,
                                 CacheLetture* cache = nullptr);

// The head of an archive DDT, the first 90 columns, with the customer's price list. Fallimenti
// holds the failures of the reads (their values left empty), in order, then a failed insert's
// (Salta 1, its text in Msg).
EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Mov,
                                 const TestataDdtArchivio& testata, CacheLetture* cache = nullptr);

// The footer of an archive DDT: the short form with no totals.
struct PiedeDdtArchivio {
    qint32 movimento = 0;
    QString cliente;
    QDate data;
    quint8 pagamento = 0; // the payment character's code, the host payment code
    Importo speseTrasporto;
    QString agenziaPredefinita; // the default financial account, for a customer without one
};

// A failed insert gives Salta 1 and the failure "Errore nella Sub INSERT_VN_DOCUMENTO :...", its
// text in Msg: the DDT then fails whole.
EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto, const PiedeDdtArchivio& piede);

} // namespace ImportArchivio
