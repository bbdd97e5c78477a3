#include "platform/RigaCorrente.h"

#include <QSqlField>
#include <QSqlQuery>

#include <sqlite3.h>

namespace {

// The type a column declares, as the Qt driver names it.
QMetaType tipoDichiarato(sqlite3_stmt* istruzione, int colonna) {
    const char* dichiarato = sqlite3_column_decltype(istruzione, colonna);
    if (dichiarato == nullptr || *dichiarato == '\0') {
        switch (sqlite3_column_type(istruzione, colonna)) {
        case SQLITE_INTEGER:
            return QMetaType::fromType<int>();
        case SQLITE_FLOAT:
            return QMetaType::fromType<double>();
        case SQLITE_BLOB:
            return QMetaType::fromType<QByteArray>();
        case SQLITE_TEXT:
            return QMetaType::fromType<QString>();
        default:
            return QMetaType();
        }
    }
    const QByteArray tipo = QByteArray(dichiarato).toLower();
    if (tipo == "integer" || tipo == "int")
        return QMetaType::fromType<int>();
    if (tipo == "double" || tipo == "float" || tipo == "real" || tipo.startsWith("numeric"))
        return QMetaType::fromType<double>();
    if (tipo == "blob")
        return QMetaType::fromType<QByteArray>();
    if (tipo == "boolean" || tipo == "bool")
        return QMetaType::fromType<bool>();
    return QMetaType::fromType<QString>();
}

QString nomeSenzaVirgolette(const char* nome) {
    return QString::fromUtf8(nome == nullptr ? "" : nome).remove(u'"');
}

} // namespace

RigaCorrente::RigaCorrente(sqlite3_stmt* istruzione)
    : istruzione_(istruzione), quante_(sqlite3_column_count(istruzione)),
      valori_(static_cast<size_t>(quante_)), rigaDelValore_(static_cast<size_t>(quante_), 0) {}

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
    case SQLITE_NULL:
        valore = QVariant(QMetaType::fromType<QString>());
        break;
    case SQLITE_BLOB: {
        const auto* dati = static_cast<const char*>(sqlite3_column_blob(istruzione_, colonna));
        valore = QByteArray(dati, sqlite3_column_bytes(istruzione_, colonna));
        break;
    }
    default: {
        const auto* testo =
            reinterpret_cast<const char*>(sqlite3_column_text(istruzione_, colonna));
        valore = QString::fromUtf8(testo, sqlite3_column_bytes(istruzione_, colonna));
        break;
    }
    }
    return valore;
}

QSqlRecord RigaCorrente::colonne() const {
    if (colonne_.isEmpty() && quante_ > 0) {
        for (int c = 0; c < quante_; ++c) {
            QSqlField campo(nomeSenzaVirgolette(sqlite3_column_name(istruzione_, c)),
                            tipoDichiarato(istruzione_, c),
                            nomeSenzaVirgolette(sqlite3_column_table_name(istruzione_, c)));
            campo.setSqlType(sqlite3_column_type(istruzione_, c));
            colonne_.append(campo);
        }
    }
    return colonne_;
}

QSqlRecord RigaCorrente::record() const {
    if (query_ != nullptr)
        return query_->record();
    QSqlRecord r = colonne();
    for (int c = 0; c < quante_; ++c)
        r.setValue(c, decodificata(c));
    return r;
}
