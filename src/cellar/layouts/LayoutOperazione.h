#pragma once

// The layout of the cellar operation window for a confirmed document type (Personalizza_Form),
// as a value: the reset of the operation under way, then the frames, captions, ageing boxes,
// certification and seal-annotation frames, period dates and party boxes of the operation.
//
//     DatiLayoutOperazione d;
//     d.olio = ...; d.Ind_Operazione = stato.Ind_Operazione; d.codDoc = codDoc;
//     d.desOp = desOp->text(); d.opOlioInVigore = stato.Op_Olio_Corrente;
//     d.codiciCliFor2 = stato.Codici_Cli_For2;
//     const DatiTipoDocLayout t = leggiDatiTipoDocLayout(contestoHost(contesto), codDoc, d.olio);
//     riporta(host, t.fallimenti);
//     d.indControparte = t.indControparte; d.configurazioneOlio = t.configurazioneOlio;
//     const LayoutOperazione r = Personalizza_Form(d);
//     applicaLayout(finestra, r.layout);
//     r.stato.applica(stato);   // Op_Olio_Corrente is the configuration in force after it

#include "cellar/layouts/LayoutControlli.h"
#include "cellar/layouts/PuliziaOperazione.h"
#include "platform/Fallimento.h"

#include <QString>
#include <QtGlobal>

#include <vector>

struct ContestoHost;

struct DatiLayoutOperazione {
    bool olio = false;          // the window's sector
    qint16 Ind_Operazione = 0;  // wine: the index of the document type
    QString codDoc;             // the document type in Cod_Doc
    QString desOp;              // the caption of Des_Op
    QString indControparte;     // counterpart indicator of the type's warehouse cause
    QString configurazioneOlio; // oil: des_campo_libero1 of the type, "" when empty
    QString opOlioInVigore;     // Op_Olio_Corrente before the layout (read by the reset)
    // The window's Codici_Cli_For2: oil codes in cells of three that open the recipient box
    // Cli_For_1, searched as a plain text, not cell by cell.
    QString codiciCliFor2;
};

struct LayoutOperazione {
    LayoutControlli layout; // the reset's cells overlaid by the operation's
    // The window state after the layout: the reset's values, with Op_Olio_Corrente the
    // configuration read in the oil sector ("" in the wine sector).
    StatoPulito stato;
};

LayoutOperazione Personalizza_Form(const DatiLayoutOperazione& dati);

// What the layout reads of a document type: the counterpart indicator of its warehouse cause
// ("" for a type, cause or indicator that is missing) and, in the oil sector, its oil
// operation configuration. A database error reads as missing, its failure kept for the caller
// to show.
struct DatiTipoDocLayout {
    QString indControparte;
    QString configurazioneOlio;
    std::vector<Fallimento> fallimenti; // the failed reads, in order
};
DatiTipoDocLayout leggiDatiTipoDocLayout(const ContestoHost& contesto, const QString& codDoc,
                                         bool olio);

// Tp_Ditta left with another firm kind: the caption of Frm_Car_Var, built from the chosen
// item's text.
LayoutControlli didascaliaCambioTipoImpresa(const QString& voceScelta);
