#pragma once

// One movement row of a register scan with the head of its movement, as the scan's join read
// them: every column of MG_MOVMAGR in riga, every column of MG_MOVMAGT in testata, each a
// value or Null. The filter, the line builder and the consumers read it; a change the run
// makes on the row in the database is mirrored here so that the later steps see it.

#include "hostdb/MovimentiDocumenti.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <optional>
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
    // Cod_Lotto of the row's lot row (MG_LOTTI_RIG), as the join read it; nullopt when the
    // row has none.
    std::optional<QString> lottoRiga() const;
    // The columns the quantity conversion (Calcola_QTA) reads.
    RigaMovimento rigaMovimento() const;
    // The row's quantity in the unit of a kind; 0 when it cannot be converted (the conversion
    // reports it).
    double quantita(CacheLetture& cache, qint16 tipo, const QString& densitaOlio) const {
        const auto q = Calcola_QTA(cache, tipo, rigaMovimento(), densitaOlio);
        return q.trovato() ? q.valore : 0.0;
    }
    // Replaces a column of the row held here (after the database was changed).
    void impostaRiga(const QString& colonna, const QVariant& valore) {
        riga.setValue(colonna, valore);
    }
};

// The select list of a join of MG_MOVMAGR (alias R) with MG_MOVMAGT (alias T): the row's
// columns with the code of its lot row, a separator, the head's columns. DivisoreMovimentoOlio
// splits what it reads.
QString selezioneMovimentoOlio();

// Splits each joined record of selezioneMovimentoOlio() into the row and the head, reading the
// values by position into records of the query's layout.
class DivisoreMovimentoOlio {
public:
    MovimentoOlio dividi(const QSqlQuery& query);
    MovimentoOlio dividi(const QSqlRecord& unito);

private:
    void prepara(const QSqlRecord& unito);

    int separatore_ = -1;
    int colonne_ = 0;
    QSqlRecord riga_;
    QSqlRecord testata_;
};

} // namespace Olio
