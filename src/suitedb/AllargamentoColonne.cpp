#include "suitedb/AllargamentoColonne.h"

#include "platform/Db.h"
#include "platform/SqlDialect.h"
#include "suitedb/SchemaSuite.h"
#include "suitedb/TestiSuite.h"

#include <QStringList>

namespace {

QString nomeProvvisorio(const QString& tabella) {
    return tabella + QStringLiteral("_LARGA");
}

// The table made again with the schema's columns: new table, rows copied, old table dropped,
// new one renamed, key index created again.
DbError ricostruisci(Db& db, const TabellaSuite& tabella) {
    const SqlDialect& dialetto = db.dialetto();
    const QString provvisoria = nomeProvvisorio(tabella.nome);
    QStringList definizioni;
    QStringList nomi;
    for (const ColonnaSuite& colonna : tabella.colonne) {
        definizioni << definizioneColonna(dialetto, colonna);
        nomi << colonna.nome;
    }
    const QString elenco = nomi.join(QStringLiteral(", "));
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
    for (const QString& sql : passi) {
        const auto r = db.esegui(sql);
        if (!r.ok())
            return r.errore;
    }
    return transazione.conferma();
}

} // namespace

Lettura<int> larghezzaColonna(ContestoSuite& contesto, const QString& tabella,
                              const QString& colonna, const QString& routine) {
    const auto r = contesto.azienda.scalare(contesto.azienda.dialetto().queryLarghezzaColonna(),
                                            {tabella, colonna});
    if (!r.ok())
        return {TestiSuite::riporta(contesto, routine, r.errore), 0};
    if (!r.valore || r.valore->isNull())
        return {Esito::kNonTrovato, 0};
    return {Esito::kTrovato, r.valore->toInt()};
}

qint16 allargaColonnaSuite(ContestoSuite& contesto, const QString& tabella, const QString& colonna,
                           const QString& routine) {
    const TabellaSuite* schema = tabellaSuite(tabella);
    const ColonnaSuite* voluta = schema ? schema->colonna(colonna) : nullptr;
    if (!voluta || voluta->tipo != ColonnaSuite::Tipo::Varchar)
        return kColonnaGiaLarga;
    const Lettura<int> attuale = larghezzaColonna(contesto, tabella, colonna, routine);
    if (attuale.errore())
        return kAllargamentoFallito;
    if (!attuale.trovato() || attuale.valore >= voluta->larghezza)
        return kColonnaGiaLarga;
    Db& db = contesto.azienda;
    const QString modifica =
        db.dialetto().modificaColonna(tabella, definizioneColonna(db.dialetto(), *voluta));
    DbError errore;
    if (modifica.isEmpty()) {
        errore = ricostruisci(db, *schema);
    } else {
        const auto r = db.esegui(modifica);
        errore = r.errore;
    }
    if (!errore.ok()) {
        TestiSuite::riporta(contesto, routine, errore);
        return kAllargamentoFallito;
    }
    return kColonnaAllargata;
}

qint16 Allarga_Segno_Opz(ContestoSuite& contesto) {
    return allargaColonnaSuite(contesto, QStringLiteral("XX_TAB_MIPAAF"),
                               QStringLiteral("Segno_Opz"), QStringLiteral("Allarga_Segno_Opz"));
}
