/*
 * Reads and writes the quantities kept in XX_PRO_FORMATI under format, depot and year. The readers
 * turn records into RigaFormato through one helper, and the statements on a single row share one
 * WHERE text and one parameter list. Scrive_su_XX_PRO_FORMATI replaces the stored quantities while
 * SommaFormati adds to them; both fall back to an insert when the update touches no row. None of
 * them opens a transaction, so the caller decides what is stored together.
 */
#include "registers/ProgressiviFormati.h"

#include <QHashFunctions>
#include <QSqlRecord>

// Hashes the same three fields that operator== compares, so equal keys get equal hashes; a field
// added to the key belongs in both.
size_t qHash(const ChiaveFormato& chiave, size_t seed) {
    return qHashMulti(seed, chiave.cod_for, chiave.cod_dep, chiave.num_esercizio);
}

namespace {

// The placeholders stand in the order parametriChiave lists the values, and the leading space lets
// the text follow any statement directly.
const QString kChiaveFormato =
    QStringLiteral(" WHERE cod_for = ? AND cod_dep = ? AND num_esercizio = ?");

Parametri parametriChiave(const ChiaveFormato& chiave) {
    return {chiave.cod_for, chiave.cod_dep, chiave.num_esercizio};
}

RigaFormato rigaFormatoDa(const QSqlRecord& record) {
    // Read by name because the quantities start at a different column in each SELECT: 0, 2 and 1.
    // A Null converts to 0.
    return {record.value(QStringLiteral("qta_carichi")).toDouble(),
            record.value(QStringLiteral("qta_scarichi")).toDouble(),
            record.value(QStringLiteral("qta_sfridi")).toDouble()};
}

} // namespace

Lettura<RigaFormato> Leggi_XX_PRO_FORMATI(Db& azienda, const ChiaveFormato& chiave) {
    const auto letta = azienda.primaRiga(
        QStringLiteral("SELECT qta_carichi, qta_scarichi, qta_sfridi FROM XX_PRO_FORMATI") +
            kChiaveFormato,
        parametriChiave(chiave));
    if (!letta.ok())
        return Lettura<RigaFormato>::fallita(kRoutineLeggiFormati, letta.errore);
    if (!letta.valore)
        return {Esito::kNonTrovato};
    return {Esito::kTrovato, rigaFormatoDa(*letta.valore)};
}

DbError Scrive_su_XX_PRO_FORMATI(Db& azienda, qint16 modo, const ChiaveFormato& chiave,
                                 const RigaFormato& quantita) {
    if (modo != 0) {
        Parametri parametri{quantita.qta_carichi, quantita.qta_scarichi, quantita.qta_sfridi};
        parametri << parametriChiave(chiave);
        const auto aggiornate = azienda.esegui(
            QStringLiteral("UPDATE XX_PRO_FORMATI SET qta_carichi = ?, qta_scarichi = ?, "
                           "qta_sfridi = ?") +
                kChiaveFormato,
            parametri);
        // Returns on a failure or once a row was updated. Only an update that succeeded on zero
        // rows goes on to the insert.
        if (!aggiornate.ok() || aggiornate.valore > 0)
            return aggiornate.errore;
    }
    return azienda
        .esegui(QStringLiteral("INSERT INTO XX_PRO_FORMATI (cod_for, cod_dep, num_esercizio, "
                               "qta_carichi, qta_scarichi, qta_sfridi) VALUES (?, ?, ?, ?, ?, ?)"),
                {chiave.cod_for, chiave.cod_dep, chiave.num_esercizio, quantita.qta_carichi,
                 quantita.qta_scarichi, quantita.qta_sfridi})
        .errore;
}

