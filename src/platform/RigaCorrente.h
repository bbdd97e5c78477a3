#pragma once

#include "platform/IstruzioniMotore.h"

#include <QDate>
#include <QSqlRecord>
#include <QVariant>

#include <optional>
#include <vector>

class QSqlQuery;

// The current row of a scan (Db::scorriQuery), its values read by position as QSqlQuery gives
// them: a Null column is a null QString variant, an integer a qlonglong, a real a double, text
// a QString, a blob a QByteArray. On the embedded engine it reads the engine's row itself and
// decodes a column only when asked, once a row; on SQL Server it is the query's own row.
class RigaCorrente {
public:
    explicit RigaCorrente(const QSqlQuery& query) : query_(&query) {}
    explicit RigaCorrente(IstruzioniMotore::Uso& istruzione);
    RigaCorrente(const RigaCorrente&) = delete;
    RigaCorrente& operator=(const RigaCorrente&) = delete;

    QVariant value(int colonna) const;
    bool isNull(int colonna) const;
    // value(colonna).toString() (a Null column gives a null QString), a text column taken
    // from the engine without a QVariant.
    QString testo(int colonna) const;
    // The text, or nullopt for a Null column.
    std::optional<QString> testoONullo(int colonna) const;
    // value(colonna).toLongLong(), an integer of the engine read without a QVariant.
    qint64 intero(int colonna) const;
    // value(colonna).toDouble(), or nullopt for a Null column; a number of the engine read
    // without a QVariant.
    std::optional<double> numeroONullo(int colonna) const;
    // Db::data(value(colonna)), a text of the engine read once while it repeats row after row.
    QDate data(int colonna) const;
    // The names of the columns with the row's values.
    QSqlRecord record() const;

    // Embedded engine: the engine has moved to its next row.
    void rigaSeguente() { ++riga_; }

private:
    const QVariant& decodificata(int colonna) const;
    // The engine's type of the column in the current row; 0 when read through Qt or out of
    // range.
    int tipoNelMotore(int colonna) const;
    // Whether the column, of that engine type, is a text of the current row not decoded yet.
    bool testoNelMotore(int colonna, int tipo) const;
    // The column's text as testo gives it, its engine type already known.
    QString testoDelTipo(int colonna, int tipo) const;
    // The text of a column of the engine's current row.
    QString testoDelMotore(int colonna) const;

    const QSqlQuery* query_ = nullptr;
    sqlite3_stmt* istruzione_ = nullptr; // uso_'s statement, read for every column
    int quante_ = 0;
    quint64 riga_ = 1;
    // The values decoded in the current row: a column's value holds while its row number
    // matches.
    mutable std::vector<QVariant> valori_;
    mutable std::vector<quint64> rigaDelValore_;
    mutable std::vector<QString> ultimiTesti_; // the last text decoded of each column
    // The date last read from each column, and the text it was read from.
    struct DataLetta {
        QString testo;
        QDate data;
    };
    mutable std::vector<DataLetta> ultimeDate_;
    IstruzioniMotore::Uso* uso_ = nullptr;
};
