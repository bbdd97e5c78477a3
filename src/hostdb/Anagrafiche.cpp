/*
 * Reads parties, their sites and carriers one field at a time by numeric selector, and updates two
 * fields of a party. For parties and carriers the work is split: one function runs the query,
 * another decodes the row without touching the database, and the Leggi_ function chains the two,
 * so a row already held can be decoded for several selectors. Results keep a failed query, a
 * missing row (Esito 1) and a found value apart. Both writers touch val_campo_libero9: one
 * replaces it, the other adds to it.
 */
#include "hostdb/Anagrafiche.h"

#include "hostdb/ValoriHost.h"

using namespace ValoriHost;

namespace {

const QString kLeggiAnagrafiche = QStringLiteral("Leggi_CA_ANAGRAFICHE");

// Selectors that give the trimmed text of one column, Esito 1 when it is Null.
QString colonnaTagliataObbligatoria(qint16 selettore) {
    // An empty name means that the selector is not of this group, and valoreAnagrafica then tries
    // the next one. 5 and 11 are absent because they join several columns, 14 because its Null is
    // passed on.
    switch (selettore) {
    case 1:
        return QStringLiteral("des_ragsoc");
    case 2:
        return QStringLiteral("des_indir_res");
    case 3:
        return QStringLiteral("Cod_naz");
    case 4:
        return QStringLiteral("cod_piva");
    case 6:
        return QStringLiteral("ind_tipo_diciva");
    case 7:
        return QStringLiteral("cod_cfisc");
    case 8:
        return QStringLiteral("cod_cap_res");
    case 9:
        return QStringLiteral("des_localita_res");
    case 10:
        return QStringLiteral("sig_prov_res");
    case 12:
        return QStringLiteral("cod_sorgente");
    case 13:
        return QStringLiteral("cod_localita_res");
    default:
        return {};
    }
}

// Selectors that give the column as stored, Null as "".
QString colonnaComeMemorizzata(qint16 selettore) {
    // The three groups share no selector, so the order in which they are tried does not matter. A
    // selector added to two of them would follow the first one tried.
    switch (selettore) {
    case 15:
        return QStringLiteral("Cod_Valuta");
    case 16:
        return QStringLiteral("cod_lingua");
    case 18:
        return QStringLiteral("des_cogn");
    case 19:
        return QStringLiteral("des_nome");
    case 20:
        return QStringLiteral("sig_tel_res");
    case 21:
        return QStringLiteral("sig_fax_res");
    case 22:
        return QStringLiteral("des_email1");
    case 23:
        return QStringLiteral("des_campo_libero3");
    case 28:
        return QStringLiteral("des_email2");
    case 29:
        return QStringLiteral("des_campo_libero2");
    default:
        return {};
    }
}

// Selectors that give the trimmed text of one column, Null as "".
QString colonnaTagliataFacoltativa(qint16 selettore) {
    // Here Null is an ordinary empty value and Esito stays found, unlike in the first group.
    switch (selettore) {
    case 24:
        return QStringLiteral("sig_tel2_fis");
    case 25:
        return QStringLiteral("des_campo_libero15");
    case 26:
        return QStringLiteral("des_campo_libero14");
    case 27:
        return QStringLiteral("val_campo_libero9");
    default:
        return {};
    }
}

// Starts from found with "" and lets each branch change only what differs. The columns are read by
// name, and QSqlRecord gives an invalid QVariant, not an error, for a name it does not hold; the
// row must therefore come from a query that selects them all.
Lettura<QVariant> valoreAnagrafica(const QSqlRecord& riga, qint16 selettore) {
    Lettura<QVariant> r{Esito::kTrovato, QStringLiteral("")};
    if (const QString colonna = colonnaTagliataObbligatoria(selettore); !colonna.isEmpty()) {
        const QVariant valore = riga.value(colonna);
        // Only Null counts as not found; a column holding just blanks is found and gives "".
        if (nullo(valore))
            r.esito = Esito::kNonTrovato;
        else
            r.valore = taglia(testoItaliano(valore));
        return r;
    }
    if (const QString colonna = colonnaComeMemorizzata(selettore); !colonna.isEmpty()) {
        const QVariant valore = riga.value(colonna);
        // The QVariant keeps the type of the column, so a number stays a number; only Null is
        // replaced, by the text "".
        if (!nullo(valore))
            r.valore = valore;
        return r;
    }
    if (const QString colonna = colonnaTagliataFacoltativa(selettore); !colonna.isEmpty()) {
        r.valore = taglia(testoItaliano(riga.value(colonna)));
        return r;
    }
    switch (selettore) {
    case 5:
        // The widths are a layout that callers can cut by position: counting from 0, the postal
        // code starts at 0, the locality at 6 and the province at 37, 39 characters in all.
        r.valore =
            inColonnaFissa(testoItaliano(riga.value(QStringLiteral("cod_cap_res"))), 6) +
            inColonnaFissa(testoItaliano(riga.value(QStringLiteral("des_localita_res"))), 31) +
            inColonnaFissa(testoItaliano(riga.value(QStringLiteral("sig_prov_res"))), 2);
        return r;
    // With code "IT123", locality "Siena" and province "SI" the result is "IT123 Siena SI"; with a
    // Null code it is nine blanks followed by " Siena SI". A Null province is left out together
    // with its blank.
    case 11: {
        const QVariant soggetto = riga.value(QStringLiteral("sig_tel2_fis"));
        QString valore = nullo(soggetto) ? QString(9, u' ') : taglia(testoItaliano(soggetto));
        const QVariant localita = riga.value(QStringLiteral("des_localita_fis"));
        if (nullo(localita)) {
            // The subject code still goes back in the value, so Esito 1 does not mean an empty
            // text here. The province is not looked at.
            r.esito = Esito::kNonTrovato;
        } else {
            valore += u' ' + taglia(testoItaliano(localita));
            const QVariant provincia = riga.value(QStringLiteral("sig_prov_fis"));
            if (!nullo(provincia))
                valore += u' ' + taglia(testoItaliano(provincia));
        }
        r.valore = valore;
        return r;
    }
    // For this flag and for 17 Null goes back as an invalid QVariant, so a caller can tell a flag
    // never set from one that is stored.
    case 14:
        r.valore = comeMemorizzato(riga.value(QStringLiteral("flg_piva_ver")));
        return r;
    case 17:
        r.valore = comeMemorizzato(riga.value(QStringLiteral("flg_pers_fis")));
        return r;
    default:
        r.valore = comeMemorizzato(riga.value(QStringLiteral("cod_anagra")));
        return r;
    }
}

} // namespace

