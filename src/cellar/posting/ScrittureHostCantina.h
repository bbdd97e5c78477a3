#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"

#include <QDate>
#include <QString>

// One row of a cellar operation. Quantity, price, value and the two hours are number texts
// with "." as decimal mark ("" hours read 0); dates "dd/mm/yyyy" (harvest and milling dates
// also "" or "  /  /    " for none). A date or number that cannot be read fails the row.
struct RigaCantina {
    qint32 Prg_Movimento = 0;
    qint16 Num_Riga = 0;
    QString Tipo_Riga = QStringLiteral("A"); // "A" article, "C" comment: no article data
    QString Cod_Art;
    QString Cod_Um; // in/out: "" becomes "KG"
    QString Descrizione;
    QString Quantita;
    QString Prezzo;
    QString Valore;
    QString Cod_Iva;
    QString Cod_Caumag;
    QString Anno;
    QString Attivita;
    QString Recipiente;     // vessel code
    QString Partita;        // ageing batch: its number, 0 when none
    QString Lotto;          // its first 15 characters
    QString Stato_Stampato; // printed flags, Null when ""
    QString Contropartita;
    QString Data_Raccolta;
    QString Data_Molitura;
    QString Ora_Raccolta;
    QString Ora_Molitura;
    QString Serie_Fascette; // with the two seal numbers, Null when both numbers are ""
    QString Primo_Contrassegno;
    QString Ultimo_Contrassegno;
    QString Nota;
    // From the operation's header.
    QString Data_Reg; // also the row's creation and change dates
    QString Data_Doc;
    QString Deposito;
    QString Cliente_Deposito; // not "": the depot's customer, ind_clifor_mov "C"
};

// The head of a cellar operation, the first 90 columns. Dates "dd/mm/yyyy"; the year and the
// document number are digits; a date or number that cannot be read fails the insert.
struct TestataCantina {
    qint32 Prg_Movimento = 0;
    QString Cod_Tipodoc;
    QString Cod_Caumag;
    QString Gruppo;           // "BLV" and "BLA" (delivery notes) with a party: ind_testata "1"
    QString Tipo_CliFor;      // "C", "F", or "" for a movement without counterpart
    QString Cod_CliFor;       // the party
    QString Cod_Destinatario; // in/out: "" becomes the party
    QString Conto;            // the party's account
    QString Anno;
    QString Nota; // des_campo_libero1, Null when ""
    // From the operation's header.
    QString Attivita;
    QString Data_Reg;
    QString Data_Doc;
    QString Num_Doc; // written as its whole number, 0 when ""
    QString Serie;
    QString Ora;
    QString Deposito;
    QString Cliente_Deposito; // not "": the depot's customer, ind_clifor_mov "C"
};

// The footer of a cellar delivery note: the short form with no amounts, the party's payment,
// bank and DDT-summary flag read for its kind, "000" as language and the document date as
// dat_diversa_pag.
struct PiedeCantina {
    qint32 Prg_Movimento = 0;
    QString Cod_CliFor;
    QString Tipo_CliFor; // "C" or "F"
    QDate Data_Doc;
};

namespace Cantina {

// Writes the row, its description cleaned of the characters that must not reach the host.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, RigaCantina& dati);

// The user code "uxem" goes in cod_utente only. A refused insert gives Salta 1 and its failure
// under INSERT_MG_MOVMAGT, unshown (a movement number taken meanwhile is tried again by the
// posting).
EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, TestataCantina& testata);

// Salta 0 written; 1 not, with the insert's failure for the caller to show (riporta), or
// with the failures of the readers.
EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto, const PiedeCantina& piede);

} // namespace Cantina
