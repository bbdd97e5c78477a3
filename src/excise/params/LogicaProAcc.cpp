/*
 * Turns the texts of the progress window into a row, or into a refusal that names the first box at
 * fault. Boxes are checked in screen order and the row is returned only when all have passed.
 */
#include "excise/params/LogicaProAcc.h"

#include "core/FiltriTasti.h"
#include "platform/ConversioniNumeriche.h"

#include <QDate>

#include <cmath>
#include <limits>

namespace {

// A blank box counts as 0; nullopt means the text is no number.
std::optional<double> valore(const QString& testo) {
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return 0.0;
    return ConversioniNumeriche::numeroItaliano(t);
}

// Accepts whole numbers from 0 to massimo: 12 passes, 12.5 and -1 do not. The range is checked
// before the cast, since converting a double that does not fit is undefined.
std::optional<qint64> intero(const QString& testo, qint64 massimo) {
    const auto v = valore(testo);
    if (!v || *v < 0 || *v != std::floor(*v) || *v > static_cast<double>(massimo))
        return std::nullopt;
    return static_cast<qint64>(*v);
}

EsitoProAcc rifiuto(const char* campo) {
    return {std::nullopt, QString::fromLatin1(campo), kValoreNonAmmesso};
}

} // namespace

EsitoProAcc progressivoDaiCampi(const CampiProAcc& campi) {
    ProgressivoAccise p;
    const auto iniziale = valore(campi.cauzioneIniziale);
    if (!iniziale)
        return rifiuto("Tx_Pr_Acc_2");
    const auto ultima = valore(campi.cauzioneUltima);
    if (!ultima)
        return rifiuto("Tx_Pr_Acc_3");
    const auto riga = intero(campi.riga, std::numeric_limits<qint32>::max());
    if (!riga)
        return rifiuto("Tx_Pr_Acc_4");
    const auto pagina = intero(campi.pagina, std::numeric_limits<qint16>::max());
    if (!pagina)
        return rifiuto("Tx_Pr_Acc_5");
    // Both the empty mask and a blank text mean no date, and datUltSt then stays invalid.
    if (campi.data != CampoData::kVuota && !campi.data.trimmed().isEmpty()) {
        p.datUltSt = QDate::fromString(campi.data.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!p.datUltSt.isValid())
            return rifiuto("Dt_Ult_St");
    }
    p.valCauIniz = *iniziale;
    p.valCauUltStampa = *ultima;
    p.prgRiga = static_cast<qint32>(*riga);
    p.prgPag = static_cast<qint16>(*pagina);
    return {p, QString(), QString()};
}
