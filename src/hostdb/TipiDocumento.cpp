/*
 * Looks up a document type or a warehouse cause by its code and turns a numbered selector into one
 * value. Each lookup has two halves: one function fetches the row with the code bound to the
 * query, the other decodes a row without touching the database, so a row already held can serve
 * several selectors. The Leggi_ functions join the halves and hand a failed query straight back,
 * so the decoder sees just a row or no row. Document types are read from contesto.azienda and
 * causes from contesto.archiviComuni().
 */
#include "hostdb/TipiDocumento.h"

#include "hostdb/ValoriHost.h"

using namespace ValoriHost;

namespace {

const QString kLeggiTipoDoc = QStringLiteral("Leggi_MG_TIPODOC");
const QString kLeggiCausale = QStringLiteral("Leggi_CA_CAUMAG");

// Column name of the selectors that read one column; empty for the others.
QString colonnaTipoDoc(qint16 selettore) {
    switch (selettore) {
    case 1:
        return QStringLiteral("Des_tipodoc");
    case 2:
        return QStringLiteral("Cod_Caumag");
    case 3:
        return QStringLiteral("des_campo_libero1");
    case 6:
        return QStringLiteral("cod_gruppo_tipodoc");
    case 7:
        return QStringLiteral("sig_serie_doc");
    case 8:
        return QStringLiteral("Ind_CliFor");
    case 9:
        return QStringLiteral("flg_val_obbl");
    case 10:
        return QStringLiteral("cod_flusso_stato");
    case 11:
        return QStringLiteral("ind_tipo_fattura");
    case 12:
        return QStringLiteral("Cod_Reg_Iva");
    case 13:
        return QStringLiteral("num_reg_iva");
    case 14:
        return QStringLiteral("cod_caucon");
    case 15:
        return QStringLiteral("flg_ctrl_numdoppia");
    case 16:
        return QStringLiteral("ind_proponi_desart");
    case 17:
        return QStringLiteral("Cod_Testo");
    case 18:
        return QStringLiteral("ind_campo_libero3");
    case 19:
        return QStringLiteral("ind_campo_libero4");
    // Selectors 4, 5 and 20 end here too: the empty name tells valoreMG_TIPODOC to build the value
    // itself. A name returned above must also stand in the SELECT of rigaMG_TIPODOC, since the
    // value is fetched by name.
    default:
        return {};
    }
}

// The selectors listed hand out their text with its outer blanks as stored, so a comparison has to
// allow for padding. A selector added to colonnaTipoDoc is trimmed unless it is listed here as
// well.
bool tipoDocTagliato(qint16 selettore) {
    switch (selettore) {
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 16:
    case 17:
        return false;
    default:
        return true;
    }
}

QString allineaSinistra(const QString& testo, qsizetype larghezza) {
    // leftJustified() alone only pads, so without left() a longer text would push the columns
    // after it to the right.
    return testo.left(larghezza).leftJustified(larghezza, u' ');
}

} // namespace

QString codiceOperazione(const QString& campoLibero) {
    const QString codice = campoLibero.left(4);
    // The added "|" makes the match a whole code. Without the length test a short field would pass
    // as well: "IN" would be found as "IN|" inside "GIIN|". The comparison is case-sensitive, so
    // "giin" gives "".
    if (codice.size() == 4 && kCodiciOperazione.contains(codice + u'|'))
        return codice;
    return QStringLiteral("");
}

Lettura<QSqlRecord> rigaMG_TIPODOC(const ContestoHost& contesto, const QString& routine,
                                   const QString& codiceTipoDoc) {
    return letturaDa(
        routine,
        contesto.azienda.primaRiga(
            QStringLiteral("SELECT cod_tipodoc, Des_tipodoc, Cod_Caumag, des_campo_libero1, "
                           "des_campo_libero2, cod_gruppo_tipodoc, sig_serie_doc, Ind_CliFor, "
                           "flg_val_obbl, cod_flusso_stato, ind_tipo_fattura, Cod_Reg_Iva, "
                           "num_reg_iva, cod_caucon, flg_ctrl_numdoppia, ind_proponi_desart, "
                           "Cod_Testo, ind_campo_libero3, ind_campo_libero4 "
                           "FROM MG_TIPODOC WHERE cod_tipodoc = ?"),
            {codiceTipoDoc}));
}

