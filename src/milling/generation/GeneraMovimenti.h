#pragma once

// One document of a milling run: its head, the footer of a sales group, the document counters,
// the goods, charge and description rows with their accounting rows, posted through the
// document posting (inside the run's transaction, which it joins).
//
//   DocumentoMolitura d;  d.Op = 2;  d.Cod_Doc = "T2";  d.N_doc = "12"; ...
//   const EsitoDocumento e = Genera_Movimenti(host, cache, banco, carico, d, Movimenti_Generati);
//   if (e.Fine) ... roll the run back, then show e.messaggio

#include "hostdb/CacheLetture.h"
#include "hostdb/ContestoHost.h"
#include "milling/generation/ScrittureMolitura.h"
#include "milling/workbench/BancoMolitura.h"

#include <QList>
#include <QString>

// Op 0 oil unloaded after its loading, 1 oil loaded, 2 olives unloaded, 3 pomace, 4 vegetation
// water (one row each), 5 the processing document (charge rows and description rows).
struct DocumentoMolitura {
    qint16 Op = 0;
    QString Cod_Doc;
    QString Id_Cli; // "" for none
    QString Dt_D;   // "dd/mm/yyyy"
    QString N_doc;  // may hold "/" (several loads): then no series counter is touched
    QString A_Doc;
    // N_doc is the window's proposal: taken again under the numbering lock when another
    // workstation posted it meanwhile.
    bool numeroProposto = false;
    QString Cod_Art; // the goods article, or for Op 5 the charge article
    QString Qta_R;   // kilograms, decimal comma or point
    QString Id_Silos;
    // Op 3 and 4: des_campo_libero1 of the row, the run's processing document at 41-50; "" for
    // none.
    QString Doc_Lavorazione;
    QString Tot_Doc = QStringLiteral("0"); // Op 5: the charge with VAT, decimal comma
    QString Tot_Imp = QStringLiteral("0"); // Op 5: the taxable charge
};

struct EsitoDocumento {
    qint16 Fine = 0; // 0 written; 1 failed: the run's transaction must roll back
    qint32 N_mov = 0;
    QString Num_Doc;   // the document number posted
    QString messaggio; // with Fine 1: what to show after the rollback (the writers' own error
                       // reports are shown by the rollback itself)
};

// The highest movement number an entry of Movimenti_Generati can hold.
inline constexpr qint32 kMovimentoMassimo = 9999999;
inline const QString kMessaggioMovimentoMassimo = QStringLiteral(
    "Il numero del movimento supera 9999999: impossibile registrare la lavorazione.");

// The texts the rows of a run take from the workbench.
PannelloRigheMolitura pannelloRighe(const BancoMolitura& banco);

// The load's date and hour of loading: when the load row has none, they are taken from its
// head and stored on the row, and carico takes them. The error is left for the caller.
DbError Completa_Data_Carico(const ContestoHost& contesto, CaricoMolitura& carico);

// Writes one document inside the caller's open transaction and appends its movement number (7
// digits) to Movimenti_Generati. carico is the load in work (its load date completed on the
// first row when missing). Nothing is shown: a failure leaves the messages for after the
// rollback.
EsitoDocumento Genera_Movimenti(const ContestoHost& contesto, CacheLetture& cache,
                                const BancoMolitura& banco, CaricoMolitura& carico,
                                DocumentoMolitura& documento, QString& Movimenti_Generati);

// The selected loads (movement, row) with their head's type and their lot, in one query, in
// the order asked. A load row no longer there is missing from the list. Esito kErroreDb with
// the failure, unreported.
Lettura<QList<CaricoMolitura>> Leggi_Carichi_Molitura(const ContestoHost& contesto,
                                                      const QList<QPair<qint32, qint16>>& chiavi);
