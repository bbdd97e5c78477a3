/*
 * Prices an olive load in separate steps: one function picks the price list, one says which rule
 * reads its price, two turn a flat or two-band price into a price per kg, and the last works out
 * the amounts. They share no state and take everything as arguments, so each can be called alone.
 */
#include "milling/AddebitoMolitura.h"

#include "platform/ConversioniNumeriche.h"

namespace AddebitoMolitura {

QString listinoAddebito(bool applicaScaglioni, const ScaglioniMolitura& scaglioni, double kgOlive,
                        const QString& listinoCliente, const QString& listinoMolitura) {
    QString listino;
    if (applicaScaglioni) {
        for (size_t n = 0; n < ScaglioniMolitura::kScaglioni; ++n) {
            const double limite =
                ConversioniNumeriche::numeroItaliano(scaglioni.limiti[n]).value_or(0.0);
            // The limit is inclusive: with limits 100 and 200, 100 kg takes the first list and 101
            // kg the second. A matching band ends the search even when its list is blank, and the
            // default list then answers.
            if (limite >= kgOlive) {
                listino = scaglioni.listini[n].trimmed();
                break;
            }
        }
    } else {
        listino = listinoCliente.trimmed();
    }
    return listino.isEmpty() ? listinoMolitura.trimmed() : listino;
}

Regola regolaPrezzo(bool applicaScaglioni, const ScaglioniMolitura& scaglioni,
                    const QString& listinoScelto) {
    if (!applicaScaglioni)
        return Regola::PerKg;
    // Tested before the two-band option, so the flat price wins when both flags are set.
    if (listinoScelto.trimmed() == scaglioni.listini[0].trimmed() && scaglioni.prezzoForfettario)
        return Regola::Forfettario;
    if (scaglioni.prezzoScaglionato)
        return Regola::DueScaglioni;
    return Regola::PerKg;
}

std::optional<QString> prezzoForfettarioAlKg(Numero prezzo, Numero kg) {
    const auto alKg = DecimaleFisso<3>::quoziente(prezzo, kg);
    return alKg ? std::optional(alKg->testo()) : std::nullopt;
}

std::optional<QString> prezzoMedioDueScaglioni(Numero p1, Numero p2, Numero kg,
                                               Numero kgPrimoScaglione) {
    const auto medio =
        DecimaleFisso<4>::quoziente((kg - kgPrimoScaglione).per(p2) + kgPrimoScaglione.per(p1), kg);
    return medio ? std::optional(medio->testo()) : std::nullopt;
}

Totale calcolaTotale(Numero prezzo, Numero kg, Numero aliquota, bool ivaCompresa) {
    const auto cento = DecimaleFisso<0>::intero(100);
    const Numero perCento = aliquota + Numero::intero(100);
    // The net price is price x 100 / (rate + 100): one rounding, of the taxable amount.
    const Importo imponibile =
        ivaCompresa && aliquota > Numero{}
            ? Importo::quoziente(kg.per(prezzo).per(cento), perCento).value_or(Importo{})
            : kg.per(prezzo).riscalato<2>();
    // Built on the already rounded taxable amount: 15,00 at rate 4 gives 15,00 x 104 / 100 =
    // 15,60.
    return {imponibile, Importo::quoziente(imponibile.per(perCento), cento).value_or(Importo{})};
}

} // namespace AddebitoMolitura
