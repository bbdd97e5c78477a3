/*
 * Looks up one head in MG_MOVMAGT, choosing between two queries by whether a movement number is
 * passed. With a number it returns date and hour as one text; without, it searches by the document
 * key. A failure travels back inside the Lettura instead of being reported here.
 */
#include "milling/generation/TesteMovimento.h"

#include "hostdb/ClientiFornitori.h"
#include "hostdb/ValoriHost.h"

#include <QDate>

namespace {

const QString kRoutineTestaMovimento = QStringLiteral("Leggi_ID_MOVMAGT");

// The head's date as "yyyymmdd" followed by its hour as stored.
QString dataOra(const QSqlRecord& testata) {
    const QDate data = Db::data(testata.value(0));
    // An invalid date leaves just the hour in the result, which still counts as found.
    const QString giorno = data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QString();
    return giorno + ValoriHost::taglia(testata.value(1).toString());
}

} // namespace

Lettura<QString> Leggi_ID_MOVMAGT(const ContestoHost& contesto, qint32 movimento,
                                  const ChiaveDocumentoMolitura& chiave, QString valore) {
    if (movimento != 0) {
        const auto letta =
            contesto.azienda.primaRiga(QStringLiteral("SELECT dat_movimento, ora_movimento FROM "
                                                      "MG_MOVMAGT WHERE prg_movimento = ?"),
                                       {movimento});
        if (!letta.ok())
            return Lettura<QString>::fallita(kRoutineTestaMovimento, letta.errore, valore);
        if (!letta.valore)
            return {Esito::kNonTrovato, valore};
        return {Esito::kTrovato, dataOra(*letta.valore)};
    }
    // Without series the first head of the key must have none.
    QString sql = QStringLiteral(
        "SELECT Des_Num_Doc, sig_serie_doc FROM MG_MOVMAGT WHERE cod_attivita_cont = ? AND "
        "num_esercizio = ? AND cod_gruppo_tipodoc = ? AND num_anno = ? AND cod_dep_mov = ? AND "
        "des_num_doc = ? AND ind_clifor_c = ?");
    // The values follow the order of the placeholders: anno is bound twice, for num_esercizio and
    // num_anno. A series adds its condition and its value together.
    Parametri parametri{chiave.attivita, chiave.anno,   chiave.gruppo, chiave.anno,
                        chiave.deposito, chiave.numero, kCliente};
    if (!chiave.serie.isEmpty()) {
        sql += QStringLiteral(" AND sig_serie_doc = ?");
        parametri << chiave.serie;
    }
    sql += QStringLiteral(" ORDER BY prg_movimento");
    const auto letta = contesto.azienda.primaRiga(sql, parametri);
    if (!letta.ok())
        return Lettura<QString>::fallita(kRoutineTestaMovimento, letta.errore, valore);
    if (!letta.valore)
        return {Esito::kNonTrovato, valore};
    // Only the lowest prg_movimento counts: if number 12 exists first with a series and later
    // without one, the answer is not found.
    if (chiave.serie.isEmpty() && !ValoriHost::nullo(letta.valore->value(1)))
        return {Esito::kNonTrovato, valore};
    return {Esito::kTrovato, letta.valore->value(0).toString()};
}
