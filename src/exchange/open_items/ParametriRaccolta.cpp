/*
 * Translates between the numbered string array of a stored parameter record and named fields, and
 * opens, saves and checks those parameters. Decoding and encoding use the same positions and the
 * same fixed-width list format, so they must change together. Opening encodes the defaults first,
 * passes them on for a record that may have to be created, then decodes what was read.
 */
#include "exchange/open_items/ParametriRaccolta.h"

#include "hostdb/CausaliPagamenti.h"
#include "suitedb/RecordParametri.h"

namespace {

// Positions in the array. The gaps are filled by offset: kCampoPrimoFile + i covers 5 to 8 and
// kCampoPrimoLibero + i covers 13 to 15, so a longer nomiFile would run into kCampoNazioni.
enum CampoRaccolta {
    kCampoDescrizione = 1,
    kCampoDataUltima = 2,
    kCampoNumeroUltima = 3,
    kCampoCartella = 4,
    kCampoPrimoFile = 5,
    kCampoNazioni = 9,
    kCampoApertura = 10,
    kCampoChiusura = 11,
    kCampoSeparatore = 12,
    kCampoPrimoLibero = 13,
};

} // namespace

// Blank slots keep their three characters, so later codes stay in place: "IT", "", "FR" begins "IT
// ", three blanks, "FR ". A longer code such as "ITAL" is cut to "ITA".
QString ParametriRaccolta::listaInCampo(const ListaCodici& lista) {
    QString campo;
    campo.reserve(kLarghezzaLista);
    for (const QString& codice : lista)
        campo += codice.left(kLarghezzaCodice).leftJustified(kLarghezzaCodice, u' ');
    return campo;
}

ParametriRaccolta::ListaCodici ParametriRaccolta::listaDaCampo(const QString& campo) {
    // Makes every slice below three characters long: a stored "000" gives "000" in slot 0 and
    // three blanks in the others. Text beyond 30 characters is not cut here, but no slice reaches
    // it.
    const QString pieno = campo.leftJustified(kLarghezzaLista, u' ');
    ListaCodici lista{};
    for (int k = 0; k < kCodici; ++k)
        lista[static_cast<size_t>(k)] = pieno.mid(k * kLarghezzaCodice, kLarghezzaCodice);
    return lista;
}

ParametriRaccolta ParametriRaccolta::decodifica(const VettoreParametri& vettore) {
    ParametriRaccolta p;
    p.descrizione = vettore[kCampoDescrizione];
    p.dataUltima = vettore[kCampoDataUltima];
    p.numeroUltima = vettore[kCampoNumeroUltima];
    p.cartella = vettore[kCampoCartella];
    for (size_t i = 0; i < p.nomiFile.size(); ++i)
        p.nomiFile[i] = vettore[kCampoPrimoFile + i];
    p.nazioni = listaDaCampo(vettore[kCampoNazioni]);
    p.apertura = listaDaCampo(vettore[kCampoApertura]);
    p.chiusura = listaDaCampo(vettore[kCampoChiusura]);
    p.separatore = vettore[kCampoSeparatore];
    for (size_t i = 0; i < p.liberi.size(); ++i)
        p.liberi[i] = vettore[kCampoPrimoLibero + i];
    return p;
}

void ParametriRaccolta::codifica(VettoreParametri& vettore) const {
    vettore[kCampoDescrizione] = descrizione;
    vettore[kCampoDataUltima] = dataUltima;
    vettore[kCampoNumeroUltima] = numeroUltima;
    vettore[kCampoCartella] = cartella;
    for (size_t i = 0; i < nomiFile.size(); ++i)
        vettore[kCampoPrimoFile + i] = nomiFile[i];
    vettore[kCampoNazioni] = listaInCampo(nazioni);
    vettore[kCampoApertura] = listaInCampo(apertura);
    vettore[kCampoChiusura] = listaInCampo(chiusura);
    vettore[kCampoSeparatore] = separatore;
    for (size_t i = 0; i < liberi.size(); ++i)
        vettore[kCampoPrimoLibero + i] = liberi[i];
}

Lettura<ParametriRaccolta> apriParametriRaccolta(ContestoSuite& contesto) {
    // The defaults, the code lists of the causals and the free fields left empty.
    const ParametriRaccolta predefiniti;
    VettoreParametri nuovo{};
    predefiniti.codifica(nuovo);
    // Replaces the 30-character list that codifica wrote with the bare first code, "000". The two
    // lists below likewise become empty instead of 30 blanks.
    nuovo[kCampoNazioni] = predefiniti.nazioni[0];
    nuovo[kCampoApertura].clear();
    nuovo[kCampoChiusura].clear();
    const Lettura<VettoreParametri> letto =
        apriRecordParametriExport(contesto, kRecordRaccolta, nuovo);
    // The outcome and failure are passed on unchanged, with default parameters as the value, so
    // callers must test the outcome before using it.
    if (!letto.trovato())
        return {letto.esito, {}, letto.fallimento};
    return {Esito::kTrovato, ParametriRaccolta::decodifica(letto.valore)};
}

DbError salvaParametriRaccolta(Db& azienda, const ParametriRaccolta& parametri) {
    VettoreParametri vettore{};
    parametri.codifica(vettore);
    return Scrive_su_XX_PAR_EXPORT(azienda, 1, kRecordRaccolta, vettore);
}

Lettura<QString> LettureEx_Vaspe::Leggi_CA_CAUCON(const ContestoHost& host,
                                                  const QString& causale) {
    return CausaliPagamenti::Leggi_CA_CAUCON(host, causale, QString());
}

ControlloRaccolta controllaParametriRaccolta(const std::array<QString, 40>& testi) {
    static const std::array<std::pair<int, const char*>, 6> kObbligatorie{{
        {4, "Occorre impostare il percorso di destinazione dei file generati"},
        {5, "Occorre Impostare il nome del file delle Anagrafiche Clienti"},
        {6, "Occorre Impostare il nome del file dei Movimenti Clienti"},
        {9, "Occorre impostare i codici delle nazioni dei clienti da rilevare, almeno una."},
        {19, "Occorre impostare i codici delle causali contabili di Apri Partita per i clienti da "
             "rilevare, almeno una."},
        {29, "Occorre impostare i codici delle causali contabili di Chiusura Partita per i "
             "clienti da rilevare, almeno una."},
    }};
    for (const auto& [casella, messaggio] : kObbligatorie) {
        // Trimming matters because decoded list slots are padded: three blanks count as missing.
        // Boxes outside the table, such as 7 and 8, may stay blank.
        if (testi[static_cast<size_t>(casella)].trimmed().isEmpty())
            return {casella, QString::fromUtf8(messaggio)};
    }
    return {};
}
