/*
 * Reads, writes and formats the excise rates of XX_TAB_ACCISE_2, whose rows are identified by
 * country code, wine type and starting date. Typed texts become a RigaAccisa through rigaDaTesti()
 * before being written; records become one through daRecord() and go out as list lines or box
 * texts. Amounts are rounded to five decimals both when written and when shown.
 * Verifica_Tabella_Accise_Old() moves the rows of the older, undated table into this one and then
 * drops it.
 */
#include "excise/rates/TabellaAccise.h"

#include "hostdb/Esito.h"
#include "hostdb/NazioniLocalita.h"
#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/TestiSuite.h"

#include <QSqlRecord>

#include <cmath>

namespace {

const QString kScrive = QStringLiteral("Scrive_su_XX_TAB_ACCISE");
// The old table has no starting date, so each migrated row takes this one.
const QString kDataMigrazione = QStringLiteral("01/01/2009");
// The order is binding: daRecord() reads the columns by position and inserisci() binds its seven
// values in the same sequence.
const QString kColonne =
    QStringLiteral("Cod_Naz, Tp_Vino, dat_dec, Des_Naz, Val_Accisa, Val_Iva, Note_Acc");

// Pads or cuts to the exact width: at width 4, "IT" gains two blanks and "ABCDE" becomes "ABCD".
QString fisso(const QString& testo, int larghezza) {
    return testo.leftJustified(larghezza, u' ', true);
}

// 12.345678 is scaled to 1234567.8, rounded to 1234568 and returned as 12.34568.
double cinqueDecimali(double valore) {
    return std::round(valore * 100000.0) / 100000.0;
}

// Expects a record selected with kColonne. A NULL amount reads as 0.
RigaAccisa daRecord(const QSqlRecord& r) {
    RigaAccisa riga;
    riga.codNaz = Db::testo(r.value(0));
    riga.tpVino = Db::testo(r.value(1));
    riga.datDec = Db::data(r.value(2));
    riga.desNaz = Db::testo(r.value(3));
    riga.valAccisa = r.value(4).toDouble();
    riga.valIva = r.value(5).toDouble();
    riga.note = Db::testo(r.value(6));
    return riga;
}

DbError valoreNonValidoAccisa(const QString& cosa, const QString& testo) {
    return DbError::valoreNonAmmesso(QStringLiteral("%1 non valido: \"%2\"").arg(cosa, testo));
}

std::optional<double> valoreCinqueDecimali(const QString& testo) {
    const auto v = ConversioniNumeriche::numeroItaliano(testo.trimmed());
    return v ? std::optional<double>(cinqueDecimali(*v)) : std::nullopt;
}

// The rate of the texts, or the reason it is none.
std::optional<RigaAccisa> rigaDaTesti(const TestiAccisa& t, DbError& errore) {
    RigaAccisa r;
    // The codes are trimmed because they are part of the key: a stray blank could make the WHERE
    // of an update miss its row.
    r.codNaz = t.codNaz.trimmed();
    r.tpVino = t.tpVino.trimmed();
    r.datDec = QDate::fromString(t.datDec.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // Day and month need two digits. The first text that fails ends the conversion, and the error
    // quotes it as typed.
    if (!r.datDec.isValid()) {
        errore = valoreNonValidoAccisa(QStringLiteral("dat_dec"), t.datDec);
        return std::nullopt;
    }
    const auto accisa = valoreCinqueDecimali(t.valAccisa);
    if (!accisa) {
        errore = valoreNonValidoAccisa(QStringLiteral("Val_Accisa"), t.valAccisa);
        return std::nullopt;
    }
    const auto iva = valoreCinqueDecimali(t.valIva);
    if (!iva) {
        errore = valoreNonValidoAccisa(QStringLiteral("Val_Iva"), t.valIva);
        return std::nullopt;
    }
    // Description and note are kept as typed, outer blanks included.
    r.desNaz = t.desNaz;
    r.valAccisa = *accisa;
    r.valIva = *iva;
    r.note = t.note;
    return r;
}

Risultato<int> inserisci(Db& db, const RigaAccisa& r) {
    return db.esegui(QStringLiteral("INSERT INTO XX_TAB_ACCISE_2 (%1) VALUES (?, ?, ?, ?, ?, ?, ?)")
                         .arg(kColonne),
                     {r.codNaz, r.tpVino, r.datDec, r.desNaz, r.valAccisa, r.valIva, r.note});
}

} // namespace

QString testoValoreAccisa(double valore) {
    return ValoriHost::testoNumero(cinqueDecimali(valore));
}

// Builds a list line with fixed columns, so that list, print headings and chiaveLineaAccisa()
// agree. The note comes last and is not cut here; it starts at character 60.
QString lineaAccisa(const RigaAccisa& r) {
    const QChar s = u'|';
    return s + fisso(r.codNaz, 4) + s + fisso(r.tpVino, 2) + s +
           fisso(r.datDec.toString(QStringLiteral("dd/MM/yyyy")), 10) + s + fisso(r.desNaz, 20) +
           s + fisso(testoValoreAccisa(r.valAccisa), 11) + s +
           fisso(testoValoreAccisa(r.valIva), 5) + s + r.note.trimmed();
}

// The key is the first 19 characters: bar, 4 of country, bar, 2 of type, bar, 10 of date. For
// "IT", "1" and 1 January 2009 it is "|IT  |1 |01/01/2009".
QString chiaveLineaAccisa(const QString& linea) {
    return linea.left(19);
}

// The date is written in the format rigaDaTesti() reads back.
TestiAccisa testiAccisa(const RigaAccisa& r) {
    return {r.codNaz,
            r.tpVino,
            r.datDec.toString(QStringLiteral("dd/MM/yyyy")),
            r.desNaz,
            testoValoreAccisa(r.valAccisa),
            testoValoreAccisa(r.valIva),
            r.note};
}

// An empty table is not a failure: it gives kNonTrovato with an empty list. Rows come in key
// order.
Lettura<QList<RigaAccisa>> leggiTabellaAccise(ContestoSuite& contesto) {
    const auto r = contesto.azienda.righe(
        QStringLiteral("SELECT %1 FROM XX_TAB_ACCISE_2 ORDER BY Cod_Naz, Tp_Vino, dat_dec")
            .arg(kColonne));
    if (!r.ok())
        return Lettura<QList<RigaAccisa>>::fallita(QStringLiteral("Leggi_Tabella_Accise"),
                                                   r.errore);
    QList<RigaAccisa> righe;
    for (const QSqlRecord& record : r.valore)
        righe.append(daRecord(record));
    return {righe.isEmpty() ? Esito::kNonTrovato : Esito::kTrovato, righe};
}

// Looks for the exact starting date, not for the rate in force on that day.
Lettura<RigaAccisa> leggiRigaAccisa(ContestoSuite& contesto, const QString& codNaz,
                                    const QString& tpVino, const QDate& datDec) {
    const auto r = contesto.azienda.primaRiga(
        QStringLiteral("SELECT %1 FROM XX_TAB_ACCISE_2 "
                       "WHERE Cod_Naz = ? AND Tp_Vino = ? AND dat_dec = ?")
            .arg(kColonne),
        {codNaz, tpVino, datDec});
    if (!r.ok())
        return Lettura<RigaAccisa>::fallita(QStringLiteral("Leggi_ID_XX_TAB_ACCISE"), r.errore);
    if (!r.valore)
        return {Esito::kNonTrovato, {}};
    return {Esito::kTrovato, daRecord(*r.valore)};
}

// Inserts when modo is 0 and updates with any other value. The texts are checked first, so a
// refused one reaches neither the database nor modo.
DbError Scrive_su_XX_TAB_ACCISE(Db& azienda, qint16& modo, const TestiAccisa& testi) {
    DbError errore;
    const auto riga = rigaDaTesti(testi, errore);
    if (!riga)
        return errore;
    Risultato<int> r;
    if (modo == 0) {
        r = inserisci(azienda, *riga);
        // A duplicate key still returns its error, but modo becomes 99, so a further call with the
        // same variable updates the existing row instead of inserting.
        if (!r.ok() && r.errore.tipo == DbError::Tipo::ChiaveDuplicata)
            modo = 99;
    } else {
        // The key columns appear only in the WHERE: changing a code or the date here addresses
        // another row and does not rename this one.
        r = azienda.esegui(
            QStringLiteral("UPDATE XX_TAB_ACCISE_2 SET Des_Naz = ?, Val_Accisa = ?, Val_Iva = ?, "
                           "Note_Acc = ? WHERE Cod_Naz = ? AND Tp_Vino = ? AND dat_dec = ?"),
            {riga->desNaz, riga->valAccisa, riga->valIva, riga->note, riga->codNaz, riga->tpVino,
             riga->datDec});
        // An UPDATE that matches nothing is no database error, so a count of 0 is turned into one
        // that carries the key.
        if (r.ok() && r.valore == 0)
            r.errore =
                TestiSuite::nessunRecord(QStringLiteral("XX_TAB_ACCISE_2"),
                                         riga->codNaz + u'|' + riga->tpVino + u'|' + testi.datDec);
    }
    return r.errore;
}

// A duplicate key is an ordinary typing case and gets a plain message; other errors go through
// riporta() under the name of the writing routine.
void riportaScritturaAccisa(ContestoSuite& contesto, const DbError& errore) {
    if (errore.tipo == DbError::Tipo::ChiaveDuplicata)
        contesto.dialoghi.critico(kMessaggioRecordEsistente);
    else
        riporta(contesto, Fallimento{kScrive, errore});
}

// Only the database error is returned. The count of deleted rows is dropped, so an absent key does
// not show up as an error.
DbError cancellaRigaAccisa(Db& azienda, const QString& codNaz, const QString& tpVino,
                           const QDate& datDec) {
    return azienda
        .esegui(
            QStringLiteral(
                "DELETE FROM XX_TAB_ACCISE_2 WHERE Cod_Naz = ? AND Tp_Vino = ? AND dat_dec = ?"),
            {codNaz, tpVino, datDec})
        .errore;
}

// Copies the old rows, drops the old table and lists in giaPresenti those whose key was already
// taken.
EsitoMigrazioneAccise Verifica_Tabella_Accise_Old(ContestoSuite& contesto) {
    const QString routine = QStringLiteral("Verifica_Tabella_Accise_Old");
    EsitoMigrazioneAccise esito;
    Db& db = contesto.azienda;
    const auto vecchie =
        db.righe(QStringLiteral("SELECT Cod_naz, Tp_Vino, des_naz, Val_Accisa, Val_Iva, Note_Acc "
                                "FROM XX_TAB_ACCISE ORDER BY Cod_naz"));
    if (!vecchie.ok()) {
        // A missing old table means there is nothing to migrate, so it returns without a failure.
        if (vecchie.errore.tipo != DbError::Tipo::TabellaMancante)
            esito.fallimento = Fallimento{routine, vecchie.errore};
        return esito;
    }
    // An empty old table sets esito to 1 but does not stop here: the loop has nothing to do and
    // the table is still dropped.
    if (vecchie.valore.isEmpty())
        esito.esito = 1;
    const QDate data = QDate::fromString(kDataMigrazione, QStringLiteral("dd/MM/yyyy"));
    DbError errore;
    {
        // The inner block ends the transaction object before the dialogs below are opened, so it
        // is not held while the user reads them.
        Transazione transazione(db);
        // If the transaction could not start, the loop stops at its first row and both the drop
        // and the confirmation are skipped.
        errore = transazione.errore();
        for (const QSqlRecord& v : vecchie.valore) {
            if (errore)
                break;
            RigaAccisa riga;
            riga.codNaz = Db::testo(v.value(0)).trimmed();
            riga.tpVino = Db::testo(v.value(1)).trimmed();
            riga.datDec = data;
            riga.desNaz = Db::testo(v.value(2));
            riga.valAccisa = cinqueDecimali(v.value(3).toDouble());
            riga.valIva = cinqueDecimali(v.value(4).toDouble());
            riga.note = Db::testo(v.value(5));
            // Set before the checks, so it names the last row tried, even one that is skipped or
            // fails.
            esito.ultima = riga;
            const auto presente =
                db.scalare(QStringLiteral("SELECT COUNT(*) FROM XX_TAB_ACCISE_2 "
                                          "WHERE Cod_Naz = ? AND Tp_Vino = ? AND dat_dec = ?"),
                           {riga.codNaz, riga.tpVino, riga.datDec});
            if (!presente.ok()) {
                errore = presente.errore;
                break;
            }
            // The row already in the new table wins. This also catches repeats inside the old
            // table: of two rows "IT" and "1", the first is inserted and the second is listed
            // here.
            if (presente.valore && presente.valore->toInt() > 0) {
                esito.giaPresenti << riga.codNaz + u'|' + riga.tpVino;
                continue;
            }
            const auto r = inserisci(db, riga);
            if (!r.ok())
                errore = r.errore;
        }
        // The old table goes only after each row has been inserted or found present; one error
        // keeps this statement from running.
        if (!errore) {
            const auto r = db.esegui(QStringLiteral("DROP TABLE XX_TAB_ACCISE"));
            if (!r.ok())
                errore = r.errore;
        }
        if (!errore)
            errore = transazione.conferma();
    }
    if (errore) {
        esito.fallimento = Fallimento{routine, errore};
        // After a failure the list is emptied and no message about existing rows is shown, only
        // the failure being passed back.
        esito.giaPresenti.clear();
        return esito;
    }
    // One message for each skipped row.
    for (qsizetype i = 0; i < esito.giaPresenti.size(); ++i)
        contesto.dialoghi.critico(kMessaggioRecordEsistente);
    return esito;
}

// Returns the trimmed country name for a code. A failed read keeps its failure in the converted
// result, while an unknown code gives kNonTrovato and an empty name.
Lettura<QString> Leggi_ID_CA_NAZIONI(const ContestoHost& host, const QString& codNaz) {
    const auto r = rigaCA_NAZIONI(host, QStringLiteral("Leggi_ID_CA_NAZIONI"), codNaz);
    if (r.errore())
        return r.fallitaCome<QString>();
    if (!r.trovato())
        return {Esito::kNonTrovato, QString()};
    return {Esito::kTrovato, Db::testo(r.valore.value(QStringLiteral("des_naz"))).trimmed()};
}
