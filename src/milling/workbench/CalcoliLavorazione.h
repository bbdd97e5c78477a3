#pragma once

// The processing quantities of the load in the workbench's panel and the checks of its fields
// when they are left: oil, yield, pomace and vegetation water, the oil taken in charge and its
// two tanks, articles, document types, vessels, the processing document number, the party of
// the search, price, time and packages.
//
//   const EsitoUscita e = Molitura::Molitura_LostFocus(host, stato, pannello, 0, finestra);
//   if (!e.fuoco.isEmpty()) ...

#include "hostdb/ContestoHost.h"
#include "hostdb/Numerazione.h"
#include "milling/workbench/FinestraBanco.h"
#include "milling/workbench/PannelloMolitura.h"
#include "milling/workbench/RigaListaDoc.h"
#include "milling/workbench/StatoMolitura.h"

#include <QString>

#include <optional>

struct EsitoUscita {
    QString fuoco;    // object name of the control that takes the focus, "" to leave it
    QString pannello; // status text, "" to empty it
    // A message the window shows after the leaving, with a beep (the logic did not show it).
    QString messaggio;
};

namespace Molitura {

// The load row being worked was deleted meanwhile by another workstation.
inline const QString kCaricoNonTrovato =
    QStringLiteral("Il movimento della pesata selezionata non esiste più.");

// A panel number: "" and a text that is no number count as 0.
double numeroCampo(const QString& testo);
// A number as the panel writes it: at most two decimals, decimal comma, no thousands marks.
QString testoCampo(double valore);

// Oil from the default yield when none is entered, the yield, pomace and water from the
// percentages; the processing document's series, number and packages when one is issued.
void Calcoli_di_Lavorazione(const ContestoHost& host, StatoMolitura& stato,
                            PannelloMolitura& pannello, const FinestraBanco& finestra);

// The oil taken in charge kept within the oil produced, the oil row's type from it, then the
// processing document and tanks (Emissione_DDT_SN).
void Controlla_Olio_In_Carico(const ContestoHost& host, StatoMolitura& stato,
                              PannelloMolitura& pannello, const FinestraBanco& finestra);

// The counter the processing document of type Molitura(31) and the series is numbered on:
// the window proposes from it and the run takes the number from it under its lock.
RichiestaProposta richiestaNumeroLavorazione(const PannelloMolitura& pannello,
                                             const FinestraBanco& finestra, const QString& serie);

// The next number of the processing document for the series: a proposal, taken again by the
// run under its lock. "" when the document type does not exist; kErroreDb and "" with the
// failure, unreported.
Lettura<QString> Prepara_Num_Doc(const ContestoHost& host, const PannelloMolitura& pannello,
                                 const FinestraBanco& finestra, const QString& serie);

// The text of a number field as it is left: "0" for an empty one or one worth 0, "" or "0"
// for more than one comma, "0" before a leading comma. Temperatures (5-8) may stay empty.
QString normalizzaNumero(int indice, const QString& testo);

// Leaving field indice of the panel (the user moved the focus to another control): its
// normalisation, check and calculations. rigaSelezionata is the list line of the load in
// work, whose article changes with the olive article.
EsitoUscita Molitura_LostFocus(const ContestoHost& host, StatoMolitura& stato,
                               PannelloMolitura& pannello, int indice,
                               const FinestraBanco& finestra,
                               RigaListaDoc* rigaSelezionata = nullptr);

// The series of the processing document's type into Molitura(33) ("" for a missing type).
void proponiSerie(const ContestoHost& host, PannelloMolitura& pannello);

// F6 in the oil field: the oil from the default yield, when no oil is entered.
void propostaResa(StatoMolitura& stato, PannelloMolitura& pannello);

} // namespace Molitura
