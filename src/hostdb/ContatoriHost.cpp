/*
 * Reads and advances the host's numbering counters: the per table counters, the document series
 * and the VAT registers, plus one lookup of a posting account. The routines at the end of the file
 * add their own name and a default value to the steps in PassiContatori, which build the SQL and
 * take the locks. A step that reads or writes a counter by its name asks for the counter's lock
 * before touching the row, and this has an effect only inside a transaction. The updates of a
 * series or register go through aggiornaRiga, which opens the transaction, finds the row's key and
 * writes by that key. Results tell apart found, not found and failed, so a missing row is not an
 * error.
 */
#include "hostdb/ContatoriHost.h"

#include "hostdb/ValoriHost.h"

using namespace ValoriHost;

namespace {

// An invalid date becomes a Null parameter, so writing one clears the stored date instead of
// keeping the old one.
QVariant dataOppureNull(const QDate& data) {
    return data.isValid() ? QVariant(data) : QVariant();
}

// Null counts as 0, so a counter row that exists with no number in it is found with 0, not
// reported as missing.
qint32 intero(const QVariant& valore) {
    return nullo(valore) ? 0 : valore.toInt();
}

// The names of the counters' locks.
QString bloccoProgNum(const QString& tabella) {
    // Readers and writers of a counter exclude each other only if they build exactly the same
    // name, so every step goes through these functions.
    return QStringLiteral("CO_PROGNUM:") + tabella;
}

// The separator keeps neighbouring fields apart, even empty ones: group FT, year 2024, activity
// 01, no deposit and series A give "CO_PROGRESSIVI_DOC:FT|2024|01||A".
QString bloccoSerie(const SerieDocumento& serie) {
    return QStringLiteral("CO_PROGRESSIVI_DOC:") +
           QStringList{serie.gruppo, serie.anno, serie.attivita, serie.deposito, serie.serie}.join(
               u'|');
}

// Register 1 of type V for 2024 without a series gives "CO_PROGRESSIVI_REG:1|V|2024|".
QString bloccoRegistro(const RegistroIva& registro) {
    return QStringLiteral("CO_PROGRESSIVI_REG:") + QStringList{QString::number(registro.numero),
                                                               registro.tipo, registro.anno,
                                                               registro.serie}
                                                       .join(u'|');
}

// The prefix differs from that of bloccoProgNum, so a common counter and a company counter for the
// same table name do not share a lock name.
QString bloccoProgNumComune(const QString& tabella) {
    return QStringLiteral("CA_PROGNUM:") + tabella;
}

// Inside a transaction, the counter's own lock until it ends; outside, nothing to hold.
DbError bloccaContatore(Db& db, const QString& nome) {
    // The default DbError stands for no error, so callers outside a transaction go straight on to
    // their query.
    return db.inTransazione() ? db.bloccaRisorsa(nome) : DbError{};
}

} // namespace

