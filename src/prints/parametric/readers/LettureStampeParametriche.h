#pragma once

// The parametric print window's own readers of master data: customer and supplier groups,
// and the lines of its lists of depots, document types and gift types. A database error comes
// back under the reader's name, unreported; a list keeps the lines read before it (of two
// failed reads of a list, the first is kept).

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

struct StatoSuite;

namespace StampeParametriche {

inline const QString kTitoloTipiMagazzino = QStringLiteral("----Per Movimenti Magazzino----");
inline const QString kTitoloTipiOrdini = QStringLiteral("----Per Mov.Impegni/Ordini----");
inline const QString kTuttiGliOmaggi = QStringLiteral("TT - Tutti i tipi di Omaggio");

// A group of customers ("C") or suppliers ("F") of CO_GRUCLIFOR: Esito 0 it exists, 1 it does
// not, kErroreDb with the failure.
Lettura<bool> Leggi_CO_GRUCLIFOR(const ContestoHost& contesto, const QString& tipo,
                                 const QString& gruppo);

// The lines of Doc_Sel: the stock document types by code ("cod | des"), under their heading,
// then the order document types by description under theirs. No stock document type gives no
// line at all.
Lettura<QStringList> Leggi_Lista_MG_TIPODOC(const ContestoHost& contesto);

// The lines of Omaggi_Sel: "TT - Tutti i tipi di Omaggio", then each gift type by code
// ("cod - des").
Lettura<QStringList> Leggi_Lista_Tipi_Omaggi(const ContestoHost& contesto);

// The lines of Deposito_Sel: each depot by code ("cod - des").
Lettura<QStringList> Leggi_Lista_MG_DEPOSITI(const ContestoHost& contesto);

// The host's caption of a free field of MG_MOVMAGR for the company ("" when it has none, or
// with the failure of its read, unreported).
Lettura<QString> didascaliaCampoLiberoMovimenti(StatoSuite& stato, const QString& campo);

} // namespace StampeParametriche
