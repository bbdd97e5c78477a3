#include "oil/register/ProgressivoRegistroOlio.h"

#include "hostdb/Esito.h"
#include "suitedb/RecordProgressivi.h"
#include "suitedb/TestiSuite.h"

namespace Olio {

qint16 Leggi_Progr_Registro(ContestoSuite& contesto, const QString& reg, const QString& dep,
                            qint16 es, ProgressivoOlio& progressivo) {
    ProgressivoOlio letto = progressivo;
    const qint16 esito =
        Leggi_XX_PRO_REGLUTEM(contesto, reg, dep, es, letto.UltRiga, letto.UltPag, letto.Dt_Ult_St);
    if (esito == Esito::kTrovato) {
        progressivo = letto;
        return 0;
    }
    if (esito != Esito::kNonTrovato)
        return 1;
    if (!TestiSuite::riuscito(
            contesto, kRoutineScriveProRegLutem,
            Scrive_su_XX_PRO_REGLUTEM(contesto.azienda, 0, reg, dep, es, 0, 0, QString())))
        return 1;
    progressivo = ProgressivoOlio{};
    return 0;
}

QString inizioProposto(const ProgressivoOlio& progressivo, const QString& dataIni,
                       const QDate& oggi) {
    const QDate ultima =
        QDate::fromString(progressivo.Dt_Ult_St.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (ultima.isValid())
        return ultima.addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    const QString anno =
        dataIni.trimmed().isEmpty() ? QString::number(oggi.year()) : dataIni.trimmed().left(4);
    return QStringLiteral("01/01/") + anno;
}

} // namespace Olio
