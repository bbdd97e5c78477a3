/*
 * Reads vessels, oil origins, handheld terminals and excise rates from the company database. The
 * first three go through rigaDi, which fetches the whole row of a key, and then pick the columns
 * they need by name; the rate is a scalar query of its own. When no row comes back, a reader hands
 * on the outcome and failure it got from rigaDi. Only the full vessel read can change the schema:
 * it adds the oil origin column and reads the row again.
 */
#include "suitedb/RecipientiOriginiTerminali.h"

#include "hostdb/ValoriHost.h"
#include "platform/ConversioniNumeriche.h"
#include "suitedb/TestiSuite.h"

#include <QSqlRecord>

namespace {

const QString kOriOlio = QStringLiteral("Ori_Olio_Rec");

// The trimmed text of a non-Null column into the output.
void seNonNullo(const QSqlRecord& riga, const char* colonna, QString& uscita) {
    // A column the record lacks gives an invalid QVariant, which also counts as null, so the
    // output keeps what it held.
    const QVariant v = riga.value(QString::fromLatin1(colonna));
    if (!v.isNull())
        uscita = ValoriHost::testoItaliano(v).trimmed();
}

// A non-Null date column as "dd/mm/yyyy" into the output.
void dataSeNonNulla(const QSqlRecord& riga, const char* colonna, QString& uscita) {
    const QVariant v = riga.value(QString::fromLatin1(colonna));
    if (!v.isNull())
        uscita = ValoriHost::testoData(v);
}

// The row of a key, all columns: nullopt when there is none; the failure unreported.
Lettura<std::optional<QSqlRecord>> rigaDi(Db& azienda, const QString& routine,
                                          const QString& tabella, const QString& colonnaChiave,
                                          const QString& chiave) {
    // Only the key is bound. Table and column names cannot be statement parameters, so they go
    // into the text and must be literals of the calling code.
    auto r = azienda.primaRiga(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(tabella, colonnaChiave), {chiave});
    if (!r.ok())
        return Lettura<std::optional<QSqlRecord>>::fallita(routine, r.errore);
    const qint16 esito = r.valore ? Esito::kTrovato : Esito::kNonTrovato;
    return {esito, std::move(r.valore)};
}

// The oil origin column added to an older XX_TAB_RECIPIENTI; the failure unreported.
DbError aggiungiOrigineOlioRecipienti(Db& azienda) {
    const SqlDialect& dialetto = azienda.dialetto();
    return azienda
        .esegui(dialetto.aggiungiColonna(QStringLiteral("XX_TAB_RECIPIENTI"),
                                         dialetto.colonnaTesto(kOriOlio, 15)))
        .errore;
}

} // namespace

Lettura<bool> Leggi_Leggi_XX_TAB_RECIPIENTI(ContestoSuite& contesto, const QString& codRec,
                                            RecordRecipiente& recipiente) {
    const QString routine = QStringLiteral("Leggi_Leggi_XX_TAB_RECIPIENTI");
    auto letta = rigaDi(contesto.azienda, routine, QStringLiteral("XX_TAB_RECIPIENTI"),
                        QStringLiteral("Cod_Rec"), codRec);
    // An empty optional covers both a missing row and a failed read; esito and fallimento tell the
    // caller which it was.
    if (!letta.valore)
        return {letta.esito, false, letta.fallimento};
    // SELECT * returns the columns the table really has, so indexOf gives -1 when this one is
    // absent. The test needs a row in hand, so asking for an unknown vessel never alters the
    // table.
    if (letta.valore->indexOf(kOriOlio) < 0) {
        if (const DbError errore = aggiungiOrigineOlioRecipienti(contesto.azienda))
            return Lettura<bool>::fallita(routine, errore);
        // The record in hand was fetched before the column existed, so the row is read again. It
        // can be gone by now, hence the second check.
        letta = rigaDi(contesto.azienda, routine, QStringLiteral("XX_TAB_RECIPIENTI"),
                       QStringLiteral("Cod_Rec"), codRec);
        if (!letta.valore)
            return {letta.esito, false, letta.fallimento};
    }
    const std::optional<QSqlRecord>& riga = letta.valore;
    RecordRecipiente& r = recipiente;
    // Pass a fresh record for each vessel: where a column is Null, a reused record keeps the text
    // of the vessel read before.
    seNonNullo(*riga, "Des_Rec", r.Des_Rec);
    seNonNullo(*riga, "Ubi_Rec", r.Ubi_Rec);
    seNonNullo(*riga, "Qta_Rec", r.Qta_Rec);
    seNonNullo(*riga, "Tip_Rec", r.Tip_Rec);
    seNonNullo(*riga, "Con_Rec", r.Con_Rec);
    seNonNullo(*riga, "For_Rec", r.For_Rec);
    seNonNullo(*riga, "NDoc_Rec", r.NDoc_Rec);
    seNonNullo(*riga, "Nota_Rec", r.Nota_Rec);
    seNonNullo(*riga, "Id_Cantina", r.Id_Cantina);
    dataSeNonNulla(*riga, "Dat_Rec", r.Dat_Rec);
    dataSeNonNulla(*riga, "Obs_Rec", r.Obs_Rec);
    r.Clib2_Rec = riga->value(QStringLiteral("Clib2_Rec")).toDouble();
    const QVariant clib1 = riga->value(QStringLiteral("Clib1_Rec"));
    r.Clib1_Rec = clib1.isNull() ? QStringLiteral("0") : clib1.toString();
    r.Ori_Olio_Rec = riga->value(kOriOlio).toString();
    return {Esito::kTrovato, true};
}

