/*
 * Keeps the point that a register's printing has reached, as one row per key holding row number,
 * page, date and, for the excise table, two amounts. The writers check the date and the amounts
 * before any statement runs, then leave the choice between UPDATE and INSERT to
 * aggiornaOInserisci. The plain readers go through seleziona, which can create a missing table,
 * while the PerAggiornare readers go through rigaBloccata, which locks the key and creates
 * nothing. Both kinds convert the row with leggiRigaPaginaData, so Null and out-of-range values
 * are treated alike. Failures are handed back to the caller and none is reported here.
 */
#include "suitedb/RecordProgressivi.h"

#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "suitedb/SchemaSuite.h"

#include <QSqlRecord>

namespace {

// Builds the failure for a value refused before it reaches the database: "Data" with "31/02/2024"
// gives Data non valido: "31/02/2024".
DbError valoreNonValido(const QString& cosa, const QString& testo) {
    return DbError::proprio(QStringLiteral("%1 non valido: \"%2\"").arg(cosa, testo));
}

// A Null amount counts as 0, which suits the NOT NULL amount columns of XX_PRO_ACCISE. nullopt
// means that the value is not a number, and the writer then stores nothing.
std::optional<double> numero(const QVariant& valore) {
    if (valore.isNull())
        return 0.0;
    if (valore.metaType().id() == QMetaType::QString)
        return ConversioniNumeriche::numeroItaliano(valore.toString());
    bool ok = false;
    const double n = valore.toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

// Runs the update and, when it touched no row, the insert.
DbError aggiornaOInserisci(Db& azienda, bool aggiorna, const QString& update,
                           const Parametri& valoriUpdate, const QString& insert,
                           const Parametri& valoriInsert, bool* inserito = nullptr) {
    if (aggiorna) {
        const auto r = azienda.esegui(update, valoriUpdate);
        // A failed UPDATE ends here as well as one that touched a row: the INSERT follows only an
        // UPDATE that ran and found no row.
        if (!r.ok() || r.valore > 0)
            return r.errore;
    }
    const auto r = azienda.esegui(insert, valoriInsert);
    // The flag is raised only by an INSERT that succeeded, so a caller never takes a failed store
    // for a new row.
    if (r.ok() && inserito)
        *inserito = true;
    return r.errore;
}

// Runs the selection; when its table is missing, creates it and runs it again. The row
// (Esito 1 when none), or the failure: under routine, or the first statement of the creation
// that failed.
using Selezione = Lettura<std::optional<QSqlRecord>>;

Selezione seleziona(ContestoSuite& contesto, const QString& routine, const QString& sql,
                    const Parametri& chiave, CreazioneTabelle (*creatore)(ContestoSuite&)) {
    auto r = contesto.azienda.primaRiga(sql, chiave);
    // Only a missing table leads to the creation, and the selection is repeated once. A creation
    // with any failure stops the read, even if the table itself now exists and only its key or
    // another table of the group failed.
    if (!r.ok() && r.errore.tipo == DbError::Tipo::TabellaMancante) {
        const CreazioneTabelle creazione = creatore(contesto);
        if (!creazione.fallimenti.empty())
            return Selezione::fallita(creazione.fallimenti.front());
        r = contesto.azienda.primaRiga(sql, chiave);
    }
    if (!r.ok())
        return Selezione::fallita(routine, r.errore);
    // The optional row travels with the Esito, so callers test errore() first and the row second
    // before they dereference it.
    return {r.valore ? Esito::kTrovato : Esito::kNonTrovato, r.valore};
}

// Row, page and date of a progress row into the outputs: found, no row number, or the failure
// of a value out of range under the routine.
Lettura<bool> leggiRigaPaginaData(const QString& routine, const QSqlRecord& riga, qint32& prg_riga,
                                  qint16& prg_pag, QString& dat_ult_st) {
    qint16 esito = Esito::kTrovato;
    const QVariant vRiga = riga.value(QStringLiteral("prg_riga"));
    // A Null row number does not end the read: prg_riga keeps the caller's value and the result is
    // kNonTrovato, but the page and the date below are still handed over.
    if (vRiga.isNull()) {
        esito = Esito::kNonTrovato;
    } else {
        // The column is a numeric, wider than the output, so the value is checked before it is
        // narrowed.
        const auto n = ConversioniNumeriche::intero32(vRiga.toDouble());
        if (!n)
            return Lettura<bool>::fallita(
                routine, valoreNonValido(QStringLiteral("prg_riga"), vRiga.toString()), false);
        prg_riga = *n;
    }
    const QVariant vPag = riga.value(QStringLiteral("prg_pag"));
    if (!vPag.isNull()) {
        // The page has the smaller range of a qint16: 32767 is the last page accepted and 40000 is
        // a failure. By then prg_riga may already be replaced, so the outputs mean nothing after a
        // failure.
        const auto n = ConversioniNumeriche::intero16(vPag.toDouble());
        if (!n)
            return Lettura<bool>::fallita(
                routine, valoreNonValido(QStringLiteral("prg_pag"), vPag.toString()), false);
        prg_pag = *n;
    }
    dat_ult_st = ValoriHost::testoData(riga.value(QStringLiteral("dat_ult_st")));
    return esitoLettura(esito);
}

// The row of the key under its lock (Db::bloccaRisorsa and the row lock), for a caller that
// stores it again before its transaction ends; the failure unreported.
Risultato<std::optional<QSqlRecord>> rigaBloccata(Db& azienda, const QString& tabella,
                                                  const QString& colonne, const QString& filtro,
                                                  const Parametri& chiave) {
    // The lock is named after the table and the key values in order, for example
    // "XX_PRO_REGLUTEM:0001|01|2024". The bar keeps keys such as "1","23" and "12","3" from
    // sharing a name.
    QStringList nome;
    for (const QVariant& v : chiave)
        nome << v.toString();
    // The named lock comes before the SELECT because a row lock has nothing to hold when the key
    // has no row yet; the named one covers that case too.
    if (const DbError errore = azienda.bloccaRisorsa(tabella + u':' + nome.join(u'|')))
        return {std::nullopt, errore};
    // The markers in filtro are bound to chiave by position, so both must list the key columns in
    // the same order.
    return azienda.primaRiga(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                 .arg(colonne, azienda.dialetto().bloccoRiga(tabella), filtro),
                             chiave);
}

} // namespace

std::optional<QVariant> dataProgressivo(const QString& testo) {
    // Two kinds of empty are kept apart: an optional holding a Null variant is a valid "no date",
    // while nullopt is a refusal. These texts are compared before trimming, so blanks other than
    // the exact mask are refused further down.
    if (testo.isEmpty() || testo == QLatin1String("Null") || testo == QLatin1String("  /  /    "))
        return QVariant();
    const QString t = testo.trimmed();
    // The first format that gives a real calendar date wins: "5/3/2024" fails the first, which
    // wants two digits, and is read by the second as 5 March. "31/02/2024" fails them all.
    for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(formato));
        if (d.isValid())
            return QVariant(d);
    }
    return std::nullopt;
}

