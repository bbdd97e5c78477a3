/*
 * Reads one stock-movement row into a RigaCaricoOlive and updates it by its two keys.
 * colonneRigaCaricoOlive supplies the SELECT list and rigaCaricoOliveDa turns the resulting record
 * into the struct, so a query that joins other tables can use the same pair. The reader with a
 * selector goes through the full reader and then picks one text from the struct. Nothing is kept
 * between calls, and failures go back to the caller inside the Lettura.
 */
#include "hostdb/RigaCaricoOlive.h"

#include "hostdb/ValoriHost.h"

#include <QSqlRecord>
#include <QStringList>

#include <array>

namespace {

// Keeps Null apart from an empty text: Null gives std::nullopt, while a stored "" gives an
// optional that holds a text. Callers that test the optional depend on this difference.
std::optional<QString> testoONullo(const QSqlRecord& riga, const char* colonna) {
    const QVariant valore = riga.value(QString::fromLatin1(colonna));
    if (ValoriHost::nullo(valore))
        return std::nullopt;
    return ValoriHost::testoItaliano(valore);
}

} // namespace

namespace {

// These names must cover what rigaCaricoOliveDa looks up. QSqlRecord::value gives an invalid
// variant for a name the record lacks, so a column dropped here would read as if it were empty,
// with no error. The order is free, since the lookup is by name.
constexpr std::array kColonneRigaCaricoOlive{"prg_movimento",
                                             "prg_movimento_riga",
                                             "num_riga",
                                             "ind_tiporiga",
                                             "Cod_Art",
                                             "Des_articolo_riga",
                                             "Cod_Caumag",
                                             "Cod_Um_Doc",
                                             "cod_dep_mov",
                                             "dat_movimento",
                                             "Dat_Doc",
                                             "num_esercizio",
                                             "des_campo_libero1",
                                             "des_campo_libero2",
                                             "des_campo_libero3",
                                             "des_campo_libero4",
                                             "des_campo_libero5",
                                             "des_campo_libero6",
                                             "qta_campo_libero17",
                                             "val_campo_libero10",
                                             "val_campo_libero11",
                                             "dat_campo_libero12",
                                             "dat_campo_libero13",
                                             "Qta_Merce",
                                             "Prz_Merce"};

} // namespace

QString colonneRigaCaricoOlive(const QString& alias) {
    QStringList elenco;
    for (const char* nome : kColonneRigaCaricoOlive) {
        const QString colonna = QString::fromLatin1(nome);
        // The AS part keeps the bare column name in the record: alias "r" gives "r.num_riga AS
        // num_riga", which rigaCaricoOliveDa still finds as "num_riga" whatever the driver would
        // call a qualified column.
        elenco << (alias.isEmpty() ? colonna
                                   : alias + u'.' + colonna + QStringLiteral(" AS ") + colonna);
    }
    return elenco.join(QStringLiteral(", "));
}

RigaCaricoOlive rigaCaricoOliveDa(const QSqlRecord& riga) {
    const auto v = [&riga](const char* nome) {
        return riga.value(QString::fromLatin1(nome));
    };
    RigaCaricoOlive letta;
    // toInt gives 0 for a Null or unreadable value, so in the integer fields a Null cannot be told
    // from a stored 0.
    letta.prg_movimento = v("prg_movimento").toInt();
    letta.prg_movimento_riga = static_cast<qint16>(v("prg_movimento_riga").toInt());
    letta.num_riga = v("num_riga").toInt();
    letta.ind_tiporiga = Db::testo(v("ind_tiporiga"));
    letta.Cod_Art = Db::testo(v("Cod_Art"));
    // Depends on ind_tiporiga having been read just above. For an "A" row codArt is set even when
    // the column is Null, unlike the fields filled through testoONullo; for other rows it stays
    // std::nullopt and the code is found only in Cod_Art.
    if (letta.ind_tiporiga == QLatin1String("A"))
        letta.codArt = ValoriHost::testoItaliano(v("Cod_Art"));
    letta.Des_articolo_riga = Db::testo(v("Des_articolo_riga"));
    letta.Cod_Caumag = testoONullo(riga, "Cod_Caumag");
    letta.Cod_Um_Doc = Db::testo(v("Cod_Um_Doc"));
    letta.cod_dep_mov = Db::testo(v("cod_dep_mov"));
    letta.dat_movimento = Db::data(v("dat_movimento"));
    letta.Dat_Doc = Db::data(v("Dat_Doc"));
    letta.num_esercizio = v("num_esercizio").toInt();
    if (!ValoriHost::nullo(v("Qta_Merce")))
        letta.Qta_Merce = v("Qta_Merce").toDouble();
    letta.libero1 = testoONullo(riga, "des_campo_libero1");
    letta.libero2 = testoONullo(riga, "des_campo_libero2");
    letta.libero3 = testoONullo(riga, "des_campo_libero3");
    letta.libero4 = testoONullo(riga, "des_campo_libero4");
    letta.libero5 = testoONullo(riga, "des_campo_libero5");
    letta.libero6 = testoONullo(riga, "des_campo_libero6");
    letta.qtaLibero17 = testoONullo(riga, "qta_campo_libero17");
    letta.valLibero10 = testoONullo(riga, "val_campo_libero10");
    letta.valLibero11 = testoONullo(riga, "val_campo_libero11");
    letta.datLibero12 = testoONullo(riga, "dat_campo_libero12");
    letta.datLibero13 = testoONullo(riga, "dat_campo_libero13");
    // The same column as the number above, kept a second time as text for selector 2 of
    // valoreMG_MOVMAGR.
    letta.qtaMerce = ValoriHost::testoItaliano(v("Qta_Merce"));
    letta.przMerce = ValoriHost::testoItaliano(v("Prz_Merce"));
    return letta;
}

