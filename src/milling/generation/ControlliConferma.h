#pragma once

// The checks of "&Genera Movimenti" before a milling run writes anything: the selection, the
// quantities, each ticked component (document group, duplicate number, payment code, revenue
// accounts, price, article, type, date, number, tanks), the origins of olives and oil and the
// hour of the milling. Questions go through the dialogs; a check that stops hands back its
// message and the control to focus, and the caller shows it.
//
//   const EsitoControlli e = Molitura::Controlla_Conferma(host, stato, pannello, finestra, -1);
//   if (e.ferma) { dialoghi.informazione(e.messaggio, titolo); focus(e.fuoco); }

#include "hostdb/ContestoHost.h"
#include "milling/workbench/FinestraBanco.h"
#include "milling/workbench/PannelloMolitura.h"
#include "milling/workbench/StatoMolitura.h"

#include <QString>

struct EsitoControlli {
    bool ferma = false;
    QString messaggio;                // "" when the user answered No to a question
    QString fuoco;                    // object name of the control that takes the focus
    bool apriSecondaCisterna = false; // Molitura(27) is enabled before the focus moves
};

namespace Molitura {

// The group of document types whose documents carry a sales footer, or the supplier's "BLA".
bool gruppoDocumento(const QString& gruppo);

// rigaCorrente is the current line of the list, -1 when none. The water-tank warning is shown
// here: it does not stop the run.
EsitoControlli Controlla_Conferma(const ContestoHost& host, const StatoMolitura& stato,
                                  const PannelloMolitura& pannello, const FinestraBanco& finestra,
                                  int rigaCorrente);

} // namespace Molitura
