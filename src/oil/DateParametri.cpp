/*
 * Normalises a date box's text: 5/3/2024 becomes 05/03/2024, while 31/02/2024 is no date and
 * returns exactly as typed.
 */
#include "oil/DateParametri.h"
#include "core/DateVuote.h"

#include <QDate>

QString dataParametri(const QString& testo) {
    if (testo.trimmed().isEmpty() || testo.trimmed() == QStringLiteral("/  /"))
        return kDataZero;
    const QDate data = QDate::fromString(testo.trimmed(), QStringLiteral("d/M/yyyy"));
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : testo;
}
