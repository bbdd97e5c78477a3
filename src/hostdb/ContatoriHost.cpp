#include "hostdb/ContatoriHost.h"

#include "hostdb/ValoriHost.h"
#include "platform/Dialoghi.h"

using namespace ValoriHost;

namespace {

QVariant dataOppureNull(const QDate& data) {
    return data.isValid() ? QVariant(data) : QVariant();
}

qint32 intero(const QVariant& valore) {
    return nullo(valore) ? 0 : valore.toInt();
}

// The names of the counters' locks.
QString bloccoProgNum(const QString& tabella) {
    return QStringLiteral("CO_PROGNUM:") + tabella;
}

QString bloccoSerie(const SerieDocumento& serie) {
    return QStringLiteral("CO_PROGRESSIVI_DOC:") +
           QStringList{serie.gruppo, serie.anno, serie.attivita, serie.deposito, serie.serie}.join(
               u'|');
}

QString bloccoRegistro(const RegistroIva& registro) {
    return QStringLiteral("CO_PROGRESSIVI_REG:") + QStringList{QString::number(registro.numero),
                                                               registro.tipo, registro.anno,
                                                               registro.serie}
                                                       .join(u'|');
}

QString bloccoProgNumComune(const QString& tabella) {
    return QStringLiteral("CA_PROGNUM:") + tabella;
}

// Inside a transaction, the counter's own lock until it ends; outside, nothing to hold.
DbError bloccaContatore(Db& db, const QString& nome) {
    return db.inTransazione() ? db.bloccaRisorsa(nome) : DbError{};
}

} // namespace

