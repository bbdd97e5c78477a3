#include "milling/AddebitoMolitura.h"

#include "platform/ConversioniNumeriche.h"

#include <cmath>

namespace AddebitoMolitura {

namespace {

__extension__ using Intero128 = __int128;

constexpr qint64 kMilione = 1'000'000;

// num / den rounded, a half away from zero; den > 0.
Intero128 dividiArrotondando(Intero128 num, Intero128 den) {
    const Intero128 meta = den / 2;
    return num >= 0 ? (num + meta) / den : -((-num + meta) / den);
}

// A value held in units of 10^-decimali as text: decimal comma, no trailing zeros, "0" before
// a leading comma.
QString testoScalato(Intero128 valore, int decimali) {
    const bool negativo = valore < 0;
    if (negativo)
        valore = -valore;
    Intero128 divisore = 1;
    for (int i = 0; i < decimali; ++i)
        divisore *= 10;
    const auto intera = static_cast<qint64>(valore / divisore);
    auto frazione = static_cast<qint64>(valore % divisore);
    QString testo = QString::number(intera);
    if (frazione != 0) {
        QString cifre = QString::number(frazione).rightJustified(decimali, QLatin1Char('0'));
        while (cifre.endsWith(QLatin1Char('0')))
            cifre.chop(1);
        testo += QLatin1Char(',') + cifre;
    }
    return negativo && valore != 0 ? QLatin1Char('-') + testo : testo;
}

} // namespace

std::optional<Decimale> Decimale::leggi(const QString& testo) {
    const auto numero = ConversioniNumeriche::numeroItaliano(testo);
    if (!numero || !std::isfinite(*numero))
        return std::nullopt;
    return Decimale{std::llround(*numero * static_cast<double>(kMilione))};
}

QString Totale::testoImponibile() const {
    return testoCentesimi(imponibileCentesimi);
}
QString Totale::testoTotale() const {
    return testoCentesimi(totaleCentesimi);
}

QString testoCentesimi(qint64 centesimi) {
    return testoScalato(centesimi, 2);
}

QString listinoAddebito(bool applicaScaglioni, const ScaglioniMolitura& scaglioni, double kgOlive,
                        const QString& listinoCliente, const QString& listinoMolitura) {
    QString listino;
    if (applicaScaglioni) {
        for (size_t n = 0; n < ScaglioniMolitura::kScaglioni; ++n) {
            const double limite =
                ConversioniNumeriche::numeroItaliano(scaglioni.limiti[n]).value_or(0.0);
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
    if (listinoScelto.trimmed() == scaglioni.listini[0].trimmed() && scaglioni.prezzoForfettario)
        return Regola::Forfettario;
    if (scaglioni.prezzoScaglionato)
        return Regola::DueScaglioni;
    return Regola::PerKg;
}

std::optional<QString> prezzoForfettarioAlKg(Decimale prezzo, Decimale kg) {
    if (kg.zero())
        return std::nullopt;
    return testoScalato(
        dividiArrotondando(Intero128(prezzo.milionesimi) * 1000, Intero128(kg.milionesimi)), 3);
}

std::optional<QString> prezzoMedioDueScaglioni(Decimale p1, Decimale p2, Decimale kg,
                                               Decimale kgPrimoScaglione) {
    if (kg.zero())
        return std::nullopt;
    const Intero128 somma =
        Intero128(kg.milionesimi - kgPrimoScaglione.milionesimi) * p2.milionesimi +
        Intero128(kgPrimoScaglione.milionesimi) * p1.milionesimi;
    return testoScalato(dividiArrotondando(somma * 10'000, Intero128(kg.milionesimi) * kMilione),
                        4);
}

Totale calcolaTotale(Decimale prezzo, Decimale kg, Decimale aliquota, bool ivaCompresa) {
    // kg x price in units of 10^-12; taxable cents = that x 100 / 10^12.
    Intero128 num = Intero128(kg.milionesimi) * prezzo.milionesimi * 100;
    Intero128 den = Intero128(kMilione) * kMilione;
    if (ivaCompresa && aliquota.milionesimi > 0) {
        // net price = price x 100 / (rate + 100)
        num *= 100 * kMilione;
        den *= aliquota.milionesimi + 100 * kMilione;
    }
    const Intero128 imponibile = dividiArrotondando(num, den);
    const Intero128 totale = dividiArrotondando(
        imponibile * (aliquota.milionesimi + 100 * kMilione), Intero128(100) * kMilione);
    return {static_cast<qint64>(imponibile), static_cast<qint64>(totale)};
}

} // namespace AddebitoMolitura
