/*
 * Builds an error that names the field and quotes the refused value.
 */
#include "exchange/ValoreNonValido.h"

DbError valoreNonValido(const QString& campo, const QString& valore) {
    return DbError::proprio(QStringLiteral("Valore non valido per ") + campo +
                            QStringLiteral(": \"") + valore + u'"');
}
