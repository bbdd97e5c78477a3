/*
 * Reads, creates and updates record "014" of XX_PAR_EXPORT. Opening it may insert the default row
 * through inserisciRecordKwelo. The two writers pass a full array plus the list of field numbers
 * to store, and progressivoInvioKwelo works on plain text without touching the database.
 */
#include "exchange/kwelo/ParametriKwelo.h"

#include "exchange/kwelo/RecordKwelo.h"
#include "platform/Db.h"
#include "suitedb/RecordParametri.h"

DbError inserisciRecordKwelo(Db& azienda) {
    return azienda
        .esegui(QStringLiteral("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, "
                               "campo_04, campo_05, campo_06, campo_07, campo_08, campo_09, "
                               "campo_10) VALUES (?, ?, '', '', '', '', '', '', '', '', '')"),
                {Kwelo::kRecordKwelo, QStringLiteral("Export Documenti x Kwelo Euro")})
        .errore;
}

Lettura<VettoreParametri> apriParametriKwelo(ContestoSuite& contesto, bool& creato) {
    creato = false;
    return apriRecordParametriExportCon(
        contesto, Kwelo::kRecordKwelo,
        [&creato](Db& azienda) {
            const DbError e = inserisciRecordKwelo(azienda);
            // Cleared above because this callback may not run; a failed insert leaves it false
            // too.
            creato = e.ok();
            return e;
        },
        QStringLiteral("Form_Load_su ExpKweloE"));
}

DbError salvaParametriKwelo(Db& azienda, const VettoreParametri& caselle) {
    QList<int> campi;
    for (int n = 1; n <= CampoKwelo::kTutteAnagrafiche; ++n)
        campi << n;
    return Scrive_Campi_su_XX_PAR_EXPORT(azienda, Kwelo::kRecordKwelo, campi, caselle);
}

DbError registraInvioKwelo(Db& azienda, const QString& progressivo, const QString& data) {
    // The other elements stay empty, but the field list below names just these two.
    VettoreParametri v{};
    v[CampoKwelo::kProgressivo] = progressivo;
    v[CampoKwelo::kDataUltimo] = data;
    return Scrive_Campi_su_XX_PAR_EXPORT(azienda, Kwelo::kRecordKwelo,
                                         {CampoKwelo::kProgressivo, CampoKwelo::kDataUltimo}, v);
}

QString progressivoInvioKwelo(const QString& progressivo) {
    const QString t = progressivo.trimmed();
    qint64 n = 0;
    for (const QChar c : t) {
        // Stops at the first non-digit, and before n can grow past what qint64 holds.
        if (c < u'0' || c > u'9' || n > 100000000)
            break;
        n = n * 10 + (c.unicode() - u'0');
    }
    // "41A" gives "000042"; "999999" wraps to "000000".
    return (QStringLiteral("000000") + QString::number(n + 1)).right(6);
}