DbError Scrive_su_XX_PRO_REGLUTEM(Db& azienda, qint16 modo, const QString& cod_registro,
                                  const QString& cod_dep, qint16 num_esercizio, qint32 prg_riga,
                                  qint16 prg_pag, const QString& dat_ult_st) {
    const auto data = dataProgressivo(dat_ult_st);
    if (!data)
        return valoreNonValido(QStringLiteral("Data"), dat_ult_st);
    // The two value lists differ in order because the markers do: the key comes last in the
    // UPDATE, for its WHERE, and first in the INSERT.
    return aggiornaOInserisci(
        azienda, modo != 0,
        QStringLiteral("UPDATE XX_PRO_REGLUTEM SET prg_riga = ?, prg_pag = ?, dat_ult_st = ? "
                       "WHERE cod_registro = ? AND cod_dep = ? AND num_esercizio = ?"),
        {prg_riga, prg_pag, *data, cod_registro, cod_dep, num_esercizio},
        QStringLiteral("INSERT INTO XX_PRO_REGLUTEM (cod_registro, cod_dep, num_esercizio, "
                       "prg_riga, prg_pag, dat_ult_st) VALUES (?, ?, ?, ?, ?, ?)"),
        {cod_registro, cod_dep, num_esercizio, prg_riga, prg_pag, *data});
}

