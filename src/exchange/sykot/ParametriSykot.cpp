/*
 * Keeps the export's parameter record: it is opened, or inserted if need be, then rewritten whole
 * by a save or in two fields by a send. The next file name is computed apart, without touching the
 * database.
 */
#include "exchange/sykot/ParametriSykot.h"

#include "platform/Db.h"
#include "suitedb/RecordParametri.h"

DbError inserisciRecordSykot(Db& azienda) {
    return azienda
        .esegui(QStringLiteral("INSERT INTO XX_PAR_EXPORT (cod_rec, campo_01, campo_02, campo_03, "
                               "campo_04, campo_05, campo_06, campo_07, campo_08, campo_09, "
                               "campo_10) VALUES (?, ?, '', '', '', '', '', '', '', '', '')"),
                {kRecordSykot, QStringLiteral("Export Documenti x SYKOT")})
        .errore;
}

Lettura<VettoreParametri> apriParametriSykot(ContestoSuite& contesto, bool& creato) {
    creato = false;
    return apriRecordParametriExportCon(
        contesto, kRecordSykot,
        [&creato](Db& azienda) {
            // creato turns true only when this insert succeeds; it stays false if the insert fails
            // or is not called for.
            const DbError e = inserisciRecordSykot(azienda);
            creato = e.ok();
            return e;
        },
        QStringLiteral("Form_Load_su ExpSykot - 4"));
}

DbError salvaParametriSykot(Db& azienda, const VettoreParametri& caselle) {
    QList<int> campi;
    // All fields up to kTuttiDepositi are written, so caselle must arrive filled, not just with
    // the changes.
    for (int n = 1; n <= CampoSykot::kTuttiDepositi; ++n)
        campi << n;
    return Scrive_Campi_su_XX_PAR_EXPORT(azienda, kRecordSykot, campi, caselle);
}

DbError registraInvioSykot(Db& azienda, const QString& progressivo, const QString& data) {
    // The other elements may stay empty, as only the two listed fields are passed for writing.
    VettoreParametri v{};
    v[CampoSykot::kProgressivo] = progressivo;
    v[CampoSykot::kDataUltimo] = data;
    return Scrive_Campi_su_XX_PAR_EXPORT(azienda, kRecordSykot,
                                         {CampoSykot::kProgressivo, CampoSykot::kDataUltimo}, v);
}

// Adds one to the last progressive and pads it to three digits: "007" gives "008", "999" wraps to
// "001". Empty, non-numeric or negative text counts as 0 and also gives "001".
NomeFileSykot Crea_Nome_File(const QString& prefisso, const QString& casella,
                             const QString& ultimoProgressivo) {
    bool ok = false;
    int n = ultimoProgressivo.trimmed().toInt(&ok);
    if (!ok || n < 0)
        n = 0;
    ++n;
    if (n > 999)
        n = 1;
    NomeFileSykot r;
    r.progressivo = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    r.nome = prefisso + casella + QLatin1Char('.') + r.progressivo;
    return r;
}
