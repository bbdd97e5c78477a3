/*
 * Reads accounting years, depots and base prices, the years through the common archives and the
 * rest on the company connection. The single-row readers test the database error first, then the
 * missing row, and only then decode, so a failure is not mistaken for a miss. The depot reader is
 * split in two: rigaMG_DEPOSITI() fetches the row and valoreMG_DEPOSITI() filters and decodes it,
 * so one fetched row can serve several selectors.
 */
#include "hostdb/EserciziDepositiPrezzi.h"

#include "hostdb/ValoriHost.h"

using namespace ValoriHost;

namespace {

// Compares through text, so a numeric or a character column does equally well. Null and text that
// is no number match nothing, not even 0.
bool uguale(const QVariant& valore, int numero) {
    if (nullo(valore))
        return false;
    bool ok = false;
    const double n = valore.toString().trimmed().toDouble(&ok);
    return ok && n == numero;
}

} // namespace

Lettura<QString> Leggi_CA_ATTIVITA_CONT(const ContestoHost& contesto, qint16 selettore,
                                        const QString& codiceAttivita, qint16 anno,
                                        QString& dataInizio, QString& dataFine) {
    const auto riga = contesto.archiviComuni().primaRiga(
        QStringLiteral("SELECT Cod_Azienda, dat_inizio_eser, dat_fine_eser, ind_stato_eserc_cg, "
                       "ind_stato_eserc_mg FROM %1 WHERE cod_azienda = ? "
                       "AND num_esercizio = ? AND cod_attivita_cont = ?")
            .arg(contesto.tabellaComune(QStringLiteral("CA_ATTIVITA_CONT"))),
        {contesto.aziendaSel, anno, codiceAttivita});
    if (!riga.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_CA_ATTIVITA_CONT"), riga.errore,
                                         QStringLiteral(""));
    Lettura<QString> r{Esito::kTrovato, QStringLiteral("")};
    if (!riga.valore) {
        r.esito = Esito::kNonTrovato;
        return r;
    }
    // Filled before the selector is looked at: a selector other than 1 or 2 fetches just the dates
    // and comes back as found with an empty value.
    dataInizio = testoData(riga.valore->value(QStringLiteral("dat_inizio_eser")));
    dataFine = testoData(riga.valore->value(QStringLiteral("dat_fine_eser")));
    QString colonna;
    if (selettore == 1)
        colonna = QStringLiteral("ind_stato_eserc_cg");
    else if (selettore == 2)
        colonna = QStringLiteral("ind_stato_eserc_mg");
    else
        return r;
    const QVariant stato = riga.valore->value(colonna);
    // The dates are already filled here, so kNonTrovato can also mean an existing year with a Null
    // state; the outcome alone does not prove the year missing.
    if (nullo(stato))
        r.esito = Esito::kNonTrovato;
    else
        r.valore = taglia(testoItaliano(stato));
    return r;
}

Lettura<qint16> Leggi_Ult_ANNO_ATT(const ContestoHost& contesto, const QString& codiceAttivita,
                                   qint16 anno) {
    const auto massimo = contesto.archiviComuni().scalare(
        QStringLiteral("SELECT MAX(num_esercizio) FROM %1 "
                       "WHERE cod_azienda = ? AND cod_attivita_cont = ?")
            .arg(contesto.tabellaComune(QStringLiteral("CA_ATTIVITA_CONT"))),
        {contesto.aziendaSel, codiceAttivita});
    if (!massimo.ok())
        return Lettura<qint16>::fallita(QStringLiteral("Leggi_Ult_ANNO_ATT"), massimo.errore, anno);
    // MAX without GROUP BY yields one row even when no year matches, holding Null, so the Null
    // test is what catches an activity without years. With 2008 and 2009 stored the result is
    // 2009.
    if (!massimo.valore || nullo(*massimo.valore))
        return {Esito::kNonTrovato, anno};
    return {Esito::kTrovato, static_cast<qint16>(massimo.valore->toInt())};
}

// An absent or Null ind_tipodep matches no number and refuses the depot; so does a Null
// flg_prop_merce on type 1, while type 0 does not look at that flag.
bool depositoAmmesso(const QSqlRecord& riga) {
    const QVariant tipo = riga.value(QStringLiteral("ind_tipodep"));
    return uguale(tipo, 0) ||
           (uguale(tipo, 1) && uguale(riga.value(QStringLiteral("flg_prop_merce")), 0));
}

// Selects every column valoreMG_DEPOSITI() can ask for, and does not apply depositoAmmesso(): a
// row found here may still be refused in the decoding.
Lettura<QSqlRecord> rigaMG_DEPOSITI(const ContestoHost& contesto, const QString& routine,
                                    const QString& codiceDeposito) {
    return letturaDa(
        routine, contesto.azienda.primaRiga(
                     QStringLiteral(
                         "SELECT Cod_Dep, ind_tipodep, flg_prop_merce, Des_Dep, sig_serie_doc, "
                         "des_indir, Cod_Cap, des_loc, sig_prov, Cod_naz, flg_gest_lotti, sig_fax "
                         "FROM MG_DEPOSITI WHERE cod_dep = ?"),
                     {codiceDeposito}));
}

