/*
 * Loads, updates and seeds the excise progress row by passing the fixed register and depot keys to
 * the shared XX_PRO_ACCISE routines, converting the print date between QDate and dd/MM/yyyy text
 * on the way.
 */
#include "suitedb/ProgressivoAccise.h"

#include "suitedb/RecordProgressivi.h"

namespace {

QString testoData(const QDate& data) {
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

Lettura<bool> leggiProgressivoAccise(ContestoSuite& contesto, ProgressivoAccise& progressivo) {
    // Reads into a copy, so the caller's value stays whole when the row is missing or the read
    // fails.
    ProgressivoAccise letto = progressivo;
    QString data;
    const auto esito =
        Leggi_XX_PRO_ACCISE(contesto, kRegistroAccise, kDepositoAccise, letto.prgRiga, letto.prgPag,
                            data, letto.valCauIniz, letto.valCauUltStampa);
    if (!esito.trovato())
        return esito;
    letto.datUltSt = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
    progressivo = letto;
    return esito;
}

DbError scriviProgressivoAccise(Db& azienda, const ProgressivoAccise& p) {
    // Mode 1 is the update; inserisciProgressivoAccise passes 0 to insert.
    qint16 modo = 1;
    return Scrive_su_XX_PRO_ACCISE(azienda, modo, kRegistroAccise, kDepositoAccise, p.valCauIniz,
                                   p.prgRiga, p.prgPag, testoData(p.datUltSt), p.valCauUltStampa);
}

DbError inserisciProgressivoAccise(Db& azienda) {
    qint16 modo = 0;
    return Scrive_su_XX_PRO_ACCISE(azienda, modo, kRegistroAccise, kDepositoAccise, 0.0, 0, 0,
                                   QString(), 0.0);
}
