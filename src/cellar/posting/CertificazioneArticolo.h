#pragma once

// What a cellar operation stores on the host article (MG_ARTBASE): the certificate, the
// ageing batch and days, the blend text.
//
//   Aggiorna__MG_ARTBASE(contestoHost(contesto), settore, kAggiornaCertificato, articolo,
//                        annata, ui.DT_9, ui.Contr_16, QString());

#include "cellar/validation/SettoreCantina.h"
#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>
#include <QtGlobal>

// Modes of Aggiorna__MG_ARTBASE and the texts each reads.
inline constexpr qint16 kAggiornaCertificato = 1;  // A vintage (oil), B date, C number
inline constexpr qint16 kAggiornaPartita = 2;      // C the ageing batch
inline constexpr qint16 kAggiornaGiorni = 3;       // C the ageing days
inline constexpr qint16 kAggiornaAssemblaggio = 4; // D the blend text

// Certificate (mode 1): des_campo_libero20 is the number in wine; in oil the vintage in
// characters 1-4 ("0000" without one) and the number from character 5. A stored vintage,
// number (oil) or date is never replaced; B stores a date only when it is a valid
// "dd/mm/yyyy" date (the empty date box stores none). Batch (2): des_campo_libero6 becomes C
// as it stands. Days (3): the stored batch, blank-padded or cut to 10, then C trimmed. Blend
// (4): des_campo_libero21 becomes D trimmed. Another mode writes nothing.
// true done, not found (false) when there is no such article (nothing written), or the failure
// under kRoutineAggiornaArtBase, unreported.
inline const QString kRoutineAggiornaArtBase = QStringLiteral("Aggiorna__MG_ARTBASE");
Lettura<bool> Aggiorna__MG_ARTBASE(const ContestoHost& contesto, SettoreCantina settore,
                                   qint16 modo, const QString& articolo, const QString& a,
                                   const QString& b, const QString& c, const QString& d);
