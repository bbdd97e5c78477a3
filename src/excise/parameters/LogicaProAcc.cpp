/*
 * Converts the texts of the excise progress window into a ProgressivoAccise, or names the first
 * box that cannot be read. The boxes are checked in a fixed order, and the result is filled only
 * once all have passed, so a caller never gets half a record.
 */
#include "excise/parameters/LogicaProAcc.h"

#include "core/FiltriTasti.h"
#include "platform/ConversioniNumeriche.h"

#include <QDate>

#include <cmath>
#include <limits>

namespace {

std::optional<double> numeroVuotoAZero(const QString& testo) {
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return 0.0;
    return ConversioniNumeriche::numeroItaliano(t);
}

std::optional<qint64> intero(const QString& testo, qint64 massimo) {
    const auto v = numeroVuotoAZero(testo);
    // The range is tested before the cast, since converting a double outside the target type is
    // undefined. "12,5" and "-1" are refused, as is a page of 40000.
    if (!v || *v < 0 || *v != std::floor(*v) || *v > static_cast<double>(massimo))
        return std::nullopt;
    return static_cast<qint64>(*v);
}

EsitoProAcc rifiutoCampo(const char* campo) {
    return {std::nullopt, QString::fromLatin1(campo), kValoreNonAmmesso};
}

} // namespace

EsitoProAcc progressivoDaiCampi(const CampiProAcc& campi) {
    ProgressivoAccise p;
    const auto iniziale = numeroVuotoAZero(campi.cauzioneIniziale);
    if (!iniziale)
        return rifiutoCampo("Tx_Pr_Acc_2");
    const auto ultima = numeroVuotoAZero(campi.cauzioneUltima);
    if (!ultima)
        return rifiutoCampo("Tx_Pr_Acc_3");
    const auto riga = intero(campi.riga, std::numeric_limits<qint32>::max());
    if (!riga)
        return rifiutoCampo("Tx_Pr_Acc_4");
    const auto pagina = intero(campi.pagina, std::numeric_limits<qint16>::max());
    if (!pagina)
        return rifiutoCampo("Tx_Pr_Acc_5");
    // The empty mask still holds its slashes, so trimming alone would not show it as empty.
    if (campi.data != CampoData::kVuota && !campi.data.trimmed().isEmpty()) {
        p.datUltSt = QDate::fromString(campi.data.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!p.datUltSt.isValid())
            return rifiutoCampo("Dt_Ult_St");
    }
    p.valCauIniz = *iniziale;
    p.valCauUltStampa = *ultima;
    // The narrowing casts lose nothing because intero was given the limits of these same types.
    p.prgRiga = static_cast<qint32>(*riga);
    p.prgPag = static_cast<qint16>(*pagina);
    return {p, QString(), QString()};
}
