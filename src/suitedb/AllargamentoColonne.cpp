/*
 * Widens text columns of the suite's tables to the width the schema declares. The current width is
 * read from the database first, and a column that is missing or already wide enough is left alone.
 * Otherwise the dialect's own statement changes the column, or, when it offers none, the whole
 * table is rebuilt in a transaction. Failures come back under the routine name the caller passes.
 */
#include "suitedb/AllargamentoColonne.h"

#include "platform/Db.h"
#include "platform/SqlDialect.h"
#include "suitedb/SchemaSuite.h"

#include <QStringList>

#include <optional>

namespace {

QString nomeProvvisorio(const QString& tabella) {
    return tabella + QStringLiteral("_LARGA");
}

// The table made again with the schema's columns: new table, rows copied, old table dropped,
// new one renamed, key index created again.
DbError ricostruisci(Db& db, const TabellaSuite& tabella) {
    // The old table must have every column of the schema, since the copy selects them all by name;
    // a column the schema lacks is not carried over.
    const SqlDialect& dialetto = db.dialetto();
    const QString provvisoria = nomeProvvisorio(tabella.nome);
    QStringList definizioni;
    QStringList nomi;
    for (const ColonnaSuite& colonna : tabella.colonne) {
        definizioni << definizioneColonna(dialetto, colonna);
        nomi << colonna.nome;
    }
    const QString elenco = nomi.join(QStringLiteral(", "));
    // The order matters: a leftover provisional table goes first, or its columns and rows would be
    // reused; the rows are copied before the old table is dropped, and the drop frees the name for
    // the rename. The key is added last, on the final name.
    const QStringList passi{
        QStringLiteral("DROP TABLE IF EXISTS %1").arg(provvisoria),
        dialetto.creaTabellaSeManca(provvisoria, definizioni),
        QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
            .arg(provvisoria, elenco, tabella.nome),
        QStringLiteral("DROP TABLE %1").arg(tabella.nome),
        QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(provvisoria, tabella.nome),
        dialetto.aggiungiChiavePrimaria(tabella.nome, tabella.chiave),
    };
    Transazione transazione(db);
    if (!transazione.ok())
        return transazione.errore();
    // The first failed statement ends the rebuild before conferma, so the later steps, the drop of
    // the old table included, never run on an incomplete copy.
    for (const QString& sql : passi) {
        const auto r = db.esegui(sql);
        if (!r.ok())
            return r.errore;
    }
    return transazione.conferma();
}

// The declared width of a text column; no value when the column is missing.
Risultato<std::optional<int>> larghezzaDichiarata(Db& db, const QString& tabella,
                                                  const QString& colonna) {
    const auto r = db.scalare(db.dialetto().queryLarghezzaColonna(), {tabella, colonna});
    // A missing column gives no value and no error, which callers tell apart from a failed query
    // by testing ok() first.
    if (!r.ok() || !r.valore || r.valore->isNull())
        return {std::nullopt, r.errore};
    return {r.valore->toInt(), {}};
}

} // namespace

Lettura<int> larghezzaColonna(ContestoSuite& contesto, const QString& tabella,
                              const QString& colonna, const QString& routine) {
    const auto r = larghezzaDichiarata(contesto.azienda, tabella, colonna);
    if (!r.ok())
        return Lettura<int>::fallita(routine, r.errore);
    if (!r.valore)
        return {Esito::kNonTrovato, 0};
    return {Esito::kTrovato, *r.valore};
}

// The value is true only when the column was changed by this call; false covers a table or column
// the schema does not know, a type other than Varchar, and nothing to widen.
Lettura<bool> allargaColonnaSuite(Db& db, const QString& tabella, const QString& colonna,
                                  const QString& routine) {
    const TabellaSuite* schema = tabellaSuite(tabella);
    const ColonnaSuite* voluta = schema ? schema->colonna(colonna) : nullptr;
    if (!voluta || voluta->tipo != ColonnaSuite::Tipo::Varchar)
        return {Esito::kTrovato, false};
    const auto attuale = larghezzaDichiarata(db, tabella, colonna);
    if (!attuale.ok())
        return Lettura<bool>::fallita(routine, attuale.errore);
    // Columns are never narrowed: with 3 wanted, a width of 5 stays and a width of 1 is changed.
    if (!attuale.valore || *attuale.valore >= voluta->larghezza)
        return {Esito::kTrovato, false};
    const QString modifica =
        db.dialetto().modificaColonna(tabella, definizioneColonna(db.dialetto(), *voluta));
    // An empty statement means the dialect cannot alter the column in place.
    const DbError errore =
        modifica.isEmpty() ? ricostruisci(db, *schema) : db.esegui(modifica).errore;
    if (errore)
        return Lettura<bool>::fallita(routine, errore);
    return {Esito::kTrovato, true};
}

Lettura<qint16> Allarga_Segno_Opz(ContestoSuite& contesto) {
    const auto allargata =
        allargaColonnaSuite(contesto.azienda, QStringLiteral("XX_TAB_MIPAAF"),
                            QStringLiteral("Segno_Opz"), QStringLiteral("Allarga_Segno_Opz"));
    // The error is checked before the value, because a false value alone would read as a column
    // already wide enough.
    if (allargata.errore())
        return allargata.fallitaCome<qint16>(kAllargamentoFallito);
    return {Esito::kTrovato, allargata.valore ? kColonnaAllargata : kColonnaGiaLarga};
}
