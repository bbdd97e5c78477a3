/*
 * Prints the rows of one code table as fixed-width lines. esegui builds the title from the
 * caller's table text and date, restricts the query to the table and the code range, and passes
 * StampaTabella a callback that formats each record through rigaTabellaMipaaf.
 */
#include "wine/master/StampaTabelleMipaaf.h"

#include "core/CampiFissi.h"
#include "platform/RiportoFallimenti.h"
#include "suitedb/TestiSuite.h"

#include <QSqlRecord>
#include <QStringList>

namespace {

// The dashes between the bars follow the field widths 10, 81, 14 and 5, so a changed width has to
// be changed here and in the titles too.
const QString kRegolaTabelleMipaaf = QStringLiteral(
    "|----------|----------------------------------------------------------------------------"
    "-----|--------------|-----|");
const QString kTitoliTabelleMipaaf = QStringLiteral(
    "|Codice    |Descrizione                                                                  "
    "    |Cod.MIPAAF    |Segno|");

} // namespace

QString rigaTabellaMipaaf(const QString& codice, const QString& desTab1, const QString& desTab2,
                          const QString& segno, QChar separatore) {
    // Four fields and five separators give 10+81+14+5+5 = 115 characters, the value of
    // kLarghezzaRigaMipaaf.
    return separatore + campoFisso(codice, 10) + separatore + campoFisso(desTab1, 81) + separatore +
           campoFisso(desTab2, 14) + separatore + campoFisso(segno, 5) + separatore;
}

StampaTabelleMipaaf::Esito StampaTabelleMipaaf::esegui(ContestoSuite& contesto,
                                                       const OpzioniStampaMipaaf& o) {
    TestataTabella testata{kNomeFile, kLarghezzaRigaMipaaf,
                           QStringLiteral("Brogliaccio Tabella ") + o.testoTabella +
                               QStringLiteral(" al ") + o.dataStampa,
                           kRegolaTabelleMipaaf, kTitoliTabelleMipaaf};
    CondizioniSql condizioni;
    // The table code is a bound value and its condition is added ahead of the range; valori()
    // below supplies the values for the placeholders of where().
    condizioni.aggiungi(QStringLiteral("Cod_Tab = ?"), o.codTab);
    condizioni.intervallo(QStringLiteral("Codice"), o.daCodice, o.aCodice);
    const QString sql =
        QStringLiteral("SELECT Codice, Des_Tab1, Des_Tab2, Segno_Opz FROM XX_TAB_MIPAAF") +
        condizioni.where() + QStringLiteral(" ORDER BY Codice");
    // Columns are read by position, so the indexes 0 to 3 depend on the order of the SELECT list
    // above.
    const auto riga = [&](const QSqlRecord& r) -> std::optional<QString> {
        return rigaTabellaMipaaf(Db::testo(r.value(0)), Db::testo(r.value(1)),
                                 Db::testo(r.value(2)), Db::testo(r.value(3)), o.separatore);
    };
    return StampaTabella(stato_, std::move(testata))
        .esegui(contesto.azienda, o.dispositivo, sql, condizioni.valori(), riga,
                [&](const DbError& e) {
                    riporta(contesto, Fallimento{QStringLiteral("Esamina_Record"), e});
                });
}