Lettura<QList<RigaFormatoAnno>> Leggi_Esercizio_XX_PRO_FORMATI(Db& azienda, qint32 anno,
                                                               const QString& deposito) {
    QList<RigaFormatoAnno> righe;
    QString sql = QStringLiteral("SELECT cod_for, cod_dep, qta_carichi, qta_scarichi, qta_sfridi "
                                 "FROM XX_PRO_FORMATI WHERE num_esercizio = ?");
    Parametri parametri{anno};
    if (!deposito.isEmpty()) {
        sql += QStringLiteral(" AND cod_dep = ?");
        parametri << deposito;
    }
    sql += QStringLiteral(" ORDER BY cod_for, cod_dep");
    const DbError errore = azienda.scorri(sql, parametri, [&](const QSqlRecord& record) {
        righe.append(
            {Db::testo(record.value(0)), Db::testo(record.value(1)), rigaFormatoDa(record)});
        return true;
    });
    // The rows gathered before the failure travel with it, so a caller must look at the error
    // before taking the list as the whole year.
    if (errore)
        return Lettura<QList<RigaFormatoAnno>>::fallita(kRoutineLeggiFormati, errore,
                                                        std::move(righe));
    return {Esito::kTrovato, std::move(righe)};
}

Lettura<QHash<QString, RigaFormato>> Leggi_Deposito_XX_PRO_FORMATI(Db& azienda, qint32 anno,
                                                                   const QString& deposito) {
    QHash<QString, RigaFormato> righe;
    const DbError errore = azienda.scorri(
        QStringLiteral("SELECT cod_for, qta_carichi, qta_scarichi, qta_sfridi FROM XX_PRO_FORMATI "
                       "WHERE cod_dep = ? AND num_esercizio = ?"),
        {deposito, anno}, [&](const QSqlRecord& record) {
            const QString formato = Db::testo(record.value(0));
            // QHash::insert would replace the value of a code already held; the test keeps the
            // first row instead.
            if (!righe.contains(formato))
                righe.insert(formato, rigaFormatoDa(record));
            return true;
        });
    if (errore)
        return Lettura<QHash<QString, RigaFormato>>::fallita(kRoutineLeggiFormati, errore);
    return {Esito::kTrovato, std::move(righe)};
}

DbError SommaFormati::aggiungi(const ChiaveFormato& chiave, const RigaFormato& quantita) {
    // Each statement is prepared at its first use and kept for the later calls. A failed
    // preparation leaves the optional empty, so the next call tries again.
    if (!aggiorna_) {
        // The database does the sum, so no earlier read is needed: a stored 100 plus 10 becomes
        // 110. Without COALESCE a Null would stay Null whatever is added.
        auto preparata = azienda_.preparaIstruzione(
            QStringLiteral("UPDATE XX_PRO_FORMATI SET qta_carichi = COALESCE(qta_carichi, 0) + ?, "
                           "qta_scarichi = COALESCE(qta_scarichi, 0) + ?, "
                           "qta_sfridi = COALESCE(qta_sfridi, 0) + ?") +
            kChiaveFormato);
        if (!preparata.ok())
            return preparata.errore;
        aggiorna_ = std::move(preparata.valore);
    }
    // The quantities come before the key because the SET placeholders precede those of the WHERE.
    Parametri parametri{quantita.qta_carichi, quantita.qta_scarichi, quantita.qta_sfridi};
    parametri << parametriChiave(chiave);
    const auto aggiornate = azienda_.eseguiPreparata(*aggiorna_, parametri);
    if (!aggiornate.ok() || aggiornate.valore > 0)
        return aggiornate.errore;
    // Reached only when the update found no row, so a run whose rows all exist never prepares the
    // insert. The quantities to add become the first totals of the new row.
    if (!inserisci_) {
        auto preparata = azienda_.preparaIstruzione(
            QStringLiteral("INSERT INTO XX_PRO_FORMATI (cod_for, cod_dep, num_esercizio, "
                           "qta_carichi, qta_scarichi, qta_sfridi) VALUES (?, ?, ?, ?, ?, ?)"));
        if (!preparata.ok())
            return preparata.errore;
        inserisci_ = std::move(preparata.valore);
    }
    return azienda_
        .eseguiPreparata(*inserisci_,
                         {chiave.cod_for, chiave.cod_dep, chiave.num_esercizio,
                          quantita.qta_carichi, quantita.qta_scarichi, quantita.qta_sfridi})
        .errore;
}