Lettura<RigaCaricoOlive> Leggi_MG_MOVMAGR(const ContestoHost& contesto, qint32 prg_movimento,
                                          qint16 prg_movimento_riga) {
    const auto r = contesto.azienda.primaRiga(
        QStringLiteral("SELECT ") + colonneRigaCaricoOlive() +
            QStringLiteral(" FROM MG_MOVMAGR WHERE prg_movimento = ? AND prg_movimento_riga = ?"),
        {prg_movimento, prg_movimento_riga});
    // The error is tested before the row: a failed query has no row either and would otherwise
    // pass for a movement that does not exist.
    if (!r.ok())
        return Lettura<RigaCaricoOlive>::fallita(QStringLiteral("Leggi_MG_MOVMAGR"), r.errore);
    if (!r.valore)
        return {Esito::kNonTrovato, {}};
    return {Esito::kTrovato, rigaCaricoOliveDa(*r.valore)};
}

Lettura<QString> Leggi_MG_MOVMAGR(const ContestoHost& contesto, qint32 prg_movimento,
                                  qint16 prg_movimento_riga, qint16 selettore) {
    // Three arguments pick the reader of the whole row, so this is no recursion. A failure
    // therefore carries the name that reader gave it.
    const auto r = Leggi_MG_MOVMAGR(contesto, prg_movimento, prg_movimento_riga);
    if (!r.trovato())
        return {r.esito, QStringLiteral(""), r.fallimento};
    // Esito is kTrovato whenever the row exists, even if the text is "" because the column is Null
    // or the selector is unknown.
    return {Esito::kTrovato, valoreMG_MOVMAGR(r.valore, selettore)};
}

// Works on the struct alone, with no query, so a caller that holds the row can ask for several
// selectors at no further cost. An unset libero4 becomes an empty text before it is trimmed.
QString valoreMG_MOVMAGR(const RigaCaricoOlive& riga, qint16 selettore) {
    switch (selettore) {
    case 1:
        return ValoriHost::taglia(riga.libero4.value_or(QString()));
    case 2:
        return riga.qtaMerce;
    default:
        return QStringLiteral("");
    }
}

Lettura<bool> AGGIORNA_MG_MOVMAGR(const ContestoHost& contesto, qint16 tp, qint32 prg_movimento,
                                  qint16 prg_movimento_riga, const QString& lb1, const QString& lb2,
                                  const QString& lb3, double lb17) {
    // Empty texts are stored as empty texts, never Null.
    const auto testo = [](const QString& t) {
        // A null QString counts as SQL Null when Qt binds it, while an empty one does not; hence
        // the exchange.
        return t.isNull() ? QStringLiteral("") : t;
    };
    // lb2, lb3 and lb17 count only for tp 0. With another tp an empty lb1 is written as well and
    // blanks the article code. The bound values must stay in the order of the question marks, the
    // two keys last.
    const auto scritto =
        tp == 0 ? contesto.azienda.esegui(
                      QStringLiteral("UPDATE MG_MOVMAGR SET des_campo_libero1 = ?, "
                                     "des_campo_libero2 = ?, des_campo_libero3 = ?, "
                                     "qta_campo_libero17 = ? "
                                     "WHERE prg_movimento = ? AND prg_movimento_riga = ?"),
                      {testo(lb1), testo(lb2), testo(lb3), lb17, prg_movimento, prg_movimento_riga})
                : contesto.azienda.esegui(
                      QStringLiteral("UPDATE MG_MOVMAGR SET Cod_Art = ? "
                                     "WHERE prg_movimento = ? AND prg_movimento_riga = ?"),
                      {testo(lb1), prg_movimento, prg_movimento_riga});
    if (!scritto.ok())
        return Lettura<bool>::fallita(kRoutineAggiornaMovMagr, scritto.errore, false);
    // An UPDATE that matches no row is not an SQL error, so the row count is what reveals a
    // missing movement row.
    return esitoLettura(scritto.valore == 0 ? Esito::kNonTrovato : Esito::kTrovato);
}
