/*
 * Builds a movement row or a movement head as host values and hands it to the shared insert. A row
 * first needs the cause of its document type and, if it is an article row, the article's values; a
 * read that fails there ends the call with 1 and nothing is inserted. A head is inserted even when
 * some of its reads failed. The row's data are also normalised in the caller's own record.
 */
#include "interest/ScrittureMovimentoInteressi.h"

#include "core/Formattazione.h"
#include "hostdb/ValoriHost.h"
#include "hostdocs/RigaMovimentoBase.h"

#include <QDate>
#include <optional>

namespace {

// What an article row takes from its article.
struct DatiArticolo {
    QString descrizione;
    QString um;
    QString iva;
    QString conto;
};

// The article's values; nullopt when a read failed, the failure of each failed read in
// fallimenti, in order.
std::optional<DatiArticolo> datiArticolo(const ContestoHost& contesto, CacheLetture* cache,
                                         const QString& codice, const QString& ivaData,
                                         std::vector<Fallimento>& fallimenti) {
    // The five reads below run whatever the earlier ones gave, so the caller gets all the failures
    // of an article together.
    const auto leggi = [&](qint16 selettore) {
        return valoreTenuto(attributoArticolo(contesto, cache, codice, selettore), fallimenti);
    };
    const QString estesa = leggi(23);
    const QString breve = leggi(0);
    const QString um = leggi(12);
    const QString iva = leggi(14);
    const QString conto = leggi(15);
    // The whole vector is tested, so the caller must pass it empty: an older failure in it would
    // discard values read correctly.
    if (!fallimenti.empty())
        return std::nullopt;
    DatiArticolo dati;
    dati.descrizione = estesa.isEmpty() ? breve : estesa;
    Elimina_Car_Speciali(dati.descrizione);
    dati.um = um.trimmed();
    // A VAT code given by the caller is used as it stands; the article's own is cut to three
    // characters before the blanks go, so "22 xx" gives "22".
    dati.iva = ivaData.isEmpty() ? iva.left(3).trimmed() : ivaData;
    dati.conto = conto.trimmed();
    return dati;
}

} // namespace

namespace InteressiMora {

EsitoScrittura INSERT_MG_MOVMAGR(const ContestoHost& contesto, Dati_Riga_Movimento& dati,
                                 CacheLetture* cache) {
    const auto causaleTipo = causaleTipoDoc(contesto, cache, dati.Cod_Tipodoc);
    if (causaleTipo.errore())
        return {1, QString(), causaleTipo.fallimento};
    // Any type but 1 makes a description row, so a record that came back with 0 stays one when
    // passed again. The flag is taken now because Tipo_Riga may be overwritten below.
    const bool rigaArticolo = dati.Tipo_Riga == 1;
    QString prezzo;
    DatiArticolo valori;
    if (rigaArticolo) {
        std::vector<Fallimento> fallimenti;
        const auto letti = datiArticolo(contesto, cache, dati.Cod_Art, dati.Cod_Iva, fallimenti);
        if (!letti) {
            EsitoScrittura rifiuto{1};
            rifiuto.Fallimenti = std::move(fallimenti);
            return rifiuto;
        }
        valori = *letti;
        prezzo = dati.Prezzo.isEmpty() ? QStringLiteral("0") : dati.Prezzo;
    } else {
        valori.descrizione = dati.Descrizione;
        dati.Tipo_Riga = 0;
        dati.Quantita = QStringLiteral("0");
        prezzo = QStringLiteral("0");
    }
    // Both texts must have the point before the row's value is worked out from them: "2,5" becomes
    // "2.5". The quantity changes in the caller's record, while the price is a local copy and
    // dati.Prezzo keeps its typed form.
    Converte_Virgola_in_Punto(dati.Quantita);
    Converte_Virgola_in_Punto(prezzo);
    const QDate data = QDate::fromString(dati.Data_Doc, QStringLiteral("dd/MM/yyyy"));
    // On a description row the article, unit, VAT code and counter-account become null values, not
    // empty texts.
    const auto seArticolo = [rigaArticolo](const QVariant& v) {
        return rigaArticolo ? v : QVariant();
    };
    // One date serves as document and movement date, and the year is the end of the same text:
    // "31/12/2024" gives "2024".
    const RigaHost riga = rigaMovimento({
        .movimento = dati.Prg_Movimento,
        .riga = dati.Num_Riga,
        .tipoRiga = rigaArticolo ? QStringLiteral("A") : QStringLiteral("D"),
        .articolo = seArticolo(dati.Cod_Art),
        .deposito = dati.Deposito,
        .um = seArticolo(valori.um),
        .descrizione = valori.descrizione,
        .quantita = dati.Quantita,
        .prezzo = prezzo,
        .valore = importoQuantitaPrezzo(dati.Quantita, prezzo),
        .iva = seArticolo(valori.iva),
        .contropartita = seArticolo(valori.conto),
        .causale = causaleTipo.valore,
        .dataDocumento = data,
        .dataMovimento = data,
        .attivita = dati.Attivita,
        .esercizio = dati.Data_Doc.right(4),
    });
    return scriviRigaMovimento(contesto, riga, FormaRiporto::Sistema);
}

EsitoScrittura INSERT_MG_MOVMAGT(const ContestoHost& contesto, Dati_Testata_Movimento& dati,
                                 CacheLetture* cache) {
    std::vector<Fallimento> fallimenti;
    const RigaHost riga = testataDocumento(contesto, dati, cache, fallimenti);
    // The failures of the head's reads go before that of the insert, which keeps them in the order
    // they arose.
    return scriviTestataMovimento(contesto, riga).anteponi(fallimenti);
}

} // namespace InteressiMora
