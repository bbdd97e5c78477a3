/*
 * Looks up single values by code, with both public lookups passing their SQL and bound keys to one
 * shared helper. The helper turns the query's outcome into a Lettura, so failure, missing row and
 * found row are told apart the same way for each lookup.
 */
#include "hostdb/CausaliPagamenti.h"

#include "hostdb/ValoriHost.h"

namespace CausaliPagamenti {

namespace {

Lettura<QString> primoValore(Db& db, const QString& routine, const QString& sql,
                             const Parametri& chiave) {
    const auto riga = db.primaRiga(sql, chiave);
    if (!riga.ok())
        return Lettura<QString>::fallita(routine, riga.errore);
    // A missing row ends here; a row whose column is Null goes on and still counts as found.
    if (!riga.valore)
        return {Esito::kNonTrovato, {}};
    return {Esito::kTrovato, Db::testo(riga.valore->value(0))};
}

} // namespace

Lettura<QString> Leggi_CA_CAUCON(const ContestoHost& contesto, const QString& codice,
                                 const QString& piano) {
    const QString tabella = contesto.tabellaComune(QStringLiteral("CA_CAUCON"));
    const QString routine = QStringLiteral("Leggi_CA_CAUCON");
    if (piano.isEmpty())
        return primoValore(
            contesto.archiviComuni(), routine,
            QStringLiteral("SELECT des_caucon FROM %1 WHERE cod_caucon = ?").arg(tabella),
            {codice});
    // The values bind by position, so piano must stay ahead of codice, as in the WHERE clause.
    return primoValore(
        contesto.archiviComuni(), routine,
        QStringLiteral("SELECT des_caucon FROM %1 WHERE cod_piacont_mod = ? AND cod_caucon = ?")
            .arg(tabella),
        {piano, codice});
}

Lettura<QString> leggiPagamento(const ContestoHost& contesto, const QString& codice,
                                const QString& routine) {
    return primoValore(contesto.azienda, routine,
                       QStringLiteral("SELECT Cod_Pag FROM CO_PAGAMT WHERE cod_pag = ?"), {codice});
}

} // namespace CausaliPagamenti
