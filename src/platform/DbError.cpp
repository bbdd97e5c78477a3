/*
 * Turns a QSqlError, or a failure found outside the database, into a DbError whose kind callers
 * can branch on. For database errors da() is the entry: classify() tries the native number first,
 * with separate tables for SQL Server and SQLite, then the message texts, and falls back to Altro.
 * The other factories fix the kind themselves. Apart from the no-error result, every path ends in
 * di(), which fills the three fields. Calls share no state but one compiled regular expression.
 */
#include "platform/DbError.h"

#include "platform/ErroreFile.h"
#include "platform/Stampante.h"

#include <QRegularExpression>
#include <QSqlError>

#include <initializer_list>
#include <utility>

namespace {

using Tipo = DbError::Tipo;

// Case-insensitive substring test, where one hit is enough. The needles are read as Latin-1, so
// they must stay within that character set.
bool contains(const QString& text, std::initializer_list<const char*> needles) {
    for (const char* needle : needles) {
        if (text.contains(QLatin1String(needle), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Every number of a native error code: one, or one per diagnostic record ("2627;3621").
QList<int> numbers(const QString& text) {
    // Static, so the pattern is compiled once and not for each error.
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    QList<int> found;
    // toInt() gives 0 for a number past the range of int. The SQL Server table does not list 0, so
    // such a record is passed over as unknown.
    for (auto it = number.globalMatch(text); it.hasNext();)
        found.append(it.next().captured().toInt());
    return found;
}

// Nessuno means only that this table cannot tell, and the search goes on with the next code or the
// texts. Altro is an answer and ends the search.
Tipo sqlServerNumber(int code) {
    switch (code) {
    case 208:
        return Tipo::TabellaMancante;
    case 207:
        return Tipo::ColonnaMancante;
    case 2714:
    case 1913:
    case 1779:
    case 2705:
        return Tipo::OggettoEsistente;
    case 2627:
    case 2601:
        return Tipo::ChiaveDuplicata;
    case 515:
        return Tipo::ValoreNonAmmesso;
    case 1205: // deadlock victim
    case 1222: // lock request timed out
    case 3930: // the transaction can no longer write
    case 3998: // uncommittable transaction at the end of the batch
        return Tipo::TransazionePersa;
    case 8152: // a value longer than its column: not a duplicate, a real failure
        return Tipo::Altro;
    case 4060:
    case 18456:
    case 17:
    case 53:
        return Tipo::NonRaggiungibile;
    default:
        return Tipo::Nessuno; // not known by number
    }
}

// 547 is both the foreign key and the CHECK refusal: its text tells which.
Tipo sqlServer547(const QString& text) {
    // Without that wording, even with no text at all, the refusal counts as a foreign key's.
    return contains(text, {"CHECK constraint"}) ? Tipo::ValoreNonAmmesso : Tipo::RiferimentoViolato;
}

// The driver may hand only the last record's number (3621, "The statement has been
// terminated."): the server's own texts then name the kind.
Tipo sqlServerText(const QString& text) {
    // Tested first, to keep the precedence that lost transactions have among the numbers when the
    // text joins several messages.
    if (contains(text,
                 {"deadlocked on", "Lock request time out period exceeded",
                  "Uncommittable transaction", "The current transaction cannot be committed"}))
        return Tipo::TransazionePersa;
    if (contains(text, {"Violation of PRIMARY KEY constraint", "Violation of UNIQUE KEY constraint",
                        "Cannot insert duplicate key"}))
        return Tipo::ChiaveDuplicata;
    if (contains(text, {"conflicted with the FOREIGN KEY", "conflicted with the REFERENCE"}))
        return Tipo::RiferimentoViolato;
    if (contains(text, {"conflicted with the CHECK constraint", "Cannot insert the value NULL"}))
        return Tipo::ValoreNonAmmesso;
    return Tipo::Nessuno;
}

// Reads the codes twice. With "2627;3621" the first pass finds no lost transaction and the second
// stops at 2627, ChiaveDuplicata. With "2627;1205" the first pass already answers
// TransazionePersa. With "3621" alone neither pass knows the number, so the texts decide.
Tipo sqlServer(const QSqlError& error, const QString& text) {
    const QList<int> codes = numbers(error.nativeErrorCode());
    // A lost transaction outweighs whatever else the batch reported.
    for (int code : codes) {
        if (sqlServerNumber(code) == Tipo::TransazionePersa)
            return Tipo::TransazionePersa;
    }
    for (int code : codes) {
        // The number table does not list 547, so without this test it would be skipped as unknown.
        if (code == 547)
            return sqlServer547(text);
        if (const Tipo tipo = sqlServerNumber(code); tipo != Tipo::Nessuno)
            return tipo;
    }
    return sqlServerText(text);
}

// SQLite extended result codes.
Tipo sqliteCode(int code) {
    // An extended code is the primary code plus a detail times 256: 2067 is 19 + 8 * 256. A bare
    // 19 is not listed, nor is the 0 that toInt() gives for an empty code; both leave the kind to
    // sqliteText().
    switch (code) {
    case 1555: // SQLITE_CONSTRAINT_PRIMARYKEY
    case 2067: // SQLITE_CONSTRAINT_UNIQUE
    case 2579: // SQLITE_CONSTRAINT_ROWID
        return Tipo::ChiaveDuplicata;
    case 787: // SQLITE_CONSTRAINT_FOREIGNKEY
        return Tipo::RiferimentoViolato;
    case 1299: // SQLITE_CONSTRAINT_NOTNULL
    case 275:  // SQLITE_CONSTRAINT_CHECK
    case 3091: // SQLITE_CONSTRAINT_DATATYPE
        return Tipo::ValoreNonAmmesso;
    case 5:   // SQLITE_BUSY: the lock was not granted within the busy timeout
    case 261: // SQLITE_BUSY_RECOVERY
    case 517: // SQLITE_BUSY_SNAPSHOT
        return Tipo::TransazionePersa;
    default:
        return Tipo::Nessuno;
    }
}

// Serves when the number carries no detail: the constraint named in the message leads to the same
// kinds as sqliteCode().
Tipo sqliteText(const QString& text) {
    if (contains(text, {"UNIQUE constraint", "PRIMARY KEY constraint", "must be unique"}))
        return Tipo::ChiaveDuplicata;
    if (contains(text, {"FOREIGN KEY constraint"}))
        return Tipo::RiferimentoViolato;
    if (contains(text, {"NOT NULL constraint", "CHECK constraint"}))
        return Tipo::ValoreNonAmmesso;
    if (contains(text, {"database is locked"}))
        return Tipo::TransazionePersa;
    return Tipo::Nessuno;
}

// The first match wins, so the order of the tests is part of the result. It never returns Nessuno:
// an error that nothing recognises is Altro, and cannot pass for success.
Tipo classify(const QSqlError& error, bool isSqlServer) {
    const QString text = error.databaseText() + u' ' + error.driverText();
    // The embedded engine checks the width of a text column with a CHECK: too long for its
    // column is a real failure, as SQL Server's 8152, never a refused value of the class.
    if (contains(text, {"CHECK constraint failed: length"}))
        return Tipo::Altro;
    // Must stay after the length test: by number alone, code 275 would make a text too long for
    // its column a ValoreNonAmmesso.
    const Tipo perNumero =
        isSqlServer ? sqlServer(error, text) : sqliteCode(error.nativeErrorCode().toInt());
    if (perNumero != Tipo::Nessuno)
        return perNumero;
    // Skipped for SQL Server, whose own constraint texts were already searched inside sqlServer().
    if (!isSqlServer) {
        if (const Tipo perTesto = sqliteText(text); perTesto != Tipo::Nessuno)
            return perTesto;
    }
    // SQLite reports a missing table or column under its general error code 1, so only the wording
    // tells them apart.
    if (contains(text, {"no such table", "Invalid object name"}))
        return Tipo::TabellaMancante;
    if (contains(text, {"no such column", "has no column named", "Invalid column name"}))
        return Tipo::ColonnaMancante;
    if (contains(text, {"already exists", "duplicate column name"}))
        return Tipo::OggettoEsistente;
    // Comes last, so that a more precise kind found above is kept even when Qt files the error
    // under connections.
    if (error.type() == QSqlError::ConnectionError ||
        contains(text, {"unable to open database", "08001", "Login timeout", "not open"}))
        return Tipo::NonRaggiungibile;
    return Tipo::Altro;
}

} // namespace

DbError DbError::da(const QSqlError& error, bool sqlServer) {
    // The default DbError has kind Nessuno, so ok() is true and classify() is never asked about a
    // non-error.
    if (error.type() == QSqlError::NoError)
        return {};
    // One text is shown, the database's if it has any; classify() still reads both.
    QString description = error.databaseText();
    if (description.isEmpty())
        description = error.driverText();
    // A list such as "2627;3621" is kept whole here. With no native code the number is Qt's own
    // error category, for instance 1 for a ConnectionError.
    QString number = error.nativeErrorCode();
    if (number.isEmpty())
        number = QString::number(static_cast<int>(error.type()));
    return di(classify(error, sqlServer), number, description);
}

DbError DbError::proprio(QString descrizione) {
    return di(Tipo::Altro, QStringLiteral("0"), std::move(descrizione));
}

// Its kind is Altro, as for any proprio(), so a caller testing for TransazionePersa does not match
// it.
DbError DbError::transazioneAnnullata() {
    return proprio(QStringLiteral("La transazione è stata annullata."));
}

DbError DbError::tipoNonCorrispondente(QString descrizione) {
    return di(Tipo::Altro, QStringLiteral("13"), std::move(descrizione));
}

DbError DbError::nessunaRiga(QString descrizione, QString numero) {
    return di(Tipo::NessunaRiga, std::move(numero), std::move(descrizione));
}

DbError DbError::valoreNonAmmesso(QString descrizione) {
    return di(Tipo::ValoreNonAmmesso, QStringLiteral("0"), std::move(descrizione));
}

DbError DbError::colonnaMancante(QString descrizione) {
    return di(Tipo::ColonnaMancante, QStringLiteral("0"), std::move(descrizione));
}

// Shares its kind with colonnaMancante(), so callers handle both alike; the number 3265 sets it
// apart.
DbError DbError::elementoNonTrovato(const QString& nome) {
    return di(Tipo::ColonnaMancante, QStringLiteral("3265"),
              QStringLiteral("Elemento non trovato nell'insieme: ") + nome);
}

DbError DbError::diFile(const ErroreFile& errore) {
    return di(Tipo::Altro, QString::number(errore.numero), errore.riporto());
}

DbError DbError::diStampa(const ErroreStampa& errore) {
    return di(Tipo::Altro, QString::number(errore.numero), errore.descrizione);
}

DbError DbError::usoNonValidoDiNull(QString descrizione) {
    return di(Tipo::Altro, QStringLiteral("94"), std::move(descrizione));
}

DbError DbError::overflow() {
    return di(Tipo::Altro, QStringLiteral("6"), QStringLiteral("Overflow"));
}

DbError DbError::divisionePerZero() {
    return di(Tipo::Altro, QStringLiteral("11"), QStringLiteral("Divisione per zero"));
}

DbError DbError::oggettoNonImpostato() {
    return di(Tipo::Altro, QStringLiteral("91"),
              QStringLiteral("Variabile oggetto o variabile del blocco With non impostata"));
}

// Has the kind of an unreachable server, so a caller testing for NonRaggiungibile also catches a
// closed connection. oggettoAperto() is plain Altro.
DbError DbError::oggettoChiuso() {
    return di(Tipo::NonRaggiungibile, QStringLiteral("3704"),
              QStringLiteral("Operazione non consentita se l'oggetto è chiuso."));
}

DbError DbError::oggettoAperto() {
    return di(Tipo::Altro, QStringLiteral("3705"),
              QStringLiteral("Operazione non consentita se l'oggetto è aperto."));
}

// Still an error despite its empty number, since ok() looks at the kind alone.
DbError DbError::soloTesto(QString descrizione) {
    return di(Tipo::Altro, QString(), std::move(descrizione));
}

// Stores what it is given without checks. The kind alone decides ok(), so a failure must not be
// passed with Nessuno.
DbError DbError::di(Tipo tipo, QString numero, QString descrizione) {
    DbError e;
    e.tipo = tipo;
    e.numero = std::move(numero);
    e.descrizione = std::move(descrizione);
    return e;
}
