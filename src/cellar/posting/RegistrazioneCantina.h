#pragma once

// The posting of a cellar operation that its checks have accepted: every head, row, lot row,
// footer, counter, article field and seal number of the operation in one Transazione on the
// company connection, committed at the end or rolled back whole. Nothing is shown while it
// runs: the error reports of a failure are shown once everything has rolled back, and the
// caller shows Messaggio after them; what changes in the window comes back to be
// applied after the commit. Every head of the operation takes one document number: a typed
// Num_Doc_0 as it stands, the window's proposal (Num_Doc_0_Proposto) proposed again for Cod_Doc
// under the numbering lock. A missing "MG_MOVMAGT" counter row is not created. An article row
// whose unit (Lb_Um) is empty or not one of its article's refuses the operation with Messaggio
// before anything is written.
//
//   const EsitoRegistrazioneCantina esito = op.settore == SettoreCantina::Vino
//                                               ? Cmd_Salva_Vino(contesto, op)
//                                               : Cmd_Salva_Olio(contesto, op);
//   if (!esito.registrata) { if (!esito.Messaggio.isEmpty()) ...; return; }
//   stato.Prg_Mov_Stampa = esito.Prg_Mov_Stampa; ui.Num_Doc_0 = esito.Num_Doc_0; ...

#include "cellar/validation/DatiOperazioneCantina.h"
#include "cellar/validation/OperazioniVino.h"
#include "hostdb/ContestoHost.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

struct EsitoRegistrazioneCantina {
    bool registrata = false; // committed
    // Not registered: the message to show after the error reports ("" when they say it
    // all), for a refused head "Il documento collegato all'articolo <...> non è stato
    // elaborato".
    QString Messaggio;
    // Components of the load article's bill of materials unloaded too.
    qint16 Componenti_Scaricati = 0;
    // Group of the document type of the last frame posted.
    QString Gruppo_Documento;
    // After the commit: the window's new values.
    qint32 Prg_Mov_Stampa = 0;
    QString Num_Doc_0; // the number the operation was posted with
    std::array<qint64, 2> Ult_Collarino{};
    // Oil: the counter-account warnings, shown after the commit.
    QStringList Avvisi;
};

// Wine: a head per filled frame in the order load, unload, other (the third frame of a
// blending writes its row into the unload movement), or for the seal annotation one head with
// the annotation lines.
EsitoRegistrazioneCantina Cmd_Salva_Vino(const ContestoHost& contesto,
                                         const DatiOperazioneCantina& operazione);

// Oil: the unload frame, then the load frame; the last seal number kept in campo_05 of record
// "009".
EsitoRegistrazioneCantina Cmd_Salva_Olio(const ContestoHost& contesto,
                                         const DatiOperazioneCantina& operazione);

// Multi-vessel mode: the vessel field of a row and the description extended with the codes
// that do not fit in it (after the description padded to 60 characters, each after "|").
struct VasiRiga {
    QString descrizione;
    QString recipiente;
};
VasiRiga Prepara_Vasi_Riga(const QString& listaVasi, const QString& descrizione);
