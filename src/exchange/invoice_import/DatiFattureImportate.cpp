/*
 * Reads a trimmed date text, trying year-first and then day-first, and returns an invalid date
 * when neither fits.
 */
#include "exchange/invoice_import/DatiFattureImportate.h"

QDate dataTestoImport(const QString& testo) {
    for (const auto& formato : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd/MM/yyyy")}) {
        const QDate data = QDate::fromString(testo.trimmed(), formato);
        if (data.isValid())
            return data;
    }
    return {};
}