QString etichettaTipoRecipiente(const QString& tipRec) {
    // The two lists are paired by position: "C" is at index 2 and gives "Botte Legno". A code that
    // is not in the first list gives an empty string.
    static const QStringList codici{"A", "B", "C", "D", "E"};
    static const QStringList etichette{"Vasca Acciaio", "Vasca Cemento", "Botte Legno",
                                       "Vetroresina", "Vasca Altro"};
    const qsizetype i = codici.indexOf(tipRec);
    return i < 0 ? QString() : etichette[i];
}

Lettura<bool> Leggi_ID_XX_TAB_RECIPIENTI(ContestoSuite& contesto, qint16 modo,
                                         const QString& codRec, QString& testo) {
    testo.clear();
    const auto letta =
        rigaDi(contesto.azienda, QStringLiteral("Leggi_ID_XX_TAB_RECIPIENTI"),
               QStringLiteral("XX_TAB_RECIPIENTI"), QStringLiteral("Cod_Rec"), codRec);
    if (!letta.valore)
        return {letta.esito, false, letta.fallimento};
    const std::optional<QSqlRecord>& riga = letta.valore;
    // On a table without the origin column mode 1 leaves the text empty; this reader does not add
    // the column. The outcome says that the vessel exists, even when the text is empty.
    if (modo == 0)
        testo = etichettaTipoRecipiente(riga->value(QStringLiteral("Tip_Rec")).toString());
    else if (modo == 1 && riga->indexOf(kOriOlio) >= 0)
        testo = riga->value(kOriOlio).toString();
    return {Esito::kTrovato, true};
}

Lettura<bool> Leggi_XX_TAB_ORIGINE(ContestoSuite& contesto, const QString& codOri, qint16 selettore,
                                   QString& valore) {
    valore.clear();
    const auto letta = rigaDi(contesto.azienda, QStringLiteral("Leggi_XX_TAB_ORIGINE"),
                              QStringLiteral("XX_TAB_ORIGINE"), QStringLiteral("Cod_Ori"), codOri);
    if (!letta.valore)
        return {letta.esito, false, letta.fallimento};
    const std::optional<QSqlRecord>& riga = letta.valore;
    // Selector n picks element n - 1, so 4 gives Ex_Ori. Obs_Ori must keep its place in the list
    // although selector 2 never reaches it, or the later selectors would shift.
    static const char* const kColonne[] = {"Des_Ori", "Obs_Ori", "Tp_Ori", "Ex_Ori",
                                           "Sp_Ori",  "Tp_Lav",  "Fl_Bio"};
    // Tested before the range 1 to 7, which contains it, because this column is a date and needs
    // the date formatting.
    if (selettore == 2) {
        dataSeNonNulla(*riga, "Obs_Ori", valore);
    } else if (selettore >= 1 && selettore <= 7) {
        seNonNullo(*riga, kColonne[selettore - 1], valore);
    } else if (selettore == 8) {
        // A Null area becomes one blank, which keeps a character ahead of the organic mark: area
        // "N" gives "NB" and a Null area gives " B".
        const QVariant macroArea = riga->value(QStringLiteral("Ex_Ori"));
        valore = macroArea.isNull() ? QStringLiteral(" ") : macroArea.toString().trimmed();
        const QVariant bio = riga->value(QStringLiteral("Fl_Bio"));
        if (!bio.isNull() && ConversioniNumeriche::numeroIniziale(bio.toString().trimmed()) == 1)
            valore += u'B';
    }
    return {Esito::kTrovato, true};
}