namespace PassiContatori {

Risultato<std::optional<qint32>> massimo(Db& db, const QString& tabella, const QString& colonna) {
    const auto letto = db.scalare(QStringLiteral("SELECT MAX(%1) FROM %2")
                                      .arg(colonna, db.dialetto().bloccoNumerazione(tabella)));
    Risultato<std::optional<qint32>> r{std::nullopt, letto.errore};
    if (letto.ok() && letto.valore && !nullo(*letto.valore))
        r.valore = letto.valore->toInt();
    return r;
}

Risultato<std::optional<qint32>> contatore(Db& db, const QString& tabella) {
    if (const DbError errore = bloccaContatore(db, bloccoProgNum(tabella)))
        return {std::nullopt, errore};
    const auto riga = db.primaRiga(QStringLiteral("SELECT prg_numero FROM %1 WHERE cod_tabella = ?")
                                       .arg(db.dialetto().bloccoRiga(QStringLiteral("CO_PROGNUM"))),
                                   {tabella});
    Risultato<std::optional<qint32>> r{std::nullopt, riga.errore};
    if (riga.ok() && riga.valore)
        r.valore = intero(riga.valore->value(0));
    return r;
}

Risultato<int> aggiornaContatore(Db& db, const QString& tabella, qint32 numero) {
    if (const DbError errore = bloccaContatore(db, bloccoProgNum(tabella)))
        return {0, errore};
    return db.esegui(QStringLiteral("UPDATE CO_PROGNUM SET prg_numero = ? WHERE cod_tabella = ?"),
                     {numero, tabella});
}

DbError inserisciContatore(Db& db, const QString& tabella, qint32 numero) {
    if (const DbError errore = bloccaContatore(db, bloccoProgNum(tabella)))
        return errore;
    return db
        .esegui(QStringLiteral("INSERT INTO CO_PROGNUM (cod_tabella, prg_numero, prg_net) "
                               "VALUES (?, ?, NULL)"),
                {tabella, numero})
        .errore;
}

Risultato<std::optional<qint32>> contatoreComune(const ContestoHost& contesto,
                                                 const QString& tabella) {
    Db& db = contesto.archiviComuni();
    if (db.inTransazione()) {
        if (const DbError errore = contesto.bloccaRisorsaComune(bloccoProgNumComune(tabella)))
            return {std::nullopt, errore};
    }
    const auto riga = db.primaRiga(
        QStringLiteral("SELECT prg_numero FROM %1 WHERE cod_tabella = ?")
            .arg(db.dialetto().bloccoRiga(contesto.tabellaComune(QStringLiteral("CA_PROGNUM")))),
        {tabella});
    Risultato<std::optional<qint32>> r{std::nullopt, riga.errore};
    if (riga.ok() && riga.valore)
        r.valore = intero(riga.valore->value(0));
    return r;
}

Risultato<int> aggiornaContatoreComune(const ContestoHost& contesto, const QString& tabella,
                                       qint32 numero) {
    Db& db = contesto.archiviComuni();
    if (db.inTransazione()) {
        if (const DbError errore = contesto.bloccaRisorsaComune(bloccoProgNumComune(tabella)))
            return {0, errore};
    }
    return db.esegui(QStringLiteral("UPDATE %1 SET prg_numero = ? WHERE cod_tabella = ?")
                         .arg(contesto.tabellaComune(QStringLiteral("CA_PROGNUM"))),
                     {numero, tabella});
}

Risultato<std::optional<QSqlRecord>> rigaSerie(Db& db, const SerieDocumento& serie,
                                               bool senzaSerieEsatta) {
    if (const DbError errore = bloccaContatore(db, bloccoSerie(serie)))
        return {std::nullopt, errore};
    QString corpo = QStringLiteral("prg_prog_doc, num_ult_doc, dat_ult_doc FROM %1 "
                                   "WHERE cod_gruppo_tipodoc = ? AND num_anno = ? "
                                   "AND Cod_Attivita = ? AND Cod_Dep = ?")
                        .arg(db.dialetto().bloccoRiga(QStringLiteral("CO_PROGRESSIVI_DOC")));
    Parametri parametri{serie.gruppo, serie.anno, serie.attivita, serie.deposito};
    if (serie.serie.isEmpty() && senzaSerieEsatta) {
        corpo += QStringLiteral(" AND COALESCE(sig_serie_doc, '') = ''");
    } else if (serie.serie.isEmpty()) {
        corpo += QStringLiteral(" ORDER BY sig_serie_doc");
    } else {
        corpo += QStringLiteral(" AND sig_serie_doc = ?");
        parametri.append(serie.serie);
    }
    return db.primaRiga(db.dialetto().primeRighe(1, corpo), parametri);
}

Risultato<int> aggiornaSerie(Db& db, qint32 chiave, const QDate& data, qint32 numero) {
    return db.esegui(QStringLiteral("UPDATE CO_PROGRESSIVI_DOC SET num_ult_doc = ?, "
                                    "dat_ult_doc = ? WHERE prg_prog_doc = ?"),
                     {numero, dataOppureNull(data), chiave});
}

DbError inserisciSerie(Db& db, qint32 chiave, const SerieDocumento& serie, const QDate& data,
                       qint32 numero) {
    return db
        .esegui(QStringLiteral("INSERT INTO CO_PROGRESSIVI_DOC (prg_prog_doc, cod_gruppo_tipodoc, "
                               "num_anno, Cod_Attivita, Cod_Dep, sig_serie_doc, num_ult_doc, "
                               "dat_ult_doc) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {chiave, serie.gruppo, serie.anno, serie.attivita, serie.deposito,
                 nulloSeVuoto(serie.serie), numero, dataOppureNull(data)})
        .errore;
}

Risultato<std::optional<QSqlRecord>> rigaRegistro(Db& db, const RegistroIva& registro) {
    if (const DbError errore = bloccaContatore(db, bloccoRegistro(registro)))
        return {std::nullopt, errore};
    QString corpo = QStringLiteral("prg_prog_reg, num_ult_doc FROM %1 WHERE num_reg_iva = ? "
                                   "AND Cod_Reg_Iva = ? AND num_anno = ?")
                        .arg(db.dialetto().bloccoRiga(QStringLiteral("CO_PROGRESSIVI_REG")));
    Parametri parametri{registro.numero, registro.tipo, registro.anno};
    if (!registro.serie.isEmpty()) {
        corpo += QStringLiteral(" AND sig_serie_doc = ?");
        parametri.append(registro.serie);
    }
    return db.primaRiga(db.dialetto().primeRighe(1, corpo), parametri);
}

Risultato<int> aggiornaRegistro(Db& db, qint32 chiave, const QDate& data, qint32 numero) {
    return db.esegui(QStringLiteral("UPDATE CO_PROGRESSIVI_REG SET num_ult_doc = ?, "
                                    "dat_ult_doc = ? WHERE prg_prog_reg = ?"),
                     {numero, dataOppureNull(data), chiave});
}

DbError inserisciRegistro(Db& db, qint32 chiave, const RegistroIva& registro, const QDate& data,
                          qint32 numero) {
    return db
        .esegui(QStringLiteral("INSERT INTO CO_PROGRESSIVI_REG (prg_prog_reg, num_reg_iva, "
                               "Cod_Reg_Iva, num_anno, sig_serie_doc, num_ult_doc, dat_ult_doc) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {chiave, registro.numero, registro.tipo, registro.anno,
                 nulloSeVuoto(registro.serie), numero, dataOppureNull(data)})
        .errore;
}

} // namespace PassiContatori

