#pragma once

// The milling charge of an olive load: the price list it is priced from, the price per kg of
// the flat and two-band rules, the taxable amount and the total with VAT. Amounts are worked
// out in exact decimals (millionths in, cents out), never in binary floating point.
//
//   const QString listino = AddebitoMolitura::listinoAddebito(applica, scaglioni, kg, "", def);
//   const auto totale = AddebitoMolitura::calcolaTotale(prezzo, kg, aliquota, ivaCompresa);
//   imponibile = totale.testoImponibile();

#include "core/DecimaleFisso.h"
#include "suitedb/ScaglioniMolitura.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace AddebitoMolitura {

// A number of the panel (price, kilograms, VAT rate), read in the Italian form
// (Numero::daTestoItaliano: "1.234,5" with thousands marks is 1234,5) and kept exactly to six
// decimals.
using Numero = DecimaleFisso<6>;

struct Totale {
    Importo imponibile;
    Importo totale;

    // Decimal comma, no trailing zeros ("225,82", "36,6", "100", "0").
    QString testoImponibile() const { return imponibile.testo(); }
    QString testoTotale() const { return totale.testo(); }
    Totale operator+(const Totale& altro) const {
        return {imponibile + altro.imponibile, totale + altro.totale};
    }
};

// The list the charge is priced from. With bands, the list of the first band whose limit is
// not below the kilograms (a band with limit 0 never takes a positive weight), the member's
// own list unread; without bands, the member's list. The default list when none.
QString listinoAddebito(bool applicaScaglioni, const ScaglioniMolitura& scaglioni, double kgOlive,
                        const QString& listinoCliente, const QString& listinoMolitura);

enum class Regola {
    PerKg,       // the list's price is the price per kg
    Forfettario, // the list's price is the price of the whole load
    DueScaglioni // first band's kilograms at its list's price, the rest at the second band's
};
// Which rule prices a load whose chosen list is listinoScelto (lists compared by code).
Regola regolaPrezzo(bool applicaScaglioni, const ScaglioniMolitura& scaglioni,
                    const QString& listinoScelto);

// A flat price spread on the kilograms, at most three decimals ("0,25"); nullopt without
// kilograms.
std::optional<QString> prezzoForfettarioAlKg(Numero prezzo, Numero kg);
// ((K - K1) x P2 + K1 x P1) / K at most four decimals ("0,1833"); nullopt without kilograms.
std::optional<QString> prezzoMedioDueScaglioni(Numero p1, Numero p2, Numero kg,
                                               Numero kgPrimoScaglione);

// Taxable = kg x net price to the cent, total = taxable plus the VAT at the rate to the cent
// (halves away from zero). A VAT-inclusive price with a rate above 0 is made net first.
Totale calcolaTotale(Numero prezzo, Numero kg, Numero aliquota, bool ivaCompresa);

} // namespace AddebitoMolitura
