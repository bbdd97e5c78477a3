/*
 * Reads and writes yearly wine category totals, either one row at a time or through a store that
 * collects changes. The store reads a year into memory before answering about it, and keeps two
 * copies: the rows as last read or written, and the rows with the collected changes applied. Each
 * change updates the second copy at once and joins a list of operations. scrivi() replays that
 * list on the table in order and then makes both copies equal, while annulla() drops the list and
 * goes back to the first copy.
 */
#include "registers/TotaliCatVino.h"

#include <QHashFunctions>
#include <QSqlRecord>

size_t qHash(const ChiaveCatVino& chiave, size_t seed) {
    return qHashMulti(seed, chiave.cod_cat, chiave.cod_dep, chiave.num_esercizio);
}

namespace {

const QString kChiaveCatVino =
    QStringLiteral(" WHERE cod_cat = ? AND cod_dep = ? AND num_esercizio = ?");

Parametri parametriChiave(const ChiaveCatVino& chiave) {
    return {chiave.cod_cat, chiave.cod_dep, chiave.num_esercizio};
}

RigaCatVino rigaCatVinoDa(const QSqlRecord& record) {
    // A Null quantity reads 0.
    return {record.value(QStringLiteral("qta_carichi")).toDouble(),
            record.value(QStringLiteral("qta_scarichi")).toDouble()};
}

bool nonZero(double carichi, double scarichi) {
    return carichi != 0 || scarichi != 0;
}

} // namespace

Lettura<RigaCatVino> Leggi_XX_PRO_CATVINO(Db& azienda, const ChiaveCatVino& chiave) {
    const auto letta = azienda.primaRiga(
        QStringLiteral("SELECT qta_carichi, qta_scarichi FROM XX_PRO_CATVINO") + kChiaveCatVino,
        parametriChiave(chiave));
    if (!letta.ok())
        return Lettura<RigaCatVino>::fallita(QStringLiteral("Leggi_XX_PRO_CATVINO"), letta.errore);
    if (!letta.valore)
        return {Esito::kNonTrovato};
    return {Esito::kTrovato, rigaCatVinoDa(*letta.valore)};
}

Lettura<bool> Scrive_su_XX_PRO_CATVINO(Db& azienda, qint16 modo, const ChiaveCatVino& chiave,
                                       double carichi, double scarichi) {
    // The order follows the UPDATE text, quantities first and key last; the INSERT binds its own
    // list with the key first.
    Parametri parametri{carichi, scarichi};
    parametri << parametriChiave(chiave);
    const auto scritta =
        modo == 0
            ? azienda.esegui(
                  QStringLiteral("INSERT INTO XX_PRO_CATVINO (cod_cat, cod_dep, num_esercizio, "
                                 "qta_carichi, qta_scarichi) VALUES (?, ?, ?, ?, ?)"),
                  {chiave.cod_cat, chiave.cod_dep, chiave.num_esercizio, carichi, scarichi})
            : azienda.esegui(
                  QStringLiteral("UPDATE XX_PRO_CATVINO SET qta_carichi = ?, qta_scarichi = ?") +
                      kChiaveCatVino,
                  parametri);
    if (!scritta.ok())
        return Lettura<bool>::fallita(QStringLiteral("Scrive_su_XX_PRO_CATVINO"), scritta.errore,
                                      false);
    return esitoLettura(scritta.valore > 0 ? Esito::kTrovato : Esito::kNonTrovato);
}

DbError ArchivioCatVino::caricaEsercizio(qint32 anno) {
    return assicuraEsercizio(anno);
}

DbError ArchivioCatVino::assicuraEsercizio(qint32 anno) {
    if (esercizi_.contains(anno))
        return {};
    // Rows gather here first, so a scan that fails midway leaves the store untouched and the year
    // is read again at the next question.
    QHash<ChiaveCatVino, RigaCatVino> lette;
    const DbError errore = azienda_.scorri(
        QStringLiteral("SELECT cod_cat, cod_dep, qta_carichi, qta_scarichi FROM XX_PRO_CATVINO "
                       "WHERE num_esercizio = ?"),
        {anno}, [&](const QSqlRecord& r) {
            lette.insert({Db::testo(r.value(0)), Db::testo(r.value(1)), anno}, rigaCatVinoDa(r));
            return true;
        });
    if (!errore.ok())
        return errore;
    // Marked even when the year has no rows, so an empty year is not queried again.
    esercizi_.insert(anno);
    for (auto i = lette.cbegin(); i != lette.cend(); ++i) {
        memorizzate_.insert(i.key(), i.value());
        vista_.insert(i.key(), i.value());
    }
    return {};
}

std::optional<RigaCatVino> ArchivioCatVino::vista(const ChiaveCatVino& chiave) const {
    const auto trovata = vista_.constFind(chiave);
    if (trovata == vista_.cend())
        return std::nullopt;
    return *trovata;
}

