/*
 * Builds one query on MG_MOVMAGT from the key and reports whether a head matches. Conditions and
 * parameters grow side by side, so each added placeholder needs its value appended in the same
 * order.
 */
#include "hostdocs/DuplicatiDocumento.h"

namespace DuplicatiDocumento {

Lettura<bool> Leggi_ID_MOVMAGT(const ContestoHost& contesto, const ChiaveDocumento& chiave) {
    QString sql = QStringLiteral("SELECT 1 FROM MG_MOVMAGT WHERE cod_attivita_cont = ? AND "
                                 "num_esercizio = ? AND cod_gruppo_tipodoc = ? AND num_anno = ? "
                                 "AND des_num_doc = ?");
    sql += chiave.colonnaDeposito == ColonnaDeposito::Numerazione
               ? QStringLiteral(" AND cod_dep_num = ?")
               : QStringLiteral(" AND cod_dep_mov = ?");
    // The year is bound twice, for num_esercizio and num_anno, and the depot comes last whichever
    // column was chosen.
    Parametri parametri{chiave.attivita, chiave.anno,   chiave.gruppo,
                        chiave.anno,     chiave.numero, chiave.deposito};
    // In SQL a comparison with "= NULL" never matches, so an empty series needs IS NULL and binds
    // nothing.
    if (chiave.serie.isEmpty()) {
        sql += QStringLiteral(" AND sig_serie_doc IS NULL");
    } else {
        sql += QStringLiteral(" AND sig_serie_doc = ?");
        parametri << chiave.serie;
    }
    if (chiave.latoParte) {
        sql += QStringLiteral(" AND ind_clifor_c = ?");
        parametri << *chiave.latoParte;
    }
    const auto letta = contesto.azienda.scalare(sql, parametri);
    if (!letta.ok())
        return Lettura<bool>::fallita(QStringLiteral("Leggi_ID_MOVMAGT"), letta.errore);
    return {letta.valore ? Esito::kTrovato : Esito::kNonTrovato, letta.valore.has_value()};
}

} // namespace DuplicatiDocumento
