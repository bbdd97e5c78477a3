/*
 * Runs the queries behind the document print window and returns each result with its outcome: a
 * failure under the routine's name, nothing found, or the values. The two lists share one helper,
 * while the party and movement readers keep the first row of their query. Values given by the
 * caller are bound as parameters; the SQL text is composed only from fixed pieces and the table
 * name supplied by the context.
 */
#include "prints/templates/readers/LettureFrmZqQXSTDO.h"

#include "hostdb/ValoriHost.h"

namespace StampeDocumenti {

namespace {

// Columns are read by position, so the query must select the code first and the description
// second. No rows give an empty list and no failure.
Lettura<QStringList> righeListaFrmZqQXSTDO(const ContestoHost& contesto, const QString& routine,
                                           const QString& sql, const QString& separatore) {
    const auto lette = contesto.azienda.righe(sql);
    if (!lette.ok())
        return Lettura<QStringList>::fallita(routine, lette.errore);
    Lettura<QStringList> righe;
    for (const QSqlRecord& riga : lette.valore)
        righe.valore << Db::testo(riga.value(0)) + separatore + Db::testo(riga.value(1));
    return righe;
}

// Fornitore and Codice both reach the default because they search the same column.
QString colonnaRicercaFrmZqQXSTDO(qint16 tipo) {
    switch (tipo) {
    case RicercaAnagrafica::PartitaIva:
        return QStringLiteral("cod_piva");
    case RicercaAnagrafica::Nome:
        return QStringLiteral("des_ragsoc");
    default:
        return QStringLiteral("cod_anagra");
    }
}

} // namespace

Lettura<QStringList> Leggi_Lista_MG_DEPOSITI(const ContestoHost& contesto) {
    return righeListaFrmZqQXSTDO(contesto, QStringLiteral("Leggi_Lista_MG_DEPOSITI"),
                                 QStringLiteral("SELECT cod_dep, Des_Dep FROM MG_DEPOSITI "
                                                "WHERE ind_tipodep = 0 ORDER BY cod_dep"),
                                 QStringLiteral(" - "));
}

Lettura<QStringList> Leggi_Lista_MG_TIPODOC(const ContestoHost& contesto) {
    // The separator differs from that of the depots, so code that splits a line back into its code
    // must use the one of its own list.
    return righeListaFrmZqQXSTDO(
        contesto, QStringLiteral("Leggi_Lista_MG_TIPODOC"),
        QStringLiteral("SELECT cod_tipodoc, Des_tipodoc FROM MG_TIPODOC ORDER BY cod_tipodoc"),
        QStringLiteral(" | "));
}

Lettura<Anagrafica> Leggi_CA_ANAGRAFICHE(const ContestoHost& contesto, qint16 tipo,
                                         const QString& valore) {
    const QString routine = QStringLiteral("Leggi_CA_ANAGRAFICHE");
    // An unknown kind ends here without a query; further on it would fall into the default column
    // and search by cod_anagra.
    if (tipo != RicercaAnagrafica::Fornitore && tipo != RicercaAnagrafica::Codice &&
        tipo != RicercaAnagrafica::PartitaIva && tipo != RicercaAnagrafica::Nome)
        return {Esito::kNonTrovato, {}};
    // The column is one of four names, never the caller's text.
    const auto riga = contesto.archiviComuni().primaRiga(
        QStringLiteral("SELECT * FROM ") +
            contesto.tabellaComune(QStringLiteral("CA_ANAGRAFICHE")) + QStringLiteral(" WHERE ") +
            colonnaRicercaFrmZqQXSTDO(tipo) + QStringLiteral(" = ? ORDER BY cod_anagra"),
        {valore});
    // The error is tested before the row, so a failed query is not taken for a party that does not
    // exist.
    if (!riga.ok())
        return Lettura<Anagrafica>::fallita(routine, riga.errore);
    if (!riga.valore)
        return {Esito::kNonTrovato, {}};
    Anagrafica a;
    a.riga = *riga.valore;
    a.Cod_Anagra = Db::testo(a.riga.value(QStringLiteral("cod_anagra")));
    a.des_ragsoc = Db::testo(a.riga.value(QStringLiteral("des_ragsoc")));
    const QVariant piva = a.riga.value(QStringLiteral("cod_piva"));
    // Null leaves the optional empty, which keeps it distinct from a column holding empty text.
    if (!piva.isNull())
        a.cod_piva = Db::testo(piva);
    return {Esito::kTrovato, a};
}

Lettura<QSqlRecord> Leggi_MG_MOVMAGT(const ContestoHost& contesto, qint16 modo,
                                     const DocumentoCercato& documento, qint32 prgMovimento) {
    const QString routine = QStringLiteral("Leggi_MG_MOVMAGT");
    Risultato<std::optional<QSqlRecord>> riga;
    // Each mode ignores the other's arguments: any mode but 0 uses prgMovimento alone, mode 0 the
    // document fields alone.
    if (modo != 0) {
        riga = contesto.azienda.primaRiga(
            QStringLiteral("SELECT * FROM MG_MOVMAGT WHERE prg_movimento = ?"), {prgMovimento});
    } else {
        bool annoNumerico = false;
        // A year that reads as a number is bound as an integer, so " 2024 " becomes 2024; other
        // text is bound as typed, blanks included.
        const int anno = documento.anno.trimmed().toInt(&annoNumerico);
        QString sql = QStringLiteral(
            "SELECT * FROM MG_MOVMAGT WHERE cod_attivita_cont = ? AND num_esercizio = ? "
            "AND cod_dep_mov = ? AND cod_tipodoc = ? AND des_num_doc = ?");
        Parametri parametri{documento.attivita,
                            annoNumerico ? QVariant(anno) : QVariant(documento.anno),
                            documento.deposito, documento.tipo, documento.numero};
        // The condition and its parameter must be added together and after the other five, since
        // values are matched to the question marks by position.
        if (!documento.serie.isEmpty()) {
            sql += QStringLiteral(" AND sig_serie_doc = ?");
            parametri << documento.serie;
        }
        // Comes after the optional condition because ORDER BY must follow the whole WHERE clause.
        sql += QStringLiteral(" ORDER BY prg_movimento");
        riga = contesto.azienda.primaRiga(sql, parametri);
    }
    if (!riga.ok())
        return Lettura<QSqlRecord>::fallita(routine, riga.errore);
    if (!riga.valore)
        return {Esito::kNonTrovato, {}};
    return {Esito::kTrovato, *riga.valore};
}

DbError Scrive_Clib2_su_MG_TIPIDOC(Db& azienda, const QString& codiceTipoDoc,
                                   const QString& valore) {
    const auto scritte = azienda.esegui(
        QStringLiteral("UPDATE MG_TIPODOC SET des_campo_libero2 = ? WHERE cod_tipodoc = ?"),
        {valore, codiceTipoDoc});
    if (!scritte.ok())
        return scritte.errore;
    // An UPDATE that matches no row is no error for the database, so the row count is what reveals
    // a missing type.
    if (scritte.valore == 0)
        return DbError::nessunaRiga(QStringLiteral("Il tipo documento <") + codiceTipoDoc +
                                    QStringLiteral("> non esiste in MG_TIPODOC"));
    return {};
}

} // namespace StampeDocumenti
