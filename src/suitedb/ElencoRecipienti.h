#pragma once

// The storage vessels of one sector (XX_TAB_RECIPIENTI), in code order, for the lists that
// offer them.
//
// Usage:
//     const ElencoRecipienti e = leggiRecipientiDelSettore(contesto, "00",
//     "Leggi_Lista_Contenitori"); for (const RecipienteInElenco& r : e.recipienti) ...
//     if (e.fallimento) riporta(contesto, *e.fallimento);

#include "hostdb/Esito.h"
#include "suitedb/ContestoSuite.h"

#include <QString>

#include <optional>
#include <vector>

struct RecipienteInElenco {
    QString Cod_Rec;
    QString Des_Rec;
    double Qta_Rec = 0;                  // capacity: litres (wine), kilograms (oil)
    std::optional<QString> Id_Cantina;   // nullopt when Null
    std::optional<QString> Ori_Olio_Rec; // nullopt when Null or the column is missing
};

struct ElencoRecipienti {
    // kErroreDb after an error: the vessels read before it stay.
    qint16 esito = Esito::kTrovato;
    std::vector<RecipienteInElenco> recipienti;
    std::optional<Fallimento> fallimento; // the error, for the caller to show
};

// The vessels whose Con_Rec is the sector ("00" wine, "01" oil), ordered by Cod_Rec; texts as
// stored. A vessel table that does not exist yet gives no vessel and no failure; any other
// failure comes back under the routine given.
ElencoRecipienti leggiRecipientiDelSettore(ContestoSuite& contesto, const QString& settore,
                                           const QString& routine);

class QSqlRecord;

// A vessel row's column as text; nullopt when it is Null or the row has no such column.
std::optional<QString> testoSeNonNullo(const QSqlRecord& riga, const QString& colonna);