namespace PassiContatori {

// Takes no named lock, unlike the counter steps below: the protection is whatever
// bloccoNumerazione puts on the table. The table and column names are pasted into the SQL, since
// identifiers cannot be bound as parameters, so they must come from the code and not from input.
Lettura<qint32> massimo(Db& db, const QString& routine, const QString& tabella,
                        const QString& colonna) {
    const auto letto = db.scalare(QStringLiteral("SELECT MAX(%1) FROM %2")
                                      .arg(colonna, db.dialetto().bloccoNumerazione(tabella)));
    if (!letto.ok())
        return Lettura<qint32>::fallita(routine, letto.errore);
    // MAX over an empty table still returns one row, holding Null, so the Null test is what
    // detects the empty table.
    if (!letto.valore || nullo(*letto.valore))
        return {Esito::kNonTrovato};
    return {Esito::kTrovato, letto.valore->toInt()};
}

namespace {

// The prg_numero of a counter row read.
Lettura<qint32> numeroDi(const QString& routine, const Risultato<std::optional<QSqlRecord>>& riga) {
    // The number is taken by position, so each query passed here must select prg_numero as its
    // first column.
    if (!riga.ok())
        return Lettura<qint32>::fallita(routine, riga.errore);
    if (!riga.valore)
        return {Esito::kNonTrovato};
    return {Esito::kTrovato, intero(riga.valore->value(0))};
}

// An update of one counter row: not found when there is none.
Lettura<bool> rigaAggiornata(const QString& routine, const Risultato<int>& scritto) {
    if (!scritto.ok())
        return Lettura<bool>::fallita(routine, scritto.errore);
    // The count of rows written tells an existing counter from a missing one, which spares a
    // separate read before the update.
    if (scritto.valore > 0)
        return {Esito::kTrovato, true};
    return {Esito::kNonTrovato, false};
}

} // namespace

Lettura<qint32> contatore(Db& db, const QString& routine, const QString& tabella) {
    // The named lock comes before the select. Taken afterwards, another transaction could change
    // the number between the read and the lock.
    if (const DbError errore = bloccaContatore(db, bloccoProgNum(tabella)))
        return Lettura<qint32>::fallita(routine, errore);
    return numeroDi(routine,
                    db.primaRiga(QStringLiteral("SELECT prg_numero FROM %1 WHERE cod_tabella = ?")
                                     .arg(db.dialetto().bloccoRiga(QStringLiteral("CO_PROGNUM"))),
                                 {tabella}));
}

Lettura<bool> aggiornaContatore(Db& db, const QString& routine, const QString& tabella,
                                qint32 numero) {
    // Uses the same lock name as contatore, so a transaction that has read the number and is about
    // to write the next one keeps other users of the counter out for the whole span.
    if (const DbError errore = bloccaContatore(db, bloccoProgNum(tabella)))
        return Lettura<bool>::fallita(routine, errore);
    return rigaAggiornata(
        routine,
        db.esegui(QStringLiteral("UPDATE CO_PROGNUM SET prg_numero = ? WHERE cod_tabella = ?"),
                  {numero, tabella}));
}

DbError inserisciContatore(Db& db, const QString& tabella, qint32 numero) {
    // The lock is on a name and not on a row, so it also works while the row does not exist yet:
    // two transactions that both want to create the counter are put in sequence.
    if (const DbError errore = bloccaContatore(db, bloccoProgNum(tabella)))
        return errore;
    return db
        .esegui(QStringLiteral("INSERT INTO CO_PROGNUM (cod_tabella, prg_numero, prg_net) "
                               "VALUES (?, ?, NULL)"),
                {tabella, numero})
        .errore;
}

Lettura<qint32> contatoreComune(const ContestoHost& contesto, const QString& routine,
                                const QString& tabella) {
    Db& db = contesto.archiviComuni();
    // The transaction that matters is the one on the common archives' connection, not the
    // company's. The lock is requested through the context instead of bloccaContatore, because it
    // must live in the database of the common archives.
    if (db.inTransazione()) {
        if (const DbError errore = contesto.bloccaRisorsaComune(bloccoProgNumComune(tabella)))
            return Lettura<qint32>::fallita(routine, errore);
    }
    // Same query as contatore, but the table name is first resolved by tabellaComune and then
    // given the row lock.
    return numeroDi(routine,
                    db.primaRiga(QStringLiteral("SELECT prg_numero FROM %1 WHERE cod_tabella = ?")
                                     .arg(db.dialetto().bloccoRiga(
                                         contesto.tabellaComune(QStringLiteral("CA_PROGNUM")))),
                                 {tabella}));
}

Lettura<bool> aggiornaContatoreComune(const ContestoHost& contesto, const QString& routine,
                                      const QString& tabella, qint32 numero) {
    Db& db = contesto.archiviComuni();
    // Same condition and same lock name as contatoreComune, so a read followed by a write in one
    // transaction stays under one lock.
    if (db.inTransazione()) {
        if (const DbError errore = contesto.bloccaRisorsaComune(bloccoProgNumComune(tabella)))
            return Lettura<bool>::fallita(routine, errore);
    }
    return rigaAggiornata(
        routine, db.esegui(QStringLiteral("UPDATE %1 SET prg_numero = ? WHERE cod_tabella = ?")
                               .arg(contesto.tabellaComune(QStringLiteral("CA_PROGNUM"))),
                           {numero, tabella}));
}

Lettura<QSqlRecord> rigaSerie(Db& db, const QString& routine, const SerieDocumento& serie,
                              bool senzaSerieEsatta) {
    if (const DbError errore = bloccaContatore(db, bloccoSerie(serie)))
        return Lettura<QSqlRecord>::fallita(routine, errore);
    // The text starts after SELECT because primeRighe completes it with the limit of one row.
    // prg_prog_doc must stay the first column: aggiornaRiga takes the key from position 0.
    QString corpo = QStringLiteral("prg_prog_doc, num_ult_doc, dat_ult_doc FROM %1 "
                                   "WHERE cod_gruppo_tipodoc = ? AND num_anno = ? "
                                   "AND Cod_Attivita = ? AND Cod_Dep = ?")
                        .arg(db.dialetto().bloccoRiga(QStringLiteral("CO_PROGRESSIVI_DOC")));
    // The order must match the question marks in the text; the series, when there is one, is
    // appended last together with its own condition.
    Parametri parametri{serie.gruppo, serie.anno, serie.attivita, serie.deposito};
    // An empty series has two meanings. With rows "A" and "B" only, the exact search finds
    // nothing, while the other one sorts by series and returns "A".
    if (serie.serie.isEmpty() && senzaSerieEsatta) {
        corpo += QStringLiteral(" AND COALESCE(sig_serie_doc, '') = ''");
    } else if (serie.serie.isEmpty()) {
        corpo += QStringLiteral(" ORDER BY sig_serie_doc");
    } else {
        corpo += QStringLiteral(" AND sig_serie_doc = ?");
        parametri.append(serie.serie);
    }
    return letturaDa(routine, db.primaRiga(db.dialetto().primeRighe(1, corpo), parametri));
}

std::optional<Fallimento> aggiornaSerie(Db& db, const QString& routine, qint32 chiave,
                                        const QDate& data, qint32 numero) {
    // Only a failure is reported: a key that matches no row gives no sign. The key should
    // therefore come from a row just read, as aggiornaRiga does.
    return fallimentoDi(routine,
                        db.esegui(QStringLiteral("UPDATE CO_PROGRESSIVI_DOC SET num_ult_doc = ?, "
                                                 "dat_ult_doc = ? WHERE prg_prog_doc = ?"),
                                  {numero, dataOppureNull(data), chiave})
                            .errore);
}

// Takes no lock itself, unlike inserisciContatore. A caller that must keep others out calls
// rigaSerie first in the same transaction, which locks the series even when its row is missing.
// The key is chosen by the caller.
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

Lettura<QSqlRecord> rigaRegistro(Db& db, const QString& routine, const RegistroIva& registro) {
    if (const DbError errore = bloccaContatore(db, bloccoRegistro(registro)))
        return Lettura<QSqlRecord>::fallita(routine, errore);
    // As in rigaSerie, the key comes first for aggiornaRiga. The date is not selected, so a caller
    // cannot read it from this record.
    QString corpo = QStringLiteral("prg_prog_reg, num_ult_doc FROM %1 WHERE num_reg_iva = ? "
                                   "AND Cod_Reg_Iva = ? AND num_anno = ?")
                        .arg(db.dialetto().bloccoRiga(QStringLiteral("CO_PROGRESSIVI_REG")));
    Parametri parametri{registro.numero, registro.tipo, registro.anno};
    // An empty series adds no condition, so a row of any series matches; rigaSerie instead sorts
    // or asks for the row without series.
    if (!registro.serie.isEmpty()) {
        corpo += QStringLiteral(" AND sig_serie_doc = ?");
        parametri.append(registro.serie);
    }
    return letturaDa(routine, db.primaRiga(db.dialetto().primeRighe(1, corpo), parametri));
}

std::optional<Fallimento> aggiornaRegistro(Db& db, const QString& routine, qint32 chiave,
                                           const QDate& data, qint32 numero) {
    // As with aggiornaSerie, a key without a row passes silently, and an invalid date empties
    // dat_ult_doc.
    return fallimentoDi(routine,
                        db.esegui(QStringLiteral("UPDATE CO_PROGRESSIVI_REG SET num_ult_doc = ?, "
                                                 "dat_ult_doc = ? WHERE prg_prog_reg = ?"),
                                  {numero, dataOppureNull(data), chiave})
                            .errore);
}

DbError inserisciRegistro(Db& db, qint32 chiave, const RegistroIva& registro, const QDate& data,
                          qint32 numero) {
    // The lock is left to an earlier rigaRegistro in the same transaction, as for a series.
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

// MAX of a key column: Esito 1 and the number given on an empty table.
Lettura<qint32> leggiMassimo(const ContestoHost& contesto, const QString& routine,
                             const QString& tabella, const QString& colonna, qint32 numero) {
    // The value passed in comes back on both failure and empty table, so callers must look at the
    // outcome to know whether the number was read. With 1 passed and no rows, the result is not
    // found with 1.
    auto letto = PassiContatori::massimo(contesto.azienda, routine, tabella, colonna);
    if (letto.errore())
        return Lettura<qint32>::fallita(letto.fallimento, numero);
    if (!letto.trovato())
        return {Esito::kNonTrovato, numero};
    return letto;
}

// One row read into a value: Esito 1 and the value given on no row.
template <typename T, typename Riempi>
Lettura<T> leggiRiga(const Lettura<QSqlRecord>& riga, T valore, Riempi riempi) {
    if (riga.errore())
        return riga.fallitaCome<T>(std::move(valore));
    if (!riga.trovato())
        return {Esito::kNonTrovato, std::move(valore)};
    // riempi runs only on a row found, so on a failure or a missing row the caller's value comes
    // back untouched.
    riempi(riga.valore, valore);
    return {Esito::kTrovato, std::move(valore)};
}

// Select-then-update of one series or register row, in one transaction: true when updated,
// Esito 1 when the row is missing.
template <typename Seleziona, typename Aggiorna>
Lettura<bool> aggiornaRiga(const ContestoHost& contesto, const QString& routine,
                           Seleziona seleziona, Aggiorna aggiorna) {
    // Opened before the select, so that the step inside seleziona finds a transaction, takes the
    // counter's lock and keeps it until the update is confirmed.
    Transazione transazione(contesto.azienda);
    if (!transazione.ok())
        return Lettura<bool>::fallita(routine, transazione.errore());
    const Lettura<QSqlRecord> riga = seleziona();
    if (riga.errore())
        return riga.fallitaCome<bool>();
    if (!riga.trovato())
        return {Esito::kNonTrovato, false};
    // Column 0 is the key in both selects. Writing by key updates exactly the row that was
    // selected, even when an empty series matched a row that has one.
    if (auto fallito = aggiorna(intero(riga.valore.value(0))))
        return Lettura<bool>::fallita(std::move(*fallito));
    // Each earlier return leaves before this confirmation, so success is reported only after both
    // the update and the commit have gone through.
    if (const DbError errore = transazione.conferma())
        return Lettura<bool>::fallita(routine, errore);
    return {Esito::kTrovato, true};
}

} // namespace

Lettura<qint32> Leggi_Ult_MG_MOVMAGT(const ContestoHost& contesto, qint32 numero) {
    return leggiMassimo(contesto, QStringLiteral("Leggi_Ult_MG_MOVMAGT"),
                        QStringLiteral("MG_MOVMAGT"), QStringLiteral("Prg_Movimento"), numero);
}

Lettura<qint32> Leggi_CO_PROGNUM(const ContestoHost& contesto, const QString& tabella) {
    // Locks only when the caller already has a transaction open on the company's connection. To
    // hand out a number, this read and Agg_CO_PROGNUM belong in the same transaction.
    return PassiContatori::contatore(contesto.azienda, QStringLiteral("Leggi_CO_PROGNUM"), tabella);
}

Lettura<bool> Agg_CO_PROGNUM(const ContestoHost& contesto, const QString& tabella, qint32 numero) {
    return PassiContatori::aggiornaContatore(contesto.azienda, QStringLiteral("Agg_CO_PROGNUM"),
                                             tabella, numero);
}

Lettura<UltimoDocumento> Legge_CO_PROGRESSIVI_DOC(const ContestoHost& contesto,
                                                  const SerieDocumento& serie,
                                                  UltimoDocumento ultimo) {
    // senzaSerieEsatta keeps its default, so an empty series may return the first row in series
    // order.
    return leggiRiga(PassiContatori::rigaSerie(contesto.azienda,
                                               QStringLiteral("Legge_CO_PROGRESSIVI_DOC"), serie),
                     std::move(ultimo), [](const QSqlRecord& riga, UltimoDocumento& letto) {
                         // A Null number becomes 0 in a row that exists; the number passed in
                         // survives only when the row is missing or the read fails.
                         letto.numero = intero(riga.value(QStringLiteral("num_ult_doc")));
                         letto.data = testoData(riga.value(QStringLiteral("dat_ult_doc")));
                     });
}

Lettura<bool> Agg_CO_PROGRESSIVI_DOC(const ContestoHost& contesto, const SerieDocumento& serie,
                                     const QDate& data, qint32 numero) {
    const QString routine = QStringLiteral("Agg_CO_PROGRESSIVI_DOC");
    // Capturing by reference is fine here because aggiornaRiga calls both lambdas before it
    // returns. Both use the same routine name, so a failure in either step is reported under it.
    return aggiornaRiga(
        contesto, routine,
        [&] { return PassiContatori::rigaSerie(contesto.azienda, routine, serie); },
        [&](qint32 chiave) {
            return PassiContatori::aggiornaSerie(contesto.azienda, routine, chiave, data, numero);
        });
}

Lettura<qint32> Leggi_Ult_CO_PROGRESSIVI_DOC(const ContestoHost& contesto, qint32 chiave) {
    return leggiMassimo(contesto, QStringLiteral("Leggi_Ult_CO_PROGRESSIVI_DOC"),
                        QStringLiteral("CO_PROGRESSIVI_DOC"), QStringLiteral("prg_prog_doc"),
                        chiave);
}

std::optional<Fallimento> Scrive_CO_PROGRESSIVI_DOC(const ContestoHost& contesto, qint32 chiave,
                                                    const SerieDocumento& serie, const QDate& data,
                                                    qint32 numero) {
    // A plain insert: it neither checks whether the series already has a row nor opens a
    // transaction.
    return fallimentoDi(
        QStringLiteral("Scrive_CO_PROGRESSIVI_DOC"),
        PassiContatori::inserisciSerie(contesto.azienda, chiave, serie, data, numero));
}

Lettura<qint32> leggi_CO_PROGRESSIVI_REG(const ContestoHost& contesto, const RegistroIva& registro,
                                         qint32 ultimoNumero) {
    // An empty registro.serie matches a row of any series, as in rigaRegistro.
    return leggiRiga(PassiContatori::rigaRegistro(
                         contesto.azienda, QStringLiteral("leggi_CO_PROGRESSIVI_REG"), registro),
                     ultimoNumero, [](const QSqlRecord& riga, qint32& letto) {
                         letto = intero(riga.value(QStringLiteral("num_ult_doc")));
                     });
}

Lettura<bool> Agg_CO_PROGRESSIVI_REG(const ContestoHost& contesto, const RegistroIva& registro,
                                     const QDate& data, qint32 numero) {
    const QString routine = QStringLiteral("Agg_CO_PROGRESSIVI_REG");
    // Same sequence as for a document series: lock and select the register row, write by its key,
    // then confirm.
    return aggiornaRiga(
        contesto, routine,
        [&] { return PassiContatori::rigaRegistro(contesto.azienda, routine, registro); },
        [&](qint32 chiave) {
            return PassiContatori::aggiornaRegistro(contesto.azienda, routine, chiave, data,
                                                    numero);
        });
}

Lettura<qint32> Leggi_Ult_CO_PROGRESSIVI_REG(const ContestoHost& contesto, qint32 chiave) {
    return leggiMassimo(contesto, QStringLiteral("Leggi_Ult_CO_PROGRESSIVI_REG"),
                        QStringLiteral("CO_PROGRESSIVI_REG"), QStringLiteral("prg_prog_reg"),
                        chiave);
}

std::optional<Fallimento> Scrive_CO_PROGRESSIVI_REG(const ContestoHost& contesto, qint32 chiave,
                                                    const RegistroIva& registro, const QDate& data,
                                                    qint32 numero) {
    // The failure of the insert, if there is one, is given this routine's name, because
    // inserisciRegistro returns a bare DbError.
    return fallimentoDi(
        QStringLiteral("Scrive_CO_PROGRESSIVI_REG"),
        PassiContatori::inserisciRegistro(contesto.azienda, chiave, registro, data, numero));
}

Lettura<QString> Legge_CO_DEFPIAC(const ContestoHost& contesto, const QString& tipo,
                                  QString conto) {
    // A setting and not a counter, so it is read without a named lock or a row lock. A row whose
    // account is Null still counts as found and replaces the account passed in.
    return leggiRiga(
        letturaDa(
            QStringLiteral("Legge_CO_DEFPIAC"),
            contesto.azienda.primaRiga(
                QStringLiteral("SELECT cod_piacont FROM CO_DEFPIAC WHERE cod_defpiac_tipo = ?"),
                {tipo})),
        std::move(conto),
        [](const QSqlRecord& riga, QString& letto) { letto = testoItaliano(riga.value(0)); });
}
