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

QString campoParte(CacheLetture& cache, const QString& codice, qint16 selettore) {
    const auto anagrafica = cache.Leggi_CA_ANAGRAFICHE(codice, selettore);
    if (anagrafica.errore())
        ValoriHost::riporta(cache.contesto(), anagrafica.fallimento);
    return anagrafica.valore.toString().trimmed();
}

} // namespace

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
    if (Cod_Cli.isEmpty())
        return n;
    const auto nazione = cache.Leggi_CA_ANAGRAFICHE(Cod_Cli, kNazione);
    if (nazione.errore())
        ValoriHost::riporta(cache.contesto(), nazione.fallimento);
    n.Cd_Naz = nazione.valore.toString().trimmed();
    const auto dati = cache.Leggi_CA_NAZIONI(n.Cd_Naz, {n.Cd_Iso, n.area, n.Cod_UIC, n.Ds_Naz});
    if (dati.errore())
        ValoriHost::riporta(cache.contesto(), dati.fallimento);
    n.Cd_Iso = dati.valore.iso;
    n.area = dati.valore.area;
    n.Cod_UIC = dati.valore.uic;
    n.Ds_Naz = dati.valore.nome;
    n.errore = nazione.errore() || dati.errore();
    return n;
}

RigaSoggettoOlio Prepara_Riga_ANAGFCTO(CacheLetture& cache, DatiUploadOlio& dati,
                                       const QString& cuaa, const QString& Cod_Ana) {
    RigaSoggettoOlio r;
    const NazioneSoggettoOlio nazione = Leggi_Codice_Nazione(cache, Cod_Ana);
    const int area = static_cast<int>(ValoriHost::numeroIniziale(nazione.area));
    const QString nazionalita = area == 1   ? QStringLiteral("CE")
                                : area == 2 ? QStringLiteral("NE")
                                            : QStringLiteral("IT");
    const bool italiano = nazionalita == QLatin1String("IT");

    QString comune;
    QString provincia;
    const QString residenza = campoParte(cache, Cod_Ana, kLocalitaResidenza);
    if (!residenza.isEmpty()) {
        const Localita l = dati.localita(cache.contesto(), 0, residenza);
        comune = l.uscita1.trimmed();
        if (!l.uscita2.trimmed().isEmpty())
            provincia = dati.localita(cache.contesto(), 1, l.uscita2.trimmed()).uscita1.trimmed();
    }

    const QString codiceFiscale =
        italiano ? campoParte(cache, Cod_Ana, kCodiceFiscaleParte) : QString();
    if (italiano && codiceFiscale.isEmpty())
        r.Msg += QStringLiteral(".Il Campo <Codice Fiscale Soggetto> non è stato compilato. -");
    QString codice = campoParte(cache, Cod_Ana, kCodiceSianParte);
    if (codice.isEmpty()) {
        codice = Cod_Ana;
        if (ValoriHost::numeroIniziale(Cod_Ana) == 0)
            r.Msg += QStringLiteral(
                ".Il Campo <Codice Soggetto> non puo essere alfanumerico. Aggiungere codice "
                "Numerico in Anagrafiche Comuni, sezione domicilio fiscale, sul 3° campo del "
                "Telefono -");
    }
    const QString indirizzo = campoParte(cache, Cod_Ana, kIndirizzo);
    if (indirizzo.isEmpty())
        r.Msg += QStringLiteral(".Il Campo <Indirizzo> non è stato compilato. -");
    const QString iso = italiano ? QString() : nazione.Cd_Iso.trimmed();
    if (!italiano && iso.isEmpty())
        r.Msg += QStringLiteral(".Il Campo <Codice ISO Nazione> non è stato compilato. -");
    if (!italiano) {
        comune.clear();
        provincia.clear();
    }
    if (italiano && provincia.isEmpty())
        r.Msg += QStringLiteral(".Il Campo <Codice ISTAT Provincia> non è stato compilato. -");
    if (italiano && comune.isEmpty())
        r.Msg += QStringLiteral(".Il Campo <Codice ISTAT Comune> non è stato compilato. -");

    RecordTelematico record(CampiUploadOlio::forma());
    record.campo(CampiUploadOlio::testo(cuaa, 16))
        .campo(CampiUploadOlio::testo(nazionalita, 2))
        .campo(CampiUploadOlio::testo(codiceFiscale, 16))
        .campo(CampiUploadOlio::numero(codice, 10, false))
        .campo(CampiUploadOlio::testo(campoParte(cache, Cod_Ana, kRagioneSocialeParte), 150))
        .campo(CampiUploadOlio::testo(indirizzo, 150))
        .campo(CampiUploadOlio::testo(iso, 2))
        .campo(CampiUploadOlio::testo(provincia, 3))
        .campo(CampiUploadOlio::testo(comune, 3));
    r.riga = record.riga();
    return r;
}

} // namespace Olio
