#pragma once

#include "hostdb/ContestoHost.h"
#include "hostdb/Esito.h"

#include <QString>
#include <QVariant>

// The lot of a movement row (MG_LOTTI_RIG): its code, "" with no row, and its unit value:
// val_lotto / qta_lotto rounded to two decimals (a double), or a Null QVariant when that value
// is not available (quantity 0 or Null, value Null); with no row (Esito 1) or a failure the
// value given. The failure unreported, under Leggi_MG_LOTTI_RIG.
struct LottoDellaRiga {
    QString codiceLotto;
    QVariant valoreUnitario;
};
Lettura<LottoDellaRiga> Leggi_MG_LOTTI_RIG(const ContestoHost& contesto,
                                           const QString& codiceArticolo, qint32 numeroMovimento,
                                           qint16 numeroRiga, QVariant valoreUnitario = {});
// The description of a lot of an article (MG_LOTTI), "" when Null; Esito 1: no such lot. The
// failure unreported, under Leggi_MG_LOTTI.
Lettura<QString> Leggi_MG_LOTTI(const ContestoHost& contesto, const QString& codiceArticolo,
                                const QString& codiceLotto);
// Writes a lot: modo 0 inserts it (prg_art 1; the caller checks first that it is missing),
// any other modo updates the first row with that lot code, in a transaction of its own or the
// caller's. The error unreported, a missing row in update mode included, for the caller to
// report under kRoutineScriveLotti.
inline const QString kRoutineScriveLotti = QStringLiteral("Scrive_su_MG_LOTTI");
DbError Scrive_su_MG_LOTTI(const ContestoHost& contesto, qint16 modo, const QString& codiceLotto,
                           const QString& descrizione, const QString& codiceArticolo);