namespace {

// MAX of a key column into an in/out number: Esito 1 and the number kept on an empty table.
qint16 leggiMassimo(const ContestoHost& contesto, const QString& routine, const QString& tabella,
                    const QString& colonna, qint32& numero) {
    const auto letto = PassiContatori::massimo(contesto.azienda, tabella, colonna);
    if (!letto.ok())
        return riporta(contesto, routine, letto.errore);
    if (!letto.valore)
        return Esito::kNonTrovato;
    numero = *letto.valore;
    return Esito::kTrovato;
}

// One row read into the caller's outputs: Esito 1 on no row, a database error reported.
template <typename Riempi>
qint16 leggiRiga(const ContestoHost& contesto, const QString& routine,
                 const Risultato<std::optional<QSqlRecord>>& riga, Riempi riempi) {
    if (!riga.ok())
        return riporta(contesto, routine, riga.errore);
    if (!riga.valore)
        return Esito::kNonTrovato;
    riempi(*riga.valore);
    return Esito::kTrovato;
}

// A write with no row count: Esito 0, or the error reported.
qint16 esitoScrittura(const ContestoHost& contesto, const QString& routine, const DbError& errore) {
    if (errore)
        return riporta(contesto, routine, errore);
    return Esito::kTrovato;
}

// Select-then-update of one series or register row, in one transaction.
template <typename Seleziona, typename Aggiorna>
qint16 aggiornaRiga(const ContestoHost& contesto, const QString& routine, Seleziona seleziona,
                    Aggiorna aggiorna) {
    Transazione transazione(contesto.azienda);
    if (!transazione.ok())
        return riporta(contesto, routine, transazione.errore());
    const auto riga = seleziona();
    if (!riga.ok())
        return riporta(contesto, routine, riga.errore);
    if (!riga.valore)
        return Esito::kNonTrovato;
    const auto scritto = aggiorna(intero(riga.valore->value(0)));
    if (!scritto.ok())
        return riporta(contesto, routine, scritto.errore);
    if (const DbError errore = transazione.conferma())
        return riporta(contesto, routine, errore);
    return Esito::kTrovato;
}

} // namespace

qint16 Leggi_Ult_MG_MOVMAGT(const ContestoHost& contesto, qint32& numero) {
    return leggiMassimo(contesto, QStringLiteral("Leggi_Ult_MG_MOVMAGT"),
                        QStringLiteral("MG_MOVMAGT"), QStringLiteral("Prg_Movimento"), numero);
}

Lettura<qint32> Leggi_CO_PROGNUM(const ContestoHost& contesto, const QString& tabella) {
    const auto letto = PassiContatori::contatore(contesto.azienda, tabella);
    if (!letto.ok())
        return erroreLettura<qint32>(contesto, QStringLiteral("Leggi_CO_PROGNUM"), letto.errore, 0);
    if (!letto.valore)
        return {Esito::kNonTrovato, 0};
    return {Esito::kTrovato, *letto.valore};
}

qint16 Agg_CO_PROGNUM(const ContestoHost& contesto, const QString& tabella, qint32 numero) {
    const auto scritto = PassiContatori::aggiornaContatore(contesto.azienda, tabella, numero);
    if (!scritto.ok())
        return riporta(contesto, QStringLiteral("Agg_CO_PROGNUM"), scritto.errore);
    return scritto.valore > 0 ? Esito::kTrovato : Esito::kNonTrovato;
}