Lettura<QString> valoreMG_TIPODOC(const std::optional<QSqlRecord>& riga, qint16 selettore) {
    // An unknown selector keeps this starting value, found with "", so the outcome tells about the
    // row and not about the selector.
    Lettura<QString> r{Esito::kTrovato, QStringLiteral("")};
    if (!riga) {
        r.esito = Esito::kNonTrovato;
        return r;
    }
    const QString colonna = colonnaTipoDoc(selettore);
    if (!colonna.isEmpty()) {
        const QString valore = testoItaliano(riga->value(colonna));
        r.valore = tipoDocTagliato(selettore) ? taglia(valore) : valore;
        return r;
    }
    const QVariant campo2 = riga->value(QStringLiteral("des_campo_libero2"));
    switch (selettore) {
    case 4:
        // The first four characters are dropped only when they are a known operation code:
        // "TAGLabc" gives "abc", while "XYZWabc" comes out whole. Null leaves "".
        if (!nullo(campo2)) {
            const QString campo = campo2.toString();
            r.valore = codiceOperazione(campo).isEmpty() ? taglia(campo) : taglia(campo.mid(4));
        }
        break;
    case 5:
        // The line has fixed places: code in characters 1-10, "| " in 11-12, description in 13-42,
        // "|" in 43, then up to four characters of the free field, not checked against the known
        // codes.
        r.valore = allineaSinistra(testoItaliano(riga->value(QStringLiteral("cod_tipodoc"))), 10) +
                   QStringLiteral("| ") +
                   allineaSinistra(testoItaliano(riga->value(QStringLiteral("Des_tipodoc"))), 30) +
                   u'|' + testoItaliano(campo2).left(4);
        break;
    case 20:
        if (!nullo(campo2))
            r.valore = codiceOperazione(campo2.toString());
        break;
    default:
        break;
    }
    return r;
}

Lettura<QString> Leggi_MG_TIPODOC(const ContestoHost& contesto, qint16 selettore,
                                  const QString& codiceTipoDoc) {
    const auto riga = rigaMG_TIPODOC(contesto, kLeggiTipoDoc, codiceTipoDoc);
    // The error is passed on before decoding, because the decoder has no way to report it.
    if (riga.errore())
        return riga.fallitaCome<QString>(QStringLiteral(""));
    return valoreMG_TIPODOC(riga.seTrovato(), selettore);
}

Lettura<QSqlRecord> rigaCA_CAUMAG(const ContestoHost& contesto, const QString& routine,
                                  const QString& codiceCausale) {
    return letturaDa(
        routine,
        contesto.archiviComuni().primaRiga(
            QStringLiteral("SELECT Cod_Caumag, ind_qta_esistenza, des_caumag, ind_controparte, "
                           "ind_funz_caumag, ind_tipo_caum FROM %1 WHERE Cod_Caumag = ?")
                .arg(contesto.tabellaComune(QStringLiteral("CA_CAUMAG"))),
            {codiceCausale}));
}

Lettura<QVariant> valoreCA_CAUMAG(const std::optional<QSqlRecord>& riga, qint16 selettore) {
    Lettura<QVariant> r{Esito::kTrovato, QStringLiteral("")};
    if (!riga) {
        r.esito = Esito::kNonTrovato;
        return r;
    }
    switch (selettore) {
    case 1: {
        // A Null here gives the same outcome as a missing cause, so the caller cannot tell the two
        // apart; an empty text counts as found.
        const QVariant qta = riga->value(CauMag::ind_qta_esistenza);
        if (nullo(qta))
            r.esito = Esito::kNonTrovato;
        else
            r.valore = taglia(testoItaliano(qta));
        break;
    }
    case 2:
        r.valore = taglia(testoItaliano(riga->value(CauMag::des_caumag)));
        break;
    case 3:
        r.valore = taglia(testoItaliano(riga->value(CauMag::ind_controparte)));
        break;
    case 4:
        r.valore = taglia(testoItaliano(riga->value(CauMag::ind_funz_caumag)));
        break;
    case 5:
        // The other selectors give trimmed text; this one keeps the column's own type, and a Null
        // comes back as an invalid QVariant.
        r.valore = comeMemorizzato(riga->value(CauMag::ind_tipo_caum));
        break;
    default:
        break;
    }
    return r;
}

Lettura<QVariant> Leggi_CA_CAUMAG(const ContestoHost& contesto, const QString& codiceCausale,
                                  qint16 selettore) {
    const auto riga = rigaCA_CAUMAG(contesto, kLeggiCausale, codiceCausale);
    if (riga.errore())
        return riga.fallitaCome<QVariant>(QStringLiteral(""));
    return valoreCA_CAUMAG(riga.seTrovato(), selettore);
}
