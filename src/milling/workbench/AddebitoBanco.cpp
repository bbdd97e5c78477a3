/*
 * Sets the document options, tank fields and milling charge of the load in the workbench panel.
 * Emissione_DDT_SN branches on the account type; for type 2, with a member chosen and the charge
 * ticked, prezzoAddebito picks the price list and the pricing rule. The steps hand values on
 * through the texts of pannello.Molitura: the charge article must be there before a price is read,
 * and the price and VAT-inclusive flag before Calcola_Totale_Documento runs. Failed reads are
 * shown to the user and the work goes on with a substitute value, while a text that is no number
 * stops the calculation that needs it.
 */
#include "milling/workbench/AddebitoBanco.h"

#include "core/Formattazione.h"
#include "hostdb/Articoli.h"
#include "hostdb/ClientiFornitori.h"
#include "hostdb/EserciziDepositiPrezzi.h"
#include "hostdb/Esito.h"
#include "hostdb/ListiniIva.h"
#include "hostdb/TipiDocumento.h"
#include "hostdb/ValoriHost.h"
#include "milling/AddebitoMolitura.h"
#include "milling/workbench/TipoNonCorrispondente.h"
#include "platform/ConversioniNumeriche.h"
#include "platform/Dialoghi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/ScaglioniMolitura.h"

#include <optional>
#include <vector>

