#include "platform/RigaCorrente.h"

#include <QSqlQuery>

#include <sqlite3.h>

namespace {

// A text column of the engine's current row.
QString testoDelMotore(sqlite3_stmt* istruzione, int colonna) {
    const auto* testo = reinterpret_cast<const char*>(sqlite3_column_text(istruzione, colonna));
    return QString::fromUtf8(testo, sqlite3_column_bytes(istruzione, colonna));
}

} // namespace

RigaCorrente::RigaCorrente(IstruzioniMotore::Uso& istruzione)
    : istruzione_(istruzione.istruzione()), quante_(sqlite3_column_count(istruzione_)),
      valori_(static_cast<size_t>(quante_)), rigaDelValore_(static_cast<size_t>(quante_), 0),
      uso_(&istruzione) {}

QVariant RigaCorrente::value(int colonna) const {
    if (query_ != nullptr)
        return query_->value(colonna);
    if (colonna < 0 || colonna >= quante_)
        return {};
    return decodificata(colonna);
}

bool RigaCorrente::isNull(int colonna) const {
    if (query_ != nullptr)
        return query_->isNull(colonna);
    return colonna < 0 || colonna >= quante_ ||
           sqlite3_column_type(istruzione_, colonna) == SQLITE_NULL;
}

QString RigaCorrente::testo(int colonna) const {
    if (query_ != nullptr || colonna < 0 || colonna >= quante_ ||
        rigaDelValore_[static_cast<size_t>(colonna)] == riga_ ||
        sqlite3_column_type(istruzione_, colonna) != SQLITE_TEXT)
        return value(colonna).toString();
    return testoDelMotore(istruzione_, colonna);
}

std::optional<QString> RigaCorrente::testoONullo(int colonna) const {
    if (isNull(colonna))
        return std::nullopt;
    return testo(colonna);
}

const QVariant& RigaCorrente::decodificata(int colonna) const {
    const auto c = static_cast<size_t>(colonna);
    QVariant& valore = valori_[c];
    if (rigaDelValore_[c] == riga_)
        return valore;
    rigaDelValore_[c] = riga_;
    switch (sqlite3_column_type(istruzione_, colonna)) {
    case SQLITE_INTEGER:
        valore = static_cast<qlonglong>(sqlite3_column_int64(istruzione_, colonna));
        break;
    case SQLITE_FLOAT:
        valore = sqlite3_column_double(istruzione_, colonna);
        break;
    case SQLITE_NULL: {
        static const QVariant nullo{QMetaType::fromType<QString>()};
        valore = nullo;
        break;
    }
    case SQLITE_BLOB: {
        const auto* dati = static_cast<const char*>(sqlite3_column_blob(istruzione_, colonna));
        valore = QByteArray(dati, sqlite3_column_bytes(istruzione_, colonna));
        break;
    }
    default:
        valore = testoDelMotore(istruzione_, colonna);
        break;
    }
    return valore;
}

QSqlRecord RigaCorrente::record() const {
    if (query_ != nullptr)
        return query_->record();
    QSqlRecord r = uso_->colonne();
    for (int c = 0; c < quante_; ++c)
        r.setValue(c, decodificata(c));
    return r;
}