DbError Scrive_su_XX_PRO_ACCISE(Db& azienda, qint16& modo, const QString& cod_registro,
                                const QString& cod_dep, const QVariant& val_cau_iniz,
                                qint32 prg_riga, qint16 prg_pag, const QString& dat_ult_st,
                                const QVariant& val_cau_ult_stampa) {
    const auto data = dataProgressivo(dat_ult_st);
    if (!data)
        return valoreNonValido(QStringLiteral("Data"), dat_ult_st);
    const auto iniziale = numero(val_cau_iniz);
    const auto ultima = numero(val_cau_ult_stampa);
    // When both amounts are unusable, the message names the initial one.
    if (!iniziale || !ultima)
        return valoreNonValido(QStringLiteral("Valore"),
                               (!iniziale ? val_cau_iniz : val_cau_ult_stampa).toString());
    bool inserito = false;
    const DbError scritto = aggiornaOInserisci(
        azienda, modo != 0,
        QStringLiteral("UPDATE XX_PRO_ACCISE SET val_cau_iniz = ?, prg_riga = ?, prg_pag = ?, "
                       "dat_ult_st = ?, val_cau_ult_stampa = ? "
                       "WHERE cod_registro = ? AND cod_dep = ?"),
        {*iniziale, prg_riga, prg_pag, *data, *ultima, cod_registro, cod_dep},
        QStringLiteral("INSERT INTO XX_PRO_ACCISE (cod_registro, cod_dep, val_cau_iniz, "
                       "prg_riga, prg_pag, dat_ult_st, val_cau_ult_stampa) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {cod_registro, cod_dep, *iniziale, prg_riga, prg_pag, *data, *ultima}, &inserito);
    // modo changes only after a successful store, so after a failure the caller still holds the
    // mode it asked for and can try again with it.
    if (scritto.ok() && inserito)
        modo = 0;
    return scritto;
}

Lettura<bool> Leggi_XX_PRO_REGLUTEM(ContestoSuite& contesto, const QString& cod_registro,
                                    const QString& cod_dep, qint16 num_esercizio, qint32& prg_riga,
                                    qint16& prg_pag, QString& dat_ult_st) {
    const Selezione s =
        seleziona(contesto, kRoutineLeggiProRegLutem,
                  QStringLiteral("SELECT prg_riga, prg_pag, dat_ult_st FROM XX_PRO_REGLUTEM "
                                 "WHERE cod_registro = ? AND cod_dep = ? AND num_esercizio = ?"),
                  {cod_registro, cod_dep, num_esercizio}, Crea_Tabelle_Q_Lutem);
    // The failure keeps the routine it was recorded under, which may be the one that creates the
    // tables and not this reader.
    if (s.errore())
        return s.fallitaCome<bool>();
    if (!s.valore)
        return {s.esito, false};
    return leggiRigaPaginaData(kRoutineLeggiProRegLutem, *s.valore, prg_riga, prg_pag, dat_ult_st);
}

Lettura<bool> Leggi_XX_PRO_ACCISE(ContestoSuite& contesto, const QString& cod_registro,
                                  const QString& cod_dep, qint32& prg_riga, qint16& prg_pag,
                                  QString& dat_ult_st, double& val_cau_iniz,
                                  double& val_cau_ult_stampa) {
    const Selezione s = seleziona(
        contesto, kRoutineLeggiProAccise,
        QStringLiteral("SELECT prg_riga, prg_pag, dat_ult_st, val_cau_iniz, val_cau_ult_stampa "
                       "FROM XX_PRO_ACCISE WHERE cod_registro = ? AND cod_dep = ?"),
        {cod_registro, cod_dep}, Crea_Tabelle_Accise);
    if (s.errore())
        return s.fallitaCome<bool>();
    if (!s.valore)
        return {s.esito, false};
    // Row, page and date are converted first: if one of them is out of range, the two amounts keep
    // the caller's values.
    const auto letta =
        leggiRigaPaginaData(kRoutineLeggiProAccise, *s.valore, prg_riga, prg_pag, dat_ult_st);
    if (letta.errore())
        return letta;
    // A Null amount would read as 0. Both amounts are set even when a Null row number made the
    // result kNonTrovato.
    val_cau_iniz = s.valore->value(QStringLiteral("val_cau_iniz")).toDouble();
    val_cau_ult_stampa = s.valore->value(QStringLiteral("val_cau_ult_stampa")).toDouble();
    return letta;
}

Lettura<bool> Leggi_XX_PRO_REGLUTEM_PerAggiornare(Db& azienda, const QString& cod_registro,
                                                  const QString& cod_dep, qint16 num_esercizio,
                                                  qint32& prg_riga, qint16& prg_pag,
                                                  QString& dat_ult_st) {
    // seleziona is not used here, so no table is created in the middle of the caller's
    // transaction. The codes go into the lock name as given, so callers that must exclude each
    // other have to pass them spelled alike.
    const auto r = rigaBloccata(
        azienda, QStringLiteral("XX_PRO_REGLUTEM"), QStringLiteral("prg_riga, prg_pag, dat_ult_st"),
        QStringLiteral("cod_registro = ? AND cod_dep = ? AND num_esercizio = ?"),
        {cod_registro, cod_dep, num_esercizio});
    if (!r.ok())
        return Lettura<bool>::fallita(kRoutineLeggiProRegLutem, r.errore, false);
    // The named lock is held here too, so the caller can insert the missing key while other
    // callers of this reader wait for it.
    if (!r.valore)
        return {Esito::kNonTrovato, false};
    return leggiRigaPaginaData(kRoutineLeggiProRegLutem, *r.valore, prg_riga, prg_pag, dat_ult_st);
}

Lettura<bool> Leggi_XX_PRO_ACCISE_PerAggiornare(Db& azienda, const QString& cod_registro,
                                                const QString& cod_dep, qint32& prg_riga,
                                                qint16& prg_pag, QString& dat_ult_st,
                                                double& val_cau_iniz, double& val_cau_ult_stampa) {
    // The lock name starts with the table name, so the same register and depot in XX_PRO_REGLUTEM
    // are locked separately.
    const auto r = rigaBloccata(
        azienda, QStringLiteral("XX_PRO_ACCISE"),
        QStringLiteral("prg_riga, prg_pag, dat_ult_st, val_cau_iniz, val_cau_ult_stampa"),
        QStringLiteral("cod_registro = ? AND cod_dep = ?"), {cod_registro, cod_dep});
    if (!r.ok())
        return Lettura<bool>::fallita(kRoutineLeggiProAccise, r.errore, false);
    if (!r.valore)
        return {Esito::kNonTrovato, false};
    const Lettura<bool> letto =
        leggiRigaPaginaData(kRoutineLeggiProAccise, *r.valore, prg_riga, prg_pag, dat_ult_st);
    if (letto.errore())
        return letto;
    val_cau_iniz = r.valore->value(QStringLiteral("val_cau_iniz")).toDouble();
    val_cau_ult_stampa = r.valore->value(QStringLiteral("val_cau_ult_stampa")).toDouble();
    return letto;
}

Lettura<bool> Leggi_Ult_Esercizio_XX_PRO_REGLUTEM(ContestoSuite& contesto,
                                                  const QString& cod_registro,
                                                  const QString& cod_dep, qint16& num_esercizio) {
    QString sql =
        QStringLiteral("SELECT MAX(num_esercizio) FROM XX_PRO_REGLUTEM WHERE cod_registro = ?");
    Parametri parametri{cod_registro};
    // The condition and its value are added together, so the number of markers matches the values.
    // Without a depot the maximum runs over all depots of the register.
    if (!cod_dep.isEmpty()) {
        sql += QStringLiteral(" AND cod_dep = ?");
        parametri << cod_dep;
    }
    const auto r = contesto.azienda.scalare(sql, parametri);
    if (!r.ok())
        return Lettura<bool>::fallita(QStringLiteral("Leggi_Ult_Esercizio_XX_PRO_REGLUTEM"),
                                      r.errore);
    // MAX over no rows still returns one row, holding Null, so the Null test is what detects a
    // register without years.
    if (!r.valore || r.valore->isNull())
        return {Esito::kNonTrovato, false};
    num_esercizio = static_cast<qint16>(r.valore->toInt());
    return {Esito::kTrovato, true};
}
