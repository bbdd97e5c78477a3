/*
 * Updates the certificate, ageing and blend columns of one host article with one read and at most
 * one write. The row is read in every valid mode: it tells whether the article exists, and its
 * stored values decide what the certificate and ageing-days modes may write. The chosen mode
 * collects columns and values in a Modifiche, which then becomes a single UPDATE.
 */
#include "cellar/posting/CertificazioneArticolo.h"

#include "hostdb/AttributiOlioArticolo.h"
#include "hostdb/AttributiVinoArticolo.h"
#include "hostdb/ValoriHost.h"

#include <QDate>
#include <QStringList>

namespace {

const QString kCertificato = QStringLiteral("des_campo_libero20");
const QString kDataCertificato = QStringLiteral("dat_campo_libero12");
const QString kInvecchiamento = QStringLiteral("des_campo_libero6");
const QString kAssemblaggio = QStringLiteral("des_campo_libero21");
constexpr qsizetype kLunghezzaAnnata = AttributiOlio::kLunghezzaAnnata;

// The columns to write, in order.
struct Modifiche {
    // The two lists grow together, so the nth placeholder takes the nth value. The article code is
    // appended after them all, for the WHERE clause.
    QStringList colonne;
    Parametri valori;

    void imposta(const QString& colonna, const QVariant& valore) {
        colonne << colonna + QStringLiteral(" = ?");
        valori << valore;
    }
};

// The certificate field after a new certificate: nullopt when it stays as stored.
std::optional<QString> certificato(const QVariant& memorizzato, SettoreCantina settore,
                                   const QString& annata, const QString& numero) {
    // campo is the text worked on and nuovo only what has changed, so returning nuovo untouched
    // means that nothing is written.
    std::optional<QString> campo;
    if (!ValoriHost::nullo(memorizzato))
        campo = ValoriHost::testoItaliano(memorizzato);
    std::optional<QString> nuovo;
    // A vintage fills only a gap: given "2021", a null field becomes "2021" and "0000123" becomes
    // "2021123", while "2019123" stays.
    if (ValoriHost::numeroIniziale(annata) > 0) {
        if (!campo)
            nuovo = annata;
        else if (ValoriHost::numeroIniziale(campo->left(kLunghezzaAnnata)) == 0)
            nuovo = annata + campo->mid(kLunghezzaAnnata);
        if (nuovo)
            campo = nuovo;
    }
    if (numero.isEmpty())
        return nuovo;
    if (settore == SettoreCantina::Vino)
        return numero;
    if (!campo)
        return AttributiOlio::annataCertificato(QString(), numero);
    // The number is added only when nothing follows the vintage: "2021" with number "77" gives
    // "202177". A vintage set just above is already in campo, so it is stored with it.
    if (ValoriHost::taglia(campo->mid(kLunghezzaAnnata)).isEmpty())
        return campo->left(kLunghezzaAnnata) + numero;
    return nuovo;
}

} // namespace

Lettura<bool> Aggiorna__MG_ARTBASE(const ContestoHost& contesto, SettoreCantina settore,
                                   qint16 modo, const QString& articolo, const QString& a,
                                   const QString& b, const QString& c, const QString& d) {
    const Lettura<bool> fatto{Esito::kTrovato, true};
    // An unknown mode counts as done and never reaches the database.
    if (modo < kAggiornaCertificato || modo > kAggiornaAssemblaggio)
        return fatto;
    const auto riga = contesto.azienda.primaRiga(
        QStringLiteral("SELECT des_campo_libero20, dat_campo_libero12, des_campo_libero6 "
                       "FROM MG_ARTBASE WHERE cod_art = ?"),
        {articolo});
    if (!riga.ok())
        return Lettura<bool>::fallita(kRoutineAggiornaArtBase, riga.errore, false);
    if (!riga.valore)
        return {Esito::kNonTrovato, false};

    Modifiche modifiche;
    switch (modo) {
    case kAggiornaCertificato: {
        if (const auto campo = certificato(riga.valore->value(kCertificato), settore, a, c))
            modifiche.imposta(kCertificato, *campo);
        const QDate data = QDate::fromString(b, QStringLiteral("dd/MM/yyyy"));
        if (data.isValid() && ValoriHost::nullo(riga.valore->value(kDataCertificato)))
            modifiche.imposta(kDataCertificato, data);
        break;
    }
    case kAggiornaPartita:
        modifiche.imposta(kInvecchiamento, AttributiVino::soloPartita(c));
        break;
    case kAggiornaGiorni: {
        // Batch and days share one column, so the stored text is read back to keep the batch when
        // the days change.
        const QString memorizzata = ValoriHost::testoItaliano(riga.valore->value(kInvecchiamento));
        modifiche.imposta(kInvecchiamento,
                          AttributiVino::partitaEGiorni(memorizzata, ValoriHost::taglia(c)));
        break;
    }
    case kAggiornaAssemblaggio:
        modifiche.imposta(kAssemblaggio, ValoriHost::taglia(d));
        break;
    }
    // Happens in certificate mode when the stored values all stay; an UPDATE with an empty SET
    // list would not be valid SQL.
    if (modifiche.colonne.isEmpty())
        return fatto;
    modifiche.valori << articolo;
    const auto scritte = contesto.azienda.esegui(QStringLiteral("UPDATE MG_ARTBASE SET ") +
                                                     modifiche.colonne.join(QStringLiteral(", ")) +
                                                     QStringLiteral(" WHERE cod_art = ?"),
                                                 modifiche.valori);
    if (!scritte.ok())
        return Lettura<bool>::fallita(kRoutineAggiornaArtBase, scritte.errore, false);
    return fatto;
}
