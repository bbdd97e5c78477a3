#pragma once

#include "core/CreaGuid.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>

#include <optional>

// The GUID generator the writers use unless they are handed another.
cCreateGUID& generatoreGuid();

// What INSERT_MG_LOTTI_RIG writes: the lot row of one stock-movement row. Numbers handed as
// texts use a point as decimal mark; dates are "dd/mm/yyyy".
struct RigaLottoMovimento {
    QString codiceArticolo;     // cod_art
    QString codiceLotto;        // cod_lotto
    qint32 numeroRigaLotto = 0; // from the host counter; not stored
    qint32 prgMovimento = 0;
    qint16 prgMovimentoRiga = 0;
    QString codiceUm;          // cod_um
    QString quantita;          // qta_lotto
    QString tipoDocumento;     // not stored
    QString causale;           // cod_caumag, written even when ""
    QString tipoControparte;   // ind_clifor_c; "" writes both counterpart columns Null
    QString codiceControparte; // cod_clifor_c
    QString valore;            // val_lotto
    QString descrizioneLotto;  // des_lotto, written even when ""
    QString dataMovimento;
    QString dataDocumento;
    QString numeroDocumento; // des_num_doc, Null when ""
    QString serieDocumento;  // sig_serie_doc, Null when ""
    QString deposito;        // cod_dep_mov
};

// Inserts the row under a new braced GUID, with the fixed values of the columns the caller
// does not give. The error, unreported, when no row was written (a date or number that cannot
// be read, no GUID, a refused insert): the caller reports it under INSERT_MG_LOTTI_RIG.
DbError INSERT_MG_LOTTI_RIG(const ContestoHost& contesto, const RigaLottoMovimento& riga,
                            cCreateGUID& guid = generatoreGuid());

// What INSERT_OR_EVASIONI writes: the fulfilment of an order row by a delivery-note row.
struct EvasioneOrdine {
    qint32 prgOrdine = 0;
    qint16 prgOrdineRiga = 0;
    QString quantita; // its first "," (or, when none, ":") is the decimal mark
    qint32 prgMovimento = 0;
    qint16 prgMovimentoRiga = 0;
    QString dataEvasione; // "yyyy-mm-dd", "dd-mm-yyyy" or "dd/mm/yyyy"; "" writes Null
    QString riferimento;  // des_riferimento, Null when ""
    std::optional<QString> utenteCreazione; // nullopt writes Null
    QString dataCreazione;                  // a date, or a date and time; "" writes Null
    std::optional<QString> utenteModifica;
    QString dataModifica;
};

// Inserts the fulfilment under a new braced GUID. The error as INSERT_MG_LOTTI_RIG's, reported
// by the caller under INSERT_OR_EVASIONI.
DbError INSERT_OR_EVASIONI(const ContestoHost& contesto, const EvasioneOrdine& evasione,
                           cCreateGUID& guid = generatoreGuid());