Lettura<RigaCatVino> ArchivioCatVino::riga(const ChiaveCatVino& chiave, const QString& routine) {
    if (const DbError errore = assicuraEsercizio(chiave.num_esercizio))
        return Lettura<RigaCatVino>::fallita(routine, errore);
    const auto trovata = vista(chiave);
    if (!trovata)
        return {Esito::kNonTrovato};
    return {Esito::kTrovato, *trovata};
}

Lettura<bool> ArchivioCatVino::creaSeMancante(const ChiaveCatVino& chiave, const QString& routine) {
    if (const DbError errore = assicuraEsercizio(chiave.num_esercizio))
        return Lettura<bool>::fallita(routine, errore, false);
    if (vista(chiave))
        return {Esito::kTrovato, false};
    // Showing the zero row in the view makes a second call with the same key return false and
    // queue nothing.
    vista_.insert(chiave, RigaCatVino{});
    operazioni_.append({Tipo::Crea, chiave});
    return {Esito::kTrovato, true};
}

DbError ArchivioCatVino::aggiungi(const ChiaveCatVino& chiave, double carichi, double scarichi) {
    if (const DbError errore = assicuraEsercizio(chiave.num_esercizio))
        return errore;
    const auto prima = vista(chiave);
    // Adding zeros to a missing row leaves it missing, so riga() still reports not found; an
    // existing row takes the operation even with zeros.
    if (!prima && !nonZero(carichi, scarichi))
        return {};
    const RigaCatVino base = prima.value_or(RigaCatVino{});
    vista_.insert(chiave, {base.qta_carichi + carichi, base.qta_scarichi + scarichi});
    // The increment is queued, not the new total, so changes made by other workstations are kept:
    // with qta_carichi 100 when read, an addition of 20, and 130 in the table by the time of
    // writing, the row ends at 150.
    operazioni_.append({Tipo::Aggiungi, chiave, carichi, scarichi});
    return {};
}

DbError ArchivioCatVino::sostituisci(const ChiaveCatVino& chiave, double carichi, double scarichi) {
    if (const DbError errore = assicuraEsercizio(chiave.num_esercizio))
        return errore;
    // Zeros for an existing row must still go through, since they overwrite its old totals.
    if (!vista(chiave) && !nonZero(carichi, scarichi))
        return {};
    vista_.insert(chiave, {carichi, scarichi});
    operazioni_.append({Tipo::Sostituisci, chiave, carichi, scarichi});
    return {};
}

DbError ArchivioCatVino::applica(const Operazione& op) {
    const Parametri chiave = parametriChiave(op.chiave);
    if (op.tipo == Tipo::Crea) {
        // Another workstation may have created it meanwhile: then it stays as it is.
        Parametri parametri = chiave;
        // The key is bound twice: the first three values fill the new row, the next three serve
        // the NOT EXISTS test.
        parametri << chiave;
        return azienda_
            .esegui(QStringLiteral("INSERT INTO XX_PRO_CATVINO (cod_cat, cod_dep, num_esercizio, "
                                   "qta_carichi, qta_scarichi) SELECT ?, ?, ?, 0, 0 WHERE NOT "
                                   "EXISTS (SELECT 1 FROM XX_PRO_CATVINO") +
                        kChiaveCatVino + u')',
                    parametri)
            .errore;
    }
    bool trovata = false;
    if (op.tipo == Tipo::Aggiungi) {
        Parametri parametri{op.carichi, op.scarichi};
        parametri << chiave;
        // Without COALESCE a Null quantity would stay Null after the addition, while the view
        // reads it as 0.
        const auto scritta = azienda_.esegui(
            QStringLiteral("UPDATE XX_PRO_CATVINO SET qta_carichi = COALESCE(qta_carichi, 0) + ?, "
                           "qta_scarichi = COALESCE(qta_scarichi, 0) + ?") +
                kChiaveCatVino,
            parametri);
        if (!scritta.ok())
            return scritta.errore;
        trovata = scritta.valore > 0;
    } else {
        const auto scritta =
            Scrive_su_XX_PRO_CATVINO(azienda_, 1, op.chiave, op.carichi, op.scarichi);
        if (scritta.errore())
            return scritta.fallimento.errore;
        trovata = scritta.trovato();
    }
    // When the update met no row, the missing row counts as zeros, so the operation's own
    // quantities are the full totals to insert, and zeros need no row.
    if (trovata || !nonZero(op.carichi, op.scarichi))
        return {};
    return Scrive_su_XX_PRO_CATVINO(azienda_, 0, op.chiave, op.carichi, op.scarichi)
        .fallimento.errore;
}

// Stops at the first failure with the list and both copies unchanged; earlier operations may
// already have reached the table, hence the caller's transaction.
DbError ArchivioCatVino::scrivi() {
    for (const Operazione& op : std::as_const(operazioni_)) {
        const DbError errore = applica(op);
        if (!errore.ok())
            return errore;
    }
    operazioni_.clear();
    memorizzate_ = vista_;
    return {};
}

// The years already read stay marked, so the next questions about them are answered from memory.
void ArchivioCatVino::annulla() {
    operazioni_.clear();
    vista_ = memorizzate_;
}