namespace Molitura {

namespace {

using AddebitoMolitura::Numero;
using AddebitoMolitura::Totale;

const QString kPrezzoMancante =
    QStringLiteral("Attenzione il prezzo per l'addebito della Molitura non è stato trovato");

// Positions in pannello.Molitura, which other code addresses by bare number:
// Assegna_Articoli_A_Lavorazione, for one, fills 30 with the charge article read here. A position
// changed here must change there too.
constexpr size_t kKgRiga = 9; // oil taken in charge by the mill
constexpr size_t kTipoDocOlio = 14;
constexpr size_t kArticoloAddebito = 30;
constexpr size_t kPrezzo = 36;
constexpr size_t kCisterna1 = 26;
constexpr size_t kCisterna2 = 27;
constexpr size_t kQtaCisterna2 = 28;
constexpr size_t kQtaCisterna1 = 37;
constexpr size_t kIvaCompresa = 38;

// The price of the charge article in a list for the depot; "0" when there is none (Esito 1)
// or with the failure.
Lettura<QString> prezzoListino(const ContestoHost& host, const PannelloMolitura& pannello,
                               const QString& listino, const FinestraAddebito& finestra) {
    const auto prezzo = Leggi_PZ_PREZZIBASE(
        host, pannello.Molitura[kArticoloAddebito].testo.trimmed(), listino, finestra.deposito, 0);
    if (prezzo.errore())
        return prezzo.fallitaCome<QString>(QStringLiteral("0"));
    if (prezzo.trovato())
        return {Esito::kTrovato, prezzo.valore.trimmed()};
    // The outcome travels with the "0", so that segnalaPrezzo can tell a missing price from a list
    // price that really is 0.
    return {prezzo.esito, QStringLiteral("0")};
}

// What the price read tells the user: its failure, or the missing price when asked.
void segnalaPrezzo(const ContestoHost& host, const FinestraAddebito& finestra,
                   const Lettura<QString>& prezzo, bool conMessaggio) {
    if (prezzo.errore())
        riporta(host, prezzo.fallimento);
    else if (prezzo.esito == Esito::kNonTrovato && conMessaggio)
        host.dialoghi.messaggio(kPrezzoMancante, finestra.titolo, Dialoghi::Icona::Informazione);
}

// The VAT rate of the charge, and the failures of its reads in the order they happened, for
// the caller to show.
struct AliquotaAddebito {
    // Zero when the rate is unknown or its text is no number; the charge is then computed without
    // VAT instead of being stopped.
    Numero aliquota;
    std::vector<Fallimento> fallimenti;
};

// The member's VAT code, else the charge article's; its rate into Al_Iva ("" when unknown).
// A failed read goes on as an empty value.
AliquotaAddebito aliquotaAddebito(const ContestoHost& host, const StatoMolitura& stato,
                                  PannelloMolitura& pannello) {
    AliquotaAddebito esito;
    // A failed read of the member is recorded, and its empty code then leads to the article's code
    // just as a blank one does.
    const Lettura<QString> ivaCliente = Leggi_CO_CLIFOR(host, stato.Cliente_Sel, 19, kCliente);
    if (ivaCliente.errore())
        esito.fallimenti.push_back(ivaCliente.fallimento);
    QString codice = ivaCliente.valore.trimmed();
    if (codice.isEmpty()) {
        const auto articolo =
            Leggi_MG_ArtBase(host, pannello.Molitura[kArticoloAddebito].testo.trimmed(), 14);
        if (articolo.errore())
            esito.fallimenti.push_back(articolo.fallimento);
        // Only the first three characters of the article's column are the VAT code.
        codice = articolo.valore.toString().left(3).trimmed();
    }
    const auto iva = Leggi_CA_IVA(host, 0, codice, 0);
    if (iva.errore())
        esito.fallimenti.push_back(iva.fallimento);
    // Al_Iva is rewritten on each call, and emptied when no rate is found, so a previous member's
    // rate cannot linger in the panel.
    pannello.Al_Iva = iva.trovato() ? iva.valore.trimmed() : QString();
    esito.aliquota = Numero::daTestoItaliano(pannello.Al_Iva).value_or(Numero{});
    return esito;
}

// A blank or non-numeric flag yields no number, which compares unequal to 1, so prices then count
// as excluding VAT.
bool ivaCompresa(const PannelloMolitura& pannello) {
    return ConversioniNumeriche::numeroItaliano(pannello.Molitura[kIvaCompresa].testo) == 1.0;
}

// The charge of kg at the price; nullopt, reported, when either is no number.
std::optional<Totale> totaleParte(const ContestoHost& host, std::optional<Numero> prezzo,
                                  std::optional<Numero> kg, Numero aliquota, bool compresa) {
    // Both operands arrive as optionals so that this one check serves the single charge and each
    // part of a two-band charge. The message names Calcola_Totale_Documento in either case.
    if (!prezzo || !kg) {
        riportaTipoNonCorrispondente(host.dialoghi, QStringLiteral("Calcola_Totale_Documento"));
        return std::nullopt;
    }
    return AddebitoMolitura::calcolaTotale(*prezzo, *kg, aliquota, compresa);
}

// Taxable amount and total are written together, so that the two describe the same calculation.
void scriviTotale(StatoMolitura& stato, PannelloMolitura& pannello, const Totale& totale) {
    stato.Imponibile_Molitura = totale.testoImponibile();
    pannello.Tot_Spesa = totale.testoTotale();
}

// Copies the window's band limits, lists and flags into the form the pricing rules take; a flag
// counts as set only when it is exactly 1.
ScaglioniMolitura scaglioniDelloStato(const StatoMolitura& stato) {
    ScaglioniMolitura s;
    s.limiti = stato.Scaglioni_Kg;
    s.listini = stato.Scaglioni_Listino;
    s.prezzoForfettario = stato.Flg_Prz_Forfettario == 1;
    s.prezzoScaglionato = stato.Flg_Prz_Scaglionati == 1;
    return s;
}

// First K1 kilograms at band 1's price, the rest at band 2's: both parts of the charge added.
void prezzoDueScaglioni(const ContestoHost& host, StatoMolitura& stato, PannelloMolitura& pannello,
                        const FinestraAddebito& finestra) {
    const Lettura<QString> prezzo1 =
        prezzoListino(host, pannello, stato.Scaglioni_Listino[0].trimmed(), finestra);
    // A missing band 1 price brings no message here, only a failed read does; the price counts as
    // "0".
    segnalaPrezzo(host, finestra, prezzo1, false);
    const QString& p1 = prezzo1.valore;
    // Written before the weight is checked: the branch for a load within band 1 needs it, since
    // Calcola_Totale_Documento reads the price from the panel.
    pannello.Molitura[kPrezzo].testo = p1;
    const auto kg = Numero::daTestoItaliano(pannello.Kg_Olive);
    const auto kg1 = Numero::daTestoItaliano(stato.Scaglioni_Kg[0]);
    if (!kg || !kg1) {
        riportaTipoNonCorrispondente(host.dialoghi, QStringLiteral("Emissione_DDT_SN"));
        return;
    }
    // A load exactly at the limit is still wholly band 1. With a limit of 1000, a load of 1000 kg
    // is charged here at one price, without reading band 2's; 1500 kg goes on below.
    if (*kg <= *kg1) {
        Calcola_Totale_Documento(host, stato, pannello);
        return;
    }
    const Lettura<QString> prezzo2 =
        prezzoListino(host, pannello, stato.Scaglioni_Listino[1].trimmed(), finestra);
    segnalaPrezzo(host, finestra, prezzo2, true);
    const QString& p2 = prezzo2.valore;
    // Both parts of the charge added; the price is set only while the charge is ticked.
    const AliquotaAddebito iva = aliquotaAddebito(host, stato, pannello);
    // The VAT failures are shown once here, since a single read of the rate serves both parts.
    riporta(host, iva.fallimenti);
    const bool compresa = ivaCompresa(pannello);
    // Above zero, as the load exceeds the limit at this point: 1500 kg with a limit of 1000 leaves
    // 500 kg at band 2's price.
    const Numero resto = *kg - *kg1;
    const auto prima = totaleParte(host, Numero::daTestoItaliano(p1), kg1, iva.aliquota, compresa);
    const auto seconda =
        totaleParte(host, Numero::daTestoItaliano(p2), resto, iva.aliquota, compresa);
    // The total is written only when both parts exist; a partial sum would look like a complete
    // charge.
    if (prima && seconda)
        scriviTotale(stato, pannello, *prima + *seconda);
    // The panel has room for one price per kg, so band 1's price written above gives way to the
    // average over the whole load. When no average comes back, band 1's price stays.
    const auto medio = AddebitoMolitura::prezzoMedioDueScaglioni(
        Numero::daTestoItaliano(p1).value_or(Numero{}),
        Numero::daTestoItaliano(p2).value_or(Numero{}), *kg, *kg1);
    if (medio)
        pannello.Molitura[kPrezzo].testo = *medio;
}

void prezzoAddebito(const ContestoHost& host, StatoMolitura& stato, PannelloMolitura& pannello,
                    const FinestraAddebito& finestra) {
    const bool conScaglioni = stato.Flg_Applica_Scaglioni == 1;
    const ScaglioniMolitura scaglioni = scaglioniDelloStato(stato);
    // A weight that is no number counts as 0 for choosing the band; the total reads the weight
    // again and reports it.
    const double kg = ConversioniNumeriche::numeroItaliano(pannello.Kg_Olive).value_or(0.0);
    QString listinoCliente;
    // The member's own list matters only when bands are off, so the read, and any failure message
    // from it, is skipped otherwise.
    if (!conScaglioni) {
        const Lettura<QString> letto = Leggi_CO_CLIFOR(host, stato.Cliente_Sel, 1, kCliente);
        if (letto.errore())
            riporta(host, letto.fallimento);
        listinoCliente = letto.valore.trimmed();
    }
    const QString listino = AddebitoMolitura::listinoAddebito(
        conScaglioni, scaglioni, kg, listinoCliente, stato.Listino_Molitura);
    const auto flag = Leggi_ID_PZ_LISTINI(host, listino, 2);
    if (flag.errore())
        riporta(host, flag.fallimento);
    // Must precede the total: ivaCompresa reads the flag from this field. A list without a flag
    // clears it, so that the previous list's setting does not carry over.
    pannello.Molitura[kIvaCompresa].testo = flag.trovato() ? flag.valore.trimmed() : QString();
    const Lettura<QString> letto = prezzoListino(host, pannello, listino, finestra);
    // A missing price is announced, yet the work continues with "0", which the per-kg rule turns
    // into a zero charge.
    segnalaPrezzo(host, finestra, letto, true);
    const QString& prezzo = letto.valore;

    switch (AddebitoMolitura::regolaPrezzo(conScaglioni, scaglioni, listino)) {
    case AddebitoMolitura::Regola::PerKg:
        pannello.Molitura[kPrezzo].testo = prezzo;
        Calcola_Totale_Documento(host, stato, pannello);
        break;
    case AddebitoMolitura::Regola::Forfettario: {
        const auto p = Numero::daTestoItaliano(prezzo);
        const auto k = Numero::daTestoItaliano(pannello.Kg_Olive);
        // The flat price covers the whole load, but the total multiplies a price per kg by the
        // weight, so it is first spread over the kilograms. No result comes out when either text
        // is no number.
        const auto alKg = p && k ? AddebitoMolitura::prezzoForfettarioAlKg(*p, *k) : std::nullopt;
        if (!alKg) {
            riportaTipoNonCorrispondente(host.dialoghi, QStringLiteral("Emissione_DDT_SN"));
            // Leaves price and total as they were; the VAT-inclusive flag above has already been
            // replaced.
            break;
        }
        pannello.Molitura[kPrezzo].testo = *alKg;
        Calcola_Totale_Documento(host, stato, pannello);
        break;
    }
    case AddebitoMolitura::Regola::DueScaglioni:
        prezzoDueScaglioni(host, stato, pannello, finestra);
        break;
    }
}

// The fifth character of the oil operation of the oil row's document type is blank (also when
// it could not be read: the failure comes with it).
Lettura<bool> operazioneSenzaCisterna(const ContestoHost& host, const PannelloMolitura& pannello) {
    const auto operazione =
        Leggi_MG_TIPODOC(host, 3, pannello.Molitura[kTipoDocOlio].testo.trimmed());
    const QString testo = operazione.valore.trimmed();
    // Trimming removes trailing blanks, so a blank fifth character with nothing after it shows up
    // as a text shorter than five. The second test covers a blank followed by more characters:
    // "ABCD" and "ABCD F" both give true, "ABCDE" false.
    const bool senza = testo.size() < 5 || testo.at(4) == u' ';
    if (operazione.errore())
        return operazione.fallitaCome<bool>(senza);
    return {Esito::kTrovato, senza};
}

} // namespace

void Emissione_DDT_SN(const ContestoHost& host, StatoMolitura& stato, PannelloMolitura& pannello,
                      const FinestraAddebito& finestra) {
    auto& m = pannello.Molitura;
    // Starts at 0, so an account type other than 1 or 2 ends in the branch without tanks.
    stato.Flg_Olio_In_Cisterna = 0;
    // Account type 1 has its oil in the tanks without any check, and closes and unticks entries 4
    // and 5. No price is worked out on this path.
    if (stato.Tipo_Conto == 1) {
        stato.Flg_Olio_In_Cisterna = 1;
        pannello.Genera_Mov[4] = {false, false};
        pannello.Genera_Mov[5] = {false, false};
        if (stato.Flg_Doc_C_Proprio == 1)
            pannello.DT[4].testo = pannello.DT[5].testo;
    } else if (stato.Tipo_Conto == 2) {
        // An already processed row keeps its own date in DT[4], except in deferred invoicing,
        // where DT[5] replaces it.
        if (stato.Riga_Elaborata == 0 || finestra.variante == 1)
            pannello.DT[4].testo = pannello.DT[5].testo;
        const QString presaInCarico = m[kKgRiga].testo.trimmed();
        // A blank quantity is 0, while a text that is no number gives no value; the test below
        // treats the two differently.
        const auto kgPresi = presaInCarico.isEmpty()
                                 ? std::optional<double>(0.0)
                                 : ConversioniNumeriche::numeroItaliano(presaInCarico);
        // A quantity that is no number counts as oil for the tanks.
        const auto senzaCisterna = [&] {
            const Lettura<bool> senza = operazioneSenzaCisterna(host, pannello);
            if (senza.errore())
                riporta(host, senza.fallimento);
            return senza.valore;
        };
        // The order saves a read: the document type is looked up, and a failure shown, only for a
        // quantity of exactly 0. Even then the oil goes to the tanks if the operation's fifth
        // character is blank.
        if (!kgPresi || *kgPresi != 0.0 || senzaCisterna())
            stato.Flg_Olio_In_Cisterna = 1;
        if (!m[kArticoloAddebito].testo.trimmed().isEmpty())
            pannello.Genera_Mov[4].aperta = true;
        if (pannello.Genera_Mov[2].aperta)
            pannello.Genera_Mov[5].aperta = true;
        // Comes after the date and options are set. Without a member or a ticked charge, the price
        // and total already in the panel stay untouched.
        if (!stato.Cliente_Sel.trimmed().isEmpty() &&
            pannello.Genera_Mov[PannelloMolitura::kAddebitoMolitura].spuntata)
            prezzoAddebito(host, stato, pannello, finestra);
    }

    if (stato.Flg_Olio_In_Cisterna == 1) {
        // The whole quantity starts in the first tank and none in the second, so the two add up to
        // the oil taken in charge.
        m[kQtaCisterna1].testo = m[kKgRiga].testo;
        m[kQtaCisterna2].testo = QStringLiteral("0");
        // Only milling management resets the tank fields here; in deferred invoicing their codes
        // and open state stay as they are.
        if (finestra.variante == 0) {
            pannello.Lb_Mol0_aperta = true;
            m[kCisterna1].aperto = true;
            m[kCisterna2] = {QString(), false};
            m[kQtaCisterna2].aperto = true;
        }
    } else {
        // Without tank oil, the codes and quantities are cleared and closed in both modes, so no
        // earlier tank choice remains in the panel.
        m[kQtaCisterna1].testo = QStringLiteral("0");
        m[kCisterna1] = {QString(), false};
        pannello.Lb_Mol0_aperta = false;
        m[kCisterna2] = {QString(), false};
        m[kQtaCisterna2] = {QStringLiteral("0"), false};
    }
}

void Calcola_Totale_Documento(const ContestoHost& host, StatoMolitura& stato,
                              PannelloMolitura& pannello) {
    const auto prezzo = Numero::daTestoItaliano(pannello.Molitura[kPrezzo].testo);
    // A zero price or an unticked charge gives zero totals without reading the VAT, and Al_Iva
    // keeps its text. A price that is no number is not zero: it passes this test and is reported
    // by totaleParte.
    if ((prezzo && prezzo->zero()) ||
        !pannello.Genera_Mov[PannelloMolitura::kAddebitoMolitura].spuntata) {
        stato.Imponibile_Molitura = QStringLiteral("0");
        pannello.Tot_Spesa = QStringLiteral("0");
        return;
    }
    // The rate is read before the weight is checked, so Al_Iva is renewed even when totaleParte
    // then reports a text and the two totals stay as they were.
    const AliquotaAddebito iva = aliquotaAddebito(host, stato, pannello);
    riporta(host, iva.fallimenti);
    const auto totale = totaleParte(host, prezzo, Numero::daTestoItaliano(pannello.Kg_Olive),
                                    iva.aliquota, ivaCompresa(pannello));
    if (totale)
        scriviTotale(stato, pannello, *totale);
}

} // namespace Molitura
