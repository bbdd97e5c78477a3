#pragma once

// The columns of the lines the cellar register prints per wine category (the summary and the
// control print), and the failure of their print as a database error.

#include "core/Formattazione.h"
#include "platform/DbError.h"
#include "platform/Dialoghi.h"
#include "platform/Stampante.h"
#include "wine/register/ProgressiviCategorie.h"

#include <QString>

inline const QString kTotaleGeneraleCategorie = QStringLiteral("TOTALE GENERALE");

inline QString colonnaCategorie(QString valore, qint16 tipo, int larghezza, Dialoghi& dialoghi) {
    return FormattaStringa(valore, tipo, static_cast<qint16>(larghezza), 3, dialoghi);
}

inline QString colonnaNumeroCategorie(double valore, int larghezza, Dialoghi& dialoghi) {
    return colonnaCategorie(testoQuantitaCategoria(valore), 2, larghezza, dialoghi);
}

inline DbError erroreStampaCategorie(const ErroreStampa& errore) {
    return DbError::diStampa(errore);
}
