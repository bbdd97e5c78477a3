/*
 * Rebuilds a date from its number by restoring the zero a one-digit day loses.
 */
#include "exchange/archive_ddt_import/DatiImportArchivio.h"

QDate dataDdtArchivio(qint32 numero) {
    QString cifre = QString::number(numero);
    if (cifre.size() == 7)
        cifre.prepend(u'0');
    if (cifre.size() != 8)
        return {};
    return QDate::fromString(cifre, QStringLiteral("ddMMyyyy"));
}
