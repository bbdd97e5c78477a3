/*
 * Turns the dates of the import files into QDate, with an invalid QDate as the answer for bad
 * input, and words the error for a refused value.
 */
#include "hostdocs/DateImport.h"

QDate dataDdtArchivio(qint32 numero) {
    QString cifre = QString::number(numero);
    // A number loses its leading zero: 1032011 becomes "01032011", while six digits or fewer are
    // refused.
    if (cifre.size() == 7)
        cifre.prepend(u'0');
    if (cifre.size() != 8)
        return {};
    return QDate::fromString(cifre, QStringLiteral("ddMMyyyy"));
}

QDate dataTestoImport(const QString& testo) {
    for (const auto& formato : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd/MM/yyyy")}) {
        const QDate data = QDate::fromString(testo.trimmed(), formato);
        if (data.isValid())
            return data;
    }
    return {};
}

DbError valoreNonValido(const QString& campo, const QString& valore) {
    return DbError::proprio(QStringLiteral("Valore non valido per ") + campo +
                            QStringLiteral(": \"") + valore + u'"');
}
