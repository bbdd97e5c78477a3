/*
 * Turns one party's master data into a record of the subjects file and keeps the text list that
 * shows which codes were already met. Reads go through the cache, and a failed one does not stop
 * the work: it joins the result's fallimenti while the value goes on. Prepara_Riga_ANAGFCTO first
 * asks Leggi_Codice_Nazione for the nation, because its area decides which fields are required.
 * Missing data adds a message to Msg, yet the record is still built.
 */
#include "oil/telematic/SoggettiUploadOlio.h"

#include "hostdb/ValoriHost.h"
#include "oil/SelettoriLettureOlio.h"
#include "oil/telematic/CampiUploadOlio.h"

namespace Olio {
namespace {

constexpr QChar kFineSoggetto = u'\x1f';

constexpr qint16 kIndirizzo = 2;
constexpr qint16 kNazione = 3;
constexpr qint16 kLocalitaResidenza = 13;

// The value of a read; a failure is added to fallimenti and the value stays the reader's.
template <typename T> T valoreDi(const Lettura<T>& lettura, std::vector<Fallimento>& fallimenti) {
    if (lettura.errore())
        fallimenti.push_back(lettura.fallimento);
    return lettura.valore;
}

QString campoParte(CacheLetture& cache, const QString& codice, qint16 selettore,
                   std::vector<Fallimento>& fallimenti) {
    return valoreDi(cache.Leggi_CA_ANAGRAFICHE(codice, selettore), fallimenti).toString().trimmed();
}

} // namespace

// Entries are compared whole, so with "000100" in the list the code "0001" is still new. Only the
// entry is trimmed, so codice has to arrive without outer blanks to be recognised.
void Aggiunge_Soggetto_Alla_Lista(qint16& trovato, const QString& codice, QString& lista) {
    trovato = 0;
    for (const QString& voce : lista.split(kFineSoggetto, Qt::SkipEmptyParts)) {
        if (voce.trimmed() == codice) {
            trovato = 1;
            return;
        }
    }
    lista += codice + kFineSoggetto;
}

NazioneSoggettoOlio Leggi_Codice_Nazione(CacheLetture& cache, const QString& Cod_Cli) {
    NazioneSoggettoOlio n;
    // An empty code keeps area "0", which the record treats as Italian.
    if (Cod_Cli.isEmpty())
        return n;
    n.Cd_Naz =
        valoreDi(cache.Leggi_CA_ANAGRAFICHE(Cod_Cli, kNazione), n.fallimenti).toString().trimmed();
    // The start values are handed in as the defaults of the read, so a nation not found gives them
    // back.
    const auto dati = valoreDi(
        cache.Leggi_CA_NAZIONI(n.Cd_Naz, {n.Cd_Iso, n.area, n.Cod_UIC, n.Ds_Naz}), n.fallimenti);
    n.Cd_Iso = dati.iso;
    n.area = dati.area;
    n.Cod_UIC = dati.uic;
    n.Ds_Naz = dati.nome;
    return n;
}

RigaSoggettoOlio Prepara_Riga_ANAGFCTO(CacheLetture& cache, DatiUploadOlio& dati,
                                       const QString& cuaa, const QString& Cod_Ana) {
    RigaSoggettoOlio r;
    NazioneSoggettoOlio nazione = Leggi_Codice_Nazione(cache, Cod_Ana);
    // Only the failures are moved out; area and Cd_Iso of nazione are still read below.
    r.fallimenti = std::move(nazione.fallimenti);
    const int area = static_cast<int>(ValoriHost::numeroIniziale(nazione.area));
    // Any area other than 1 or 2 gives "IT", so a party without a nation must have the fiscal
    // code, province and municipality of an Italian one.
    const QString nazionalita = area == 1   ? QStringLiteral("CE")
                                : area == 2 ? QStringLiteral("NE")
                                            : QStringLiteral("IT");
    const bool italiano = nazionalita == QLatin1String("IT");

    QString comune;
    QString provincia;
    const QString residenza = campoParte(cache, Cod_Ana, kLocalitaResidenza, r.fallimenti);
    if (!residenza.isEmpty()) {
        // Two chained lookups: the first gives the municipality code and, in uscita2, the key with
        // which the second finds the province.
        const Localita l = valoreDi(dati.localita(cache.contesto(), 0, residenza), r.fallimenti);
        comune = l.uscita1.trimmed();
        if (!l.uscita2.trimmed().isEmpty())
            provincia =
                valoreDi(dati.localita(cache.contesto(), 1, l.uscita2.trimmed()), r.fallimenti)
                    .uscita1.trimmed();
    }

    const QString codiceFiscale =
        italiano ? campoParte(cache, Cod_Ana, kCodiceFiscaleParte, r.fallimenti) : QString();
    if (italiano && codiceFiscale.isEmpty())
        r.Msg += QStringLiteral(".Il Campo <Codice Fiscale Soggetto> non è stato compilato. -");
    QString codice = campoParte(cache, Cod_Ana, kCodiceSianParte, r.fallimenti);
    if (codice.isEmpty()) {
        // Without a dedicated code the party's own code is sent; a leading number of 0 adds the
        // message, but the code still goes into the record.
        codice = Cod_Ana;
        if (ValoriHost::numeroIniziale(Cod_Ana) == 0)
            r.Msg += QStringLiteral(
                ".Il Campo <Codice Soggetto> non puo essere alfanumerico. Aggiungere codice "
                "Numerico in Anagrafiche Comuni, sezione domicilio fiscale, sul 3° campo del "
                "Telefono -");
    }
    const QString indirizzo = campoParte(cache, Cod_Ana, kIndirizzo, r.fallimenti);
    if (indirizzo.isEmpty())
        r.Msg += QStringLiteral(".Il Campo <Indirizzo> non è stato compilato. -");
    const QString iso = italiano ? QString() : nazione.Cd_Iso.trimmed();
    if (!italiano && iso.isEmpty())
        r.Msg += QStringLiteral(".Il Campo <Codice ISO Nazione> non è stato compilato. -");
    // The residence was looked up for foreign parties too, so its values are dropped here and the
    // ISO code identifies the place.
    if (!italiano) {
        comune.clear();
        provincia.clear();
    }
    if (italiano && provincia.isEmpty())
        r.Msg += QStringLiteral(".Il Campo <Codice ISTAT Provincia> non è stato compilato. -");
    if (italiano && comune.isEmpty())
        r.Msg += QStringLiteral(".Il Campo <Codice ISTAT Comune> non è stato compilato. -");

    // The order of the calls is the order of the fields in the record. Their widths add up to 352,
    // and the other 9 of the 361 characters match one for each of the nine fields.
    RecordTelematico record(CampiUploadOlio::forma());
    record.campo(CampiUploadOlio::testo(cuaa, 16))
        .campo(CampiUploadOlio::testo(nazionalita, 2))
        .campo(CampiUploadOlio::testo(codiceFiscale, 16))
        .campo(CampiUploadOlio::numero(codice, 10, false))
        .campo(CampiUploadOlio::testo(
            campoParte(cache, Cod_Ana, kRagioneSocialeParte, r.fallimenti), 150))
        .campo(CampiUploadOlio::testo(indirizzo, 150))
        .campo(CampiUploadOlio::testo(iso, 2))
        .campo(CampiUploadOlio::testo(provincia, 3))
        .campo(CampiUploadOlio::testo(comune, 3));
    r.riga = record.riga();
    return r;
}

} // namespace Olio