Lettura<QSqlRecord> rigaCA_ANAGRAFICHE(const ContestoHost& contesto, const QString& routine,
                                       const QString& codice, qint16 selettore) {
    // Only the key column depends on the selector; the code is bound as a parameter and never
    // becomes part of the SQL text.
    QString chiave = QStringLiteral("cod_anagra");
    if (selettore == kPerCodiceFiscale)
        chiave = QStringLiteral("cod_cfisc");
    else if (selettore == kPerPartitaIva)
        chiave = QStringLiteral("cod_piva");
    // A VAT number or tax code shared by several parties gives the first party code.
    return letturaDa(routine,
                     contesto.archiviComuni().primaRiga(
                         QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY cod_anagra")
                             .arg(contesto.tabellaComune(QStringLiteral("CA_ANAGRAFICHE")), chiave),
                         {codice}));
}

Lettura<QVariant> valoreCA_ANAGRAFICHE(const std::optional<QSqlRecord>& riga, qint16 selettore) {
    // A missing party is answered before the selector is looked at, so no selector can give a
    // value without a row.
    if (!riga)
        return Lettura<QVariant>{Esito::kNonTrovato, QStringLiteral("")};
    // With these two the selector chose the search key, not a field: what the caller wants back is
    // the party code. A search by VAT number thus ends with cod_anagra, not with cod_piva again.
    if (selettore == kPerCodiceFiscale || selettore == kPerPartitaIva)
        return Lettura<QVariant>{Esito::kTrovato,
                                 comeMemorizzato(riga->value(QStringLiteral("cod_anagra")))};
    return valoreAnagrafica(*riga, selettore);
}

Lettura<QVariant> Leggi_CA_ANAGRAFICHE(const ContestoHost& contesto, const QString& codice,
                                       qint16 selettore) {
    // The same selector goes to both steps, picking the key here and the field in the decoding. A
    // row read with 99 and decoded with 1 would instead give the name of the party that has that
    // VAT number.
    const auto riga = rigaCA_ANAGRAFICHE(contesto, kLeggiAnagrafiche, codice, selettore);
    if (riga.errore())
        return riga.fallitaCome<QVariant>(QStringLiteral(""));
    return valoreCA_ANAGRAFICHE(riga.seTrovato(), selettore);
}

Lettura<QString> Leggi_CA_SEDI(const ContestoHost& contesto, qint16 selettore,
                               const QString& codAnagraSede, const QString& indSede,
                               const QString& cdnSede) {
    // The order of the select list is part of the contract: the selector is turned into a column
    // position below, so a column added or moved here changes what the selectors mean.
    const auto riga = contesto.archiviComuni().primaRiga(
        QStringLiteral("SELECT des_sede, des_indir, Cod_Cap, des_localita, sig_prov, sig_tel, "
                       "sig_tel1 FROM %1 WHERE cod_anagra_sede = ? AND ind_sede = ? "
                       "AND cdn_sede = ?")
            .arg(contesto.tabellaComune(QStringLiteral("CA_SEDI"))),
        {codAnagraSede, indSede, cdnSede});
    if (!riga.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_CA_SEDI"), riga.errore,
                                         QStringLiteral(""));
    if (!riga.valore)
        return Lettura<QString>{Esito::kNonTrovato, QStringLiteral("")};
    Lettura<QString> r{Esito::kTrovato, QStringLiteral("")};
    // Selectors count from 1 and record positions from 0: selector 3 reads position 2, Cod_Cap.
    // Outside 1 to 7 the site is still reported as found, with "".
    if (selettore >= 1 && selettore <= 7)
        r.valore = testoItaliano(riga.valore->value(selettore - 1));
    return r;
}

