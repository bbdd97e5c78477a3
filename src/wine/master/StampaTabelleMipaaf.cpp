#include "wine/master/StampaTabelleMipaaf.h"

#include "core/CampiFissi.h"
#include "core/PagineStampa.h"
#include "core/StatoStampa.h"
#include "platform/Db.h"
#include "suitedb/TestiSuite.h"

#include <QSqlRecord>
#include <QStringList>

namespace {

const QString kRegolaTabelleMipaaf = QStringLiteral(
    "|----------|----------------------------------------------------------------------------"
    "-----|--------------|-----|");
const QString kTitoliTabelleMipaaf = QStringLiteral(
    "|Codice    |Descrizione                                                                  "
    "    |Cod.MIPAAF    |Segno|");

} // namespace

QString rigaTabellaMipaaf(const QString& codice, const QString& desTab1, const QString& desTab2,
                          const QString& segno, QChar separatore) {
    return separatore + campoFisso(codice, 10) + separatore + campoFisso(desTab1, 81) + separatore +
           campoFisso(desTab2, 14) + separatore + campoFisso(segno, 5) + separatore;
}

StampaTabelleMipaaf::Esito StampaTabelleMipaaf::esegui(ContestoSuite& contesto,
                                                       const OpzioniStampaMipaaf& o) {
    PagineStampa pagine(stato_);
    pagine.pulisci();
    pagine.slot(5) = kRegolaTabelleMipaaf;
    pagine.slot(6) = kTitoliTabelleMipaaf;
    if (o.dispositivo != Dispositivo::File) {
        pagine.slot(1) = QString(kLarghezzaRigaMipaaf, u'=');
        pagine.slot(2) = PagineStampa::rigaFoglio(kLarghezzaRigaMipaaf);
        pagine.slot(3) = QString(kLarghezzaRigaMipaaf, u'=');
        pagine.slot(4) = QStringLiteral("Brogliaccio Tabella ") + o.testoTabella +
                         QStringLiteral(" al ") + o.dataStampa;
    }
    if (!pagine.apri(o.dispositivo, kNomeFile, kLarghezzaRigaMipaaf))
        return Esito::NonAperta;

    QString sql = QStringLiteral(
        "SELECT Codice, Des_Tab1, Des_Tab2, Segno_Opz FROM XX_TAB_MIPAAF WHERE Cod_Tab = ?");
    Parametri valori{o.codTab};
    if (!o.daCodice.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND Codice >= ?");
        valori << o.daCodice.trimmed();
    }
    if (!o.aCodice.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND Codice <= ?");
        valori << o.aCodice.trimmed();
    }
    sql += QStringLiteral(" ORDER BY Codice");
    bool scritte = true;
    const DbError errore = contesto.azienda.scorri(sql, valori, [&](const QSqlRecord& r) {
        scritte = pagine.scriviRiga(rigaTabellaMipaaf(Db::testo(r.value(0)), Db::testo(r.value(1)),
                                                      Db::testo(r.value(2)), Db::testo(r.value(3)),
                                                      o.separatore));
        return scritte;
    });
    if (!errore.ok())
        TestiSuite::riporta(contesto, QStringLiteral("Esamina_Record"), errore);
    const bool chiuso = pagine.chiudi();
    return scritte && errore.ok() && chiuso ? Esito::Eseguita : Esito::Fallita;
}
