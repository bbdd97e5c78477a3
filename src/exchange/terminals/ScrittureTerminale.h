#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdocs/EsitoScrittura.h"
#include "platform/DbError.h"

#include <QDate>
#include <QString>
#include <QVariant>

// A goods row of a DDT acquired from a handheld terminal, its values already derived by the
// run (returned goods negated, gift rows at 0). A number the file did not give as one is
// passed as its text, which the insert refuses.
struct RigaTerminale {
    qint32 movimento = 0;
    qint16 riga = 0; // prg_movimento_riga and num_riga
    QString articolo;
    QString um; // Null when ""
    QString descrizione;
    QVariant quantita;
    QVariant prezzo;
    QVariant sconto1;
    QVariant sconto2;
    QVariant sconto3;
    QVariant valoreMerce; // val_merce_doc, val_merce, val_merce_nosp_doc
    QVariant importo;     // val_importo_doc, val_imp_provv
    QString omaggio;      // cod_tipoomag, Null when ""
    QString iva;          // Null when ""
    QString conto;        // cod_cpartita, Null when ""
    QString causale;
    QDate data;
};

// The head of a DDT acquired from a handheld terminal, as the run has read it: the customer's
// data read once for the document.
struct TestataTerminale {
    QString numero; // des_num_doc and num_protocollo, Null when ""
    QDate data;
    QString serie;
    QString cliente;
    QString conto; // the customer's account; "" when none, written as ""
    QString gruppo;
    QString tipoDoc;
    QString causale;
    QString listino; // Null when ""
    QString zona;
    QString sottozona;
    QVariant sconto; // the document discount, prc_sco1
};

namespace AcquisizioneTerminale {

// Writes the row with "Uxem" as creator and modifier; a refused insert gives Salta 1 and
// the failure "Errore nella Sub INSERT_MG_MOVMAGR :<number>-<description>", its text in Msg.
EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, const RigaTerminale& riga);

// The first 90 columns, "000" as depots, area and currency, "uxem" in cod_utente. A refused
// insert gives Salta 1 and its failure under INSERT_MG_MOVMAGT, its text in Msg.
EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, qint32 Mov,
                                 const TestataTerminale& testata);

// The footer of a DDT acquired from a handheld terminal: the short form with the totals of the
// file (a total the file did not give as a number is passed as its text, which the insert
// refuses) and the customer's bank data and flags.
struct PiedeTerminale {
    qint32 movimento = 0;
    QString cliente;
    QDate data;
    QString pagamento;
    QVariant lordoMerce;
    QVariant nettoMerce;
    QVariant imponibile;
    QVariant iva;
    QVariant totale;      // val_tot_doc and val_tot_dapag
    QString speseIncasso; // the customer's flg_addebito_spese
};

// A failed insert gives Salta 1 and the failure "Errore nella Sub INSERT_VN_DOCUMENTO :...", its
// text in Msg: the DDT then fails whole.
EsitoScrittura INSERT_VN_DOCUMENTO(const ContestoHost& contesto, const PiedeTerminale& piede);

} // namespace AcquisizioneTerminale
