/*
 * Reads the register's progress row, creating it when it is missing, and derives from it the
 * proposed start of the next period.
 */
#include "oil/register/ProgressivoRegistroOlio.h"

#include "hostdb/Esito.h"
#include "suitedb/RecordProgressivi.h"

namespace Olio {

Lettura<ProgressivoOlio> Leggi_Progr_Registro(ContestoSuite& contesto, const QString& reg,
                                              const QString& dep, qint16 es) {
    ProgressivoOlio letto;
    const Lettura<bool> esito =
        Leggi_XX_PRO_REGLUTEM(contesto, reg, dep, es, letto.UltRiga, letto.UltPag, letto.Dt_Ult_St);
    if (esito.errore())
        return esito.fallitaCome<ProgressivoOlio>();
    if (esito.trovato())
        return {Esito::kTrovato, letto};
    // Only a plain not-found goes on to create the row; another outcome goes back to the caller as
    // it is.
    if (esito.esito != Esito::kNonTrovato)
        return {esito.esito};
    if (const DbError errore =
            Scrive_su_XX_PRO_REGLUTEM(contesto.azienda, 0, reg, dep, es, 0, 0, QString()))
        return Lettura<ProgressivoOlio>::fallita(kRoutineScriveProRegLutem, errore);
    // These defaults equal the zeros just written, so the row is not read again.
    return {Esito::kTrovato, ProgressivoOlio{}};
}

QString inizioProposto(const ProgressivoOlio& progressivo, const QString& dataIni,
                       const QDate& oggi) {
    const QDate ultima =
        QDate::fromString(progressivo.Dt_Ult_St.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // A last print of 31/12/2024 proposes 01/01/2025; an empty or unreadable date falls through to
    // the year.
    if (ultima.isValid())
        return ultima.addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    const QString anno =
        dataIni.trimmed().isEmpty() ? QString::number(oggi.year()) : dataIni.trimmed().left(4);
    return QStringLiteral("01/01/") + anno;
}

} // namespace Olio