qint16 Legge_CO_PROGRESSIVI_DOC(const ContestoHost& contesto, const SerieDocumento& serie,
                                qint32& ultimoNumero, QString& ultimaData) {
    return leggiRiga(contesto, QStringLiteral("Legge_CO_PROGRESSIVI_DOC"),
                     PassiContatori::rigaSerie(contesto.azienda, serie),
                     [&](const QSqlRecord& riga) {
                         ultimoNumero = intero(riga.value(QStringLiteral("num_ult_doc")));
                         ultimaData = testoData(riga.value(QStringLiteral("dat_ult_doc")));
                     });
}

qint16 Agg_CO_PROGRESSIVI_DOC(const ContestoHost& contesto, const SerieDocumento& serie,
                              const QDate& data, qint32 numero) {
    return aggiornaRiga(
        contesto, QStringLiteral("Agg_CO_PROGRESSIVI_DOC"),
        [&] { return PassiContatori::rigaSerie(contesto.azienda, serie); },
        [&](qint32 chiave) {
            return PassiContatori::aggiornaSerie(contesto.azienda, chiave, data, numero);
        });
}

qint16 Leggi_Ult_CO_PROGRESSIVI_DOC(const ContestoHost& contesto, qint32& chiave) {
    return leggiMassimo(contesto, QStringLiteral("Leggi_Ult_CO_PROGRESSIVI_DOC"),
                        QStringLiteral("CO_PROGRESSIVI_DOC"), QStringLiteral("prg_prog_doc"),
                        chiave);
}

qint16 Scrive_CO_PROGRESSIVI_DOC(const ContestoHost& contesto, qint32 chiave,
                                 const SerieDocumento& serie, const QDate& data, qint32 numero) {
    return esitoScrittura(
        contesto, QStringLiteral("Scrive_CO_PROGRESSIVI_DOC"),
        PassiContatori::inserisciSerie(contesto.azienda, chiave, serie, data, numero));
}

qint16 leggi_CO_PROGRESSIVI_REG(const ContestoHost& contesto, const RegistroIva& registro,
                                qint32& ultimoNumero) {
    return leggiRiga(contesto, QStringLiteral("leggi_CO_PROGRESSIVI_REG"),
                     PassiContatori::rigaRegistro(contesto.azienda, registro),
                     [&](const QSqlRecord& riga) {
                         ultimoNumero = intero(riga.value(QStringLiteral("num_ult_doc")));
                     });
}

qint16 Agg_CO_PROGRESSIVI_REG(const ContestoHost& contesto, const RegistroIva& registro,
                              const QDate& data, qint32 numero) {
    return aggiornaRiga(
        contesto, QStringLiteral("Agg_CO_PROGRESSIVI_REG"),
        [&] { return PassiContatori::rigaRegistro(contesto.azienda, registro); },
        [&](qint32 chiave) {
            return PassiContatori::aggiornaRegistro(contesto.azienda, chiave, data, numero);
        });
}

qint16 Leggi_Ult_CO_PROGRESSIVI_REG(const ContestoHost& contesto, qint32& chiave) {
    return leggiMassimo(contesto, QStringLiteral("Leggi_Ult_CO_PROGRESSIVI_REG"),
                        QStringLiteral("CO_PROGRESSIVI_REG"), QStringLiteral("prg_prog_reg"),
                        chiave);
}

qint16 Scrive_CO_PROGRESSIVI_REG(const ContestoHost& contesto, qint32 chiave,
                                 const RegistroIva& registro, const QDate& data, qint32 numero) {
    return esitoScrittura(
        contesto, QStringLiteral("Scrive_CO_PROGRESSIVI_REG"),
        PassiContatori::inserisciRegistro(contesto.azienda, chiave, registro, data, numero));
}

qint16 Legge_CO_DEFPIAC(const ContestoHost& contesto, const QString& tipo, QString& conto) {
    return leggiRiga(
        contesto, QStringLiteral("Legge_CO_DEFPIAC"),
        contesto.azienda.primaRiga(
            QStringLiteral("SELECT cod_piacont FROM CO_DEFPIAC WHERE cod_defpiac_tipo = ?"),
            {tipo}),
        [&](const QSqlRecord& riga) { conto = testoItaliano(riga.value(0)); });
}
