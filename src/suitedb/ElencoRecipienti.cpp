/*
 * Lists the storage vessels of one sector, checking first that their table exists, and converts
 * each row into a plain record. Database errors travel inside the result, next to whatever rows
 * were read.
 */
#include "suitedb/ElencoRecipienti.h"

#include <QSqlRecord>

namespace {

const QString kTabella = QStringLiteral("XX_TAB_RECIPIENTI");

} // namespace

std::optional<QString> testoSeNonNullo(const QSqlRecord& riga, const QString& colonna) {
    const int i = riga.indexOf(colonna);
    // The index test must come first, as isNull needs a column that exists.
    if (i < 0 || riga.isNull(i))
        return std::nullopt;
    return Db::testo(riga.value(i));
}

ElencoRecipienti leggiRecipientiDelSettore(ContestoSuite& contesto, const QString& settore,
                                           const QString& routine) {
    ElencoRecipienti elenco;
    Db& db = contesto.azienda;
    const auto esiste = db.scalare(db.dialetto().queryTabellaEsiste(), {kTabella});
    if (!esiste.ok()) {
        elenco.esito = Esito::kErroreDb;
        elenco.fallimento = Fallimento{routine, esiste.errore};
        return elenco;
    }
    // The result still has its initial kTrovato here, so callers see a missing table as an empty
    // list.
    if (!esiste.valore || esiste.valore->toInt() == 0)
        return elenco;

    const DbError errore = db.scorri(
        QStringLiteral("SELECT * FROM XX_TAB_RECIPIENTI WHERE Con_Rec = ? ORDER BY Cod_Rec"),
        {settore}, [&](const QSqlRecord& riga) {
            RecipienteInElenco r;
            r.Cod_Rec = Db::testo(riga.value(QStringLiteral("Cod_Rec")));
            r.Des_Rec = Db::testo(riga.value(QStringLiteral("Des_Rec")));
            r.Qta_Rec = riga.value(QStringLiteral("Qta_Rec")).toDouble();
            // The optional fields keep Null apart from an empty text, which Db::testo alone would
            // not show in the record.
            r.Id_Cantina = testoSeNonNullo(riga, QStringLiteral("Id_Cantina"));
            r.Ori_Olio_Rec = testoSeNonNullo(riga, QStringLiteral("Ori_Olio_Rec"));
            elenco.recipienti.push_back(std::move(r));
            return true;
        });
    // The vessels already collected are kept, so callers must look at esito or fallimento before
    // taking the list as complete.
    if (!errore.ok()) {
        elenco.esito = Esito::kErroreDb;
        elenco.fallimento = Fallimento{routine, errore};
    }
    return elenco;
}
