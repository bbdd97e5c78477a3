#pragma once

// "&Genera Movimenti" without its window: the checks, then the whole milling written in one
// transaction (the movements of the six steps with their lots, the processing document, the
// milling data or the invoiced mark of each load, the list of generated movements on the
// load's head), then the summary and the reset of the panel. Questions and messages go
// through the dialogs; none is shown while the transaction is open.
//
//   const EsitoLavorazione e = Molitura::Conferma_Click(host, banco, rigaCorrente);
//   if (e.chiaveStampa) ... open the document print with it
//   focus(e.fuoco);

#include "hostdb/ContestoHost.h"
#include "milling/generation/FineLavorazione.h"
#include "milling/workbench/BancoMolitura.h"

#include <QString>

#include <optional>

struct EsitoLavorazione {
    bool registrata = false; // the run was committed
    QString fuoco;           // object name of the control to focus, "" to leave it
    bool apriSecondaCisterna = false;
    QString Movimenti_Generati; // seven digits per movement, as stored on the load's head
    DocRun docRun;
    qint64 msTransazione = 0; // how long the run's transaction lasted
    // The key of the document to hand to the print window, when the run prints one.
    std::optional<QString> chiaveStampa;
};

namespace Molitura {

inline const QString kErroriGravi =
    QStringLiteral("La elaberazione è stata Interrotta per errori gravi");
QString documentoNonElaborato(const QString& articolo);

// rigaCorrente: the current line of the list, -1 when none.
EsitoLavorazione Conferma_Click(const ContestoHost& host, BancoMolitura& banco, int rigaCorrente);

// The panel after a run, whole or failed: emptied, its frames and "&Genera Movimenti" and
// "&Vendita" disabled, "&Parametri" enabled.
void Azzera_Pannello(BancoMolitura& banco);

} // namespace Molitura