qint16 valoreMG_DEPOSITI(const std::optional<QSqlRecord>& riga, qint16 selettore, QString& valore) {
    if (!riga || !depositoAmmesso(*riga))
        return Esito::kNonTrovato;
    // In selector order, offset by one: selector 4 reads colonne[3], Cod_Cap. The range test below
    // keeps the index within the eight names.
    static const char* const colonne[] = {"Des_Dep", "sig_serie_doc", "des_indir",
                                          "Cod_Cap", "des_loc",       "sig_prov",
                                          "Cod_naz", "flg_gest_lotti"};
    if (selettore >= 1 && selettore <= 8) {
        const QVariant colonna = riga->value(QLatin1String(colonne[selettore - 1]));
        if (!nullo(colonna))
            valore = taglia(testoItaliano(colonna));
    } else if (selettore == 9) {
        // Three columns joined with no separator; unlike selectors 1 to 8, this replaces valore
        // without a Null test.
        valore = testoItaliano(riga->value(QStringLiteral("ind_tipodep"))) +
                 testoItaliano(riga->value(QStringLiteral("flg_prop_merce"))) +
                 testoItaliano(riga->value(QStringLiteral("sig_fax")));
    }
    return Esito::kTrovato;
}

Lettura<QString> Leggi_MG_DEPOSITI(const ContestoHost& contesto, qint16 selettore,
                                   const QString& codiceDeposito, QString valore) {
    const auto riga =
        rigaMG_DEPOSITI(contesto, QStringLiteral("Leggi_MG_DEPOSITI"), codiceDeposito);
    if (riga.errore())
        return riga.fallitaCome<QString>(std::move(valore));
    // The decoding writes into valore by reference, so it has to finish before valore is moved
    // into the result.
    const qint16 esito = valoreMG_DEPOSITI(riga.seTrovato(), selettore, valore);
    return {esito, std::move(valore)};
}

Lettura<QString> Leggi_PZ_PREZZIBASE(const ContestoHost& contesto, const QString& codiceArticolo,
                                     const QString& codiceListino, const QString& codiceDeposito,
                                     qint16 selettore) {
    Lettura<QString> r{Esito::kTrovato, QStringLiteral("")};
    if (selettore < 0 || selettore > 3)
        return r;
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT Prz_Listino, prc_sconto1, prc_sconto2, cod_listino "
                       "FROM PZ_PREZZIBASE WHERE cod_dep = ? AND cod_art = ? AND cod_listino = ? "
                       "AND prg_listino = 1"),
        {codiceDeposito, codiceArticolo, codiceListino});
    if (!riga.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_PZ_PREZZIBASE"), riga.errore,
                                         QStringLiteral(""));
    if (!riga.valore)
        return {Esito::kNonTrovato, QStringLiteral("0")};
    switch (selettore) {
    case 0:
        // An empty text also becomes "0", so a found price is never blank; the discounts and the
        // list code are passed on as they are.
        r.valore = testoItaliano(riga.valore->value(QStringLiteral("Prz_Listino")));
        if (r.valore.isEmpty())
            r.valore = QStringLiteral("0");
        break;
    case 1:
        r.valore = testoItaliano(riga.valore->value(QStringLiteral("prc_sconto1")));
        break;
    case 2:
        r.valore = testoItaliano(riga.valore->value(QStringLiteral("prc_sconto2")));
        break;
    case 3:
        r.valore = testoItaliano(riga.valore->value(QStringLiteral("cod_listino")));
        break;
    default:
        break;
    }
    return r;
}

// Narrower than depositoAmmesso(): a depot of type 1 with flg_prop_merce 0 can be read by its code
// but is not listed here.
Lettura<QList<DepositoMagazzino>> depositiDiMagazzino(const ContestoHost& contesto) {
    QList<DepositoMagazzino> depositi;
    const DbError errore = contesto.azienda.scorriQuery(
        QStringLiteral("SELECT cod_dep, Des_Dep FROM MG_DEPOSITI WHERE ind_tipodep = 0 "
                       "ORDER BY cod_dep"),
        {}, [&depositi](const RigaCorrente& riga) {
            depositi.append({Db::testo(riga.value(0)), Db::testo(riga.value(1))});
            return true;
        });
    if (errore)
        return Lettura<QList<DepositoMagazzino>>::fallita(QStringLiteral("Leggi_Lista_MG_DEPOSITI"),
                                                          errore, std::move(depositi));
    return {Esito::kTrovato, std::move(depositi)};
}
