#pragma once

// Stock rows of an article: the year row of MG_CONART and the lot row of MG_CONARTLOTTI.
//
//   const auto costo = Leggi_MG_CONART(contesto, kUltimoCostoAcquisto, "01", 2025, "000", art);
//   if (costo.trovato()) prezzo = costo.valore.toString(); // "3,5"
//   else ...                                               // costo.valore is the number 0

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

// Selectors of Leggi_MG_CONART.
inline constexpr qint16 kProgressivoConart = 0;   // prg_conart as stored
inline constexpr qint16 kUltimoPrezzoVendita = 1; // val_upv_vendit as text ("3,5")
inline constexpr qint16 kUltimoCostoAcquisto = 2; // val_uca_acquis as text
inline constexpr qint16 kEsistenza = 3;           // qta_esistenza as a number

// One column of the article's stock row of an activity, year and depot. Found (Esito 0) only
// when the row exists and the column is not Null; otherwise Esito 1 (or kErroreDb with the
// failure, unreported) and the number 0. Another selector gives Esito 1 and 0 too.
Lettura<QVariant> Leggi_MG_CONART(const ContestoHost& contesto, qint16 selettore,
                                  const QString& attivita, int anno, const QString& deposito,
                                  const QString& articolo);

// The stock of a lot of an article in a depot (prg_art 1, first lot row in code order):
// Esito 0 and qta_esistenza (a Null QVariant when Null); Esito 1 and "" when there is no row;
// kErroreDb and "" with the failure, unreported.
Lettura<QVariant> Leggi_MG_CONARTLOTTI(const ContestoHost& contesto, const QString& articolo,
                                       const QString& deposito, const QString& lotto);
