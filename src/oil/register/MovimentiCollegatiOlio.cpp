/*
 * Answers questions about the movements linked by the heads of a period from a table loaded in one
 * go at the first request. The load collects the movement numbers from the heads, then reads row 1
 * of each in batches and indexes it by movement number. The outcome, good or bad, stays with the
 * object, so the state and host of later calls have no effect and another period needs a new
 * object.
 */
#include "oil/register/MovimentiCollegatiOlio.h"

#include "hostdb/ValoriHost.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace Olio {

namespace {

// Movement numbers bound in one statement.
constexpr qsizetype kNumeriPerLettura = 500;

qint32 numeroCollegato(const QString& libero1, qsizetype posizione) {
    return static_cast<qint32>(
        ValoriHost::numeroIniziale(ValoriHost::parte(libero1, posizione, 7).trimmed()));
}

} // namespace

MovimentiCollegatiOlio::Valore MovimentiCollegatiOlio::valore(const StatoRegistroOlio& stato,
                                                              const ContestoHost& host, qint32 prg,
                                                              qint16 selettore) {
    // A load that failed leaves its error in place, so it is not tried again: each later call
    // returns the same error.
    if (!righe_ && errore_.ok())
        errore_ = carica(stato, host);
    if (!errore_.ok())
        return {QString(), errore_};
    const auto trovata = righe_->constFind(prg);
    // No row 1 is not an error: the value is empty and the error stays ok.
    if (trovata == righe_->constEnd())
        return {};
    return {valoreMG_MOVMAGR(*trovata, selettore), {}};
}

DbError MovimentiCollegatiOlio::carica(const StatoRegistroOlio& stato, const ContestoHost& host) {
    // A set, since several heads may name the same movement and it should be bound once.
    QSet<qint32> numeri;
    const DbError errore = host.azienda.scorri(
        QStringLiteral("SELECT des_campo_libero1 FROM MG_MOVMAGT "
                       "WHERE dat_movimento >= ? AND dat_movimento < ? "
                       "AND cod_tipodoc IN (?, ?, ?) AND des_campo_libero1 IS NOT NULL"),
        {stato.inizioPeriodo(), stato.finePeriodoEsclusa(), QStringLiteral("T0A"),
         QStringLiteral("T0B"), QStringLiteral("B3")},
        [&](const QSqlRecord& testata) {
            const QString libero1 = Db::testo(testata.value(0));
            for (const qsizetype posizione : {1, 8}) {
                // Zero stands for no link and is dropped, so a blank half of the field adds
                // nothing.
                if (const qint32 prg = numeroCollegato(libero1, posizione); prg != 0)
                    numeri.insert(prg);
            }
            return true;
        });
    if (!errore.ok())
        return errore;

    std::vector<qint32> elenco(numeri.begin(), numeri.end());
    std::sort(elenco.begin(), elenco.end());
    QHash<qint32, RigaCaricoOlive> righe;
    for (qsizetype da = 0; da < static_cast<qsizetype>(elenco.size()); da += kNumeriPerLettura) {
        // The last batch takes what is left: 1200 numbers are read as 500, 500 and 200. With no
        // numbers the loop is skipped and an empty table is stored, which still counts as loaded.
        const qsizetype quanti =
            std::min(kNumeriPerLettura, static_cast<qsizetype>(elenco.size()) - da);
        Parametri parametri;
        for (qsizetype i = 0; i < quanti; ++i)
            parametri << elenco[static_cast<size_t>(da + i)];
        // One placeholder per bound number; the two counts must stay equal.
        QStringList segnaposto(quanti, QStringLiteral("?"));
        const DbError lettura =
            host.azienda.scorri(QStringLiteral("SELECT ") + colonneRigaCaricoOlive() +
                                    QStringLiteral(" FROM MG_MOVMAGR WHERE prg_movimento_riga = 1 "
                                                   "AND prg_movimento IN (") +
                                    segnaposto.join(u',') + u')',
                                parametri, [&](const QSqlRecord& r) {
                                    const RigaCaricoOlive letta = rigaCaricoOliveDa(r);
                                    righe.insert(letta.prg_movimento, letta);
                                    return true;
                                });
        if (!lettura.ok())
            return lettura;
    }
    // Stored after the last batch has succeeded, so a failure midway never leaves a partial table
    // to answer from.
    righe_ = std::move(righe);
    return {};
}

} // namespace Olio
