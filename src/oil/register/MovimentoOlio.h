#pragma once

// One movement row of a register scan with the head of its movement, as the scan's join read
// them: every column of MG_MOVMAGR in riga, every column of MG_MOVMAGT in testata, each a
// value or Null. The filter, the line builder and the consumers read it; a change the run
// makes on the row in the database is mirrored here so that the later steps see it.

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <utility>

namespace Olio {

// prg_movimento, prg_movimento_riga: the key of a movement row.
using ChiaveRigaMovimento = std::pair<qint32, qint16>;

struct MovimentoOlio {
    QSqlRecord riga;
    QSqlRecord testata;

    QVariant valoreRiga(const QString& colonna) const { return riga.value(colonna); }
    QVariant valoreTestata(const QString& colonna) const { return testata.value(colonna); }
    // A column as text, Null read as "".
    QString testoRiga(const QString& colonna) const;
    QString testoTestata(const QString& colonna) const;

    qint32 prgMovimento() const;
    qint16 prgRiga() const;
    ChiaveRigaMovimento chiave() const { return {prgMovimento(), prgRiga()}; }
    QString codDepMov() const { return testoRiga(QStringLiteral("cod_dep_mov")); }
    QString codArt() const { return testoRiga(QStringLiteral("Cod_Art")); }
    bool rigaArticolo() const { return testoRiga(QStringLiteral("ind_tiporiga")) == u'A'; }
    QDate datMovimento() const;
    // Replaces a column of the row held here (after the database was changed).
    void impostaRiga(const QString& colonna, const QVariant& valore) {
        riga.setValue(colonna, valore);
    }
};

} // namespace Olio