Lettura<bool> Leggi_Leggi_XX_TAB_TERMINALI(ContestoSuite& contesto, const QString& codTer,
                                           RecordTerminale& terminale) {
    const auto letta =
        rigaDi(contesto.azienda, QStringLiteral("Leggi_Leggi_XX_TAB_TERMINALI"),
               QStringLiteral("XX_TAB_TERMINALI"), QStringLiteral("cod_ter"), codTer);
    if (!letta.valore)
        return {letta.esito, false, letta.fallimento};
    const std::optional<QSqlRecord>& riga = letta.valore;
    RecordTerminale& t = terminale;
    seNonNullo(*riga, "cod_dep_ter", t.cod_dep_ter);
    seNonNullo(*riga, "targa_ter", t.targa_ter);
    seNonNullo(*riga, "cod_ven_ter", t.cod_ven_ter);
    seNonNullo(*riga, "nome_ven_ter", t.nome_ven_ter);
    seNonNullo(*riga, "new_cli_ter", t.new_cli_ter);
    // These names follow the order of lista1. The loop is bounded by the array's size, so
    // lengthening the array calls for a name here too, or the index runs past the literals.
    static const char* const kLista1[] = {"om_im_20", "om_im_10", "om_im_04", "om_to_20",
                                          "om_to_10", "om_to_04", "alfa_1",   "alfa_2",
                                          "nddt_1",   "nddt_2"};
    for (std::size_t i = 0; i < t.lista1.size(); ++i)
        seNonNullo(*riga, kLista1[i], t.lista1[i]);
    static const char* const kLista2[] = {"obs_ter", "dt_1", "dt_2"};
    for (std::size_t i = 0; i < t.lista2.size(); ++i)
        dataSeNonNulla(*riga, kLista2[i], t.lista2[i]);
    return {Esito::kTrovato, true};
}

Lettura<double> Leggi_ID_XX_TAB_ACCISE(ContestoSuite& contesto, const QString& codNaz,
                                       const QString& tpVino, const QString& data) {
    static const QString kPrimoDecreto = QStringLiteral("20090101");
    // Text comparison matches date order because the year comes first: "20080615" is raised to
    // "20090101", while "20101231" stays. An empty date also sorts lower and is raised.
    const QString riferimento = data < kPrimoDecreto ? kPrimoDecreto : data;
    const SqlDialect& dialetto = contesto.azienda.dialetto();
    const QString giorno = dialetto.dataAnnoMeseGiorno(QStringLiteral("dat_dec"));
    // Newest decree first and one row taken: with decrees of 20090101 and 20120101, the date
    // 20110630 gives the rate of the first.
    const auto r = contesto.azienda.scalare(
        dialetto.primeRighe(1, QStringLiteral("Val_Accisa FROM XX_TAB_ACCISE_2 WHERE Cod_Naz = ? "
                                              "AND Tp_Vino = ? AND %1 <= ? ORDER BY dat_dec DESC")
                                   .arg(giorno)),
        {codNaz, tpVino, riferimento});
    if (!r.ok()) {
        // A missing table has its own outcome and carries no failure, so the caller can tell it
        // from a database error.
        if (r.errore.tipo == DbError::Tipo::TabellaMancante)
            return {kTabellaAcciseMancante, 0};
        return Lettura<double>::fallita(QStringLiteral("Leggi_ID_XX_TAB_ACCISE"), r.errore);
    }
    if (!r.valore)
        return {Esito::kNonTrovato, 0};
    return {Esito::kTrovato, r.valore->toDouble()};
}

void mostraTabellaAcciseMancante(ContestoSuite& contesto) {
    // The lambda can run after this function has returned. It refers to the Dialoghi of the
    // context, which must therefore live until the message is shown.
    Dialoghi& dialoghi = contesto.dialoghi;
    contesto.azienda.segnalaFuoriTransazione(
        [&dialoghi] { dialoghi.critico(kMessaggioTabellaAcciseMancante); });
}
