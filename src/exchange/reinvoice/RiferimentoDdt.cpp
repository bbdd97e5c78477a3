/*
 * Parses the row by consuming it from the left: each step cuts what it has read off resto, so the
 * order prefix, number, series, date is fixed. A missing piece returns nullopt at once, and no
 * half-filled RiferimentoDdt reaches the caller.
 */
#include "exchange/reinvoice/RiferimentoDdt.h"

namespace Rifatturazione {

std::optional<RiferimentoDdt>
leggiRiferimentoDdt(const QString& tipoRiga, const QString& descrizione, const QString& prefisso) {
    if (tipoRiga != QLatin1String("D"))
        return std::nullopt;
    if (!descrizione.left(prefisso.size()).toUpper().startsWith(prefisso.toUpper()))
        return std::nullopt;
    QString resto = descrizione.mid(prefisso.size()).trimmed();

    RiferimentoDdt r;
    const qsizetype dopoNumero = resto.indexOf(QLatin1Char(' '));
    // The number must end at a blank, since the date has to follow it.
    if (dopoNumero < 0)
        return std::nullopt;
    r.numero = resto.left(dopoNumero).trimmed();
    resto = resto.mid(dopoNumero).trimmed();

    const qsizetype barra = r.numero.indexOf(QLatin1Char('/'));
    const qsizetype marcaSerie = resto.indexOf(QLatin1String("Serie="));
    // A slash in the number wins over "Serie=": "123/A" gives numero "123" and serie "A".
    if (barra >= 0) {
        r.serie = r.numero.mid(barra + 1);
        r.numero = r.numero.left(barra);
    } else if (marcaSerie >= 0) {
        resto = resto.mid(marcaSerie + 6).trimmed();
        const qsizetype dopoSerie = resto.indexOf(QLatin1Char(' '));
        if (dopoSerie < 0)
            return std::nullopt;
        r.serie = resto.left(dopoSerie).trimmed();
        resto = resto.mid(dopoSerie).trimmed();
    }

    const qsizetype del = resto.indexOf(QLatin1String("del"));
    if (del < 0)
        return std::nullopt;
    // Skips "del" and the one character after it.
    resto = resto.mid(del + 4);
    QString data;
    if (resto.size() > 10) {
        const qsizetype dopoData = resto.indexOf(QLatin1Char(' '));
        if (dopoData < 0)
            return std::nullopt;
        data = resto.left(dopoData);
    } else {
        data = resto.left(10);
    }
    data = data.trimmed();
    // "01/02/15" becomes "01/02/" + "20" + "15".
    if (data.size() == 8)
        data = data.left(6) + QStringLiteral("20") + data.right(2);
    if (r.numero.isEmpty() || data.size() != 10)
        return std::nullopt;
    r.data = data;
    // Year, month, day: "01/02/2015" gives "20150201", which sorts by date as text.
    r.chiaveData = data.mid(6, 4) + data.mid(3, 2) + data.left(2);
    return r;
}

} // namespace Rifatturazione
