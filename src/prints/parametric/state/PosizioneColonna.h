#pragma once

// A column of the records of one scan found by name once: the records of a scan share their
// columns, so the position found in the first one serves the others, checked by the name at
// that position. A record with other columns is searched again.
//
//   PosizioneColonna codice(QStringLiteral("Cod_Art"));
//   for (const QSqlRecord& r : articoli) ... codice.valore(r) ...

#include <QSqlRecord>
#include <QString>
#include <QVariant>

namespace StampeParametriche {

class PosizioneColonna {
public:
    explicit PosizioneColonna(QString nome) : nome_(std::move(nome)) {}

    const QString& nome() const { return nome_; }

    // The column's value; an invalid QVariant when the record lacks it, as QSqlRecord::value.
    QVariant valore(const QSqlRecord& record) const {
        const int i = indice(record);
        return i < 0 ? QVariant() : record.value(i);
    }
    // -1 when the record lacks the column.
    int indice(const QSqlRecord& record) const {
        if (indice_ < 0 || indice_ >= record.count() || record.fieldName(indice_) != trovato_) {
            indice_ = record.indexOf(nome_);
            trovato_ = indice_ < 0 ? QString() : record.fieldName(indice_);
        }
        return indice_;
    }

private:
    QString nome_;
    mutable int indice_ = -1;
    mutable QString trovato_; // the name as the record spells it
};

} // namespace StampeParametriche
