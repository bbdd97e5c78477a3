#include "oil/register/ProgressivoRegistroOlio.h"

#include "hostdb/Esito.h"
#include "suitedb/RecordProgressivi.h"

namespace Olio {

std::optional<ProgressivoRegistroOlio>
Leggi_Progr_Registro(ContestoSuite& contesto, const QString& deposito, qint16 esercizio) {
    ProgressivoRegistroOlio p;
    const qint16 esito = Leggi_XX_PRO_REGLUTEM(contesto, kCodiceRegistroOlio, deposito, esercizio,
                                               p.riga, p.pagina, p.data);
    if (esito == Esito::kTrovato)
        return p;
    if (esito != Esito::kNonTrovato)
        return std::nullopt;
    if (!Scrive_su_XX_PRO_REGLUTEM(contesto, 0, kCodiceRegistroOlio, deposito, esercizio, 0, 0,
                                   QString()))
        return std::nullopt;
    return ProgressivoRegistroOlio{};
}

QString inizioProposto(const QString& dataUltimaStampa, const QString& dataIni, const QDate& oggi) {
    const QDate ultima =
        QDate::fromString(dataUltimaStampa.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (ultima.isValid())
        return ultima.addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    if (!dataIni.trimmed().isEmpty() && dataIni.left(4).toInt() > 0)
        return QStringLiteral("01/01/") + dataIni.left(4);
    return QStringLiteral("01/01/%1").arg(oggi.year(), 4, 10, QLatin1Char('0'));
}

std::optional<PeriodoControllo> periodoControllo(const QString& dataUltimaStampa,
                                                 const QString& annoSel) {
    if (dataUltimaStampa.trimmed().isEmpty())
        return std::nullopt;
    return PeriodoControllo{QStringLiteral("01/01/") + annoSel, dataUltimaStampa.trimmed()};
}

QString messaggioSenzaStampaDefinitiva(const QString& annoSel, const QString& voceDeposito) {
    return QStringLiteral("Nell'anno ") + annoSel +
           QStringLiteral(" non risulta stampato il registro del deposito <") + voceDeposito +
           QStringLiteral(">. Impossibile eseguire la stampa di controllo.");
}

} // namespace Olio
