#include "platform/DbError.h"

#include <QRegularExpression>
#include <QSqlError>

#include <initializer_list>
#include <utility>

namespace {

bool contains(const QString& text, std::initializer_list<const char*> needles) {
    for (const char* needle : needles) {
        if (text.contains(QLatin1String(needle), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

int firstNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    const auto match = number.match(text);
    return match.hasMatch() ? match.captured().toInt() : 0;
}

DbError::Tipo classify(const QSqlError& error, bool sqlServer) {
    const QString text = error.databaseText() + u' ' + error.driverText();
    const int code = sqlServer ? firstNumber(error.nativeErrorCode()) : 0;

    // SQL Server native numbers (through ODBC).
    switch (code) {
    case 208:
        return DbError::Tipo::TabellaMancante;
    case 207:
        return DbError::Tipo::ColonnaMancante;
    case 2714:
    case 1913:
    case 1779:
    case 2705:
        return DbError::Tipo::OggettoEsistente;
    case 2627:
    case 2601:
    case 547:
    case 515:
        return DbError::Tipo::VincoloViolato;
    case 8152: // a value longer than its column: not a duplicate, a real failure
        return DbError::Tipo::Altro;
    case 4060:
    case 18456:
    case 17:
    case 53:
        return DbError::Tipo::NonRaggiungibile;
    default:
        break;
    }
    // SQLite messages.
    if (contains(text, {"no such table", "Invalid object name"}))
        return DbError::Tipo::TabellaMancante;
    if (contains(text, {"no such column", "has no column named", "Invalid column name"}))
        return DbError::Tipo::ColonnaMancante;
    if (contains(text, {"already exists", "duplicate column name"}))
        return DbError::Tipo::OggettoEsistente;
    if (contains(text, {"CHECK constraint failed: length"}))
        return DbError::Tipo::Altro; // too long for its column: a real failure
    if (contains(text,
                 {"constraint failed", "UNIQUE constraint", "must be unique", "duplicate key"}))
        return DbError::Tipo::VincoloViolato;
    if (error.type() == QSqlError::ConnectionError ||
        contains(text, {"unable to open database", "08001", "Login timeout", "not open"}))
        return DbError::Tipo::NonRaggiungibile;
    return DbError::Tipo::Altro;
}

} // namespace

DbError DbError::da(const QSqlError& error, bool sqlServer) {
    if (error.type() == QSqlError::NoError)
        return {};
    QString description = error.databaseText();
    if (description.isEmpty())
        description = error.driverText();
    QString number = error.nativeErrorCode();
    if (number.isEmpty())
        number = QString::number(static_cast<int>(error.type()));
    return di(classify(error, sqlServer), number, description);
}

DbError DbError::di(Tipo tipo, QString numero, QString descrizione) {
    DbError e;
    e.tipo = tipo;
    e.numero = std::move(numero);
    e.descrizione = std::move(descrizione);
    return e;
}
