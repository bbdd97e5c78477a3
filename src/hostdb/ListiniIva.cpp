/*
 * Looks up price lists, VAT codes and articles by oil origin in the host tables. Each reader ends
 * in one of three ways: a failure under its own name, kNonTrovato with an empty text, or kTrovato
 * with the value. Price lists and articles are read from the company database, VAT codes from the
 * common archives, and no state is kept between calls.
 */
#include "hostdb/ListiniIva.h"

#include "core/Formattazione.h"

#include "hostdb/ValoriHost.h"

#include <optional>

using namespace ValoriHost;

namespace {

// The rate as a number: "4,5" and "4.5" both give 4.5. An empty or non-numeric key gives nullopt,
// and so does "1.000,5", which becomes "1.000.5".
std::optional<double> aliquota(const QString& chiave) {
    QString numero = taglia(chiave);
    numero.replace(u',', u'.');
    bool ok = false;
    const double valore = numero.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return valore;
}

} // namespace

Lettura<QString> Leggi_ID_PZ_LISTINI(const ContestoHost& contesto, const QString& codListino,
                                     qint16 selettore) {
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT des_listino, flg_iva_compresa FROM PZ_LISTINI "
                       "WHERE cod_listino = ?"),
        {codListino});
    if (!riga.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_ID_PZ_LISTINI"), riga.errore,
                                         QStringLiteral(""));
    if (!riga.valore)
        return Lettura<QString>{Esito::kNonTrovato, QStringLiteral("")};
    Lettura<QString> r{Esito::kTrovato, QStringLiteral("")};
    // Selectors 1 and 2 are columns 0 and 1 of the SELECT, so the order of the columns there must
    // not change.
    if (selettore == 1 || selettore == 2)
        r.valore = testoItaliano(riga.valore->value(selettore - 1));
    return r;
}

Lettura<QString> Leggi_CA_IVA(const ContestoHost& contesto, qint16 modo, const QString& chiave,
                              qint16 selettore) {
    // The columns stand in selector order, 0 to 3, since the value is taken by position below.
    const QString colonne = QStringLiteral("SELECT Prc_Iva, Cod_Iva, ind_tipo_iva, des_iva "
                                           "FROM %1 WHERE ")
                                .arg(contesto.tabellaComune(QStringLiteral("CA_IVA")));
    Risultato<std::optional<QSqlRecord>> riga;
    if (modo == 0) {
        riga =
            contesto.archiviComuni().primaRiga(colonne + QStringLiteral("Cod_Iva = ?"), {chiave});
    } else {
        const auto rate = aliquota(chiave);
        // A key that is not a number can match no rate, so the answer comes without a query.
        if (!rate)
            return Lettura<QString>{Esito::kNonTrovato, QStringLiteral("")};
        // Several codes can share a rate; the ORDER BY makes the lowest Cod_Iva the one returned.
        riga = contesto.archiviComuni().primaRiga(
            colonne + QStringLiteral("Prc_Iva = ? AND prc_indetraibile = 0 ORDER BY Cod_Iva"),
            {*rate});
    }
    if (!riga.ok())
        return Lettura<QString>::fallita(QStringLiteral("Leggi_CA_IVA"), riga.errore,
                                         QStringLiteral(""));
    if (!riga.valore)
        return Lettura<QString>{Esito::kNonTrovato, QStringLiteral("")};
    Lettura<QString> r{Esito::kTrovato, QStringLiteral("")};
    if (selettore >= 0 && selettore <= 3)
        r.valore = testoItaliano(riga.valore->value(selettore));
    return r;
}

Lettura<QVariant> Leggi_ARTBASE_X_ORIGINE(const ContestoHost& contesto, qint16 modo,
                                          const QString& origine, const QString& codGrumerc,
                                          const QString& codSgrumerc) {
    Lettura<QVariant> r{Esito::kNonTrovato, QStringLiteral("")};
    // In mode 1 the origin is used as given, so it must arrive without outer blanks to equal a
    // stored one.
    const QString cercata = modo == 0 ? senzaBlanchiFinali(origine) : origine;
    const DbError errore = contesto.azienda.scorri(
        QStringLiteral("SELECT Cod_Art, des_campo_libero19 FROM MG_ARTBASE "
                       "WHERE cod_grumerc = ? AND cod_sgrumerc = ? ORDER BY Cod_Art"),
        {codGrumerc, codSgrumerc}, [&](const QSqlRecord& articolo) {
            const QVariant campo = articolo.value(1);
            // Returning true goes on to the next article: a Null origin matches nothing, not even
            // an empty one.
            if (nullo(campo))
                return true;
            // The cut comes before the blanks are dropped, so "ITALIA" followed by nine blanks and
            // "XY" is compared as "ITALIA".
            const QString origineArticolo = campo.toString().left(15);
            const bool uguale =
                modo == 0
                    ? senzaBlanchiFinali(origineArticolo).compare(cercata, Qt::CaseInsensitive) == 0
                    : taglia(origineArticolo) == cercata;
            if (!uguale)
                return true;
            r = Lettura<QVariant>{Esito::kTrovato, comeMemorizzato(articolo.value(0))};
            return false;
        });
    // Checked after the scan, so that a read broken off halfway is not taken for an origin without
    // articles.
    if (errore)
        return Lettura<QVariant>::fallita(QStringLiteral("Leggi_ARTBASE_X_ORIGINE"), errore,
                                          QStringLiteral(""));
    return r;
}
