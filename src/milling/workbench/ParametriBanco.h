#pragma once

// The milling parameters as the workbench loads them into its state and panel.
//
//   const EsitoListaTipiDoc lista = Carica_Lista_TipiDoc(
//       host, condivisi, stato, TData->testoData(),
//       [&] { finestre.apriModale(kFinestraPAR_RMOL, {}, this); });
//   Carica_Parametri(host, stato, pannello, variante);

#include "hostdb/ContestoHost.h"
#include "milling/workbench/PannelloMolitura.h"
#include "milling/workbench/StatoMolitura.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

struct ParametriCondivisi;

// Records "012" and "013" into the state and the panel's proposals: document-type lists and
// their defaults, temperature names, options, weight bands (only while they apply), articles
// and yields, and the rows locked for want of an article (all of rows 0 to 3 in deferred
// invoicing, variante 1). A missing record reads as empty; an option that is no digit is
// reported once and leaves the options after it as they were.
void Carica_Parametri(const ContestoHost& host, StatoMolitura& stato, PannelloMolitura& pannello,
                      qint16 variante, const QDateTime& adesso = QDateTime::currentDateTime());

struct EsitoListaTipiDoc {
    QStringList voci; // entry 0 empty, then "code - description" of each olive-load type
    int selezionata = 0;
    QString dataInizio; // the start of the search to propose
};

// Records "009", "012" and "013": the oil groups (reading "009" also sets the oil density of
// the run), the olive-load types by account and the selector's entries. A missing record is
// made empty once; for "012" and "013" mostraParametri then runs (the caller shows PAR_RMOL)
// and the record is read again. A record still missing reads as empty. testoTData is the text
// of the start box ("  /  /    " when empty). A step of the window's loading: each failure is
// shown where it happens, before the next record and its parameters window.
EsitoListaTipiDoc Carica_Lista_TipiDoc(const ContestoHost& host, ParametriCondivisi& condivisi,
                                       StatoMolitura& stato, const QString& testoTData,
                                       const std::function<void()>& mostraParametri,
                                       const QDate& oggi = QDate::currentDate());