Lettura<QSqlRecord> rigaCO_VETTORI(const ContestoHost& contesto, const QString& routine,
                                   const QString& codVettore) {
    // Carriers are read on the company's connection, while parties and sites come from the common
    // archives.
    return letturaDa(
        routine,
        contesto.azienda.primaRiga(
            QStringLiteral("SELECT cod_vettore, sig_targa FROM CO_VETTORI WHERE cod_vettore = ?"),
            {codVettore}));
}

Lettura<QString> valoreCO_VETTORI(const std::optional<QSqlRecord>& riga, qint16 selettore) {
    if (!riga)
        return Lettura<QString>{Esito::kNonTrovato, QStringLiteral("")};
    Lettura<QString> r{Esito::kTrovato, QStringLiteral("")};
    // Any other selector only tells whether the carrier exists: Esito says so and the value stays
    // "".
    if (selettore == 1)
        r.valore = taglia(testoItaliano(riga->value(QStringLiteral("sig_targa"))));
    return r;
}

Lettura<QString> Leggi_CO_VETTORI(const ContestoHost& contesto, const QString& codVettore,
                                  qint16 selettore) {
    const auto riga = rigaCO_VETTORI(contesto, QStringLiteral("Leggi_CO_VETTORI"), codVettore);
    if (riga.errore())
        return riga.fallitaCome<QString>(QStringLiteral(""));
    return valoreCO_VETTORI(riga.seTrovato(), selettore);
}

Lettura<bool> Aggiorna_CA_ANAGRAFICHE(const ContestoHost& contesto, qint16 tipo,
                                      const QString& codAnagra, const QString& valore) {
    Db& db = contesto.archiviComuni();
    const QString tabella = contesto.tabellaComune(QStringLiteral("CA_ANAGRAFICHE"));
    // The existence check comes first because the update alone could not tell a missing party from
    // one whose cod_sorgente is already filled: both would change no row.
    const auto esiste = db.scalare(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE cod_anagra = ?").arg(tabella), {codAnagra});
    if (!esiste.ok())
        return Lettura<bool>::fallita(kRoutineAggiornaAnagrafiche, esiste.errore, false);
    if (!esiste.valore || esiste.valore->toInt() == 0)
        return {Esito::kNonTrovato, false};

    Risultato<int> scritto;
    // A source already present is kept by the IS NULL condition. No row changes then, yet the
    // answer is still true, since the number of rows is not looked at.
    if (tipo == kAggiornaSorgente)
        scritto = db.esegui(QStringLiteral("UPDATE %1 SET cod_sorgente = ? "
                                           "WHERE cod_anagra = ? AND cod_sorgente IS NULL")
                                .arg(tabella),
                            {valore, codAnagra});
    else if (tipo == kAggiornaFlagInviato)
        scritto = db.esegui(QStringLiteral("UPDATE %1 SET val_campo_libero9 = ? "
                                           "WHERE cod_anagra = ?")
                                .arg(tabella),
                            {numeroIniziale(valore), codAnagra});
    if (!scritto.ok())
        return Lettura<bool>::fallita(kRoutineAggiornaAnagrafiche, scritto.errore, false);
    return {Esito::kTrovato, true};
}

Lettura<bool> Marca_Inviato_CA_ANAGRAFICHE(const ContestoHost& contesto, const QString& codAnagra) {
    Db& db = contesto.archiviComuni();
    // The test and the addition are one statement, so no value read earlier can overwrite a newer
    // one. Null or 0 becomes 2 and 1 becomes 3; 2 and 3 do not match the condition, so a repeated
    // call cannot add the bit twice.
    const QString tabella = contesto.tabellaComune(QStringLiteral("CA_ANAGRAFICHE"));
    // The oil bit (2) added to what the row holds now, so that a wine mark (1) set meanwhile
    // by another workstation stays.
    const auto scritto = db.esegui(
        QStringLiteral("UPDATE %1 SET val_campo_libero9 = COALESCE(val_campo_libero9, 0) + 2 "
                       "WHERE cod_anagra = ? AND COALESCE(val_campo_libero9, 0) IN (0, 1)")
            .arg(tabella),
        {codAnagra});
    if (!scritto.ok())
        return Lettura<bool>::fallita(kRoutineAggiornaAnagrafiche, scritto.errore, false);
    // A changed row means that this call set the mark.
    if (scritto.valore > 0)
        return {Esito::kTrovato, true};
    // No row changed has two causes, which only this count separates: the party is there but
    // already marked, or it does not exist.
    const auto esiste = db.scalare(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE cod_anagra = ?").arg(tabella), {codAnagra});
    if (!esiste.ok())
        return Lettura<bool>::fallita(kRoutineAggiornaAnagrafiche, esiste.errore, false);
    // Esito is found in both cases and the bool carries the answer: false for a party already
    // marked, true for one that is not there.
    return {Esito::kTrovato, !esiste.valore || esiste.valore->toInt() == 0};
}
